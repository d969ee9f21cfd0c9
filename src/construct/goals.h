// Filing the goal of a conclusion sentence: the row's handler draws what
// the conclusion names and files it in the goal registry; the goal is then
// counted, and the solving commands opened.
#pragma once

namespace construct {

// True for the conclusion kinds that file a goal here.
bool is_goal_kind(int kind);

// Files the goal of conclusion row `row`. With the registry full nothing
// is drawn, filed or counted, and the user is told.
void enter_conclusion(int row);

}  // namespace construct
