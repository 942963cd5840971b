#pragma once
// Controls of the windows, with the properties the window designs use. Texts are always
// plain text: a typed name or a file's content is never read as markup.
//
// Each control is drawn by a Qt widget that it keeps to itself (a private base): program code
// sees only the control's own properties, so that a text, a font or a place is set one way.
// The framework's windows reach the widget as the control's friends, and so does the testing
// layer (testing::ControlAccess), which lets a test read what the control does not say.
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVariantList>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

#include "Keyboard.h"
#include "Picture.h"

namespace fw {

class Window;
namespace testing {
struct ControlAccess;
}

// A control's font. The size is in pixels, one for each point of the window's layout (laid
// out at 72 dpi), so text keeps its place in its box whatever the screen's resolution.
struct FontSpec {
  QString family = "System";
  int size = 0;  // 0: the platform's default size
  bool bold = false;
  bool italic = false;
  bool underline = false;
  // The platform's font untouched: a control given this keeps the font it inherits.
  bool IsDefault() const { return family == "System" && size == 0 && !bold && !italic && !underline; }
};
QFont MakeFont(const FontSpec& f);
// The installed family that shows `family` (itself when it is installed).
QString InstalledFamily(const QString& family);

enum class Align { Default = 0, Left = 1, Center = 2, Right = 3 };
// Where a label's text sits in the height of its box.
enum class VAlign { Top, Center, Bottom };

// Mixin for the properties every control shares.
class ControlBase {
 public:
  explicit ControlBase(QWidget* self) : self_(self) {}
  virtual ~ControlBase() = default;
  // The place and size in the window's design: where a window's layout is fitted to a shorter
  // content area (fw::RowFit), the control is drawn where its design row is drawn, and the
  // program still reads and sets the design's numbers.
  int Left() const { return self_->x(); }
  int Top() const { return placed_ ? top_ : self_->y(); }
  int Width() const { return self_->width(); }
  int Height() const { return placed_ ? height_ : self_->height(); }
  void SetLeft(int v) { self_->move(v, self_->y()); }
  void SetTop(int v) { placeRows(v, Height()); }
  void SetWidth(int v) { self_->resize(v, self_->height()); }
  void SetHeight(int v) { placeRows(Top(), v); }
  bool Visible() const { return !self_->isHidden(); }
  void SetVisible(bool v) { self_->setVisible(v); }
  bool Enabled() const { return self_->isEnabled(); }
  void SetEnabled(bool v) { self_->setEnabled(v); }
  QString Name() const { return self_->objectName(); }
  Window* ParentWindow() const;

 protected:
  // A list that scrolls may be drawn shorter than its design when the layout is fitted.
  virtual bool Elastic() const { return false; }
  // Draws the control where the window's fitted layout puts its design rows.
  virtual void applyRows();

 private:
  friend class Window;
  friend struct testing::ControlAccess;
  void placeRows(int top, int height);
  QWidget* self_;
  bool placed_ = false;
  int top_ = 0;
  int height_ = 0;
};

// What each control grants the framework's windows and the testing layer: its widget.
#define FW_CONTROL_FRIENDS \
  friend class Window;     \
  friend struct testing::ControlAccess;

// Picture canvas: shows a backdrop picture at its top left and reacts to the mouse.
class Canvas : private QWidget, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  explicit Canvas(QWidget* parent);
  // Named picture resource as backdrop (no name: none).
  void Backdrop(PicName name);
  void SetBackdropPicture(const Picture& p);
  const Picture& BackdropPicture() const;
  QString BackdropName() const { return backdropName_; }
  // Extra drawing over the backdrop.
  std::function<void(Graphics&)> Paint;
  std::function<bool(int, int)> MouseDown;
  std::function<void(int, int)> MouseUp;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;
  void Refresh() { update(); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  mutable Picture backdrop_;
  QString backdropName_;
  mutable bool backdropPending_ = false;
};

class Label : private QLabel, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  explicit Label(QWidget* parent);
  QString Text() const { return text(); }
  void SetText(const QString& t) { setText(t); }
  void SetFont(const FontSpec& f);
  // The text's size in pixels (where the font was given in points: the height of its lines).
  int TextSize() const;
  // The same font at another pixel size.
  void SetTextSize(int px);
  // How many pixels wide `text` is drawn in the label's font at `px` pixels (0: its own size).
  int TextWidth(const QString& text, int px = 0) const;
  // The text size the label had when this was first asked: the size a label shown smaller for
  // one long text goes back to (see common/TextFit).
  int FirstTextSize();
  void SetTextColor(const QColor& c);
  QColor TextColor() const { return textColor_; }
  void SetBackColor(const QColor& c);  // makes the label opaque with this colour
  void SetAlignment(Align a, VAlign v = VAlign::Top);
  void SetMultiline(bool m) { setWordWrap(m); }
  std::function<bool(int, int)> MouseDown;
  std::function<void(int, int)> MouseUp;

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;

 private:
  void applyPalette();
  int firstTextSize_ = 0;
  QColor textColor_ = Qt::black;
  std::optional<QColor> backColor_;
};

class PushButton : private QPushButton, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  explicit PushButton(QWidget* parent);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  void SetFont(const FontSpec& f) { setFont(MakeFont(f)); }
  // Pushing from code runs the action as a click does; nothing while disabled or hidden.
  void Push();
  // Buttons take no keyboard focus (keys belong to the window's key handler) unless made tab
  // stops: Tab then moves between the tab stops of the window, in design order, and Space
  // pushes the focused one.
  void SetTabStop(bool on) { setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus); }
  // Makes the button a tab stop and gives it the keyboard focus.
  void SetFocus();
  std::function<void()> Action;
  // The pointer entering and leaving the button.
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;

 protected:
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;
};

class RadioButton : private QRadioButton, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  explicit RadioButton(QWidget* parent);
  bool Value() const { return isChecked(); }
  void SetValue(bool v);
  // Shows the button selected or not without running its action; unlike SetValue(false) this
  // can leave every button of the group unselected.
  void ShowValue(bool v);
  QString Caption() const { return text(); }
  void SetCaption(const QString& c) { setText(c); }
  void SetFont(const FontSpec& f) { setFont(MakeFont(f)); }
  void SetTextColor(const QColor& c);
  std::function<void()> Action;  // runs when the button becomes selected
};

class TextField : private QLineEdit, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  explicit TextField(QWidget* parent);
  QString Text() const { return text(); }
  void SetText(const QString& t) { setText(t); }
  void SetFont(const FontSpec& f) { setFont(MakeFont(f)); }
  void SetTextColor(const QColor& c);
  void SetBackColor(const QColor& c);
  void SetAlignment(Align a);
  void SetFocus();
  std::function<void()> TextChange;
  // Returns true when the field should not take the key.
  std::function<bool(const Key&)> KeyDown;

 protected:
  void keyPressEvent(QKeyEvent*) override;
};

// Rows a list box reads from a database as it shows them.
struct ListQuery {
  QString database;  // path of the database file (never created by reading it)
  QString columns;   // the select list
  QString from;      // "FROM ... WHERE ...", ? for each parameter
  QVariantList params;
  // Must give every row one place, so that pages read at different times fit together:
  // end it with a unique key (rowid). Its keys ("Score DESC, Date, rowid") also let the list
  // read its second half from the end and count its way to the rows it finds; a key with
  // parentheses or quotes, or NULLS FIRST/LAST, makes it number the rows one by one instead.
  QString orderBy;
  // The row's cells from its values; none: each value's text.
  std::function<QStringList(const QVariantList&)> cells;
  // A statement counting the rows (same parameters) where COUNT(*) over `from` would walk
  // every row; empty: that COUNT(*).
  QString count;
};

// The first and last list rows that meet a condition; -1 when none does.
struct ListRows {
  int first = -1;
  int last = -1;
};

class ListModel;

// A list of rows of plain-text cells. Its rows are given (AddRow) or are a query's, read from
// the database a page at a time as they come into view (ShowQuery); the list holds only what
// it has shown.
class ListBox : private QTableView, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  ListBox(QWidget* parent, int columns);
  ~ListBox() override;
  bool Elastic() const override { return true; }
  int ColumnCount() const;
  void SetColumnCount(int n);
  // "30%,20%,25%,25%" or pixel widths "100,50".
  void SetColumnWidths(const QString& spec);
  // Pixel widths are given for the list's whole width; where its inside is narrower (a scroll
  // bar that is always shown), this column (a blank spacer) gives up the difference, as far as
  // it can, so that the other columns show whole. -1: none does.
  void SetSpareColumn(int column);
  void SetFont(const FontSpec& f) { setFont(MakeFont(f)); }
  void AddRow(const QStringList& cells);
  // Empties the list (rows added and a shown query alike) and scrolls back to its top.
  void DeleteAllRows();
  // Shows the rows of a query in place of the list's rows. The count comes from the
  // database; the rows themselves are read a page at a time when they are drawn or a cell is
  // asked for, so a long list costs what it shows. False (and an empty list) when the
  // database cannot be read.
  bool ShowQuery(const ListQuery& query);
  // The list rows of the first and the last row of the shown query that meet the condition,
  // an SQL expression over the query's table with ? parameters. The database finds them: no
  // row is read into the list.
  ListRows FindQueryRows(const QString& condition, const QVariantList& params = {}) const;
  // How many rows of the shown query have been read so far.
  int QueryRowsRead() const;
  int ListCount() const;
  QString Cell(int row, int column) const;
  int ListIndex() const;
  void SetListIndex(int row);
  int LastIndex() const { return ListCount() - 1; }
  // Selects the row, replacing the earlier selection (single selection).
  void SetSelected(int row);
  // When each scroll bar shows: while the rows or columns overflow the list (the default),
  // always, or never. An always-shown vertical bar takes its width from the spare column.
  enum class ScrollBar { AsNeeded, Always, Never };
  void SetScrollBars(ScrollBar horizontal, ScrollBar vertical);
  // The row shown at the top of the list (scrolled as far as the rows allow).
  int ScrollPosition() const;
  void SetScrollPosition(int row);
  // Redraws at once, erasing the background first.
  void Refresh();
  std::function<void()> Change;
  std::function<void(int, int)> CellClick;
  std::function<void(int, int)> CellGotFocus;

 protected:
  void resizeEvent(QResizeEvent*) override;

 private:
  void applyWidths();
  ListModel* model_;
  QString widths_;
  int spare_ = -1;
};

// A straight line between two points of the window.
class Line : private QWidget, public ControlBase {
  Q_OBJECT
  FW_CONTROL_FRIENDS
 public:
  Line(QWidget* parent, int x1, int y1, int x2, int y2);
  void SetColor(const QColor& c) {
    color_ = c;
    update();
  }
  QColor Color() const { return color_; }
  // The x coordinates of the end points (a line is moved or stretched by these, not by Left).
  int X1() const { return x1_; }
  int X2() const { return x2_; }
  void SetX1(int x) {
    x1_ = x;
    place();
  }
  void SetX2(int x) {
    x2_ = x;
    place();
  }
  void SetLineWidth(int w);

 protected:
  void paintEvent(QPaintEvent*) override;
  void applyRows() override { place(); }

 private:
  void place();
  int x1_, y1_, x2_, y2_;
  int drawnY1_ = 0, drawnY2_ = 0;  // where the window's fitted layout draws y1 and y2
  int width_ = 1;
  QColor color_ = Qt::black;
};

// ---- Designs: a window's controls written as one table, in design order.

struct Bounds {
  int left = 0, top = 0, width = 0, height = 0;
};

// A label. A design's font left as FontSpec{} keeps the platform's font.
struct LabelDesign {
  QString name;
  Bounds at;
  QString text;
  FontSpec font;
  QColor color = Qt::black;
  std::optional<QColor> back;  // opaque in this colour; none: transparent
  Align align = Align::Default;
  VAlign valign = VAlign::Top;
  bool multiline = false;
  bool visible = true;
  std::function<void()> click;    // a press on the label
  std::function<void()> release;  // the release of a press on the label
  Label** to = nullptr;           // the member that keeps the control
};

struct ButtonDesign {
  QString name;
  Bounds at;
  QString caption;
  FontSpec font;
  bool visible = true;
  bool enabled = true;
  std::function<void()> action;
  std::function<void()> enter;  // the pointer entering the button
  PushButton** to = nullptr;
};

// A picture canvas; with a click it is the designs' picture button.
struct CanvasDesign {
  QString name;
  Bounds at;
  PicName picture;  // backdrop picture; none: none
  bool visible = true;
  std::function<void()> click;
  Canvas** to = nullptr;
};

struct RadioDesign {
  QString name;
  Bounds at;
  QString caption;
  FontSpec font;
  std::optional<QColor> color;
  bool value = false;  // selected from the start (without running the action)
  bool visible = true;
  std::function<void()> action;
  RadioButton** to = nullptr;
};

struct FieldDesign {
  QString name;
  Bounds at;
  QString text;
  FontSpec font;
  std::optional<QColor> color;
  std::optional<QColor> back;
  Align align = Align::Default;
  bool visible = true;
  std::function<bool(const Key&)> keyDown;  // true: the field does not take the key
  std::function<void()> textChange;
  TextField** to = nullptr;
};

struct ListDesign {
  QString name;
  Bounds at;
  int columns = 1;
  QString widths;  // as SetColumnWidths takes them; empty: the list's own
  FontSpec font;
  bool visible = true;
  ListBox** to = nullptr;
};

// A straight line between two points of the window.
struct LineDesign {
  QString name;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  QColor color = Qt::black;
  int width = 1;
  bool visible = true;
  Line** to = nullptr;
};

using ControlDesign =
    std::variant<LabelDesign, ButtonDesign, CanvasDesign, RadioDesign, FieldDesign, ListDesign, LineDesign>;

}  // namespace fw
