// Appending the elements a construction adds to the figure to the
// auxiliary-element table, each with the sentence a proof writes for it.
#pragma once

#include <string>

#include "facts/data/auxiliary_element_table.h"

namespace auxiliary {

// Appends element n with the points, lines and circles of `parts` and the
// sentence `text`; its reason is the one premise (69, n) and its text record
// is numbered n, its kind and fact left for the caller. Gives n.
int append_element(const facts::auxiliary_element_layer_rec& parts, const std::string& text);

// Appends a meeting point `point` as element n with the sentence `text`:
// its reason (69, n), its text record of kind 126 numbered n. Gives n.
int add_meeting_point_element(int point, const std::string& text);

// Appends point `point` taken on line `line` as element n with the sentence
// `text`, its reason (69, n); the text record names the fact of kind
// `kind` that the construction states, whose number the caller writes once
// it is stored. Gives n.
int add_point_on_line_element(int point, int line, const std::string& text, int kind);

}  // namespace auxiliary
