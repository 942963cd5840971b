/*
 * Builds each bar afresh from one shared File and Edit pair, so a change there reaches all three
 * bars; the print bar then appends a menu of its own.
 */
#include "MenuBars.h"

namespace {
using K = fw::MenuItemDef;

fw::MenuBarDef fileAndEdit(const QString& name) {
  fw::MenuBarDef bar;
  bar.name = name;
  bar.menus.push_back({"FileMenu", "&File", {{"FileQuit", "&Quit", "Ctrl+Q", K::Quit, {}}}});
  bar.menus.push_back({"EditMenu",
                       "&Edit",
                       {
                           {"EditUndo", "&Undo", "Ctrl+Z", K::Undo, {}},
                           {"UntitledMenu1", "-", "", K::Separator, {}},
                           {"EditCut", "Cu&t", "Ctrl+X", K::Cut, {}},
                           {"EditCopy", "&Copy", "Ctrl+C", K::Copy, {}},
                           {"EditPaste", "&Paste", "Ctrl+V", K::Paste, {}},
                           {"EditClear", "&Delete", "", K::Clear, {}},
                           {"UntitledMenu0", "-", "", K::Separator, {}},
                           {"EditSelectAll", "Select &All", "Ctrl+A", K::SelectAll, {}},
                       }});
  return bar;
}
}  // namespace

fw::MenuBarDef MenuBarNB() { return fileAndEdit("MenuBarNB"); }
fw::MenuBarDef MenuBar1() { return fileAndEdit("MenuBar1"); }

fw::MenuBarDef MenuBarPrint() {
  fw::MenuBarDef bar = fileAndEdit("MenuBarPrint");
  fw::MenuDef print{"PrintLists", "Print List", {}};
  // Week 1 breaks the naming pattern: its item is named "List1" but reads "Week 1", while week 2
  // is named "Week2" and reads "Week 2". Code that looks items up by name must allow for this.
  for (int week = 1; week <= 10; ++week)
    print.items.push_back({week == 1 ? QString("List1") : QString("Week%1").arg(week),
                           QString("Week %1").arg(week),
                           "",
                           K::Normal,
                           {}});
  // Added only once filled, since push_back stores a copy that later changes to print would not
  // reach.
  bar.menus.push_back(print);
  return bar;
}
