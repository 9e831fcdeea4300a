#pragma once

#include <algorithm>

#include "tests/support/FakeMachine.h"
#include "tests/support/FakeWindow.h"
#include "tests/support/TilePictures.h"

namespace quarnell::testing {

// A board engine on a fake window with the synthetic tile pictures, whose
// tiles a test places cell by cell. Tiles it does not place are off the
// board, parked in a cell outside the box.
struct HandBoard : FakeMachine {
  static constexpr std::int32_t kBackground = RGB(10, 200, 30);

  explicit HandBoard(int w = 582, int h = 377) : window(w, h) {
    window.tileSet = SyntheticTileSet();
    window.mask = TileMask();
    window.paint = TileSide();
    b.BackColour = kBackground;
  }

  // An empty board with the box 0..maxX, 0..maxY and the given origin.
  void Clear(int maxX, int maxY, int originX = 100, int originY = 60) {
    b.Grid.fill(kNoTile);
    for (int i = 1; i <= kTileCount; ++i) b.Tiles[i] = TileData{20, 20, 10, 0, 0, 0};
    b.MaxX = static_cast<std::int16_t>(maxX);
    b.MaxY = static_cast<std::int16_t>(maxY);
    b.TopLayer = 0;
    b.OriginX = static_cast<std::int16_t>(originX);
    b.OriginY = static_cast<std::int16_t>(originY);
  }

  // Puts tile t on the board in cell (x, y, z) with face kind face.
  void Place(TileNumber t, int x, int y, int z, int face = 0) {
    b.Tiles[t].GridX = static_cast<std::uint8_t>(x);
    b.Tiles[t].GridY = static_cast<std::uint8_t>(y);
    b.Tiles[t].Layer = static_cast<std::uint8_t>(z);
    b.Tiles[t].Face = static_cast<std::uint8_t>(face);
    b.GridAt(x, y, z) = t;
    b.TopLayer = static_cast<std::int16_t>(std::max<int>(b.TopLayer, z));
  }

  Surface& Image() { return window.picBoard(); }
  std::int32_t At(int x, int y) { return window.picBoard().ColourAt(x, y); }

  FakeWindow window;
  Board b{window, machine};
};

}  // namespace quarnell::testing
