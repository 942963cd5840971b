#pragma once
// Physical keys as Mac virtual key codes, the coding every window's key handler is written in.
#include <QString>
#include <Qt>

class QEvent;
class QKeyEvent;
class QObject;

namespace fw {

// Mac virtual key codes used by the programs.
namespace Keys {
enum : int {
  A = 0,
  S = 1,
  D = 2,
  F = 3,
  H = 4,
  G = 5,
  Z = 6,
  X = 7,
  C = 8,
  V = 9,
  B = 11,
  Q = 12,
  W = 13,
  E = 14,
  R = 15,
  Y = 16,
  T = 17,
  N1 = 18,
  N2 = 19,
  N3 = 20,
  N4 = 21,
  N6 = 22,
  N5 = 23,
  Equal = 24,
  N9 = 25,
  N7 = 26,
  Minus = 27,
  N8 = 28,
  N0 = 29,
  RightBracket = 30,
  O = 31,
  U = 32,
  LeftBracket = 33,
  I = 34,
  P = 35,
  Return = 36,
  L = 37,
  J = 38,
  Quote = 39,
  K = 40,
  Semicolon = 41,
  Backslash = 42,
  Comma = 43,
  Slash = 44,
  N = 45,
  M = 46,
  Period = 47,
  Tab = 48,
  Space = 49,
  Grave = 50,
  Delete = 51,
  Escape = 53,
  Command = 55,
  Shift = 56,
  CapsLock = 57,
  Option = 58,
  Control = 59,
  RightShift = 60,
  RightOption = 61,
  RightControl = 62,
  KeypadDecimal = 65,
  KeypadMultiply = 67,
  KeypadPlus = 69,
  KeypadClear = 71,
  KeypadDivide = 75,
  KeypadEnter = 76,
  KeypadMinus = 78,
  KeypadEquals = 81,
  Keypad0 = 82,
  Keypad1 = 83,
  Keypad2 = 84,
  Keypad3 = 85,
  Keypad4 = 86,
  Keypad5 = 87,
  Keypad6 = 88,
  Keypad7 = 89,
  Keypad8 = 91,
  Keypad9 = 92,
  F5 = 96,
  F6 = 97,
  F7 = 98,
  F3 = 99,
  F8 = 100,
  F9 = 101,
  F11 = 103,
  F10 = 109,
  F12 = 111,
  Home = 115,
  PageUp = 116,
  ForwardDelete = 117,
  F4 = 118,
  End = 119,
  F2 = 120,
  PageDown = 121,
  F1 = 122,
  Left = 123,
  Right = 124,
  Down = 125,
  Up = 126,
};
}

// A key press as handlers see it: the typed text and the physical key (-1 when unknown).
struct Key {
  QString text;
  int code = -1;
  QChar ch() const { return text.isEmpty() ? QChar() : text.at(0); }
};

class Keyboard {
 public:
  // Whether the key with this Mac code is down now, in the window whose key press was handled
  // last (the one asking, in a key handler). The key of the press being handled counts as
  // down. A key counts as down only in the window where it went down, and only while it is
  // physically down: a key that went down before a window opened does not read as down there
  // until it has been let go and pressed again. The table is cleared when the application
  // loses the keyboard focus, and forgets the keys that went down in a window or dialog that
  // then hides or closes.
  static bool AsyncKeyDown(int macCode);

  // X11 keycode (evdev + 8) to Mac code, -1 if the key has no Mac counterpart.
  static int MacCodeFromX11(int x11Keycode);
  // The reverse, for injecting keys in tests; -1 if unknown.
  static int X11FromMacCode(int macCode);
  // Fallback when an event carries no native scan code.
  static int MacCodeFromQt(int qtKey, Qt::KeyboardModifiers mods);
  static int MacCodeOf(const QKeyEvent* e);

  // Fed by the application's event filter with every event. Keeps the table of keys that are
  // down and answers true for a key event that must do nothing. A key acts in the window where
  // it went down: its repeats and its release do nothing in another window (one its press
  // opened). A press of a key that is still down is a repeat whatever the event says of
  // itself: no release came, or the release came with the same timestamp as this press (an X
  // server sends every repeat as such a pair, and Qt does not always mark it). While a
  // hand-over is under way (the window that opened this one on a key press is still on
  // screen) a fresh press of that same key does nothing in the new window either.
  static bool Filter(QObject* receiver, QEvent* e);

  static void SetDown(int macCode, bool down);
  static void ClearAll();
};

}  // namespace fw
