#pragma once
// Generated FinalGoodTris tables for the tests of the texture-coordinate and normal step: a
// jittered lattice of terrain triangles around an image grid, some of its vertices moved exactly
// onto cell edges and corners and some without a normal, cut to the grid by the multi-image cut.
// The table thus holds every shape the step meets: vertices shared within a cell, crossing
// points on the borders of neighbouring cells, cell corners inside triangles (the diagonal
// cell), and empty cells.

#include <cstdint>

#include "project/program_state.h"

namespace qlr::test {

struct GeneratedTile {
  int columns = 4, rows = 3;  // image cells
  double span = 0.01;          // a cell's width and height in degrees
  bool mercator = false;
  int lattice = 40;            // lattice squares per side, two triangles each
  std::uint32_t seed = 1;
  // Rewrites some texts so that places differ only in form (a leading blank) or lie a
  // billionth or a few millionths of a degree apart.
  bool varyTexts = false;
};

// A grid of square cells `span` degrees wide from (west, south); for Mercator imagery the rows'
// span is the Mercator height of `span` degrees north of `south`.
void UseImageGrid(Generation& gen, int columns, int rows, double west, double south, double span,
                  bool mercator);

// Sets up gen's grid and settings and fills gen.tables.FinalGoodTris.
void GenerateFinalTable(const GeneratedTile& tile, Generation& gen);

}  // namespace qlr::test
