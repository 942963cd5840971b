#pragma once
// What the three activities of a week's lesson (vocabulary quiz, word scrambler, spelling
// drill) share: saying a word, the score line, the four insect sprites with their flight and
// sting, and the week list at the right of each window whose last four labels say their word.
#include <array>
#include <functional>
#include <vector>

#include "common/Script.h"
#include "common/TextFit.h"
#include "framework/fw.h"

namespace lesson {

// Says `word`: opens the suite database, looks the word's recording up (the word goes in as
// a bound parameter), plays it or Click when there is none, and closes the connection again.
// A missing database gets the opener's own messages; nothing else is reported.
void SayWord(const QString& word);

// The smallest size a lesson shrinks a word or definition to so that it is read whole rather
// than cut off (textfit::ShowWhole).
inline constexpr int kMinTextPx = 12;

// "<prefix><student>  <score> points", the score line every activity writes.
QString ScoreLine(const QString& prefix);

// A button of a drill's bottom row: Times 16, 32 high.
fw::ButtonDesign RowButton(const char* name, int left, int top, int width, const char* caption,
                           std::function<void()> action, fw::PushButton** to);
// The notice of a drill without mistakes, hidden until earned.
fw::LabelDesign BonusNotice(int top, const QColor& color, std::function<void()> click, fw::Label** to);

// The insect sprites Bee1 to Bee4 (60 by 45, Top 15) and their animations. Positions in the
// scripts are window coordinates; every step sets absolute positions.
class Insects {
 public:
  // Appends sprite n (1 to 4) at `left` to a window's controls; a click on it runs
  // `onClick` (the activities say the word).
  void Add(std::vector<fw::ControlDesign>& controls, int n, int left, std::function<void()> onClick,
           QString name = {});
  // Sprites from..to (1-based, inclusive) of `lefts`, as far as there are lefts.
  void AddRange(std::vector<fw::ControlDesign>& controls, const std::vector<int>& lefts, int from, int to,
                const std::function<void()>& onClick);
  fw::Canvas* Bee(int n) const { return bee_.at(n); }
  void Red(int n);     // the red bee: a wrong answer
  void Normal(int n);  // the usual bee

  // One tick of the flight that ends a failed quiz: Bee1 to Bee3 zigzag off to the left with a
  // buzz (ticks 3 to 20); the last to leave rings Ding when `ding` is set. Bee4 stays.
  void FlightStep(int tick, bool ding, int dingTick = kFlightLastMove);
  static constexpr int kFlightLastMove = 20;
  // The last ticks of the sting after a wrong letter (all four turn red, close in with a buzz,
  // spread out and settle back in their places and colour) and of the sixteen-word editions'
  // shorter sting over their bees (red, up, in with a buzz, back in place and colour).
  static constexpr int kStingLastTick = 6;
  static constexpr int kSting16LastTick = 4;

  // The scripts of these steps, which name the sprites Bee1 to Bee4 (a sprite the window does
  // not have is passed over). The flight rings Ding at `dingTick` (0: never); the stings end
  // with each sprite back at the place it was added at.
  static const script::Table& Flight(int dingTick);
  script::Table Sting() const;
  script::Table Sting16(int count) const;

 private:
  std::array<fw::Canvas*, 6> bee_{};
  // The window the sprites were made on (none before they are).
  fw::Window* Owner() const;

  std::array<int, 6> home_{};
};

// The week list: the title line TextWeek and Text1 to Text20, one label per word. Only
// Text17 to Text20 react to a click: each says the word it shows (an empty label: Click).
class WeekList {
 public:
  // Each appends its labels to a window's controls.
  void AddTitle(std::vector<fw::ControlDesign>& controls, int left, int top);
  // Labels from..to at Left 630, Top top1 + 21 * (n - 1), 160 wide, `height` high.
  void AddWords(std::vector<fw::ControlDesign>& controls, int from, int to, int top1, int height);
  // The sixteen-word editions' list: Text1 to Text16 at Left 630, Top 102 + 25 * (n - 1),
  // 160 by 22, size 20; no label reacts to a click.
  void AddWords16(std::vector<fw::ControlDesign>& controls);
  // Their title line TextWeek, size 22, "Week 1  Word 1".
  void AddTitle16(std::vector<fw::ControlDesign>& controls, int left, int top);
  void Clear();  // the title and every word label empty
  fw::Label* Title = nullptr;
  std::array<fw::Label*, 21> Text{};  // Text[1] .. Text[20]; index 0 is never used
};

}  // namespace lesson
