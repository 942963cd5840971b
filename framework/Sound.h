#pragma once
// Named sounds: one object per name for the life of the process, so stopping a name stops
// it wherever it was started. Playing returns at once; with no audio device the program
// runs silently. Sounds go to the installed sound sink (see Backends.h).
#include <QByteArray>
#include <QString>

#include "ResourceName.h"

namespace fw {

class Sound {
 public:
  static void Play(SoundName name);
  static void PlayLooping(SoundName name);
  static void Stop(SoundName name);
  static bool Exists(const QString& name);
  static bool Exists(SoundName name) { return Exists(QString::fromUtf8(name.Text())); }
  // Plays WAV bytes (for instance read from a database) under a tag for the log. The bytes
  // are played from a private, uniquely named temporary file, never a fixed shared name.
  static void PlayBytes(const QByteArray& wav, const QString& tag);
  static void StopAll();
  // Releases every sound object; called before the application object goes away, since
  // sound objects must not outlive it.
  static void ReleaseAll();
  // Lets sounds asked for during start-up begin (called once the first window is drawn).
  static void FirstWindowPainted();
};

}  // namespace fw
