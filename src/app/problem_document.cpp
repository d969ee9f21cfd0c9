/*
 * Saves and loads a problem as code page 936 text with CR LF line ends. The file holds a signature
 * line, then a counts line of six three-character fields, then fixed-width lines for sentences,
 * points, lines, circles and relation lines, and last the proof's display rows. Saving formats
 * each line from the live tables and writes nothing if any value overflows its field. Loading
 * checks every line into a document_rec before changing anything, so a bad file leaves the current
 * problem in place; only then does initial_all run, put_document fill the tables and show_document
 * recompose and redraw. Bracket groups in display texts are stored as radicand text and become
 * root terms again on load.
 */
#include "app/problem_document.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/file_commands.h"
#include "app/reset.h"
#include "arith/subexpressions.h"
#include "construct/move_figure.h"
#include "construct/problem_intake.h"
#include "construct/recompute.h"
#include "figure/data/table_counts.h"
#include "figure/paint.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/ui.h"
#include "resources/string_table.h"
#include "statement/characters.h"
#include "statement/compose.h"
#include "statement/entry_state.h"
#include "statement/rows.h"
#include "statement/sentence_entry.h"
#include "statement/sentences.h"
#include "statement/slot_references.h"

namespace app {

namespace {

// Line widths in characters. The counts line is six three-character fields. A sentence is a
// three-character kind, then six characters per slot. A point line is changed (3), x (4), y (4), a
// one-character name and a drawn digit. A display row's head is two digits and a three-character
// rule.
constexpr int counts_width = 18;
constexpr int sentence_width = 123;
constexpr int point_width = 13;
constexpr int line_width = 38;
constexpr int circle_width = 48;
constexpr int display_head_width = 5;

constexpr int not_a_document_message = 1126;
// When a document is loaded, sentence kinds up to this one become condition rows.
constexpr int last_condition_code = 22;

// Ranges accepted when reading; a sentence kind or rule outside them makes the line bad.
constexpr int lowest_sentence_kind = -54;
constexpr int highest_sentence_kind = 69;
constexpr int lowest_rule = -5;
constexpr int highest_rule = 164;
constexpr int largest_count_field = 999;

// Blank and backspace letters are written as ';', and returns as '%'.
constexpr char32_t blank_mark = U';';
constexpr char32_t return_mark = U'%';

const std::string value_too_wide_message = "问题中有超出文件格式的数值，未能保存。";

std::string bad_line_message(int line) {
  return "问题文件第" + std::to_string(line) + "行有误，未能打开。";
}

// ---- writing ----------------------------------------------------------------

// A digit field: 0-9, then "A"-"F" for the colours 10 to 15 the settings allow.
std::optional<char> digit_character(int value) {
  // For example, 12 gives 'C'; anything outside 0 to 15 has no character.
  if (value >= 0 && value <= 9) return static_cast<char>('0' + value);
  if (value >= 10 && value <= 15) return static_cast<char>('A' + value - 10);
  return std::nullopt;
}

// Collects a line's fields and sets too_wide when any value does not fit. The text is still built,
// and the caller discards it when the flag is set.
struct line_writer {
  std::string text;
  bool too_wide = false;

  // pad_number never cuts a number: 1234 in a three-character field stays four characters and sets
  // the flag, while -5 becomes "0-5", which read_padded_number reads back as -5.
  void number(int value, int width) {
    const std::string field = pad_number(value, width);
    if (static_cast<int>(field.size()) > width) too_wide = true;
    text += field;
  }
  void digit(int value) {
    const auto c = digit_character(value);
    if (!c) too_wide = true;
    // The '?' only keeps the text going; a line with the flag set is never written.
    text += c.value_or('?');
  }
};

char32_t letter_in_file(char32_t letter) {
  if (letter == statement::blank_letter || letter == statement::backspace_letter) return blank_mark;
  // A return the composer closed is still a return; ";" itself would read
  // back as a blank.
  if (letter == statement::enter_letter || letter == statement::closed_value_letter) return return_mark;
  return letter;
}

// ---- reading ----------------------------------------------------------------

// Reads a field of `width` characters at `first` (0-based) of a line that
// has been checked to be ASCII there.
bool number_at(const std::u32string& line, int first, int width, int low, int high, int& value) {
  // The read fails, leaving value unchanged, when the field runs past the line's end, holds a
  // character beyond ASCII, or reads outside low to high.
  if (first + width > static_cast<int>(line.size())) return false;
  std::string field;
  for (int i = first; i < first + width; ++i) {
    if (line[i] > 0x7f) return false;
    field += static_cast<char>(line[i]);
  }
  int read = 0;
  if (!read_padded_number(field, read) || read < low || read > high) return false;
  value = read;
  return true;
}

bool digit_at(const std::u32string& line, int position, int high, int& value) {
  // Only uppercase A to F count as hex digits, and a high of 9 allows decimal digits only. Callers
  // check the line's length before reading the position.
  const char32_t c = line[position];
  int read = -1;
  if (c >= U'0' && c <= U'9') read = static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'F') read = static_cast<int>(c - U'A') + 10;
  if (read < 0 || read > high) return false;
  value = read;
  return true;
}

// Rejects control characters, DEL and U+FFFD, the character a failed conversion leaves behind.
bool printable(char32_t c) { return c >= 0x20 && c != 0x7f && c != 0xfffd; }

// A document line as characters; nothing when it is no clean code page 936
// text.
std::optional<std::u32string> decode_line(const std::string& bytes) {
  const std::string utf8 = platform::from_cp936(bytes);
  // Bytes that do not convert back to themselves are not accepted as code page 936 text.
  if (platform::to_cp936(utf8) != bytes) return std::nullopt;
  std::u32string characters = statement::characters_of(utf8);
  for (char32_t c : characters)
    if (!printable(c)) return std::nullopt;
  return characters;
}

// A radicand the arithmetic may see: value characters only.
bool sound_radicand(const std::string& radicand) {
  for (char c : radicand) {
    const auto u = static_cast<unsigned char>(c);
    // Spaces, control bytes, bytes beyond ASCII and brackets are refused, so a nested bracket
    // group fails.
    if (u < 0x21 || u > 0x7e || c == '[' || c == ']') return false;
  }
  return true;
}

// Every closed bracket group of a display text holds a radicand the
// arithmetic may see.
bool sound_display_text(const std::string& text) {
  std::string rest = text;
  while (true) {
    // find_bracket_pair gives the 1-based places of '[' and its matching ']'. For "a[x+1]b", open
    // is 2 and close is 6, the radicand is "x+1", and the search goes on in "b". A '[' with no
    // match ends the check with success.
    const auto [open, close] = find_bracket_pair(rest);
    if (open == 0) return true;
    if (!sound_radicand(rest.substr(open, close - open - 1))) return false;
    rest = rest.substr(close);
  }
}

// A whole file, read and checked, held apart from the live tables until every line has passed.
struct document_rec {
  int statement_rows = 0;
  int problem_rows = 0;
  std::vector<statement::sentence_rec> sentences;
  std::vector<statement::point_head_rec> points;
  std::vector<statement::line_head_rec> lines;
  std::vector<figure::circle_layer_rec> circles;
  std::vector<statement::line_head_rec> relation_lines;
  std::vector<statement::display_row_rec> display_rows;
};

// Splits the bytes into lines ended by CR LF. A last piece without its end
// is a line of its own, so that it is reported as the bad one.
std::vector<std::string> split_lines(const std::string& bytes) {
  // An empty file gives no lines, and a file that ends in CR LF gives no empty last line.
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      // The added '\n' is a control character, so decode_line rejects this line and it counts as
      // missing.
      lines.push_back(bytes.substr(start) + '\n');  // no clean end: never valid
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool parse_display_row(const std::u32string& line, statement::display_row_rec& row) {
  // The head is a row kind digit and a conclusion digit (0 to 9 each) and a three-character rule;
  // the rest of the line is the display text, whose bracket groups must pass sound_display_text.
  if (static_cast<int>(line.size()) < display_head_width) return false;
  statement::display_row_rec read;
  if (!digit_at(line, 0, 9, read.row_kind) || !digit_at(line, 1, 9, read.conclusion)) return false;
  if (!number_at(line, 2, 3, lowest_rule, highest_rule, read.rule)) return false;
  read.text = statement::text_of(line.substr(display_head_width));
  if (!sound_display_text(read.text)) return false;
  row = read;
  return true;
}

// Checks the whole file; on success `document` holds it, else `bad_line`
// is the first bad or missing line (1 the signature).
bool read_document(const std::string& bytes, document_rec& document, int& bad_line) {
  const std::vector<std::string> raw = split_lines(bytes);
  std::vector<std::u32string> lines;
  for (const std::string& line : raw) {
    auto decoded = decode_line(line);
    // Decoding stops at the first bad line, so that line and every line after it are absent from
    // lines.
    if (!decoded) break;
    lines.push_back(*decoded);
  }
  // From here on lines[i] is file line i + 1; a line that did not decode
  // and everything after it count as missing.
  auto fail = [&](int index) {
    bad_line = index + 1;
    return false;
  };
  if (lines.size() < 2 || static_cast<int>(lines[1].size()) != counts_width) return fail(1);
  const std::u32string& counts = lines[1];
  int s = 0, l = 0, p = 0, n = 0, c = 0, r = 0;
  // The fields are statement rows, problem rows, points, lines, circles and relation lines. There
  // may not be fewer problem rows than statement rows, and points stop at max_points.
  if (!number_at(counts, 0, 3, 0, statement::packed_sentences_capacity, s) ||
      !number_at(counts, 3, 3, s, statement::sentence_row_capacity - 1, l) ||
      !number_at(counts, 6, 3, 0, figure::max_points, p) ||
      !number_at(counts, 9, 3, 0, largest_count_field, n) ||
      !number_at(counts, 12, 3, 0, largest_count_field, c) ||
      !number_at(counts, 15, 3, 0, largest_count_field, r))
    return fail(1);
  document.statement_rows = s;
  document.problem_rows = l;

  int index = 2;
  auto line_at = [&](int i) -> const std::u32string* {
    return i < static_cast<int>(lines.size()) ? &lines[i] : nullptr;
  };
  // A sentence names points, lines and circles by number: only those the
  // file holds.
  const statement::figure_counts held{p, n, c};
  for (int row = 0; row < s; ++row, ++index) {
    const auto* line = line_at(index);
    statement::sentence_rec sentence;
    if (!line || !parse_sentence_row(statement::text_of(*line), sentence) || !statement::slot_references_fit(sentence, held))
      return fail(index);
    document.sentences.push_back(sentence);
  }
  for (int point = 0; point < p; ++point, ++index) {
    const auto* line = line_at(index);
    statement::point_head_rec head;
    if (!line || !parse_point_head(statement::text_of(*line), head)) return fail(index);
    document.points.push_back(head);
  }
  for (int k = 0; k < n; ++k, ++index) {
    const auto* line = line_at(index);
    statement::line_head_rec head;
    // Plain lines must name points from 0 to p; relation lines, read with true, may also use
    // negative numbers down to -p.
    if (!line || !parse_line_head(statement::text_of(*line), p, false, head)) return fail(index);
    document.lines.push_back(head);
  }
  for (int k = 0; k < c; ++k, ++index) {
    const auto* line = line_at(index);
    figure::circle_layer_rec circle;
    if (!line || !parse_circle_layer(statement::text_of(*line), p, circle)) return fail(index);
    document.circles.push_back(circle);
  }
  for (int k = 0; k < r; ++k, ++index) {
    const auto* line = line_at(index);
    statement::line_head_rec head;
    if (!line || !parse_line_head(statement::text_of(*line), p, true, head)) return fail(index);
    document.relation_lines.push_back(head);
  }
  // Rows s to l - 1 are display rows, so there are l - s of them.
  for (int row = s; row < l; ++row, ++index) {
    const auto* line = line_at(index);
    statement::display_row_rec display;
    if (!line || !parse_display_row(*line, display)) return fail(index);
    document.display_rows.push_back(display);
  }
  if (index != static_cast<int>(raw.size())) return fail(index);
  return true;
}

// The radius of a circle read back: from its centre to its first point.
int radius_of(const figure::circle_layer_rec& circle) {
  // A circle with no points on it gets radius 0. A centre of 0 means the circle's own cx, cy are
  // its centre; otherwise the centre point's place is used.
  if (circle.points_on.count == 0) return 0;
  double cx = circle.cx, cy = circle.cy;
  if (circle.centre > 0) {
    cx = figure::point_at(circle.centre).x;
    cy = figure::point_at(circle.centre).y;
  }
  const auto& first = figure::point_at(circle.points_on.first());
  return static_cast<int>(std::nearbyint(std::hypot(first.x - cx, first.y - cy)));
}

void put_line_head(figure::line_layer_rec& layer, const statement::line_head_rec& head) {
  layer.points_on = head.points_on;
  layer.arrow = head.arrow;
  layer.colour = head.colour;
  layer.line_kind = head.line_kind;
  layer.spare_byte = head.spare_byte;
  // Ends are taken as absolute values because relation lines may list negative point numbers.
  layer.end1 = std::abs(head.points_on.first());
  layer.end2 = std::abs(head.points_on.last());
}

void fill_all_layers(figure::line_rec& record) {
  // Every layer is blanked, so only layer 0 holds what the file gave.
  for (auto& layer : record.layers) layer = figure::blank_line_layer;
}

void put_document(const document_rec& document) {
  auto& st = statement::statement_data;
  auto& counts = figure::table_counts;
  figure::table_counts.statement_rows_count = document.statement_rows;
  figure::table_counts.problem_rows_count = document.problem_rows;
  for (int row = 0; row < document.statement_rows; ++row) {
    st.sentences[row] = document.sentences[row];
    const int kind = document.sentences[row].kind;
    // Kinds up to last_condition_code make condition rows; higher kinds take the row kind that
    // row_kind_of_code gives.
    statement::display_row(row).row_kind = kind <= last_condition_code ? statement::row_condition : statement::row_kind_of_code(kind);
  }
  counts.points_count = static_cast<int>(document.points.size());
  // Points are numbered from 1, so entry 0 of the file's list becomes point 1.
  for (int point = 1; point <= counts.points_count; ++point) {
    const statement::point_head_rec& head = document.points[point - 1];
    auto& layer = figure::point_at(point);
    layer.name = head.name;
    layer.x = head.x;
    layer.y = head.y;
    layer.changed = head.changed;
    layer.drawn = head.drawn;
  }
  auto& lines = figure::figure_data.lines;
  counts.lines_count = static_cast<int>(document.lines.size());
  // The line table grows, with 10 spare entries, only when it cannot hold the count; it never
  // shrinks.
  if (static_cast<int>(lines.size()) <= counts.lines_count) lines.resize(counts.lines_count + 10);
  for (int k = 1; k <= counts.lines_count; ++k) {
    fill_all_layers(lines[k]);
    put_line_head(lines[k].layers[0], document.lines[k - 1]);
    // Each line read is marked as its own, which is the test save_problem uses to choose the lines
    // it writes.
    lines[k].layers[0].own_index = k;
  }
  auto& circles = figure::figure_data.circles;
  counts.circles_count = static_cast<int>(document.circles.size());
  if (static_cast<int>(circles.size()) <= counts.circles_count) circles.resize(counts.circles_count + 10);
  for (int k = 1; k <= counts.circles_count; ++k) {
    for (auto& layer : circles[k].layers) layer = figure::blank_circle_layer;
    circles[k].layers[0] = document.circles[k - 1];
    // The file holds no radius, so it is worked out from the points, which were put in place
    // above.
    circles[k].layers[0].radius = radius_of(circles[k].layers[0]);
  }
  auto& relation_lines = figure::figure_data.relation_lines;
  counts.relation_lines_count = static_cast<int>(document.relation_lines.size());
  // The relation line table is sized to exactly the count plus the unused entry 0.
  relation_lines.resize(counts.relation_lines_count + 1);
  for (int k = 1; k <= counts.relation_lines_count; ++k) {
    fill_all_layers(relation_lines[k]);
    put_line_head(relation_lines[k].layers[0], document.relation_lines[k - 1]);
  }
  for (int k = 0; k < static_cast<int>(document.display_rows.size()); ++k) {
    statement::display_row_rec row = document.display_rows[k];
    // Radicand text from the file becomes root terms again before the row is stored.
    row.text = parse_display_text(row.text);
    statement::display_row(document.statement_rows + k) = row;
  }
}

void show_document(const std::string& path) {
  show_document_name(path);
  auto& st = statement::statement_data;
  for (int row = 0; row < figure::table_counts.statement_rows_count; ++row) {
    // Sentences of kind 0 get their free-point text before every row is composed from its stored
    // content.
    if (st.sentences[row].kind == 0) statement::free_points_sentence_text(row);
    statement::compose_sentence_text(row, statement::compose_stored);
  }
  // The proof rows the document kept are shown under the statement, with
  // the heading that opens them.
  if (figure::table_counts.problem_rows_count > 0)
    statement::redraw_sentences(platform::picture("Wenti_form.Picture1"), statement::draw_normal, 0, figure::table_counts.problem_rows_count - 1, -1, 1);
  // Exact places are recomputed before the figure is drawn, and only after that is each statement
  // row applied in order.
  construct::recompute_exact_places();
  construct::redraw_whole_figure(figure::board());
  for (int row = 0; row < figure::table_counts.statement_rows_count; ++row) construct::apply_problem_record(row, 0, -1);
  construct::free_unconstructed_points();
  statement::entry.entry_mode = 1;
  // Proof display mode 5 is set only when the document has statement rows followed by further
  // proof rows.
  if (figure::table_counts.statement_rows_count > 0 && figure::table_counts.statement_rows_count < figure::table_counts.problem_rows_count) st.proof_display_mode = 5;
}

}  // namespace

std::string pad_number(int value, int width) {
  // Zeros go to the left of the whole text, sign included, and a longer value is kept whole:
  // pad_number(7, 3) gives "007" and pad_number(-12, 4) gives "0-12".
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, width - text.size(), '0');
  return text;
}

bool read_padded_number(const std::string& field, int& value) {
  // Leading zeros are skipped, so an empty or all-zero field reads 0, and "0-12" reads -12. A
  // space, a lone "-", or more than nine characters after the zeros makes the read fail.
  size_t i = 0;
  while (i < field.size() && field[i] == '0') ++i;
  if (i == field.size()) {
    value = 0;
    return true;
  }
  bool negative = false;
  if (field[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == field.size() || field.size() - i > 9) return false;
  int read = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    read = read * 10 + (field[i] - '0');
  }
  value = negative ? -read : read;
  return true;
}

std::string format_sentence_row(const statement::sentence_rec& sentence) {
  // The kind takes three characters, then each slot takes its file letter and a five-character
  // number. A number that overflows widens the line, and save_problem catches that by the line's
  // length.
  std::string text = pad_number(sentence.kind, 3);
  for (int i = 0; i < statement::sentence_slot_count; ++i) {
    statement::append_character(text, letter_in_file(sentence.letters[i]));
    text += pad_number(sentence.slots[i], 5);
  }
  return text;
}

bool parse_sentence_row(const std::string& line, statement::sentence_rec& sentence) {
  const std::u32string characters = statement::characters_of(line);
  if (static_cast<int>(characters.size()) != sentence_width) return false;
  statement::sentence_rec read;
  // Kinds from -54 up to empty_sentence_kind pass this check; those above 69 are then refused
  // unless they are the empty kind itself.
  if (!number_at(characters, 0, 3, lowest_sentence_kind, statement::empty_sentence_kind, read.kind)) return false;
  if (read.kind > highest_sentence_kind && read.kind != statement::empty_sentence_kind) return false;
  for (int i = 0; i < statement::sentence_slot_count; ++i) {
    // Slot i's letter sits at 3 + 6i, and its number fills the next five characters, from -9999 to
    // 99999.
    const char32_t letter = characters[3 + 6 * i];
    if (!printable(letter)) return false;
    // ';' reads back as the blank letter and '%' as the return letter.
    read.letters[i] = letter == blank_mark ? statement::blank_letter : letter == return_mark ? statement::enter_letter : letter;
    if (!number_at(characters, 4 + 6 * i, 5, -9999, 99999, read.slots[i])) return false;
  }
  sentence = read;
  return true;
}

std::string format_point_head(const figure::point_layer_rec& point) {
  line_writer w;
  w.number(point.changed, 3);
  w.number(point.x, 4);
  w.number(point.y, 4);
  // An empty or single-space name is written as "0"; any other name must be exactly one character.
  const bool blank = point.name.empty() || point.name == " ";
  if (!blank && platform::count_characters(point.name) != 1) w.too_wide = true;
  w.text += blank ? "0" : point.name;
  w.digit(point.drawn);
  // An empty text tells save_problem that a value did not fit.
  return w.too_wide ? std::string() : w.text;
}

bool parse_point_head(const std::string& line, statement::point_head_rec& head) {
  const std::u32string characters = statement::characters_of(line);
  if (static_cast<int>(characters.size()) != point_width) return false;
  statement::point_head_rec read;
  int changed = 0, drawn = 0;
  if (!number_at(characters, 0, 3, 0, 255, changed) || !number_at(characters, 3, 4, -999, 9999, read.x) ||
      !number_at(characters, 7, 4, -999, 9999, read.y) || !digit_at(characters, 12, 9, drawn))
    return false;
  const char32_t name = characters[11];
  // The name must be '0', which reads back as no name, or an ASCII letter; x and y run from -999
  // to 9999 in four characters.
  if (name != U'0' && !(name >= U'A' && name <= U'Z') && !(name >= U'a' && name <= U'z')) return false;
  read.name = name == U'0' ? std::string() : statement::character_text(name);
  read.changed = static_cast<std::uint8_t>(changed);
  read.drawn = static_cast<std::uint8_t>(drawn);
  head = read;
  return true;
}

std::string format_line_head(const figure::line_layer_rec& line) {
  line_writer w;
  // Colour as one hex digit, then the point count and every entry, used or not, at three
  // characters each, then arrow, spare byte and the kind digit.
  w.digit(line.colour);
  w.number(line.points_on.count, 3);
  for (int i = 1; i <= figure::line_points_capacity; ++i) w.number(line.points_on.at(i), 3);
  w.number(line.arrow, 3);
  w.number(line.spare_byte, 3);
  w.digit(line.line_kind);
  return w.too_wide ? std::string() : w.text;
}

bool parse_line_head(const std::string& line, int points_count, bool relation, statement::line_head_rec& head) {
  const std::u32string characters = statement::characters_of(line);
  if (static_cast<int>(characters.size()) != line_width) return false;
  statement::line_head_rec read;
  int colour = 0, spare = 0, kind = 0;
  if (!digit_at(characters, 0, 15, colour) ||
      !number_at(characters, 1, 3, 0, figure::line_points_capacity, read.points_on.count))
    return false;
  // Offsets: colour at 0, count at 1, entries from 4 in steps of 3, arrow at 31, spare byte at 34,
  // kind at 37.
  const int low = relation ? -points_count : 0;
  for (int i = 0; i < figure::line_points_capacity; ++i) {
    int point = 0;
    if (!number_at(characters, 4 + 3 * i, 3, low, points_count, point)) return false;
    const bool listed = i < read.points_on.count;
    // For example, with count 2, entries 1 and 2 must be non-zero and every later entry zero.
    if (listed == (point == 0)) return false;  // listed entries name points, unused ones are 0
    read.points_on.entries[i] = point;
  }
  if (!number_at(characters, 31, 3, -99, 999, read.arrow) || !number_at(characters, 34, 3, 0, 255, spare) ||
      !digit_at(characters, 37, 9, kind))
    return false;
  read.colour = static_cast<std::uint8_t>(colour);
  read.spare_byte = static_cast<std::uint8_t>(spare);
  read.line_kind = static_cast<std::uint8_t>(kind);
  read.end1 = std::abs(read.points_on.first());
  read.end2 = std::abs(read.points_on.last());
  head = read;
  return true;
}

std::string format_circle_layer(const figure::circle_layer_rec& circle) {
  line_writer w;
  w.number(circle.cx, 4);
  w.number(circle.cy, 4);
  w.number(circle.centre, 3);
  w.number(circle.colour_kind, 3);
  w.number(circle.points_on.count, 3);
  for (int i = 1; i <= figure::circle_points_capacity; ++i) w.number(circle.points_on.at(i), 3);
  w.digit(circle.drawn);
  return w.too_wide ? std::string() : w.text;
}

bool parse_circle_layer(const std::string& line, int points_count, figure::circle_layer_rec& circle) {
  const std::u32string characters = statement::characters_of(line);
  if (static_cast<int>(characters.size()) != circle_width) return false;
  figure::circle_layer_rec read;
  int colour_kind = 0, drawn = 0;
  // Offsets: cx at 0 and cy at 4 (four characters each), then centre at 8, colour kind at 11 and
  // count at 14 (three each), entries from 17 in steps of 3, and the drawn digit at 47.
  if (!number_at(characters, 0, 4, -999, 9999, read.cx) || !number_at(characters, 4, 4, -999, 9999, read.cy) ||
      !number_at(characters, 8, 3, 0, points_count, read.centre) ||
      !number_at(characters, 11, 3, 0, 255, colour_kind) ||
      !number_at(characters, 14, 3, 0, figure::circle_points_capacity, read.points_on.count) ||
      !digit_at(characters, 47, 9, drawn))
    return false;
  for (int i = 0; i < figure::circle_points_capacity; ++i) {
    int point = 0;
    if (!number_at(characters, 17 + 3 * i, 3, 0, points_count, point)) return false;
    // Entries before the count must name points, and the rest must be zero.
    if ((i < read.points_on.count) == (point == 0)) return false;
    read.points_on.entries[i] = point;
  }
  read.colour_kind = static_cast<std::uint8_t>(colour_kind);
  read.drawn = static_cast<std::uint8_t>(drawn);
  circle = read;
  return true;
}

std::pair<int, int> find_bracket_pair(const std::string& text) {
  // Returns the 1-based places of the first '[' and of the ']' that closes it, counting nesting:
  // "a[b[c]]d" gives 2 and 7. {0, 0} means there is no '[', or it is never closed.
  const size_t open = text.find('[');
  if (open == std::string::npos) return {0, 0};
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    if (text[i] == '[') ++depth;
    if (text[i] == ']' && --depth == 0) return {static_cast<int>(open) + 1, static_cast<int>(i) + 1};
  }
  return {0, 0};
}

std::string format_display_text(const std::string& text) {
  std::string result;
  size_t position = 0;
  while (true) {
    const size_t a = text.find('!', position);
    const size_t b = text.find('~', position);
    // A formula part runs from a '!' to the first '~' found from the same starting place. If
    // either mark is missing, or the '~' comes before the '!' or right after it, all the rest is
    // copied unchanged.
    if (a == std::string::npos || b == std::string::npos || a + 1 >= b) {
      result += text.substr(position);
      return result;
    }
    result += text.substr(position, a + 1 - position);
    for (size_t i = a + 1; i < b; ++i) {
      const size_t close = text.find(']', i);
      if (text[i] != '[' || close == std::string::npos || close > b) {
        // A "[" whose "]" is missing from the formula part is copied.
        result += text[i];
        continue;
      }
      int end = 0;
      std::string bracket;
      // A '[' closed within the part is replaced by the subexpression arith::get_subexpression
      // reads from just after it, put between new brackets.
      const std::string radicand = arith::get_subexpression(text, static_cast<int>(i) + 1, end, bracket);
      result += "[" + radicand + "]";
      // With the loop's ++i, this moves past the first ']' after i, which is not always the one
      // matching the '['.
      i = close;
    }
    result += '~';
    position = b + 1;
  }
}

std::string parse_display_text(const std::string& text) {
  std::string result;
  std::string rest = text;
  while (true) {
    const auto [open, close] = find_bracket_pair(rest);
    // Each bracket group, brackets and all, is replaced by the root term made from its content; a
    // '[' with no match, and everything after the last group, stay as they are.
    if (open == 0) return result + rest;
    result += rest.substr(0, open - 1);
    result += arith::root_term_of_expression(rest.substr(open, close - open - 1));
    rest = rest.substr(close);
  }
}

std::string document_file_name(const std::string& path) {
  // Only '/' separates folders, and the name is cut at its first dot: "dir.x/a.b.c" gives
  // "dir.x/a.tvk", and "dir/a" gives "dir/a.tvk".
  const size_t slash = path.find_last_of('/');
  const size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const size_t dot = path.find('.', name_start);
  if (dot == std::string::npos) return path + ".tvk";
  return path.substr(0, dot + 1) + "tvk";
}

save_outcome save_problem(const std::string& path) {
  auto& st = statement::statement_data;
  const auto& counts = figure::table_counts;
  // Rows not yet parted into statement and proof are all statement rows;
  // the problem takes that parting only once the document is written.
  const int s = figure::table_counts.statement_rows_count == 0 ? figure::table_counts.problem_rows_count : figure::table_counts.statement_rows_count;
  const int l = figure::table_counts.problem_rows_count;

  std::vector<std::string> lines{document_signature};
  std::vector<int> own_lines;
  // Only lines whose own_index equals their own number are written, and the header's lines count
  // is how many of them there are.
  for (int k = 1; k <= counts.lines_count; ++k)
    if (figure::line_at(k).own_index == k) own_lines.push_back(k);
  line_writer header;
  // Six counts at three characters each; a count of 1000 or more stops the save before anything is
  // written.
  for (int count : {s, l, counts.points_count, static_cast<int>(own_lines.size()), counts.circles_count,
                    counts.relation_lines_count})
    header.number(count, 3);
  if (header.too_wide) {
    platform::message_box(value_too_wide_message);
    return save_outcome::value_too_wide;
  }
  lines.push_back(header.text);
  const statement::figure_counts held{counts.points_count, static_cast<int>(own_lines.size()), counts.circles_count};
  for (int row = 0; row < s; ++row) {
    // Letter 4 of an equal-segments sentence is blanked in the live table itself, not only in the
    // written text.
    if (st.sentences[row].kind == statement::equal_segments_kind) statement::set_sentence_letter(row, 4, statement::blank_letter);
    // Each sentence's references are fitted to the counts the file will hold before it is
    // formatted.
    lines.push_back(format_sentence_row(statement::with_fitting_references(st.sentences[row], held)));
  }
  for (int point = 1; point <= counts.points_count; ++point) lines.push_back(format_point_head(figure::point_at(point)));
  for (int k : own_lines) lines.push_back(format_line_head(figure::line_at(k)));
  for (int k = 1; k <= counts.circles_count; ++k) lines.push_back(format_circle_layer(figure::circle_at(k)));
  for (int k = 1; k <= counts.relation_lines_count; ++k)
    lines.push_back(format_line_head(figure::relation_line_at(k)));
  for (int row = s; row < l; ++row) {
    const statement::display_row_rec& display = statement::display_row(row);
    line_writer w;
    w.digit(display.row_kind);
    w.digit(display.conclusion);
    w.number(display.rule, 3);
    w.text += format_display_text(display.text);
    lines.push_back(w.too_wide ? std::string() : w.text);
  }
  // A formatter gives the empty text for a value its field cannot hold, and
  // a sentence slot wider than its field shows in the line's length.
  for (size_t i = 2; i < lines.size(); ++i) {
    const bool sentence = i < static_cast<size_t>(2 + s);
    if (lines[i].empty() || (sentence && platform::count_characters(lines[i]) != sentence_width)) {
      platform::message_box(value_too_wide_message);
      return save_outcome::value_too_wide;
    }
  }

  std::string bytes;
  // Every line, including the last, ends in CR LF, as split_lines expects.
  for (const std::string& line : lines) bytes += platform::to_cp936(line) + "\r\n";
  if (!platform::write_file_bytes(path, std::vector<std::uint8_t>(bytes.begin(), bytes.end())))
    return save_outcome::failed;
  figure::table_counts.statement_rows_count = s;
  return save_outcome::written;
}

bool load_problem(const std::string& path) {
  const auto bytes = platform::read_file_bytes(path);
  // A missing file and a file with no CR LF both get the not-a-document message.
  const std::string text = bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
  const size_t first_end = text.find("\r\n");
  if (!bytes || first_end == std::string::npos || text.substr(0, first_end) != document_signature) {
    // The message's yes or no answer is not used.
    platform::message_box(resources::string_text(not_a_document_message), platform::box_buttons::yes_no);
    return false;
  }
  document_rec document;
  int bad_line = 0;
  // The file is checked in full before initial_all runs, so a bad file leaves the open problem as
  // it was.
  if (!read_document(text, document, bad_line)) {
    platform::message_box(bad_line_message(bad_line));
    return false;
  }
  // The order matters: show_document composes and draws from the tables that put_document fills.
  initial_all();
  put_document(document);
  show_document(path);
  return true;
}

bool file_exists(const std::string& path) { return platform::file_readable(path); }

}  // namespace app
