#include "Draw.h"
#include "TileSet.h"

namespace quarnell::tools {
namespace {

struct Card {
  int rank;  // 1 (ace) .. 9
  int suit;  // 0 hearts, 1 diamonds, 2 clubs, 3 spades
};

// Hearts, diamonds and clubs run ace to nine in rows; the spades fill the rest.
Card CardOf(int kind) {
  if (kind < 27) return {kind % 9 + 1, kind / 9};
  if (kind < 31) return {1, 3};
  if (kind < 35) return {kind - 25, 3};
  if (kind < 40) return {2, 3};
  return {kind - 37, 3};
}

void PlainGround(QImage& cell) { cell.fill(QColor(252, 254, 132)); }
void GreyGreenBlank(QImage& cell) { cell.fill(QColor(196, 222, 196)); }

void CardFace(QPainter& p, int kind) {
  static const char16_t suits[] = u"♥♦♣♠";
  const Card card = CardOf(kind);
  const QColor ink = card.suit < 2 ? QColor(252, 2, 4) : QColor(0, 0, 0);
  const QString rank = card.rank == 1 ? QString("A") : QString::number(card.rank);
  FittedText(p, QPointF(18, 9.5), 20, 13, rank, PixelFont(kSansFont, 30, true), ink);
  FittedText(p, QPointF(18, 29), 27, 21, QString(QChar(suits[card.suit])),
             PixelFont(kSansFont, 40, true), ink);
}

}  // namespace

TileSetStyle CardsStyle() {
  return {232, QColor(252, 254, 252), QColor(132, 130, 68), PlainGround, GreyGreenBlank, CardFace};
}

}  // namespace quarnell::tools
