// Texts of rows that a board construction wrote: such a row may name its
// circle by number in a slot instead of by a centre and a point letter, and
// a point taken at a given length may carry the length itself.
#include <string>

#include "arith/number_text.h"
#include "figure/circle_name.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "statement/characters.h"
#include "statement/circle_slots.h"
#include "statement/composers.h"
#include "statement/sentences.h"

namespace statement {

using figure::point_name;

namespace {

int slot_number(int row, int slot) { return statement_data.sentences[row].slots[slot]; }

bool holds_circle(int row, int slot) {
  const int circle = slot_number(row, slot);
  return circle >= 1 && figure::valid_circle(circle);
}

// A circle slot that selects the board form: a circle whose centre is no
// named point.
bool holds_circle_without_centre(int row, int slot) {
  return holds_circle(row, slot) && figure::circle_at(slot_number(row, slot)).centre <= 0;
}

// The circle of a slot by its record; a slot without a circle falls back to
// the typed centre and point letters.
std::string slot_circle_name(int row, int slot, int centre_letter, int point_letter) {
  if (holds_circle(row, slot)) return figure::circle_name(figure::circle_at(slot_number(row, slot)));
  return "⊙" + letter_text(row, centre_letter) + "(" + letter_text(row, point_letter) + ")";
}

// The first three points on a circle, by name.
std::string first_points(int circle) {
  const auto& on = figure::circle_at(circle).points_on;
  std::string names;
  for (int position = 1; position <= 3 && position <= on.count; ++position) names += point_name(on.at(position));
  return names;
}

std::string letters(int row, std::initializer_list<int> slots) {
  std::string text;
  for (int slot : slots) text += letter_text(row, slot);
  return text;
}

void complete(composed_text& out, std::string text) {
  out.text = std::move(text);
  out.result = compose_complete;
}

bool compose_stored_length(int row, int code, composed_text& out) {
  const int hundredths = slot_number(row, 11);
  if (hundredths < 1) return false;
  // The length is kept in hundredths and shown as the single-precision
  // number it stands for (250 gives " 2.5").
  const std::string value = "!" + arith::single_text(static_cast<float>(hundredths) / 100.0f) + "~.";
  const std::string rest = "上任取一点" + letter_text(row, 2) + "使得" + letters(row, {2, 3}) + "=" + value;
  if (code == -43) {
    complete(out, "在" + letters(row, {0, 1}) + rest);
    return true;
  }
  // On a circle the length was measured from a point of the circle in slot
  // 9, the one the text names.
  constexpr int measured_circle_slot = 9;
  complete(out, "在" + slot_circle_name(row, measured_circle_slot, 0, 1) + rest);
  return true;
}

// Lines through a point parallel (10) or perpendicular (16) to a line, meeting
// a circle: named by its first points, or by its centre and first point.
bool compose_line_meets_circle(int row, int code, composed_text& out) {
  const int slot = circle_slots(code)[0];
  if (!holds_circle(row, slot)) return false;
  const int circle = slot_number(row, slot);
  const std::string head =
      "过" + letter_text(row, 0) + (code == 10 ? "平行" : "垂直") + letters(row, {1, 2}) + "的直线交";
  const auto& layer = figure::circle_at(circle);
  if (layer.centre <= 0)
    out.text = head + "过" + first_points(circle) + "的圆于" + letter_text(row, 5);
  else
    out.text = head + "⊙" + point_name(layer.centre) + "(" + point_name(layer.points_on.at(1)) + ")于" +
               letter_text(row, 5);
  // These rows are only shown again, never typed: they are not reported as
  // complete.
  out.result = compose_incomplete;
  return true;
}

}  // namespace

bool compose_board_form(int row, int code, composed_text& out) {
  const auto circles = circle_slots(code);
  // The slot of the circle the text names first, and of the second circle.
  const int one = circles.empty() ? 0 : circles[0];
  const int two = circles.size() > 1 ? circles[1] : 0;
  switch (code) {
    case -43:
    case -42:
      return compose_stored_length(row, code, out);
    case 7:
      if (!holds_circle(row, one)) return false;
      complete(out, slot_circle_name(row, one, 0, 1) + "上任取一点" + letter_text(row, 2) + ".");
      return true;
    case 10:
    case 16:
      return compose_line_meets_circle(row, code, out);
    case 11:
      if (!holds_circle_without_centre(row, one)) return false;
      complete(out, letter_text(row, 0) + "是直线" + letters(row, {1, 2}) + "与" + slot_circle_name(row, one, 3, 4) +
                        "的一个交点.");
      return true;
    case 12:
    case 13:
    case -2: {
      if (!holds_circle_without_centre(row, one) && !holds_circle_without_centre(row, two)) return false;
      const int first = code == 13 ? 1 : 0;
      const std::string name_one = slot_circle_name(row, one, first, first + 1);
      const std::string name_two = slot_circle_name(row, two, first + 2, first + 3);
      if (code == 12) complete(out, name_one + "和" + name_two + "相切于点" + letter_text(row, 4) + ".");
      else if (code == 13) complete(out, letter_text(row, 0) + "是" + name_one + "和" + name_two + "的一个交点.");
      else complete(out, "作" + name_one + "和" + name_two + "的公切线" + letters(row, {4, 5}) + ".");
      return true;
    }
    case -30:
      if (!holds_circle_without_centre(row, one)) return false;
      complete(out, "在" + slot_circle_name(row, one, 0, 1) + "上取一点" + letter_text(row, 2) + "使得" +
                        letters(row, {2, 3}) + "=" + letters(row, {4, 5}) + ".");
      return true;
    case -32:
      if (!holds_circle_without_centre(row, one)) return false;
      complete(out, slot_circle_name(row, one, 0, 1) + "上的点" + letter_text(row, 2) + "的切线交" +
                        letters(row, {3, 4}) + "于" + letter_text(row, 5) + ".");
      return true;
    case -33:
      if (!holds_circle_without_centre(row, one)) return false;
      complete(out, "过" + letter_text(row, 0) + "作" + slot_circle_name(row, one, 1, 2) + "的切线" +
                        letters(row, {0, 3}) + ".");
      return true;
    case -52:
      if (!holds_circle_without_centre(row, one)) return false;
      complete(out, "∠" + letters(row, {0, 1, 2}) + "的平分线与⊙" + first_points(slot_number(row, one)) + "交于" +
                        letter_text(row, 5));
      return true;
    default:
      return false;
  }
}

}  // namespace statement
