#pragma once
// Fixture of the lesson's tests: the spelling program as it starts, a student named, and
// helpers that play the activities as a child does (keys, clicks, the virtual clock).
#include <QFontMetrics>

#include "spelling/ScrambleWindow.h"
#include "spelling/SpellingWindow.h"
#include "spelling/VocabWindow.h"
#include "tests/spelling/QuillTest.h"

class LessonTest : public QuillTest {
 protected:
  void ResetModules() override {
    QuillTest::ResetModules();
    QuillModule.StudentName = "Ada";
  }

  static QStringList Week(int n) { return Editions::Fourth().weeks[n - 1]; }
  static int DigitCode(int d) { return fw::Keyboard::MacCodeFromQt(Qt::Key_0 + d, {}); }
  void Digit(fw::Window* w, int d) { fw::testing::PressKey(w, DigitCode(d), QString::number(d)); }
  void Key(fw::Window* w, int code, const QString& text = {}) { fw::testing::PressKey(w, code, text); }

  // The week menu after its start, week `week` pointed at and its button clicked.
  VocabWindow* StartFromMenu(int week) {
    MenuWindow* m = MenuWindow::Show();
    Advance(300);
    fw::testing::Hover(m->Push[week]);
    fw::testing::Click(m->Push[week]);
    return VocabWindow::Current();
  }
  // The quiz opened on week `week` (as a week button does), at its first word.
  VocabWindow* QuizAtFirstWord(int week) {
    QuillModule.LoadWeek(week);
    VocabWindow* v = VocabWindow::Show();
    Advance(100 + 2500);
    return v;
  }
  // The scrambler opened on week `week`, up to its first word's letters on the buttons.
  ScrambleWindow* ScramblerAtFirstWord(int week) {
    QuillModule.LoadWeek(week);
    ScrambleWindow* s = ScrambleWindow::Show();
    Advance(3500 + 2000);
    return s;
  }
  // The drill opened on week `week`, up to its first word asked.
  SpellingWindow* DrillAtFirstWord(int week) {
    QuillModule.LoadWeek(week);
    SpellingWindow* d = SpellingWindow::Show();
    Advance(1000 + 2000);
    return d;
  }

  // A label's text stands whole inside it, in a readable size.
  static void ExpectFits(fw::Label* l) {
    const QFontMetrics fm(fw::testing::WidgetOf(l)->font());
    EXPECT_LE(fm.horizontalAdvance(l->Text()), l->Width()) << l->Text().toStdString();
    EXPECT_GE(fw::testing::WidgetOf(l)->font().pixelSize(), 12) << l->Text().toStdString();
  }

  // Answers every word of the quiz right by its digit; returns with the scrambler open.
  void PlayQuiz(VocabWindow* v) {
    Advance(100 + 2500);
    for (int n = 1; n <= 20; ++n) {
      ASSERT_TRUE(v->Asking()) << "word " << n;
      for (int place = 1; place <= 4; ++place) ExpectFits(v->AtPlace(place));
      Digit(v, QuillModule.sh);
      ExpectFits(v->TextWord);
      Advance(n < 20 ? 2500 : 2000);
    }
  }
  // Types every word of the scrambler; returns with the drill open.
  void PlayScrambler(ScrambleWindow* s) {
    Advance(3500 + 2000);
    for (int n = 1; n <= 20; ++n) {
      ASSERT_TRUE(s->WordOnButtons()) << "word " << n;
      ExpectFits(s->TextDef);
      fw::testing::TypeText(s, QuillModule.CurrentWord);
      ExpectFits(s->TextDef);
      if (n < 20) Advance(2000);
    }
  }
  // Types every word of the drill; returns with the score window open.
  void PlayDrill(SpellingWindow* d) {
    Advance(1000 + 2000);
    for (int n = 1; n <= 20; ++n) {
      ASSERT_TRUE(d->Asking()) << "word " << n;
      ExpectFits(d->TextDef);
      fw::testing::TypeText(d, QuillModule.CurrentWord);
      Advance(2000);
    }
  }

  // What the child heard said: recordings by their key ("bytes:<key>" in the sound log).
  static QString Said(const QString& word) { return "bytes:" + QuillSoundKey(word); }

  QString ScoresFile() const { return File("SpellingScores.rsd"); }
  int StoredRows() const { return QueryValue(ScoresFile(), "SELECT count(*) FROM scores").toInt(); }
};
