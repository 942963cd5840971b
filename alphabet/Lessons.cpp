// The lessons the main menu opens besides its own quizzes and the keyboard game. Each lesson
// window, once it exists, adds its line here, for example
//   RegisterLesson(Lesson::RainbowOne, [] { RainbowOne::Show(); });
// Until a lesson is registered its menu button and key only click, and the menu stays.
#include "Alpha.h"
#include "FinalPage.h"
#include "MatchBoards.h"
#include "AnimalPage.h"
#include "ColourLessons.h"

namespace alpha {

void RegisterLessons() {
  RegisterLesson(Lesson::RainbowOne, [] { RainbowOne::Show(); });
  RegisterLesson(Lesson::AfricaOne, [] { AfricaOne::Show(); });
  RegisterLesson(Lesson::NorthAmericaOne, [] { NorthAmericaOne::Show(); });
  RegisterLesson(Lesson::InsectOne, [] { InsectOne::Show(); });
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
