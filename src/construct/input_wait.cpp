/*
 * Implements the waits in which a construction takes one click from the board. wait_for_click sets
 * the statement entry's input mode to awaiting and lets the platform wait run until another value
 * lands there. constrained_click and place_letter_point loop on it, turning each press into a
 * point and keeping only a click that passes their test. Any point a rejected click made is
 * deleted again. The status prompt and the dotted guide are scoped objects, so they leave the
 * board and status bar on every return path. The board writes the press position into input_wait,
 * and click_at_last_press reads it from there.
 */
#include "construct/input_wait.h"

#include <cmath>
#include <string>

#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/geometry.h"
#include "figure/hit_test.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"
#include "platform/messages.h"
#include "platform/ui.h"

namespace construct {

input_wait_rec input_wait;

namespace {

const std::string click_prompt = "请在作图板上点出点";

// Press, click and release all end a wait as a click; a typed key (4005) does not, so the wait
// starts again.
bool is_click(int mode) {
  return mode == mode_pressed || mode == mode_clicked || mode == mode_released;
}

// The placement routine fills in the click's class, the one or two lines or circles it reported,
// and the point it placed or hit.
click_rec click_at_last_press() {
  click_rec click;
  click.click_class = figure::place_point_at_click(input_wait.last_click_x, input_wait.last_click_y,
                                                   click.first, click.second, click.point);
  if (figure::valid_point(click.point)) figure::point_at(click.point).exclusion = figure::exclusion_ordinary;
  return click;
}

// A placement can hand back a point that stood before the click (a crossing
// of two lines, a known meeting point); only a point the click made is
// taken away again.
void undo_click(const click_rec& click, int points_before) {
  // points_before is the point count taken just before the click, so only higher indices are the
  // click's own. With 7 points before, a new point 8 is deleted; a snap to existing point 5 is
  // kept.
  if (click.point > points_before && click.point <= figure::table_counts.points_count)
    figure::delete_point(click.point, figure::show_on_board, figure::take_point_off_lines);
}

// A hidden line drawn dotted through the whole board in the auxiliary
// colour for as long as it lives; drawing it again takes it off.
class guide_shown {
 public:
  explicit guide_shown(int line) {
    // When the line or its ends are unusable, or the ends coincide, `shown` stays false and the
    // destructor paints nothing.
    if (!figure::valid_line(line)) return;
    const figure::line_layer_rec& layer = figure::line_at(line);
    if (!figure::valid_point(layer.end1) || !figure::valid_point(layer.end2)) return;
    const figure::place a = figure::place_of(layer.end1), b = figure::place_of(layer.end2);
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length == 0) return;
    const platform::canvas& board = figure::board();
    // Width plus height over the segment length stretches AB past every board edge on both sides
    // of A. On an 800×600 board with |AB| = 100, reach is 14, so each end lies 1400 px from A.
    const double reach = (platform::canvas_width(board) + platform::canvas_height(board)) / length;
    from = {figure::round_even(a.x - dx * reach), figure::round_even(a.y - dy * reach)};
    to = {figure::round_even(a.x + dx * reach), figure::round_even(a.y + dy * reach)};
    shown = true;
    paint();
  }
  ~guide_shown() {
    if (shown) paint();
  }
  guide_shown(const guide_shown&) = delete;
  guide_shown& operator=(const guide_shown&) = delete;

 private:
  void paint() const {
    platform::canvas& board = figure::board();
    const platform::draw_mode mode = platform::current_draw_mode(board);
    // In not-XOR pen mode a second identical paint restores the pixels; the board's previous mode
    // is put back afterwards.
    platform::set_draw_mode(board, platform::draw_mode::not_xor_pen);
    figure::paint_line_styled(board, figure::palette(figure::settings.auxiliary_colour), figure::style_dotted, from, to,
                              0);
    platform::set_draw_mode(board, mode);
  }
  figure::place from, to;
  bool shown = false;
};

}  // namespace

point_prompt::point_prompt(char32_t letter)
    : text(click_prompt + (letter >= U'A' && letter <= U'Z' ? std::string(1, char(letter)) : std::string())) {
  platform::set_status(1, text);
}

point_prompt::~point_prompt() {
  if (platform::status_text(1) == text) platform::set_status(1, "");
}

bool wait_for_click(bool reopening_cancels) {
  auto& mode = statement::entry.input_mode;
  for (;;) {
    // This is reset on every pass, because a value that does not end the wait (a key, or a
    // reopened sentence when that does not cancel) is still in the mode.
    mode = mode_awaiting_click;
    if (!platform::wait_until([&] { return mode != mode_awaiting_click; })) {
      // Quitting, a reset or an exhausted test script: the handlers unwind
      // as they do for a new sentence.
      mode = mode_new_sentence;
      return false;
    }
    if (is_click(mode)) return true;
    if (mode == mode_new_sentence) return false;
    if (reopening_cancels && mode == mode_reopened_sentence) return false;
  }
}

bool constrained_click(char32_t letter, int& cell, const std::function<bool(const click_rec&)>& accepts,
                       click_rec& accepted, int guide) {
  const point_prompt prompt(letter);
  const guide_shown line(guide);
  for (;;) {
    if (!wait_for_click(false)) return false;
    // The count is retaken before each click so undo_click can tell this click's point apart.
    const int points_before = figure::table_counts.points_count;
    const click_rec click = click_at_last_press();
    // `cell` follows every click, including clicks that are then rejected.
    cell = click.point;
    if (accepts(click)) {
      accepted = click;
      return true;
    }
    // A click on an existing point created nothing, so there is nothing to delete.
    if (click.click_class != figure::click_point) undo_click(click, points_before);
  }
}

bool place_letter_point(int& slot, char32_t letter) {
  // False means "not cancelled": these cases just skip the wait.
  if (slot >= 1 || statement::entry.input_mode == mode_reopened_sentence) return false;
  if (letter < U'A' || letter > U'Z') return false;
  const std::string name(1, char(letter));
  slot = figure::find_point_by_letter(name);
  if (slot >= 1) return false;
  click_rec click;
  {
    const point_prompt prompt(letter);
    for (;;) {
      // A reopened sentence cancels this wait, and then `slot` keeps the result of the failed
      // lookup.
      if (!wait_for_click(true)) return true;
      const int points_before = figure::table_counts.points_count;
      click = click_at_last_press();
      // Only a new point at a free place is accepted; snapping to a line, circle or meeting is
      // refused.
      if (click.click_class == figure::click_new_point && figure::valid_point(click.point)) break;
      if (click.click_class != figure::click_point) undo_click(click, points_before);
    }
  }
  // The prompt has gone out of scope here, so the status bar is cleared before the letter is named
  // and painted.
  figure::point_at(click.point).name = name;
  slot = click.point;
  figure::paint_point_letter(click.point);
  return false;
}

}  // namespace construct
