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

// A corner just clicked that puts three corners of the row's triangle,
// quadrilateral or circle on one line is taken away again, the reason
// shown, and the click is awaited anew.
bool corner_refused(statement::sentence_rec& sentence, int field) {
  const std::string refusal =
      collinear_corners_refusal(sentence.kind, [&](int f) { return sentence.slots[f]; }, field);
  if (refusal.empty()) return false;
  figure::delete_point(sentence.slots[field], figure::show_on_board, figure::take_point_off_lines);
  sentence.slots[field] = 0;
  statement::statement_data.clash_message = refusal;
  platform::message_box(refusal);
  return true;
}

}  // namespace

bool place_input_points(statement::sentence_rec& sentence, std::initializer_list<int> fields,
                        std::initializer_list<int> not_lowered) {
  for (int field : fields) {
    for (;;) {
      const std::string name = letter_name(sentence.letters[field]);
      const bool awaits_click = sentence.slots[field] < 1 && !name.empty() && figure::find_point_by_letter(name) == 0;
      if (place_letter_point(sentence.slots[field], sentence.letters[field])) return true;
      if (!awaits_click || sentence.slots[field] < 1 || !corner_refused(sentence, field)) break;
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
