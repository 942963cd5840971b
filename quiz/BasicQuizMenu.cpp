#include "BasicQuizMenu.h"

#include "common/Colours.h"
#include "common/F7Module.h"

#include "BasicWindow.h"
#include "Look.h"
#include "NameMenu.h"
#include "SQ1.h"
#include "common/Quit.h"

BasicQuizMenu::BasicQuizMenu()
    : WindowOf(sumquest::Design("Basic Math Knowledge Quizzes", kQuizMenuBlue)) {
  SetMenu();
  const auto click = [] { fw::Sound::Play(RES("Click")); };
  std::vector<fw::ControlDesign> controls{
      fw::CanvasDesign{.name = "Canvas1", .at = {20, 20, 780, 110}, .picture = RES("SQBanner780"),
                       .click = click, .to = &Canvas1},
      fw::LabelDesign{.name = "LabelVersion", .at = {640, 35, 150, 20}, .text = "Version x.xx",
                      .font = {"Times New Roman", 16, true}, .click = click,
                      .to = &LabelVersion},
  };
  // Row by row, left to right. The quiz name is the key the rest of the program knows the
  // quiz by; it is written exactly as here.
  static const struct {
    const char* control;
    int left, top, width;
    const char* quiz;
    fw::ResName picture;
  } kQuizzes[] = {
      {"Inches", 20, 136, 260, "Inches and Feet", RES("Inches260")},
      {"Minutes", 285, 136, 255, "Minutes and Hours", RES("Minutes255")},
      {"Centimeters", 545, 136, 255, "Centimeters", RES("Centimeters255")},
      {"FeetYards", 20, 200, 260, "Feet and Yards", RES("Feet260")},
      {"Days", 285, 200, 255, "Days and Weeks", RES("Days255")},
      {"Meters", 545, 200, 255, "Meters and Kilometers", RES("Meters255")},
      {"ClockTime", 20, 264, 260, "Clock Time", RES("ClockTime260")},
      {"Months", 285, 264, 255, "Months and Years", RES("Months255")},
      {"Grams", 545, 264, 255, "Grams and Kilograms", RES("Grams255")},
      {"Money", 20, 328, 260, "Money", RES("Money260")},
      {"OuncesPounds", 285, 328, 255, "Ounces and Pounds", RES("Ounces255")},
      {"Liters", 545, 328, 255, "Liters and Milliliters", RES("Liters255")},
      {"TwoD", 20, 392, 260, "2D Geometry", RES("TwoD260")},
      {"CupsQuarts", 285, 392, 255, "Cups and Quarts", RES("Cups255")},
      {"Fahrenheit", 545, 392, 255, "Fahrenheit", RES("Fahrenheit255")},
      {"ThreeD", 20, 455, 260, "3D Geometry", RES("ThreeD260")},
      {"Lines", 285, 455, 255, "Lines and Angles", RES("Lines255")},
      {"Celsius", 545, 455, 255, "Celsius", RES("Celsius255")},
  };
  QuizButtons.assign(std::size(kQuizzes), nullptr);
  for (size_t i = 0; i < std::size(kQuizzes); ++i) {
    const QString quiz = kQuizzes[i].quiz;
    controls.push_back(fw::CanvasDesign{
        .name = kQuizzes[i].control,
        .at = {kQuizzes[i].left, kQuizzes[i].top, kQuizzes[i].width, 52},
        .picture = kQuizzes[i].picture,
        .click = [this, quiz] { QuizButton(quiz); },
        .to = &QuizButtons[i]});
  }
  controls.insert(
      controls.end(),
      {
          fw::LineDesign{.name = "Line1", .x1 = 20, .y1 = 520, .x2 = 800, .y2 = 520,
                         .width = 2, .to = &Line1},
          fw::CanvasDesign{.name = "NewStudent", .at = {20, 530, 520, 52}, .picture = RES("New520"),
                           .click = [this] { NewStudent_MouseDown(); }, .to = &NewStudent},
          fw::CanvasDesign{.name = "QuitButton", .at = {545, 530, 255, 52},
                           .picture = RES("Quit255"), .click = ClickThenQuit, .to = &QuitButton},
      });
  AddControls(controls);

  PageTimer = AddTimer("PageTimer", 1000, [this] { PageTimer_Action(); });
}

BasicQuizMenu* BasicQuizMenu::ShowMenu() {
  BasicQuizMenu* m = Show();
  if (m) m->PageTimer->SetMode(fw::Timer::Off);
  return m;
}

void BasicQuizMenu::Event_Open() {
  fw::Sound::Play(RES("Chimes"));
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  LabelVersion->SetText("version " + SQ1.VersionNumber);
  SQ1.ScreenStatus = 2;
  sumquest::Place(this);
}

bool BasicQuizMenu::Event_KeyDown(const fw::Key&) {
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) {
    ClickThenQuit();
  }
  return false;
}

void BasicQuizMenu::QuizButton(const QString& quizName) {
  fw::Sound::Play(RES("Click"));
  // Without the question bank no quiz can be answered: say so and stay on the menu.
  const bool opened = SQ1.OpenSQDB7(/*quiet=*/true);
  const bool bank = opened && SQ1.db->HasTable("Basic");
  // Another program's lock is told as a busy file and a missing file as missing, each with
  // its own advice; only a file without its questions is told as damaged.
  const fw::Database::Fault fault = !opened ? SQ1.db.OpenFault() : FaultOf(*SQ1.db);
  if (SQ1.db) SQ1.db->Close();
  if (!bank) {
    fw::MsgBox(DatabaseFaultMessage("The quizzes are missing: their questions could not be read "
                                    "from SQDB7.rsd.",
                                    "SQDB7.rsd", fault));
    return;
  }
  SQ1.CurrentModule = quizName;
  SQ1.ModDescription = " ";
  BasicWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void BasicQuizMenu::NewStudent_MouseDown() {
  fw::Sound::Play(RES("Click"));
  NameMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// Hidden, not closed: showing the menu again keeps its state and does not reopen it.
void BasicQuizMenu::PageTimer_Action() { Hide(); }

