// The rubber band of a rectangle, parallelogram, isosceles trapezoid or
// rhombus that follows the mouse while its construction waits for the press
// that fixes its last two vertices.
#pragma once

#include <array>

namespace construct {

struct quad_preview_rec {
  int quad_preview_active = 0;    // 1 while a band is on the board
  char quad_preview_class = ' ';  // 'q', 'n', 'l' or 'p' (construct/quad_vertices.h)
  std::array<int, 2> quad_preview_base{};  // points A and B
  int mouse_x = 0;  // where the band now on the board was drawn
  int mouse_y = 0;

  bool operator==(const quad_preview_rec&) const = default;
};
extern quad_preview_rec quad_preview;

// Draws the band of the active preview at (x, y); drawing it a second time
// at the same place takes it off again.
void paint_quad_preview(int x, int y);

// A mouse move without a button while a preview is active: the band leaves
// the old mouse position and is drawn at (x, y), which is kept.
void follow_quad_preview(int x, int y);

}  // namespace construct
