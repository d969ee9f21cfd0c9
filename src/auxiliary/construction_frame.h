// The frame every auxiliary construction runs in: push a level, make the
// new point with the next number and the first free letter, put it on its
// lines and circles, append its element with the sentence a proof writes
// for it, store the fact the construction gives, register the point with
// the prover, run the prover again, and take the level back unless the
// conclusions were reached.
//
// A construction checks its own guards first (its registry of tried
// constructions, the point it wants not there yet, the fact it wants not
// known yet); what those guards change stays even when the trial is taken
// back. Then it fills a construction_rec and hands it to
// build_construction, which gives the construction's result byte:
//
//   construction_rec c;
//   c.x = ...; c.y = ...;                 // where the new point stands
//   c.on_lines = {line, 0};               // lines it is put into
//   c.text = [&](int x) { return "取线段" + ... + figure::point_name(x); };
//   c.defining_fact = [&](int x, const facts::reason_rec& element) {
//     return facts::add_midpoint({a, x, b}, element, facts::budget_store_only);
//   };
//   return build_construction(c, made);
//
// Results: 0 nothing built (eight levels in use, no place for the point, a
// place within a few pixels of another point or of a line the point is not
// put on, a failure after the push, all taken back) or 1 (built, tried, taken back);
// 2 the conclusions reached and 5 the user stopped (the construction stays
// in both cases); 6 when all 26 letters name points already (nothing built).
#pragma once

#include <array>
#include <functional>
#include <string>

#include "facts/data/reason_records.h"
#include "facts/data/store_protocol.h"

namespace auxiliary {

// The result when all 26 letters name points already.
constexpr int result_no_point_letter = 6;

// Under what reason the new point is registered with the prover.
enum class registered_by {
  defining_fact,  // the one premise (kind, record) of the defining fact
  element,        // the element's own premise (69, n)
  meeting_point,  // the one premise (126, n)
};

struct construction_rec {
  // Where the new point stands, in pixels; rounded to whole pixels, halves
  // to the even neighbour. `placed` false when no place could be computed:
  // the trial ends with 0 after the level was pushed and taken back.
  double x = 0;
  double y = 0;
  bool placed = true;
  // Points the new point is placed at a chosen distance from (the ends of
  // the segment it halves), which may stand as close as the construction
  // says; any other point within a few pixels stops the construction.
  std::array<int, 2> measured_from{};
  // Lines the new point is put into in order along them; 0 for none.
  std::array<int, 2> on_lines{};
  // When above 0: the line through the new point and this point is found
  // or added, and taken as the point's next line (after on_lines).
  int joined_point = 0;
  std::array<int, 2> on_circles{};
  // The second point of a construction that adds two; 0 for none. Written
  // into the element only.
  int second_point = 0;
  // The sentence, given the new point's number once it bears its letter.
  std::function<std::string(int point)> text;
  // Stores the construction's fact under the element's reason (find or add,
  // budget 0) and gives the store's result. Null for a point that is only
  // a meeting point: its text record takes kind 126 and the element's own
  // number, and the sentence is announced as a new piece of information.
  std::function<facts::store_result(int point, const facts::reason_rec& element_reason)> defining_fact;
  registered_by registration = registered_by::defining_fact;
  // Further facts stored under the registration reason before the point is
  // registered; gives a result byte. Null for none.
  std::function<int(int point, const facts::reason_rec& registration_reason)> before_registration;
  // The level stays even when the prover does not reach the conclusions.
  bool keep = false;
};

// What build_construction made; zeros where it stopped before.
struct construction_made {
  int point = 0;
  int element = 0;
  int fact_kind = 0;
  int fact = 0;
  std::array<int, 2> lines{};  // the point's lines, as in its element
};

int build_construction(const construction_rec& construction, construction_made& made);

// The line's defining points end1 and end2 by name, as sentences name a
// line.
std::string line_name(int line);

}  // namespace auxiliary
