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

  fw::Application::SetMenuBar(edition.printMenuBar ? MenuBarPrint() : MenuBar1());

  scores::Setup s =
      scores::SpellingLayout(edition.program, edition.gradeLevel, edition.scoreBees, PIC("Bee60"));
  s.studentName = &QuillModule.StudentName;
  s.studentScore = &QuillModule.StudentScore;
  s.currentModule = &QuillModule.CurrentModule;
  s.d = &QuillModule.d;
  s.db = &QuillModule.db;
  s.showMenu = [] { MenuWindow::Show(); };
  s.showNewStudent = [] { NameEntry::Show(); };
  scores::Install(s);
  panel::Install(quill::PanelSetup());
  nameentry::Install(quill::NameSetup());

  // A week button of the menu starts the week's lesson in the vocabulary quiz.
  QuillHooks::ShowVocabWindow = [] { VocabWindow::Show(); };
}
