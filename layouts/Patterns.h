#pragma once

#include <array>
#include <string_view>

#include "model/Board.h"

namespace quarnell {

// One layout: its name and its stack-height map, one text per row from the
// top, a digit per column (the stack's height) or '.' for none.
struct Pattern {
  std::string_view Name;
  std::array<std::string_view, 8> Rows;  // unused rows are empty
};

// The nine layouts in the order LoadPattern tries them.
extern const std::array<Pattern, 9> PatternTable;

// Gives tiles 1..144 the cells of the layout, numbered by layer, row, column.
// Writes GridX, GridY and Layer only.
void PlacePattern(Board& board, const Pattern& p);

// Places the layout whose name equals cmbPattern's text exactly (nothing
// when none does), then CalcBoardOrigin in every case.
void LoadPattern(Board& board);

}  // namespace quarnell
