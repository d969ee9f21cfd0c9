#include "construct/relations_shown.h"

#include <array>
#include <cmath>

#include "construct/bisectors.h"
#include "construct/construction_steps.h"
#include "construct/expression_sentences.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "statement/sentences.h"

namespace construct {

namespace {

constexpr const char* not_shown_text = "图形与条件不符，请重新输入。";

constexpr int perpendicular_kind = 3;
constexpr int bisector_kind = -50;

// What rounding to whole pixels leaves of a drawn right angle or of two
// lines side by side: a cosine or sine of 0.02, as the board records them.
constexpr double direction_tolerance = 0.02;

// The point the letter of `field` names, 0 when none bears it yet.
int drawn_point(const statement::sentence_rec& sentence, int field) {
  const std::string name = letter_name(sentence.letters[field]);
  return name.empty() ? 0 : figure::find_point_by_letter(name);
}

// The directions pq and ab side by side (`parallel`) or at right angles,
// from the exact places; false when either is a single place.
bool directions_agree(figure::exact_place p, figure::exact_place q, figure::exact_place a, figure::exact_place b,
                      bool parallel) {
  const double ux = q.x - p.x, uy = q.y - p.y, vx = b.x - a.x, vy = b.y - a.y;
  const double lengths = std::hypot(ux, uy) * std::hypot(vx, vy);
  const double product = parallel ? ux * vy - uy * vx : ux * vx + uy * vy;
  return lengths > 0 && std::fabs(product) <= direction_tolerance * lengths;
}

}  // namespace

std::string relation_refusal(int row) {
  const auto& sentence = statement::statement_data.sentences[row];
  const int kind = sentence.kind;
  if (kind != perpendicular_kind && kind != bisector_kind) return "";
  std::array<int, 4> p{};
  std::array<figure::exact_place, 4> at{};
  for (int field = 0; field < 4; ++field) {
    if ((p[field] = drawn_point(sentence, field)) == 0) return "";
    at[field] = figure::exact_place_of(p[field]);
  }
  if (kind == bisector_kind) {
    // Fields: 0 the vertex B, 1 D, 2 A, 3 C. An angle without a bisector
    // takes no point; the handler draws nothing for it.
    figure::exact_place m;
    if (!ratio_of_distances(p[2], p[0], p[3], m)) return "";
    return directions_agree(at[0], at[1], at[0], m, true) ? "" : not_shown_text;
  }
  return directions_agree(at[0], at[1], at[2], at[3], false) ? "" : not_shown_text;
}

std::string sentence_refusal(int row) {
  const std::string refusal = expression_refusal(row);
  return refusal.empty() ? relation_refusal(row) : refusal;
}

}  // namespace construct
