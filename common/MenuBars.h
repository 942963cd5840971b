#pragma once
// The programs' menu bars. Every window shows its program's bar above its content.
#include "framework/Application.h"

// File (Quit) and Edit (Undo, Cut, Copy, Paste, Delete, Select All).
fw::MenuBarDef MenuBarNB();
// The same menus under the name the other programs use.
fw::MenuBarDef MenuBar1();
// File, Edit and "Print List" with the items "Week 1" to "Week 10", which print nothing
// themselves: the week list is printed from the print window.
fw::MenuBarDef MenuBarPrint();
