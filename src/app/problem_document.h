// The problem document: one stated problem on disc as fixed-width text
// lines in code page 936 with CR LF ends, starting with "RVK_TAVO". It
// holds the sentences, the heads of the figure's points, lines, circles and
// relation lines, and the rows of the problem window below the sentences.
// Widths count characters, not bytes.
#pragma once

#include <string>
#include <utility>

#include "figure/data/tables.h"
#include "statement/data/sentence_rec.h"
#include "statement/packed_problem.h"

namespace app {

inline const std::string document_signature = "RVK_TAVO";

// Number fields: the value's decimal text (sign first) after as many "0" as
// bring it to `width`; a longer text is written whole.
std::string pad_number(int value, int width);
// Zeros, then one signed decimal number (or nothing: 0). False for anything
// else, leaving `value` alone.
bool read_padded_number(const std::string& field, int& value);

std::string format_sentence_row(const statement::sentence_rec& sentence);
bool parse_sentence_row(const std::string& line, statement::sentence_rec& sentence);
std::string format_point_head(const figure::point_layer_rec& point);
bool parse_point_head(const std::string& line, statement::point_head_rec& head);
std::string format_line_head(const figure::line_layer_rec& line);
// `points_count` bounds the point numbers; a relation line's entries are
// bounded by their absolute value.
bool parse_line_head(const std::string& line, int points_count, bool relation, statement::line_head_rec& head);
std::string format_circle_layer(const figure::circle_layer_rec& circle);
bool parse_circle_layer(const std::string& line, int points_count, figure::circle_layer_rec& circle);

// The positions (1-based, in bytes) of the first "[" and of the "]" that
// closes it, inner pairs counted; 0 and 0 when there is none.
std::pair<int, int> find_bracket_pair(const std::string& text);
// Every "[n]" inside a formula part (from "!" to "~") becomes "[" + the
// radicand of sub-expression n + "]", so that the file keeps the value and
// not a number that only means something in this run.
std::string format_display_text(const std::string& text);
// Every bracket group becomes the root term of its radicand again.
std::string parse_display_text(const std::string& text);

// The file a save writes: the file name is cut after its first "." and
// "tvk" appended; a name without "." gets ".tvk".
std::string document_file_name(const std::string& path);

enum class save_outcome { written, value_too_wide, failed };
// Writes the problem to `path` as it stands (the caller derives the name
// and asks before overwriting). The old file stays whole unless the new one
// was written completely.
save_outcome save_problem(const std::string& path);

// Reads the document at `path`. The whole file is checked before anything
// changes; a bad file is refused with a message and leaves the problem as
// it was. A good one resets the program for a new problem, then fills the
// tables and shows the problem. True when loaded.
bool load_problem(const std::string& path);

// True when a file of that name exists and can be opened for reading.
bool file_exists(const std::string& path);

}  // namespace app
