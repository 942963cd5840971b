// A picture or a sound is named only by a checked name: every call that shows or plays one
// takes the type RES makes and nothing else, so a name the build's resource check cannot see
// (plain text in a table field, the second argument of a script step, a helper's parameter)
// never reaches a window. Asked of the real calls, on the type RES makes, so that a call taking
// plain text again fails here, not only in the build of a fixture.
#include <QString>
#include <string>
#include <type_traits>

#include "common/Script.h"
#include "tests/support/SuiteTest.h"

namespace {

using Name = decltype(RES("Click"));

template <class S>
concept Plays = requires(S s) { fw::Sound::Play(s); };
template <class S>
concept PlaysLooping = requires(S s) { fw::Sound::PlayLooping(s); };
template <class S>
concept Stops = requires(S s) { fw::Sound::Stop(s); };
template <class S>
concept Shows = requires(S s) { fw::Picture::Named(s); };
template <class S>
concept SetsBackdrop = requires(fw::Canvas& c, S s) { c.Backdrop(s); };
template <class S>
concept Designs = requires(S s) { fw::CanvasDesign{.picture = s}; };
template <class S>
concept ScriptPlays = requires(S s) { script::Play(s); };
template <class S>
concept ScriptBackdrops = requires(const char* canvas, S s) { script::Backdrop(canvas, s); };

// Every way a call can take a name, for one kind of argument.
template <class S>
constexpr bool TakenAnywhere() {
  return Plays<S> || PlaysLooping<S> || Stops<S> || Shows<S> || SetsBackdrop<S> || Designs<S> ||
         ScriptPlays<S> || ScriptBackdrops<S>;
}
template <class S>
constexpr bool TakenEverywhere() {
  return Plays<S> && PlaysLooping<S> && Stops<S> && Shows<S> && SetsBackdrop<S> && Designs<S> &&
         ScriptPlays<S> && ScriptBackdrops<S>;
}

}  // namespace

TEST(ResourceNames, EveryCallTakesACheckedName) { EXPECT_TRUE(TakenEverywhere<Name>()); }

TEST(ResourceNames, NoCallTakesPlainText) {
  // A table's `const char*` field, a literal written straight into a call, a QString, a string.
  EXPECT_FALSE(TakenAnywhere<const char*>());
  EXPECT_FALSE(TakenAnywhere<const char (&)[7]>());
  EXPECT_FALSE(TakenAnywhere<QString>());
  EXPECT_FALSE(TakenAnywhere<std::string>());
  // A helper that keeps its picture as text cannot hand it on as a name.
  EXPECT_FALSE((std::is_convertible_v<const char*, Name>));
  EXPECT_FALSE((std::is_constructible_v<Name, const char*>));
  EXPECT_FALSE((std::is_constructible_v<Name, QString>));
}

TEST(ResourceNames, ANameReadsAsItsText) {
  constexpr Name click = RES("Click");
  EXPECT_STREQ(click, "Click");
  EXPECT_TRUE(click == RES("Click"));
  EXPECT_FALSE(click == RES("Chimes"));
  EXPECT_TRUE(bool(click));
  EXPECT_FALSE(bool(Name{}));
  // The script keeps the name it is given, to play it and to list it.
  const script::Op op = script::Play(click);
  EXPECT_EQ(op.text, "Click");
  EXPECT_STREQ(op.resource, "Click");
}
