// The tip window's state and handlers: sixteen usage tips browsed one at a
// time, a flapping butterfly, and the per-user choice whether the window
// shows at start-up. The window code binds its widgets to the names below.
#pragma once
#include <string>
#include <vector>

namespace app {

inline constexpr const char* tip_timer = "frmTip.Timer2";
inline constexpr const char* tip_text_label = "frmTip.lblTipText";
inline constexpr const char* tip_previous_button = "frmTip.PictureUp";
inline constexpr const char* tip_startup_box = "frmTip.chkLoadTipsAtStartup";
inline constexpr const char* butterfly_picture = "frmTip.btrfly";
inline constexpr const char* butterfly_frame1 = "frmTip.btrfly1";
inline constexpr const char* butterfly_frame2 = "frmTip.btrfly2";

struct tip_window_rec {
  std::vector<std::string> tips;
  int current_tip = 0;  // 1-based; 0 before the first is shown
  int butterfly_clicks = 0;
  bool butterfly_frame = false;  // set while frame 1 shows
};
extern tip_window_rec tip_window;

// The window's loading. False when the user chose not to see tips: the
// window then unloads at once and is never shown.
bool frmTip_Load();
// The window is gone: the butterfly stops.
void frmTip_Unload();

void PictureNext_Click();
void PictureUp_Click();
void btrfly_Click();
void Timer2_Timer();
void PictureMore_Click();
void PicDisplay_Click();
// After the box's new state is recorded under tip_startup_box.
void chkLoadTipsAtStartup_Click();

}  // namespace app
