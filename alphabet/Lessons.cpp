// The lessons the main menu opens besides its own quizzes and the keyboard game. Each lesson
// window, once it exists, adds its line here, for example
//   RegisterLesson(Lesson::RainbowOne, [] { RainbowOne::Show(); });
// Until a lesson is registered its menu button and key only click, and the menu stays.
#include "Alpha.h"
#include "AnimalPage.h"
#include "ColourLessons.h"

namespace alpha {

void RegisterLessons() {
  RegisterLesson(Lesson::RainbowOne, [] { RainbowOne::Show(); });
  RegisterLesson(Lesson::AfricaOne, [] { AfricaOne::Show(); });
  RegisterLesson(Lesson::NorthAmericaOne, [] { NorthAmericaOne::Show(); });
  RegisterLesson(Lesson::InsectOne, [] { InsectOne::Show(); });
  // Matching boards: Lesson::Match1, Lesson::Match3 to Lesson::Match8.
  // Finale: Lesson::FinalPage (keypad 9 on the menu).
}

}  // namespace alpha
