#pragma once
// RES("Name") marks a string literal as the name of a named picture or sound when the name is
// kept in a table, a field or a variable instead of being passed straight to Play, PlayLooping,
// Stop, Named or Backdrop. At run time it is nothing but the literal. At build time
// `resgen --check` reads every RES literal (and every literal passed straight to those calls)
// in the files a program is built from, and the build stops with file:line and the name when
// no manifest of that program makes it, so a misspelt name in a table cannot reach a child.
//
// A macro rather than a function so that it works wherever a literal does (constant tables,
// `const char*` fields, designated initialisers); the empty literal in front makes anything
// but a string literal fail to compile, since the check could not see a name built at run time.
// A name built from parts at run time is not checkable: keep its whole expansions in a table of
// RES literals and pick from the table instead.
#define RES(name) "" name
