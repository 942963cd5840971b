// A window written as a table of control designs: creation order, every property a design
// gives, the handlers wired and the members filled.
#include <QApplication>

#include "tests/support/SuiteTest.h"

namespace {

const fw::FontSpec kBigSerif{"Times New Roman", 40, true};

class TableWindow : public fw::WindowOf<TableWindow> {
 public:
  TableWindow() : WindowOf(fw::WindowDesign{"Table", 400, 300}) {
    AddControls({
        fw::CanvasDesign{.name = "Backdrop", .at = {0, 0, 400, 300}, .click = [this] { ++backdropClicks; }},
        fw::LabelDesign{.name = "LabelBig",
                        .at = {10, 20, 200, 30},
                        .text = "Ready...",
                        .font = kBigSerif,
                        .color = QColor(255, 255, 0),
                        .back = QColor(0, 0, 128),
                        .align = fw::Align::Right,
                        .valign = fw::VAlign::Center,
                        .to = &LabelBig},
        fw::LabelDesign{.name = "LabelHidden",
                        .at = {10, 60, 100, 20},
                        .text = "later",
                        .visible = false,
                        .to = &LabelHidden},
        fw::LabelDesign{
            .name = "LabelEnd", .at = {10, 90, 100, 20}, .text = "end", .click = [this] { ++endClicks; }},
        fw::ButtonDesign{.name = "PushGo",
                         .at = {250, 20, 100, 30},
                         .caption = "Go",
                         .action = [this] { ++pushes; },
                         .to = &PushGo},
        fw::ButtonDesign{.name = "PushOff",
                         .at = {250, 60, 100, 30},
                         .caption = "Off",
                         .enabled = false,
                         .action = [this] { ++pushes; }},
        fw::FieldDesign{.name = "TextName",
                        .at = {10, 120, 150, 24},
                        .text = "Ann",
                        .align = fw::Align::Center,
                        .to = &TextName},
        fw::ListDesign{.name = "ListScores", .at = {10, 150, 300, 100}, .columns = 3, .to = &ListScores},
    });
  }
  fw::Label* LabelBig = nullptr;
  fw::Label* LabelHidden = nullptr;
  fw::PushButton* PushGo = nullptr;
  fw::TextField* TextName = nullptr;
  fw::ListBox* ListScores = nullptr;
  int backdropClicks = 0, endClicks = 0, pushes = 0;
};

using ControlTableTest = SuiteTest;

}  // namespace

TEST_F(ControlTableTest, ControlsAreCreatedInTableOrderWithTheirNamesAndPlaces) {
  TableWindow* w = TableWindow::Show();
  ASSERT_NE(w, nullptr);
  QStringList order;
  for (QObject* o : w->Content()->children())
    if (o->isWidgetType() && !o->objectName().isEmpty()) order << o->objectName();
  EXPECT_EQ(order, (QStringList{"Backdrop", "LabelBig", "LabelHidden", "LabelEnd", "PushGo", "PushOff",
                                "TextName", "ListScores"}));
  // Later controls stack above earlier ones: the label is drawn over the backdrop.
  EXPECT_EQ(w->Content()->childAt(15, 25), fw::testing::WidgetOf(w->LabelBig));
  const QRect r = fw::testing::WidgetOf(w->LabelBig)->geometry();
  EXPECT_EQ(r, QRect(10, 20, 200, 30));
  EXPECT_EQ(w->Control<fw::ListBox>("ListScores"), w->ListScores);
  EXPECT_EQ(w->ListScores->ColumnCount(), 3);
}

TEST_F(ControlTableTest, EveryPropertyOfALabelDesignShows) {
  TableWindow* w = TableWindow::Show();
  fw::Label* l = w->LabelBig;
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->Text(), "Ready...");
  QLabel* q = fw::testing::WidgetOf<QLabel>(l);
  EXPECT_EQ(q->font().pixelSize(), 40);
  EXPECT_TRUE(q->font().bold());
  EXPECT_EQ(l->TextColor(), QColor(255, 255, 0));
  EXPECT_TRUE(q->autoFillBackground());
  EXPECT_EQ(q->palette().color(QPalette::Window), QColor(0, 0, 128));
  EXPECT_EQ(q->alignment(), Qt::AlignRight | Qt::AlignVCenter);
  EXPECT_TRUE(fw::testing::WidgetOf(w->LabelHidden)->isHidden());
  EXPECT_FALSE(w->LabelHidden->Visible());
  // A label without a design font keeps the one it inherits.
  EXPECT_EQ(fw::testing::WidgetOf(w->LabelHidden)->font(), w->Content()->font());
  EXPECT_EQ(fw::testing::WidgetOf<QLabel>(w->LabelHidden)->alignment(), Qt::AlignLeft | Qt::AlignTop);
  EXPECT_EQ(w->TextName->Text(), "Ann");
  EXPECT_EQ(fw::testing::WidgetOf<QLineEdit>(w->TextName)->alignment(), Qt::AlignCenter);
}

TEST_F(ControlTableTest, ClicksReachTheHandlersTheTableNames) {
  TableWindow* w = TableWindow::Show();
  fw::testing::Click(w->Control<fw::Label>("LabelEnd"));
  EXPECT_EQ(w->endClicks, 1);
  EXPECT_EQ(w->backdropClicks, 0) << "the label takes its own click";
  fw::testing::ClickWindow(w, 380, 280);
  EXPECT_EQ(w->backdropClicks, 1);
  fw::testing::Click(w->PushGo);
  EXPECT_EQ(w->pushes, 1);
  // A button the design disables does not act, by click or from code.
  auto* off = w->Control<fw::PushButton>("PushOff");
  fw::testing::Click(off);
  off->Push();
  EXPECT_EQ(w->pushes, 1);
}

namespace {

class PanelWindow : public fw::WindowOf<PanelWindow> {
 public:
  PanelWindow() : WindowOf(fw::WindowDesign{"Panel", 400, 300}) {
    AddControls({
        fw::RadioDesign{.name = "RadioFull",
                        .at = {10, 10, 120, 20},
                        .caption = "Full Screen",
                        .value = true,
                        .action = [this] { ++fullChosen; },
                        .to = &RadioFull},
        fw::RadioDesign{.name = "Radio800",
                        .at = {10, 40, 120, 20},
                        .caption = "800x600",
                        .action = [this] { ++smallChosen; },
                        .to = &Radio800},
        fw::LineDesign{.name = "Line1",
                       .x1 = 20,
                       .y1 = 80,
                       .x2 = 300,
                       .y2 = 80,
                       .color = QColor(70, 255, 0),
                       .width = 3,
                       .to = &Line1},
        fw::LabelDesign{
            .name = "LabelVersion", .at = {10, 100, 120, 20}, .text = "v", .release = [this] { ++releases; }},
        fw::ButtonDesign{.name = "PushWeek",
                         .at = {10, 130, 120, 30},
                         .caption = "Week 1",
                         .enter = [this] { ++pointedAt; },
                         .to = &PushWeek},
    });
  }
  fw::RadioButton* RadioFull = nullptr;
  fw::RadioButton* Radio800 = nullptr;
  fw::Line* Line1 = nullptr;
  fw::PushButton* PushWeek = nullptr;
  int fullChosen = 0, smallChosen = 0, releases = 0, pointedAt = 0;
};

}  // namespace

// A radio button selected by its design shows selected without running its action; choosing
// the other runs only the other's.
TEST_F(ControlTableTest, ADesignedSelectionRunsNoActionAndLinesReleasesAndPointingAreWired) {
  PanelWindow* w = PanelWindow::Show();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->RadioFull->Value());
  EXPECT_EQ(w->fullChosen, 0);
  fw::testing::Click(w->Radio800);
  EXPECT_TRUE(w->Radio800->Value());
  EXPECT_FALSE(w->RadioFull->Value());
  EXPECT_EQ(w->smallChosen, 1);
  EXPECT_EQ(w->fullChosen, 0);

  EXPECT_EQ(w->Line1->Color(), QColor(70, 255, 0));
  EXPECT_EQ(w->Line1->X1(), 20);
  EXPECT_EQ(w->Line1->X2(), 300);
  // A 3-pixel line is padded by its width on each side.
  EXPECT_EQ(fw::testing::WidgetOf(w->Line1)->geometry(), QRect(17, 77, 287, 7));

  fw::testing::Click(w->Control<fw::Label>("LabelVersion"));
  EXPECT_EQ(w->releases, 1);
  fw::testing::Hover(w->PushWeek);
  EXPECT_EQ(w->pointedAt, 1);
}

// The designs name families that are not installed ("Times New Roman"); a control shows the
// face Qt's own search for that family would find, in every style the designs use.
TEST_F(ControlTableTest, ADesignedFamilyShowsTheFaceQtWouldFindForIt) {
  for (const QString family : {"Times New Roman", "Times", "Arial", "Courier New", "Liberation Serif"})
    for (const bool bold : {false, true})
      for (const bool italic : {false, true}) {
        QFont asked(family);
        asked.setPixelSize(20);
        asked.setBold(bold);
        asked.setItalic(italic);
        const QFontInfo want(asked);
        const QFontInfo got(fw::MakeFont({family, 20, bold, italic}));
        SCOPED_TRACE(family.toStdString() + (bold ? " bold" : "") + (italic ? " italic" : ""));
        EXPECT_EQ(got.family(), want.family());
        EXPECT_EQ(got.styleName(), want.styleName());
        EXPECT_EQ(got.bold(), want.bold());
        EXPECT_EQ(got.italic(), want.italic());
      }
}

// Qt's generic theme asks for "Sans Serif" for every control without a font of its own (the
// menus); the program names the installed family fontconfig gives for it, which is the face
// Qt's own search would show.
TEST_F(ControlTableTest, TheDefaultFontNamesAnInstalledFamilyShowingTheSameFace) {
  const QFont app = QApplication::font();
  EXPECT_NE(app.family(), "Sans Serif");
  EXPECT_EQ(app.family(), QFontInfo(app).family()) << "the family named is installed";
  QFont generic = app;
  generic.setFamily("Sans Serif");
  EXPECT_EQ(QFontInfo(app).family(), QFontInfo(generic).family());
  EXPECT_EQ(QFontInfo(app).styleName(), QFontInfo(generic).styleName());
}
