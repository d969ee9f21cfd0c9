// The measuring menus' titles bring up the measuring page of the problem
// window with the ruler and the measurements.
#include <gtest/gtest.h>

#include "app/menu_commands.h"
#include "figure/data/measure_tables.h"
#include "figure/data/registry.h"
#include "platform/canvas.h"
#include "platform/platform_state.h"
#include "platform/ui.h"

namespace app {
namespace {

constexpr const char* page = "Wenti_form.Picture3";

int red_ticks() {
  const auto& c = platform::picture(page);
  int n = 0;
  for (int x = 0; x < platform::canvas_width(c); ++x) n += platform::pixel(c, x, 38) == 0xFF0000;
  return n;
}

TEST(MeasuringMenus, ATitleShowsTheMeasuringPageUnlessItIsShown) {
  platform::reset_platform();
  figure::reset_for_new_problem();
  figure::measures.pixels_per_unit = 20;
  for (const char* title : {"measure", "set_for_measure"}) {
    SCOPED_TRACE(title);
    platform::set_value("Wenti_form.SSTab1", 0);
    platform::clear_canvas(platform::picture(page));
    menu_opened(title);
    EXPECT_EQ(platform::value_of("Wenti_form.SSTab1"), 2);
    EXPECT_EQ(red_ticks(), 7);  // 0 to 6 units, 20 pixels apart

    platform::clear_canvas(platform::picture(page));
    menu_opened(title);
    EXPECT_EQ(red_ticks(), 0);
  }
  platform::reset_platform();
}

}  // namespace
}  // namespace app
