// A triangle's perimeter as a fact (kind 118): the triangle and its value.
// The record its store keeps and the sentence of such a record.
#pragma once

#include <string>

#include "prover/data/reason_records.h"

namespace facts {

struct triangle_perimeter_layer_rec {
  int triangle = 0;  // a record of the triangles
  std::string value;
  prover::reason_head_rec head;
  bool operator==(const triangle_perimeter_layer_rec&) const = default;
};

// "△ABC的周长=12"; for a proof row "△ABC的周长=!12~", so that the row
// painter typesets the value.
std::string triangle_perimeter_text(const triangle_perimeter_layer_rec& perimeter, bool for_row);

}  // namespace facts
