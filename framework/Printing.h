#pragma once
// Printing one page: the platform's print dialog, then the page's graphics to draw on.
// The page goes to the printer when the PrintedPage object ends. The dialog and the printer
// come from the installed printer back-end.
#include <memory>

#include "Picture.h"

class QPrinter;

namespace fw {

class PrintedPage {
 public:
  explicit PrintedPage(std::unique_ptr<QPrinter> printer);
  ~PrintedPage();  // ends the page: it is printed
  PrintedPage(const PrintedPage&) = delete;
  PrintedPage& operator=(const PrintedPage&) = delete;
  // The page's graphics, in the page's own pixel coordinates from its printable top left.
  Graphics& GetGraphics() { return *graphics_; }
  // Scales what is drawn from now on so that a drawing of `width` by `height` pixels, laid
  // out from the top left, lies whole inside the printable area, in proportion. A drawing
  // that fits already is drawn one to one.
  void FitDrawing(int width, int height);

 private:
  std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Graphics> graphics_;
};

// Opens the print dialog (no page setup, no parent window). Returns the page to draw on,
// or nullptr when the user cancels or no printer can be used.
std::unique_ptr<PrintedPage> OpenPrinterDialog();

}  // namespace fw
