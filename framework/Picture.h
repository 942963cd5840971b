#pragma once
// Pictures: named resources embedded in each program (loaded on first use and kept),
// pictures read from files or from base64 JPEG text, and new pictures to draw on.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <memory>

class QThreadPool;

#include "ResourceName.h"

namespace fw {

class Canvas;
class Graphics;
class Picture;
namespace testing {
Picture PictureNamed(const QString& name);
}

class Picture {
 public:
  Picture() = default;
  Picture(int width, int height);                      // new transparent picture to draw on
  Picture(int width, int height, const QColor& fill);  // new opaque picture of one colour
  explicit Picture(const QImage& img);

  // The named resource; a null picture when no resource has that name (tried again at
  // the next use).
  static Picture Named(PicName name) { return named(QString::fromUtf8(name.Text())); }
  static bool Exists(const QString& name);
  static bool Exists(PicName name) { return Exists(QString::fromUtf8(name.Text())); }
  // The workers that decode prefetched pictures.
  static QThreadPool& Decoders();
  static Picture FromFile(const QString& path);
  // Base64 text of a JPEG (or PNG) file; a null picture when it does not decode.
  static Picture FromBase64(const QString& text);

  // The picture made as large as fits in width x height, its proportions kept; made smaller it
  // stays crisp (smoothed, never dropped pixels).
  Picture ScaledToFit(int width, int height) const;

  bool IsNull() const { return !img_ || img_->isNull(); }
  int Width() const { return IsNull() ? 0 : img_->width(); }
  int Height() const { return IsNull() ? 0 : img_->height(); }
  const QImage& Image() const;
  QImage& MutableImage();
  // Drawing on the picture.
  Graphics GetGraphics();

 private:
  // By a name that has passed the resource check (a PicName's, a canvas's backdrop), or any
  // name for the tests that hold whole lists of names against the resources.
  static Picture named(const QString& name);
  // Starts decoding a canvas's backdrop on a worker thread, so that a window's pictures are
  // decoded while the window is being built; named() then waits for it if needed.
  static void prefetch(const QString& name);
  friend class Canvas;
  friend Picture testing::PictureNamed(const QString& name);

  std::shared_ptr<QImage> img_;
};

// Drawing state and operations on a picture, a canvas or a printed page.
class Graphics {
 public:
  explicit Graphics(QPaintDevice* device);
  explicit Graphics(QPainter* painter);  // borrow an active painter
  ~Graphics();
  Graphics(const Graphics&) = delete;
  Graphics(Graphics&& o) noexcept;

  int Width() const;
  int Height() const;
  void SetForeColor(const QColor& c) { color_ = c; }
  void SetTextFont(const QString& family) { family_ = family; }
  void SetTextSize(int px) { size_ = px; }
  void SetBold(bool b) { bold_ = b; }
  void SetUnderline(bool b) { underline_ = b; }
  void SetPenWidth(int w) { penWidth_ = w; }
  void FillRect(int x, int y, int w, int h);
  void DrawRect(int x, int y, int w, int h);
  void DrawLine(int x1, int y1, int x2, int y2);
  // Text with its baseline at y (plain text, never markup).
  void DrawString(const QString& text, int x, int y);
  int StringWidth(const QString& text) const;
  // Text typed by a person on one line `maxWidth` wide: drawn at the text size when it fits,
  // else at the largest smaller size that fits, down to `minSize`; at that size a text still
  // too wide is cut with an ellipsis. It never leaves its line, whatever its length, so the
  // lines below stay clear. Returns the text drawn. The text size is left as it was.
  QString DrawStringFitted(const QString& text, int x, int y, int maxWidth, int minSize);
  void DrawPicture(const Picture& p, int x, int y);
  // Scaled or partial: destination rectangle, then the source rectangle.
  void DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh);

 private:
  QFont font() const;
  void usePen();
  QPainter* painter_;
  bool owns_;
  QColor color_ = Qt::black;
  QString family_ = "System";
  int size_ = 12;
  bool bold_ = false, underline_ = false;
  int penWidth_ = 1;
};

}  // namespace fw
