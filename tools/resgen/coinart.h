#pragma once
// The US coins as the money race draws them, for every picture of coins in the suite: each
// told apart as a child tells a real one, by its size (in proportion to the real coins), its
// metal (copper penny, the duller nickel, silver others), its edge and its portrait, and
// optionally the value written along its rim.
#include <QPainter>
#include <QPointF>

namespace coinart {

// Whose portrait a coin carries; each is drawn with its own hair, beard or collar, so that
// the faces differ as on the real coins.
enum class Portrait { Lincoln, Jefferson, Roosevelt, Washington, Kennedy };

// A coin as a child tells it apart: its size (in millimetres, as minted), its metal, its
// edge, the portrait and which way it faces, and the value written on it.
enum class Metal { Copper, Nickel, Silver };
struct Coin {
  const char* key;
  double diameter;
  Metal metal;
  bool reeded;
  bool facesRight;
  Portrait portrait;
  const char* top;    // legend along the top of the rim
  const char* value;  // the value along the bottom of the rim
  int cents;
};
// The coins, largest value first: half dollar, quarter, dime, nickel, penny.
extern const Coin kCoins[5];
// The coin worth `cents`, or none.
const Coin* CoinOfCents(int cents);

// A font of `family` at `px` pixels (at least one), antialiased, as the pictures' legends use.
QFont PaintFont(const QString& family, bool bold, double px);

// Draws `coin` round `c` with radius `r`, lying on a table (a shadow below right). Without its
// value legend a child must know the coin by its look, not by reading it.
void DrawCoin(QPainter& p, const Coin& coin, QPointF c, double r, bool valueLegend = true);

}  // namespace coinart
