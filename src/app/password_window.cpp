/*
 * Drives the guardian-password window. Opening it fills the entry box and captions it for setting
 * or revoking. "确定" either stores a new password or checks the typed one against the one in force,
 * and "退出" puts the settings check box back to what it was before the click. The lock's state is
 * kept both in guardian_lock and in stored_settings, and each path sets both. The check box
 * settings_guardian tells which action the window was opened for. Setting a password shows the
 * reason tree in the information window, and revoking it shows the scroll list.
 */
#include "app/password_window.h"

#include "app/data/shell_state.h"
#include "app/guardian_password.h"
#include "app/settings_form.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/data/stored_settings.h"

namespace app {

namespace {

constexpr int set_caption_text = 735;
constexpr int revoke_caption_text = 736;
constexpr int bad_new_password = 757;
constexpr int bad_new_password_title = 758;
constexpr int wrong_password = 759;
constexpr int wrong_password_title = 760;
// Only the first five characters of the box are read; extra typed characters are ignored.
constexpr int password_length = 5;
const std::string entry_box = "password.Text1";

// The lock counts as in force whenever the held password differs from the no-password marker.
bool lock_in_force() { return guardian_lock.guardian_password != statement::no_guardian_password; }

std::string entry() { return platform::take_characters(platform::caption_of(entry_box), 0, password_length); }

void show_reason_tree(bool tree) {
  platform::set_visible("inform.TreeView1", tree);
  platform::set_visible("inform.VScroll1", !tree);
  // The visibility flags use -1 for shown and 0 for hidden, and the two are always opposite.
  shell.info_tree_visible = tree ? -1 : 0;
  shell.info_list_visible = tree ? 0 : -1;
}

void lift_lock() {
  guardian_lock.guardian_password = statement::no_guardian_password;
  statement::stored_settings.guardian_password = statement::no_guardian_password;
  statement::stored_settings.guardian_password_on = 0;
}

void hide() { platform::set_visible("password", false); }

}  // namespace

void open_password_window(bool ticked) {
  platform::set_caption(entry_box, statement::guardian_password_in_force);
  platform::set_visible("password", true);
  platform::set_caption("password", resources::string_text(ticked ? set_caption_text : revoke_caption_text));
}

void password_command1() {
  // A cleared box means the window was opened to revoke. A matching password lifts the lock; in
  // every other case, including a box cleared with no lock in force, the box is ticked again. The
  // window closes either way.
  if (!settings_check(settings_guardian)) {
    if (lock_in_force() && guardian_password_matches(entry()))
      lift_lock();
    else
      set_settings_check(settings_guardian, true);
    hide();
    return;
  }
  // Box ticked with a lock in force: a wrong password shows a message and leaves the window open
  // for another try, and the right one lifts the lock and clears the box.
  if (lock_in_force()) {
    if (!guardian_password_matches(entry())) {
      platform::message_box(resources::string_text(wrong_password), platform::box_buttons::ok,
                            resources::string_text(wrong_password_title));
      return;
    }
    lift_lock();
    show_reason_tree(false);
    set_settings_check(settings_guardian, false);
    hide();
    return;
  }
  const std::string typed = entry();
  // A new password equal to the no-password marker or containing '*' is refused, and the window
  // stays open.
  if (typed == statement::no_guardian_password || typed.find('*') != std::string::npos) {
    platform::message_box(resources::string_text(bad_new_password), platform::box_buttons::ok,
                          resources::string_text(bad_new_password_title));
    return;
  }
  // After the password is stored, both records hold the in-force marker, not the typed text.
  store_guardian_password(typed);
  guardian_lock.guardian_password = statement::guardian_password_in_force;
  statement::stored_settings.guardian_password = statement::guardian_password_in_force;
  statement::stored_settings.guardian_password_on = statement::settings_switch_on;
  show_reason_tree(true);
  hide();
}

// "退出" undoes the click that opened the window. A lock in force is never
// lifted here: that takes its password.
void password_command2() {
  // The box state is read as the click left it, which is the state this button undoes.
  const bool ticked = settings_check(settings_guardian);
  if (ticked && lock_in_force()) {
    hide();
    return;
  }
  // Cancelling a set clears the box and the stored switch; cancelling a revoke ticks the box and
  // turns the switch on again.
  if (ticked) {
    statement::stored_settings.guardian_password_on = 0;
    set_settings_check(settings_guardian, false);
  } else {
    set_settings_check(settings_guardian, true);
    statement::stored_settings.guardian_password_on = statement::settings_switch_on;
  }
  hide();
}

}  // namespace app
