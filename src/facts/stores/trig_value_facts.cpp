/*
 * Holds the trig value records and registers their table through declared at static
 * initialisation; trig_value_text writes one record as a sentence.
 */
#include "facts/stores/trig_value_facts.h"

#include "arith/display_text.h"
#include "facts/texts/angle_relation_text.h"

namespace facts {

// Starts with one element, so slot 0 is never a record and records count from 1.
std::vector<fact_rec<trig_value_layer_rec>> trig_values(1);

namespace {

const bool declared = trig_values_table::declare();

}  // namespace

std::string trig_value_text(int record) {
  // A record outside the count or past the vector gives empty text.
  if (record < 1 || record > figure::table_counts.trig_values_count || record >= int(trig_values.size())) return {};
  const trig_value_layer_rec& r = trig_values_table::live(record);
  const std::string angle = angle_name(r.angle);
  const auto with = [&angle](const char* function, const std::string& value) {
    return function + angle + "=" + arith::value_to_display_text(std::string(value));
  };
  switch (r.source) {
    case trig_source_sine: return with("sin", r.sine);
    case trig_source_cosine: return with("cos", r.cosine);
    case trig_source_tangent: return with("tan", r.tangent);
    // The cotangent is written "ctan"; trig_source_none or any other source gives the angle's name
    // alone.
    case trig_source_cotangent: return with("ctan", r.cotangent);
    default: return angle;
  }
}

}  // namespace facts
