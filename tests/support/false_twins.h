// False twins of the collection's proved problems: the same statement with
// one letter of the conclusion replaced by another point of the figure,
// kept only where the drawn figure makes the new conclusion false by at
// least 5 %. A sound prover proves none of them; the collection's test and
// its benchmark run them.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/problem_source.h"

namespace test_support {

// How false a twin must be in the drawing, as a fraction.
constexpr double least_twin_falseness = 0.05;

struct false_twin {
  std::string name;  // the problem's file name without ".txt", then the new conclusion row: "1-parallels-17 OEOA"
  app::problem_source source;  // expecting "open"
  double off = 0;  // how false in the drawing, as a fraction
};

// How far a conclusion row is from true in the figure stated last, as a
// fraction: lengths and angles against the larger side, a direction
// (parallel, perpendicular) in degrees against 90°. Where the conclusion
// can be read several ways (a triangle's correspondence, a quadrilateral's
// order, an isosceles triangle's apex) the reading nearest to true counts.
// None for a sentence it cannot measure, a letter no point has, or a
// figure too degenerate to tell.
std::optional<double> conclusion_off(const app::typed_row& conclusion);

// Up to `most` twins of a problem the file expects proved, in a fixed
// order: the conclusion's letters from the last, each replaced by the
// figure's points in their order. States the problem to measure its
// figure; none for a problem not expected proved.
std::vector<false_twin> false_twins_of(const std::string& file, int most = 1);

// A wider family of false conclusions of a problem the file expects proved:
// up to `most` rows of the conclusion's sentence over other letters, false
// in the drawing as a twin is, and not its first twin. About three change
// one letter and two change two, each picked evenly from all such rows in
// a fixed order, so that the family reaches beyond the conclusion's near
// neighbours. None for a problem not expected proved.
std::vector<false_twin> false_family_of(const std::string& file, int most = 5);

// Every row of the conclusion's sentence with one letter changed that is
// false in the drawing as a twin is, the first twin among them, in the
// family's order. None for a problem not expected proved.
std::vector<false_twin> false_one_letter_rows_of(const std::string& file);

}  // namespace test_support
