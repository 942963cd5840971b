#include "BasicQuizMenu.h"

#include "BasicWindow.h"
#include "Look.h"
#include "NameMenu.h"
#include "SQ1.h"

using sumquest::AddPicture;

namespace {
struct QuizButtonDesign {
  const char* control;
  const char* picture;
  int left, top, width;
  const char* quiz;
};
// Row by row, left to right. The quiz name is the key the rest of the program knows the
// quiz by; it is written exactly as here.
const QuizButtonDesign kButtons[] = {
    {"Inches", "Inches260", 20, 136, 260, "Inches and Feet"},
    {"Minutes", "Minutes255", 285, 136, 255, "Minutes and Hours"},
    {"Centimeters", "Centimeters255", 545, 136, 255, "Centimeters"},
    {"FeetYards", "Feet260", 20, 200, 260, "Feet and Yards"},
    {"Days", "Days255", 285, 200, 255, "Days and Weeks"},
    {"Meters", "Meters255", 545, 200, 255, "Meters and Kilometers"},
    {"ClockTime", "ClockTime260", 20, 264, 260, "Clock Time"},
    {"Months", "Months255", 285, 264, 255, "Months and Years"},
    {"Grams", "Grams255", 545, 264, 255, "Grams and Kilograms"},
    {"Money", "Money260", 20, 328, 260, "Money"},
    {"OuncesPounds", "Ounces255", 285, 328, 255, "Ounces and Pounds"},
    {"Liters", "Liters255", 545, 328, 255, "Liters and Milliliters"},
    {"TwoD", "TwoD260", 20, 392, 260, "2D Geometry"},
    {"CupsQuarts", "Cups255", 285, 392, 255, "Cups and Quarts"},
    {"Fahrenheit", "Fahrenheit255", 545, 392, 255, "Fahrenheit"},
    {"ThreeD", "ThreeD260", 20, 455, 260, "3D Geometry"},
    {"Lines", "Lines255", 285, 455, 255, "Lines and Angles"},
    {"Celsius", "Celsius255", 545, 455, 255, "Celsius"},
};
}  // namespace

BasicQuizMenu::BasicQuizMenu()
    : WindowOf(sumquest::Design("Basic Math Knowledge Quizzes", QColor(2, 7, 255))) {
  Canvas1 = AddPicture(this, "Canvas1", 20, 20, 780, 110, "SQBanner780");
  Canvas1->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    return false;
  };
  LabelVersion = AddLabel("LabelVersion", 640, 35, 150, 20, "Version x.xx");
  LabelVersion->SetFont({"Times New Roman", 16, true});
  LabelVersion->SetTextColor(Qt::black);
  LabelVersion->SetAlignment(fw::Align::Left);
  LabelVersion->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    return false;
  };

  PageTimer = AddTimer("PageTimer", 1000, [this] { PageTimer_Action(); });

  for (const QuizButtonDesign& b : kButtons) {
    fw::Canvas* c = AddPicture(this, b.control, b.left, b.top, b.width, 52, b.picture);
    const QString quiz = QString::fromUtf8(b.quiz);
    c->MouseDown = [this, quiz](int, int) {
      QuizButton(quiz);
      return false;
    };
    QuizButtons.push_back(c);
  }

  Line1 = AddLine("Line1", 20, 520, 800, 520);
  Line1->SetLineWidth(2);
  Line1->SetColor(Qt::black);

  NewStudent = AddPicture(this, "NewStudent", 20, 530, 520, 52, "New520");
  NewStudent->MouseDown = [this](int, int) {
    NewStudent_MouseDown();
    return false;
  };
  QuitButton = AddPicture(this, "QuitButton", 545, 530, 255, 52, "Quit255");
  QuitButton->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    fw::Application::Quit();
    return false;
  };
}

BasicQuizMenu* BasicQuizMenu::ShowMenu() {
  BasicQuizMenu* m = Show();
  if (m) m->PageTimer->SetMode(fw::Timer::Off);
  return m;
}

void BasicQuizMenu::Event_Open() {
  fw::Sound::Play("Chimes");
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  LabelVersion->SetText("version " + SQ1.VersionNumber);
  SQ1.ScreenStatus = 2;
  sumquest::Place(this);
}

bool BasicQuizMenu::Event_KeyDown(const fw::Key&) {
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) {
    fw::Sound::Play("Click");
    fw::Application::Quit();
  }
  return false;
}

void BasicQuizMenu::QuizButton(const QString& quizName) {
  fw::Sound::Play("Click");
  SQ1.CurrentModule = quizName;
  SQ1.ModDescription = " ";
  BasicWindow::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void BasicQuizMenu::NewStudent_MouseDown() {
  fw::Sound::Play("Click");
  NameMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// Hidden, not closed: showing the menu again keeps its state and does not reopen it.
void BasicQuizMenu::PageTimer_Action() { Hide(); }

void BasicQuizMenu::UpgradeMsg() {
  fw::MsgBox(
      "The 12 Basic Math Quizzes are being upgraded to 18 Basic Math Quizzes. This version of "
      "Sumquest has the first 15 revised quizzes... check online for free upgrades with more "
      "quizzes. Grade specific quizzes (based on state standards) are being developed for "
      "future use.");
}
