/*
 * Builds the list of menu item names paired with their commands, for the main window to attach.
 * Each tool command goes through one helper. The helper ends any renaming, records the operation
 * and sub-mode in the shared tool state, shows the item's status hint and gives the board the
 * focus. The circle and construction commands do nothing while the prover runs, checked at the
 * moment of the click. The renaming, point removal, measuring and yes/no commands are passed on
 * unchanged.
 */
#include "board/board_menus.h"

#include "board/measure_tool.h"
#include "board/renaming.h"
#include "facts/data/prover_state.h"
#include "figure/data/tool_state.h"
#include "figure/selection.h"
#include "platform/ui.h"
#include "resources/string_table.h"

namespace board {

namespace {

// A menu item that picks a sub-mode of draw_point_and_line, with the string-table number of the
// status hint shown when it is chosen.
struct point_line_item_rec {
  const char* name;
  int submode;
  int hint;
};

constexpr point_line_item_rec point_line_items[] = {
    {"pandline", 1, 164},         {"midpoint", 2, 165},   {"ratio_point", 3, 166},
    {"line_given_length", 4, 167}, {"equal_line", 5, 168}, {"equal_angle_line", 6, 282},
};

// set_board_mode is given the operation in use before this choice, because previous_operation is
// overwritten only after the call; the new operation then becomes the previous one for the next
// choice.
void choose_tool(const char* operation, int submode, int hint) {
  end_renaming();
  figure::tool_state.current_operation = operation;
  figure::set_board_mode(figure::tool_state.previous_operation);
  figure::tool_state.operation_submode = submode;
  figure::tool_state.previous_operation = figure::tool_state.current_operation;
  platform::set_status(1, resources::string_text(hint));
  platform::set_focus("Draw_form");
}

void choose_point_line_tool(int submode, int hint) { choose_tool("draw_point_and_line", submode, hint); }

struct construction_item_rec {
  const char* name;
  const char* operation;
  int submode;
  int hint;
};

constexpr construction_item_rec construction_items[] = {
    {"tangent_line", "draw_circle", 2, 743},  {"tangent_circle", "draw_circle", 3, 121},
    {"paralandverti", "paral_verti", 0, 721}, {"verti_mid_line", "verti_midpoint", 0, 756},
    {"e_polygon3", "epolygon", 1, 175},       {"e_polygon4", "epolygon", 2, 176},
    {"e_polygon5", "epolygon", 3, 177},       {"e_polygon6", "epolygon", 4, 178},
};

// with_centre is -1 for "d_circle" and 0 for the circle without centre. The circle tool's
// circumcircle step adds a centre point only for -1. It is set after choose_tool, so the helper's
// state changes cannot overwrite it.
void choose_circle_tool(int with_centre) {
  if (facts::prover_running()) return;
  choose_tool("draw_circle", 1, 281);
  figure::tool_state.circle_with_centre = with_centre;
}

}  // namespace

std::vector<std::pair<std::string, std::function<void()>>> board_menu_commands() {
  std::vector<std::pair<std::string, std::function<void()>>> commands;
  for (const auto& item : point_line_items)
    commands.emplace_back(item.name, [item] { choose_point_line_tool(item.submode, item.hint); });
  commands.emplace_back("d_circle", [] { choose_circle_tool(-1); });
  commands.emplace_back("d_circle_without_center", [] { choose_circle_tool(0); });
  for (const auto& item : construction_items)
    commands.emplace_back(item.name, [item] {
      if (!facts::prover_running()) choose_tool(item.operation, item.submode, item.hint);
    });
  commands.emplace_back("re_name_all", rename_all_clicked);
  commands.emplace_back("re_name_one", rename_one_clicked);
  commands.emplace_back("remove_point_", [] {
    end_renaming();
    remove_point_clicked();
  });
  for (auto& command : measure_menu_commands()) commands.push_back(std::move(command));
  commands.emplace_back("yes", judge_yes_clicked);
  commands.emplace_back("no", judge_no_clicked);
  return commands;
}

}  // namespace board
