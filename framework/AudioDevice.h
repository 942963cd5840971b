#pragma once
// The sound device, built as a module of its own (AudioModule.cpp) beside the programs. The
// sound server's client, with the codecs it pulls in, takes longer to load than the first
// window takes to draw; the programs load the module once that window is on screen
// (Sound.cpp), and without it they run silently.
#include "Backends.h"

namespace fw {

// Plays embedded sounds by name (":/snd/<name>"; a missing one is not tried again) and WAV
// bytes under a tag (a second recording under the same tag replaces the first).
class AudioDevice : public SoundSink {
 public:
  // Releases every sound object (they must not outlive the application object).
  virtual void ReleaseAll() = 0;
};

}  // namespace fw

// The one entry point of the module.
#define FW_AUDIO_DEVICE_ENTRY "fw_audio_device_create"
extern "C" fw::AudioDevice* fw_audio_device_create();
