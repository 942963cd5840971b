/*
 * Stores scripted steps by tick and plays them on a window's controls. Table::At fills the rows
 * while a script is built; later Table::Run takes the row for one tick and hands its operations to
 * Apply in order. Sounds and Pictures walk the same rows without running them.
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

// A second call for the same tick adds to its row instead of replacing it, so operations run in
// the order they were added.
Table& Table::At(int tick, std::initializer_list<std::vector<Op>> groups) {
  auto& row = rows_[tick];
  for (const auto& g : groups) row.insert(row.end(), g.begin(), g.end());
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
  // A call may also delete the window. The QPointer then turns null and is tested first, so w is
  // not touched after that. An interrupted row still returns true, because the step existed.
  QPointer<fw::Window> alive(&w);
  for (const Op& op : *row) {
    if (!alive || w.IsClosed()) break;  // a call may have closed the window
    Apply(w, op);
  }
  return true;
}

// Lists a name once, in tick order of first use. A sound played inside a Call operation does not
// appear, as only Play operations are read.
QStringList Table::Sounds() const {
  QStringList out;
  for (const auto& [tick, ops] : rows_)
    for (const Op& op : ops)
      if (op.prop == Prop::Play && !out.contains(op.text)) out << op.text;
  return out;
}

QStringList Table::Pictures() const {
  QStringList out;
  for (const auto& [tick, ops] : rows_)
    for (const Op& op : ops)
      if (op.prop == Prop::Backdrop && !out.contains(op.text)) out << op.text;
  return out;
}

void Apply(fw::Window& w, const Op& op) {
  // Sounds and calls carry no control name, so they are finished before the lookup below.
  switch (op.prop) {
    case Prop::Play:
      fw::Sound::Play(QString::fromLatin1(op.text));
      return;
    case Prop::Call:
      if (op.call) op.call(w);
      return;
    default:
      break;
  }
  QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(op.control));
  if (!c) return;  // every name in the tables is on the form; a test walks them
  switch (op.prop) {
    case Prop::Left: c->move(op.value, c->y()); break;
    case Prop::Top: c->move(c->x(), op.value); break;
    case Prop::Width: c->resize(op.value, c->height()); break;
    case Prop::Show: c->setVisible(true); break;
    case Prop::Hide: c->setVisible(false); break;
    case Prop::Text:
      if (auto* l = qobject_cast<fw::Label*>(c)) l->SetText(QString::fromLatin1(op.text));
      break;
    case Prop::TextSize:
      if (auto* l = qobject_cast<fw::Label*>(c)) {
        QFont f = l->font();
        f.setPixelSize(op.value);
        l->setFont(f);
      }
      break;
    case Prop::TextColor:
      if (auto* l = qobject_cast<fw::Label*>(c)) l->SetTextColor(op.color);
      break;
    case Prop::Backdrop:
      if (auto* cv = qobject_cast<fw::Canvas*>(c)) cv->Backdrop(QString::fromLatin1(op.text));
      break;
    default:
      break;
  }
}

}  // namespace script
