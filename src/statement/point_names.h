// Points are named by one capital letter, and sentences refer to them by
// the letters in their slots: the checks made while a letter is typed, the
// look-up of a point by its name, and renaming or removing a name in every
// sentence.
#pragma once

#include <string>

namespace statement {

// After a letter was typed into `slot` of `row`: -1 when it clashes with
// another slot of the same sentence (two ends of a segment, two vertices, a
// point and a centre), names an existing point where the sentence makes a
// new one, or names no point where a conclusion speaks of the figure's
// points; clash_message then holds the message. 0 when it may stand.
int check_sentence_names(int row, int slot);

// True when `slot` of the conclusion in `row` holds a point letter that
// names no point, neither one of the figure nor one an earlier row still to
// be drawn will make.
bool names_missing_point(int row, int slot);

// The first letter "A" to "Z" that no point bears; empty when all are taken.
std::string next_free_point_name();

// Gives an unnamed point the first free letter and returns true; a named
// point keeps its name and gives false.
bool give_point_name(int point);

bool point_name_exists(const std::string& name);

// The first point bearing the name; 0 when none does.
int point_index_by_name(const std::string& name);

// The mark a point's letter leaves in the sentences while the points are
// named anew.
constexpr char32_t renamed_letter_mark = U'□';

// Every point letter (slots 0 to 10) that refers to `point`, or the mark it
// left, becomes `name`.
void rename_point_in_sentences(const std::string& name, int point);

// After the point named `name` was deleted: drops the letter from the
// free-points sentence, turns a circle through three points that lost its
// third point into the equal-segments sentence of its centre, and removes
// every other sentence that names it.
void rename_point_everywhere(const std::string& name);

}  // namespace statement
