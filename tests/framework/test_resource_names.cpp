// A picture or a sound is named only by a checked name of its kind: every call that shows a
// picture takes the type PIC makes and every call that plays a sound the type SND makes, and
// nothing else, so a name the build's resource check cannot see (plain text in a table field,
// the second argument of a script step, a helper's parameter) or a name of the other kind never
// reaches a window. Asked of the real calls, so that a call taking plain text or the other kind
// again fails here, not only in the build of a fixture.
#include <QString>
#include <string>
#include <type_traits>

#include "common/Script.h"
#include "tests/support/SuiteTest.h"

namespace {

using Pic = decltype(PIC("Numbrook161"));
using Snd = decltype(SND("Click"));

template <class S>
concept Plays = requires(S s) {
  fw::Sound::Play(s);
};
template <class S>
concept PlaysLooping = requires(S s) {
  fw::Sound::PlayLooping(s);
};
template <class S>
concept Stops = requires(S s) {
  fw::Sound::Stop(s);
};
template <class S>
concept ScriptPlays = requires(S s) {
  script::Play(s);
};
template <class S>
concept Shows = requires(S s) {
  fw::Picture::Named(s);
};
template <class S>
concept SetsBackdrop = requires(fw::Canvas& c, S s) {
  c.Backdrop(s);
};
template <class S>
concept Designs = requires(S s) {
  fw::CanvasDesign{.picture = s};
};
template <class S>
concept ScriptBackdrops = requires(const char* canvas, S s) {
  script::Backdrop(canvas, s);
};

// Every way a call can take a sound's name, and a picture's, for one kind of argument.
template <class S>
constexpr bool PlayedAnywhere() {
  return Plays<S> || PlaysLooping<S> || Stops<S> || ScriptPlays<S>;
}
template <class S>
constexpr bool PlayedEverywhere() {
  return Plays<S> && PlaysLooping<S> && Stops<S> && ScriptPlays<S>;
}
template <class S>
constexpr bool ShownAnywhere() {
  return Shows<S> || SetsBackdrop<S> || Designs<S> || ScriptBackdrops<S>;
}
template <class S>
constexpr bool ShownEverywhere() {
  return Shows<S> && SetsBackdrop<S> && Designs<S> && ScriptBackdrops<S>;
}

}  // namespace

TEST(ResourceNames, EveryCallTakesACheckedNameOfItsKind) {
  EXPECT_TRUE(PlayedEverywhere<Snd>());
  EXPECT_TRUE(ShownEverywhere<Pic>());
}

TEST(ResourceNames, NoCallTakesTheOtherKind) {
  EXPECT_FALSE(PlayedAnywhere<Pic>());
  EXPECT_FALSE(ShownAnywhere<Snd>());
  EXPECT_FALSE((std::is_convertible_v<Snd, Pic>));
  EXPECT_FALSE((std::is_constructible_v<Pic, Snd>));
  EXPECT_FALSE((std::is_convertible_v<Pic, Snd>));
  EXPECT_FALSE((std::is_constructible_v<Snd, Pic>));
}

TEST(ResourceNames, NoCallTakesPlainText) {
  // A table's `const char*` field, a literal written straight into a call, a QString, a string.
  EXPECT_FALSE(PlayedAnywhere<const char*>() || ShownAnywhere<const char*>());
  EXPECT_FALSE(PlayedAnywhere<const char(&)[7]>() || ShownAnywhere<const char(&)[7]>());
  EXPECT_FALSE(PlayedAnywhere<QString>() || ShownAnywhere<QString>());
  EXPECT_FALSE(PlayedAnywhere<std::string>() || ShownAnywhere<std::string>());
  // A helper that keeps its picture as text cannot hand it on as a name.
  EXPECT_FALSE((std::is_convertible_v<const char*, Pic>));
  EXPECT_FALSE((std::is_constructible_v<Pic, const char*>));
  EXPECT_FALSE((std::is_constructible_v<Pic, QString>));
  EXPECT_FALSE((std::is_convertible_v<const char*, Snd>));
  EXPECT_FALSE((std::is_constructible_v<Snd, const char*>));
  EXPECT_FALSE((std::is_constructible_v<Snd, QString>));
}

// What the macros accept as written: one literal (escapes inside it included), nothing else.
TEST(ResourceNames, OnlyOneLiteralAsWrittenIsAName) {
  static_assert(fw::resname::OneLiteral(R"("Click")"));
  static_assert(fw::resname::OneLiteral(R"("")"));
  static_assert(fw::resname::OneLiteral(R"("a\"b")"));
  static_assert(fw::resname::OneLiteral(R"("a\\")"));
  static_assert(!fw::resname::OneLiteral(R"("Inch" "ez260")"));
  static_assert(!fw::resname::OneLiteral(R"("Inch""ez260")"));
  static_assert(!fw::resname::OneLiteral(R"(kName)"));
  static_assert(!fw::resname::OneLiteral(R"(u8"Click")"));
  static_assert(!fw::resname::OneLiteral(R"("Click" + 1)"));
  static_assert(!fw::resname::OneLiteral(R"("a\")"));
  SUCCEED();
}

TEST(ResourceNames, ANameReadsAsItsText) {
  constexpr Snd click = SND("Click");
  EXPECT_STREQ(click, "Click");
  EXPECT_TRUE(click == SND("Click"));
  EXPECT_FALSE(click == SND("Chimes"));
  EXPECT_TRUE(bool(click));
  EXPECT_FALSE(bool(Snd{}));
  EXPECT_FALSE(bool(Pic{}));
  // The script keeps the name it is given, to play it or show it and to list it.
  const script::Op op = script::Play(click);
  EXPECT_EQ(op.text, "Click");
  EXPECT_STREQ(op.sound, "Click");
  const script::Op shown = script::Backdrop("Canvas1", PIC("Numbrook161"));
  EXPECT_EQ(shown.text, "Numbrook161");
  EXPECT_STREQ(shown.picture, "Numbrook161");
}
