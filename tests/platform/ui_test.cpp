/*
 * Tests the platform's own record of user-interface state under the reset fixture. Named pictures,
 * item states, captions, status panels, popups, focus and values are kept by the platform, so they
 * can be set and read back with no window open. Callbacks registered with bind_item, bind_status,
 * bind_popup and bind_focus receive each change as it is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_fixture.h"

using namespace platform;

namespace {
using Ui = PlatformTest;
}  // namespace

TEST_F(Ui, PicturesByNameKeepTheirDrawing) {
  EXPECT_FALSE(has_picture("Draw_form.Picture1"));
  canvas& board = picture("Draw_form.Picture1");
  draw_point(board, 3, 4, palette_colour(12));
  // The same name returns the same canvas object, so a drawing persists between lookups.
  EXPECT_EQ(&picture("Draw_form.Picture1"), &board);
  EXPECT_EQ(pixel(picture("Draw_form.Picture1"), 3, 4), palette_colour(12));
  EXPECT_NE(&picture("Wenti_form.Picture1"), &board);
}

TEST_F(Ui, ItemStatesAreRecordedWithoutWindows) {
  EXPECT_TRUE(is_enabled("edit"));  // the defaults of a fresh item
  EXPECT_TRUE(is_visible("run"));
  set_enabled("edit", false);
  set_checked("method", true);
  set_visible("run", false);
  set_image("un_do", 33);
  set_caption("Draw_form", "作图板—新问题");
  set_status(1, "推理完成");
  EXPECT_FALSE(is_enabled("edit"));
  EXPECT_TRUE(is_checked("method"));
  EXPECT_FALSE(is_visible("run"));
  EXPECT_EQ(image_of("un_do"), 33);
  EXPECT_EQ(caption_of("Draw_form"), "作图板—新问题");
  EXPECT_EQ(status_text(1), "推理完成");
  // A panel that was never set reads as empty text.
  EXPECT_EQ(status_text(2), "");
}

TEST_F(Ui, BoundWidgetsFollowEveryChange) {
  set_enabled("edit", false);
  std::vector<bool> shown;
  // Binding delivers the item's current state at once, which gives the first false.
  bind_item("edit", [&](const ui_item& s) { shown.push_back(s.enabled); });
  set_enabled("edit", true);
  // A change to another item reaches only that item's binding.
  set_checked("other", true);
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  std::string panel_text;
  bind_status([&](int panel, const std::string& text) { panel_text = std::to_string(panel) + text; });
  set_status(1, "x");
  EXPECT_EQ(panel_text, "1x");
}

TEST_F(Ui, PopupsAndFocusAreRecordedUnderTestsAndReachTheBoundWindow) {
  std::vector<std::string> shown;
  bind_popup([&](const popup_record& p) { shown.push_back(p.menu); });
  // 350 twips at 15 twips per pixel is 23.3, which gives the 23 checked below.
  popup_menu("porine", "point", 0, twips_to_pixels(350));
  ASSERT_EQ(popups_shown().size(), 1u);
  EXPECT_EQ(popups_shown()[0].menu, "porine");
  EXPECT_EQ(popups_shown()[0].anchor, "point");
  EXPECT_EQ(popups_shown()[0].y, 23);
  // Under the responder no menu waits for a choice.
  EXPECT_TRUE(shown.empty());

  std::string focused;
  bind_focus([&](const std::string& name) { focused = name; });
  set_focus("Draw_form");
  EXPECT_EQ(focus_name(), "Draw_form");
  EXPECT_EQ(focused, "Draw_form");

  set_value("StatusBar1", 1);
  EXPECT_EQ(value_of("StatusBar1"), 1);
  // 16 pixels make 240 twips, at 15 twips per pixel.
  EXPECT_EQ(pixels_to_twips(16), 240);
}
