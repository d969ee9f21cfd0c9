// The point images of the board: four lists, normal and highlighted, small
// (16 x 18, for pen widths 1 and 2) and large (32 x 32). A point sits at
// (2, 2) of a small image and at (5, 5) of a large one. Images are black or
// coloured marks on white, so that copying them with NOT(image XOR board)
// leaves the white part of the board as it was.
#include <array>
#include <cstdlib>
#include <string>

#include "figure/data/settings.h"
#include "figure/paint.h"

namespace figure {

namespace {

struct image_list {
  int width;
  int height;
  int origin;  // where the point sits inside the image
  std::array<platform::canvas_ptr, 31> images{};
};

constexpr int letter_images = 26;

// The mark of a point: a filled disc around the origin.
void draw_mark(platform::canvas& image, int origin, int radius, platform::colour colour) {
  platform::set_fill_style(image, platform::fill_style::solid);
  platform::set_fill_colour(image, colour);
  platform::draw_ellipse(image, origin - radius, origin - radius, origin + radius, origin + radius,
                         colour);
  platform::set_fill_style(image, platform::fill_style::transparent);
}

void draw_letter(platform::canvas& image, int origin, bool large, char letter,
                 platform::colour colour) {
  platform::set_font(image, "Sans", large ? 13 : 7, true);
  platform::set_fore_colour(image, colour);
  platform::set_position(image, origin + (large ? 5 : 3), large ? 3 : 2);
  platform::print_text(image, std::string(1, letter));
}

platform::canvas_ptr blank_image(const image_list& list) {
  return platform::make_canvas(list.width, list.height);
}

// Normal list: 1 unnamed mark, 4 selection mark, 5..30 the letters A..Z.
image_list make_normal_list(bool large) {
  image_list list{large ? 32 : 16, large ? 32 : 18, large ? 5 : 2, {}};
  const int radius = large ? 3 : 2;
  const auto black = platform::palette_colour(0);
  list.images[image_unnamed] = blank_image(list);
  draw_mark(*list.images[image_unnamed], list.origin, radius, black);
  list.images[image_selection] = blank_image(list);
  platform::draw_rectangle(*list.images[image_selection], 0, 0, 2 * list.origin + 1,
                           2 * list.origin + 1, platform::palette_colour(12));
  for (int i = 0; i < letter_images; ++i) {
    auto image = blank_image(list);
    draw_mark(*image, list.origin, radius, black);
    draw_letter(*image, list.origin, large, static_cast<char>('A' + i), black);
    list.images[5 + i] = std::move(image);
  }
  return list;
}

// Highlighted list: 1..26 the letters A..Z in red.
image_list make_highlighted_list(bool large) {
  image_list list{large ? 32 : 16, large ? 32 : 18, large ? 5 : 2, {}};
  const auto red = platform::palette_colour(12);
  for (int i = 0; i < letter_images; ++i) {
    auto image = blank_image(list);
    draw_mark(*image, list.origin, large ? 3 : 2, red);
    draw_letter(*image, list.origin, large, static_cast<char>('A' + i), red);
    list.images[1 + i] = std::move(image);
  }
  return list;
}

const image_list& normal_list(bool large) {
  static const image_list small_list = make_normal_list(false);
  static const image_list large_list = make_normal_list(true);
  return large ? large_list : small_list;
}

const image_list& highlighted_list(bool large) {
  static const image_list small_list = make_highlighted_list(false);
  static const image_list large_list = make_highlighted_list(true);
  return large ? large_list : small_list;
}

bool large_images() { return settings.pen_width > 2; }

// Copies image `number` of `list` so that its origin lands on (x, y). An
// image that does not exist paints nothing, and neither does a place of 1000
// or more in either coordinate (a point not placed yet sits at -1000).
void copy_image(platform::canvas& target, const image_list& list, int number, int x, int y) {
  if (std::abs(x) >= 1000 || std::abs(y) >= 1000) return;
  if (number < 1 || number >= static_cast<int>(list.images.size())) return;
  const auto& image = list.images[number];
  if (!image) return;
  platform::copy_block(target, x - list.origin, y - list.origin, list.width, list.height, *image, 0,
                       0, platform::raster_op::not_source_xor);
}

// A blank name is an unnamed point too (a midpoint the sentence does not
// name): it shows, and is taken off, as the unnamed mark it was painted as.
int name_image(const std::string& name) {
  if (name.empty() || name == " ") return image_unnamed;
  return static_cast<unsigned char>(name[0]) - 60;
}

}  // namespace

void paint_point_image(platform::canvas& target, int x, int y, int image) {
  copy_image(target, normal_list(large_images()), image, x, y);
}

void paint_point_bitmap(platform::canvas& target, int x, int y, const std::string& name) {
  paint_point_image(target, x, y, name_image(name));
}

void paint_point(platform::canvas& target, point_layer_rec& layer) {
  if (layer.drawn == 0) return;
  paint_point_bitmap(target, layer.x, layer.y, layer.name);
  layer.drawn = layer.drawn == 1 ? 2 : 1;
}

void paint_point_highlighted(platform::canvas& target, int point, int x, int y) {
  if (point < 1 || point > max_points) return;
  const std::string& name = point_at(point).name;
  if (name.empty()) return;
  copy_image(target, highlighted_list(large_images()), static_cast<unsigned char>(name[0]) - 64, x,
             y);
}

void paint_point_letter(int point) {
  if (point < 1 || point > max_points) return;
  const auto& layer = point_at(point);
  if (layer.name.empty() || layer.name[0] < 'A' || layer.name[0] > 'Z') return;
  paint_point_image(board(), layer.x, layer.y, image_unnamed);
  paint_point_image(board(), layer.x, layer.y, name_image(layer.name));
}

}  // namespace figure
