/*
 * Describes the toolbar's buttons by 1-based number (key, tool tip, start image) and handles their
 * clicks by key. Every click first takes off a transformation preview. Pause, stop, run, marker
 * pen and undo act at any time. The other keys act only while the prover is idle: they end
 * renaming, set figure::tool_state.current_operation and drop the tool's menu under the button, or
 * pass the file commands to the menus. Presses on the status bar are handled by their x position.
 */
#include "app/toolbar.h"

#include "app/data/shell_state.h"
#include "app/menu_commands.h"
#include "app/solve_commands.h"
#include "board/measure_tool.h"
#include "board/renaming.h"
#include "construct/collinear_corners.h"
#include "facts/data/prover_state.h"
#include "figure/data/measure_tables.h"
#include "figure/data/table_counts.h"
#include "figure/data/tool_state.h"
#include "figure/measures.h"
#include "figure/paint.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/system.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/entry_state.h"

namespace app {

namespace {

// An empty key marks a separator: it gets no image and sends no click.
struct button_rec {
  const char* key;
  const char* tool_tip;
  int image;
};

// Button b is element b - 1; buttons 1 and 6 are separators.
const button_rec buttons[toolbar_button_count] = {
    {"", "", 0},
    {"new", "新问题", 1},
    {"open", "打开文件", 2},
    {"save", "存盘", 3},
    {"print", "打印", 4},
    {"", "", 0},
    {"point", "画点和线", 5},
    {"circle", "画圆", 6},
    {"paral", "平行垂直", 7},
    {"poly", "画多边形", 8},
    {"anima", "画动态图", 9},
    {"change", "图形变换", 10},
    {"measur", "测量", 11},
    {"set", "设置标尺", 12},
    {"ask", "提问", 13},
    {"name", "修改输入", 14},
    {"postpone", "暂停控制", 15},
    {"stop", "终止解题", 16},
    {"run", "解题", 17},
    {"markpen", "标示笔", 32},
    {"un_do", "撤消最后一步操作", 34},
};

// A menu popped up under a button opens 350 twips below its top.
constexpr int popup_drop_twips = 350;
constexpr int query_operation_text = 140;  // "提问"
constexpr int query_hint_text = 751;
constexpr int paused_text = 752;           // "暂停.已推出"
constexpr int facts_text = 753;            // "条信息."
constexpr int resumed_text = 754;          // "已推出"
constexpr int stopped_text = 755;          // "退出解题过程."
constexpr int legal_notice_text = 740;
constexpr int legal_notice_title = 741;
constexpr int depth_prompt_text = 742;     // "每次推理深度="

// The marker pen is started with a token it does not read; the token is a
// setting, so that no fixed key is built into the program.
constexpr const char* markpen_program = "mark";
constexpr const char* markpen_token_default = "corvanemarks00000000";

// The menu opens at the button's left edge, 350 twips down, converted to pixels.
void pop_up_under(const std::string& menu, const std::string& key) {
  platform::popup_menu(menu, key, 0, platform::twips_to_pixels(popup_drop_twips));
}

// A transformation's preview is taken off: the board gets back the picture
// kept under it.
void end_transform_preview() {
  // Nothing happens unless a preview is on. Picture1 is hidden first, then the board is cleared
  // and repainted from it.
  auto& shown = figure::tool_state.transform_preview_shown;
  if (!shown) return;
  platform::set_visible("Draw_form.Picture1", false);
  platform::canvas& board = figure::board();
  platform::clear_canvas(board);
  platform::copy_picture(board, platform::picture("Draw_form.Picture1"),
                         platform::raster_op::source_copy);
  shown = false;
}

// A count of 12 shows as the text, then " 12", then the facts text; -3 shows as "-3", so both take
// the same width.
void report_facts(int text) {
  // A count shown as text carries a blank in place of a sign.
  const int count = figure::table_counts.reported_facts_count;
  platform::set_status(1, resources::string_text(text) + (count >= 0 ? " " : "") +
                              std::to_string(count) + resources::string_text(facts_text));
}

// A toggle: a second press while a pause is requested resumes input, restores a shown preview by
// AND-ing Picture1 onto the cleared board, resets the request to 0 and puts the normal icon back.
void postpone() {
  auto& request = facts::state.pause_request;
  if (request == facts::pause_requested) {
    statement::entry.input_mode = statement::mode_resumed;
    auto& shown = figure::tool_state.transform_preview_shown;
    if (shown) {
      platform::canvas& board = figure::board();
      platform::clear_canvas(board);
      platform::copy_picture(board, platform::picture("Draw_form.Picture1"),
                             platform::raster_op::source_and);
      shown = false;
    }
    platform::set_image("postpone", postpone_image);
    report_facts(resumed_text);
    request = 0;
    return;
  }
  request = facts::pause_requested;
  report_facts(paused_text);
  platform::set_image("postpone", paused_image);
}

// The token is read per user, with a built-in default, and passed as the only argument.
void start_marker_pen() {
  const std::string token =
      platform::user_setting("Corvane", "设置", "标示笔口令", markpen_token_default);
  // A missing marker pen leaves the program as it is.
  platform::start_program(platform::program_file(markpen_program), {token});
}

// The keys that start work; they wait while a proof runs.
void tool_button(const std::string& key) {
  // Any rename in progress ends before the tool changes.
  board::end_renaming();
  std::string& operation = figure::tool_state.current_operation;
  if (key == "point") {
    operation = "draw_point_and_line";
    pop_up_under("porine", key);
  } else if (key == "circle") {
    operation = "draw_circle";
    pop_up_under("draw_circle", key);
  } else if (key == "paral") {
    pop_up_under("paralandverti0", key);
  } else if (key == "poly") {
    operation = "epolygon";
    pop_up_under("E_polygon", key);
  } else if (key == "anima") {
    // "move_point_" is chosen only when the operation is not already "move_point" and moving
    // points exist: with two moving points and "measure" active it gives "move_point_", while
    // "move_point" stays as it is.
    operation = operation != "move_point" && figure::table_counts.moving_points_count > 0
                    ? "move_point_"
                    : "move_point";
    pop_up_under("move_picture", key);
  } else if (key == "change") {
    pop_up_under("change_picture", key);
    operation = "change_picture";
  } else if (key == "measur") {
    operation = "measure";
    pop_up_under("measure", key);
    board::show_measuring_page();
  } else if (key == "set") {
    operation = "set";
    pop_up_under("set_for_measure", key);
    board::show_measuring_page();
  } else if (key == "ask") {
    // Querying uses the string-table text itself as the operation name, and also sets the board
    // mode and the previous operation.
    operation = resources::string_text(query_operation_text);
    figure::set_board_mode(operation);
    figure::tool_state.previous_operation = operation;
    platform::set_status(1, resources::string_text(query_hint_text));
  } else if (key == "name") {
    pop_up_under("re_name", key);
    operation = "re_name";
  } else if (key == "new" || key == "save") {
    menu_item_clicked(key);
  } else if (key == "open") {
    menu_item_clicked("Open");
  } else if (key == "print") {
    menu_item_clicked("mprint");
  }
}

}  // namespace

// Numbers outside 1 to toolbar_button_count give an empty key, an empty tip and image 0.
std::string toolbar_key(int button) {
  return button >= 1 && button <= toolbar_button_count ? buttons[button - 1].key : "";
}

std::string toolbar_tool_tip(int button) {
  return button >= 1 && button <= toolbar_button_count ? buttons[button - 1].tool_tip : "";
}

int toolbar_start_image(int button) {
  return button >= 1 && button <= toolbar_button_count ? buttons[button - 1].image : 0;
}

void set_toolbar_images() {
  for (int button = 1; button <= toolbar_button_count; ++button)
    if (!toolbar_key(button).empty())
      platform::set_image(toolbar_key(button), toolbar_start_image(button));
}

// Stop requests a stop and marks the prover finished at once. Run first lets a flat shape refuse
// the solve, then disables the examples and solving and shows no undo before marking an area
// problem and starting.
void toolbar_button_click(const std::string& key) {
  end_transform_preview();
  if (key == "postpone") {
    postpone();
  } else if (key == "stop") {
    facts::state.pause_request = facts::stop_requested;
    platform::set_status(1, resources::string_text(stopped_text));
    facts::state.prover_phase = facts::phase_finished;
  } else if (key == "run") {
    if (construct::solve_refused_for_flat_shape()) return;
    platform::set_enabled("examp", false);
    platform::set_image("un_do", undo_none_image);
    platform::set_enabled("solve", false);
    mark_area_problem();
    run_();
  } else if (key == "markpen") {
    start_marker_pen();
  } else if (key == "un_do") {
    un_do();
  } else if (!facts::prover_running()) {
    // "new", "open", "save" and "print" belong to the file commands.
    tool_button(key);
  }
}

void status_bar_right_press(int x_twips) {
  // Below 500 twips the StatusBar1 value toggles between 1 and 2 (1 % 2 + 1 = 2, 2 % 2 + 1 = 1).
  // Between 9500 and 9700 the legal notice shows. At 0 or less the depth prompt opens with the
  // current depth. Other positions do nothing.
  if (x_twips > 0 && x_twips < 500) {
    const int alignment = platform::value_of("StatusBar1");
    platform::set_value("StatusBar1", alignment % 2 + 1);
  } else if (x_twips > 9500 && x_twips < 9700) {
    platform::message_box(resources::string_text(legal_notice_text), platform::box_buttons::ok,
                          resources::string_text(legal_notice_title));
  } else if (x_twips <= 0) {
    platform::set_caption("MDIForm1.Text1", resources::string_text(depth_prompt_text));
    platform::set_visible("MDIForm1.Text1", true);
    platform::set_caption("MDIForm1.Text2", std::to_string(shell.depth_setting));
    platform::set_visible("MDIForm1.Text2", true);
  }
}

}  // namespace app
