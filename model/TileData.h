#pragma once

#include <cstdint>
#include <utility>

namespace quarnell {

// Tile number: 1..144 names a tile, -1 none.
using TileNumber = std::int16_t;
using TilePair = std::pair<TileNumber, TileNumber>;
inline constexpr TileNumber kNoTile = -1;
inline constexpr int kTileCount = 144;

// The record of one tile. A layout writes the cell, the deal the face and the
// drawing the screen position; taking a tile off never touches the record.
struct TileData {
  std::uint8_t GridX = 0;    // column 0..20
  std::uint8_t GridY = 0;    // row 0..20, 0 at the top
  std::uint8_t Layer = 0;    // layer 0..10, 0 at the bottom
  std::uint8_t Face = 0;     // face kind 0..42
  std::int16_t ScreenX = 0;  // face's top-left pixel on picBoard
  std::int16_t ScreenY = 0;
};

// Cell grid: 21 columns, 21 rows, 11 layers, x varying fastest.
inline constexpr int kGridColumns = 21;
inline constexpr int kGridRows = 21;
inline constexpr int kGridLayers = 11;
inline constexpr int kGridCells = kGridColumns * kGridRows * kGridLayers;

constexpr int GridIndex(int x, int y, int z) {
  return x + kGridColumns * y + kGridColumns * kGridRows * z;
}

// Face and body sizes, in pixels.
inline constexpr int kFaceWidth = 37;
inline constexpr int kFaceHeight = 43;
inline constexpr int kBodyWidth = 41;
inline constexpr int kBodyHeight = 47;
inline constexpr int kLayerShift = 4;

}  // namespace quarnell
