#pragma once

#include <QColor>
#include <QPainter>

namespace quarnell::tools::mahjongg {

// The three inks of the traditional tiles.
inline const QColor kBlue(52, 42, 76);
inline const QColor kGreen(60, 114, 76);
inline const QColor kRed(164, 26, 36);

void Circles(QPainter& p, int count);     // 1..9
void Bamboo(QPainter& p, int count);      // 1..9, the one a bird
void Character(QPainter& p, int number);  // 1..9
void Flower(QPainter& p, int which);      // 0..3
void Wind(QPainter& p, int which);        // 0..3: north, south, east, west
void Plant(QPainter& p, int which);       // 0..3
void Dragon(QPainter& p, int which);      // 0..2: green, white, red

}  // namespace quarnell::tools::mahjongg
