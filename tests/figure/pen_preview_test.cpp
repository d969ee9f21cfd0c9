// Previews of the pen width and colours in the board attributes window.
#include "figure/pen_preview.h"

#include <gtest/gtest.h>

#include "figure/data/board_attributes.h"
#include "platform/canvas.h"
#include "platform/ui.h"

namespace figure {
namespace {

// Each test starts from value-initialised board attributes and blank Picture2 to Picture7, so any
// colour read back comes only from the call under test. Image1 is not cleared here; the
// width-indicator test builds it itself.
class PenPreviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    figure::board_attributes = {};
    for (const char* name : {"widthform.Picture2", "widthform.Picture3", "widthform.Picture4", "widthform.Picture5",
                             "widthform.Picture6", "widthform.Picture7"})
      platform::clear_canvas(platform::picture(name));
  }
  // Reads one pixel of the named preview picture, where 0xFFFFFF is the white of a cleared canvas.
  static platform::colour at(const char* name, int x, int y) { return platform::pixel(platform::picture(name), x, y); }
  // Accepts a match anywhere in the 3 by 3 block around (x, y). A line or arc drawn a pixel away
  // from the expected spot still passes.
  static bool colour_near(const char* name, int x, int y, platform::colour c) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (at(name, x + dx, y + dy) == c) return true;
    return false;
  }
};

TEST_F(PenPreviewTest, SampleLinesTakeTheWidthAndTheirRoleColour) {
  figure::board_attributes.edit_pen_width = 3;
  figure::board_attributes.edit_condition_colour = 2;
  figure::board_attributes.edit_conclusion_colour = 4;
  figure::board_attributes.edit_auxiliary_colour = 9;
  // One call paints all four samples. Picture4 is expected in palette colour 0 whatever the
  // settings, and Picture5 to Picture7 in the condition (2), conclusion (4) and auxiliary (9)
  // colours.
  refresh_pen_previews();
  const struct {
    const char* picture;
    int colour;
  } rows[] = {{"widthform.Picture4", 0}, {"widthform.Picture5", 2}, {"widthform.Picture6", 4}, {"widthform.Picture7", 9}};
  for (const auto& row : rows) {
    EXPECT_EQ(at(row.picture, 50, 20), platform::palette_colour(row.colour)) << row.picture;
    // Row 24, four rows below the first coloured row, must stay white. This bounds the stroke from
    // below.
    EXPECT_EQ(at(row.picture, 50, 21), platform::palette_colour(row.colour)) << row.picture;  // 3 pixels wide
    EXPECT_EQ(at(row.picture, 50, 24), 0xFFFFFFu) << row.picture;
  }
  // Painted twice without clearing, the sample stays as it is.
  preview_pen_colour1();
  // If the repaint toggled pixels, this pixel would turn back to white instead of staying colour
  // 2.
  EXPECT_EQ(at("widthform.Picture5", 50, 20), platform::palette_colour(2));
}

TEST_F(PenPreviewTest, SampleFigureInTheConditionAndConclusionColours) {
  figure::board_attributes.edit_condition_colour = 1;
  figure::board_attributes.edit_conclusion_colour = 12;
  // Only the two colours are set. The pen width stays at its reset value.
  preview_point_letters();
  EXPECT_TRUE(colour_near("widthform.Picture3", 200, 80, platform::palette_colour(1)));   // the circle
  EXPECT_TRUE(colour_near("widthform.Picture3", 130, 115, platform::palette_colour(1)));  // side BC
  EXPECT_TRUE(colour_near("widthform.Picture3", 115, 76, platform::palette_colour(12)));  // A to D
  // A point between the drawn parts stays white, so the sample does not fill the area.
  EXPECT_EQ(at("widthform.Picture3", 130, 60), 0xFFFFFFu);
}

// Image1 is made a 30 by 3 solid block of colour 0. Each width is then expected to leave a black
// band in Picture2 exactly that tall, starting at the listed top row.
TEST_F(PenPreviewTest, TheWidthIndicatorStandsLowerForWiderPens) {
  auto& image = platform::picture("widthform.Image1");
  platform::resize_canvas(image, 30, 3);
  platform::clear_canvas(image);
  platform::set_fill_style(image, platform::fill_style::solid);
  platform::set_fill_colour(image, 0);
  platform::draw_rectangle(image, 0, 0, 30, 3, 0);
  const struct {
    int width, top;
  } cases[] = {{1, 0}, {2, 5}, {3, 10}, {4, 16}, {5, 24}};
  for (const auto& c : cases) {
    figure::board_attributes.edit_pen_width = c.width;
    preview_width_indicator();
    EXPECT_EQ(at("widthform.Picture2", 15, c.top), 0u) << c.width;
    EXPECT_EQ(at("widthform.Picture2", 15, c.top + 3), 0xFFFFFFu) << c.width;
    // Row top-1 is checked only when there is a row above the canvas edge.
    if (c.top > 0) {
      EXPECT_EQ(at("widthform.Picture2", 15, c.top - 1), 0xFFFFFFu) << c.width;
    }
  }
  figure::board_attributes.edit_pen_width = 6;
  preview_width_indicator();
  // Width 1 left row 0 black earlier in this test, and Picture2 is not cleared in between. Width 6
  // finding it white shows that each call removes the previous band.
  EXPECT_EQ(at("widthform.Picture2", 15, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace figure

#include "figure/data/settings.h"
#include "figure/paint.h"

namespace figure {
namespace {

// The sample letters match the board's own images of the edited width, at
// the preview's offsets.
TEST_F(PenPreviewTest, SampleLettersUseTheImagesOfTheEditedWidth) {
  const struct {
    int width, shift;
  } cases[] = {{3, 6}, {2, 2}};
  for (const auto& c : cases) {
    // Reset per case, because the loop reuses one test and the previous case's drawing would stay
    // in Picture3.
    figure::board_attributes = {};
    figure::board_attributes.edit_pen_width = c.width;
    preview_point_letters();
    bool inked = false;
    for (int y = 150; y < 160; ++y)
      for (int x = 92; x < 110; ++x) inked = inked || at("widthform.Picture3", x, y) != 0xFFFFFFu;
    ASSERT_TRUE(inked) << c.width;
    // The same image painted once more where the preview should have put it
    // takes it off again: the letter region of "D" turns white.
    const auto board_width = settings.pen_width;
    settings.pen_width = static_cast<std::uint8_t>(c.width);
    auto& picture = platform::picture("widthform.Picture3");
    // Trace for width 3: the letter is painted again at (100-6+5, 143-6+5) = (99, 142). For width
    // 2 it lands at (100-2+2, 143-2+2) = (100, 143).
    const int board_offset = c.width > 2 ? 5 : 2;
    paint_point_bitmap(picture, 100 - c.shift + board_offset, 143 - c.shift + board_offset, "D");
    // Restored before the ASSERT loop. A failing ASSERT returns from the test and would otherwise
    // leave the shared setting changed for later tests.
    settings.pen_width = board_width;
    for (int y = 150; y < 160; ++y)
      for (int x = 92; x < 110; ++x) ASSERT_EQ(at("widthform.Picture3", x, y), 0xFFFFFFu) << c.width << ": " << x << "," << y;
  }
  EXPECT_EQ(settings.pen_width, 1);
}

}  // namespace
}  // namespace figure
