#pragma once
// Who a program is to the desktop: its name (the class of its windows, which its menu entry
// names as StartupWMClass), the name of its menu entry (the desktop file without ".desktop"),
// and the pictures of its window icon. Each program registers its own before main (made by the
// build from the programs' icons, packaging/identity.cmake); the application applies it when
// it starts. Tests register none and keep Qt's defaults.
#include <cstddef>

namespace fw {

struct IconPicture {
  const unsigned char* png;
  std::size_t size;
};

struct ProgramIdentity {
  const char* name = nullptr;
  const char* desktopId = nullptr;
  const IconPicture* icons = nullptr;
  int iconCount = 0;
};

// Called once, from a static initialiser of the program; returns true.
bool RegisterProgramIdentity(const ProgramIdentity& identity);
// The registered identity; its name is null when none was registered.
const ProgramIdentity& RegisteredProgramIdentity();

}  // namespace fw
