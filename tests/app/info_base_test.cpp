// The information base: categories offered once they hold facts, the list
// of one category with its caption, and a row's fact shown on the board and
// in the reason tree.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../facts/rule_selection.h"
#include "app/fact_texts.h"
#include "app/info_base.h"
#include "app/menu_commands.h"
#include "app/reason_tree.h"
#include "app/reset.h"
#include "app/theorems.h"
#include "facts/data/angle_relation_tables.h"
#include "facts/data/equations.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/line_fact_tables.h"
#include "facts/data/polygon_fact_tables.h"
#include "facts/data/quadrilateral_fact_tables.h"
#include "facts/data/segment_fact_tables.h"
#include "facts/judgements/circle_quantities.h"
#include "facts/tables/quadrilaterals.h"
#include "facts/stores/angle_relation_store.h"
#include "facts/tables/angle_relation_tables.h"
#include "facts/tables/common_parts.h"
#include "facts/judgements/triangle_judgements.h"
#include "facts/stores/area_stores.h"
#include "facts/terms/terms.h"
#include "figure/angles.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/lines.h"
#include "figure/paint.h"
#include "figure/point_pairs.h"
#include "filed_facts.h"
#include "platform/platform_state.h"
#include "platform/ui.h"
#include "shell_fixture.h"
#include "statement/entry_state.h"

namespace app {
namespace {

using testing::file_parallel;
using testing::reason;

// This is the fact kind used for the parallel-line tables, menu cases and premise records
// throughout this file.
constexpr int parallel = facts::kind_parallel_lines;

// Appends a point with the given name and coordinates, and returns the index that append_point
// gave it.
int named_point(const std::string& name, int x, int y) {
  const int p = figure::append_point();
  auto& layer = figure::point_at(p);
  layer.name = name;
  layer.x = x;
  layer.y = y;
  layer.drawn = 2;
  return p;
}

// Every test starts from a new problem, the default tool state, all information-base items
// disabled and the tree window hidden. Whatever gets enabled therefore comes only from what the
// test files.
class InfoBase : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    figure::reset_for_new_problem();
    figure::tool_state = {};
    disable_inform_menus();
    platform::set_visible(inform_tree_name, false);
  }
  static std::string caption() { return platform::caption_of(inform_window_name); }
  static std::vector<std::string> rows() { return platform::list_rows(inform_list_name); }
  // Opening the base goes through the "dbase" menu. That is the step that enables the categories
  // that hold facts.
  static void open_base() { menu_opened("dbase"); }
  // Rows of a table of the test's filing: records 1..n, empty.
  template <typename Records>
  static void file_blank(Records& records, int& count, int n) {
    // Records are numbered from 1 and slot 0 is left unused, so n records need n + 1 slots. For
    // example, n = 2 gives a size of 3 and a count of 2.
    records.resize(n + 1);
    count = n;
  }
};

// Equal segments and midpoints share the "eline" item. The caption counts 2 + 1 = 3 rows, and the
// midpoint is numbered after the two equal segments.
TEST_F(InfoBase, EqualSegmentsAndMidpointsAreNumberedInOneList) {
  testing::texts_filed texts{{{{facts::kind_equal_segments, 1}, "AB=CD"},
                              {{facts::kind_equal_segments, 2}, "AD=BC"},
                              {{facts::kind_midpoints, 1}, "M是AB的中点"}}};
  // The records stay blank, and the rows' words are the ones given to texts above.
  file_blank(facts::segment_facts.equal_segments, figure::table_counts.equal_segments_count, 2);
  file_blank(facts::segment_facts.midpoints, figure::table_counts.midpoints_count, 1);
  open_base();
  EXPECT_TRUE(platform::is_enabled("eline"));
  EXPECT_TRUE(platform::is_enabled("inform_segment"));
  // No parallel fact is filed, so its item stays disabled.
  EXPECT_FALSE(platform::is_enabled("paral"));

  menu_item_clicked("eline");
  EXPECT_TRUE(platform::is_visible(inform_window_name));
  EXPECT_EQ(caption(), "信息库·相等线段(共 3条)");
  EXPECT_EQ(rows(), (std::vector<std::string>{"(1)AB=CD", "(2)AD=BC", "(3)M是AB的中点"}));

  platform::set_visible(inform_tree_name, true);
  // Rows are counted from 0, so row 2 is the third line, the midpoint fact (kind_midpoints, 1). It
  // becomes the tree's only node, kept as node 1 of the information tree.
  info_row_clicked(2);
  const auto nodes = platform::tree_nodes(inform_tree_name);
  ASSERT_EQ(nodes.size(), 1u);
  EXPECT_EQ(nodes[0].text, "M是AB的中点");
  EXPECT_EQ(reason_trees.inform_tree.nodes.at(1), (facts::premise_rec{facts::kind_midpoints, 1}));
}

// Triangle ABC with its three sides as lines.
void triangle_abc(int& a, int& b, int& c) {
  // A lies above side BC, and B and C share y 260.
  a = named_point("A", 200, 100);
  b = named_point("B", 120, 260);
  c = named_point("C", 280, 260);
  // Each side's record lists both of its points, and each point lists the line through it, so a
  // lookup from either a point or a line finds the other.
  for (auto [p, q] : {std::pair{b, a}, {c, a}, {b, c}}) {
    const int l = figure::append_line_record();
    auto& rec = figure::line_at(l);
    rec.points_on.append(p);
    rec.points_on.append(q);
    figure::point_at(p).lines_through.append(l);
    figure::point_at(q).lines_through.append(l);
    rec.end1 = p;
    rec.end2 = q;
    rec.line_kind = figure::line_kind_on;
    rec.own_index = l;
  }
}

// The sign that angle_number returns is dropped with abs, and the text it fills in is discarded.
int angle_of(int p, int q, int r) {
  std::string text;
  return std::abs(figure::angle_number(p, q, r, text, 0));
}

TEST_F(InfoBase, AStoredRightAngleIsListedAmongTheRightAnglesInItsOwnWords) {
  int a = 0, b = 0, c = 0;
  triangle_abc(a, b, c);
  // This stores ∠ABC + ∠ACB = 90 (coefficients 1 and 1, value 90) with the store-only budget. The
  // list then words it as ∠BAC=90°, the triangle's third angle.
  ASSERT_EQ(facts::add_angle_relation({{angle_of(a, b, c), angle_of(a, c, b), 0}, {"1", "1", "0"}, "90"}, {},
                                      facts::budget_store_only)
                .result,
            1);
  open_base();
  EXPECT_TRUE(platform::is_enabled("angle_inform"));
  EXPECT_TRUE(platform::is_enabled("right_angle"));
  EXPECT_TRUE(platform::is_enabled("yizhiA"));
  // No equal angles are filed, so "eangle" stays off.
  EXPECT_FALSE(platform::is_enabled("eangle"));
  menu_item_clicked("right_angle");
  EXPECT_EQ(caption(), "信息库·90°角(共 1条)");
  EXPECT_EQ(rows(), std::vector<std::string>{"(1)∠BAC=90°"});
  // The same fact is listed again under "yizhiA".
  menu_item_clicked("yizhiA");
  EXPECT_EQ(caption(), "信息库·已知角(共 1条)");
}

TEST_F(InfoBase, ARowOfAnAngleListStandsForTheRelationAtItsPlaceInTheList) {
  // Nine empty relations are made so that indices 5, 8 and 9 exist and the count covers them.
  for (int r = 1; r <= 9; ++r) facts::angle_relation_data.angle_relations.emplace_back();
  figure::table_counts.angle_relations_count = 9;
  // Only relations 5, 8 and 9 enter the supplementary list, so list positions 1 to 3 stand for
  // relations 5, 8 and 9.
  for (int r : {5, 8, 9}) facts::add_to_angle_relation_list(facts::angle_relation_list::supplementary, r);
  testing::texts_filed texts{{{{facts::kind_angle_relations, 5}, "five"},
                              {{facts::kind_angle_relations, 8}, "eight"},
                              {{facts::kind_angle_relations, 9}, "nine"}}};
  open_base();
  menu_item_clicked("sum_two_angle_pi");
  EXPECT_EQ(caption(), "信息库·互补角(共 3条)");
  EXPECT_EQ(rows(), (std::vector<std::string>{"(1)five", "(2)eight", "(3)nine"}));
  // listed_facts is counted from 0, so element 2 is the third row: relation 9, not relation 3.
  EXPECT_EQ(info_state.listed_facts[2], (facts::premise_rec{facts::kind_angle_relations, 9}));
}

TEST_F(InfoBase, SpecialQuadrilateralsListEveryClassAndTheRegularSquares) {
  // Sixteen letters make the four quadrilaterals and the last three name a triangle, 19 points in
  // all.
  const char* letters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S"};
  int p[19];
  for (int i = 0; i < 19; ++i) p[i] = named_point(letters[i], 10 + 10 * i, 10 + 5 * i);
  auto& quads = facts::quadrilaterals;
  // Quadrilaterals are numbered from 1, so four of them need five slots.
  quads.resize(5);
  figure::table_counts.quadrilaterals_count = 4;
  const int classes[] = {facts::class_isosceles_trapezoid, facts::class_parallelogram, facts::class_rectangle,
                         facts::class_square};
  for (int q = 1; q <= 4; ++q) {
    auto& layer = facts::quadrilateral_at(q);
    // Quadrilateral q takes points 4q-4 to 4q-1. For example, q = 1 gives ABCD and q = 4 gives
    // MNOP.
    layer.vertices = {p[4 * q - 4], p[4 * q - 3], p[4 * q - 2], p[4 * q - 1]};
    layer.class_code = classes[q - 1];
  }
  auto& qf = facts::quadrilateral_facts;
  auto& c = figure::table_counts;
  // Files one record (slot 1 of a two-slot table) that points at the given quadrilateral, and sets
  // its count to 1.
  const auto file_class = [](auto& table, int& count, int quadrilateral) {
    table.resize(2);
    table[1].layers[0].quadrilateral = quadrilateral;
    count = 1;
  };
  file_class(qf.squares, c.squares_count, 4);
  open_base();
  EXPECT_TRUE(platform::is_enabled("sp_four_sides"));  // the square alone

  file_class(qf.trapezoids, c.trapezoids_count, 1);
  file_class(qf.parallelograms, c.parallelograms_count, 2);
  file_class(qf.rectangles, c.rectangles_count, 3);
  // Regular polygon 1 has 3 vertices and regular polygon 2 has 4.
  auto& regular = facts::polygon_facts.regular_polygons;
  regular.resize(3);
  regular[1].layers[0].vertex_count = 3;
  regular[2].layers[0].vertex_count = 4;
  c.regular_polygons_count = 2;
  testing::texts_filed texts{
      {{{facts::kind_regular_polygons, 1}, "QRS是等边三角形"}, {{facts::kind_regular_polygons, 2}, "MNOP是正方形"}}};

  menu_item_clicked("sp_four_sides");
  // There are five rows: one for each class table, plus the four-vertex regular polygon. The
  // triangle QRS is not listed.
  EXPECT_EQ(caption(), "信息库·特殊四边形(共 5条)");
  EXPECT_EQ(rows(), (std::vector<std::string>{"(1)ABCD是等腰梯形", "(2)EFGH是平行四边形", "(3)IJKL是长方形",
                                              "(4)MNOP是长方形", "(5)MNOP是正方形"}));
  platform::set_visible(inform_tree_name, true);
  struct row_case {
    int row;
    facts::premise_rec fact;
  };
  // Rows are counted from 0. Row 3 is the fourth line, the squares-table fact, and row 4 is the
  // fifth, regular polygon 2.
  for (const row_case& r : {row_case{3, {facts::kind_squares, 1}}, row_case{4, {facts::kind_regular_polygons, 2}}}) {
    info_row_clicked(r.row);
    EXPECT_EQ(info_state.listed_facts.at(r.row), r.fact);
  }
  // The tree shows the fact of the row clicked last.
  EXPECT_EQ(platform::tree_nodes(inform_tree_name).at(0).text, "MNOP是正方形");
}

TEST_F(InfoBase, TriangleAndQuadrilateralAreasAreListedApart) {
  const int a = named_point("A", 100, 100), b = named_point("B", 300, 100), c = named_point("C", 300, 200);
  const int d = named_point("D", 100, 200);
  int code = 0;
  // The value "2'3" is listed below as 2√3.
  facts::add_triangle_area({facts::find_or_add_triangle(a, b, c, code), "2'3"}, {}, facts::budget_store_only);
  // A quadrilateral's area is kept while an area rule is chosen.
  facts::testing::only_rules chosen({resources::rule_triangle_area});
  facts::add_quadrilateral_area({facts::find_or_add_quadrilateral(a, b, c, d), "12"}, {}, facts::budget_store_only);
  facts::add_triangle_area({facts::find_or_add_triangle(a, c, d, code), "5"}, {}, facts::budget_store_only);
  open_base();
  EXPECT_TRUE(platform::is_enabled("area_of_triangle"));
  EXPECT_TRUE(platform::is_enabled("area_of_polygon"));
  menu_item_clicked("area_of_triangle");
  // Both triangle areas are listed in filing order, even though a quadrilateral area was filed
  // between them.
  EXPECT_EQ(rows(), (std::vector<std::string>{"(1)△ABC的面积=2√3", "(2)△ACD的面积=5"}));
  menu_item_clicked("area_of_polygon");
  EXPECT_EQ(caption(), "信息库·特殊四边形(共 1条)");
  EXPECT_EQ(rows(), std::vector<std::string>{"(1)四边形ABCD的面积=12"});
}

TEST_F(InfoBase, ACategoryIsOfferedOnlyWithFactsAndTheirTexts) {
  open_base();
  // With nothing filed, every item is disabled. The item's name is streamed so that a failure
  // names it.
  for (const std::string& item : inform_items()) EXPECT_FALSE(platform::is_enabled(item)) << item;

  // A kind whose text routine is withdrawn is not offered.
  const fact_text_routine own = set_fact_text(parallel, nullptr);
  file_parallel(1, 2, reason({}, resources::rule_none));
  open_base();
  EXPECT_FALSE(platform::is_enabled("paral"));
  {
    testing::texts_filed texts{{{{parallel, 1}, "AB∥CD."}}};
    open_base();
    EXPECT_TRUE(platform::is_enabled("paral"));
    EXPECT_TRUE(platform::is_enabled("inform_line"));
    // Only the line group is enabled, because nothing is filed under the segment group.
    EXPECT_FALSE(platform::is_enabled("inform_segment"));

    menu_item_clicked("paral");
    EXPECT_EQ(rows(), std::vector<std::string>{"(1)AB∥CD."});
    // initial_all clears what was filed. Afterwards every item is disabled again and the list
    // window holds no rows.
    initial_all();
    for (const std::string& item : inform_items()) EXPECT_FALSE(platform::is_enabled(item)) << item;
    EXPECT_TRUE(rows().empty());
  }
  set_fact_text(parallel, own);
}

TEST_F(InfoBase, OpeningTheBaseLeavesAHalfTypedSentenceOrAWaitingConstructionAlone) {
  // For each mode in this first list, opening the base leaves entry.input_mode as it was. For each
  // mode in the second list, the mode is replaced by mode_information_base.
  for (int kept : {1001, 1003, 1004, 1005, 4001, 4002, 4003, 4004, 4005}) {
    statement::entry.input_mode = kept;
    open_base();
    EXPECT_EQ(statement::entry.input_mode, kept);
  }
  for (int taken : {0, 2, 5, 1002, 10000}) {
    statement::entry.input_mode = taken;
    open_base();
    EXPECT_EQ(statement::entry.input_mode, statement::mode_information_base);
  }
  // The mode is reset so that later tests start at 0.
  statement::entry.input_mode = 0;
}

TEST_F(InfoBase, ProofRowsAreFoundByTheirHeightAloneAndTheBarScrollsInPixels) {
  // A and B lie on y 20 and C and D on y 80.
  named_point("A", 20, 20);
  named_point("B", 100, 20);
  named_point("C", 20, 80);
  named_point("D", 100, 80);
  platform::canvas& board = figure::board();
  platform::resize_canvas(board, 160, 120);
  platform::clear_canvas(board);
  figure::table_counts.problem_rows_count = 2;
  for (const char* text : {"AB", "AB", "AB", "CD"}) {
    statement::display_row_rec row;
    row.fact_kind = parallel;
    row.fact_index = 1;
    row.text = text;
    info_state.info_display_rows.push_back(row);
  }
  // The click picks a row by its y alone, even though x 10 lies left of every point. The checks
  // show CD (at y 80) drawn on the board and AB (at y 20) not drawn.
  info_picture_clicked(10, 70);
  EXPECT_TRUE(figure::tool_state.transform_preview_shown);
  EXPECT_NE(platform::pixel(board, 60, 80), 0xFFFFFFu);
  EXPECT_EQ(platform::pixel(board, 60, 20), 0xFFFFFFu);

  platform::canvas& picture = platform::picture("inform.Picture1");
  platform::resize_canvas(picture, 300, 1000);
  // The picture is 1000 tall against a view of 240, which leaves 760 to scroll. The top follows as
  // -(value / 100) × 760: 100 gives -760, 50 gives -380 and 0 gives 0.
  info_state.view_height = 240;
  info_scrolled(100);
  EXPECT_EQ(platform::item("inform.Picture1").top, -760);
  info_scrolled(50);
  EXPECT_EQ(platform::item("inform.Picture1").top, -380);
  info_scrolled(0);
  EXPECT_EQ(platform::item("inform.Picture1").top, 0);
}

TEST_F(InfoBase, EachCategoryOfFiledTextsHasItsCaption) {
  auto& c = figure::table_counts;
  // One category: its item, its group item, its fact kind, a way to file one fact of that kind,
  // and the expected caption.
  struct category_case {
    const char* item;
    const char* group;
    int kind;
    std::function<void()> file_one;
    const char* caption;
  };
  // Some kinds need only their count set, while others need blank records made through file_blank.
  const category_case cases[] = {
      {"paral", "inform_line", parallel, [] { file_parallel(1, 2, reason({}, resources::rule_none)); },
       "信息库·平行直线(共 1条)"},
      {"verti", "inform_line", facts::kind_perpendicular_lines,
       [&c] { file_blank(facts::line_facts.perpendicular_lines, c.perpendicular_lines_count, 1); },
       "信息库·垂直直线(共 1条)"},
      {"length_of_segment", "inform_segment", facts::kind_segment_lengths,
       [&c] { file_blank(facts::segment_facts.segment_lengths, c.segment_lengths_count, 1); }, "信息库·线段长(共 1条)"},
      {"relation", "inform_segment", facts::kind_segment_ratios,
       [&c] { file_blank(facts::segment_facts.segment_ratios, c.segment_ratios_count, 1); }, "信息库·线段比(共 1条)"},
      {"re_line", "inform_segment", facts::kind_proportional_segments, [&c] { c.proportional_segments_count = 1; },
       "信息库·比例线段对(共 1条)"},
      {"two_line_value", "inform_segment", facts::kind_segment_sums, [&c] { c.segment_sums_count = 1; },
       "信息库·两线段和(共 1条)"},
      {"total_equal_triangle", "inform_triangle", facts::kind_congruent_triangles,
       [&c] { c.congruent_triangles_count = 1; }, "信息库·全等三角形(共 1条)"},
      {"similar_triangle", "inform_triangle", facts::kind_similar_triangles, [&c] { c.similar_triangles_count = 1; },
       "信息库·相似三角形(共 1条)"},
      {"epolygon", "infrom_polygon", facts::kind_regular_polygons,
       [&c] { file_blank(facts::polygon_facts.regular_polygons, c.regular_polygons_count, 1); },
       "信息库·正多边形(共 1条)"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.item);
    // Every case restarts the problem and disables the menus, so an earlier case's filing cannot
    // enable this case's items.
    figure::reset_for_new_problem();
    disable_inform_menus();
    k.file_one();
    // Record 1 of the kind gets the text "T", so the only row reads "(1)T".
    testing::texts_filed texts{{{{k.kind, 1}, "T"}}};
    open_base();
    EXPECT_TRUE(platform::is_enabled(k.item));
    EXPECT_TRUE(platform::is_enabled(k.group));
    menu_item_clicked(k.item);
    EXPECT_EQ(caption(), k.caption);
    EXPECT_EQ(rows(), std::vector<std::string>{"(1)T"});
  }
}

TEST_F(InfoBase, AProofRowIsNumberedInRedAndKeepsItsPartsApart) {
  platform::canvas& picture = platform::picture("inform.Picture1");
  platform::resize_canvas(picture, 300, 200);
  platform::clear_canvas(picture);
  struct row_case {
    const char* text;
    const char* stored;
  };
  // draw_info_row rewrites the row's text. "!~" is put before a closing "(n)" or at the end, and a
  // text that already holds "!" is kept as it is. For example, "AB∥CD(3)" becomes "AB∥CD!~(3)".
  const row_case cases[] = {{"AB=CD", "AB=CD!~"}, {"AB∥CD(3)", "AB∥CD!~(3)"}, {"x=!2'3~(5)", "x=!2'3~(5)"}};
  for (const auto& c : cases) {
    statement::display_row_rec row;
    row.text = c.text;
    info_state.info_display_rows.push_back(row);
  }
  for (int i = 0; i < 3; ++i) {
    draw_info_row(i);
    EXPECT_EQ(info_state.info_display_rows[i].text, cases[i].stored);
    int red = 0;
    // Red is looked for in the 12 leftmost columns, over a band 32 pixels tall that starts 16
    // pixels lower for each row.
    for (int y = 16 * i; y < 16 * i + 32; ++y)
      for (int x = 0; x < 12; ++x) red += platform::pixel(picture, x, y) == 0xFF0000;
    EXPECT_GT(red, 0) << i;
  }
  draw_info_row(3);  // no such row
}

// Under the vector method a vector is drawn whole, its arrow over its two
// letters as in the problem window; a row without one has no arrow.
TEST_F(InfoBase, AVectorInAProofRowIsDrawnWithItsArrow) {
  // The method is set back to traditional at the end, so the setting does not outlast the test.
  figure::settings.proof_method = figure::proof_method_vector;
  platform::canvas& picture = platform::picture("inform.Picture1");
  platform::resize_canvas(picture, 300, 200);
  platform::clear_canvas(picture);
  for (const char* text : {"?DC}=u(3)", "AB=CD"}) {
    statement::display_row_rec row;
    row.text = text;
    info_state.info_display_rows.push_back(row);
  }
  // Returns the longest horizontal run of palette colour 9 on line y. A run of at least 12 pixels
  // counts as an arrow.
  const auto longest_run = [&picture](int y) {
    int longest = 0, run = 0;
    for (int x = 0; x < platform::canvas_width(picture); ++x) {
      run = platform::pixel(picture, x, y) == platform::palette_colour(9) ? run + 1 : 0;
      longest = std::max(longest, run);
    }
    return longest;
  };
  for (int i = 0; i < 2; ++i) draw_info_row(i);
  // "!~" is inserted before "(3)", as in the test above.
  EXPECT_EQ(info_state.info_display_rows[0].text, "?DC}=u!~(3)");
  EXPECT_GE(longest_run(info_row_height + 3), 12) << "the arrow over DC";
  // This checks the same offset one row height lower, where the second row has no vector.
  EXPECT_LT(longest_run(2 * info_row_height + 3), 12);
  figure::settings.proof_method = figure::proof_method_traditional;
}

TEST(InfoBaseTexts, SegmentRelationsDoubleSumsAndEquationsAreWordedAsInTheProof) {
  figure::reset_for_new_problem();
  std::vector<int> p;
  for (const char* name : {"A", "B", "C", "D", "E", "F"}) {
    p.push_back(figure::append_point());
    figure::point_at(p.back()).name = name;
  }
  auto& c = figure::table_counts;
  facts::segment_facts.segment_relations.resize(2);
  auto& relation = facts::segment_facts.segment_relations[1].layers[0];
  // With coefficients 1, 1, -1 and value 0 the stored relation is AB + CD - EF = 0, which is
  // worded as EF=AB+CD.
  relation.points = {p[0], p[1], p[2], p[3], p[4], p[5]};
  relation.coefficients = {"1", "1", "-1"};
  relation.value = "0";
  c.segment_relations_count = 1;
  EXPECT_EQ(fact_text(facts::kind_segment_relations, 1), "EF=AB+CD");

  facts::segment_facts.double_segment_sums.resize(2);
  facts::segment_facts.double_segment_sums[1].layers[0].points = {p[0], p[1], p[2], p[3], p[4], p[5]};
  c.double_segment_sums_count = 1;
  EXPECT_EQ(fact_text(facts::kind_double_segment_sums, 1), "AB+CD= 2*EF.");

  facts::terms.resize(3);
  for (int t : {1, 2}) {
    // Term t is the segment from point 2t-2 to point 2t-1: term 1 is AB and term 2 is CD.
    facts::terms[t].layers[0].factor1 = {p[2 * t - 2], p[2 * t - 1]};
    facts::terms[t].layers[0].operator_char = facts::term_single;
  }
  c.terms_count = 2;
  facts::equations.resize(2);
  auto& equation = facts::equations[1].layers[0];
  // The equation is 2·term 1 + 3·term 2 = 5. The unused slots hold term 0 with coefficient 0.
  equation.term_numbers = {1, 2, 0, 0};
  equation.coefficients = {"2", "3", "0", "0"};
  equation.constant = "5";
  c.equations_count = 1;
  EXPECT_EQ(fact_text(facts::kind_equations, 1), "2AB+3CD=5");
}

TEST(InfoBaseTexts, CommonPartsAndCircleQuantitiesAreWordedAsInTheProof) {
  figure::reset_for_new_problem();
  std::vector<int> p;
  for (const char* name : {"A", "B", "C"}) {
    p.push_back(figure::append_point());
    figure::point_at(p.back()).name = name;
  }
  auto& c = figure::table_counts;
  facts::common_parts.common_sides.resize(2);
  facts::common_parts.common_sides[1].layers[0].points = {p[0], p[1]};
  c.common_sides_count = 1;
  EXPECT_EQ(fact_text(facts::kind_common_sides, 1), "AB是公共边.");

  facts::circle_quantities.sector_areas.resize(2);
  auto& sector = facts::circle_quantities.sector_areas[1].layers[0];
  sector.points = {p[0], p[1], p[2]};
  sector.value = "3\\";
  c.sector_areas_count = 1;
  EXPECT_EQ(fact_text(facts::kind_sector_areas, 1), "扇形ABC的面积=!3π") << "a list row closes no formula";

  // These kinds are checked only for having a text routine, not for its wording.
  for (int kind : {facts::kind_common_angles, facts::kind_vector_values, facts::kind_circle_areas,
                   facts::kind_circle_circumferences, facts::kind_trig_values})
    EXPECT_TRUE(has_fact_text(kind)) << kind;
}

// Lines AB, CD, EF, GH (1 to 4), one under the other.
void four_lines() {
  const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (int l = 0; l < 4; ++l) {
    // Line l runs from x 20 to x 100 at y = 20 + 40l, so AB lies at y 20 and GH at y 140.
    const int p = named_point(names[2 * l], 20, 20 + 40 * l);
    const int q = named_point(names[2 * l + 1], 100, 20 + 40 * l);
    const int line = figure::append_line_record();
    auto& rec = figure::line_at(line);
    rec.points_on.append(p);
    rec.points_on.append(q);
    rec.end1 = p;
    rec.end2 = q;
    rec.line_kind = figure::line_kind_on;
    rec.own_index = line;
  }
}

// AB∥CD, CD∥EF, EF∥GH given in rows 1 to 3; 4 AB∥EF <- 1, 2; 5 CD∥GH <- 2, 3;
// 6 AB∥GH <- 4, 5; all by the transitivity of parallels.
void parallel_chain() {
  four_lines();
  for (auto [a, b] : {std::pair{1, 2}, {2, 3}, {3, 4}}) {
    const int r = file_parallel(a, b, reason({}, resources::rule_none));
    // A negative step number makes the listing cite the fact as a given problem row. Facts 1 and 2
    // appear below as given rows 1 and 2.
    facts::line_facts.parallel_lines[r].tail.step_number = -r;
  }
  // file_parallel takes the two line numbers and a reason. Its premises name earlier parallel
  // facts by their row.
  file_parallel(1, 3, reason({{parallel, 1}, {parallel, 2}}, resources::rule_transitive_parallels));
  file_parallel(2, 4, reason({{parallel, 2}, {parallel, 3}}, resources::rule_transitive_parallels));
  file_parallel(1, 4, reason({{parallel, 4}, {parallel, 5}}, resources::rule_transitive_parallels));
}

TEST_F(InfoBase, WithoutTheTreeARowsFactIsListedAsItsProofWithClickableTheorems) {
  // The theorem tables supply the rule statement that the status bar is expected to show.
  build_theorem_tables();
  parallel_chain();
  platform::canvas& picture = platform::picture("inform.Picture1");
  platform::resize_canvas(picture, 360, 400);
  // The problem's proof on display is shorter than this fact's: the fact
  // is listed all the same, and the problem's rows stay as they are.
  figure::table_counts.statement_rows_count = 3;
  figure::table_counts.problem_rows_count = 5;
  statement::entry.proof_rows_shown_count = 5;
  open_base();
  menu_item_clicked("paral");
  // Row 5, counted from 0, is fact 6, AB∥GH.
  info_row_clicked(5);

  struct row_seen {
    int kind;
    int index;
    int rule;
    std::string text;
    bool operator==(const row_seen&) const = default;
  };
  std::vector<row_seen> listed;
  // Only the derived facts are listed, premises first: 4, then 5, then 6. The given facts 1 to 3
  // appear only as citations.
  for (const auto& row : info_state.info_display_rows)
    listed.push_back({row.fact_kind, row.fact_index, row.rule, row.text});
  // Written as drawn: sentence, "!", formula, "~", citation; given premises
  // cited by their problem rows, derived ones by the rows above.
  EXPECT_EQ(listed,
            (std::vector<row_seen>{{parallel, 4, resources::rule_transitive_parallels, "AB∥EF.!~(已知条件1 、2)"},
                                   {parallel, 5, resources::rule_transitive_parallels, "CD∥GH.!~(已知条件2 、3)"},
                                   {parallel, 6, resources::rule_transitive_parallels, "AB∥GH.!~(1 、2)"}}));
  EXPECT_EQ(figure::table_counts.problem_rows_count, 5);
  EXPECT_EQ(resources::rule(resources::rule_transitive_parallels).used, 0)
      << "listing a fact does not mark the problem's proof";
  // The heading over the rows, the rows' numbers in red.
  int heading_ink = 0;
  for (int x = 0; x < 120; ++x)
    for (int y = 0; y < 14; ++y) heading_ink += platform::pixel(picture, x, y) != 0xFFFFFFu;
  EXPECT_GT(heading_ink, 0);

  const auto& boxes = statement::entry.info_rule_marks;
  // There is one theorem box for each listed row.
  ASSERT_EQ(boxes.size(), 3u);
  platform::set_status(1, "");
  // The click lands just inside the third box's left edge, at its vertical middle. Status pane 1
  // then shows that rule's statement.
  info_picture_clicked(boxes[2].left + 1, (boxes[2].top + boxes[2].bottom) / 2);
  EXPECT_EQ(platform::status_text(1), resources::rule(resources::rule_transitive_parallels).statement);

  // Another row starts afresh; a given fact has no derivation to list.
  info_row_clicked(0);
  EXPECT_TRUE(info_state.info_display_rows.empty());
  EXPECT_TRUE(statement::entry.info_rule_marks.empty());
}

TEST_F(InfoBase, AChosenRowPaintsTheRegisteredSegmentsAgain) {
  four_lines();
  platform::canvas& board = figure::board();
  platform::resize_canvas(board, 160, 200);
  platform::clear_canvas(board);
  file_parallel(1, 2, reason({}, resources::rule_none));
  // G (20,140) to H (100,140) in red.
  figure::registered_point_pairs[1] = {7, 8, 12};
  figure::table_counts.registered_point_pairs_count = 1;
  open_base();
  menu_item_clicked("paral");
  info_row_clicked(0);
  int red = 0;
  // Red is counted along GH's 80 pixels. Being dashed, the line gives more than 40 red pixels but
  // fewer than 70.
  for (int x = 20; x < 100; ++x) red += platform::pixel(board, x, 140) == 0xFF0000u;
  // Dashes 3 pixels long, one every 5.
  EXPECT_EQ(platform::pixel(board, 21, 140), 0xFF0000u);
  EXPECT_EQ(platform::pixel(board, 24, 140), 0xFFFFFFu);
  EXPECT_GT(red, 40);
  EXPECT_LT(red, 70);
}

}  // namespace
}  // namespace app
