/*
 * Drives the settings dialog's check boxes. set_settings_check changes a box only when its state
 * differs, then act carries out that box's switch and writes the settings file. The two
 * proof-method boxes are kept opposite. For example, ticking box 7 clears box 8, and clearing box
 * 8 calls back to tick box 7, which is already ticked, so the chain stops there. set_proof_method
 * then runs twice with the same method, and only the first call repaints.
 */
#include "app/settings_form.h"

#include "app/data/shell_state.h"
#include "app/password_window.h"
#include "app/reset.h"
#include "app/stored_settings.h"
#include "construct/move_figure.h"
#include "figure/data/settings.h"
#include "figure/paint.h"
#include "platform/ui.h"

namespace app {

namespace {

// Without the toolbar the child windows gain its height, in twips.
constexpr int toolbar_height_twips = 400;

// Converts a tick into the stored switch value: settings_switch_on when ticked, 0 when not.
int switch_value(bool on) { return on ? statement::settings_switch_on : 0; }

void set_proof_method(std::uint8_t method) {
  // The lines carry arrowheads under the vector method alone, painted by
  // exclusive-or: the figure goes off the board under the old method and
  // comes back under the new.
  const bool repaint = figure::settings.proof_method != method;
  // The repaint is decided before the stored method changes, so a call with the current method
  // leaves the board alone.
  if (repaint) construct::redraw_whole_figure(figure::board());
  statement::stored_settings.proof_method = method;
  figure::settings.proof_method = method;
  if (repaint) construct::redraw_whole_figure(figure::board());
  platform::set_caption("MDIForm1", method == figure::proof_method_vector ? caption_vector : caption_traditional);
}

// Every call ends by writing the settings file, even for a box number with no case. Clearing the
// toolbar box gives the child windows an offset of 400 twips.
void act(int box, bool ticked) {
  statement::stored_settings_rec& s = statement::stored_settings;
  switch (box) {
    case settings_toolbar:
      shell.toolbar_offset = ticked ? 0 : toolbar_height_twips;
      platform::set_visible("Toolbar1", ticked);
      s.show_toolbar = switch_value(ticked);
      break;
    case settings_projector:
      set_projector_mode(switch_value(ticked));
      break;
    case settings_info_tree:
      set_info_tree_display(switch_value(ticked));
      break;
    case settings_guardian:
      // The tick state is passed on unchanged to the password window.
      open_password_window(ticked);
      break;
    case settings_tip_window:
      s.show_tip_window = switch_value(ticked);
      break;
    case settings_keep_statement:
      s.keep_statement_fixed = switch_value(ticked);
      break;
    case settings_traditional:
      if (ticked) {
        set_settings_check(settings_vector, false);
        set_proof_method(figure::proof_method_traditional);
      } else {
        set_settings_check(settings_vector, true);
        set_proof_method(figure::proof_method_vector);
      }
      break;
    case settings_vector:
      if (ticked) {
        set_settings_check(settings_traditional, false);
        set_proof_method(figure::proof_method_vector);
      } else {
        set_settings_check(settings_traditional, true);
        // The traditional box is also enabled, so the user can untick vector and still tick
        // traditional.
        platform::set_enabled(settings_check_name(settings_traditional), true);
        set_proof_method(figure::proof_method_traditional);
      }
      break;
  }
  write_regist_file();
}

}  // namespace

std::string settings_check_name(int box) { return "set_form.Check" + std::to_string(box); }

// Labels are indexed from box - 1, so box 8 reads labels[7]. A box number outside 1 to 8 gets an
// empty string.
std::string settings_check_label(int box) {
  static const char* const labels[settings_check_count] = {
      "工具栏", "投影仪方式", "信息树显示", "设置监护密码",
      "显示用法提示小窗口", "保留原题不动", "传统证明方法", "向量法"};
  return box >= 1 && box <= settings_check_count ? labels[box - 1] : "";
}

bool settings_check(int box) { return platform::is_checked(settings_check_name(box)); }

void set_settings_check(int box, bool ticked) {
  // This early return is what ends the calls between the paired proof-method boxes. The box is
  // checked before act runs, so its partner already sees the new state.
  if (settings_check(box) == ticked) return;
  platform::set_checked(settings_check_name(box), ticked);
  act(box, ticked);
}

}  // namespace app
