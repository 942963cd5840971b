#pragma once
// fw::ResName: the name of a named picture or sound, and RES("Name"), the one way to write one.
//
// Every call that shows or plays a named resource (fw::Sound::Play, PlayLooping and Stop,
// fw::Picture::Named, fw::Canvas::Backdrop, a control design's `.picture`, the script steps
// script::Play and script::Backdrop) takes a ResName, and a ResName is made only by RES from a
// string literal: a plain string, a `const char*` field or a QString where a picture or sound is
// expected does not compile. At build time `resgen --check` reads every RES literal in the files
// a program is built from, and the build stops with file:line and the name when no manifest of
// that program makes it. So every name code can show or play has passed the check, wherever it
// is kept on the way (a table, a field, a helper's parameter, a conditional expression): keep
// it as a ResName all the way.
//
// A name built from parts at run time is not checkable: keep its whole expansions in a table of
// RES names and pick from the table instead. Tables that tools/contentgen writes from data/
// carry RES names too (contentgen checks those against the manifests itself).
//
// Plain C++ (no Qt) so that anything may hold one; at run time it is nothing but the literal.
#include <cstddef>

namespace fw {

class ResName {
 public:
  // The tag only RES passes; code writes RES("Name"), never this.
  struct CheckedLiteral {};

  // No name: nothing shown, nothing played.
  constexpr ResName() = default;
  template <std::size_t N>
  consteval ResName(CheckedLiteral, const char (&literal)[N]) : text_(literal) {}
  // Any other text is not a checked name (see the top of this file); the compiler shows this line.
  // Explicit, so that it takes no part in choosing a conversion: where a ResName is expected,
  // plain text simply does not convert.
  template <class PlainText>
  explicit ResName(const PlainText&) = delete;  // a picture or sound is named RES("Name")

  constexpr const char* Text() const { return text_; }
  // Reads as its text wherever text is wanted (a log line, a comparison, a test's message);
  // the other way round, text to a name, is what only RES does.
  constexpr operator const char*() const { return text_; }
  constexpr bool IsEmpty() const { return text_[0] == '\0'; }
  // Whether there is a name at all (an empty one shows or plays nothing).
  constexpr explicit operator bool() const { return !IsEmpty(); }
  // Compared by their text, also with a literal (never by where the text is kept).
  friend constexpr bool operator==(const ResName& a, const ResName& b) { return same(a.text_, b.text_); }
  friend constexpr bool operator==(const ResName& a, const char* text) { return same(a.text_, text); }

 private:
  static constexpr bool same(const char* x, const char* y) {
    if (!y) return false;
    while (*x && *x == *y) ++x, ++y;
    return *x == *y;
  }
  const char* text_ = "";
};

}  // namespace fw

// The empty literal in front makes anything but a string literal fail to compile.
#define RES(name) ::fw::ResName(::fw::ResName::CheckedLiteral{}, "" name)
