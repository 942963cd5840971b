#pragma once
// Tick scripts of the alphabet windows as data.
//
// An animation or scripted sequence is a repeating timer whose action adds 1 to a counter and
// performs the step bound to the new value. Each step here is a row of the window's script
// table: a tick number and the operations it performs in order (sounds, moves, shows, hides,
// texts, backdrops, and now and then a call into the window). Controls are found by their
// design names, so a table reads like the design it comes from.
#include <QColor>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <vector>

namespace fw {
class Window;
}

namespace script {

enum class Prop { Play, Left, Top, Width, Show, Hide, Text, TextSize, TextColor, Backdrop, Call };

struct Op {
  Prop prop;
  const char* control = nullptr;  // design name; nullptr for sounds and calls
  int value = 0;
  const char* text = nullptr;  // sound, text or picture name
  QColor color;
  std::function<void(fw::Window&)> call;
};

// Builders, so that a row reads like its design line.
inline Op Play(const char* sound) { return {Prop::Play, nullptr, 0, sound, {}, {}}; }
inline Op Left(const char* c, int v) { return {Prop::Left, c, v, nullptr, {}, {}}; }
inline Op Top(const char* c, int v) { return {Prop::Top, c, v, nullptr, {}, {}}; }
inline Op Width(const char* c, int v) { return {Prop::Width, c, v, nullptr, {}, {}}; }
inline Op Show(const char* c) { return {Prop::Show, c, 0, nullptr, {}, {}}; }
inline Op Hide(const char* c) { return {Prop::Hide, c, 0, nullptr, {}, {}}; }
inline Op Text(const char* c, const char* t) { return {Prop::Text, c, 0, t, {}, {}}; }
inline Op TextSize(const char* c, int v) { return {Prop::TextSize, c, v, nullptr, {}, {}}; }
inline Op TextColor(const char* c, QColor col) { return {Prop::TextColor, c, 0, nullptr, col, {}}; }
// The picture canvas of every alphabet window is `CanvasApple`.
inline Op Backdrop(const char* picture) { return {Prop::Backdrop, "CanvasApple", 0, picture, {}, {}}; }
template <class W>
Op Call(void (W::*method)()) {
  return {Prop::Call, nullptr, 0, nullptr, {}, [method](fw::Window& w) { (static_cast<W&>(w).*method)(); }};
}

// Operations repeated over several controls in one step.
std::vector<Op> Each(Op (*op)(const char*, int), std::initializer_list<const char*> controls, int v);
std::vector<Op> Each(Op (*op)(const char*), std::initializer_list<const char*> controls);

class Table {
 public:
  Table() = default;
  // Rows of (tick, operations); a list of operation lists is flattened in order.
  Table& At(int tick, std::initializer_list<std::vector<Op>> groups);
  Table& At(int tick, std::initializer_list<Op> ops) { return At(tick, {std::vector<Op>(ops)}); }

  // Performs the step bound to `tick`, if any. Returns whether there was one.
  bool Run(fw::Window& w, int tick) const;
  bool Has(int tick) const { return rows_.count(tick) != 0; }
  const std::vector<Op>* Row(int tick) const;
  std::vector<int> Ticks() const;
  int LastTick() const { return rows_.empty() ? 0 : rows_.rbegin()->first; }

  // Every named sound and picture the table uses (for the resource tests).
  QStringList Sounds() const;
  QStringList Pictures() const;

 private:
  std::map<int, std::vector<Op>> rows_;
};

// Performs one operation on the window's controls.
void Apply(fw::Window& w, const Op& op);

}  // namespace script
