/*
 * Keeps the one preview record, registers it with the figure tables (a reset hook and a hook that
 * rewrites its base points when elements are deleted), and moves the band by painting it at the
 * old mouse position, which takes it off, then at the new one.
 */
#include "construct/quad_preview.h"

#include "construct/quad_vertices.h"
#include "figure/data/registry.h"

namespace construct {

quad_preview_rec quad_preview;

namespace {
const bool registered = figure::register_table(
    {"quad_preview", nullptr, nullptr, [] { quad_preview = {}; }, [](const figure::deleted_element& gone) {
       for (int& point : quad_preview.quad_preview_base) point = gone.follow(figure::element_kind::point, point);
     }});
}  // namespace

void paint_quad_preview(int x, int y) {
  figure::place c, d;
  preview_quadrilateral(quad_preview.quad_preview_class, quad_preview.quad_preview_base[0],
                        quad_preview.quad_preview_base[1], {x, y}, c, d);
}

void follow_quad_preview(int x, int y) {
  if (quad_preview.quad_preview_active == 0) return;
  // This must come before the new position is stored, or the old band would stay on the board.
  paint_quad_preview(quad_preview.mouse_x, quad_preview.mouse_y);
  paint_quad_preview(x, y);
  quad_preview.mouse_x = x;
  quad_preview.mouse_y = y;
}

}  // namespace construct
