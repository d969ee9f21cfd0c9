// What the transformation tool's files share: its names and sub-modes, and
// the drawing of the picked figure with its copy.
#pragma once

#include "figure/geometry.h"
#include "platform/canvas.h"

namespace board {

inline constexpr const char* change_picture_operation = "change_picture";
// The board's image at set-up, combined under every hatched redraw.
inline constexpr const char* cover_picture_name = "Draw_form.Picture1";

constexpr int submode_pick_polygon = 1;
constexpr int submode_pick_circle = 2;
constexpr int submode_translate = 3;
constexpr int submode_rotate = 4;
constexpr int submode_scale = 5;
constexpr int submode_pick_segment = 6;
constexpr int submode_axial_symmetry = 7;
constexpr int submode_central_symmetry = 8;
constexpr int submode_flip = 14;

void draw_hatched_polygon(const figure::place* places, int count, int colour, platform::fill_style style);
void draw_hatched_circle(figure::place centre, int radius, int colour, platform::fill_style style);
// Clears the board and draws the picked figure hatched, its copy over it
// (hatched when `filled`) and the board's image at set-up under both.
void redraw_polygon_transform(bool filled);
void redraw_circle_transform(bool filled);
// The segment's copy and its letters, taken off again by a second call.
void redraw_segment_transform(int colour);

// Where vertex i of the picked polygon stands for its copy: its own place,
// or its mirrored place while the copy is mirrored.
figure::place polygon_base(int i);
// Palette colour of the polygon copy: 12, or 10 while mirrored.
int polygon_copy_colour();

// A press of the picking sub-modes; false in the other sub-modes.
bool pick_press(int x, int y);

}  // namespace board
