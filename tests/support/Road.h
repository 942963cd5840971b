#pragma once
// A child's way through a program: find what is on screen by the controls' design names,
// wait on the virtual clock until it shows up, then click it or type into the window that
// has the keyboard. Roads use only these (and what the screen says); they set no module
// state.
#include <QWidget>
#include <functional>

#include "framework/fw.h"
#include "framework/testing/Testing.h"

namespace road {

// The visible control of this name in the newest open window that shows one, or nullptr.
inline QWidget* Shown(const QString& name) {
  const std::vector<fw::Window*> open = fw::Window::OpenWindows();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    fw::Window* w = *it;
    if (w->IsClosed() || !w->isVisible()) continue;
    if (auto* c = w->Control<QWidget>(name); c && c->isVisibleTo(w)) return c;
  }
  return nullptr;
}

// The open window that shows that control.
inline fw::Window* WindowShowing(const QString& name) {
  QWidget* c = Shown(name);
  for (QWidget* p = c; p; p = p->parentWidget())
    if (auto* w = qobject_cast<fw::Window*>(p)) return w;
  return nullptr;
}

// Lets the clock run in steps of `stepMs` until `done` holds, for at most `maxMs`.
inline bool WaitUntil(const std::function<bool()>& done, qint64 maxMs = 30000, qint64 stepMs = 50) {
  for (qint64 t = 0; !done(); t += stepMs) {
    if (t >= maxMs) return false;
    fw::testing::Advance(stepMs);
  }
  return true;
}

// Waits until the control is on screen, then returns it (nullptr if it never comes).
inline QWidget* WaitFor(const QString& name, qint64 maxMs = 30000) {
  WaitUntil([&] { return Shown(name) != nullptr; }, maxMs);
  return Shown(name);
}

// Waits for the control, then clicks it; false when it never came.
inline bool ClickWhenShown(const QString& name, qint64 maxMs = 30000) {
  QWidget* c = WaitFor(name, maxMs);
  if (!c) return false;
  fw::testing::Click(c);
  return true;
}

// A name typed as a child types it: once the name field is on screen and has the cursor (the
// window puts it there when it asks for the name), the letters, then Return. False when no
// name field came.
inline bool TypeName(const QString& name, int enterKey = fw::Keys::Return) {
  QWidget* field = WaitFor("NameField");
  if (!field) return false;
  WaitUntil([&] { return field->hasFocus(); }, 5000);
  fw::Window* w = WindowShowing("NameField");
  fw::testing::TypeText(w, name);
  fw::testing::PressKey(w, enterKey, "\r");
  return true;
}

// The windows on screen now, by title, for failure messages.
inline std::string OnScreen() {
  QStringList titles;
  for (fw::Window* w : fw::Window::OpenWindows())
    if (w->isVisible()) titles << "\"" + w->windowTitle() + "\"";
  return ("on screen: " + (titles.isEmpty() ? QString("nothing") : titles.join(", "))).toStdString();
}

inline QString TextOf(const QString& name) {
  auto* l = fw::testing::ControlAccess::As<fw::Label>(Shown(name));
  return l ? l->Text() : QString();
}

}  // namespace road
