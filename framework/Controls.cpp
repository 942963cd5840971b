#include "Controls.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "Window.h"

namespace fw {

QFont MakeFont(const FontSpec& f) {
  QFont font;
  if (!f.family.isEmpty() && f.family != "System") font.setFamily(f.family);
  if (f.size > 0) font.setPixelSize(f.size);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  return font;
}

Window* ControlBase::ParentWindow() const {
  for (QWidget* p = self_->parentWidget(); p; p = p->parentWidget())
    if (auto* w = qobject_cast<Window*>(p)) return w;
  return nullptr;
}

// ---- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent), ControlBase(this) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, false);
}

void Canvas::Backdrop(const QString& name) {
  backdropName_ = name;
  backdrop_ = Picture();
  // The picture is decoded on a worker while the window is built, and fetched when it is
  // first drawn or asked for.
  backdropPending_ = !name.isEmpty();
  if (backdropPending_) Picture::Prefetch(name);
  // A picture that is not embedded is reported now, not when the window is first drawn.
  if (backdropPending_ && !Picture::Exists(name)) BackdropPicture();
  update();
}

const Picture& Canvas::BackdropPicture() const {
  if (backdropPending_) {
    backdropPending_ = false;
    backdrop_ = Picture::Named(backdropName_);
  }
  return backdrop_;
}

void Canvas::SetBackdropPicture(const Picture& p) {
  backdropPending_ = false;
  backdropName_.clear();
  backdrop_ = p;
  update();
}

void Canvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const Picture& pic = BackdropPicture();
  if (!pic.IsNull()) painter.drawImage(0, 0, pic.Image());
  if (Paint) {
    Graphics g(&painter);
    Paint(g);
  }
}

void Canvas::mousePressEvent(QMouseEvent* e) {
  if (MouseDown) {
    MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    e->accept();
    return;
  }
  e->ignore();
}

void Canvas::mouseReleaseEvent(QMouseEvent* e) {
  if (MouseUp) MouseUp(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
  else e->ignore();
}

void Canvas::enterEvent(QEnterEvent*) {
  if (MouseEnter) MouseEnter();
}
void Canvas::leaveEvent(QEvent*) {
  if (MouseExit) MouseExit();
}

// ---- Label

Label::Label(QWidget* parent) : QLabel(parent), ControlBase(this) {
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  applyPalette();
}

void Label::SetFont(const FontSpec& f) { setFont(MakeFont(f)); }

void Label::SetTextColor(const QColor& c) {
  textColor_ = c;
  applyPalette();
}

void Label::SetBackColor(const QColor& c) {
  backColor_ = c;
  transparent_ = false;
  applyPalette();
}

void Label::SetTransparent(bool t) {
  transparent_ = t;
  applyPalette();
}

void Label::applyPalette() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, textColor_);
  if (backColor_) p.setColor(QPalette::Window, *backColor_);
  setPalette(p);
  // An opaque label without its own colour shows the window's colour, as the designs do.
  setAutoFillBackground(!transparent_ && backColor_.has_value());
}

void Label::SetAlignment(Align a) {
  Qt::Alignment h = Qt::AlignLeft;
  if (a == Align::Center) h = Qt::AlignHCenter;
  if (a == Align::Right) h = Qt::AlignRight;
  setAlignment(h | Qt::AlignTop);
}

void Label::mousePressEvent(QMouseEvent* e) {
  if (MouseDown) {
    MouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    e->accept();
    return;
  }
  // Taking the press is what lets the release reach this label.
  if (MouseUp) {
    e->accept();
    return;
  }
  e->ignore();
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  if (MouseUp) {
    MouseUp(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    e->accept();
    return;
  }
  e->ignore();
}

// ---- PushButton

PushButton::PushButton(QWidget* parent) : QPushButton(parent), ControlBase(this) {
  // Buttons never take the keyboard focus: keys belong to the window's key handler.
  setFocusPolicy(Qt::NoFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (Action) Action();
  });
}

void PushButton::Push() {
  if (!isEnabled() || isHidden()) return;
  if (Action) Action();
}

void PushButton::enterEvent(QEnterEvent* e) {
  QPushButton::enterEvent(e);
  if (MouseEnter) MouseEnter();
}

void PushButton::leaveEvent(QEvent* e) {
  QPushButton::leaveEvent(e);
  if (MouseExit) MouseExit();
}

// ---- RadioButton

RadioButton::RadioButton(QWidget* parent) : QRadioButton(parent), ControlBase(this) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QRadioButton::toggled, this, [this](bool on) {
    if (on && Action) Action();
  });
}

void RadioButton::SetValue(bool v) { setChecked(v); }

void RadioButton::SetTextColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, c);
  setPalette(p);
}

// ---- TextField

TextField::TextField(QWidget* parent) : QLineEdit(parent), ControlBase(this) {
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (TextChange) TextChange();
  });
}

void TextField::SetTextColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Text, c);
  setPalette(p);
}

void TextField::SetBackColor(const QColor& c) {
  QPalette p = palette();
  p.setColor(QPalette::Base, c);
  setPalette(p);
}

void TextField::SetAlignment(Align a) {
  if (a == Align::Center) setAlignment(Qt::AlignCenter);
  else if (a == Align::Right) setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  else setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void TextField::SetFocus() {
  if (Window* w = ParentWindow()) w->activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void TextField::keyPressEvent(QKeyEvent* e) {
  if (KeyDown && KeyDown(Key{e->text(), Keyboard::MacCodeOf(e)})) {
    e->accept();
    return;
  }
  QLineEdit::keyPressEvent(e);
}

// ---- ListBox

ListBox::ListBox(QWidget* parent, int columns) : QTableWidget(0, columns, parent), ControlBase(this) {
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  verticalHeader()->hide();
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(false);
  setWordWrap(false);
  verticalHeader()->setDefaultSectionSize(20);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
    if (!filling_ && Change) Change();
  });
  connect(this, &QTableWidget::cellClicked, this, [this](int r, int c) {
    if (CellClick) CellClick(r, c);
  });
  connect(this, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) {
    if (!filling_ && r >= 0 && CellGotFocus) CellGotFocus(r, c);
  });
}

void ListBox::SetColumnCount(int n) {
  setColumnCount(n);
  applyWidths();
}

void ListBox::SetColumnWidths(const QString& spec) {
  widths_ = spec;
  applyWidths();
}

void ListBox::SetHeadings(const QStringList& headings) {
  setHorizontalHeaderLabels(headings);
  horizontalHeader()->show();
}

void ListBox::applyWidths() {
  if (widths_.isEmpty()) return;
  const QStringList parts = widths_.split(',');
  const int total = viewport()->width() > 0 ? viewport()->width() : width();
  for (int i = 0; i < parts.size() && i < columnCount(); ++i) {
    QString p = parts[i].trimmed();
    int w = 0;
    if (p.endsWith('%')) w = total * p.chopped(1).toInt() / 100;
    else w = p.toInt();
    if (w > 0) setColumnWidth(i, w);
  }
}

void ListBox::resizeEvent(QResizeEvent* e) {
  QTableWidget::resizeEvent(e);
  applyWidths();
}

void ListBox::AddRow(const QStringList& cells) {
  filling_ = true;
  const int r = rowCount();
  insertRow(r);
  for (int c = 0; c < cells.size() && c < columnCount(); ++c)
    setItem(r, c, new QTableWidgetItem(cells[c]));
  filling_ = false;
}

void ListBox::AddRows(const QList<QStringList>& rows) {
  if (rows.isEmpty()) return;
  filling_ = true;
  setUpdatesEnabled(false);
  int r = rowCount();
  setRowCount(r + static_cast<int>(rows.size()));
  for (const QStringList& cells : rows) {
    for (int c = 0; c < cells.size() && c < columnCount(); ++c)
      setItem(r, c, new QTableWidgetItem(cells[c]));
    ++r;
  }
  setUpdatesEnabled(true);
  filling_ = false;
}

void ListBox::DeleteAllRows() {
  filling_ = true;
  setRowCount(0);
  filling_ = false;
}

QString ListBox::Cell(int row, int column) const {
  const QTableWidgetItem* it = item(row, column);
  return it ? it->text() : QString();
}

void ListBox::SetCell(int row, int column, const QString& text) {
  if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
  setItem(row, column, new QTableWidgetItem(text));
}

int ListBox::ListIndex() const {
  const auto sel = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
  return sel.isEmpty() ? -1 : sel.first().row();
}

void ListBox::SetListIndex(int row) {
  if (row < 0 || row >= rowCount()) {
    clearSelection();
    return;
  }
  selectRow(row);
}

void ListBox::SetSelected(int row) {
  if (row < 0 || row >= rowCount()) return;
  selectRow(row);
}

int ListBox::ScrollPosition() const { return verticalScrollBar()->value(); }

void ListBox::SetScrollPosition(int row) {
  // Rows just added are laid out first, so that the scroll range knows them.
  executeDelayedItemsLayout();
  updateGeometries();
  // Rows scroll one at a time, so the scroll bar's value is the first visible row.
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  verticalScrollBar()->setValue(std::max(0, row));
}

void ListBox::Refresh() {
  viewport()->update();
  viewport()->repaint();
}

// ---- Line

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2)
    : QWidget(parent), ControlBase(this), x1_(x1), y1_(y1), x2_(x2), y2_(y2) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  place();
}

void Line::SetLineWidth(int w) {
  width_ = std::max(1, w);
  place();
}

void Line::place() {
  const int pad = width_;
  setGeometry(std::min(x1_, x2_) - pad, std::min(y1_, y2_) - pad,
              std::abs(x2_ - x1_) + 2 * pad + 1, std::abs(y2_ - y1_) + 2 * pad + 1);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(color_, width_));
  const QPoint o = pos();
  p.drawLine(x1_ - o.x(), y1_ - o.y(), x2_ - o.x(), y2_ - o.y());
}

}  // namespace fw
