#pragma once
// Start-up as measured by the first paint, for benchmarks and unattended runs of the built
// programs (nothing of it runs unless asked for by the environment):
// FW_REPORT_FIRST_PAINT=1 prints "first-paint <ms> <window title>" on stderr when the first
// window is first drawn (ms since the process started), then "ready <ms>" once the work queued
// behind that paint is done; FW_QUIT_AFTER_FIRST_PAINT=1 then quits through that window's own
// Ctrl+Q menu item. A message box drawn before that is printed as "message <text>" and, in an
// unattended run, answered with its default button as a person would.
class QWidget;

namespace fw::startup {

// Whether either report was asked for.
bool Reporting();
// A window drawn (the window of a widget that received a paint event).
void WindowPainted(QWidget* window);

}  // namespace fw::startup
