// The lessons the main menu opens besides its own quizzes and the keyboard game. Each lesson
// window, once it exists, adds its line here, for example
//   RegisterLesson(Lesson::RainbowOne, [] { RainbowOne::Show(); });
// Until a lesson is registered its menu button and key only click, and the menu stays.
#include "Alpha.h"
#include "FinalPage.h"
#include "MatchBoards.h"

namespace alpha {

void RegisterLessons() {
  // Colour lessons: Lesson::RainbowOne.
  // Find-the-animal pages: Lesson::AfricaOne, Lesson::NorthAmericaOne, Lesson::InsectOne.
  // Matching boards: Lesson::Match1, Lesson::Match3 to Lesson::Match8.
  RegisterLesson(Lesson::Match1, [] { Match1::Show(); });
  RegisterLesson(Lesson::Match3, [] { Match3::Show(); });
  RegisterLesson(Lesson::Match4, [] { Match4::Show(); });
  RegisterLesson(Lesson::Match5, [] { Match5::Show(); });
  RegisterLesson(Lesson::Match6, [] { Match6::Show(); });
  RegisterLesson(Lesson::Match7, [] { Match7::Show(); });
  RegisterLesson(Lesson::Match8, [] { Match8::Show(); });
  // Finale: Lesson::FinalPage (keypad 9 on the menu).
  RegisterLesson(Lesson::FinalPage, [] { FinalPage::Show(); });
}

}  // namespace alpha
