#include "BasicQuizMenu.h"

#include "common/Colours.h"
#include "common/DatabaseFaults.h"
#include "common/F7Module.h"

#include "BasicWindow.h"
#include "Look.h"
#include "Quizzes.h"
#include "SQ1.h"
#include "common/NameEntry.h"
#include "common/Quit.h"

BasicQuizMenu::BasicQuizMenu()
    : WindowOf(sumquest::kLook.Window("Basic Math Knowledge Quizzes", kQuizMenuBlue)) {
  SetMenu();
  const auto click = [] { fw::Sound::Play(SND("Click")); };
  std::vector<fw::ControlDesign> controls{
      fw::CanvasDesign{.name = "Canvas1",
                       .at = {20, 20, 780, 110},
                       .picture = PIC("SQBanner780"),
                       .click = click,
                       .to = &Canvas1},
      fw::LabelDesign{.name = "LabelVersion",
                      .at = {640, 35, 150, 20},
                      .text = "Version x.xx",
                      .font = {"Times New Roman", 16, true},
                      .click = click,
                      .to = &LabelVersion},
  };
  // The quiz buttons, row by row and left to right.
  QuizButtons.assign(sumquest::kQuizzes.size(), nullptr);
  for (size_t i = 0; i < sumquest::kQuizzes.size(); ++i) {
    const sumquest::Quiz& q = sumquest::kQuizzes[i];
    const QString quiz = q.name;
    controls.push_back(fw::CanvasDesign{.name = q.control,
                                        .at = {q.left, q.top, q.width, 52},
                                        .picture = q.picture,
                                        .click = [this, quiz] { QuizButton(quiz); },
                                        .to = &QuizButtons[i]});
  }
  controls.insert(
      controls.end(),
      {
          fw::LineDesign{
              .name = "Line1", .x1 = 20, .y1 = 520, .x2 = 800, .y2 = 520, .width = 2, .to = &Line1},
          fw::CanvasDesign{.name = "NewStudent",
                           .at = {20, 530, 520, 52},
                           .picture = PIC("New520"),
                           .click = [this] { NewStudent_MouseDown(); },
                           .to = &NewStudent},
          fw::CanvasDesign{.name = "QuitButton",
                           .at = {545, 530, 255, 52},
                           .picture = PIC("Quit255"),
                           .click = ClickThenQuit,
                           .to = &QuitButton},
      });
  AddControls(controls);

  PageTimer = AddTimer("PageTimer", 1000, [this] { PageTimer_Action(); });
  RetryTimer = AddTimer("RetryTimer", 1000, [this] { RetryTimer_Action(); });
}

BasicQuizMenu* BasicQuizMenu::ShowMenu() {
  BasicQuizMenu* m = Show();
  if (m) m->PageTimer->SetMode(fw::Timer::Off);
  return m;
}

void BasicQuizMenu::Event_Open() {
  fw::Sound::Play(SND("Chimes"));
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  LabelVersion->SetText("version " + SQ1.VersionNumber);
  SQ1.ScreenStatus = 2;
}

bool BasicQuizMenu::Event_KeyDown(const fw::Key&) {
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) {
    ClickThenQuit();
  }
  return false;
}

void BasicQuizMenu::QuizButton(const QString& quizName) {
  fw::Sound::Play(SND("Click"));
  RetryTimer->SetMode(fw::Timer::Off);
  PendingQuiz.clear();
  StartQuiz(quizName);
}

bool BasicQuizMenu::StartQuiz(const QString& quizName) {
  // Without the question bank no quiz can be answered: say so and stay on the menu.
  const bool opened = SQ1.OpenSQDB7(/*quiet=*/true);
  const bool bank = opened && SQ1.db->HasTable("Basic");
  // Another program's lock is told as a busy file and a missing file as missing, each with
  // its own advice; only a file without its questions is told as damaged.
  const fw::Database::Fault fault = !opened ? SQ1.db.OpenFault() : FaultOf(*SQ1.db);
  if (SQ1.db) SQ1.db->Close();
  if (!bank) {
    const bool busy = fault == fw::Database::Fault::Busy;
    // Told once a run: a child trying one quiz after another hears it the first time only.
    TellFaultOnce(busy
                      ? "The quiz cannot start now: SQDB7.rsd, which holds its questions, is busy. It starts "
                        "as soon as the file is free."
                      : "The quizzes are missing: their questions could not be read from SQDB7.rsd.",
                  "SQDB7.rsd", fault);
    if (busy) {
      // A lock ends: the chosen quiz starts then (each try gives up at once, the window
      // never waits for the other program).
      PendingQuiz = quizName;
      RetryTimer->SetMode(fw::Timer::Single);
    }
    return false;
  }
  ForgetFaultsOf("SQDB7.rsd");
  SQ1.CurrentModule = quizName;
  SQ1.ModDescription = " ";
  BasicWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
  return true;
}

void BasicQuizMenu::RetryTimer_Action() {
  if (PendingQuiz.isEmpty() || !Visible()) return;
  const QString quiz = PendingQuiz;
  PendingQuiz.clear();
  StartQuiz(quiz);
}

void BasicQuizMenu::NewStudent_MouseDown() {
  fw::Sound::Play(SND("Click"));
  RetryTimer->SetMode(fw::Timer::Off);
  PendingQuiz.clear();
  NameEntry::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// Hidden, not closed: showing the menu again keeps its state and does not reopen it.
void BasicQuizMenu::PageTimer_Action() { Hide(); }
