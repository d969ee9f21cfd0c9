// Figure transformations: a picked polygon, segment or circle stays where it
// is while a copy of it is moved, turned, scaled, mirrored or flipped by the
// mouse. The points of the figure never move.
#pragma once

#include "figure/geometry.h"

namespace board {

// The mirror image of u in the line through p and q, halves rounded to
// even; (0, 0) when p and q coincide. Products are taken in 64 bits, since
// an axis and points some 800 pixels apart leave the 32-bit range.
figure::place reflect_point_about_line(figure::place u, figure::place p, figure::place q);
// The image of u in the point p.
figure::place reflect_point_through_centre(figure::place u, figure::place p);

// Where `base` lands in the copy: turned by `angle` about `centre`, scaled,
// and carried to `moved_centre`. Growing angles turn clockwise on the board.
figure::place copy_position(figure::place base, figure::place centre, figure::place moved_centre, float scale,
                            float angle);

// The signed angle in (-pi, pi] that turns the direction b0 - b1 into that
// of t0 - t1. When one of the two vectors has no length there is no such
// angle and `kept` is returned.
float recover_rotation_angle(figure::place t1, figure::place t0, figure::place b1, figure::place b0, float kept);

// The items of "图形变换": set-up with a polygon, segment or circle to pick,
// "设置变换方式" opening, its six transformations, and the undo.
void set_polygon_for_change_Click();
void set_change_line_Click();
void set_circle_for_change_Click();
void set_change_type_Click();
void move_part_Click();
void turn_part_Click();
void fd_sx_p_Click();
void zhouduicheng_Click();
void zhongxinduichen_Click();
void turn_over_Click();
void delete_picture_change_Click();

// The board's left button while the tool is chosen; each returns false when
// the board handles the event itself.
bool transformation_mouse_down(int button, int x, int y);
bool transformation_mouse_move(int button, int x, int y);
bool transformation_mouse_up(int button, int x, int y);

void install_transformation_commands();

}  // namespace board
