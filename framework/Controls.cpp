#include "Controls.h"

#include <QAbstractTableModel>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QStyle>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <QMouseEvent>
#include <QPainter>

#include "Database.h"
#include "Window.h"

namespace fw {

QString InstalledFamily(const QString& family) {
  // A family that is not installed (the designs name "Times New Roman") is looked for among
  // every installed font before its substitute is tried; naming the substitute finds the same
  // face at once.
  return QFont::substitute(family);
}

QFont MakeFont(const FontSpec& f) {
  QFont font;
  if (!f.family.isEmpty() && f.family != "System") font.setFamily(InstalledFamily(f.family));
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

void ControlBase::placeRows(int top, int height) {
  placed_ = true;
  top_ = top;
  height_ = height;
  applyRows();
}

void ControlBase::applyRows() {
  if (!placed_) return;
  int y = top_;
  int h = height_;
  if (const Window* w = ParentWindow()) {
    y = w->RowOf(top_);
    if (Elastic()) h = std::max(1, w->RowOf(top_ + height_) - y);
  }
  self_->setGeometry(self_->x(), y, self_->width(), h);
}

// ---- Canvas

Canvas::Canvas(QWidget* parent) : QWidget(parent), ControlBase(this) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_Hover, false);
}

void Canvas::Backdrop(PicName picture) {
  const QString name = QString::fromUtf8(picture.Text());
  backdropName_ = name;
  backdrop_ = Picture();
  // The picture is decoded on a worker while the window is built, and fetched when it is
  // first drawn or asked for.
  backdropPending_ = !name.isEmpty();
  if (backdropPending_) Picture::prefetch(name);
  // A picture that is not embedded is reported now, not when the window is first drawn.
  if (backdropPending_ && !Picture::Exists(name)) BackdropPicture();
  update();
}

const Picture& Canvas::BackdropPicture() const {
  if (backdropPending_) {
    backdropPending_ = false;
    backdrop_ = Picture::named(backdropName_);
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

int Label::TextSize() const {
  const int px = font().pixelSize();
  return px > 0 ? px : QFontMetrics(font()).height();
}

void Label::SetTextSize(int px) {
  QFont f = font();
  f.setPixelSize(px);
  setFont(f);
}

int Label::TextWidth(const QString& text, int px) const {
  QFont f = font();
  if (px > 0) f.setPixelSize(px);
  return QFontMetrics(f).horizontalAdvance(text);
}

int Label::FirstTextSize() {
  if (firstTextSize_ <= 0) firstTextSize_ = TextSize();
  return firstTextSize_;
}

void Label::SetTextColor(const QColor& c) {
  textColor_ = c;
  applyPalette();
}

void Label::SetBackColor(const QColor& c) {
  backColor_ = c;
  applyPalette();
}

void Label::applyPalette() {
  QPalette p = palette();
  p.setColor(QPalette::WindowText, textColor_);
  if (backColor_) p.setColor(QPalette::Window, *backColor_);
  setPalette(p);
  // A label is opaque only in a colour of its own; without one it shows the window behind it,
  // so it never stands out as a grey box on a coloured window.
  setAutoFillBackground(backColor_.has_value());
}

void Label::SetAlignment(Align a, VAlign v) {
  Qt::Alignment h = Qt::AlignLeft;
  if (a == Align::Center) h = Qt::AlignHCenter;
  if (a == Align::Right) h = Qt::AlignRight;
  const Qt::Alignment vert = v == VAlign::Center   ? Qt::AlignVCenter
                             : v == VAlign::Bottom ? Qt::AlignBottom
                                                   : Qt::AlignTop;
  setAlignment(h | vert);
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

void PushButton::SetFocus() {
  SetTabStop(true);
  // As Window::SetFocus: the window becomes the active one only while the program is active.
  if (Window* w = ParentWindow(); w && Window::ProgramActive() && !w->isActiveWindow()) w->activateWindow();
  setFocus(Qt::OtherFocusReason);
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

void RadioButton::ShowValue(bool v) {
  const QSignalBlocker quiet(this);
  setAutoExclusive(false);
  setChecked(v);
  setAutoExclusive(true);
}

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
  // As Window::SetFocus: the window becomes the active one only while the program is active.
  if (Window* w = ParentWindow(); w && Window::ProgramActive() && !w->isActiveWindow()) w->activateWindow();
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

namespace {
// Rows read at once from a shown query.
constexpr int kQueryPage = 64;

// One key of a query's order: an expression, highest first or lowest first.
struct OrderKey {
  QString expr;
  bool descending = false;
};

// The keys of an ORDER BY list ("Score DESC, Date, rowid"); none when the list uses a form
// the rows' positions are not worked out for (NULLS FIRST/LAST, a comma inside parentheses
// or quotes): such a query is numbered row by row instead.
std::optional<QList<OrderKey>> orderKeys(const QString& orderBy) {
  QList<OrderKey> keys;
  for (const QString& part : orderBy.split(',')) {
    QString term = part.trimmed();
    if (term.isEmpty() || term.contains('(') || term.contains('\'') || term.contains('"') ||
        term.contains(QLatin1String("nulls"), Qt::CaseInsensitive))
      return std::nullopt;
    static const QRegularExpression direction("\\s+(ASC|DESC)$", QRegularExpression::CaseInsensitiveOption);
    OrderKey key;
    if (const QRegularExpressionMatch m = direction.match(term); m.hasMatch()) {
      key.descending = m.captured(1).compare(QLatin1String("desc"), Qt::CaseInsensitive) == 0;
      term.truncate(m.capturedStart());
    }
    key.expr = term.trimmed();
    if (key.expr.isEmpty()) return std::nullopt;
    keys << key;
  }
  if (keys.isEmpty()) return std::nullopt;
  return keys;
}

// The order read backwards. The last key is unique, so the rows come exactly reversed; the
// engine sorts NULL lowest in either direction, so they follow too.
QString reversedOrder(const QList<OrderKey>& keys) {
  QStringList terms;
  for (const OrderKey& k : keys) terms << k.expr + (k.descending ? " ASC" : " DESC");
  return terms.join(", ");
}

// A query's FROM clause with one more condition: its own WHERE condition is bracketed, so
// that an OR in it cannot take the added condition in.
QString fromWhere(const QString& from, const QString& condition) {
  static const QRegularExpression where("\\bWHERE\\b", QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch m = where.match(from);
  if (!m.hasMatch()) return from + " WHERE " + condition;
  return from.left(m.capturedEnd()) + " (" + from.mid(m.capturedEnd()).trimmed() + ") AND (" + condition +
         ")";
}
}  // namespace

// The rows of a list box: the rows of a shown query, read a page at a time when first asked
// for (the view asks only for the rows it draws), then the rows given.
class ListModel : public QAbstractTableModel {
 public:
  ListModel(QObject* parent, int columns) : QAbstractTableModel(parent), columns_(columns) {}

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : queryRows_ + static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : columns_; }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid() || role != Qt::DisplayRole) return {};
    return text(i.row(), i.column());
  }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
  }

  QString text(int row, int column) const {
    if (column < 0 || column >= columns_) return {};
    const QStringList* cells = rowCells(row);
    return cells && column < cells->size() ? (*cells)[column] : QString();
  }
  void setColumns(int n) {
    n = std::max(0, n);
    if (n > columns_) {
      beginInsertColumns({}, columns_, n - 1);
      columns_ = n;
      endInsertColumns();
    } else if (n < columns_) {
      beginRemoveColumns({}, n, columns_ - 1);
      columns_ = n;
      endRemoveColumns();
    }
  }
  void append(const QList<QStringList>& rows) {
    if (rows.isEmpty()) return;
    const int r = rowCount();
    beginInsertRows({}, r, r + static_cast<int>(rows.size()) - 1);
    rows_ += rows;
    endInsertRows();
  }
  void clear() {
    beginResetModel();
    rows_.clear();
    query_.reset();
    keys_.reset();
    db_.reset();
    queryRows_ = 0;
    pages_.clear();
    endResetModel();
  }
  bool showQuery(const ListQuery& query) {
    clear();
    auto db = std::make_unique<Database>(query.database);
    const QString count = query.count.isEmpty() ? "SELECT COUNT(*) " + query.from : query.count;
    std::unique_ptr<RecordSet> rs;
    if (db->Connect()) rs = db->SQLSelect(count, query.params);
    db->Close();
    if (!rs || rs->RecordCount() != 1) return false;
    beginResetModel();
    query_ = std::make_unique<ListQuery>(query);
    keys_ = orderKeys(query.orderBy);
    db_ = std::move(db);
    queryRows_ = std::max(0, rs->IdxField(1).IntegerValue());
    endResetModel();
    return true;
  }
  ListRows find(const QString& condition, const QVariantList& params) const {
    ListRows found;
    if (!query_) return found;
    if (!keys_) return findByNumbering(condition, params);
    // The first and the last row meeting the condition come from the order's index; each
    // one's place is the number of rows ordered before it, counted key by key, so the
    // engine counts ranges of an index rather than numbering every row.
    QStringList exprs;
    for (const OrderKey& k : *keys_) exprs << k.expr;
    const QString hits = "SELECT " + exprs.join(", ") + " " + fromWhere(query_->from, condition);
    const QVariantList hitParams = QVariantList(query_->params) + params;
    const auto firstHit = read(hits + " ORDER BY " + query_->orderBy + " LIMIT 1", hitParams);
    const auto lastHit = read(hits + " ORDER BY " + reversedOrder(*keys_) + " LIMIT 1", hitParams);
    if (!firstHit || !lastHit || firstHit->RecordCount() != 1 || lastHit->RecordCount() != 1) return found;
    QVariantList countParams;  // bound in the order the two counts are written
    const QString beforeFirst = rowsBefore(*firstHit, countParams);
    const QString beforeLast = rowsBefore(*lastHit, countParams);
    return foundRows(read("SELECT " + beforeFirst + ", " + beforeLast, countParams).get());
  }
  int rowsRead() const {
    int n = 0;
    for (const QList<QStringList>& page : pages_) n += static_cast<int>(page.size());
    return n;
  }

 private:
  // Numbers every row of the query in its order: for an order whose keys are not worked out.
  ListRows findByNumbering(const QString& condition, const QVariantList& params) const {
    // The condition comes first in the statement, so its parameters bind first.
    const QString sql = "SELECT MIN(n), MAX(n) FROM (SELECT ROW_NUMBER() OVER (ORDER BY " + query_->orderBy +
                        ") - 1 AS n, (" + condition + ") AS hit " + query_->from + ") WHERE hit";
    return foundRows(read(sql, QVariantList(params) + query_->params).get());
  }
  // The first and the last place read as one row of two values; none when nothing was found.
  ListRows foundRows(const RecordSet* rs) const {
    ListRows found;
    if (!rs || rs->RecordCount() != 1 || rs->IdxField(1).IsNull()) return found;
    found.first = rs->IdxField(1).IntegerValue();
    found.last = rs->IdxField(2).IntegerValue();
    if (found.last >= queryRows_) found = {};  // rows stored since the list was filled
    return found;
  }
  // An expression counting the query's rows ordered before the row whose keys `row` holds:
  // for each key, the rows equal on the keys before it and before it on this one. Its
  // parameters are appended to `params`. NULL is the lowest value: first when lowest first,
  // last when highest first.
  QString rowsBefore(const RecordSet& row, QVariantList& params) const {
    QStringList counts;
    QStringList same;
    QVariantList sameValues;
    const auto count = [&](const QString& condition, const QVariantList& values) {
      const QString on = same.isEmpty() ? condition : same.join(" AND ") + " AND " + condition;
      counts << "(SELECT COUNT(*) " + fromWhere(query_->from, on) + ")";
      params << query_->params << sameValues << values;
    };
    for (int i = 0; i < keys_->size(); ++i) {
      const OrderKey& k = (*keys_)[i];
      const QVariant v = row.IdxField(i + 1).Value();
      if (v.isNull()) {
        if (k.descending) count(k.expr + " IS NOT NULL", {});
      } else if (k.descending) {
        count(k.expr + " > ?", {v});
      } else {
        count(k.expr + " < ?", {v});
        count(k.expr + " IS NULL", {});
      }
      same << k.expr + " IS ?";
      sameValues << v;
    }
    return counts.isEmpty() ? QString("0") : "(" + counts.join(" + ") + ")";
  }
  // The connection is open only while reading, so the list holds no file between reads.
  std::unique_ptr<RecordSet> read(const QString& sql, const QVariantList& params) const {
    if (!db_ || !db_->Connect()) return nullptr;
    auto rs = db_->SQLSelect(sql, params);
    db_->Close();
    return rs;
  }
  const QStringList* rowCells(int row) const {
    if (row < 0) return nullptr;
    if (row >= queryRows_) {
      const qsizetype k = row - queryRows_;
      return k < rows_.size() ? &rows_[k] : nullptr;
    }
    const int page = row / kQueryPage;
    auto it = pages_.constFind(page);
    if (it == pages_.constEnd()) {
      // The engine steps over the rows before a page: a page in the list's second half is
      // read from the end, in the reversed order (the last row, shown under the list, costs
      // what the first does).
      const int start = page * kQueryPage;
      const int end = std::min(queryRows_, start + kQueryPage);
      const bool fromEnd = keys_ && queryRows_ - end < start;
      const auto rs = read("SELECT " + query_->columns + " " + query_->from + " ORDER BY " +
                               (fromEnd ? reversedOrder(*keys_) : query_->orderBy) + " LIMIT ? OFFSET ?",
                           QVariantList(query_->params) << (fromEnd ? end - start : kQueryPage)
                                                        << (fromEnd ? queryRows_ - end : start));
      if (!rs) return nullptr;  // read again when next asked for
      QList<QStringList> rows;
      for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
        QVariantList values;
        for (int i = 1; i <= rs->FieldCount(); ++i) values << rs->IdxField(i).Value();
        QStringList cells;
        if (query_->cells) {
          cells = query_->cells(values);
        } else {
          for (const QVariant& v : values) cells << Field(v).StringValue();
        }
        rows << cells;
      }
      if (fromEnd) std::reverse(rows.begin(), rows.end());
      it = pages_.insert(page, rows);
    }
    const qsizetype k = row % kQueryPage;
    return k < it->size() ? &(*it)[k] : nullptr;
  }

  int columns_;
  QList<QStringList> rows_;
  std::unique_ptr<ListQuery> query_;
  std::optional<QList<OrderKey>> keys_;  // none: the order is not worked out key by key
  std::unique_ptr<Database> db_;
  int queryRows_ = 0;
  mutable QHash<int, QList<QStringList>> pages_;
};

ListBox::ListBox(QWidget* parent, int columns)
    : QTableView(parent), ControlBase(this), model_(new ListModel(this, columns)) {
  setModel(model_);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A list is chosen from by click and scrolled; it never keeps the keyboard from the window
  // or its text field.
  setFocusPolicy(Qt::NoFocus);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setShowGrid(false);
  verticalHeader()->hide();
  horizontalHeader()->hide();
  horizontalHeader()->setStretchLastSection(false);
  setWordWrap(false);
  verticalHeader()->setDefaultSectionSize(20);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    if (Change) Change();
  });
  connect(this, &QTableView::clicked, this, [this](const QModelIndex& i) {
    if (CellClick) CellClick(i.row(), i.column());
  });
  connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    if (i.isValid() && CellGotFocus) CellGotFocus(i.row(), i.column());
  });
}

ListBox::~ListBox() = default;

int ListBox::ColumnCount() const { return model_->columnCount(); }

void ListBox::SetColumnCount(int n) {
  model_->setColumns(n);
  applyWidths();
}

void ListBox::SetColumnWidths(const QString& spec) {
  widths_ = spec;
  applyWidths();
}

void ListBox::SetSpareColumn(int column) {
  spare_ = column;
  // The spare column may give up all of its width.
  horizontalHeader()->setMinimumSectionSize(0);
  applyWidths();
}

namespace {
// The width the columns share: the list's inside, less a scroll bar that is always shown (the
// viewport learns of it only when the list is next laid out).
int insideWidth(const QAbstractScrollArea* l) {
  if (l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) {
    const int bar = l->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, l->verticalScrollBar());
    return std::max(0, l->width() - 2 * l->frameWidth() - bar);
  }
  return l->viewport()->width() > 0 ? l->viewport()->width() : l->width();
}
}  // namespace

void ListBox::SetScrollBars(ScrollBar horizontal, ScrollBar vertical) {
  const auto policy = [](ScrollBar b) {
    switch (b) {
      case ScrollBar::Always:
        return Qt::ScrollBarAlwaysOn;
      case ScrollBar::Never:
        return Qt::ScrollBarAlwaysOff;
      case ScrollBar::AsNeeded:
        break;
    }
    return Qt::ScrollBarAsNeeded;
  };
  setHorizontalScrollBarPolicy(policy(horizontal));
  setVerticalScrollBarPolicy(policy(vertical));
  // The columns' share of the width depends on a bar that is always shown.
  applyWidths();
}

void ListBox::applyWidths() {
  if (widths_.isEmpty()) return;
  const QStringList parts = widths_.split(',');
  const int total = insideWidth(this);
  int sum = 0;
  for (int i = 0; i < parts.size() && i < ColumnCount(); ++i) {
    QString p = parts[i].trimmed();
    int w = 0;
    if (p.endsWith('%')) w = total * p.chopped(1).toInt() / 100;
    else w = p.toInt();
    if (w > 0) setColumnWidth(i, w);
    sum += std::max(w, 0);
  }
  if (spare_ >= 0 && spare_ < ColumnCount() && spare_ < parts.size() && sum > total) {
    const int w = std::max(0, columnWidth(spare_) - (sum - total));
    setColumnWidth(spare_, w);
  }
}

void ListBox::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  applyWidths();
}

void ListBox::AddRow(const QStringList& cells) { model_->append({cells}); }

void ListBox::DeleteAllRows() {
  model_->clear();
  verticalScrollBar()->setValue(0);
}

bool ListBox::ShowQuery(const ListQuery& query) {
  const bool ok = model_->showQuery(query);
  verticalScrollBar()->setValue(0);
  return ok;
}

ListRows ListBox::FindQueryRows(const QString& condition, const QVariantList& params) const {
  return model_->find(condition, params);
}

int ListBox::QueryRowsRead() const { return model_->rowsRead(); }

int ListBox::ListCount() const { return model_->rowCount(); }

QString ListBox::Cell(int row, int column) const { return model_->text(row, column); }

int ListBox::ListIndex() const {
  const auto sel = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList{};
  return sel.isEmpty() ? -1 : sel.first().row();
}

void ListBox::SetListIndex(int row) {
  if (row < 0 || row >= ListCount()) {
    clearSelection();
    return;
  }
  selectRow(row);
}

void ListBox::SetSelected(int row) {
  if (row < 0 || row >= ListCount()) return;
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
  const Window* w = ParentWindow();
  drawnY1_ = w ? w->RowOf(y1_) : y1_;
  drawnY2_ = w ? w->RowOf(y2_) : y2_;
  setGeometry(std::min(x1_, x2_) - pad, std::min(drawnY1_, drawnY2_) - pad, std::abs(x2_ - x1_) + 2 * pad + 1,
              std::abs(drawnY2_ - drawnY1_) + 2 * pad + 1);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(color_, width_));
  const QPoint o = pos();
  p.drawLine(x1_ - o.x(), drawnY1_ - o.y(), x2_ - o.x(), drawnY2_ - o.y());
}

}  // namespace fw
