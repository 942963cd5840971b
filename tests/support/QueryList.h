#pragma once
// A list query shown as a window's list box shows it, for the tests of the stores that build
// the queries: the rows' texts, cell by cell, as a person reads them in the list.
#include <QList>
#include <QStringList>

#include "framework/fw.h"

class QueryListWindow : public fw::WindowOf<QueryListWindow> {
 public:
  QueryListWindow() : WindowOf(fw::WindowDesign{"Query list", 700, 400}) {
    List = AddListBox("List", 10, 10, 680, 380, 5);
  }
  // Shows `query` in the list (as many columns as its cells); false when it cannot be read.
  bool ShowQuery(const fw::ListQuery& query, int columns) {
    List->SetColumnCount(columns);
    return List->ShowQuery(query);
  }
  QList<QStringList> Rows() const {
    QList<QStringList> rows;
    for (int r = 0; r < List->ListCount(); ++r) {
      QStringList cells;
      for (int c = 0; c < List->ColumnCount(); ++c) cells << List->Cell(r, c);
      rows << cells;
    }
    return rows;
  }
  fw::ListBox* List;
};
