/*
 * Routes each conclusion row to the handler that files its goal, using a table of kind numbers
 * scanned in order. Expression rows go straight to their handler, which checks for room and counts
 * each of its goals itself. Every other kind is refused when the registry is full. Otherwise it is
 * filed as a goal with no fact kind when a point it names is missing, or handed to its handler,
 * and it is counted once either way. typed_letters_text gives the handlers the value typed in a
 * row's letter fields from a given slot on.
 */
#include "construct/goals.h"

#include "construct/expression_sentences.h"
#include "construct/goal_handlers.h"
#include "construct/goal_protocol.h"
#include "construct/quadratic_roots.h"
#include "facts/data/goal_registry.h"
#include "statement/characters.h"
#include "statement/hit_tests.h"
#include "statement/point_names.h"
#include "statement/sentences.h"

namespace construct {

namespace {

using goal_handler = void (*)(int row);

struct goal_handler_rec {
  int kind;
  goal_handler handler;
  // The handler files and counts its goals itself (an expression row may
  // hold several).
  bool counts_own_goals = false;
};

// A typed expression: one goal per "=" of the row.
void enter_expression_conclusion(int row) {
  // Spans every slot of the row, from 0 to the last, so that each "=" in it is reached.
  enter_segment_expression(row, 0, statement::sentence_slot_count - 1, 0);
}

// A kind with no row here, such as 48, is not a goal kind. One handler may serve several kinds and
// read the row's kind to choose between them: 25, 27 and 28 give equal, parallel or perpendicular
// segments.
constexpr goal_handler_rec goal_handlers[] = {
    {23, enter_concyclic_conclusion},
    {24, enter_collinear_conclusion},
    {25, enter_segment_relation_conclusion},
    {26, enter_midpoint_conclusion},
    {27, enter_segment_relation_conclusion},
    {28, enter_segment_relation_conclusion},
    {29, enter_on_perpendicular_bisector_conclusion},
    {30, enter_equal_angles_conclusion},
    {31, enter_segment_ratio_value_conclusion},
    {32, enter_proportion_conclusion},
    {33, enter_similar_or_congruent_conclusion},
    {34, enter_similar_or_congruent_conclusion},
    {35, enter_segment_length_conclusion},
    {36, enter_angle_value_conclusion},
    {37, enter_find_segment_ratio_conclusion},
    {38, enter_expression_conclusion, true},
    {39, enter_concurrent_lines_conclusion},
    {40, enter_equilateral_triangle_conclusion},
    {41, enter_isosceles_triangle_conclusion},
    {42, enter_isosceles_triangle_conclusion},
    {43, enter_rectangle_conclusion},
    {44, enter_square_conclusion},
    {45, enter_parallelogram_conclusion},
    {46, enter_rhombus_conclusion},
    {47, enter_tangent_line_conclusion},
    {49, enter_isosceles_trapezoid_conclusion},
    {50, enter_expression_conclusion, true},
    {51, enter_angle_equals_sum_conclusion},
    {52, enter_angle_sum_value_conclusion},
    {53, enter_angle_value_conclusion},
    {54, enter_segment_length_conclusion},
    {55, enter_angle_ratio_conclusion},
    {56, enter_find_triangle_area_conclusion},
    {57, enter_find_quadrilateral_area_conclusion},
    {58, enter_find_circle_area_conclusion},
    {59, enter_find_sector_area_conclusion},
    {60, enter_find_triangle_perimeter_conclusion},
    {61, enter_find_circle_perimeter_conclusion},
    {62, enter_triangle_perimeter_equals_conclusion},
    {63, enter_triangle_area_equals_conclusion},
    {64, enter_quadrilateral_perimeter_conclusion},
    {65, enter_quadrilateral_area_equals_conclusion},
    {66, enter_quadrilateral_perimeter_conclusion},
    {67, enter_equation_from_roots_conclusion},
    {68, enter_triangle_area_ratio_conclusion},
    {69, enter_triangle_area_ratio_conclusion},
};

// A linear scan that gives nullptr for an unlisted kind, so is_goal_kind and enter_conclusion
// agree on which kinds file a goal.
const goal_handler_rec* entry_of(int kind) {
  for (const auto& entry : goal_handlers)
    if (entry.kind == kind) return &entry;
  return nullptr;
}

// Below this code a character ends a typed value.
constexpr char32_t value_terminator_limit = 14;

// The one conclusion that leaves the automatic solving unchecked: a
// circumference is asked.
constexpr int find_circle_perimeter_kind = 61;

// Checks slots 0 through last_point_slot(kind) inclusive and stops at the first slot that names a
// point the figure lacks.
bool conclusion_names_missing_point(int row, int kind) {
  for (int slot = 0; slot <= statement::last_point_slot(kind); ++slot)
    if (statement::names_missing_point(row, slot)) return true;
  return false;
}

}  // namespace

bool is_goal_kind(int kind) { return entry_of(kind) != nullptr; }

void enter_conclusion(int row) {
  const int kind = statement::statement_data.sentences[row].kind;
  const goal_handler_rec* entry = entry_of(kind);
  // Rows of any other kind file nothing.
  if (entry == nullptr) return;
  if (entry->counts_own_goals) {
    // Returning at once keeps such a row from being counted a second time below.
    entry->handler(row);
    return;
  }
  const goal_handler handler = entry->handler;
  // The refusal comes before the handler runs, so a full registry draws nothing either.
  if (refuse_goal_beyond_capacity()) return;
  // A conclusion about a point the figure lacks keeps its place among the
  // goals but has no fact kind, so no fact ever reaches it.
  if (conclusion_names_missing_point(row, kind)) {
    facts::goal_registry.conclusion_kinds[next_goal_index()] = 0;
    facts::goal_registry.conclusion_status[0][next_goal_index()] = 0;
  } else {
    handler(row);
  }
  // The goal is counted whether or not it got a fact kind; the flag is false only for a
  // circumference goal, kind 61.
  count_filed_goal(kind != find_circle_perimeter_kind);
}

// Stops at the first code below 14 or at the end of the slots: letters 3 and 0 followed by a
// terminator give "30", and a terminator in slot `first` gives empty text.
std::string typed_letters_text(const statement::sentence_rec& sentence, int first) {
  std::u32string text;
  for (int i = first; i < statement::sentence_slot_count; ++i) {
    if (sentence.letters[i] < value_terminator_limit) break;
    text += sentence.letters[i];
  }
  return statement::text_of(text);
}

}  // namespace construct
