#include "rules/product_of_sides.h"

#include <cstdint>
#include <string>

#include "arith/divide.h"
#include "arith/flags.h"
#include "arith/multiply.h"
#include "facts/data/terms_table.h"
#include "facts/data/store_protocol.h"
#include "facts/tables1/trig_values.h"
#include "facts/tables2/equations_of_terms.h"
#include "figure/data/tables.h"
#include "prover/data/fact_kinds.h"
#include "prover/reasons.h"

namespace rules {

int product_of_sides_from_area(int, const facts::triangle_layer_rec& t, int v, int) {
  if (v < 0 || v > 2 || t.area.empty() || t.area_record <= 0 || t.vertex_angles[v] <= 0)
    return facts::result_nothing;
  const auto& angle = figure::angle_at(t.vertex_angles[v]);
  std::uint8_t flag = 0;
  const std::string sine = facts::sin_text(angle.value, flag);
  if (sine.empty() || sine.find('F') != std::string::npos || sine == "0") return facts::result_nothing;
  int approximate = 0;
  const std::string product = arith::divide_value(
      arith::multiply_value("2", t.area, arith::unsimplified, approximate), sine, arith::simplified, approximate);
  if (product.find('F') != std::string::npos || approximate != 0) return facts::result_nothing;
  facts::term_hand_over with;
  with.value = product;
  prover::add_premise(prover::kind_areas, t.area_record, 0, 0, with.reason.head);
  prover::add_premise(prover::kind_angle_relations, angle.value_relation, 0, 0, with.reason.head);
  const int p = t.vertices[(v + 1) % 3], q = t.vertices[(v + 2) % 3];
  char op = facts::term_product;
  std::string factor;
  int term = 0;
  return facts::add_equation_of_terms(t.vertices[v], p, t.vertices[v], q, op, {}, 0, 0, "1", "1", factor, term, with);
}

}  // namespace rules
