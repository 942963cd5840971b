#include "BasicQuizMenu.h"

#include "common/F7Module.h"

#include "BasicWindow.h"
#include "Look.h"
#include "NameMenu.h"
#include "SQ1.h"

BasicQuizMenu::BasicQuizMenu()
    : WindowOf(sumquest::Design("Basic Math Knowledge Quizzes", QColor(2, 7, 255))) {
  SetMenu();
  Canvas1 = AddCanvas("Canvas1", 20, 20, 780, 110);
  Canvas1->Backdrop("SQBanner780");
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

  // Row by row, left to right. The quiz name is the key the rest of the program knows the
  // quiz by; it is written exactly as here.
  quizButton("Inches", 20, 136, 260, "Inches and Feet")->Backdrop("Inches260");
  quizButton("Minutes", 285, 136, 255, "Minutes and Hours")->Backdrop("Minutes255");
  quizButton("Centimeters", 545, 136, 255, "Centimeters")->Backdrop("Centimeters255");
  quizButton("FeetYards", 20, 200, 260, "Feet and Yards")->Backdrop("Feet260");
  quizButton("Days", 285, 200, 255, "Days and Weeks")->Backdrop("Days255");
  quizButton("Meters", 545, 200, 255, "Meters and Kilometers")->Backdrop("Meters255");
  quizButton("ClockTime", 20, 264, 260, "Clock Time")->Backdrop("ClockTime260");
  quizButton("Months", 285, 264, 255, "Months and Years")->Backdrop("Months255");
  quizButton("Grams", 545, 264, 255, "Grams and Kilograms")->Backdrop("Grams255");
  quizButton("Money", 20, 328, 260, "Money")->Backdrop("Money260");
  quizButton("OuncesPounds", 285, 328, 255, "Ounces and Pounds")->Backdrop("Ounces255");
  quizButton("Liters", 545, 328, 255, "Liters and Milliliters")->Backdrop("Liters255");
  quizButton("TwoD", 20, 392, 260, "2D Geometry")->Backdrop("TwoD260");
  quizButton("CupsQuarts", 285, 392, 255, "Cups and Quarts")->Backdrop("Cups255");
  quizButton("Fahrenheit", 545, 392, 255, "Fahrenheit")->Backdrop("Fahrenheit255");
  quizButton("ThreeD", 20, 455, 260, "3D Geometry")->Backdrop("ThreeD260");
  quizButton("Lines", 285, 455, 255, "Lines and Angles")->Backdrop("Lines255");
  quizButton("Celsius", 545, 455, 255, "Celsius")->Backdrop("Celsius255");

  Line1 = AddLine("Line1", 20, 520, 800, 520);
  Line1->SetLineWidth(2);
  Line1->SetColor(Qt::black);

  NewStudent = AddCanvas("NewStudent", 20, 530, 520, 52);
  NewStudent->Backdrop("New520");
  NewStudent->MouseDown = [this](int, int) {
    NewStudent_MouseDown();
    return false;
  };
  QuitButton = AddCanvas("QuitButton", 545, 530, 255, 52);
  QuitButton->Backdrop("Quit255");
  QuitButton->MouseDown = [](int, int) {
    fw::Sound::Play("Click");
    fw::Application::Quit();
    return false;
  };
}

fw::Canvas* BasicQuizMenu::quizButton(const QString& control, int left, int top, int width,
                                      const QString& quizName) {
  fw::Canvas* c = AddCanvas(control, left, top, width, 52);
  c->MouseDown = [this, quizName](int, int) {
    QuizButton(quizName);
    return false;
  };
  QuizButtons.push_back(c);
  return c;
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
  // Without the question bank no quiz can be answered: say so and stay on the menu.
  const bool bank = SQ1.OpenSQDB7(/*quiet=*/true) && SQ1.db->HasTable("Basic");
  const fw::Database::Fault fault = !SQ1.db ? fw::Database::Fault::Missing
                                    : SQ1.db->IsConnected() ? fw::Database::Fault::NotADatabase
                                                            : SQ1.db->LastFault();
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
  fw::Sound::Play("Click");
  NameMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

// Hidden, not closed: showing the menu again keeps its state and does not reopen it.
void BasicQuizMenu::PageTimer_Action() { Hide(); }

