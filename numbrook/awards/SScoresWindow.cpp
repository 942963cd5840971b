#include "SScoresWindow.h"

#include "HandOvers.h"
#include "common/Colours.h"
#include "common/ControlPanel.h"
#include "common/F7Module.h"
#include "common/Placement.h"
#include "common/Quit.h"
#include "common/SuiteStore.h"

namespace {

fw::WindowDesign design() {
  return fw::WindowDesign{.title = "Student Scores",
                          .width = 800,
                          .height = 600,
                          .backColor = kPanelBlue,
                          .place = PlaceByMode(F7Module.ScreenStatus, Placement::Numbrook)};
}

const QString kFont = "Times New Roman";

}  // namespace

SScoresWindow::SScoresWindow() : WindowOf(design()) {
  AddControls({
      fw::LabelDesign{.name = "LabelScores",
                      .at = {20, 30, 440, 30},
                      .text = "Student Scores ",
                      .font = {kFont, 32},
                      .click = [this] { LabelScores_MouseDown(); },
                      .to = &LabelScores},
      fw::LabelDesign{
          .name = "TextCount", .at = {734, 30, 41, 26}, .font = {kFont, 16, true}, .to = &TextCount},
      fw::ListDesign{.name = "ListBoxScores",
                     .at = {20, 70, 560, 510},
                     .columns = 4,
                     .font = {kFont, 20},
                     .to = &ListBoxScores},
      fw::FieldDesign{.name = "NameField",
                      .at = {602, 70, 170, 30},
                      .font = {kFont, 20},
                      .color = Qt::black,
                      .back = Qt::white,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .to = &NameField},
      fw::CanvasDesign{.name = "SearchButton",
                       .at = {600, 112, 175, 50},
                       .picture = PIC("SearchScores175x50"),
                       .click = [this] { SearchButton_MouseDown(); },
                       .to = &SearchButton},
      fw::LabelDesign{.name = "TextModule1",
                      .at = {602, 174, 168, 39},
                      .text = "Type student name and click \"Search Scores\"",
                      .font = {kFont, 16, true},
                      .multiline = true,
                      .to = &TextModule1},
      fw::CanvasDesign{.name = "OVMenuButton",
                       .at = {600, 420, 175, 50},
                       .picture = PIC("OVMenu175x50"),
                       .click = [this] { OVMenuButton_MouseDown(); },
                       .to = &OVMenuButton},
      fw::CanvasDesign{.name = "F7Button",
                       .at = {600, 475, 175, 50},
                       .picture = PIC("ControlPanel175x50"),
                       .click = [this] { F7Button_MouseDown(); },
                       .to = &F7Button},
      fw::CanvasDesign{.name = "QuitButton",
                       .at = {600, 530, 175, 50},
                       .picture = PIC("Quit175x50"),
                       .click = [this] { QuitButton_MouseDown(); },
                       .to = &QuitButton},
  });
  PageTimer = AddPageTimer("PageTimer", 100);
  ListTimer = AddTimer("ListTimer", 500, [this] { ListTimer_Action(); });
}

void SScoresWindow::Event_Open() {
  NumbrookToday() = fw::Date::Now();
  ListBoxScores->SetColumnCount(4);
  ListBoxScores->SetColumnWidths("22%,14%,31%,33%");
  listed_ = QString();
  ShowList();
  NameField->SetFocus();
}

bool SScoresWindow::ShowList() {
  // A database that cannot be opened or read has been reported by the helper; the browser
  // then stays open with an empty list and a count of 0. One that another program holds is
  // read again every half second, without a word and without waiting, until the list shows.
  ListBoxScores->DeleteAllRows();
  bool busy = false;
  if (NumbrookDatabase().OpenOVDB7()) {
    SuiteStore store(*NumbrookDatabase());
    const bool shown =
        ListBoxScores->ShowQuery(listed_.isNull() ? store.RecentRaces() : store.RecentRacesOf(listed_));
    // The list reads on a connection of its own: whether it failed for a lock is asked again.
    busy = !shown &&
           (NumbrookDatabase()->Busy() ||
            (!NumbrookDatabase()->SQLSelect("SELECT 1 FROM Scores LIMIT 1") && NumbrookDatabase()->Busy()));
  }
  NumbrookDatabase().Close();
  // The count is of every recent row; a search leaves it as it is.
  if (listed_.isNull()) TextCount->SetText(busy ? QString() : QString::number(ListBoxScores->ListCount()));
  ListBoxScores->Refresh();
  ListTimer->SetMode(busy ? fw::Timer::Single : fw::Timer::Off);
  return !busy;
}

void SScoresWindow::ListTimer_Action() { ShowList(); }

void SScoresWindow::SearchScores() {
  ListBoxScores->DeleteAllRows();
  ListBoxScores->Refresh();
  const QString name = NameField->Text();
  NameField->SetText({});
  LabelScores->SetText("Student Scores for " + name);
  listed_ = name;
  ShowList();
}

bool SScoresWindow::KeyCommon() {
  namespace K = fw::Keys;
  fw::Sound::Play(SND("Click"));
  if (!fw::Keyboard::AsyncKeyDown(K::Return)) return false;
  if (fw::Keyboard::AsyncKeyDown(K::Escape)) {
    ClickThenQuit();
    return true;
  }
  SearchScores();
  return true;
}

// Typing in the name field clicks once; Return searches there and is used up, so it does not
// go on to the window and search a second time for the emptied field.
bool SScoresWindow::NameField_KeyDown(const fw::Key&) { return KeyCommon(); }

bool SScoresWindow::Event_KeyDown(const fw::Key&) {
  KeyCommon();
  return true;
}

void SScoresWindow::SearchButton_MouseDown() {
  fw::Sound::Play(SND("Click"));
  SearchScores();
}

void SScoresWindow::GoTo(bool controlPanel) {
  fw::Sound::Play(SND("Click"));
  const bool shown = controlPanel ? ControlPanel::Show() != nullptr : ShowLauncher();
  if (shown) PageTimer->SetMode(fw::Timer::Single);
}

void SScoresWindow::LabelScores_MouseDown() { GoTo(true); }
void SScoresWindow::F7Button_MouseDown() { GoTo(true); }
void SScoresWindow::OVMenuButton_MouseDown() { GoTo(false); }

void SScoresWindow::QuitButton_MouseDown() { ClickThenQuit(); }
