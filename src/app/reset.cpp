/*
 * Returns the program to an empty problem and handles two display switches. initial_all resets
 * captions, timers, menus, drawing attributes, windows and rule selections. It ends with
 * reset_drawing_state, which empties every table, and with marking the empty problem saved.
 * replay_problem rebuilds a packed problem on top of that reset. clear_fact_marks makes stored
 * facts read new again without emptying anything. The projector and information-tree switches
 * change the display and record their state in stored_settings.
 */
#include "app/reset.h"

#include <string>

#include "app/data/shell_state.h"
#include "app/file_commands.h"
#include "app/main_timer.h"
#include "app/replay.h"
#include "app/stored_settings.h"
#include "app/toolbar.h"
#include "board/dynamic_figure.h"
#include "construct/problem_intake.h"
#include "construct/recompute.h"
#include "facts/data/fact_kinds.h"
#include "facts/data/fact_tables.h"
#include "facts/data/prover_state.h"
#include "facts/tables/angle_groups.h"
#include "figure/data/dynamic_figure_state.h"
#include "figure/data/measure_tables.h"
#include "figure/data/registry.h"
#include "figure/data/settings.h"
#include "figure/data/tables.h"
#include "figure/data/tool_state.h"
#include "figure/deletion.h"
#include "figure/paint.h"
#include "figure/point_pair_lines.h"
#include "figure/polygons.h"
#include "figure/selection.h"
#include "platform/canvas.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "resources/theorem_selection.h"
#include "statement/packed_problem.h"
#include "statement/sentences.h"
#include "statement/solving.h"

namespace app {

namespace {

// Interval given to the main timer on every reset, before the timers are switched on again.
constexpr int reset_timer_interval = 500;
// String table entries for the board caption, the problem window title, the suffix added to that
// title, and the solve button's caption.
constexpr int board_caption_text = 1123;
constexpr int problem_window_title_text = 1124;
constexpr int automatic_solving_suffix = 254;
constexpr int solve_tool_tip = 1125;
constexpr int default_pen_width = 1;
// Colours used when the settings file holds no drawing attributes.
constexpr std::uint8_t default_condition_colour = 3;
constexpr std::uint8_t default_conclusion_colour = 12;
constexpr std::uint8_t default_auxiliary_colour = 7;
constexpr int projector_pen_width = 3;

// Information-base menu items, all disabled by disable_inform_menus.
const char* const inform_menu_items[] = {
    "angle_inform", "two_angle",    "angle_relation",      "three_angle", "sum_two_angle_right",
    "sum_two_angle_pi", "eangle",   "yizhiA",              "right_angle", "inform_line",
    "paral",        "verti",        "three_point_on_line", "inform_segment", "length_of_segment",
    "two_line_value", "eline",      "relation",            "re_line",     "inform_circle",
    "four_point_on_circle", "area_of_circle", "inform_triangle", "total_equal_triangle",
    "similar_triangle", "area_of_triangle", "infrom_polygon", "sp_four_sides", "area_of_polygon",
    "epolygon"};

// Menus that initial_all enables again.
const char* const menus_enabled_by_reset[] = {"Inputcond", "conclusion", "examp", "edit", "Draw",
                                              "mea_and_cal", "c_line1_5", "c_cal", "c_choose"};

// The pictures whose texts turn bold in projector mode.
const char* const projector_pictures[] = {"Wenti_form.Picture1", "Wenti_form.Picture2",
                                          "inform.Picture1"};

// A stored pen width of 0 is taken to mean that no attributes were stored. In that case the
// defaults apply (pen width 1 and the three default colours) and are written back to the settings
// file. Either way, the resulting width is set on the board.
void apply_drawing_attributes() {
  if (statement::stored_settings.pen_width != 0) {
    figure::settings.condition_colour = statement::stored_settings.condition_colour;
    figure::settings.conclusion_colour = statement::stored_settings.conclusion_colour;
    figure::settings.auxiliary_colour = statement::stored_settings.auxiliary_colour;
    figure::settings.pen_width = statement::stored_settings.pen_width;
  } else {
    figure::settings.condition_colour = default_condition_colour;
    figure::settings.conclusion_colour = default_conclusion_colour;
    figure::settings.auxiliary_colour = default_auxiliary_colour;
    figure::settings.pen_width = default_pen_width;
    write_regist_file();
  }
  platform::set_pen_width(figure::board(), figure::settings.pen_width);
}

// The board is left in not-xor drawing with a transparent fill. Painting the same figure twice
// therefore restores the board, which redraw_whole_figure relies on when switching methods.
void clear_windows() {
  platform::canvas& board = figure::board();
  platform::clear_canvas(board);
  platform::set_draw_mode(board, platform::draw_mode::not_xor_pen);
  platform::set_fill_style(board, platform::fill_style::transparent);
  platform::clear_canvas(platform::picture("Wenti_form.Picture1"));
  platform::clear_canvas(platform::picture("Wenti_form.Picture2"));
  platform::set_visible("Draw_form.Picture1", false);
  platform::clear_canvas(platform::picture("Draw_form.Picture1"));
  platform::set_visible("Wenti_form.Label1", false);
  platform::set_visible("Wenti_form.HScroll2", false);
  platform::set_value("Wenti_form.HScroll1", 0);
  platform::set_visible("Wenti_form.HScroll1", true);
  platform::set_value("Wenti_form.VScroll1", 0);
  platform::set_value("Wenti_form.SSTab1", 0);
  platform::set_status(1, "");
}

}  // namespace

// The figure is back before the rows are applied, because each row's record is applied against the
// unpacked tables. Points are freed only after all rows have been applied.
void replay_problem(const statement::problem_rec& record) {
  load_example(record);
  for (int row = 0; row < figure::table_counts.problem_rows_count; ++row) construct::apply_problem_record(row, 0, -1);
  construct::free_unconstructed_points();
}

void clear_data_base() { figure::reset_for_new_problem(); }

// Kinds with no declared table are skipped. In each table, records 1 to count are visited; a
// record marked deleted keeps that status, and any other status becomes status_new.
void clear_fact_marks() {
  static constexpr int marked_kinds[] = {facts::kind_proportional_segments,
                                         facts::kind_triangle,
                                         facts::kind_area_relations,
                                         facts::kind_double_segment_sums,
                                         facts::kind_equal_segments,
                                         facts::kind_concyclic_points,
                                         facts::kind_circumcircles,
                                         facts::kind_midpoints,
                                         facts::kind_parallel_lines,
                                         facts::kind_parallelograms,
                                         facts::kind_segment_ratios,
                                         facts::kind_similar_triangles,
                                         facts::kind_congruent_triangles,
                                         facts::kind_congruence_correspondences,
                                         facts::kind_similarity_correspondences,
                                         facts::kind_collinear_points,
                                         facts::kind_coincidences,
                                         facts::kind_segment_sums,
                                         facts::kind_segment_relations,
                                         facts::kind_perpendicular_lines,
                                         facts::kind_arc_values,
                                         facts::kind_equal_arcs,
                                         facts::kind_segment_lengths,
                                         facts::kind_tangents,
                                         facts::kind_equations,
                                         facts::kind_isosceles_triangles,
                                         facts::kind_quadratic_equations,
                                         facts::kind_regular_polygons,
                                         facts::kind_trapezoids,
                                         facts::kind_rhombi,
                                         facts::kind_rectangles,
                                         facts::kind_squares,
                                         facts::kind_areas,
                                         facts::kind_circle_areas,
                                         facts::kind_sector_areas,
                                         facts::kind_triangle_perimeters,
                                         facts::kind_circle_circumferences,
                                         facts::kind_perpendicular_bisectors,
                                         facts::kind_vector_values};
  for (const int kind : marked_kinds) {
    const facts::fact_kind_rec* table = facts::declared_fact_kind(kind);
    if (table == nullptr) continue;
    for (int record = 1; record <= table->index.count(); ++record) {
      int& status = table->tail(record).status;
      // A fact taken out of the tables stays out.
      if (status != facts::status_deleted) status = facts::status_new;
    }
  }
}

void reset_drawing_state() {
  // The per-step depth is taken from the setting before the tables are emptied.
  shell.depth_per_step = shell.depth_setting;
  clear_data_base();
  // A running animation or blinking ends after its step.
  figure::dynamic_figure.animation_stop = -1;
}

void initial_all() {
  // A new problem has no file and no unsaved results.
  shell.results_unsaved = 0;
  shell.document_path.clear();
  platform::set_caption("Draw_form", resources::string_text(board_caption_text));
  shell.problem_window_title = resources::string_text(problem_window_title_text);
  // The problem window caption is the stored title followed by the automatic-solving suffix.
  platform::set_caption("Wenti_form", shell.problem_window_title +
                                          resources::string_text(automatic_solving_suffix));

  // The interval is set before the three timers are enabled.
  platform::set_timer_interval(figure::main_timer, reset_timer_interval);
  platform::set_caption("MDIForm1.Text1", "");
  platform::set_caption("MDIForm1.Text2", "");
  platform::set_visible("MDIForm1.Text1", false);
  platform::set_visible("MDIForm1.Text2", false);
  platform::set_enabled("re_name", true);
  platform::set_timer_enabled(figure::main_timer, true);
  platform::set_timer_enabled(figure::conclusion_timer, true);
  platform::set_timer_enabled(figure::board_timer, true);

  platform::set_enabled("set_picture_for_change", true);
  platform::set_enabled("set_change_type", false);
  for (const char* menu : menus_enabled_by_reset) platform::set_enabled(menu, true);

  platform::set_caption("run", resources::string_text(solve_tool_tip));
  // The run button stands only while there is something to solve: a
  // conclusion's goal shows it again.
  platform::set_visible("run", false);
  platform::set_image("markpen", markpen_image);
  platform::set_image("un_do", undo_none_image);

  // Drawing attributes are applied before the windows are cleared, so the board gets its pen width
  // first.
  apply_drawing_attributes();
  disable_inform_menus();
  shell.timer2_ticks = 0;
  clear_windows();

  // Each rule is marked unused and selected according to its rule_flag. Approximate computation is
  // then deselected whatever its flag says, because the line after the loop overrides it.
  for (int r = resources::first_rule; r <= resources::last_rule; ++r) {
    resources::rule(r).used = 0;
    resources::rule(r).selected = statement::rule_flag(r) != 0 ? 1 : 0;
  }
  resources::rule(resources::rule_approximate_computation).selected = 0;

  // The tables are emptied last, after the windows and rules have been reset.
  reset_drawing_state();
  // The empty problem has nothing to save.
  note_problem_saved();
}

// Only -1 (settings_switch_on) turns the mode on. On, each button from first_tool_button to
// last_tool_button gets image button + projector_image_offset. Off, buttons from first_tool_button
// to run_button get image button - 2, so button 5 gets image 3. The pen width is changed only when
// switching on.
void set_projector_mode(int flag) {
  const bool on = flag == statement::settings_switch_on;
  if (on) {
    for (int button = first_tool_button; button <= last_tool_button; ++button)
      platform::set_image(toolbar_key(button), button + projector_image_offset);
    platform::set_image("markpen", projector_markpen_image);
    platform::set_image("un_do", undo_offered_image);
    platform::set_image("run", projector_run_image);
  } else {
    for (int button = first_tool_button; button <= run_button; ++button)
      platform::set_image(toolbar_key(button), button - 2);
    platform::set_image("markpen", markpen_image_after_projector);
    platform::set_image("un_do", undo_none_image);
  }
  for (const char* name : projector_pictures) platform::set_font_bold(platform::picture(name), on);
  statement::stored_settings.projector_mode = on ? statement::settings_switch_on : 0;
  if (on) {
    figure::settings.pen_width = projector_pen_width;
    platform::set_pen_width(figure::board(), projector_pen_width);
  }
}

// Exactly one of the tree and the list is shown. The shell's flags hold -1 for the visible one and
// 0 for the other.
void set_info_tree_display(int flag) {
  const bool tree = flag == statement::settings_switch_on;
  platform::set_visible("inform.TreeView1", tree);
  platform::set_visible("inform.VScroll1", !tree);
  shell.info_tree_visible = tree ? -1 : 0;
  shell.info_list_visible = tree ? 0 : -1;
  statement::stored_settings.show_info_tree = tree ? statement::settings_switch_on : 0;
}

void disable_inform_menus() {
  for (const char* item : inform_menu_items) platform::set_enabled(item, false);
}

void clear_current_operation() { figure::tool_state.current_operation.clear(); }

}  // namespace app
