// Returning the program to an empty problem: windows, state words and every
// table of the figure and the fact base. Only the settings, the theorem
// texts, the sentence templates and the textbook contents survive.
#pragma once

namespace statement {
struct problem_rec;
}

namespace app {

// The full reset before a new problem is entered, opened or solved again.
void initial_all();
// A packed problem put back as a new one: the full reset, the replay of its
// rows and figure, the facts its rows give, and its points as free to drag
// as its rows leave them.
void replay_problem(const statement::problem_rec& record);
// The drawing, proving and display state, then every table.
void reset_drawing_state();
// Empties every program table through its subsystem's own reset.
void clear_data_base();
// Before the prover goes on from a shown proof: the stored facts of the
// kinds a run expands and combines read new again, so that it takes them up
// afresh. No table is emptied and no count changes.
void clear_fact_marks();

// -1 switches projector mode on (large images, bold texts, wide pen),
// anything else off.
void set_projector_mode(int flag);
// -1 shows the information window's reason tree, anything else its list.
void set_info_tree_display(int flag);
// The information-base items stay disabled until a proof has facts to list.
void disable_inform_menus();
void clear_current_operation();

}  // namespace app
