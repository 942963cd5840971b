#include "Printing.h"

#include <algorithm>

#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "Backends.h"

namespace fw {

PrintedPage::PrintedPage(std::unique_ptr<QPrinter> printer) : printer_(std::move(printer)) {
  painter_ = std::make_unique<QPainter>();
  if (painter_->begin(printer_.get())) {
    // Coordinates at 72 per inch, the scale the windows are laid out in (one pixel a point):
    // a letter page is then 612 by 792, and a drawing made for the screen fits it the same way.
    const double scale = printer_->resolution() / 72.0;
    painter_->scale(scale, scale);
  }
  graphics_ = std::make_unique<Graphics>(painter_.get());
}

void PrintedPage::FitDrawing(int width, int height) {
  if (!painter_->isActive() || width <= 0 || height <= 0) return;
  const double unit = printer_->resolution() / 72.0;
  const double scale = std::min({1.0, printer_->width() / unit / width, printer_->height() / unit / height});
  painter_->scale(scale, scale);
}

PrintedPage::~PrintedPage() {
  graphics_.reset();
  if (painter_->isActive()) painter_->end();
}

namespace {

// The platform's print dialog: the printer chosen, or null when the person cancels.
std::unique_ptr<QPrinter> AskThePrintDialog() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  QPrintDialog dialog(printer.get(), nullptr);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return printer;
}

}  // namespace

std::unique_ptr<PrintedPage> OpenPrinterDialog() {
  const auto& installed = Installed().printer;
  std::unique_ptr<QPrinter> printer = installed ? installed() : AskThePrintDialog();
  if (!printer) return nullptr;
  return std::make_unique<PrintedPage>(std::move(printer));
}

}  // namespace fw
