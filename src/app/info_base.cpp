/*
 * Fills the information window with the facts of one category and shows how a chosen fact was
 * derived. A static table pairs each menu item and group with a fact kind, a caption, a test of
 * whether it has anything to show and a builder of its rows. Listing a category stores each row's
 * fact and text in info_state in list order, so a click on list row n can highlight that fact and
 * then either start a reason tree or trace its proof into info_display_rows, which draw_info_row
 * paints. Clicks on the picture and scroll bar map back through the same row height.
 */
#include "app/info_base.h"

#include <algorithm>
#include <functional>

#include "app/fact_texts.h"
#include "app/reason_tree.h"
#include "arith/display_text.h"
#include "construct/highlight.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/area_tables.h"
#include "facts/data/circle_quantity_tables.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/tables/angle_relation_tables.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "figure/points.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "prover/proof_trace.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/characters.h"
#include "statement/entry_state.h"
#include "statement/formula.h"
#include "statement/problem_rows.h"

namespace app {

// Shared by the listing and click handlers: listed_facts[i] and listed_texts[i] always describe
// list row i, because show_info_category refills both together with the list.
info_state_rec info_state;

namespace {

// The function given to the registry empties info_state and the list but carries view_height over,
// so info_scrolled still knows the picture's visible height afterwards.
const bool registered = figure::register_table({"info_state", nullptr, nullptr, [] {
  const int view = info_state.view_height;
  info_state = info_state_rec{};
  info_state.view_height = view;
  platform::clear_list(inform_list_name);
}, figure::holds_no_elements});

using namespace prover;

constexpr int count_caption_end = 1095;  // "条)"
constexpr int proof_heading = 276;
constexpr int red = 12;
constexpr int light_blue = 9;
constexpr double row_font_size = 10.8;

// One list row: the fact it stands for (kind and record number) and the text shown for it.
struct info_row_rec {
  facts::premise_rec fact;
  std::string text;
};

// item is the menu item's name and group the menu it sits under; both are enabled together. code
// is stored as info_state.info_category when the category is listed, and need not equal the kind
// of its rows.
struct info_category_rec {
  const char* item;
  const char* group;
  int code;
  std::string caption;
  // The facts the category holds, and whether it can show them.
  std::function<bool()> holds;
  std::function<std::vector<info_row_rec>()> rows;
};

const figure::table_counts_rec& counts() { return figure::table_counts; }

// Fact records are numbered from 1, so the count is clamped to the last valid index. With 10
// records, a count of 15 gives 9 and a count of -3 gives 0, so the callers' loops run from 1 to 9
// or not at all.
template <typename Records>
int stored(const Records& records, int count) {
  return std::clamp(count, 0, int(records.size()) - 1);
}

// Joins the points' names with joint between them and none before the first; with an empty joint
// three points give their names run together.
std::string names(const int* points, int count, const std::string& joint) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i > 0 ? joint : "") + figure::point_name(points[i]);
  return text;
}

// Rows of one table, each with the text its store filed.
std::vector<info_row_rec> text_rows(int kind, int count) {
  std::vector<info_row_rec> rows;
  for (int r = 1; r <= count; ++r) rows.push_back({{kind, r}, fact_text(kind, r)});
  return rows;
}

// A category built on text rows is offered only when it has records and fact_text has text for the
// kind.
bool shows(int kind, int count) { return count > 0 && has_fact_text(kind); }

// Names the three points of each record's first layer, then appends a fixed string.
std::vector<info_row_rec> collinear_rows() {
  const auto& records = facts::line_facts.collinear_points;
  std::vector<info_row_rec> rows;
  for (int r = 1; r <= stored(records, counts().collinear_points_count); ++r)
    rows.push_back({{facts::kind_collinear_points, r},
                    names(records[r].layers[0].fact_points.data(), 3, resources::string_text(828)) +
                        resources::string_text(1110)});
  return rows;
}

// As for collinear points, with the four points of each record's first layer.
std::vector<info_row_rec> concyclic_rows() {
  const auto& records = facts::polygon_facts.concyclic_points;
  std::vector<info_row_rec> rows;
  for (int r = 1; r <= stored(records, counts().concyclic_points_count); ++r)
    rows.push_back(
        {{facts::kind_concyclic_points, r},
         names(records[r].layers[0].points.data(), 4, resources::string_text(828)) + resources::string_text(1106)});
  return rows;
}

// "⊙", the centre's name, "面积=" and the area as it is shown.
std::vector<info_row_rec> circle_area_rows() {
  const auto& records = facts::circle_quantities.circle_areas;
  std::vector<info_row_rec> rows;
  for (int r = 1; r <= stored(records, counts().circle_areas_count); ++r) {
    const auto& area = records[r].layers[0];
    // An invalid circle index falls back to point 0 instead of calling circle_at.
    const int centre = figure::valid_circle(area.circle) ? figure::circle_at(area.circle).centre : 0;
    rows.push_back({{facts::kind_circle_areas, r},
                    resources::string_text(192) + figure::point_name(centre) + resources::string_text(1116) +
                        arith::value_to_display_text(area.value)});
  }
  return rows;
}

// Equal segments come first and midpoints follow in one list; each row keeps its own kind, so a
// midpoint row is highlighted and traced as a midpoint.
std::vector<info_row_rec> equal_segment_rows() {
  auto rows =
      text_rows(facts::kind_equal_segments, stored(facts::segment_facts.equal_segments, counts().equal_segments_count));
  for (auto& row : text_rows(facts::kind_midpoints, stored(facts::segment_facts.midpoints, counts().midpoints_count)))
    rows.push_back(row);
  return rows;
}

// The areas of the figures of one kind, triangles or quadrilaterals.
std::vector<info_row_rec> area_rows(int component_kind) {
  std::vector<info_row_rec> rows;
  for (int r = 1; r <= counts().areas_count; ++r)
    if (facts::areas_table::live(r).component_kind == component_kind)
      rows.push_back({{facts::kind_areas, r}, fact_text(facts::kind_areas, r)});
  return rows;
}

bool four_vertices(int regular_polygon) {
  return facts::polygon_facts.regular_polygons[regular_polygon].layers[0].vertex_count == 4;
}

// Trapezoids, parallelograms, rhombi, rectangles, squares (with the
// rectangle's words), then the regular polygons of four vertices.
std::vector<info_row_rec> special_quadrilateral_rows() {
  std::vector<info_row_rec> rows;
  const auto add_class = [&rows](const auto& table, int count, int kind,
                                 int words) {
    for (int r = 1; r <= stored(table, count); ++r) {
      const int q = table[r].layers[0].quadrilateral;
      // A record whose quadrilateral number is outside 1..quadrilaterals_count is left out of the
      // list.
      if (q < 1 || q > counts().quadrilaterals_count) continue;
      const auto& quad = facts::quadrilateral_at(q);
      // Among trapezoids, an isosceles one takes string 867 in place of the words passed for the
      // class.
      const int said =
          kind == facts::kind_trapezoids && quad.class_code == facts::class_isosceles_trapezoid ? 867 : words;
      rows.push_back({{kind, r}, names(quad.vertices.data(), 4, "") + resources::string_text(said)});
    }
  };
  const auto& quads = facts::quadrilateral_facts;
  add_class(quads.trapezoids, counts().trapezoids_count, facts::kind_trapezoids, 866);
  add_class(quads.parallelograms, counts().parallelograms_count, facts::kind_parallelograms, 870);
  add_class(quads.rhombi, counts().rhombi_count, facts::kind_rhombi, 871);
  add_class(quads.rectangles, counts().rectangles_count, facts::kind_rectangles, 868);
  add_class(quads.squares, counts().squares_count, facts::kind_squares, 868);
  for (int r = 1; r <= stored(facts::polygon_facts.regular_polygons, counts().regular_polygons_count); ++r)
    if (four_vertices(r))
      rows.push_back({{facts::kind_regular_polygons, r}, fact_text(facts::kind_regular_polygons, r)});
  return rows;
}

std::string caption(int message) { return resources::string_text(message); }

// A category of angle relations lists the relations its list names, in the
// list's order.
info_category_rec angle_category(const char* item, int code, facts::angle_relation_list list, std::string title) {
  return {item,
          "angle_inform",
          code,
          std::move(title),
          [list] { return facts::angle_relation_list_count(list) > 0 && has_fact_text(facts::kind_angle_relations); },
          [list] {
            std::vector<info_row_rec> rows;
            const auto& entries = facts::angle_relation_list_entries(list);
            const int count = std::min<int>(facts::angle_relation_list_count(list), int(entries.size()));
            for (int i = 0; i < count; ++i)
              rows.push_back(
                  {{facts::kind_angle_relations, entries[i]}, fact_text(facts::kind_angle_relations, entries[i])});
            return rows;
          }};
}

// Built once, on the first call, so the captions are read from the string table at that moment.
// The table's order is the order of inform_items and of enabling; two categories share kind_areas
// as their code.
const std::vector<info_category_rec>& categories() {
  using list = facts::angle_relation_list;
  static const std::vector<info_category_rec> table = {
      angle_category("two_angle", 29, list::two_angle_sums, caption(1113)),
      angle_category("angle_relation", 28, list::ratios, caption(1115)),
      angle_category("three_angle", 72, list::three_angle_sums, caption(1114)),
      angle_category("sum_two_angle_right", 4, list::complementary, caption(1107)),
      angle_category("sum_two_angle_pi", 27, list::supplementary, caption(1108)),
      angle_category("eangle", 26, list::equal, caption(1101)),
      angle_category("yizhiA", 25, list::known, caption(1098) + caption(1099)),
      angle_category("right_angle", 18, list::right, caption(1098) + "90" + caption(1100)),
      {"paral", "inform_line", facts::kind_parallel_lines, caption(1102),
       [] { return shows(facts::kind_parallel_lines, counts().parallel_lines_count); },
       [] {
         return text_rows(facts::kind_parallel_lines,
                          stored(facts::line_facts.parallel_lines, counts().parallel_lines_count));
       }},
      {"verti", "inform_line", facts::kind_perpendicular_lines, caption(1103),
       [] { return shows(facts::kind_perpendicular_lines, counts().perpendicular_lines_count); },
       [] {
         return text_rows(facts::kind_perpendicular_lines,
                          stored(facts::line_facts.perpendicular_lines, counts().perpendicular_lines_count));
       }},
      {"three_point_on_line", "inform_line", facts::kind_collinear_points, caption(1109),
       [] { return counts().collinear_points_count > 0; }, collinear_rows},
      {"length_of_segment", "inform_segment", facts::kind_segment_lengths, caption(1119),
       [] { return shows(facts::kind_segment_lengths, counts().segment_lengths_count); },
       [] {
         return text_rows(facts::kind_segment_lengths,
                          stored(facts::segment_facts.segment_lengths, counts().segment_lengths_count));
       }},
      {"eline", "inform_segment", facts::kind_equal_segments, caption(1104),
       [] {
         return shows(facts::kind_equal_segments, counts().equal_segments_count) ||
                shows(facts::kind_midpoints, counts().midpoints_count);
       },
       equal_segment_rows},
      {"relation", "inform_segment", facts::kind_segment_ratios, caption(1111),
       [] { return counts().segment_ratios_count != 0 && has_fact_text(facts::kind_segment_ratios); },
       [] {
         return text_rows(facts::kind_segment_ratios,
                          stored(facts::segment_facts.segment_ratios, counts().segment_ratios_count));
       }},
      {"re_line", "inform_segment", facts::kind_proportional_segments, caption(1112),
       [] { return shows(facts::kind_proportional_segments, counts().proportional_segments_count); },
       [] { return text_rows(facts::kind_proportional_segments, counts().proportional_segments_count); }},
      {"two_line_value", "inform_segment", facts::kind_segment_sums, caption(1120),
       [] { return shows(facts::kind_segment_sums, counts().segment_sums_count); },
       [] { return text_rows(facts::kind_segment_sums, counts().segment_sums_count); }},
      {"total_equal_triangle", "inform_triangle", facts::kind_congruent_triangles, caption(1097),
       [] { return shows(facts::kind_congruent_triangles, counts().congruent_triangles_count); },
       [] { return text_rows(facts::kind_congruent_triangles, counts().congruent_triangles_count); }},
      {"similar_triangle", "inform_triangle", facts::kind_similar_triangles, caption(1094),
       [] { return shows(facts::kind_similar_triangles, counts().similar_triangles_count); },
       [] { return text_rows(facts::kind_similar_triangles, counts().similar_triangles_count); }},
      {"area_of_triangle", "inform_triangle", facts::kind_areas, caption(1121),
       [] { return shows(facts::kind_areas, counts().areas_count); }, [] { return area_rows(facts::kind_triangle); }},
      {"four_point_on_circle", "inform_circle", facts::kind_concyclic_points, caption(1105),
       [] { return counts().concyclic_points_count > 0; }, concyclic_rows},
      {"area_of_circle", "inform_circle", facts::kind_circle_areas, caption(1117),
       [] { return counts().circle_areas_count > 0; }, circle_area_rows},
      {"sp_four_sides", "infrom_polygon", facts::kind_quadrilateral, caption(1121),
       [] {
         // Offered when any class of special quadrilateral or any regular polygon is recorded; the
         // rows then keep only the regular polygons with four vertices.
         const auto& c = counts();
         return c.trapezoids_count > 0 || c.parallelograms_count > 0 || c.rhombi_count > 0 ||
                c.rectangles_count > 0 || c.squares_count > 0 || c.regular_polygons_count != 0;
       },
       special_quadrilateral_rows},
      {"area_of_polygon", "infrom_polygon", facts::kind_areas, caption(1121),
       [] { return shows(facts::kind_areas, counts().areas_count); },
       [] { return area_rows(facts::kind_quadrilateral); }},
      {"epolygon", "infrom_polygon", facts::kind_regular_polygons, caption(1122),
       [] { return shows(facts::kind_regular_polygons, counts().regular_polygons_count); },
       [] {
         return text_rows(facts::kind_regular_polygons,
                          stored(facts::polygon_facts.regular_polygons, counts().regular_polygons_count));
       }},
  };
  return table;
}

// Linear search by item name; the first match wins, and an unknown name gives null.
const info_category_rec* category_of(const std::string& item) {
  for (const auto& c : categories())
    if (item == c.item) return &c;
  return nullptr;
}

// 3 gives " 3", so the caption and the count are separated by a space.
std::string count_text(int n) { return (n >= 0 ? " " : "") + std::to_string(n); }

platform::canvas& info_picture() { return platform::picture(statement::inform_picture_name); }

// Builds the rows before anything is cleared, so the early return below leaves the list, tree,
// caption and info_state untouched.
void show_info_category(const info_category_rec& category) {
  const auto rows = category.rows();
  // With no regular polygon the window stays as it was.
  if (category.code == facts::kind_regular_polygons && rows.empty()) return;
  // The list and both parallel vectors are cleared together, which keeps row i of the list and
  // index i of listed_facts in step for info_row_clicked.
  platform::clear_tree(inform_tree_name);
  platform::clear_list(inform_list_name);
  info_state.info_category = category.code;
  info_state.listed_facts.clear();
  info_state.listed_texts.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // The stored text carries the same "(n)" prefix as the list, and is the text later passed to
    // the board highlight.
    const std::string text = "(" + std::to_string(i + 1) + ")" + rows[i].text;
    platform::add_list_row(inform_list_name, text);
    info_state.listed_facts.push_back(rows[i].fact);
    info_state.listed_texts.push_back(text);
  }
  // For a caption followed by three rows this reads caption, " 3", then the closing string.
  platform::set_caption(inform_window_name, category.caption + count_text(int(rows.size())) +
                                                resources::string_text(count_caption_end));
}

// The fact's derivation as numbered proof rows on the picture, written as
// the problem's proof is, without the marks of a proof on display: listing
// a fact must not count its premises as used by the problem's proof. It is
// written whatever the length of that proof.
void list_proof_rows(const facts::premise_rec& fact) {
  // Passed by reference to trace_proof_steps.
  int no_conclusion = 0;
  prover::trace_proof_steps(fact.kind, fact.record, no_conclusion);
  prover::order_proof_steps();
  prover::show_proof(false, true, prover::show_now);
  // Cleared after showing, so the next trace starts from no steps.
  prover::proof_steps.clear();
  // Only the rows left in info_display_rows are drawn; with none the picture stays blank, without
  // even the heading.
  if (info_state.info_display_rows.empty()) return;
  platform::canvas& picture = info_picture();
  platform::set_font_size(picture, row_font_size);
  platform::set_fore_colour(picture, platform::palette_colour(0));
  // The heading takes the band at y 0; draw_info_row puts row i one row height lower per row,
  // starting at 16.
  platform::set_position(picture, 0, 0);
  platform::print_text(picture, resources::string_text(proof_heading));
  for (int i = 0; i < int(info_state.info_display_rows.size()); ++i) draw_info_row(i);
}

}  // namespace

// Items are only ever enabled here, never disabled. Several categories share a group, so a group
// is enabled when any of its categories holds facts.
void enable_inform_menus() {
  for (const auto& category : categories()) {
    if (!category.holds()) continue;
    platform::set_enabled(category.group, true);
    platform::set_enabled(category.item, true);
  }
}

std::vector<std::string> inform_items() {
  std::vector<std::string> items;
  for (const auto& category : categories()) items.push_back(category.item);
  return items;
}

// The window is shown and the picture cleared even when show_info_category then leaves the list as
// it was.
void show_inform_item(const std::string& item) {
  const info_category_rec* category = category_of(item);
  if (!category) return;
  platform::set_visible(inform_window_name, true);
  platform::clear_canvas(info_picture());
  show_info_category(*category);
}

void info_row_clicked(int row) {
  // Row numbers outside the listed facts, such as -1 for no selection, are ignored.
  if (row < 0 || row >= int(info_state.listed_facts.size())) return;
  // Clears the previous fact's rule marks, picture, scroll position, proof rows and pending proof
  // steps so nothing of the last choice is drawn or hit-tested.
  statement::entry.info_rule_marks.clear();
  platform::clear_canvas(info_picture());
  platform::set_place(statement::inform_picture_name, 0, 0);
  platform::set_value(inform_scroll_name, 0);
  info_state.info_display_rows.clear();
  prover::proof_steps.clear();
  // The board may have been redrawn over the segments the prover asked for.
  figure::paint_registered_point_pairs(figure::board());

  // A copy, so the fact stays valid if info_state changes while the tree or proof is built.
  const facts::premise_rec fact = info_state.listed_facts[row];
  construct::highlight_fact_on_board(fact.kind, fact.record, info_state.listed_texts[row]);
  // With the tree view hidden the derivation goes to the picture as proof rows; otherwise a reason
  // tree is started, and root premises are added only when starting succeeds.
  if (!platform::is_visible(inform_tree_name)) {
    list_proof_rows(fact);
    return;
  }
  auto& tree = reason_trees.inform_tree;
  if (start_reason_tree(tree, fact.kind, fact.record)) add_root_premises(tree);
}

// Row i sits at y = 16 * (i + 1), so row 0 is at 16 and row 2 at 48. Its number is printed in red
// 2 pixels higher, the dot is drawn 6 pixels back over the number's end, and the text starts 6
// pixels after it.
void draw_info_row(int i) {
  if (i < 0 || i >= int(info_state.info_display_rows.size())) return;
  platform::canvas& picture = info_picture();
  const int y = info_row_height * i + info_row_height;
  platform::set_font_size(picture, row_font_size);
  platform::set_fore_colour(picture, platform::palette_colour(red));
  platform::set_position(picture, 0, y - 2);
  platform::print_text(picture, std::to_string(i + 1));
  platform::set_position(picture, platform::current_x(picture) - 6, y - 2);
  platform::print_text(picture, ".");
  platform::set_position(picture, platform::current_x(picture) + 6, y);

  auto& row = info_state.info_display_rows[i];
  const auto [body, formula, tail] = statement::split_row_text(row.text);

  // When the row has a formula its body is drawn whole; otherwise only the part that
  // part_shown_before takes from body and tail.
  const auto characters =
      statement::characters_of(formula.empty() ? statement::part_shown_before(body, tail) : body);
  const bool vectors = figure::settings.proof_method == figure::proof_method_vector;
  int p = 0;
  for (std::size_t k = 0; k < characters.size(); ++k) {
    char32_t c = characters[k];
    // A vector is drawn whole, its arrow over its letters.
    if (const auto close = characters.find(U'}', k + 1); vectors && c == U'?' && close != std::u32string::npos) {
      platform::set_fore_colour(picture, platform::palette_colour(light_blue));
      statement::draw_formula_piece(picture, statement::text_of(characters.substr(k, close - k + 1)), 0,
                                    statement::draw_normal);
      platform::set_position(picture, platform::current_x(picture), y);
      p += static_cast<int>(close - k + 1);
      k = close;
      continue;
    }
    // '@' and '#' are drawn as '-' and '+'.
    if (c == U'@') c = U'-';
    if (c == U'#') c = U'+';
    // Characters coded 1 to 159 are drawn in light blue, all others in palette colour 0.
    platform::set_fore_colour(picture, platform::palette_colour(c >= 1 && c <= 159 ? light_blue : 0));
    const std::string piece = statement::character_text(c);
    // p counts characters drawn so far and is the position passed with the body to
    // inform_piece_state.
    statement::inform_piece_state(piece, p++, body);
    statement::inform_draw_piece(piece, statement::entry.piece_font_kind);
    // The font size and y are set again after each piece, so every piece starts from the row's
    // size and baseline.
    platform::set_font_size(picture, row_font_size);
    platform::set_position(picture, platform::current_x(picture), y);
  }
  // The formula is drawn after the characters; the tail becomes a clickable area tied to the row's
  // rule and to row i.
  if (!formula.empty()) statement::draw_formula(picture, formula, platform::palette_colour(light_blue), 0, 1);
  if (!tail.empty()) statement::inform_draw_clickable(tail, row.rule, i);
  platform::set_fore_colour(picture, platform::palette_colour(0));
  row.text = body + "!" + formula + "~" + tail;
}

void info_picture_clicked(int x, int y) {
  // Inverts the row layout: y 0 to 15 gives -1, the heading band, which matches no row; y 16 to 31
  // gives row 0.
  const int row = y / info_row_height - 1;
  if (row >= 0 && row < int(info_state.info_display_rows.size())) {
    const auto& r = info_state.info_display_rows[row];
    construct::highlight_fact_on_board(r.fact_kind, r.fact_index, r.text);
  }
  // A click can both highlight a row's fact and hit a rule box; box numbers start at 1 and index
  // info_rule_marks from 0.
  const int box = statement::hit_inform_box(x, y);
  const auto& marks = statement::entry.info_rule_marks;
  if (box >= 1 && box <= int(marks.size())) {
    const int r = marks[box - 1].rule;
    // The status bar shows a rule's statement only for rule numbers from 1 to last_rule.
    if (r > 0 && r <= resources::last_rule) platform::set_status(1, resources::rule(r).statement);
  }
  platform::set_focus(inform_window_name);
}

void info_scrolled(int value) {
  // below is how far the picture reaches past the visible height. With a canvas of 800, a view of
  // 300 and value 40, below is 500 and top is -200; a picture that fits stays at 0.
  const int below = platform::canvas_height(info_picture()) - info_state.view_height;
  const int top = below > 0 ? -below * std::clamp(value, 0, 100) / 100 : 0;
  platform::set_place(statement::inform_picture_name, 0, top);
}

}  // namespace app
