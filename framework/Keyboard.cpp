#include "Keyboard.h"

#include "Clock.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <array>
#include <bitset>
#include <vector>

namespace fw {
namespace {

struct KeyState {
  // Keys that read as down (AsyncKeyDown), in the window where they went down.
  std::bitset<128> down;
  // Keys that are physically down as far as the events tell: a press came and no release,
  // or a release came together with a press (an auto-repeat). A press of such a key is a
  // repeat, whatever the event says of itself.
  std::bitset<128> held;
  // The window each down key went down in, and a number that tells its presses apart.
  std::array<QPointer<QWidget>, 128> origin;
  std::array<quint64, 128> pressNo{};
  quint64 presses = 0;
  // When each held key last went down or repeated (the framework's clock): a held key whose
  // repeats stopped long ago lost its release (the focus left for a window that is not ours).
  std::array<qint64, 128> lastMs{};
  // The last release of each key: an X server sends every auto-repeat as a release and a
  // press with the same timestamp, and Qt does not always pair them into a repeat. The press
  // that follows a release with the same timestamp is that repeat: the key was never let go.
  struct Release {
    bool pending = false;
    ulong time = 0;
    QPointer<QWidget> origin;
    bool down = false;
  };
  std::array<Release, 128> released;
  // The window whose key press was handled last: AsyncKeyDown answers for it.
  QPointer<QWidget> reader;
  // A window shown while a key was down in another window that is still on screen: presses of
  // that key do nothing in it until the other window has gone.
  struct HandOver {
    QPointer<QWidget> window;
    int code;
    QPointer<QWidget> from;
  };
  std::vector<HandOver> handOvers;
};

// A held key that has not repeated for this long has been let go where we could not see it.
// X servers repeat every 25 to 50 ms after a first delay of at most a second or two.
constexpr qint64 kLostReleaseMs = 3000;

KeyState& ks() {
  static KeyState s;
  return s;
}

// Forgets the keys that are down now (those for which keep() is false) once the event being
// handled is done: the key of a press counts as down until its handler returns. A forgotten
// key is no longer held either: its release may never reach us (it went to the window that
// went), and a key still held shows itself by its repeats, each a release and a press with one
// timestamp (or marked as a repeat), which act nowhere. Kept held, the next press of the key
// within kLostReleaseMs would count as a repeat and do nothing: the Return that answers a
// message box would swallow the Return that confirms a name typed just after.
template <class Pred>
void forgetLater(Pred keep) {
  auto& s = ks();
  std::vector<std::pair<int, quint64>> keys;
  for (int c = 0; c < 128; ++c)
    if (s.down.test(static_cast<size_t>(c)) && !keep(c)) keys.emplace_back(c, s.pressNo[c]);
  if (keys.empty()) return;
  QMetaObject::invokeMethod(
      qApp,
      [keys] {
        auto& s = ks();
        for (const auto& [c, no] : keys) {
          if (s.pressNo[c] != no) continue;  // pressed again since
          s.down.reset(static_cast<size_t>(c));
          s.held.reset(static_cast<size_t>(c));
          s.origin[c] = nullptr;
        }
      },
      Qt::QueuedConnection);
}

bool inHandOver(QWidget* window, int code) {
  auto& s = ks();
  bool found = false;
  std::erase_if(s.handOvers, [&](const KeyState::HandOver& h) {
    if (!h.window || !h.from || !h.from->isVisible()) return true;
    if (h.window == window && h.code == code) found = true;
    return false;
  });
  return found;
}

// A press of a key that is still down: it acts where the key went down, nowhere else.
bool repeatPress(int code, QWidget* window) {
  auto& s = ks();
  s.held.set(static_cast<size_t>(code));
  s.lastMs[code] = Clock::NowMs();
  if (!s.origin[code] || s.origin[code] != window) return true;
  s.reader = window;
  return false;
}

bool press(const QKeyEvent* k, int code, QWidget* window) {
  auto& s = ks();
  auto& rel = s.released[code];
  const bool afterRelease = rel.pending;
  rel.pending = false;
  if (k->isAutoRepeat()) return repeatPress(code, window);
  const bool lostRelease = Clock::NowMs() - s.lastMs[code] > kLostReleaseMs;
  if (s.held.test(static_cast<size_t>(code)) && !lostRelease) return repeatPress(code, window);
  if (afterRelease && k->timestamp() != 0 && k->timestamp() == rel.time) {
    // The release was half of an auto-repeat: the key is down as it was before it.
    const bool back = rel.origin && rel.origin->isVisible();
    s.origin[code] = back ? rel.origin : nullptr;
    s.down.set(static_cast<size_t>(code), back && rel.down);
    return repeatPress(code, window);
  }
  // A fresh press.
  s.held.set(static_cast<size_t>(code));
  s.lastMs[code] = Clock::NowMs();
  if (inHandOver(window, code)) {
    s.down.reset(static_cast<size_t>(code));
    s.origin[code] = nullptr;
    return true;
  }
  s.down.set(static_cast<size_t>(code));
  s.origin[code] = window;
  s.pressNo[code] = ++s.presses;
  s.reader = window;
  return false;
}

bool release(const QKeyEvent* k, int code, QWidget* window) {
  auto& s = ks();
  // A release Qt has paired with the press that follows: the key stays down.
  if (k->isAutoRepeat()) return s.origin[code] != window;
  s.released[code] = {true, k->timestamp(), s.origin[code], s.down.test(static_cast<size_t>(code))};
  const bool mine = s.origin[code] && s.origin[code] == window;
  s.held.reset(static_cast<size_t>(code));
  s.down.reset(static_cast<size_t>(code));
  s.origin[code] = nullptr;
  // The release of a key that went down elsewhere (or before this window came) does nothing.
  return !mine;
}

// X11 keycode -> Mac virtual key code. X11 keycodes are the Linux evdev codes plus 8.
struct Pair {
  int x11;
  int mac;
};
constexpr Pair kX11ToMac[] = {
    {9, Keys::Escape},
    {10, Keys::N1},
    {11, Keys::N2},
    {12, Keys::N3},
    {13, Keys::N4},
    {14, Keys::N5},
    {15, Keys::N6},
    {16, Keys::N7},
    {17, Keys::N8},
    {18, Keys::N9},
    {19, Keys::N0},
    {20, Keys::Minus},
    {21, Keys::Equal},
    {22, Keys::Delete},
    {23, Keys::Tab},
    {24, Keys::Q},
    {25, Keys::W},
    {26, Keys::E},
    {27, Keys::R},
    {28, Keys::T},
    {29, Keys::Y},
    {30, Keys::U},
    {31, Keys::I},
    {32, Keys::O},
    {33, Keys::P},
    {34, Keys::LeftBracket},
    {35, Keys::RightBracket},
    {36, Keys::Return},
    {37, Keys::Control},
    {38, Keys::A},
    {39, Keys::S},
    {40, Keys::D},
    {41, Keys::F},
    {42, Keys::G},
    {43, Keys::H},
    {44, Keys::J},
    {45, Keys::K},
    {46, Keys::L},
    {47, Keys::Semicolon},
    {48, Keys::Quote},
    {49, Keys::Grave},
    {50, Keys::Shift},
    {51, Keys::Backslash},
    {52, Keys::Z},
    {53, Keys::X},
    {54, Keys::C},
    {55, Keys::V},
    {56, Keys::B},
    {57, Keys::N},
    {58, Keys::M},
    {59, Keys::Comma},
    {60, Keys::Period},
    {61, Keys::Slash},
    {62, Keys::RightShift},
    {63, Keys::KeypadMultiply},
    {64, Keys::Option},
    {65, Keys::Space},
    {66, Keys::CapsLock},
    {67, Keys::F1},
    {68, Keys::F2},
    {69, Keys::F3},
    {70, Keys::F4},
    {71, Keys::F5},
    {72, Keys::F6},
    {73, Keys::F7},
    {74, Keys::F8},
    {75, Keys::F9},
    {76, Keys::F10},
    {77, Keys::KeypadClear},
    {79, Keys::Keypad7},
    {80, Keys::Keypad8},
    {81, Keys::Keypad9},
    {82, Keys::KeypadMinus},
    {83, Keys::Keypad4},
    {84, Keys::Keypad5},
    {85, Keys::Keypad6},
    {86, Keys::KeypadPlus},
    {87, Keys::Keypad1},
    {88, Keys::Keypad2},
    {89, Keys::Keypad3},
    {90, Keys::Keypad0},
    {91, Keys::KeypadDecimal},
    {95, Keys::F11},
    {96, Keys::F12},
    {104, Keys::KeypadEnter},
    {105, Keys::RightControl},
    {106, Keys::KeypadDivide},
    {108, Keys::RightOption},
    {110, Keys::Home},
    {111, Keys::Up},
    {112, Keys::PageUp},
    {113, Keys::Left},
    {114, Keys::Right},
    {115, Keys::End},
    {116, Keys::Down},
    {117, Keys::PageDown},
    {119, Keys::ForwardDelete},
    {125, Keys::KeypadEquals},
    {133, Keys::Command},
    {134, Keys::Command},
};

int letterCode(QChar c) {
  static constexpr int kLetters[26] = {Keys::A, Keys::B, Keys::C, Keys::D, Keys::E, Keys::F, Keys::G,
                                       Keys::H, Keys::I, Keys::J, Keys::K, Keys::L, Keys::M, Keys::N,
                                       Keys::O, Keys::P, Keys::Q, Keys::R, Keys::S, Keys::T, Keys::U,
                                       Keys::V, Keys::W, Keys::X, Keys::Y, Keys::Z};
  c = c.toUpper();
  if (c >= 'A' && c <= 'Z') return kLetters[c.unicode() - 'A'];
  return -1;
}

}  // namespace

bool Keyboard::AsyncKeyDown(int macCode) {
  if (macCode < 0 || macCode >= 128) return false;
  auto& s = ks();
  if (!s.down.test(static_cast<size_t>(macCode))) return false;
  // A key reads as down only in the window where it went down.
  const QWidget* from = s.origin[macCode];
  return !from || !s.reader || s.reader == from;
}

void Keyboard::SetDown(int macCode, bool down) {
  if (macCode < 0 || macCode >= 128) return;
  auto& s = ks();
  s.down.set(static_cast<size_t>(macCode), down);
  s.held.set(static_cast<size_t>(macCode), down);
  s.origin[macCode] = nullptr;
  s.lastMs[macCode] = Clock::NowMs();
}

void Keyboard::ClearAll() {
  auto& s = ks();
  s.down.reset();
  s.held.reset();
  for (auto& o : s.origin) o = nullptr;
  // A release just seen may still be half of a repeat: the press that completes it must not
  // count as fresh, but it brings nothing back down.
  for (auto& r : s.released) {
    r.origin = nullptr;
    r.down = false;
  }
  s.reader = nullptr;
  s.handOvers.clear();
}

bool Keyboard::Filter(QObject* receiver, QEvent* e) {
  auto& s = ks();
  switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* k = static_cast<QKeyEvent*>(e);
      const int code = MacCodeOf(k);
      if (code < 0 || code >= 128) return false;
      // A key event that a control leaves goes on to its parents, through this filter again:
      // it is the same key event and gets the same answer in the same window, and does nothing
      // in any other (a window its press opened).
      static const QEvent* last = nullptr;
      static QPointer<QWidget> lastWindow;
      static QEvent::Type lastType = QEvent::None;
      static ulong lastTime = 0;
      static int lastCode = -1;
      static bool lastAnswer = false;
      // Qt hands a key event to the window system's window first, and then (the same event)
      // to the widget that has the focus: the widget's turn is the one that counts.
      auto* w = qobject_cast<QWidget*>(receiver);
      if (!w) return false;
      QWidget* window = w->window();
      if (e == last && e->type() == lastType && k->timestamp() != 0 && k->timestamp() == lastTime &&
          code == lastCode)
        return window == lastWindow ? lastAnswer : true;
      const bool answer = e->type() == QEvent::KeyPress ? press(k, code, window) : release(k, code, window);
      last = e;
      lastType = e->type();
      lastTime = k->timestamp();
      lastCode = code;
      lastAnswer = answer;
      lastWindow = window;
      return answer;
    }
    case QEvent::Show: {
      auto* w = qobject_cast<QWidget*>(receiver);
      if (!w || !w->isWindow()) break;
      for (int c = 0; c < 128; ++c) {
        QWidget* from = s.origin[c];
        if (s.down.test(static_cast<size_t>(c)) && from && from != w && from->isVisible())
          s.handOvers.push_back({w, c, from});
      }
      break;
    }
    case QEvent::Hide: {
      // A window that hides or closes (a dialog answered with Return, a window left with a key)
      // may never see the release of the keys that went down in it: the display server sends
      // it to whichever window has the keyboard then. A key whose release can still come (its
      // window is on screen, the focus merely moved to another of ours) stays down until it
      // comes.
      auto* w = qobject_cast<QWidget*>(receiver);
      if (!w || !w->isWindow()) break;
      // Nor is such a key held any longer as far as its presses go: were it still down, its
      // repeats come marked as repeats or as a release and a press with one timestamp, and
      // both are known without it. A press that comes as neither is a new press: a message
      // box closed by Return, whose release went to no window of ours, must not make the
      // next Return (the next box's answer, seconds later) read as a repeat and do nothing.
      for (int c = 0; c < 128; ++c)
        if (s.origin[c] == w) s.held.reset(static_cast<size_t>(c));
      forgetLater([&](int c) { return s.origin[c] != w; });
      break;
    }
    case QEvent::ApplicationDeactivate:
      ClearAll();
      break;
    default:
      break;
  }
  return false;
}

int Keyboard::MacCodeFromX11(int x11) {
  for (const auto& p : kX11ToMac)
    if (p.x11 == x11) return p.mac;
  return -1;
}

int Keyboard::X11FromMacCode(int mac) {
  for (const auto& p : kX11ToMac)
    if (p.mac == mac) return p.x11;
  return -1;
}

int Keyboard::MacCodeFromQt(int key, Qt::KeyboardModifiers mods) {
  const bool keypad = mods.testFlag(Qt::KeypadModifier);
  if (keypad) {
    switch (key) {
      case Qt::Key_0:
        return Keys::Keypad0;
      case Qt::Key_1:
        return Keys::Keypad1;
      case Qt::Key_2:
        return Keys::Keypad2;
      case Qt::Key_3:
        return Keys::Keypad3;
      case Qt::Key_4:
        return Keys::Keypad4;
      case Qt::Key_5:
        return Keys::Keypad5;
      case Qt::Key_6:
        return Keys::Keypad6;
      case Qt::Key_7:
        return Keys::Keypad7;
      case Qt::Key_8:
        return Keys::Keypad8;
      case Qt::Key_9:
        return Keys::Keypad9;
      case Qt::Key_Plus:
        return Keys::KeypadPlus;
      case Qt::Key_Minus:
        return Keys::KeypadMinus;
      case Qt::Key_Asterisk:
        return Keys::KeypadMultiply;
      case Qt::Key_Slash:
        return Keys::KeypadDivide;
      case Qt::Key_Enter:
        return Keys::KeypadEnter;
      case Qt::Key_Period:
        return Keys::KeypadDecimal;
      case Qt::Key_Equal:
        return Keys::KeypadEquals;
      case Qt::Key_Clear:
        return Keys::KeypadClear;
      default:
        break;
    }
  }
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return letterCode(QChar('A' + (key - Qt::Key_A)));
  static constexpr int kDigits[10] = {Keys::N0, Keys::N1, Keys::N2, Keys::N3, Keys::N4,
                                      Keys::N5, Keys::N6, Keys::N7, Keys::N8, Keys::N9};
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return kDigits[key - Qt::Key_0];
  switch (key) {
    case Qt::Key_Escape:
      return Keys::Escape;
    case Qt::Key_Space:
      return Keys::Space;
    case Qt::Key_Return:
      return Keys::Return;
    case Qt::Key_Enter:
      return Keys::KeypadEnter;
    case Qt::Key_Tab:
      return Keys::Tab;
    case Qt::Key_Backspace:
      return Keys::Delete;
    case Qt::Key_Delete:
      return Keys::ForwardDelete;
    case Qt::Key_Minus:
      return Keys::Minus;
    case Qt::Key_Equal:
      return Keys::Equal;
    case Qt::Key_Plus:
      return Keys::Equal;  // shifted '=' on the main row
    case Qt::Key_Left:
      return Keys::Left;
    case Qt::Key_Right:
      return Keys::Right;
    case Qt::Key_Up:
      return Keys::Up;
    case Qt::Key_Down:
      return Keys::Down;
    case Qt::Key_Home:
      return Keys::Home;
    case Qt::Key_End:
      return Keys::End;
    case Qt::Key_PageUp:
      return Keys::PageUp;
    case Qt::Key_PageDown:
      return Keys::PageDown;
    case Qt::Key_Comma:
      return Keys::Comma;
    case Qt::Key_Period:
      return Keys::Period;
    case Qt::Key_Slash:
      return Keys::Slash;
    case Qt::Key_Semicolon:
      return Keys::Semicolon;
    case Qt::Key_Apostrophe:
      return Keys::Quote;
    case Qt::Key_BracketLeft:
      return Keys::LeftBracket;
    case Qt::Key_BracketRight:
      return Keys::RightBracket;
    case Qt::Key_Backslash:
      return Keys::Backslash;
    case Qt::Key_QuoteLeft:
      return Keys::Grave;
    case Qt::Key_Shift:
      return Keys::Shift;
    case Qt::Key_Control:
      return Keys::Control;
    case Qt::Key_Alt:
      return Keys::Option;
    case Qt::Key_F1:
      return Keys::F1;
    case Qt::Key_F2:
      return Keys::F2;
    case Qt::Key_F3:
      return Keys::F3;
    case Qt::Key_F4:
      return Keys::F4;
    case Qt::Key_F5:
      return Keys::F5;
    case Qt::Key_F6:
      return Keys::F6;
    case Qt::Key_F7:
      return Keys::F7;
    case Qt::Key_F8:
      return Keys::F8;
    case Qt::Key_F9:
      return Keys::F9;
    case Qt::Key_F10:
      return Keys::F10;
    case Qt::Key_F11:
      return Keys::F11;
    case Qt::Key_F12:
      return Keys::F12;
    default:
      return -1;
  }
}

int Keyboard::MacCodeOf(const QKeyEvent* e) {
  const quint32 sc = e->nativeScanCode();
  if (sc != 0) {
    const int mac = MacCodeFromX11(static_cast<int>(sc));
    if (mac >= 0) return mac;
  }
  return MacCodeFromQt(e->key(), e->modifiers());
}

}  // namespace fw
