// What every goal handler does around its own steps: lowering the freedom
// of the points the conclusion names, drawing the segments it speaks of,
// and, once the goal is filed, counting it and opening the solving menus.
#pragma once

#include <initializer_list>

#include "facts/data/reason_records.h"
#include "statement/data/sentence_rec.h"

namespace construct {

// The index of the goal being filed.
int next_goal_index();

// True while a fifth goal would not fit; the user is told once per refusal.
bool refuse_goal_beyond_capacity();

// The points of `fields` lose 3 of a freedom above 2: the sentence now
// names them.
void lower_named_points(const statement::sentence_rec& sentence, std::initializer_list<int> fields);

// Segment PQ drawn as a relation line, found or added and painted; its
// relation-line number.
int draw_relation_segment(int p, int q);

// Segment PQ drawn as a shown figure line; its line number.
int draw_figure_segment(int p, int q);

// Counts the goal just filed, marks it for the undo of the row, enables
// the solving commands (checking the automatic one when `check_method`)
// and shows the run button.
void count_filed_goal(bool check_method);

// Enables the solving commands (checking the automatic one when
// `check_method`) and shows the run button.
void open_solving_commands(bool check_method);

// A reason of a fact the problem gives: no premises.
facts::reason_rec given_reason();

}  // namespace construct
