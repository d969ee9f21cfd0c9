#include "construct/construction_steps.h"

#include "construct/collinear_corners.h"
#include "construct/input_wait.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/flags.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/dialogs.h"
#include "statement/board_sentences.h"
#include "statement/sentences.h"

namespace construct {

std::string letter_name(char32_t letter) {
  if (letter < U'A' || letter > U'Z') return {};
  return std::string(1, char(letter));
}

namespace {

// Takes away a corner just clicked: the point goes as the click made it,
// unnamed, since a named point taken away takes the rows naming it along.
void take_back_corner(int& slot) {
  figure::paint_point_letter(slot);
  figure::point_at(slot).name.clear();
  figure::delete_point(slot, figure::show_on_board, figure::take_point_off_lines);
  slot = 0;
}

}  // namespace

bool place_input_points(statement::sentence_rec& sentence, std::initializer_list<int> fields,
                        std::initializer_list<int> not_lowered) {
  for (int field : fields) {
    // A clicked corner that puts three corners of the row's shape on one
    // line is taken back, the reason shown, and the click awaited anew. A
    // press and its release report one click: it is refused once.
    figure::place refused_at{-1, -1};
    for (;;) {
      int& slot = sentence.slots[field];
      const std::string name = letter_name(sentence.letters[field]);
      const bool awaits_click = slot < 1 && !name.empty() && figure::find_point_by_letter(name) == 0;
      if (place_letter_point(slot, sentence.letters[field])) return true;
      if (!awaits_click || slot < 1) break;
      const std::string refusal =
          collinear_corners_refusal(sentence.kind, [&](int f) { return sentence.slots[f]; }, field);
      if (refusal.empty()) break;
      const figure::place at = figure::place_of(slot);
      take_back_corner(slot);
      statement::statement_data.clash_message = refusal;
      if (at != refused_at) platform::message_box(refusal);
      refused_at = at;
    }
    bool lowered = true;
    for (int kept : not_lowered) lowered = lowered && kept != field;
    if (lowered) statement::lower_freedom(sentence.slots[field]);
  }
  return false;
}

void name_and_paint_letter(int point, const statement::sentence_rec& sentence, int field) {
  if (!figure::valid_point(point)) return;
  figure::point_at(point).name = letter_name(sentence.letters[field]);
  figure::paint_point_letter(point);
}

void bind_to_line(int point, int line) {
  if (!figure::valid_point(point)) return;
  auto& lines = figure::point_at(point).lines_through;
  lines.clear();
  if (line > 0) lines.append(line);
}

void bind_to_circle(int point, int circle) {
  if (!figure::valid_point(point)) return;
  auto& circles = figure::point_at(point).circles_through;
  circles.clear();
  if (circle > 0) circles.append(circle);
}

int new_helper_point_at_exact(figure::exact_place at) {
  auto& count = figure::tool_state.helper_points_count;
  ++count;
  const int helper = 100 - count;
  figure::clear_point_record(helper);
  auto& layer = figure::point_at(helper);
  if (!figure::put_exact_place(layer, at)) {
    layer.x = figure::round_even(at.x);
    layer.y = figure::round_even(at.y);
  }
  figure::note_temporary_point(helper);
  return helper;
}

int new_helper_point(figure::place at) { return new_helper_point_at_exact(figure::exact(at)); }

int helper_line(int pivot, int helper) {
  int pos_a = 0, pos_b = 0;
  const int line = figure::search_line_with_two_points(pivot, helper, pos_a, pos_b, 0);
  if (figure::valid_line(line)) figure::line_at(line).line_kind = figure::line_kind_hidden;
  return line;
}

}  // namespace construct
