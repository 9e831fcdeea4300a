#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "board/model/BoardWindow.h"
#include "board/model/PictureLoader.h"
#include "board/model/SettingsStore.h"
#include "board/model/TileData.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace quarnell {

// The whole state of the board engine, alive for the run. The operations of
// the engine read and write it directly, by the names the game has always
// used for it. Every number starts at 0, every flag false.
struct Board {
  // Tile records, positions 0..144; 1..144 are used.
  std::array<TileData, kTileCount + 1> Tiles{};
  // Tile number per cell, -1 when empty. Only the box x 0..MaxX, y 0..MaxY
  // is kept current; cells outside it may hold an earlier layout's numbers.
  std::array<TileNumber, kGridCells> Grid{};

  std::int16_t MaxX = 0;      // highest GridX of the 144 tiles
  std::int16_t MaxY = 0;      // highest GridY of the 144 tiles
  std::int16_t TopLayer = 0;  // highest layer holding a tile at the last BuildGrid
  std::int16_t OriginX = 0;   // face position of cell (0, 0, 0) on picBoard
  std::int16_t OriginY = 0;

  // Free tiles ascending from position 1, closed by -1.
  std::array<TileNumber, 101> FreeTiles{};
  std::int16_t FreeCount = 0;
  std::int16_t MatchCount = 0;  // matching pairs among the free tiles
  std::int16_t TilesLeft = 0;

  // Faces still to deal at positions 0..DeckCount-1.
  std::array<std::uint8_t, kTileCount + 1> Deck{};
  std::int16_t DeckCount = 0;

  // Tiles taken off, in order of removal, at positions 1..UndoTop.
  std::array<TileNumber, kTileCount + 1> UndoStack{};
  std::int16_t UndoTop = 0;

  // Time of day of the deal, in seconds; a hint moves it 60 earlier, so it
  // may fall below 0.
  std::int32_t StartTime = 0;

  // The current tile-set picture, the source of every face drawn.
  const Surface* TileSetDC = nullptr;

  // Settings values.
  std::int32_t BackColour = 0;
  std::string BackImagePath;
  bool BackIsImage = false;
  bool BackStretch = false;
  bool SoundOn = false;

  // What the engine reaches outside itself.
  BoardWindow* Window = nullptr;
  SettingsStore* Store = nullptr;
  PictureLoader* Loader = nullptr;
  const Clock* Time = nullptr;  // the system clock unless a test sets another
  Random Rnd;

  TileNumber& GridAt(int x, int y, int z) { return Grid[GridIndex(x, y, z)]; }
  TileNumber GridAt(int x, int y, int z) const { return Grid[GridIndex(x, y, z)]; }
  // The Grid cell named by tile t's record.
  TileNumber& CellOf(TileNumber t) {
    const TileData& r = Tiles[t];
    return GridAt(r.GridX, r.GridY, r.Layer);
  }
  TileNumber CellOf(TileNumber t) const {
    const TileData& r = Tiles[t];
    return GridAt(r.GridX, r.GridY, r.Layer);
  }
  // The clock in use: Time, or the system clock.
  const Clock& ClockInUse() const;
};

}  // namespace quarnell
