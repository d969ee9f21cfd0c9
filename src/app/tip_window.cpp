/*
 * Runs the tip window, whose state lives in tip_window and is reset at each load. The start-up
 * choice is a per-user setting: it is read once at load and written whenever the check box is
 * clicked. The sixteen tips come from consecutive string-table entries, and the Next button cycles
 * current_tip through 1 to 16. The butterfly flaps because a timer copies two frames, drawn at
 * load, onto the shown picture in turn.
 */
#include "app/tip_window.h"

#include <charconv>
#include <filesystem>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/timers.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace app {

tip_window_rec tip_window;

namespace {

// The setting is stored under this application name, with section and key names taken from the
// string table.
constexpr const char* setting_application = "corvane";
constexpr int setting_section_text = 249;
constexpr int setting_key_text = 717;
// Tips are strings first_tip_text to first_tip_text + 15.
constexpr int first_tip_text = 3000;
constexpr int tip_count = 16;
// Timer interval between frame swaps while the butterfly flaps.
constexpr int butterfly_interval = 300;
constexpr int butterfly_width = 40;
constexpr int butterfly_height = 32;

// With nothing stored the default "1" is returned, so tips show on first run.
std::string setting_value() {
  return platform::user_setting(setting_application, resources::string_text(setting_section_text),
                                resources::string_text(setting_key_text), "1");
}

// Only a stored 0 hides the tips: anything unreadable counts as 1, so that
// a damaged value cannot hide them for good.
bool tips_wanted(const std::string& value) {
  int number = 1;
  // from_chars must use the whole string: "0" hides the tips, "0x" leaves characters over and
  // counts as 1, and "" or " 0" fail to parse and count as 1.
  auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return true;
  return number != 0;
}

// current_tip is 1-based and must be 1 to 16 here.
void show_current_tip() {
  platform::set_caption(tip_text_label, tip_window.tips[tip_window.current_tip - 1]);
}

// A 40 by 32 frame: two upper wings wing_width wide either side of x 20, two lower wings half as
// wide, then a dark body; with 16 the upper wings span x 4 to 36.
void draw_butterfly(platform::canvas& c, int wing_width) {
  using namespace platform;
  resize_canvas(c, butterfly_width, butterfly_height);
  clear_canvas(c);
  set_fill_style(c, fill_style::solid);
  set_fill_colour(c, palette_colour(14));
  int middle = butterfly_width / 2;
  draw_ellipse(c, middle - wing_width, 4, middle, 18, palette_colour(12));
  draw_ellipse(c, middle, 4, middle + wing_width, 18, palette_colour(12));
  draw_ellipse(c, middle - wing_width / 2, 16, middle, 28, palette_colour(12));
  draw_ellipse(c, middle, 16, middle + wing_width / 2, 28, palette_colour(12));
  set_fill_colour(c, palette_colour(0));
  draw_rectangle(c, middle - 1, 6, middle + 1, 28, palette_colour(0));
}

// Frame 1 spreads the wings, frame 2 folds them; the butterfly starts folded.
void make_butterfly() {
  draw_butterfly(platform::picture(butterfly_frame1), 16);
  draw_butterfly(platform::picture(butterfly_frame2), 6);
  platform::canvas& shown = platform::picture(butterfly_picture);
  resize_canvas(shown, butterfly_width, butterfly_height);
  copy_picture(shown, platform::picture(butterfly_frame2), platform::raster_op::source_copy);
  // False matches the folded frame now shown, so the first tick copies frame 1 in.
  tip_window.butterfly_frame = false;
}

}  // namespace

// Order matters: the setting is checked before anything is built. Ticking the box and saving
// writes "1" back over a damaged value. Next moves from tip 0 to tip 1, and the frames exist
// before the timer starts.
bool frmTip_Load() {
  tip_window = {};
  platform::set_enabled(tip_previous_button, false);
  if (!tips_wanted(setting_value())) return false;
  platform::set_checked(tip_startup_box, true);
  chkLoadTipsAtStartup_Click();
  for (int i = 0; i < tip_count; ++i) tip_window.tips.push_back(resources::string_text(first_tip_text + i));
  PictureNext_Click();
  make_butterfly();
  platform::set_timer_handler(tip_timer, Timer2_Timer);
  platform::set_timer_interval(tip_timer, butterfly_interval);
  platform::set_timer_enabled(tip_timer, true);
  return true;
}

// Removing the handler keeps a late tick from copying frames after the window is gone.
void frmTip_Unload() {
  platform::set_timer_enabled(tip_timer, false);
  platform::set_timer_handler(tip_timer, nullptr);
}

void PictureNext_Click() {
  platform::set_enabled(tip_previous_button, true);
  // Wraps from 16 to 16 % 16 + 1 = 1, where Previous is disabled again.
  tip_window.current_tip = tip_window.current_tip % tip_count + 1;
  show_current_tip();
  if (tip_window.current_tip == 1) platform::set_enabled(tip_previous_button, false);
}

void PictureUp_Click() {
  // Previous stops at the first tip rather than wrapping.
  if (tip_window.current_tip <= 1) return;
  --tip_window.current_tip;
  show_current_tip();
  if (tip_window.current_tip == 1) platform::set_enabled(tip_previous_button, false);
}

void btrfly_Click() {
  // The count's parity picks the interval: the first click leaves the running interval as it is,
  // the second sets 0, the third restores it.
  bool even = tip_window.butterfly_clicks % 2 == 0;
  platform::set_timer_interval(tip_timer, even ? butterfly_interval : 0);
  ++tip_window.butterfly_clicks;
}

void Timer2_Timer() {
  // A set flag means frame 1 shows, so frame 2 comes next.
  const char* frame = tip_window.butterfly_frame ? butterfly_frame2 : butterfly_frame1;
  copy_picture(platform::picture(butterfly_picture), platform::picture(frame),
               platform::raster_op::source_copy);
  tip_window.butterfly_frame = !tip_window.butterfly_frame;
}

// The program has no web address to give: the line that would name it is
// left out rather than shown empty.
void PictureMore_Click() {
  platform::message_box("1. 请打开“帮助”菜单，您可以获得更多、更详细的说明资料。\n\n"
                        "2. 请打开“操作演示”，您可以更快的学会运用本软件。\n\n"
                        "3. 请登陆本公司网站，您可以获得更新、更多的免费服务和资料。");
}

void PicDisplay_Click() {
  // Only the demonstration beside the program: a bare name would run
  // whatever "Example" the search path or the working folder holds.
  std::string demonstration = platform::program_file("Example");
  std::error_code error;
  // A missing file or an error from the check starts nothing and reports nothing.
  if (!std::filesystem::is_regular_file(demonstration, error)) return;
  platform::start_program(demonstration, {});
}

void chkLoadTipsAtStartup_Click() {
  // Stores "1" or "0", the only values tips_wanted is meant to read.
  std::string value = platform::is_checked(tip_startup_box) ? "1" : "0";
  platform::save_user_setting(setting_application, resources::string_text(setting_section_text),
                              resources::string_text(setting_key_text), value);
}

}  // namespace app
