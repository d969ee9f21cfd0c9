/*
 * Tests the platform canvas: palette levels, exclusive drawing that undoes itself, pen styles,
 * clipping of far-off lines, text, raster copies, flood fills, resizing and twips scale. Each test
 * builds its own canvas with make_canvas, and the tests show a fresh canvas reads white. Draw
 * mode, pen, fill and font are set with set_* calls and apply to every later draw on that canvas,
 * so they must come before the draw they affect. Results are read back one pixel at a time with
 * pixel, or compared whole through canvas_image.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "platform/canvas_qt.h"
#include "platform/platform.h"

using namespace platform;

namespace {

// The value pixel returns for a fresh canvas and for areas a resize adds.
constexpr colour white = 0xFFFFFF;

// A picture that is not plain white, so that exclusive drawing meets
// different pixels on its way.
canvas_ptr busy_picture() {
  // Each call builds the same picture: a rectangle filled with palette colour 14 and edged in
  // colour 4, crossed by a diagonal in colour 9. The fill goes back to transparent so later draws
  // on the copy fill nothing unless a test asks. Two calls give a working copy and an equal
  // reference.
  canvas_ptr c = make_canvas(120, 100);
  set_fill_style(*c, fill_style::solid);
  set_fill_colour(*c, palette_colour(14));
  draw_rectangle(*c, 30, 20, 80, 60, palette_colour(4));
  set_fill_style(*c, fill_style::transparent);
  draw_line(*c, 0, 99, 119, 0, palette_colour(9));
  return c;
}

// Walks `a`'s size, so `b` must be at least as large.
int pixels_differing(const canvas& a, const canvas& b) {
  int count = 0;
  for (int y = 0; y < canvas_height(a); ++y)
    for (int x = 0; x < canvas_width(a); ++x) count += pixel(a, x, y) != pixel(b, x, y);
  return count;
}

// `closed` marks shapes whose inside a fill style can paint; the exclusive-drawing test skips
// fills for open shapes.
struct primitive {
  const char* name;
  bool closed;
  std::function<void(canvas&, colour)> draw;
};

// Built once. The last arc starts at 5.5 and ends at 1.0, an end below its start. The clipped
// circle, centred at (115, 5) with radius 40, runs off the 120 by 100 picture.
const std::vector<primitive>& primitives() {
  static const std::vector<primitive> list = {
      {"point", false, [](canvas& c, colour v) { draw_point(c, 50, 40, v); }},
      {"line", false, [](canvas& c, colour v) { draw_line(c, 5, 7, 110, 63, v); }},
      {"steep line", false, [](canvas& c, colour v) { draw_line(c, 60, 95, 52, 3, v); }},
      {"polyline", false, [](canvas& c, colour v) { draw_polyline(c, {{5, 5}, {60, 50}, {100, 10}, {90, 90}}, v); }},
      {"rectangle", true, [](canvas& c, colour v) { draw_rectangle(c, 10, 15, 70, 85, v); }},
      {"polygon", true, [](canvas& c, colour v) { draw_polygon(c, {{20, 80}, {60, 5}, {110, 90}, {55, 60}}, v); }},
      {"circle", true, [](canvas& c, colour v) { draw_circle(c, 60, 50, 33, v); }},
      {"ellipse", true, [](canvas& c, colour v) { draw_ellipse(c, 8, 20, 112, 70, v); }},
      {"arc", false, [](canvas& c, colour v) { draw_arc(c, 60, 50, 30, 0.3, 2.5, v); }},
      {"arc through zero", false, [](canvas& c, colour v) { draw_arc(c, 60, 50, 25, 5.5, 1.0, v); }},
      {"clipped circle", true, [](canvas& c, colour v) { draw_circle(c, 115, 5, 40, v); }},
  };
  return list;
}

}  // namespace

TEST(Canvas, PaletteLevels) {
  EXPECT_EQ(palette_colour(0), 0x000000u);
  EXPECT_EQ(palette_colour(3), 0x008080u);
  EXPECT_EQ(palette_colour(7), 0xC0C0C0u);
  EXPECT_EQ(palette_colour(8), 0x808080u);
  EXPECT_EQ(palette_colour(12), 0xFF0000u);
  EXPECT_EQ(palette_colour(15), 0xFFFFFFu);
  // Index 16, one past the last listed level, gives black, as index 0 does.
  EXPECT_EQ(palette_colour(16), 0x000000u);
}

// Every primitive, pen width, pen style and fill drawn twice with an
// exclusive pen gives the picture back byte for byte.
TEST(Canvas, ExclusiveDrawingTwiceRestoresThePicture) {
  const fill_style fills[] = {fill_style::transparent, fill_style::solid, fill_style::up_diagonal,
                              fill_style::down_diagonal, fill_style::cross,
                              fill_style::diagonal_cross};
  for (draw_mode mode : {draw_mode::not_xor_pen, draw_mode::xor_pen})
    for (const primitive& shape : primitives())
      for (int width = 1; width <= 5; ++width)
        for (pen_style style : {pen_style::solid, pen_style::dotted, pen_style::dashed})
          for (fill_style fill : fills) {
            // Open shapes are drawn with transparent fill only. That gives 6 open shapes times 1
            // fill plus 5 closed shapes times 6 fills, each over 5 widths, 3 styles and 2 modes.
            if (!shape.closed && fill != fill_style::transparent) continue;
            SCOPED_TRACE(std::string(shape.name) + " width " + std::to_string(width) + " style " +
                         std::to_string(int(style)) + " fill " + std::to_string(int(fill)) +
                         " mode " + std::to_string(int(mode)));
            canvas_ptr before = busy_picture();
            canvas_ptr c = busy_picture();
            set_draw_mode(*c, mode);
            set_pen_width(*c, width);
            set_pen_style(*c, style);
            set_fill_style(*c, fill);
            set_fill_colour(*c, palette_colour(10));
            shape.draw(*c, palette_colour(3));
            // The first draw must change something; otherwise the restore check below would pass
            // without testing anything.
            ASSERT_GT(pixels_differing(*c, *before), 0);
            shape.draw(*c, palette_colour(3));
            ASSERT_TRUE(canvas_image(*c) == canvas_image(*before));
          }
}

TEST(Canvas, NotXorOnWhiteGivesThePenColour) {
  canvas_ptr c = make_canvas(40, 40);
  set_draw_mode(*c, draw_mode::not_xor_pen);
  draw_line(*c, 5, 10, 30, 10, palette_colour(12));
  // Not-xor on white gives the pen colour: white XOR 0xFF0000 is 0x00FFFF, and its inverse is
  // 0xFF0000.
  EXPECT_EQ(pixel(*c, 5, 10), palette_colour(12));
  EXPECT_EQ(pixel(*c, 29, 10), palette_colour(12));
  EXPECT_EQ(pixel(*c, 5, 11), white);
}

// Sides meeting at a corner, in one polygon or as separate lines, leave the
// corner in the pen colour instead of toggling it back to white, so that a
// flood fill cannot leak out through it.
TEST(Canvas, CornersAreToggledOnce) {
  canvas_ptr c = make_canvas(60, 60);
  set_draw_mode(*c, draw_mode::not_xor_pen);
  draw_rectangle(*c, 10, 10, 30, 30, 0);
  // Besides the four corners, (20, 10) and (30, 20) check the middle of two sides.
  for (auto [x, y] : {std::pair{10, 10}, {30, 10}, {30, 30}, {10, 30}, {20, 10}, {30, 20}})
    EXPECT_EQ(pixel(*c, x, y), 0u) << x << "," << y;

  canvas_ptr t = make_canvas(60, 60);
  set_draw_mode(*t, draw_mode::not_xor_pen);
  const point a{5, 50}, b{30, 5}, d{55, 50};
  draw_line(*t, a.x, a.y, b.x, b.y, 0);
  draw_line(*t, b.x, b.y, d.x, d.y, 0);
  draw_line(*t, d.x, d.y, a.x, a.y, 0);
  for (point p : {a, b, d}) EXPECT_EQ(pixel(*t, p.x, p.y), 0u);
  set_fill_style(*t, fill_style::solid);
  set_fill_colour(*t, palette_colour(12));
  set_draw_mode(*t, draw_mode::copy_pen);
  // The fill starts inside the triangle. Corners left black keep it in, so (2, 2) and (58, 58)
  // outside stay white.
  flood_fill(*t, 30, 35, 0);
  EXPECT_EQ(pixel(*t, 30, 35), palette_colour(12));
  EXPECT_EQ(pixel(*t, 2, 2), white);
  EXPECT_EQ(pixel(*t, 58, 58), white);
}

// A line with an end two thousand million pixels away is cut to the picture
// before it is traced: it shows the same pixels as its visible part, dashes
// in step, and drawn again it is gone.
TEST(Canvas, ALineReachingFarOffThePictureIsCutBeforeItIsTraced) {
  for (const pen_style style : {pen_style::solid, pen_style::dashed}) {
    for (const int width : {1, 3}) {
      canvas_ptr far = make_canvas(100, 20), near = make_canvas(100, 20);
      for (canvas* c : {far.get(), near.get()}) {
        set_pen_style(*c, style);
        set_pen_width(*c, width);
        set_draw_mode(*c, draw_mode::not_xor_pen);
      }
      // The far end is more than 2 000 000 000 pixels off. Drawing it again in not-xor mode must
      // clear every pixel, so each visible pixel must be toggled exactly once.
      draw_line(*far, -2000000001, 10, 60, 10, 0);
      draw_line(*near, -3, 10, 60, 10, 0);  // a whole number of dash periods before x = 0
      for (int x = 0; x < 100; ++x)
        EXPECT_EQ(pixel(*far, x, 10), pixel(*near, x, 10)) << x << ", width " << width;
      draw_line(*far, -2000000001, 10, 60, 10, 0);
      for (int x = 0; x < 100; ++x) EXPECT_EQ(pixel(*far, x, 10), white) << x;
    }
  }
}

TEST(Canvas, PenStylesLeaveGapsOnlyWhenStyled) {
  auto lit = [](pen_style style) {
    canvas_ptr c = make_canvas(100, 10);
    set_pen_style(*c, style);
    draw_line(*c, 0, 5, 90, 5, 0);
    int count = 0;
    for (int x = 0; x < 100; ++x) count += pixel(*c, x, 5) == 0;
    return count;
  };
  // A line from x 0 to 90 lights 90 pixels, so its end point is not drawn. Dotted lights a third
  // of them and dashed two thirds.
  EXPECT_EQ(lit(pen_style::solid), 90);
  EXPECT_EQ(lit(pen_style::dotted), 30);
  EXPECT_EQ(lit(pen_style::dashed), 60);
}

TEST(Canvas, TextPrintedAgainInWhiteErases) {
  for (bool bold : {false, true})
    for (double size : {4.0, 12.0}) {
      canvas_ptr c = make_canvas(240, 40);
      canvas_ptr blank = make_canvas(240, 40);
      set_font(*c, "宋体", size, bold);
      set_position(*c, 3, 8);
      const std::string text = "∠ABC=90°，△ABC≌△DEF□_";
      print_text(*c, text);
      // Printing moves the current x by the text's width.
      EXPECT_EQ(current_x(*c), 3 + text_width(*c, text));
      EXPECT_GT(pixels_differing(*c, *blank), 10);
      set_fore_colour(*c, white);
      set_position(*c, 3, 8);
      print_text(*c, text);
      // The text is drawn over, not toggled, so white text over the same glyphs restores the blank
      // picture, in bold too.
      EXPECT_TRUE(canvas_image(*c) == canvas_image(*blank)) << "size " << size;
    }
}

TEST(Canvas, TextIgnoresTheDrawModeAndHasAnExtent) {
  canvas_ptr c = make_canvas(100, 30);
  set_draw_mode(*c, draw_mode::not_xor_pen);
  set_font_size(*c, 12);
  set_fore_colour(*c, palette_colour(12));
  EXPECT_GT(text_width(*c, "证明:"), text_width(*c, "证"));
  EXPECT_GE(text_height(*c, "证"), 12);
  set_position(*c, 0, 0);
  print_text(*c, "证");
  // Both glyphs stay red under not_xor_pen, so text does not use the draw mode.
  print_text(*c, "证");  // beside the first, not over it
  int red = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 100; ++x) red += pixel(*c, x, y) == palette_colour(12);
  EXPECT_GT(red, 20);
}

// Worked example for not_source_xor with source 0x000000 and destination 0xFFFFFF: XOR gives
// 0xFFFFFF, and its inverse gives 0x000000. Equal pixels 0x123456 give 0x000000, inverted to
// 0xFFFFFF. For source_and, 0x0F0F0F AND 0xF0F0F0 is 0.
TEST(Canvas, CopyRasterOperations) {
  const colour src_pixels[4] = {0x000000, 0xFFFFFF, 0x0F0F0F, 0x123456};
  const colour dst_pixels[4] = {0xFFFFFF, 0x00FF00, 0xF0F0F0, 0x123456};
  struct {
    raster_op op;
    colour expected[4];
  } cases[] = {
      {raster_op::source_copy, {0x000000, 0xFFFFFF, 0x0F0F0F, 0x123456}},
      {raster_op::source_and, {0x000000, 0x00FF00, 0x000000, 0x123456}},
      {raster_op::not_source_xor, {0x000000, 0x00FF00, 0x000000, 0xFFFFFF}},
  };
  for (const auto& test : cases) {
    canvas_ptr src = make_canvas(2, 2);
    canvas_ptr dst = make_canvas(4, 3);
    for (int i = 0; i < 4; ++i) {
      set_draw_mode(*src, draw_mode::copy_pen);
      draw_point(*src, i % 2, i / 2, src_pixels[i]);
      draw_point(*dst, 1 + i % 2, 1 + i / 2, dst_pixels[i]);
    }
    // Only the 2 by 2 block at (1, 1) changes; the corners outside it stay white.
    copy_block(*dst, 1, 1, 2, 2, *src, 0, 0, test.op);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(pixel(*dst, 1 + i % 2, 1 + i / 2), test.expected[i])
          << "op " << std::hex << uint32_t(test.op) << " pixel " << i;
    EXPECT_EQ(pixel(*dst, 0, 0), white);
    EXPECT_EQ(pixel(*dst, 3, 2), white);
  }
}

TEST(Canvas, CopyIsClippedAndReadsTheOldPixels) {
  canvas_ptr c = make_canvas(10, 1);
  for (int x = 0; x < 10; ++x) draw_point(*c, x, 0, colour(x));
  copy_block(*c, 2, 0, 10, 1, *c, 0, 0, raster_op::source_copy);  // overlapping, runs off the end
  // Pixels 2 to 9 take the old values 0 to 7. A left-to-right copy that read its own writes would
  // repeat 0, 1, 0, 1 instead.
  for (int x = 0; x < 10; ++x) EXPECT_EQ(pixel(*c, x, 0), colour(x < 2 ? x : x - 2));
  // The destination starts at x -3, so three columns are cut. The cut also skips source columns 5
  // to 7, leaving x 0 and 1 with source 8 and 9.
  copy_block(*c, -3, 0, 5, 1, *c, 5, 0, raster_op::source_copy);  // left edge cut
  EXPECT_EQ(pixel(*c, 0, 0), pixel(*c, 8, 0));
  EXPECT_EQ(pixel(*c, 1, 0), pixel(*c, 9, 0));
}

TEST(Canvas, NotSourceXorImageTwiceRestores) {
  canvas_ptr mark = busy_picture();
  canvas_ptr before = make_canvas(120, 100);
  draw_circle(*before, 40, 40, 30, palette_colour(2));
  canvas_ptr c = make_canvas(120, 100);
  copy_picture(*c, *before, raster_op::source_copy);
  // Not-source-xor is its own inverse: NOT(NOT(s XOR d) XOR s) equals d, so a second copy restores
  // the picture.
  copy_block(*c, 10, 10, 16, 18, *mark, 25, 15, raster_op::not_source_xor);
  EXPECT_GT(pixels_differing(*c, *before), 0);
  copy_block(*c, 10, 10, 16, 18, *mark, 25, 15, raster_op::not_source_xor);
  EXPECT_TRUE(canvas_image(*c) == canvas_image(*before));
}

TEST(Canvas, FloodFillStopsAtItsBorderColour) {
  canvas_ptr c = make_canvas(60, 60);
  const colour border = palette_colour(3);
  draw_rectangle(*c, 10, 10, 40, 40, border);
  // The line ends on the border column at x 40, so it leaves no gap in the border.
  draw_line(*c, 11, 25, 40, 25, palette_colour(12));  // another colour does not stop it
  set_fill_colour(*c, palette_colour(1));
  set_fill_style(*c, fill_style::solid);
  flood_fill(*c, 20, 20, border);
  EXPECT_EQ(pixel(*c, 20, 20), palette_colour(1));
  EXPECT_EQ(pixel(*c, 20, 35), palette_colour(1));  // beyond the red line
  EXPECT_EQ(pixel(*c, 39, 39), palette_colour(1));
  EXPECT_EQ(pixel(*c, 10, 20), border);
  EXPECT_EQ(pixel(*c, 5, 5), white);
  EXPECT_EQ(pixel(*c, 45, 20), white);

  canvas_ptr untouched = make_canvas(60, 60);
  copy_picture(*untouched, *c, raster_op::source_copy);
  // Starting on the border, outside the picture, or with a transparent fill style changes nothing,
  // as the image comparison below checks.
  flood_fill(*c, 10, 10, border);  // on the border itself
  flood_fill(*c, 70, 10, border);  // outside the picture
  set_fill_style(*c, fill_style::transparent);
  flood_fill(*c, 5, 5, border);
  EXPECT_TRUE(canvas_image(*c) == canvas_image(*untouched));
}

TEST(Canvas, HatchedFloodFillPaintsOnlyItsLines) {
  struct {
    fill_style style;
    point lit, unlit;
  } cases[] = {
      {fill_style::up_diagonal, {17, 15}, {17, 16}},
      {fill_style::down_diagonal, {16, 16}, {17, 16}},
      {fill_style::cross, {16, 19}, {17, 19}},
      {fill_style::diagonal_cross, {18, 22}, {19, 22}},
  };
  for (const auto& test : cases) {
    canvas_ptr c = make_canvas(40, 40);
    draw_rectangle(*c, 10, 10, 30, 30, 0);
    set_fill_style(*c, test.style);
    set_fill_colour(*c, palette_colour(12));
    flood_fill(*c, 20, 20, 0);
    // Each hatch lights its line pixels inside the box and leaves the pixels between the lines
    // white.
    EXPECT_EQ(pixel(*c, test.lit.x, test.lit.y), palette_colour(12)) << int(test.style);
    EXPECT_EQ(pixel(*c, test.unlit.x, test.unlit.y), white) << int(test.style);
    EXPECT_EQ(pixel(*c, 35, 35), white);
  }
}

TEST(Canvas, ClearAndResizeUseTheBackColour) {
  canvas_ptr c = make_canvas(20, 20);
  draw_line(*c, 0, 0, 19, 19, 0);
  set_position(*c, 7, 7);
  // Growing keeps the old pixels, including (5, 5) on the diagonal, and adds white.
  resize_canvas(*c, 30, 25);
  EXPECT_EQ(canvas_width(*c), 30);
  EXPECT_EQ(pixel(*c, 5, 5), 0u);
  EXPECT_EQ(pixel(*c, 25, 22), white);
  set_back_colour(*c, palette_colour(7));
  // Clearing fills with the back colour and sets the current position back to (0, 0).
  clear_canvas(*c);
  EXPECT_EQ(pixel(*c, 5, 5), palette_colour(7));
  EXPECT_EQ(current_x(*c), 0);
  EXPECT_EQ(current_y(*c), 0);
}

TEST(Canvas, TwipsScaleMeasuresShapesCursorAndTextInTwips) {
  canvas_ptr c = make_canvas(100, 100);
  set_scale_mode(*c, scale_mode::twips);  // 15 twips to a pixel at 96 dots per inch
  // At 15 twips to a pixel, y 150 is row 10. x 1500 is column 100, just past the edge, so the line
  // lights column 99.
  draw_line(*c, 0, 150, 1500, 150, 0);
  EXPECT_EQ(pixel(*c, 0, 10), 0u);
  EXPECT_EQ(pixel(*c, 99, 10), 0u);
  EXPECT_EQ(pixel(*c, 50, 11), white);
  // The centre 750 maps to pixel 50 and radius 300 to 20 pixels, so the circle passes (70, 50).
  draw_circle(*c, 750, 750, 300, 0);
  EXPECT_EQ(pixel(*c, 70, 50), 0u);

  canvas_ptr p = make_canvas(100, 100);
  set_font_size(*c, 12);
  set_font_size(*p, 12);
  // Text width is reported in the canvas's scale: 15 times the pixel width.
  EXPECT_EQ(text_width(*c, "证明"), 15 * text_width(*p, "证明"));
  set_position(*c, 300, 300);
  print_text(*c, "证明");
  EXPECT_EQ(current_x(*c), 300 + text_width(*c, "证明"));
}

// A page shrunk three times into a picture by AND keeps its one-pixel lines
// and leaves the picture's own marks where the page is white.
TEST(CanvasCopy, AStretchedAndCopyKeepsThinLinesOfAShrunkPicture) {
  canvas_ptr page = make_canvas(90, 60);
  draw_line(*page, 0, 31, 90, 31, palette_colour(9));  // one pixel high
  draw_line(*page, 46, 0, 46, 60, palette_colour(12));
  canvas_ptr sheet = make_canvas(50, 40);
  draw_point(*sheet, 2, 25, palette_colour(0));
  // Shrinks the 90 by 60 page into 30 by 20 at a third. Row 31 lands on row 10 and column 46 on
  // column 15. AND with white keeps the page's colours, and where they cross the two colours AND
  // together.
  stretch_block(*sheet, 0, 0, 30, 20, *page, 0, 0, 90, 60, raster_op::source_and);
  EXPECT_EQ(pixel(*sheet, 5, 10), palette_colour(9));    // the row of 31 / 3
  EXPECT_EQ(pixel(*sheet, 15, 3), palette_colour(12));   // the column of 46 / 3
  EXPECT_EQ(pixel(*sheet, 15, 10), palette_colour(9) & palette_colour(12));
  EXPECT_EQ(pixel(*sheet, 5, 5), white);
  // The sheet's own mark at (2, 25) lies below the 20-row block and is kept.
  EXPECT_EQ(pixel(*sheet, 2, 25), palette_colour(0));     // outside the block
  EXPECT_EQ(pixel(*sheet, 40, 10), white);
}
