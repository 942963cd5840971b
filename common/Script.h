#pragma once
// Tick scripts: "at tick N do these steps" as data, for every animated window of the suite.
//
// An animation or scripted sequence is a window's repeating fw::Timer whose action adds 1 to
// a counter and performs the row bound to the new value (Table::Step). A row is a tick number
// and the operations it performs in order: sounds, moves and sizes, shows and hides, texts and
// their size and colour, canvas pictures, the window's own timers, closing the window, and now
// and then a call into the window. Controls and timers are named by their design names and
// found through the window, so a table reads like the design it comes from and a test can
// check every name a table uses against its window. A name the window lacks is passed over, as
// a sprite that an edition does not have.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

#include "framework/ResourceName.h"

namespace fw {
class Window;
}

namespace script {

enum class Prop {
  Play,
  Left,
  Top,
  Width,
  Height,
  Show,
  Hide,
  Text,
  TextSize,
  TextColor,
  Backdrop,
  TimerMode,
  TimerPeriod,
  Rewind,
  Close,
  Call,
  X1,
  X2,
  LineColor,
  LeftBy
};

struct Op {
  Prop prop = Prop::Play;
  const char* control = nullptr;  // design name of a control or timer; nullptr for the others
  int value = 0;
  QString text;         // sound, text or picture name
  fw::SoundName sound;  // the sound played, checked (see framework/ResourceName.h)
  fw::PicName picture;  // the picture shown, checked
  QColor color;
  std::function<void(fw::Window&)> call;
  std::function<QString()> textOf;  // a text made when the step runs (it names the student)

  bool Moves() const { return prop == Prop::Left || prop == Prop::Top; }
};

inline Op MakeOp(Prop p, const char* control = nullptr, int value = 0, const QString& text = {},
                 const QColor& color = {}) {
  Op op;
  op.prop = p;
  op.control = control;
  op.value = value;
  op.text = text;
  op.color = color;
  return op;
}

// Builders, so that a row reads like its design line.
inline Op Play(fw::SoundName sound) {
  Op op = MakeOp(Prop::Play, nullptr, 0, QString::fromUtf8(sound.Text()));
  op.sound = sound;
  return op;
}
inline Op Left(const char* c, int v) { return MakeOp(Prop::Left, c, v); }
inline Op Top(const char* c, int v) { return MakeOp(Prop::Top, c, v); }
inline Op Width(const char* c, int v) { return MakeOp(Prop::Width, c, v); }
inline Op Height(const char* c, int v) { return MakeOp(Prop::Height, c, v); }
inline Op Show(const char* c) { return MakeOp(Prop::Show, c); }
inline Op Hide(const char* c) { return MakeOp(Prop::Hide, c); }
inline Op Text(const char* c, const QString& t) { return MakeOp(Prop::Text, c, 0, t); }
inline Op Text(const char* c, std::function<QString()> make) {
  Op op = MakeOp(Prop::Text, c);
  op.textOf = std::move(make);
  return op;
}
inline Op TextSize(const char* c, int v) { return MakeOp(Prop::TextSize, c, v); }
inline Op TextColor(const char* c, QColor col) { return MakeOp(Prop::TextColor, c, 0, QString(), col); }
// A named picture as the backdrop of a canvas.
inline Op Backdrop(const char* c, fw::PicName picture) {
  Op op = MakeOp(Prop::Backdrop, c, 0, QString::fromUtf8(picture.Text()));
  op.picture = picture;
  return op;
}
// The window's timers: starting one (fw::Timer::Single or Multiple), stopping one (usually
// the script's own, at its last tick) and changing its period from the next firing on.
inline Op StartTimer(const char* timer, int mode) { return MakeOp(Prop::TimerMode, timer, mode); }
inline Op StopTimer(const char* timer) { return MakeOp(Prop::TimerMode, timer, 0); }
inline Op TimerPeriod(const char* timer, int ms) { return MakeOp(Prop::TimerPeriod, timer, ms); }
bool Stops(const Op& op, const QString& timer);
// Sets the script's count back to 0 after this step (Table::Step), so that the next start of
// its timer plays the script again from its first tick.
inline Op Rewind() { return MakeOp(Prop::Rewind); }
// Closes the window; the steps after it in its row do not run.
inline Op Close() { return MakeOp(Prop::Close); }
template <class W>
Op Call(void (W::*method)()) {
  Op op = MakeOp(Prop::Call);
  op.call = [method](fw::Window& w) { (static_cast<W&>(w).*method)(); };
  return op;
}
inline Op Call(void (*f)()) {
  Op op = MakeOp(Prop::Call);
  op.call = [f](fw::Window&) { f(); };
  return op;
}

// A line is moved and stretched by the x of its ends, not by Left; its colour is its own.
inline Op X1(const char* line, int x) { return MakeOp(Prop::X1, line, x); }
inline Op X2(const char* line, int x) { return MakeOp(Prop::X2, line, x); }
inline Op LineColor(const char* line, QColor col) { return MakeOp(Prop::LineColor, line, 0, QString(), col); }
// A move by `dx` from wherever the control stands, for a row that slides along as one.
inline Op LeftBy(const char* c, int dx) { return MakeOp(Prop::LeftBy, c, dx); }

// Operations repeated over several controls in one step.
std::vector<Op> Each(Op (*op)(const char*, int), std::initializer_list<const char*> controls, int v);
std::vector<Op> Each(Op (*op)(const char*), std::initializer_list<const char*> controls);

class Table {
 public:
  Table() = default;
  // Rows of (tick, operations); a list of operation lists is flattened in order. A tick given
  // twice adds to its row.
  Table& At(int tick, std::initializer_list<std::vector<Op>> groups);
  Table& At(int tick, std::initializer_list<Op> ops) { return At(tick, {std::vector<Op>(ops)}); }
  // One property of one control over a run of ticks: `values[i]` at tick `firstTick + i`.
  Table& Track(Op (*op)(const char*, int), const char* control, int firstTick,
               const std::vector<int>& values);

  // Performs the step bound to `tick`, if any. Returns whether there was one.
  bool Run(fw::Window& w, int tick) const;
  // One firing of the script's timer: adds 1 to `count` and performs that tick's step.
  bool Step(fw::Window& w, int& count) const;

  const std::vector<Op>* Row(int tick) const;
  std::vector<int> Ticks() const;
  int FirstTick() const { return rows_.empty() ? 0 : rows_.begin()->first; }
  int LastTick() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }

  // What the table names, each once in order of first use (for the tests that hold it
  // against its window and the resources).
  QStringList Sounds() const;
  QStringList Pictures() const;
  QStringList Controls() const;
  QStringList Timers() const;

 private:
  std::map<int, std::vector<Op>> rows_;
};

// Performs one operation on the window.
void Apply(fw::Window& w, const Op& op);

}  // namespace script
