/*
 * Stores scripts as rows of operations keyed by tick and plays them on a window. Building a table
 * only appends operations; nothing touches a window until Step or Run hands a row to Apply, one
 * operation at a time. The table stays unchanged while it plays: the caller owns the tick count,
 * and Apply looks controls and timers up by name on each use. The listing methods read the same
 * rows without running them.
 */
#include "Script.h"

#include "framework/fw.h"

namespace script {

std::vector<Op> Each(Op (*op)(const char*, int), std::initializer_list<const char*> controls, int v) {
  std::vector<Op> out;
  for (const char* c : controls) out.push_back(op(c, v));
  return out;
}

std::vector<Op> Each(Op (*op)(const char*), std::initializer_list<const char*> controls) {
  std::vector<Op> out;
  for (const char* c : controls) out.push_back(op(c));
  return out;
}

Table& Table::At(int tick, std::initializer_list<std::vector<Op>> groups) {
  // This creates the row even when the groups hold no operations, and Run then reports such a tick
  // as present.
  auto& row = rows_[tick];
  for (const auto& g : groups) row.insert(row.end(), g.begin(), g.end());
  return *this;
}

// Appends behind whatever the ticks already hold, so several tracks can share them. With firstTick
// 5 and values {10, 20, 30}, ticks 5, 6 and 7 each gain one operation; an empty list adds no row.
Table& Table::Track(Op (*op)(const char*, int), const char* control, int firstTick,
                    const std::vector<int>& values) {
  for (size_t i = 0; i < values.size(); ++i)
    rows_[firstTick + static_cast<int>(i)].push_back(op(control, values[i]));
  return *this;
}

const std::vector<Op>* Table::Row(int tick) const {
  auto it = rows_.find(tick);
  return it == rows_.end() ? nullptr : &it->second;
}

std::vector<int> Table::Ticks() const {
  std::vector<int> out;
  for (const auto& [tick, ops] : rows_) out.push_back(tick);
  return out;
}

bool Table::Run(fw::Window& w, int tick) const {
  const auto* row = Row(tick);
  if (!row) return false;
  const fw::WindowGuard alive(&w);
  for (const Op& op : *row) {
    if (!alive.Open()) break;  // a call may have closed the window
    Apply(w, op);
  }
  // True means that the tick had a row, even if the window closed partway through it.
  return true;
}

// The count advances on ticks without a row too, so gaps in a table act as pauses. A Rewind takes
// effect after the whole row, wherever it stands in it: the count returns to 0 and the next firing
// plays tick 1. The local tick keeps the second lookup on the same row even if an operation
// changes the count.
bool Table::Step(fw::Window& w, int& count) const {
  const int tick = ++count;
  if (!Run(w, tick)) return false;
  for (const Op& op : *Row(tick))
    if (op.prop == Prop::Rewind) count = 0;
  return true;
}

bool Stops(const Op& op, const QString& timer) {
  return op.prop == Prop::TimerMode && op.value == fw::Timer::Off && QString::fromLatin1(op.control) == timer;
}

namespace {
// The names the table's operations of the given kinds carry, each once.
template <class Pick>
QStringList Names(const std::map<int, std::vector<Op>>& rows, Pick pick) {
  QStringList out;
  for (const auto& [tick, ops] : rows)
    for (const Op& op : ops) {
      const QString name = pick(op);
      if (!name.isEmpty() && !out.contains(name)) out << name;
    }
  return out;
}

// Timers and controls share the field Op::control, so the kind of operation decides which list a
// name belongs to.
bool NamesTimer(Prop p) { return p == Prop::TimerMode || p == Prop::TimerPeriod; }
}  // namespace

QStringList Table::Sounds() const {
  return Names(rows_, [](const Op& op) { return op.prop == Prop::Play ? op.text : QString(); });
}

QStringList Table::Pictures() const {
  return Names(rows_, [](const Op& op) { return op.prop == Prop::Backdrop ? op.text : QString(); });
}

QStringList Table::Controls() const {
  return Names(rows_, [](const Op& op) {
    return op.control && !NamesTimer(op.prop) ? QString::fromLatin1(op.control) : QString();
  });
}

QStringList Table::Timers() const {
  return Names(rows_, [](const Op& op) {
    return op.control && NamesTimer(op.prop) ? QString::fromLatin1(op.control) : QString();
  });
}

void Apply(fw::Window& w, const Op& op) {
  // Operations that need no control are finished here; the others go on to the lookup by name
  // below.
  switch (op.prop) {
    case Prop::Play:
      fw::Sound::Play(op.sound);
      return;
    case Prop::Call:
      if (op.call) op.call(w);
      return;
    case Prop::Close:
      w.Close();
      return;
    case Prop::TimerMode:
    case Prop::TimerPeriod:
      if (fw::Timer* t = w.TimerNamed(QString::fromLatin1(op.control))) {
        if (op.prop == Prop::TimerMode) t->SetMode(op.value);
        else t->SetPeriod(op.value);
      }
      return;
    case Prop::Rewind:
      return;  // Table::Step does it once the row has run
    default:
      break;
  }
  const QString name = QString::fromLatin1(op.control);
  fw::ControlBase* c = w.Control<fw::ControlBase>(name);
  if (!c) return;  // a sprite this edition does not have; a test walks the names of each table
  switch (op.prop) {
    case Prop::Left:
      c->SetLeft(op.value);
      break;
    case Prop::Top:
      c->SetTop(op.value);
      break;
    case Prop::Width:
      c->SetWidth(op.value);
      break;
    case Prop::Height:
      c->SetHeight(op.value);
      break;
    case Prop::Show:
      c->SetVisible(true);
      break;
    case Prop::Hide:
      c->SetVisible(false);
      break;
    case Prop::Text:
      // The lookup by type makes this a no-op on a control that is not a label. A text maker takes
      // precedence over the fixed text.
      if (auto* l = w.Control<fw::Label>(name)) l->SetText(op.textOf ? op.textOf() : op.text);
      break;
    case Prop::TextSize:
      if (auto* l = w.Control<fw::Label>(name)) l->SetTextSize(op.value);
      break;
    case Prop::TextColor:
      if (auto* l = w.Control<fw::Label>(name)) l->SetTextColor(op.color);
      break;
    case Prop::Backdrop:
      if (auto* cv = w.Control<fw::Canvas>(name)) cv->Backdrop(op.picture);
      break;
    case Prop::X1:
      if (auto* l = w.Control<fw::Line>(name)) l->SetX1(op.value);
      break;
    case Prop::X2:
      if (auto* l = w.Control<fw::Line>(name)) l->SetX2(op.value);
      break;
    case Prop::LineColor:
      if (auto* l = w.Control<fw::Line>(name)) l->SetColor(op.color);
      break;
    case Prop::LeftBy:
      // Relative, so repeated runs add up: from Left 100, three steps of -5 end at 85.
      c->SetLeft(c->Left() + op.value);
      break;
    default:
      break;
  }
}

}  // namespace script
