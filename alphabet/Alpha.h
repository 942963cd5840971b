#pragma once
// What the windows of the alphabet program share: their look, their placement, the big
// coloured letters, the title label that quits, the way back to the menu, and the lessons
// that the menu opens.
#include <functional>
#include <map>

#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/Placement.h"
#include "common/ProgramLook.h"
#include "common/Quit.h"
#include "framework/fw.h"

namespace alpha {

// Every alphabet window is blue, resizable, with the menu bar shown. Most sit at a quarter
// and a half of the centring offset in the 800 by 600 mode (the start window uses
// Placement::Letterfen). The program always runs in mode 2.
inline constexpr PlacementParams kWindowPlacement{4, 2, 40, 4};
inline const ProgramLook kLook{
    .back = kBlue, .resizable = true, .placement = kWindowPlacement, .mode = &F7Module.ScreenStatus};

// The face of the alphabet's labels at the design's size.
inline fw::FontSpec Times(int size, bool underline = false) {
  return {"Times New Roman", size, false, false, underline};
}
// The title "Letterfen" at 20,20; a click plays Click and quits the program.
fw::LabelDesign Title(fw::Label** to, const QString& name = "LabelSpellingQuill");

// Gives the window the keyboard focus, unless it is closing: a window on its way out after
// handing over never takes the keyboard (or the front) back from the window it opened.
void TakeFocus(fw::Window* w);

// Shows the menu (a new one when the old is closing) and arms the caller's page timer; a
// window whose page timer is already armed has gone back and does nothing more.
void BackToMenu(fw::Timer* pageTimer);

// The alphabet row of 26 small letters `LetterA` to `LetterZ` at one top edge; lefts and
// widths are the design's (uneven) ones, from the left edge of A.
// Appended to a window's controls, hidden; `row` keeps them in alphabet order.
void AddLetterRow(std::vector<fw::ControlDesign>& controls, std::vector<fw::Label*>& row, int firstLeft,
                  int top);

inline const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
// The spoken letters, in the order of kLetters.
inline constexpr fw::SoundName kLetterSounds[26] = {
    SND("A"), SND("B"), SND("C"), SND("D"), SND("E"), SND("F"), SND("G"), SND("H"), SND("I"),
    SND("J"), SND("K"), SND("L"), SND("M"), SND("N"), SND("O"), SND("P"), SND("Q"), SND("R"),
    SND("S"), SND("T"), SND("U"), SND("V"), SND("W"), SND("X"), SND("Y"), SND("Z")};

// Lessons the menu opens that are built by their own windows. Each registers how it opens;
// the menu hands over only to a lesson that is there, so it never closes into nothing.
enum class Lesson {
  RainbowOne,
  AfricaOne,
  NorthAmericaOne,
  InsectOne,
  Match1,
  Match3,
  Match4,
  Match5,
  Match6,
  Match7,
  Match8,
  FinalPage,
};
// The lessons the program has, each with how it opens. A plain value: the program fills its
// one table at start-up, and a fresh table is an empty one.
class LessonTable {
 public:
  void Register(Lesson lesson, std::function<void()> show);
  bool Available(Lesson lesson) const;
  // Makes the lesson's window visible. Returns false (and does nothing) when it is not built.
  bool Open(Lesson lesson) const;

 private:
  std::map<Lesson, std::function<void()>> shows_;
};
// The program's table, the one the menu and the boards open lessons from.
LessonTable& Lessons();

void RegisterLesson(Lesson lesson, std::function<void()> show);
// Registers every lesson window the program has (alphabet/Lessons.cpp); start-up calls it.
void RegisterLessons();
bool LessonAvailable(Lesson lesson);
bool OpenLesson(Lesson lesson);

}  // namespace alpha
