/*
 * Takes the student's name and hands it on through SQ1 to the windows that follow. The constructor
 * lays out the controls and starts the one-second wait for the spoken prompt; Event_Open then
 * clears the last result, settles the display mode and empties the field. Key presses and the
 * Enter picture both end in GetName, which stores the name before it shows the menu.
 */
#include "NameMenu.h"

#include "BasicQuizMenu.h"
#include "Look.h"
#include "SQ1.h"
#include "common/Colours.h"
#include "common/Quit.h"

NameMenu::NameMenu()
    : WindowOf(sumquest::Design("Teaching Quizzes from Orvanta", kQuizNameBlue)) {
  // The banner and the new-student tile take their clicks and do nothing with them.
  const auto nothing = [] {};
  AddControls({
      fw::CanvasDesign{.name = "Canvas1", .at = {20, 20, 780, 110}, .picture = RES("SQBanner780"),
                       .click = nothing, .to = &Canvas1},
      fw::LabelDesign{.name = "LabelVersion", .at = {640, 35, 150, 20}, .text = "Version x.xx",
                      .font = {"Times New Roman", 16, true},
                      .click = [] { fw::Sound::Play(RES("Click")); }, .to = &LabelVersion},
      fw::FieldDesign{.name = "NameField", .at = {325, 148, 200, 35},
                      .font = {"Times New Roman", 22}, .color = Qt::black,
                      .back = kNameFieldPink, .align = fw::Align::Left,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .to = &NameField},
      fw::LabelDesign{.name = "LabelType", .at = {110, 152, 210, 28},
                      .text = "Type In Your Name >", .font = {"Times New Roman", 24},
                      .color = kTypeYellow, .to = &LabelType},
      fw::CanvasDesign{.name = "Canvas2", .at = {20, 200, 780, 320}, .picture = RES("SQ780P"),
                       .to = &Canvas2},
      fw::CanvasDesign{.name = "EnterName", .at = {545, 138, 255, 52}, .picture = RES("Enter255"),
                       .click =
                           [this] {
                             fw::Sound::Play(RES("Click"));
                             GetName();
                           },
                       .to = &EnterName},
      fw::CanvasDesign{.name = "NewStudent", .at = {20, 530, 520, 52}, .picture = RES("New520"),
                       .click = nothing, .to = &NewStudent},
      fw::CanvasDesign{.name = "QuitButton", .at = {545, 530, 255, 52}, .picture = RES("Quit255"),
                       .click = ClickThenQuit, .to = &QuitButton},
  });

  PageTimer = AddPageTimer("PageTimer", 1500);
  // Runs from the window's creation.
  StartTimer = AddTimer("StartTimer", 1000, [this] { StartTimer_Action(); }, fw::Timer::Single);
}

void NameMenu::Event_Open() {
  fw::Sound::Play(RES("Chimes"));
  // These counters live in SQ1 for the whole program, so an earlier student's result would
  // otherwise still stand here.
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  LabelVersion->SetText("version " + SQ1.VersionNumber);

  // The settings row is read for its display mode, but this program always runs screen-sized.
  if (SQ1.OpenOVDB7()) {
    SQ1.rs = SQ1.db->SQLSelect("SELECT * FROM OVK WHERE RandomPC = 1");
    if (SQ1.rs && SQ1.rs->RecordCount() > 0) {
      const fw::Field f = SQ1.rs->Column("ScreenSize");
      if (!f.IsNull()) SQ1.ScreenStatus = f.IntegerValue();
    }
  }
  // Outside the block above, so the connection is also closed when the open failed or no settings
  // row was found.
  if (SQ1.db) SQ1.db->Close();
  // Must come before Place, which hands this value to PlaceWindow; otherwise a ScreenSize read
  // above would decide the placement.
  SQ1.ScreenStatus = 2;
  sumquest::Place(this);

  NameField->SetText(QString());
  NameField->SetFocus();
}

void NameMenu::StartTimer_Action() {
  fw::Sound::Play(RES("TypeInName"));
  NameField->SetFocus();
}

// The key passed in is not looked at: the field's text and the keyboard's current state decide
// what happens. False is returned whichever key it was, Return and Escape included.
bool NameMenu::NameField_KeyDown(const fw::Key&) {
  fw::Sound::Stop(RES("TypeInName"));
  fw::Sound::Play(RES("Click"));
  TextLength = NameField->Text().length();
  // The prompt goes at the second key: the first one finds the field still empty.
  if (TextLength > 0) LabelType->SetVisible(false);
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Return)) {
    GetName();
  } else if (fw::Keyboard::AsyncKeyDown(fw::Keys::KeypadEnter)) {
    GetName();
  } else if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) {
    fw::Application::Quit();
  }
  return false;
}

// Both ways of confirming come here; an empty field leaves the window and SQ1.StudentName as they
// were.
void NameMenu::GetName() {
  const QString name = NameField->Text();
  if (name.isEmpty()) return;
  // Kept exactly as typed: no trimming, case as it stands.
  SQ1.StudentName = name;
  BasicQuizMenu::ShowMenu();
  // Started only after the menu has been shown, and for a single run; an empty name never gets
  // this far.
  PageTimer->SetMode(fw::Timer::Single);
}
