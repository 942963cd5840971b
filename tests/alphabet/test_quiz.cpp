// The letter-picture quizzes, both editions: judging, the praise at its ticks, the letter
// table, typed answers and jumps, the finale chase and the ways back.
#include "LetterfenTest.h"

namespace K = fw::Keys;

namespace {
// Runs each quiz test twice, for the animal and for the food edition, through one struct of
// pointers into whichever window is open. An answer starts the praise, which steps to the next
// letter after 90 ticks of 100 ms; after Z, or after a click on the key picture, a chase of 50
// ticks of 60 ms runs along the row and opens the menu. Tests may write the current letter
// straight through the pointers to skip ahead. The quiz itself closes one second after the menu
// has come.
constexpr int kLetterCodes[26] = {K::A, K::B, K::C, K::D, K::E, K::F, K::G, K::H, K::I,
                                  K::J, K::K, K::L, K::M, K::N, K::O, K::P, K::Q, K::R,
                                  K::S, K::T, K::U, K::V, K::W, K::X, K::Y, K::Z};

// The quiz window under test, whichever edition.
struct Quiz {
  fw::Window* window;
  // Points at the window's own field: writing through it changes what the quiz asks. It is valid
  // only while that window exists, so a new visit needs a new Quiz.
  QString* letter;
  int* lposition;
  const QuizEdition* edition;
  fw::Label *a, *b, *c, *click;
  fw::Canvas *picture, *key;
  std::vector<fw::Label*>* row;
  fw::Timer *correct, *page, *chase;
};

template <class W>
Quiz QuizOf(W* w) {
  // The values are matched to the fields of Quiz by position. Labels and timers share their types,
  // so two of them swapped would still compile and test the wrong one.
  return {w,         &w->CurrentLetter, &w->LPosition, &w->Edition(),  w->LabelA,
          w->LabelB, w->LabelC,         w->LabelClick, w->CanvasApple, w->ImageKey,
          &w->Row,   w->CorrectTimer,   w->PageTimer,  w->ChaseTimer};
}

class QuizTest : public LetterfenTest, public ::testing::WithParamInterface<bool> {
 protected:
  bool Animals() const { return GetParam(); }
  // The test parameter picks the edition: true opens the animals, false the food.
  Quiz Open() { return Animals() ? QuizOf(AlphaAnimals::Show()) : QuizOf(AlphaFood::Show()); }
  fw::Window* Current() const {
    // The two editions are different classes, so one side is cast to the common base to give the
    // expression a single type; the other then converts by itself.
    return Animals() ? static_cast<fw::Window*>(AlphaAnimals::Current()) : AlphaFood::Current();
  }
  // Types the letter as a child does: the key at its ANSI place, with its character.
  void TypeLetter(const Quiz& q, int index) {
    // Sends both the key code and the character, because the animals judge by the first and the
    // food by the second.
    Key(q.window, kLetterCodes[index], alpha::kLetters.mid(index, 1).toLower());
  }
  QString Shown3(const Quiz& q) const { return q.a->Text() + q.b->Text() + q.c->Text(); }
};

// A list kept apart from the edition table, so a picture changed there by mistake is noticed. The
// place of X holds the fox, a word that ends with X.
const char* const kAnimalPictures[26] = {
    "Alligator250", "Bird250",      "Cat250",    "Dog250",      "Elephant250", "Fish250",  "Goose250",
    "Horse250",     "Iguana250",    "Jaguar250", "Kangaroo250", "Lion250",     "Moose250", "Newt250",
    "Owl250",       "Porcupine250", "Quail250",  "Rabbit250",   "Snake250",    "Tiger250", "Urchin250",
    "Vulture250",   "Wolf250",      "Fox250",    "Yak250",      "Zebra250"};
}  // namespace

INSTANTIATE_TEST_SUITE_P(Editions, QuizTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Animals" : "Food"; });

TEST_P(QuizTest, OpensOnTheFirstLetter) {
  Quiz q = Open();
  EXPECT_EQ(q.window->Title(), Animals() ? "Letterfen - Alpha Animals" : "Letterfen - Alpha Food");
  EXPECT_EQ(q.window->Left(), 4);
  EXPECT_EQ(q.window->Top(), 40);
  EXPECT_EQ(q.window->Width(), 1024 - 4);
  EXPECT_EQ(Shown3(q), "ABC");
  EXPECT_EQ(q.picture->BackdropName(), Animals() ? "Alligator250" : "Apple250");
  EXPECT_EQ(q.key->BackdropName(), "BlueKey65");
  EXPECT_EQ(*q.letter, "A");
  EXPECT_FALSE(q.click->Visible());
  for (fw::Label* l : *q.row) EXPECT_FALSE(l->Visible());
  EXPECT_EQ((*q.row)[6]->Left(), 195);  // G
  EXPECT_EQ(q.chase->objectName(), Animals() ? "ARedTimer" : "RedTimer");
  // One millisecond short of the period there is silence, which fixes the prompt to exactly
  // startPeriod.
  Advance(q.edition->startPeriod - 1);
  EXPECT_TRUE(Sounds().isEmpty());
  Advance(1);
  EXPECT_EQ(Sounds(), QStringList{"PressTheKey"});
}

TEST_P(QuizTest, AChildAnswersAToZAndTheChaseReturnsToTheMenu) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  for (int i = 0; i < 26; ++i) {
    ASSERT_EQ(*q.letter, alpha::kLetters.mid(i, 1));
    EXPECT_EQ(q.picture->BackdropName(), q.edition->pictures[i]);
    if (Animals()) {
      EXPECT_EQ(q.picture->BackdropName(), kAnimalPictures[i]);
    }
    const int place = QuizPlaceOf(alpha::kLetters.at(i));
    EXPECT_EQ(*q.lposition, place);
    // Letters at odd places are typed and the others clicked, so one run covers both ways of
    // answering. A click must go to the label at the letter's place, 1 to 3.
    if (i % 2) TypeLetter(q, i);
    else Click(place == 1 ? q.a : place == 2 ? q.b : q.c);
    EXPECT_EQ(Sounds().last(), "Chimes");
    // The next letter comes after 9000 ms; the extra 500 ms let its labels and word appear before
    // the next answer.
    Advance(9000 + 500);
    EXPECT_TRUE((*q.row)[i]->Visible());
    EXPECT_EQ(q.click->Visible(), i >= 2) << "the menu label appears on the step from C to D";
  }
  // After Z the letter becomes a character outside the alphabet, so no further answer is waiting.
  EXPECT_EQ(*q.letter, "7");
  EXPECT_TRUE(Sounds().contains("Tada"));
  EXPECT_EQ(Shown3(q), Animals() ? "ABC" : "XYZ");
  EXPECT_EQ(q.picture->BackdropName(), Animals() ? "Zebra250" : "Zucchini250");
  // The chase: tick 50 of 60 ms after Tada; 500 ms of it have passed.
  Advance(50 * 60 - 500 - 1);
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  // Just before the end the head has passed all 26 letters, and each is left yellow behind it.
  for (fw::Label* l : *q.row) EXPECT_EQ(l->TextColor(), QColor(255, 255, 0));
  Advance(1);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  Advance(1000);
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
}

TEST_P(QuizTest, ThePraiseSaysTheWordTheRuleAndTheLetterThenBlinks) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  fw::testing::SoundLog().clear();
  Click(q.a);
  EXPECT_FALSE(q.b->Visible());
  EXPECT_FALSE(q.c->Visible());
  // Counted from the click: the word comes at 500 ms, the rule at 1500, the letter at 3000, and
  // the first blink hides the label at 4000 and shows it again at 4100.
  Advance(500);
  EXPECT_EQ(Sounds().last(), q.edition->words[0]);
  Advance(1000);
  EXPECT_EQ(Sounds().last(), "StartsWithTheLetter");
  Advance(1500);
  EXPECT_EQ(Sounds().last(), "A");
  Advance(1000);
  EXPECT_FALSE(q.a->Visible());
  Advance(100);
  EXPECT_TRUE(q.a->Visible());
  Advance(800);
  EXPECT_FALSE(q.a->Visible()) << "hidden from tick 48 on";
  EXPECT_TRUE((*q.row)[0]->Visible());
  // From here the letter in the row blinks: shown at 4900 ms, hidden at 5000 and shown again at
  // 5900.
  Advance(100);
  EXPECT_FALSE((*q.row)[0]->Visible());
  Advance(900);
  EXPECT_TRUE((*q.row)[0]->Visible());
  EXPECT_EQ(Sounds().last(), "SoftClick");
  // Brings the total to 9000 ms. The new letter is set at this tick, but its three labels appear
  // together with its word, 500 ms later.
  Advance(3100);
  EXPECT_EQ(*q.letter, "B") << "tick 90";
  EXPECT_FALSE(q.b->Visible());
  Advance(500);
  EXPECT_EQ(Sounds().last(), q.edition->words[1]);
  EXPECT_TRUE(q.a->Visible() && q.b->Visible() && q.c->Visible());
}

TEST_P(QuizTest, XEndsItsWordAndIsNotSaid) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  *q.letter = "X";
  // The letter was written into the window instead of being reached by 23 answers, so the labels
  // still read A B C, and typing is the simplest way to answer.
  TypeLetter(q, 23);
  Advance(1500);
  EXPECT_EQ(Sounds().last(), "EndsWithX");
  // Reaches 3000 ms, when any other letter would be spoken.
  Advance(1500);
  EXPECT_FALSE(Sounds().contains("X"));
  EXPECT_FALSE(Sounds().contains("StartsWithTheLetter"));
}

TEST_P(QuizTest, ClicksAreJudgedByTheLettersPlace) {
  Quiz q = Open();
  // Letters go in threes, so A, B and C are at 1, 2 and 3. P and Q are at 1 and 2, but R opens the
  // next group, R S T, and is at 1 again; that puts Z at 3.
  const struct {
    const char* letter;
    int right;
  } cases[] = {{"A", 1}, {"B", 2}, {"C", 3}, {"P", 1}, {"Q", 2}, {"R", 1}, {"S", 2}, {"T", 3}, {"Z", 3}};
  for (const auto& c : cases)
    for (int clicked = 1; clicked <= 3; ++clicked) {
      *q.letter = c.letter;
      // Undoes the round before: a wrong click has hidden a label, and a right one has left the
      // praise running, which would spoil the check that the timer is Off.
      for (fw::Label* l : {q.a, q.b, q.c}) l->SetVisible(true);
      q.correct->SetMode(fw::Timer::Off);
      fw::testing::SoundLog().clear();
      fw::Label* label = clicked == 1 ? q.a : clicked == 2 ? q.b : q.c;
      Click(label);
      if (clicked == c.right) {
        EXPECT_EQ(Sounds(), QStringList{"Chimes"}) << c.letter << clicked;
        EXPECT_TRUE(label->Visible());
        EXPECT_EQ(q.correct->Mode(), fw::Timer::Multiple);
      } else {
        EXPECT_EQ(Sounds(), QStringList{"Click"}) << c.letter << clicked;
        EXPECT_FALSE(label->Visible()) << "a wrong click hides the clicked letter";
        EXPECT_EQ(q.correct->Mode(), fw::Timer::Off);
      }
    }
}

TEST_P(QuizTest, TheGroupPQRShiftsTheQAndRSTPutsItBack) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  *q.letter = "O";
  *q.lposition = 3;
  // O is the last letter of its group, so this one answer leads into P Q R without playing the
  // fourteen before it.
  TypeLetter(q, 14);
  Advance(9500);
  EXPECT_EQ(*q.letter, "P");
  EXPECT_EQ(Shown3(q), "PQR");
  // Under P Q R the middle label is 6 pixels smaller and 10 further left than under R S T; the
  // checks below show that the next group restores both.
  EXPECT_EQ(fw::testing::WidgetOf(q.b)->font().pixelSize(), 79);
  EXPECT_EQ(q.b->Left(), 100);
  Click(q.c);
  EXPECT_FALSE(q.c->Visible()) << "R is not asked under P Q R";
  TypeLetter(q, 15);
  Advance(9500);
  TypeLetter(q, 16);
  Advance(9500);
  EXPECT_EQ(*q.letter, "R");
  // R was third in the group before but is asked as the first of this one, so its place goes from
  // 2 for Q back to 1.
  EXPECT_EQ(*q.lposition, 1);
  EXPECT_EQ(Shown3(q), "RST");
  EXPECT_EQ(fw::testing::WidgetOf(q.b)->font().pixelSize(), 85);
  EXPECT_EQ(q.b->Left(), 110);
}

TEST_P(QuizTest, JumpKeysAndTheWordAgain) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  // A jump must set the letter, the three labels, the place and the picture together; otherwise a
  // click would be judged against the wrong group.
  Key(q.window, K::Minus, "-");
  EXPECT_EQ(*q.letter, "O");
  EXPECT_EQ(Shown3(q), "MNO");
  EXPECT_EQ(*q.lposition, 3);
  EXPECT_EQ(q.picture->BackdropName(), q.edition->pictures[14]);
  EXPECT_FALSE(q.click->Visible()) << "the jump passed over the step that shows it";
  Key(q.window, K::Slash, "/");
  EXPECT_EQ(Sounds().last(), q.edition->words[14]);
  Key(q.window, K::Equal, "=");
  EXPECT_EQ(*q.letter, "V");
  EXPECT_EQ(Shown3(q), "UVW");
  EXPECT_EQ(*q.lposition, 2);
}

TEST_P(QuizTest, TypingHasNoWrongAnswer) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  fw::testing::SoundLog().clear();
  TypeLetter(q, 1);
  EXPECT_EQ(Sounds(), QStringList{"Click"});
  // A wrong click hides the clicked label, but a wrong key leaves all three in place.
  EXPECT_TRUE(q.a->Visible() && q.b->Visible() && q.c->Visible());
  TypeLetter(q, 0);
  EXPECT_EQ(Sounds().last(), "Chimes");
}

TEST_P(QuizTest, AnimalsReadTheKeyPositionFoodTheTypedCharacter) {
  Quiz q = Open();
  // The key at the place of Q typing "a", as on another keyboard layout.
  Key(q.window, K::Q, "a");
  EXPECT_EQ(q.correct->Mode(), Animals() ? fw::Timer::Off : fw::Timer::Multiple);
  // Stops the praise that the first key started in the food edition, so the second key is judged
  // on its own.
  q.correct->SetMode(fw::Timer::Off);
  Key(q.window, K::A, "q");
  EXPECT_EQ(q.correct->Mode(), Animals() ? fw::Timer::Multiple : fw::Timer::Off);
}

TEST_P(QuizTest, TheKeyPictureShowsTheRowAndChasesBackToTheMenu) {
  Quiz q = Open();
  Click(q.key);
  for (fw::Label* l : *q.row) EXPECT_TRUE(l->Visible());
  EXPECT_FALSE(Sounds().contains("Tada"));
  Advance(60);
  EXPECT_EQ((*q.row)[0]->TextColor(), QColor(255, 0, 0));
  // The head moves one letter per tick: on tick 1 it is at A, on tick 4 at D, with A already
  // yellow behind it.
  Advance(60 * 3);
  EXPECT_EQ((*q.row)[0]->TextColor(), QColor(255, 255, 0));
  EXPECT_EQ((*q.row)[3]->TextColor(), QColor(255, 0, 0));
  // A second click starts the chase again: the head is back at A, and the menu comes 50
  // ticks after this click, not after the first.
  Click(q.key);
  Advance(60);
  EXPECT_EQ((*q.row)[0]->TextColor(), QColor(255, 0, 0)) << "a second click starts the chase again";
  EXPECT_EQ((*q.row)[4]->TextColor(), (*q.row)[10]->TextColor()) << "E is as the letters ahead";
  // With the tick above this makes 50 ticks, 3000 ms from the second click. A count still running
  // from the first click would have opened the menu four ticks earlier.
  Advance(60 * 49 - 1);
  EXPECT_EQ(AlphaMenu::Current(), nullptr);
  Advance(1);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  EXPECT_EQ(q.page->Mode(), fw::Timer::Single);
}

TEST_P(QuizTest, EscapeReturnsAndTheNextVisitStartsAfresh) {
  Quiz q = Open();
  Advance(q.edition->startPeriod);
  // One answered letter leaves a mark in the row and moves on to B, so there is something that the
  // next visit must not keep.
  TypeLetter(q, 0);
  Advance(9500);
  Key(q.window, K::Escape);
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  Advance(1000);
  EXPECT_EQ(Current(), nullptr);
  Quiz again = Open();
  EXPECT_EQ(*again.letter, "A");
  for (fw::Label* l : *again.row) EXPECT_FALSE(l->Visible());
}

TEST_P(QuizTest, TheMenuLabelAndTheTitle) {
  Quiz q = Open();
  q.click->SetVisible(true);
  Click(q.click);
  EXPECT_TRUE(Sounds().isEmpty());
  EXPECT_TRUE(Shown(AlphaMenu::Current()));
  // The quiz is on its way out: its title takes no click then.
  Click(q.window->Control<fw::Label>("LabelSpellingQuill"));
  EXPECT_FALSE(fw::testing::QuitRequestedFlag());
  Advance(1000);
  Quiz again = Open();
  Click(again.window->Control<fw::Label>("LabelSpellingQuill"));
  EXPECT_TRUE(fw::testing::QuitRequestedFlag());
}

TEST_P(QuizTest, AQuizOnItsWayOutNeverBuriesALessonOpenedFromTheMenu) {
  ProvideLessons({alpha::Lesson::AfricaOne});
  Quiz q = Open();
  Click(q.key);
  // Leaves 500 ms of the chase, while the quiz stays open for 1000 ms after Escape, so the chase
  // ends in a window that has already handed over.
  Advance(2500);  // the chase ends at 3000 ms, before the quiz closes after Escape
  Key(q.window, K::Escape);
  AlphaMenu* m = AlphaMenu::Current();
  Type(m, "s");
  ASSERT_TRUE(Shown(StandInLesson::Current()));
  // Runs past the end of the chase and the closing of both the quiz and the menu, so only the
  // lesson should remain.
  Advance(3500);
  EXPECT_EQ(AlphaMenu::Current(), nullptr) << "the chase's end does not bring a menu back";
  EXPECT_EQ(Current(), nullptr);
  EXPECT_TRUE(Shown(StandInLesson::Current()));
}

TEST_P(QuizTest, EscapeHeldGoesBackToTheMenuAndNoFurther) {
  // A held key can arrive as repeats marked as such or as repeats that look like new presses; both
  // must stop at the menu.
  for (auto repeats : {fw::testing::Repeats::Marked, fw::testing::Repeats::AsX}) {
    SCOPED_TRACE(repeats == fw::testing::Repeats::AsX ? "unmarked repeats" : "marked repeats");
    fw::testing::Reset();
    Quiz q = Open();
    Advance(q.edition->startPeriod);
    TypeLetter(q, 0);
    Advance(3000);
    // The key stays down for three seconds, two of them after the quiz has closed, so the later
    // repeats have only the menu to go to.
    fw::testing::HoldKey(q.window, K::Escape, 3000, {}, repeats);
    Advance(2000);
    EXPECT_FALSE(fw::testing::QuitRequestedFlag()) << "the menu's Escape is not reached by repeats";
    EXPECT_EQ(Current(), nullptr);
    EXPECT_TRUE(Shown(AlphaMenu::Current()));
  }
}
