#pragma once
// Where a window's texts are drawn, to test that every text is read whole: not cut by its own
// box, not covered by or covering another text or picture, and a list cell inside its column.
#include <QFontMetrics>
#include <QLabel>
#include <QRect>
#include <QStyle>
#include <QTableView>
#include "framework/Controls.h"
#include "framework/testing/Testing.h"

namespace textfit {

// The rectangle a widget covers, in its window's coordinates.
inline QRect InWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

// The rectangle a label's text is drawn in, in its window's coordinates: the lines as the
// label's font lays them out in its box with its alignment and wrapping.
inline QRect DrawnText(const QLabel* l) {
  int flags = static_cast<int>(l->alignment());
  if (l->wordWrap()) flags |= Qt::TextWordWrap;
  const QRect local = QFontMetrics(l->font()).boundingRect(l->contentsRect(), flags, l->text());
  return local.translated(l->mapTo(l->window(), QPoint(0, 0)));
}

// Whether the label's whole text lies inside its own box (a label clips what runs past it).
inline bool ShowsWhole(const QLabel* l) { return InWindow(l).contains(DrawnText(l)); }

// The same of a window's labels.
template <class C, std::enable_if_t<std::is_base_of_v<fw::ControlBase, C>, int> = 0>
inline QRect InWindow(const C* c) {
  return InWindow(fw::testing::WidgetOf(c));
}
inline QRect DrawnText(const fw::Label* l) { return DrawnText(fw::testing::WidgetOf<QLabel>(l)); }
inline bool ShowsWhole(const fw::Label* l) { return ShowsWhole(fw::testing::WidgetOf<QLabel>(l)); }

// Whether a list cell's text fits its column, with the padding the style draws around it.
inline bool CellFits(const fw::ListBox* t, int row, int column) {
  if (row < 0 || row >= t->ListCount() || column < 0 || column >= t->ColumnCount()) return false;
  const QTableView* view = fw::testing::WidgetOf<QTableView>(t);
  const int padding = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
  return QFontMetrics(view->font()).horizontalAdvance(t->Cell(row, column)) + padding <=
         view->columnWidth(column);
}

}  // namespace textfit
