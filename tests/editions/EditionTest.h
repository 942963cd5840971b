#pragma once
// Fixture of the grade editions' tests: the spelling program started with one edition's
// table, as its own executable starts it, with a student named.
#include "tests/lesson/LessonTest.h"
#include "spelling/ListWindow.h"
#include "spelling/PrintWindow.h"

class EditionTest : public LessonTest {
 protected:
  explicit EditionTest(const QuillEdition& e = Editions::Second()) : edition_(&e) {}
  void ResetModules() override {
    QuillModule = QuillModuleState{};
    F7Module = F7ModuleState{};
    DatabaseFaultsTold().clear();
    QuillHooks::ShowVocabWindow = nullptr;
    QuillProgramStart(*edition_);
    QuillModule.StudentName = "Ada";
  }
  const QuillEdition& E() const { return *edition_; }
  QStringList EditionWeek(int n) const { return E().weeks[n - 1]; }

  // Answers every word of a sixteen-word quiz right by its digit (the quiz at its first word).
  void AnswerAll16(VocabWindow* v) {
    for (int n = 1; n <= 16; ++n) {
      ASSERT_TRUE(v->Asking()) << "word " << n;
      Digit(v, QuillModule.sh);
      if (n < 16) Advance(2500);
    }
  }
  // Types every word of a sixteen-word scrambler (at its first word).
  void TypeAll16(ScrambleWindow* s) {
    for (int n = 1; n <= 16; ++n) {
      ASSERT_TRUE(s->WordOnButtons()) << "word " << n;
      fw::testing::TypeText(s, QuillModule.CurrentWord);
      if (n < 16) Advance(2000);
    }
  }
  QVariant StoredColumn(const char* column) const {
    return QueryValue(ScoresFile(), QString("SELECT %1 FROM scores").arg(column));
  }

 private:
  const QuillEdition* edition_;
};

class SecondGradeTest : public EditionTest {
 protected:
  SecondGradeTest() : EditionTest(Editions::Second()) {}
};
class ThirdGradeTest : public EditionTest {
 protected:
  ThirdGradeTest() : EditionTest(Editions::Third()) {}
};
class FifthGradeTest : public EditionTest {
 protected:
  FifthGradeTest() : EditionTest(Editions::Fifth()) {}
};
