// Sound recipes of resgen: speech from flite, effects synthesized with sox.
//
// Every sound ends as a WAV file of 16-bit signed PCM, mono, at 22050 Hz (speech) or 44100 Hz
// (effects), peak-normalised with sox so that all sounds of the suite play at a similar loudness.
#include "recipes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace resgen {

void runTool(const QString& program, const QStringList& arguments, int timeoutMs) {
  QProcess proc;
  proc.setProcessChannelMode(QProcess::MergedChannels);
  proc.start(program, arguments);
  const QString cmd = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
  if (!proc.waitForStarted(10000))
    throw LineError{QStringLiteral("cannot run %1 (is it installed? tools/install-deps.sh installs it): %2")
                        .arg(program, proc.errorString())};
  if (!proc.waitForFinished(timeoutMs)) {
    proc.kill();
    proc.waitForFinished(2000);
    throw LineError{QStringLiteral("timed out: %1").arg(cmd)};
  }
  if (proc.exitStatus() != QProcess::NormalExit || proc.exitCode() != 0)
    throw LineError{QStringLiteral("failed (exit %1): %2\n%3")
                        .arg(proc.exitCode())
                        .arg(cmd, QString::fromLocal8Bit(proc.readAll()).trimmed())};
}

static const QStringList kPcm16Mono{QStringLiteral("-c"), QStringLiteral("1"),
                                    QStringLiteral("-b"), QStringLiteral("16"),
                                    QStringLiteral("-e"), QStringLiteral("signed-integer")};

static int sampleRate(const Line& line, int fallback) {
  const int rate = int(line.number_(QStringLiteral("rate"), fallback));
  if (rate != 22050 && rate != 44100)
    throw LineError{QStringLiteral("rate=%1: use 22050 or 44100").arg(rate)};
  return rate;
}

// Converts any audio file to the suite's format and normalises its peak to `peakDb` dBFS.
static void finish(const QString& in, const QString& out, int rate, double peakDb,
                   const QStringList& extraEffects = {}) {
  QStringList a{in, QStringLiteral("-r"), QString::number(rate)};
  a << kPcm16Mono << out << extraEffects << QStringLiteral("norm") << QString::number(peakDb);
  runTool(QStringLiteral("sox"), a);
}

// ---------------------------------------------------------------------------------------------
// speak: spoken text from flite's "slt" voice.
//   text=<words>        required (a bare word argument is taken as the text too)
//   speed=<factor>      1 = flite's normal pace, 0.8 slower, 1.2 faster (default 0.92: clear for children)
//   pitch=<semitones>   shift the voice up (+) or down (-) with sox (default 0)
//   rate=22050|44100    output sample rate (default 22050)
//   peak=<dB>           peak level after normalising (default -1)
static void recipeSpeak(const Line& line, const QString& wav, const QString& work) {
  QString text = line.arg(QStringLiteral("text"), line.positional.join(QLatin1Char(' ')));
  if (text.trimmed().isEmpty()) throw LineError{QStringLiteral("speak needs text=<words>")};
  const double speed = line.number_(QStringLiteral("speed"), 0.92);
  if (speed < 0.3 || speed > 3) throw LineError{QStringLiteral("speed=%1 is out of range 0.3..3").arg(speed)};
  const double pitch = line.number_(QStringLiteral("pitch"), 0);
  const QString raw = work + QStringLiteral("/speech.wav");
  runTool(QStringLiteral("flite"), {QStringLiteral("-voice"), QStringLiteral("slt"), QStringLiteral("--setf"),
                                    QStringLiteral("duration_stretch=%1").arg(1.0 / speed),
                                    QStringLiteral("-t"), text, QStringLiteral("-o"), raw});
  if (QFileInfo(raw).size() <= 44) throw LineError{QStringLiteral("flite wrote no audio")};
  QStringList fx;
  if (pitch != 0) fx << QStringLiteral("pitch") << QString::number(int(pitch * 100));
  finish(raw, wav, sampleRate(line, 22050), line.number_(QStringLiteral("peak"), -1), fx);
}

// ---------------------------------------------------------------------------------------------
// effect: a synthesized effect. The effect's name is the first bare argument.
//   click | softclick | chimes | tada | pop | oops | ding | buzz | fanfare | bumblebee | swoosh | beebuzz
//   peak=<dB>           override the effect's peak level
//   rate=22050|44100    output sample rate (default 44100)

namespace {

// One synthesized note written to its own file: `synth` arguments, envelope and filters, then a
// leading silence of `delay` seconds so that notes can be mixed into a phrase.
struct Note {
  double delay;
  double length;
  QStringList synth;  // e.g. {"sine", "1046.5", "sine", "mix", "2093"}? see sox(1) synth
  QStringList effects;
};

class Synth {
 public:
  explicit Synth(QString work) : m_work(std::move(work)) {}

  void add(const Note& n) {
    const QString file = m_work + QStringLiteral("/note%1.wav").arg(m_files.size());
    QStringList a{QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100")};
    a << kPcm16Mono << file << QStringLiteral("synth") << QString::number(n.length) << n.synth << n.effects;
    if (n.delay > 0) a << QStringLiteral("pad") << QString::number(n.delay);
    runTool(QStringLiteral("sox"), a);
    m_files << file;
  }

  // Mixes all notes and writes the final file.
  void write(const QString& wav, int rate, double peakDb, const QStringList& fx = {}) {
    QString mixed = m_files.value(0);
    if (m_files.size() > 1) {
      mixed = m_work + QStringLiteral("/mix.wav");
      QStringList a{QStringLiteral("-m")};
      a << m_files << mixed;
      runTool(QStringLiteral("sox"), a);
    }
    finish(mixed, wav, rate, peakDb, fx);
  }

 private:
  QString m_work;
  QStringList m_files;
};

QString num(double v) { return QString::number(v, 'f', 4); }

// A bell-like tone: fundamental plus its octave, fast attack, long logarithmic decay.
Note bell(double delay, double freq, double length) {
  return {delay,
          length,
          {QStringLiteral("sine"), num(freq), QStringLiteral("sine"), QStringLiteral("mix"), num(freq * 2)},
          {QStringLiteral("fade"), QStringLiteral("l"), QStringLiteral("0.004"), num(length),
           num(length - 0.004)}};
}

// A soft brass-like tone: square wave, low-pass filtered, short attack, gentle release.
Note horn(double delay, double freq, double length, double release) {
  return {delay,
          length,
          {QStringLiteral("square"), num(freq)},
          {QStringLiteral("lowpass"), num(std::min(4.5 * freq, 3500.0)), QStringLiteral("fade"),
           QStringLiteral("q"), QStringLiteral("0.012"), num(length), num(release)}};
}

}  // namespace

static void effectClick(Synth& s) {
  s.add({0,
         0.018,
         {QStringLiteral("sine"), QStringLiteral("1900")},
         {QStringLiteral("fade"), QStringLiteral("q"), QStringLiteral("0.0008"), QStringLiteral("0.018"),
          QStringLiteral("0.016")}});
  s.add({0,
         0.006,
         {QStringLiteral("pinknoise")},
         {QStringLiteral("highpass"), QStringLiteral("2500"), QStringLiteral("fade"), QStringLiteral("t"),
          QStringLiteral("0.0005"), QStringLiteral("0.006"), QStringLiteral("0.005"), QStringLiteral("vol"),
          QStringLiteral("0.5")}});
}

static void effectSoftClick(Synth& s) {
  s.add({0,
         0.03,
         {QStringLiteral("sine"), QStringLiteral("850")},
         {QStringLiteral("lowpass"), QStringLiteral("2000"), QStringLiteral("fade"), QStringLiteral("q"),
          QStringLiteral("0.002"), QStringLiteral("0.03"), QStringLiteral("0.027")}});
}

static void effectChimes(Synth& s) {
  // rising C major arpeggio C6 E6 G6 C7, each bell ringing on
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};
  for (int i = 0; i < 4; ++i) s.add(bell(i * 0.11, notes[i], 1.0 - i * 0.05));
}

static void effectTada(Synth& s) {
  // "ta-DAA": a short pickup G4 then a C major chord that swells and fades
  s.add(horn(0.0, 392.0, 0.11, 0.03));
  s.add(horn(0.0, 784.0, 0.11, 0.03));
  for (const double f : {523.25, 659.25, 783.99, 1046.5}) s.add(horn(0.14, f, 0.75, 0.45));
}

static void effectPop(Synth& s) {
  // a quick upward sine sweep: a bubble popping
  s.add({0,
         0.075,
         {QStringLiteral("sine"), QStringLiteral("320:1100")},
         {QStringLiteral("fade"), QStringLiteral("q"), QStringLiteral("0.002"), QStringLiteral("0.075"),
          QStringLiteral("0.05")}});
}

static void effectOops(Synth& s) {
  // "uh-oh": a short higher note, then a lower one sliding down, soft triangle tone
  s.add({0,
         0.17,
         {QStringLiteral("triangle"), QStringLiteral("587:600")},
         {QStringLiteral("lowpass"), QStringLiteral("2500"), QStringLiteral("fade"), QStringLiteral("q"),
          QStringLiteral("0.015"), QStringLiteral("0.17"), QStringLiteral("0.05")}});
  s.add({0.24,
         0.36,
         {QStringLiteral("triangle"), QStringLiteral("440:370")},
         {QStringLiteral("lowpass"), QStringLiteral("2500"), QStringLiteral("fade"), QStringLiteral("q"),
          QStringLiteral("0.015"), QStringLiteral("0.36"), QStringLiteral("0.2")}});
}

static void effectDing(Synth& s) { s.add(bell(0, 1318.5, 0.9)); }

static void effectSwoosh(Synth& s) {
  // air rushing past: pink noise that swells and fades, its high band rising
  s.add({0,
         0.34,
         {QStringLiteral("pinknoise")},
         {QStringLiteral("highpass"), QStringLiteral("700"), QStringLiteral("lowpass"),
          QStringLiteral("5000"), QStringLiteral("fade"), QStringLiteral("q"), QStringLiteral("0.16"),
          QStringLiteral("0.34"), QStringLiteral("0.17")}});
  s.add({0.05,
         0.26,
         {QStringLiteral("sine"), QStringLiteral("300:1400")},
         {QStringLiteral("fade"), QStringLiteral("q"), QStringLiteral("0.1"), QStringLiteral("0.26"),
          QStringLiteral("0.14"), QStringLiteral("vol"), QStringLiteral("0.15")}});
}

static void effectBuzz(Synth& s) {
  // a low, slightly beating buzzer: wrong, but not harsh
  s.add({0,
         0.35,
         {QStringLiteral("square"), QStringLiteral("130"), QStringLiteral("square"), QStringLiteral("mix"),
          QStringLiteral("134")},
         {QStringLiteral("lowpass"), QStringLiteral("1400"), QStringLiteral("fade"), QStringLiteral("q"),
          QStringLiteral("0.01"), QStringLiteral("0.35"), QStringLiteral("0.08")}});
}

static void effectFanfare(Synth& s) {
  // A short brass call of about three seconds: three quick pickups on G, a held C, a rising
  // C-E-G run and a final C major chord, with a low octave under the long notes for body.
  const double G4 = 392.0, C5 = 523.25, E5 = 659.25, G5 = 783.99, C6 = 1046.5;
  for (const double t : {0.0, 0.16, 0.32}) s.add(horn(t, G4, 0.12, 0.04));
  s.add(horn(0.48, C5, 0.55, 0.2));
  s.add(horn(0.48, C5 / 2, 0.55, 0.2));
  s.add(horn(1.10, G4, 0.14, 0.05));
  s.add(horn(1.28, C5, 0.14, 0.05));
  s.add(horn(1.46, E5, 0.14, 0.05));
  s.add(horn(1.64, G5, 0.30, 0.1));
  for (const double f : {C5, E5, G5, C6}) s.add(horn(2.0, f, 1.1, 0.7));
  s.add(horn(2.0, C5 / 2, 1.1, 0.7));
}

static void effectBumblebee(Synth& s) {
  // a bee buzzing past: a reedy drone whose pitch swoops up and down, with a fast flutter
  const double swoops[][3] = {
      {0, 220, 300}, {0.55, 300, 240}, {1.1, 240, 330}, {1.65, 330, 260}, {2.2, 260, 200}};
  for (const auto& w : swoops)
    s.add({w[0],
           0.6,
           {QStringLiteral("sawtooth"), num(w[1]) + QStringLiteral(":") + num(w[2])},
           {QStringLiteral("lowpass"), QStringLiteral("1800"), QStringLiteral("tremolo"),
            QStringLiteral("32"), QStringLiteral("55"), QStringLiteral("fade"), QStringLiteral("q"),
            QStringLiteral("0.08"), QStringLiteral("0.6"), QStringLiteral("0.08")}});
}

static void effectBeeBuzz(Synth& s) {
  // one short pass of a bee: the bumblebee's reedy, fluttering drone, rising and gone
  s.add({0,
         0.3,
         {QStringLiteral("sawtooth"), QStringLiteral("260:340")},
         {QStringLiteral("lowpass"), QStringLiteral("1800"), QStringLiteral("tremolo"), QStringLiteral("32"),
          QStringLiteral("55"), QStringLiteral("fade"), QStringLiteral("q"), QStringLiteral("0.03"),
          QStringLiteral("0.3"), QStringLiteral("0.08")}});
}

struct Effect {
  void (*make)(Synth&);
  double peakDb;
};

static void recipeEffect(const Line& line, const QString& wav, const QString& work) {
  static const QMap<QString, Effect> effects{
      {QStringLiteral("click"), {effectClick, -6}},
      {QStringLiteral("softclick"), {effectSoftClick, -14}},
      {QStringLiteral("chimes"), {effectChimes, -2}},
      {QStringLiteral("tada"), {effectTada, -4}},
      {QStringLiteral("pop"), {effectPop, -4}},
      {QStringLiteral("oops"), {effectOops, -5}},
      {QStringLiteral("ding"), {effectDing, -3}},
      {QStringLiteral("buzz"), {effectBuzz, -7}},
      {QStringLiteral("swoosh"), {effectSwoosh, -6}},
      {QStringLiteral("fanfare"), {effectFanfare, -3}},
      {QStringLiteral("bumblebee"), {effectBumblebee, -6}},
      {QStringLiteral("beebuzz"), {effectBeeBuzz, -6}},
  };
  const QString name = line.arg(QStringLiteral("effect"), line.positional.value(0)).toLower();
  const auto it = effects.find(name);
  if (it == effects.end())
    throw LineError{QStringLiteral("unknown effect '%1' (known: %2)")
                        .arg(name, effects.keys().join(QStringLiteral(", ")))};
  Synth s(work);
  it->make(s);
  s.write(wav, sampleRate(line, 44100), line.number_(QStringLiteral("peak"), it->peakDb));
}

// ---------------------------------------------------------------------------------------------
// sing: one sung syllable of a tune. flite's "slt" voice speaks the text on one steady pitch
// (its intonation flattened onto the note), stretched to the note's length; a soft music-box
// bell on the same note an octave up marks the tune, so a row of fragments sounds like a song.
//   text=<words>        required: what is sung ("A", "double you")
//   note=<name>|<Hz>    required: "C4", "F#4", "Bb3" or a frequency in Hz (80..1000)
//   length=<seconds>    required: how long the note lasts (0.15..4); speech is stretched to fit
//   bell=0|1            the bell under the voice (default 1)
//   rate=22050|44100    output sample rate (default 22050); peak=<dB> (default -1)
static double noteFrequency(const QString& noteText) {
  bool isNumber = false;
  const double hz = noteText.toDouble(&isNumber);
  if (isNumber) {
    if (hz < 80 || hz > 1000)
      throw LineError{QStringLiteral("note=%1 Hz is out of range 80..1000").arg(noteText)};
    return hz;
  }
  static const QRegularExpression re(QStringLiteral("^([A-Ga-g])([#b]?)([2-6])$"));
  const auto m = re.match(noteText.trimmed());
  if (!m.hasMatch())
    throw LineError{
        QStringLiteral("note=%1: use a name like C4, F#4, Bb3 or a frequency in Hz").arg(noteText)};
  static const QHash<QChar, int> semis{{QLatin1Char('C'), 0}, {QLatin1Char('D'), 2}, {QLatin1Char('E'), 4},
                                       {QLatin1Char('F'), 5}, {QLatin1Char('G'), 7}, {QLatin1Char('A'), 9},
                                       {QLatin1Char('B'), 11}};
  int n = semis.value(m.captured(1).toUpper().at(0));
  if (m.captured(2) == QLatin1String("#")) ++n;
  else if (m.captured(2) == QLatin1String("b")) --n;
  const int midi = 12 * (m.captured(3).toInt() + 1) + n;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// Seconds of audio in a 16-bit mono WAV written by flite (header of 44 bytes).
static double fliteSeconds(const QString& wav, int rate) {
  return double(QFileInfo(wav).size() - 44) / (2.0 * rate);
}

static void recipeSing(const Line& line, const QString& wav, const QString& work) {
  const QString text = line.arg(QStringLiteral("text"), line.positional.join(QLatin1Char(' ')));
  if (text.trimmed().isEmpty()) throw LineError{QStringLiteral("sing needs text=<words>")};
  if (!line.has(QStringLiteral("note")) || !line.has(QStringLiteral("length")))
    throw LineError{QStringLiteral("sing needs note=<name or Hz> and length=<seconds>")};
  const double hz = noteFrequency(line.arg(QStringLiteral("note")));
  const double length = line.number_(QStringLiteral("length"), 0);
  if (length < 0.15 || length > 4)
    throw LineError{QStringLiteral("length=%1 is out of range 0.15..4").arg(length)};

  const QString raw = work + QStringLiteral("/voice.wav");
  auto speak = [&](double stretch) {
    runTool(QStringLiteral("flite"),
            {QStringLiteral("-voice"), QStringLiteral("slt"), QStringLiteral("--setf"),
             QStringLiteral("int_f0_target_mean=%1").arg(hz, 0, 'f', 2), QStringLiteral("--setf"),
             QStringLiteral("int_f0_target_stddev=0"), QStringLiteral("--setf"),
             QStringLiteral("duration_stretch=%1").arg(stretch, 0, 'f', 3), QStringLiteral("-t"), text,
             QStringLiteral("-o"), raw});
    if (QFileInfo(raw).size() <= 44) throw LineError{QStringLiteral("flite wrote no audio")};
  };
  // flite pads a syllable with pauses, which a stretch lengthens too: measure the voiced part
  // alone (pauses trimmed) and stretch until it fills about 90% of the note, then cut or pad
  // to the exact length with a gentle release.
  const QString trimmed = work + QStringLiteral("/trimmed.wav");
  auto voiced = [&] {
    runTool(QStringLiteral("sox"),
            {raw, trimmed, QStringLiteral("silence"), QStringLiteral("1"), QStringLiteral("0.01"),
             QStringLiteral("1%"), QStringLiteral("reverse"), QStringLiteral("silence"), QStringLiteral("1"),
             QStringLiteral("0.01"), QStringLiteral("1%"), QStringLiteral("reverse")});
    return std::max(0.05, fliteSeconds(trimmed, 16000));
  };
  double stretch = 1.0;
  speak(stretch);
  for (int pass = 0; pass < 2; ++pass) {
    const double next = std::clamp(stretch * length * 0.9 / voiced(), 0.5, 6.0);
    if (std::abs(next / stretch - 1.0) < 0.05) break;
    stretch = next;
    speak(stretch);
  }
  voiced();

  const QString voice = work + QStringLiteral("/voice44.wav");
  const double release = std::min(0.08, length / 4);
  QStringList a{trimmed, QStringLiteral("-r"), QStringLiteral("44100")};
  a << kPcm16Mono << voice << QStringLiteral("pad") << QStringLiteral("0") << QString::number(length)
    << QStringLiteral("trim") << QStringLiteral("0") << QString::number(length) << QStringLiteral("fade")
    << QStringLiteral("t") << QStringLiteral("0.01") << QString::number(length) << QString::number(release)
    << QStringLiteral("norm") << QStringLiteral("-3");
  runTool(QStringLiteral("sox"), a);

  QString mixed = voice;
  if (line.arg(QStringLiteral("bell"), QStringLiteral("1")) != QLatin1String("0")) {
    Synth s(work);
    Note b = bell(0, hz * 2, length);
    b.effects << QStringLiteral("vol") << QStringLiteral("0.22");
    s.add(b);
    mixed = work + QStringLiteral("/sung.wav");
    runTool(QStringLiteral("sox"), {QStringLiteral("-m"), voice, work + QStringLiteral("/note0.wav"), mixed});
  }
  finish(mixed, wav, sampleRate(line, 22050), line.number_(QStringLiteral("peak"), -1));
}

// ---------------------------------------------------------------------------------------------
// silence: a sound that plays nothing, for places that start a sound only to cut off another.
//   length=<seconds>    duration (default 0.05)
//   rate=22050|44100    output sample rate (default 44100)
static void recipeSilence(const Line& line, const QString& wav, const QString&) {
  const double length = line.number_(QStringLiteral("length"), 0.05);
  if (length <= 0 || length > 10)
    throw LineError{QStringLiteral("length=%1 is out of range (0, 10]").arg(length)};
  QStringList a{QStringLiteral("-n"), QStringLiteral("-r"), QString::number(sampleRate(line, 44100))};
  a << kPcm16Mono << wav << QStringLiteral("trim") << QStringLiteral("0") << QString::number(length);
  runTool(QStringLiteral("sox"), a);
}

const QMap<QString, SoundRecipe>& soundRecipes() {
  static const QMap<QString, SoundRecipe> table{
      {QStringLiteral("speak"), recipeSpeak}, {QStringLiteral("effect"), recipeEffect},
      {QStringLiteral("sing"), recipeSing},   {QStringLiteral("silence"), recipeSilence},
      {QStringLiteral("march"), recipeMarch},
  };
  return table;
}

}  // namespace resgen
