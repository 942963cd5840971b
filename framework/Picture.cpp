#include "Picture.h"
#include "Controls.h"

#include <algorithm>

#include <QCoreApplication>
#include <QFontMetrics>
#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QFuture>
#include <QHash>
#include <QResource>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include "Backends.h"

namespace fw {
namespace {
QHash<QString, std::shared_ptr<QImage>>& cache() {
  static QHash<QString, std::shared_ptr<QImage>> c;
  return c;
}
// Names carry no file suffix; telling the decoder the format from the file's signature
// spares probing every image plug-in at start-up.
// An embedded picture is decoded from the program's own bytes where it is stored as it is (no
// copy of it on the heap while it is decoded).
QImage loadResource(const QString& path) {
  QByteArray bytes;
  const QResource res(path);
  if (res.isValid() && res.compressionAlgorithm() == QResource::NoCompression && res.data()) {
    bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(res.data()), res.size());
  } else {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    bytes = f.readAll();
  }
  const char* format = nullptr;
  if (bytes.startsWith("\x89PNG")) format = "PNG";
  else if (bytes.startsWith("\xFF\xD8")) format = "JPEG";
  QImage img;
  if (format) {
    // Told the format, the reader still loads every image plug-in to ask whether it reads
    // that format before it uses its own PNG decoder (three libraries loaded for the first
    // picture); without looking about, it takes the one decoder for the format.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    img = reader.read();
  } else {
    img.loadFromData(bytes);
  }
  // A picture with transparency comes out of the decoder with its colours apart from its alpha;
  // the screen's painter wants them multiplied together, and would multiply them again at every
  // paint. Done here, once, on the decoding thread, at no cost in memory.
  if (img.format() == QImage::Format_ARGB32) img.convertTo(QImage::Format_ARGB32_Premultiplied);
  return img;
}
QHash<QString, QFuture<QImage>>& pending() {
  static QHash<QString, QFuture<QImage>> p;
  return p;
}
}  // namespace

Picture::Picture(int width, int height)
    : img_(std::make_shared<QImage>(std::max(1, width), std::max(1, height),
                                    QImage::Format_ARGB32_Premultiplied)) {
  img_->fill(Qt::transparent);
}

Picture::Picture(int width, int height, const QColor& fill)
    : img_(std::make_shared<QImage>(std::max(1, width), std::max(1, height), QImage::Format_RGB32)) {
  img_->fill(fill);
}

Picture::Picture(const QImage& img) : img_(std::make_shared<QImage>(img)) {}

Picture Picture::ScaledToFit(int width, int height) const {
  if (IsNull()) return *this;
  return Picture(img_->scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

bool Picture::Exists(const QString& name) { return QFile::exists(":/pic/" + name); }

// Two workers of their own, whatever the number of processors: with one worker per processor
// the launcher's first window (seventeen pictures) was drawn about 10 ms later, each new
// thread's start slowing the window being built more than the decoding it shared saved.
QThreadPool& Picture::Decoders() {
  static QThreadPool pool;
  static const bool sized = [] {
    pool.setMaxThreadCount(2);
    // Decoding uses Qt's image readers, which must not outlive the application object: its
    // destructor waits for the pictures still being decoded (as it does for Qt's own workers).
    qAddPostRoutine([] { pool.waitForDone(); });
    return true;
  }();
  (void)sized;
  return pool;
}

void Picture::prefetch(const QString& name) {
  if (name.isEmpty() || cache().contains(name) || pending().contains(name)) return;
  pending().insert(name, QtConcurrent::run(&Decoders(), [name] { return loadResource(":/pic/" + name); }));
}

Picture Picture::named(const QString& name) {
  auto& c = cache();
  if (auto p = pending().find(name); p != pending().end()) {
    QImage img = p.value().result();
    pending().erase(p);
    if (!img.isNull()) c.insert(name, std::make_shared<QImage>(std::move(img)));
  }
  auto it = c.find(name);
  if (it != c.end()) {
    Picture p;
    p.img_ = it.value();
    return p;
  }
  QImage img = loadResource(":/pic/" + name);
  if (img.isNull()) {
    // Not cached: a picture that failed to load is tried again at its next use.
    if (Installed().missingResource) Installed().missingResource("picture " + name);
    return Picture();
  }
  auto shared = std::make_shared<QImage>(std::move(img));
  c.insert(name, shared);
  Picture p;
  p.img_ = shared;
  return p;
}

Picture Picture::FromFile(const QString& path) {
  QImage img(path);
  return img.isNull() ? Picture() : Picture(img);
}

Picture Picture::FromBase64(const QString& text) {
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
  QImage img;
  if (bytes.isEmpty() || !img.loadFromData(bytes)) return Picture();
  return Picture(img);
}

const QImage& Picture::Image() const {
  static const QImage kNull;
  return img_ ? *img_ : kNull;
}

QImage& Picture::MutableImage() {
  if (!img_) img_ = std::make_shared<QImage>(1, 1, QImage::Format_ARGB32_Premultiplied);
  // Named pictures are shared: drawing on one must not change the resource for others.
  if (img_.use_count() > 1) img_ = std::make_shared<QImage>(img_->copy());
  return *img_;
}

Graphics Picture::GetGraphics() { return Graphics(&MutableImage()); }

// ---- Graphics

Graphics::Graphics(QPaintDevice* device) : painter_(new QPainter(device)), owns_(true) {
  painter_->setRenderHint(QPainter::Antialiasing);
  painter_->setRenderHint(QPainter::TextAntialiasing);
  painter_->setRenderHint(QPainter::SmoothPixmapTransform);
}

Graphics::Graphics(QPainter* painter) : painter_(painter), owns_(false) {}

Graphics::Graphics(Graphics&& o) noexcept
    : painter_(o.painter_),
      owns_(o.owns_),
      color_(o.color_),
      family_(o.family_),
      size_(o.size_),
      bold_(o.bold_),
      underline_(o.underline_),
      penWidth_(o.penWidth_) {
  o.painter_ = nullptr;
  o.owns_ = false;
}

Graphics::~Graphics() {
  if (owns_ && painter_) {
    painter_->end();
    delete painter_;
  }
}

int Graphics::Width() const { return painter_ && painter_->device() ? painter_->device()->width() : 0; }
int Graphics::Height() const { return painter_ && painter_->device() ? painter_->device()->height() : 0; }

QFont Graphics::font() const {
  QFont f;
  if (!family_.isEmpty() && family_ != "System") f.setFamily(InstalledFamily(family_));
  f.setPixelSize(std::max(1, size_));
  f.setBold(bold_);
  f.setUnderline(underline_);
  return f;
}

void Graphics::usePen() { painter_->setPen(QPen(color_, penWidth_)); }

void Graphics::FillRect(int x, int y, int w, int h) { painter_->fillRect(x, y, w, h, color_); }

void Graphics::DrawRect(int x, int y, int w, int h) {
  usePen();
  painter_->setBrush(Qt::NoBrush);
  painter_->drawRect(x, y, w - 1, h - 1);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2) {
  usePen();
  painter_->drawLine(x1, y1, x2, y2);
}

void Graphics::DrawString(const QString& text, int x, int y) {
  painter_->setFont(font());
  painter_->setPen(color_);
  painter_->drawText(QPointF(x, y), text);
}

int Graphics::StringWidth(const QString& text) const { return QFontMetrics(font()).horizontalAdvance(text); }

QString Graphics::DrawStringFitted(const QString& text, int x, int y, int maxWidth, int minSize) {
  const int keep = size_;
  minSize = std::max(1, std::min(minSize, size_));
  QString shown = text;
  if (maxWidth > 0) {
    // A first guess from the width at the design size (widths grow about as the size), then
    // one size at a time: even 10,000 characters cost a few measurements.
    const int wide = StringWidth(text);
    if (wide > maxWidth)
      size_ = std::clamp(static_cast<int>(qint64(size_) * maxWidth / std::max(1, wide)), minSize, size_);
    while (size_ < keep && StringWidth(text) <= maxWidth) ++size_;
    while (size_ > minSize && StringWidth(text) > maxWidth) --size_;
    // At the smallest readable size a text still too wide is cut, and shows that it is.
    if (StringWidth(text) > maxWidth) shown = QFontMetrics(font()).elidedText(text, Qt::ElideRight, maxWidth);
  }
  DrawString(shown, x, y);
  size_ = keep;
  return shown;
}

void Graphics::DrawPicture(const Picture& p, int x, int y) {
  if (!p.IsNull()) painter_->drawImage(x, y, p.Image());
}

void Graphics::DrawPicture(const Picture& p, int x, int y, int w, int h, int sx, int sy, int sw, int sh) {
  if (!p.IsNull()) painter_->drawImage(QRect(x, y, w, h), p.Image(), QRect(sx, sy, sw, sh));
}

}  // namespace fw
