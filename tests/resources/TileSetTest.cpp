// The layout of the four tile-set pictures: face cells and their frames, the
// blank face, the tile mask and side image, and which faces must differ.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

#include "resources/Resources.h"

namespace {

constexpr int kCellW = 37, kCellH = 43, kBodyW = 41, kBodyH = 47;
const QColor kCream(244, 230, 180), kDots(252, 242, 180);
const QColor kOlive(132, 130, 68), kTeal(4, 66, 68);

struct SetCase {
  const char* name;
  const char* resource;
  QColor white;
  std::vector<QColor> olive;   // the colours the olive line may take
  std::vector<QColor> ground;  // the colours of the face ground
  std::vector<QColor> blank;   // the colours inside the blank face
  bool sharedPictures;         // 27..30 and 36..39 look alike
};

const SetCase kSets[] = {
    {"MahJongg",
     "TileSet",
     QColor(252, 254, 252),
     {kOlive},
     {kCream, kDots},
     {kCream, kDots},
     false},
    {"Cards",
     "TileSet2",
     QColor(252, 254, 252),
     {kOlive},
     {QColor(252, 254, 132)},
     {QColor(196, 222, 196)},
     true},
    {"Animals",
     "TileSet3",
     QColor(255, 255, 255),
     {QColor(128, 128, 64)},
     {QColor(255, 255, 255)},
     {QColor(247, 231, 181)},
     true},
    {"Icons",
     "TileSet4",
     QColor(252, 254, 252),
     {kOlive, QColor(124, 126, 68)},
     {QColor(255, 255, 255)},
     {kCream, kDots},
     true},
};

QImage Load(const SetCase& set) {
  return quarnell::PictureResource(set.resource).convertToFormat(QImage::Format_RGB32);
}

bool OneOf(const QColor& c, const std::vector<QColor>& colours) {
  for (const QColor& k : colours)
    if (c == k) return true;
  return false;
}

QImage Cell(const QImage& set, int cell) {
  return set.copy((cell % 9) * kCellW, (cell / 9) * kCellH, kCellW, kCellH);
}

// Every cell that is ever drawn: the 42 dealt kinds and the blank face.
std::vector<int> DrawnCells() {
  std::vector<int> cells;
  for (int k = 0; k <= 43; ++k)
    if (k != 35) cells.push_back(k);
  return cells;
}

TEST(TileSet, EveryCellHasItsFrame) {
  for (const SetCase& set : kSets) {
    const QImage image = Load(set);
    ASSERT_FALSE(image.isNull()) << set.name;
    for (int cell : DrawnCells()) {
      SCOPED_TRACE(std::string(set.name) + " cell " + std::to_string(cell));
      const QImage c = Cell(image, cell);
      int faults = 0;
      for (int y = 0; y < kCellH; ++y)
        for (int x = 0; x < kCellW; ++x) {
          const QColor p = c.pixelColor(x, y);
          // White takes the top row and the left column, bottom-left corner
          // included; olive the right column and bottom row, top-right included.
          if (x == kCellW - 1 || (y == kCellH - 1 && x > 0))
            faults += !OneOf(p, set.olive);
          else if (x == 0 || y == 0)
            faults += p != set.white;
        }
      EXPECT_EQ(faults, 0);
    }
  }
}

TEST(TileSet, BlankFaceIsPlainGround) {
  for (const SetCase& set : kSets) {
    SCOPED_TRACE(set.name);
    const QImage blank = Cell(Load(set), 43);
    std::vector<int> seen(set.blank.size(), 0);
    int other = 0;
    for (int y = 1; y < kCellH - 1; ++y)
      for (int x = 1; x < kCellW - 1; ++x) {
        const QColor p = blank.pixelColor(x, y);
        bool known = false;
        for (size_t i = 0; i < set.blank.size(); ++i)
          if (p == set.blank[i]) ++seen[i], known = true;
        other += !known;
      }
    EXPECT_EQ(other, 0);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_GT(seen[i], 0) << "colour " << i;
  }
}

// Each face is a picture on the set's ground: the ground shows around it.
TEST(TileSet, EveryFaceStandsOnItsGround) {
  for (const SetCase& set : kSets) {
    const QImage image = Load(set);
    for (int kind : DrawnCells()) {
      if (kind == 43) continue;
      SCOPED_TRACE(std::string(set.name) + " kind " + std::to_string(kind));
      const QImage c = Cell(image, kind);
      int ground = 0, inner = 0;
      for (int y = 1; y < kCellH - 1; ++y)
        for (int x = 1; x < kCellW - 1; ++x, ++inner)
          ground += OneOf(c.pixelColor(x, y), set.ground);
      EXPECT_GT(ground, inner / 10);
      EXPECT_LT(ground, inner * 95 / 100) << "no picture on the face";
    }
  }
}

int DifferentPixels(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// The class a kind matches in: 27..30 and 36..39 form two classes.
int MatchClass(int kind) {
  return kind >= 27 && kind <= 30 ? 27 : kind >= 36 && kind <= 39 ? 36 : kind;
}

TEST(TileSet, FacesDifferExceptWithinSharedClasses) {
  for (const SetCase& set : kSets) {
    const QImage image = Load(set);
    std::vector<int> kinds = DrawnCells();
    kinds.pop_back();  // the blank face belongs to no kind
    for (size_t i = 0; i < kinds.size(); ++i)
      for (size_t j = i + 1; j < kinds.size(); ++j) {
        const int a = kinds[i], b = kinds[j];
        SCOPED_TRACE(std::string(set.name) + " kinds " + std::to_string(a) + ", " +
                     std::to_string(b));
        const int diff = DifferentPixels(Cell(image, a), Cell(image, b));
        if (set.sharedPictures && MatchClass(a) == MatchClass(b))
          EXPECT_EQ(diff, 0);
        else
          EXPECT_GE(diff, 40);
      }
  }
}

bool MaskWhite(int ox, int oy) { return ox + oy <= 3 || ox + oy >= 83; }

// What shows of the tile body left of and below the face.
QColor ExpectedSide(int ox, int oy) {
  if ((ox == 3 && oy == 43) || (ox == 2 && oy == 44) || (ox == 1 && oy == 45)) return kCream;
  if (ox == 0) return oy >= 5 && oy <= 45 ? kTeal : kOlive;
  if (oy == 46) return ox <= 35 ? kTeal : kOlive;
  return kOlive;
}

TEST(TileSet, MaskAndSideImageFollowTheirRules) {
  for (const SetCase& set : kSets) {
    SCOPED_TRACE(set.name);
    const QImage image = Load(set);
    const QImage mask = image.copy(297, 182, kBodyW, kBodyH);
    const QImage side = image.copy(297, 132, kBodyW, kBodyH);
    int maskFaults = 0, sideFaults = 0, whiteCount = 0;
    for (int oy = 0; oy < kBodyH; ++oy)
      for (int ox = 0; ox < kBodyW; ++ox) {
        const bool white = MaskWhite(ox, oy);
        whiteCount += white;
        maskFaults += mask.pixelColor(ox, oy) != (white ? QColor(Qt::white) : QColor(Qt::black));
        const QColor s = side.pixelColor(ox, oy);
        if (white)
          sideFaults += s != QColor(Qt::black);
        else if (ox <= 3 || oy >= 43)
          sideFaults += s != ExpectedSide(ox, oy);
        else
          sideFaults += s == QColor(Qt::black);  // the face-coloured cell
      }
    EXPECT_EQ(whiteCount, 20);
    EXPECT_EQ(maskFaults, 0);
    EXPECT_EQ(sideFaults, 0);
  }
}

}  // namespace
