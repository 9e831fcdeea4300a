#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/BoardWindow.h"
#include "model/TileData.h"
#include "platform/Machine.h"
#include "platform/Random.h"
#include "platform/Surface.h"

namespace quarnell {

// The whole state of the board engine, alive for the run. The operations of the engine read and
// write it directly.
struct Board {
  Board(BoardWindow& window, const Machine& machine)
      : Window(window),
        Time(machine.Time),
        Store(machine.Store),
        Loader(machine.Loader),
        TileSetDC(&window.TileSet()) {}

  // What the engine reaches outside itself.
  BoardWindow& Window;
  const Clock& Time;
  SettingsStore& Store;
  PictureLoader& Loader;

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

  // The current tile-set picture, the source of every face drawn; never null.
  const Surface* TileSetDC;

  // Settings values.
  std::int32_t BackColour = 0;
  std::string BackImagePath;
  bool BackIsImage = false;
  bool BackStretch = false;
  bool SoundOn = false;

  // The background picture at the board's size, kept from one redraw to the next.
  struct {
    std::weak_ptr<const Surface> Source;
    Surface Image;
  } Stretched;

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
};

}  // namespace quarnell
