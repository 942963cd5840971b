// A program that asks for many sounds and quits at once, while they are still being loaded.
// Run in a loop by test_sound_quit: every run must end.
#include <QByteArray>
#include <QCoreApplication>
#include <QtEndian>

#include "framework/Backends.h"
#include "framework/fw.h"

namespace {

// A short mono 16-bit WAV of `samples` samples of a tone; each `pitch` gives other bytes.
QByteArray Wav(int samples, int pitch) {
  QByteArray data(samples * 2, Qt::Uninitialized);
  for (int i = 0; i < samples; ++i)
    qToLittleEndian<qint16>(qint16(((i * pitch) % 200 - 100) * 80), data.data() + i * 2);
  QByteArray out;
  auto u32 = [&out](quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
  };
  auto u16 = [&out](quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
  };
  out += "RIFF";
  u32(36 + data.size());
  out += "WAVEfmt ";
  u32(16);
  u16(1);
  u16(1);
  u32(22050);
  u32(44100);
  u16(2);
  u16(16);
  out += "data";
  u32(data.size());
  return out + data;
}

}  // namespace

int main(int argc, char** argv) {
  fw::Application app(argc, argv);
  fw::Sound::FirstWindowPainted();
  const int count = argc > 1 ? QByteArray(argv[1]).toInt() : 24;
  for (int i = 0; i < count; ++i) fw::Sound::PlayBytes(Wav(4000 + 37 * i, 3 + i), QString::number(i));
  // Quits through the event loop, as a program's Ctrl+Q does, with the sounds still loading.
  QMetaObject::invokeMethod(
      qApp, [] { fw::Installed().quit(); }, Qt::QueuedConnection);
  return app.Run();
}
