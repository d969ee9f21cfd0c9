/*
 * Turns an example problem into a fixed-length record of bytes and back. encode_example writes the
 * title, text, sentence count and flag, every sentence, the full capacity of points, lines,
 * circles and relation lines, then four counts, and zero-pads to example_record_length; it gives
 * nullopt when a letter, name or coordinate has no place in the record or the record grows too
 * long. decode_example reads in the same order, but jumps ahead to read the counts first so that
 * the line and circle lists can be checked against them, then returns to read those lists. Any
 * failed check or short read gives nullopt.
 */
#include "statement/example_record.h"

#include <cstdlib>

#include "platform/files.h"
#include "statement/characters.h"
#include "statement/slot_references.h"

namespace statement {

namespace {

// Kinds outside -54 to 69 are refused for counted rows, except 255, the empty row.
constexpr int lowest_kind = -54;
constexpr int highest_kind = 69;
// Two zero bytes stand in each circle's record; the reader skips the same two.
constexpr int circle_text_width = 2;

void put_line_head(platform::record_writer& w, const line_head_rec& head) {
  platform::put_int16(w, head.end1);
  platform::put_int16(w, head.end2);
  platform::put_int16(w, head.points_on.count);
  for (int entry : head.points_on.entries) platform::put_int16(w, entry);
  platform::put_int16(w, head.arrow);
  platform::put_byte(w, head.colour);
  platform::put_byte(w, head.line_kind);
  platform::put_byte(w, head.spare_byte);
  platform::put_byte(w, 0);
}

// The kind as 16 bits, one byte for each of the 20 letters, then the 20 slots as 16 bits each.
bool put_sentence(platform::record_writer& w, const sentence_rec& sentence) {
  platform::put_int16(w, sentence.kind);
  // One byte per letter: a letter the code page writes in two bytes (a
  // root sign in a value) has no place in the record.
  for (char32_t letter : sentence.letters) {
    if (letter > 0x7f) return false;
    platform::put_byte(w, static_cast<int>(letter));
  }
  for (int slot : sentence.slots) platform::put_int16(w, slot);
  return true;
}

bool put_point(platform::record_writer& w, const point_head_rec& point) {
  // An empty name is written as length 0; a name longer than one byte is refused.
  if (point.name.size() > 1) return false;
  // The same bound is checked on reading, so a record that passes here reads back.
  if (!figure::within_coordinate_bound(point.x) || !figure::within_coordinate_bound(point.y)) return false;
  platform::put_int16(w, static_cast<int>(point.name.size()));
  for (char c : point.name) platform::put_byte(w, static_cast<unsigned char>(c));
  platform::put_int32(w, point.x);
  platform::put_int32(w, point.y);
  platform::put_byte(w, point.changed);
  platform::put_byte(w, point.drawn);
  return true;
}

bool put_circle(platform::record_writer& w, const figure::circle_layer_rec& circle) {
  if (!figure::within_coordinate_bound(circle.cx) || !figure::within_coordinate_bound(circle.cy) ||
      !figure::within_coordinate_bound(circle.radius))
    return false;
  platform::put_int16(w, circle.centre);
  platform::put_int32(w, circle.cx);
  platform::put_int32(w, circle.cy);
  platform::put_int32(w, circle.radius);
  platform::put_byte(w, circle.colour_kind);
  for (int i = 0; i < circle_text_width; ++i) platform::put_byte(w, 0);
  platform::put_byte(w, circle.drawn);
  platform::put_int16(w, circle.points_on.count);
  for (int entry : circle.points_on.entries) platform::put_int16(w, entry);
  return true;
}

// Reading: every check failing sets the reader's failed flag.
struct checked_reader {
  platform::record_reader r;
  bool bad = false;

  // The value is returned even when it is out of range; only the flag records the failure.
  int int16(int low, int high) {
    const int value = platform::get_int16(r);
    if (value < low || value > high) bad = true;
    return value;
  }
};

template <int Capacity>
void get_list(checked_reader& in, figure::number_list<Capacity>& list, int low, int high) {
  // All Capacity entries are read whatever the count, so the position always moves by the same
  // width; only entries within the count must be nonzero and within low to high.
  list.count = in.int16(0, Capacity);
  for (int i = 0; i < Capacity; ++i) {
    const int entry = platform::get_int16(in.r);
    const bool listed = i < list.count;
    if (listed && (entry == 0 || entry < low || entry > high)) in.bad = true;
    list.entries[i] = entry;
  }
}

void get_line_head(checked_reader& in, line_head_rec& head, int points, bool relation) {
  head.end1 = in.int16(0, points);
  head.end2 = in.int16(0, points);
  // Relation lines may list negative entries down to -points; 0 stays refused.
  get_list(in, head.points_on, relation ? -points : 1, points);
  head.arrow = platform::get_int16(in.r);
  head.colour = static_cast<std::uint8_t>(platform::get_byte(in.r));
  head.line_kind = static_cast<std::uint8_t>(platform::get_byte(in.r));
  head.spare_byte = static_cast<std::uint8_t>(platform::get_byte(in.r));
  // The padding byte the writer puts last is skipped.
  platform::get_byte(in.r);
}

// A text read as the writer writes it again: bytes that are no code page
// 936 text come back as "?", the writer's mark for what the code page
// cannot hold, so that a record read is written and read back alike.
std::string as_written(std::string text) {
  static const std::string unreadable = "\xEF\xBF\xBD";
  // Each occurrence is replaced by a single "?", and the search goes on after it.
  for (size_t at = text.find(unreadable); at != std::string::npos; at = text.find(unreadable, at + 1))
    text.replace(at, unreadable.size(), "?");
  return text;
}

bool sound_name(const std::string& name) {
  // An empty name, a single space or a single ASCII letter is accepted.
  if (name.empty()) return true;
  if (name.size() != 1) return false;
  const char c = name[0];
  return c == ' ' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::optional<std::vector<std::uint8_t>> encode_example(const example_rec& example) {
  const problem_rec& p = example.problem;
  platform::record_writer w;
  platform::put_text(w, example.title, example_title_width);
  platform::put_text(w, example.text, example_text_width);
  platform::put_int16(w, p.sentences_count);
  platform::put_byte(w, p.flag);
  for (const sentence_rec& sentence : p.sentences)
    if (!put_sentence(w, sentence)) return std::nullopt;
  for (int k = 1; k <= packed_points_capacity; ++k)
    if (!put_point(w, p.points[k])) return std::nullopt;
  for (int k = 1; k <= packed_lines_capacity; ++k) put_line_head(w, p.lines[k]);
  for (int k = 1; k <= packed_circles_capacity; ++k)
    if (!put_circle(w, p.circles[k])) return std::nullopt;
  for (int k = 1; k <= packed_relation_lines_capacity; ++k) put_line_head(w, p.relation_lines[k]);
  platform::put_int16(w, p.relation_lines_count);
  platform::put_int16(w, p.lines_count);
  platform::put_int16(w, p.points_count);
  platform::put_int16(w, p.circles_count);
  // A record that outgrows the fixed length is refused; a shorter one is padded with zero bytes.
  if (static_cast<int>(w.bytes.size()) > example_record_length) return std::nullopt;
  w.bytes.resize(example_record_length, 0);
  return w.bytes;
}

std::optional<example_rec> decode_example(const std::vector<std::uint8_t>& bytes) {
  // Only a record of exactly the fixed length is read.
  if (static_cast<int>(bytes.size()) != example_record_length) return std::nullopt;
  example_rec example;
  checked_reader in{{&bytes, 0}};
  example.title = as_written(platform::get_text(in.r, example_title_width));
  example.text = as_written(platform::get_text(in.r, example_text_width));
  problem_rec& p = example.problem;
  p.sentences_count = in.int16(0, packed_sentences_capacity);
  p.flag = static_cast<std::uint8_t>(platform::get_byte(in.r));
  for (sentence_rec& sentence : p.sentences) {
    sentence.kind = platform::get_int16(in.r);
    for (char32_t& letter : sentence.letters) {
      const int byte = platform::get_byte(in.r);
      // Any byte above 0x7f is refused, matching the writer's one-byte letters.
      if (byte > 0x7f) in.bad = true;
      letter = static_cast<char32_t>(byte);
    }
    for (int& slot : sentence.slots) slot = platform::get_int16(in.r);
  }
  if (in.bad) return std::nullopt;
  for (int row = 0; row < p.sentences_count; ++row) {
    const int kind = p.sentences[row].kind;
    // Only the counted rows are checked; rows beyond the count are kept as read.
    if ((kind < lowest_kind || kind > highest_kind) && kind != empty_sentence_kind) in.bad = true;
  }
  // Every point of the capacity is checked, not only the counted ones, as the writer checks them
  // all.
  for (int k = 1; k <= packed_points_capacity && !in.bad; ++k) {
    point_head_rec& point = p.points[k];
    const int length = in.int16(0, 1);
    // The loop stops at once so that a bad length never drives the name loop.
    if (in.bad) break;
    for (int i = 0; i < length; ++i) point.name += static_cast<char>(platform::get_byte(in.r));
    if (!sound_name(point.name)) in.bad = true;
    point.x = platform::get_int32(in.r);
    point.y = platform::get_int32(in.r);
    if (!figure::within_coordinate_bound(point.x) || !figure::within_coordinate_bound(point.y)) in.bad = true;
    point.changed = static_cast<std::uint8_t>(platform::get_byte(in.r));
    point.drawn = static_cast<std::uint8_t>(platform::get_byte(in.r));
  }
  if (in.bad || in.r.failed) return std::nullopt;
  // The counts follow the lists; they are read first to check the lists.
  const size_t lists_start = in.r.position;
  // Skips the fixed widths the lists take: 30 bytes for each line and relation line, 40 for each
  // circle.
  in.r.position = lists_start + packed_lines_capacity * 30 + packed_circles_capacity * 40 +
                  packed_relation_lines_capacity * 30;
  p.relation_lines_count = in.int16(0, packed_relation_lines_capacity);
  p.lines_count = in.int16(0, packed_lines_capacity);
  p.points_count = in.int16(0, packed_points_capacity);
  p.circles_count = in.int16(0, packed_circles_capacity);
  if (in.bad || in.r.failed) return std::nullopt;
  // Back to the start of the lists, now that the counts are known.
  in.r.position = lists_start;
  const int points = p.points_count;
  for (int k = 1; k <= packed_lines_capacity; ++k) {
    // Entries beyond the count go through a copy of the reader, so their checks are dropped; the
    // real reader then takes over the copy's position.
    checked_reader unused{in.r};
    get_line_head(k <= p.lines_count ? in : unused, p.lines[k], points, false);
    if (k > p.lines_count) in.r = unused.r;
  }
  for (int k = 1; k <= packed_circles_capacity; ++k) {
    checked_reader unused{in.r};
    checked_reader& reader = k <= p.circles_count ? in : unused;
    figure::circle_layer_rec& circle = p.circles[k];
    circle.centre = reader.int16(0, points);
    circle.cx = platform::get_int32(reader.r);
    circle.cy = platform::get_int32(reader.r);
    circle.radius = platform::get_int32(reader.r);
    if (!figure::within_coordinate_bound(circle.cx) || !figure::within_coordinate_bound(circle.cy) ||
        !figure::within_coordinate_bound(circle.radius))
      reader.bad = true;
    circle.colour_kind = static_cast<std::uint8_t>(platform::get_byte(reader.r));
    for (int i = 0; i < circle_text_width; ++i) platform::get_byte(reader.r);
    circle.drawn = static_cast<std::uint8_t>(platform::get_byte(reader.r));
    // Points on a circle must lie within the point count.
    get_list(reader, circle.points_on, 1, points);
    if (k > p.circles_count) {
      in.r = unused.r;
      // An unused slot is nothing the problem holds: what it held is not
      // kept, so that the record read is one the writer writes again.
      circle = figure::circle_layer_rec{};
    }
  }
  for (int k = 1; k <= packed_relation_lines_capacity; ++k) {
    checked_reader unused{in.r};
    get_line_head(k <= p.relation_lines_count ? in : unused, p.relation_lines[k], points, true);
    if (k > p.relation_lines_count) in.r = unused.r;
  }
  // The sentences name only the points, lines and circles the record holds.
  const figure_counts held{p.points_count, p.lines_count, p.circles_count};
  // Each counted sentence is checked against the held counts of points, lines and circles.
  for (int row = 0; row < p.sentences_count; ++row)
    if (!slot_references_fit(p.sentences[row], held)) in.bad = true;
  if (in.bad || in.r.failed) return std::nullopt;
  return example;
}

}  // namespace statement
