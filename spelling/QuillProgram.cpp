#include "QuillProgram.h"

#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/MenuBars.h"
#include "common/ScoreWindow.h"
#include "spelling/MenuWindow.h"
#include "spelling/NameSetup.h"
#include "spelling/PanelSetup.h"
#include "spelling/QuillModule.h"
#include "spelling/VocabWindow.h"

namespace {

// The score window at the end of a spelling lesson: the edition's layout, the program's module.
class SpellingScoreWindow : public fw::WindowOf<SpellingScoreWindow, scores::LessonScoreWindow> {
 public:
  SpellingScoreWindow()
      : WindowOf(scores::SpellingLayout(QuillModule.Edition->program, QuillModule.Edition->gradeLevel,
                                        QuillModule.Edition->scoreBees, PIC("Bee60"))) {}

 protected:
  Lesson Finished() const override {
    return {QuillModule.StudentName, QuillModule.StudentScore, QuillModule.CurrentModule};
  }
  void ClearScore() override { QuillModule.StudentScore = 0; }
  std::optional<fw::Date>& LessonDate() override { return QuillModule.d; }
  ProgramDatabase& Db() override { return QuillModule.db; }
  void ShowMenu() override { MenuWindow::Show(); }
  void ShowNewStudent() override { NameEntry::Show(); }
};

}  // namespace

void QuillProgramStart(const QuillEdition& edition) {
  QuillModuleInit(edition);

  // The spelling programs start with the maker as the seller and no runs counted; the
  // start window replaces these from the seller file and the settings row.
  F7Module.RName = "Orvanta";
  F7Module.Email = SUITE_CONTACT_EMAIL;
  F7Module.URL = SUITE_MAKER_URL;
  F7Module.NumbrookRT = 0;
  F7Module.ThreeQuillRT = 0;
  F7Module.FourQuillRT = 0;
  // The lessons' scores go to the spelling programs' own file, not to the suite database.
  F7Module.scoresInOwnFile = true;

  fw::Application::SetMenuBar(edition.printMenuBar ? MenuBarPrint() : MenuBar1());

  scores::Install<SpellingScoreWindow>();
  panel::Install<quill::PanelWindow>();
  nameentry::Install<quill::NameWindow>();

  // A week button of the menu starts the week's lesson in the vocabulary quiz.
  QuillHooks::ShowVocabWindow = [] { VocabWindow::Show(); };
}
