#pragma once
// fw::PicName and fw::SoundName: the name of a named picture or sound, and PIC("Name") and
// SND("Name"), the one way to write each.
//
// Every call that shows a named picture (fw::Picture::Named, fw::Canvas::Backdrop, a control
// design's `.picture`, script::Backdrop) takes a PicName; every call that plays one
// (fw::Sound::Play, PlayLooping and Stop, script::Play) takes a SoundName. A PicName is made
// only by PIC and a SoundName only by SND, each from one string literal: a plain string, a
// `const char*` field, a QString, or a name of the other kind where a picture or sound is
// expected does not compile. The macro also refuses anything but a single literal as written
// (two literals the compiler would join, `PIC("Inch" "ez260")`, or a macro that expands to
// one), so the name the compiler takes is always the text the check reads. At build time
// `resgen --check` reads every PIC and SND in the files a program is built from, and the build
// stops with file:line and the name when no manifest of that program makes a picture (PIC) or a
// sound (SND) of that name. So every name code can show or play has passed the check as what it
// is used for, wherever it is kept on the way (a table, a field, a helper's parameter, a
// conditional expression): keep it as a PicName or SoundName all the way.
//
// A name built from parts at run time is not checkable: keep its whole expansions in a table of
// PIC or SND names and pick from the table instead. Tables that tools/contentgen writes from
// data/ carry such names too (contentgen checks those against the manifests itself).
//
// Plain C++ (no Qt) so that anything may hold one; at run time it is nothing but the literal.
#include <cstddef>

namespace fw {

// What a name names; the two kinds are two types, so one never stands for the other.
enum class ResKind { Picture, Sound };

namespace resname {

// Whether the macro's argument, as written, is one ordinary string literal: a quote, then no
// quote but escaped ones, then a closing quote at the very end.
consteval bool OneLiteral(const char* spelling) {
  if (spelling[0] != '"') return false;
  std::size_t i = 1;
  while (spelling[i] != '\0' && spelling[i] != '"')
    i += spelling[i] == '\\' && spelling[i + 1] != '\0' ? 2 : 1;
  return spelling[i] == '"' && spelling[i + 1] == '\0';
}

// Not constexpr on purpose: reaching it while a name is made stops the compile, and the
// compiler's message shows this name.
inline void a_picture_or_sound_is_named_by_one_string_literal_as_written() {}

}  // namespace resname

template <ResKind K>
class ResName {
 public:
  // The tag only PIC and SND pass, with their argument as written; code writes PIC("Name") or
  // SND("Name"), never this.
  struct CheckedLiteral {
    consteval explicit CheckedLiteral(const char* spelling) {
      if (!resname::OneLiteral(spelling))
        resname::a_picture_or_sound_is_named_by_one_string_literal_as_written();
    }
  };

  // No name: nothing shown, nothing played.
  constexpr ResName() = default;
  template <std::size_t N>
  consteval ResName(CheckedLiteral, const char (&literal)[N]) : text_(literal) {}
  // Any other text, or a name of the other kind, is not a checked name of this kind (see the
  // top of this file); the compiler shows this line. Explicit, so that it takes no part in
  // choosing a conversion: where a name is expected, plain text simply does not convert.
  template <class PlainText>
  explicit ResName(const PlainText&) = delete;  // a picture is named PIC("Name"), a sound SND("Name")

  constexpr const char* Text() const { return text_; }
  // Reads as its text wherever text is wanted (a log line, a comparison, a test's message);
  // the other way round, text to a name, is what only PIC and SND do.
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

using PicName = ResName<ResKind::Picture>;
using SoundName = ResName<ResKind::Sound>;

}  // namespace fw

// The empty literal in front makes anything but a string literal fail to compile; the spelling
// (#name) makes anything but one literal as written fail.
#define PIC(name) ::fw::PicName(::fw::PicName::CheckedLiteral(#name), "" name)
#define SND(name) ::fw::SoundName(::fw::SoundName::CheckedLiteral(#name), "" name)
