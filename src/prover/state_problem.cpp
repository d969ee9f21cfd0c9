#include "prover/state_problem.h"

#include "construct/draw_sentence.h"
#include "figure/tables.h"
#include "statement/compose.h"
#include "statement/sentences.h"

namespace prover {

namespace {

// A point put on the board but named by no sentence yet stays out of the
// facts until a sentence lowers it to free.
constexpr std::uint8_t freedom_not_yet_stated = figure::freedom_free + 3;

}  // namespace

bool state_problem(const std::vector<placed_point>& points, const std::vector<stated_row>& rows) {
  for (const placed_point& placed : points) {
    auto& point = figure::point_at(figure::append_point());
    point.name = placed.name;
    point.x = placed.x;
    point.y = placed.y;
    point.freedom = freedom_not_yet_stated;
    point.drawn = 1;
  }
  auto& st = statement::statement_data;
  for (const stated_row& typed : rows) {
    const int row = st.problem_rows_count++;
    auto& sentence = st.sentences[row];
    sentence = statement::sentence_rec{};
    sentence.kind = typed.kind;
    if (typed.letters.size() > sentence.letters.size()) return false;
    for (size_t i = 0; i < typed.letters.size(); ++i) sentence.letters[i] = typed.letters[i];
    construct::draw_condition_step(row, 0);
    statement::compose_sentence_text(row, statement::compose_stored);
  }
  st.statement_rows_count = st.problem_rows_count;
  return true;
}

}  // namespace prover
