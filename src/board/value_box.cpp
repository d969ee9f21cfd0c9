/*
 * Runs the toolbar's value box for the board tools. open_value_box shows it and sets
 * awaiting_typed_value, and value_box_key takes each key typed in the entry. On Enter it either
 * sets the reasoning depth, when the prompt is the depth prompt, or parses the entry into
 * board_state with read_typed_value and passes the number to the tool named by current_operation
 * and operation_submode. A refused value leaves the box open with an emptied, focused entry; an
 * accepted one hides the box.
 */
#include "board/value_box.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "board/board_state.h"
#include "board/draw_to_input.h"
#include "board/measure_tool.h"
#include "board/point_line_tool.h"
#include "board/shell_steps.h"
#include "construct/free_points.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/fractions.h"
#include "figure/points.h"
#include "figure/selection.h"
#include "platform/dialogs.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/line_tool_sentences.h"
#include "statement/sentences.h"

namespace board {

namespace {

constexpr int enter_key = 13;
// String id whose text, when it is the prompt's caption, marks the box as asking for the reasoning
// depth rather than a tool's value.
constexpr int depth_prompt = 742;
constexpr int ratio_point_kind = 6;
constexpr const char* prompt_box = "MDIForm1.Text1";
constexpr const char* entry_box = "MDIForm1.Text2";

// Refusals of values the tools cannot hold.
constexpr const char* zero_denominator_message = "分母不能为0,请重新输入比值!";
constexpr const char* ratio_range_message = "比值须是绝对值不超过32767的整数之比,请重新输入!";
constexpr const char* depth_range_message = "推理深度须在0到255之间,请重新输入!";
constexpr const char* not_positive_message = "输入的值必须大于0,请重新输入!";

// Largest magnitude a ratio's numerator or denominator may have before make_ratio_point refuses
// it.
constexpr double short_limit = 32767;

// The leading number of a text: blanks skipped, then a sign, digits and a
// decimal part as far as they go; 0 when there is none.
double leading_number(const std::string& text, std::size_t from = 0, std::size_t to = std::string::npos) {
  // Only the range [from, to) is read, so read_typed_value can take the numerator before the
  // separator and the denominator after it. Example: " -2.5cm" gives -2.5, and "1.2.3" gives 1.2
  // because a second point ends the number.
  const std::string part = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
  std::size_t i = part.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  std::string number;
  if (part[i] == '+' || part[i] == '-') number += part[i++];
  bool point_seen = false;
  for (; i < part.size(); ++i) {
    const char c = part[i];
    if (std::isdigit(static_cast<unsigned char>(c))) number += c;
    else if (c == '.' && !point_seen) {
      point_seen = true;
      number += c;
    } else {
      break;
    }
  }
  return std::strtod(number.c_str(), nullptr);
}

void show_box(bool shown) {
  platform::set_visible(prompt_box, shown);
  platform::set_visible(entry_box, shown);
}

void empty_boxes() {
  platform::set_caption(prompt_box, "");
  platform::set_caption(entry_box, "");
}

// A refused value: said in the status bar, the entry emptied and focused
// for the next try.
void refuse(const std::string& message) {
  // value_box_key clears the status on the next key, so the message stands until the user types
  // again.
  platform::set_status(1, message);
  platform::set_caption(entry_box, "");
  platform::set_focus(entry_box);
}

// A point of this ratio on this segment that the statement already makes.
bool ratio_point_exists(int a, int b, int numerator, int denominator) {
  const auto& st = statement::statement_data;
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) {
    const auto& s = st.sentences[row];
    if (s.kind != ratio_point_kind) continue;
    // The same segment and ratio written from the other end, b to a with the two terms swapped,
    // also counts as a match.
    const bool same = s.slots[1] == a && s.slots[2] == b && s.slots[3] == numerator && s.slots[4] == denominator;
    const bool reversed = s.slots[1] == b && s.slots[2] == a && s.slots[3] == denominator && s.slots[4] == numerator;
    if (same || reversed) return true;
  }
  return false;
}

void make_ratio_point(const std::string& entry) {
  // A decimal entry is refused here because it leaves typed_numerator and typed_denominator from
  // an earlier entry untouched.
  const bool whole = entry.find('.') == std::string::npos;
  const int numerator = board_state.typed_numerator;
  const int denominator = board_state.typed_denominator;
  // The terms were clamped to ±1e9 and reduced by read_typed_value, so 40000:3 is refused while
  // 40000:2, reduced to 20000:1, passes.
  if (!whole || std::abs(numerator) > short_limit || std::abs(denominator) > short_limit) {
    refuse(ratio_range_message);
    return;
  }
  if (denominator == 0) {
    refuse(zero_denominator_message);
    return;
  }
  // Terms that cancel out, such as 2:-2, are refused with their own message.
  if (numerator == -denominator) {
    refuse(resources::string_text(746));
    return;
  }
  int a = figure::tool_picks.picked_points[0];
  int b = figure::tool_picks.picked_points[1];
  if (ratio_point_exists(a, b, numerator, denominator)) {
    refuse(resources::string_text(747));
    return;
  }
  auto& st = statement::statement_data;
  const int row = figure::table_counts.problem_rows_count;
  if (!statement::board_row_writable(row)) {
    platform::message_box(problem_full_message);
    show_box(false);
    return;
  }
  st.sentences[row] = statement::sentence_rec{};
  int line = 0, p = numerator, q = denominator;
  if (construct::add_point_with_ratio_text(row, a, b, line, p, q) != -1) return;
  auto& sentence = st.sentences[row];
  sentence.kind = ratio_point_kind;
  // Slot 0 holds the point the construction made; its description names the segment's two points
  // between two fixed strings.
  const int point = sentence.slots[0];
  if (figure::valid_point(point))
    figure::point_at(point).description = resources::string_text(148) + figure::point_name(sentence.slots[1]) +
                                          figure::point_name(sentence.slots[2]) + resources::string_text(748);
  statement::complete_board_row(row, true);
  // The tool goes back to its first step with nothing selected and the focus on the board, ready
  // for the next pick.
  figure::tool_state.operation_step = 0;
  figure::clear_selection();
  platform::set_focus("Draw_form");
  empty_boxes();
  show_box(false);
}

void take_depth(const std::string& entry) {
  const double depth = leading_number(entry);
  // Bounds are checked before rounding, so 255.4 passes and is set as 255, while 300 or -1 is
  // refused.
  if (depth < 0 || depth > 255) {
    refuse(depth_range_message);
    return;
  }
  shell_steps.set_depth_setting(int(std::nearbyint(depth)));
  // The depth took the box from a tool that waited for its number: the
  // board is free again.
  figure::tool_state.awaiting_typed_value = false;
  show_box(false);
}

}  // namespace

void open_value_box(const std::string& prompt, const std::string& hint) {
  platform::set_caption(prompt_box, prompt);
  platform::set_caption(entry_box, "");
  show_box(true);
  platform::set_focus(entry_box);
  // The flag holds the board's input until Enter clears it in value_box_key or take_depth.
  figure::tool_state.awaiting_typed_value = true;
  platform::set_status(1, hint);
}

void read_typed_value(const std::string& entry) {
  auto& st = board_state;
  if (entry.find('.') != std::string::npos) {
    st.typed_value = float(leading_number(entry));
    return;
  }
  std::size_t k = entry.find('/');
  if (k == std::string::npos) k = entry.find(':');
  if (k == std::string::npos) {
    // Clamping keeps the rounded value inside int before conversion; "7" gives 7/1 and value 7.
    st.typed_numerator = int(std::nearbyint(std::clamp(leading_number(entry), -1e9, 1e9)));
    st.typed_denominator = 1;
    st.typed_value = float(st.typed_numerator);
  } else {
    st.typed_numerator = int(std::nearbyint(std::clamp(leading_number(entry, 0, k), -1e9, 1e9)));
    st.typed_denominator = int(std::nearbyint(std::clamp(leading_number(entry, k + 1), -1e9, 1e9)));
    // Example: "6:4" gives value 1.5 and then 3/2; "2:0" gives value 0 and is left for the tool to
    // refuse.
    st.typed_value = st.typed_denominator == 0 ? 0.0f : float(st.typed_numerator) / float(st.typed_denominator);
  }
  figure::reduce_fraction(st.typed_numerator, st.typed_denominator);
}

void value_box_key(int key) {
  const std::string entry = platform::caption_of(entry_box);
  // The depth prompt takes only Enter and skips the status clearing and the parsing below.
  if (platform::caption_of(prompt_box) == resources::string_text(depth_prompt)) {
    if (key == enter_key) take_depth(entry);
    return;
  }
  platform::set_status(1, "");
  if (key != enter_key) return;
  figure::tool_state.awaiting_typed_value = false;
  read_typed_value(entry);
  const bool point_line = figure::tool_state.current_operation == "draw_point_and_line";
  const int sub = figure::tool_state.operation_submode;
  // Sub-mode 3 of the point-and-line tool: a point dividing the two picked points in the typed
  // ratio.
  if (point_line && sub == 3) {
    make_ratio_point(entry);
    return;
  }
  // Sub-mode 4: a circle of the typed length, which must be positive; after drawing it falls
  // through and the box closes.
  if (point_line && sub == 4) {
    if (!(board_state.typed_value > 0)) {
      refuse(not_positive_message);
      return;
    }
    draw_given_length_circle();
  }
  // Sub-modes 2 to 4 of "set" take the typed value as the unit of length, refused when
  // set_unit_of_length returns false.
  const bool standard = figure::tool_state.current_operation == "set" && sub >= 2 && sub <= 4;
  if (standard && !set_unit_of_length(board_state.typed_value)) {
    refuse(not_positive_message);
    return;
  }
  show_box(false);
}

}  // namespace board
