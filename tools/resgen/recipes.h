// The recipe dispatch tables of resgen.
//
// To add a recipe (coins, clock faces, cards, letters ...):
//   1. write a function with the PictureRecipe or SoundRecipe signature in pictures.cpp / sounds.cpp
//      (or a new .cpp added to tools/resgen/CMakeLists.txt);
//   2. add one row {"name", function} to pictureRecipes() or soundRecipes();
//   3. document its arguments in the comment above the function and use it in a manifest.
// A recipe reports any problem by throwing resgen::LineError; resgen then prints the manifest line and
// exits non-zero, so the build fails and no missing or half-made resource is ever embedded.
#pragma once

#include "manifest.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QString>

#include <functional>

class QPainter;
class QRectF;

namespace resgen {

// Draws the whole picture for `line` into `image` (line.width x line.height, ARGB32 premultiplied,
// initially fully transparent).
using PictureRecipe = std::function<void(const Line& line, QImage& image)>;
// Writes the WAV file `wavPath` (16-bit PCM, mono, 22050 or 44100 Hz) for `line`.
// `workDir` is a private scratch folder that is removed afterwards.
using SoundRecipe = std::function<void(const Line& line, const QString& wavPath, const QString& workDir)>;

const QMap<QString, PictureRecipe>& pictureRecipes();
// The picture of one manifest line, drawn by its recipe (line.width x line.height, ARGB32
// premultiplied, transparent where the recipe draws nothing). Throws LineError.
QImage drawPicture(const Line& line);

// Recipes kept in their own files (coinsclocks.cpp).
void recipeCoins(const Line& line, QImage& image);
void recipeClockFace(const Line& line, QImage& image);
const QMap<QString, SoundRecipe>& soundRecipes();

// Animals and foods no emoji shows, and the rainbows of the colour lessons (creatures.cpp).
void recipeDrawn(const Line& line, QImage& image);
void recipeRainbow(const Line& line, QImage& image);

// Recipes of the presidents program (presidents.cpp).
void recipePortrait(const Line& line, QImage& image);
void recipeMarch(const Line& line, const QString& wavPath, const QString& workDir);

// ---- drawing helpers shared by picture recipes (pictures.cpp) ----

// Parses "red", "#rrggbb", "#aarrggbb", "transparent", "r,g,b" or "r,g,b,a"; throws LineError when invalid.
QColor parseColor(const QString& text);
// Emoji text from "1F34E", "1F468+200D+1F469" (one sequence) or a literal emoji. Throws on bad hex.
QString emojiSequence(const QString& spec);
// Splits "1F34E 1F34C" into sequences.
QStringList emojiList(const QString& spec);
// Renders one emoji sequence in colour (Noto Color Emoji), cropped to its drawn pixels.
// Throws LineError when the font is missing or draws nothing.
QImage renderEmoji(const QString& sequence);
// Draws `img` scaled to fit `box` (keeping its aspect ratio), centred.
void drawFitted(QPainter& p, const QImage& img, const QRectF& box);
// Largest pixel size <= maxPx at which `text` fits `box` in one line with the given family/weight.
int fittingPixelSize(const QString& text, const QString& family, bool bold, const QRectF& box, int maxPx);

// ---- external tool helpers shared by sound recipes (sounds.cpp) ----

// Runs a program; throws LineError with its output when it cannot start, fails or times out.
void runTool(const QString& program, const QStringList& arguments, int timeoutMs = 60000);

}  // namespace resgen
