// What is known of the factors of a term: a segment's length, or the
// trigonometric values of an angle; and whether the term that parts make
// is stored.
#pragma once

#include <array>
#include <string>

#include "facts/data/terms_table.h"
#include "facts/data/triangle_tables.h"
#include "facts/judgements/term_judgement.h"

namespace facts {

// The trigonometric-values record of `angle`: true with its number in
// `record`; false with `after` the position a new record follows.
bool find_trig_values_of_angle(int angle, int& record, int& after);

// The trigonometric-values fact of the angle at vertex position `v` of a
// triangle's layer `t`: the one the triangle keeps, else the angle's own;
// 0 none.
int trig_record_at(const triangle_layer_rec& t, int v);

// The known value of factor `which` (0 or 1) of term `term`: for a
// segment its length (kind 71), for an angle's function the matching text
// of the angle's trigonometric values (kind 129). True when known, with the
// record and kind; `text` receives the value.
bool term_factor_value(int term, int which, int& record, int& kind, std::string& text);

// The term of part 1 (a, b) `op` part 2 (c, d) in the canonical form
// `build_term` gives it (into `key`), judged as `judge_term` does.
bool judge_built_term(int a, int b, int c, int d, char op, const std::array<int, 4>& positions, int line1, int line2,
                      term_judgement_rec& out, term_layer_rec& key);

}  // namespace facts
