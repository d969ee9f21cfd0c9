// A stop requested from the status bar while the auxiliary search runs, and
// what the search had built at that moment. The search takes back every
// trial once it is stopped, so the construction is read at the report that
// takes the request, while the trial still stands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "facts/data/aid_state.h"
#include "facts/data/auxiliary_element_table.h"
#include "facts/data/prover_state.h"
#include "figure/data/tables.h"
#include "figure/points.h"
#include "platform/ui.h"

namespace test_support {

struct standing_trial {
  int aid_level = 0;
  std::string status;  // the report that took the stop
  // Points 1 .. count and elements 1 .. count; entry 0 unused.
  std::vector<std::string> point_names{""};
  std::vector<figure::place> point_places{{}};
  std::vector<facts::auxiliary_element_text_rec> texts{{}};
  std::vector<int> element_points{0};  // the point each element made

  int points_count() const { return int(point_names.size()) - 1; }
  int elements_count() const { return int(texts.size()) - 1; }
  int point_named(const std::string& name) const {
    for (int p = 1; p <= points_count(); ++p)
      if (point_names[p] == name) return p;
    return 0;
  }
};

inline standing_trial read_standing_trial() {
  standing_trial seen;
  seen.aid_level = facts::aid_state.aid_level;
  for (int p = 1; p <= figure::table_counts.points_count; ++p) {
    seen.point_names.push_back(figure::point_at(p).name);
    seen.point_places.push_back(figure::place_of(p));
  }
  const auto& elements = facts::auxiliary_element_data;
  for (int n = 1; n <= figure::table_counts.auxiliary_elements_count; ++n) {
    seen.texts.push_back(elements.auxiliary_element_texts[n]);
    seen.element_points.push_back(elements.auxiliary_elements[n].layers[figure::live_layer].element_points[0]);
  }
  return seen;
}

// The first status-bar text for which `when` holds requests the stop, as
// the toolbar's stop does, and `seen` takes what stands then.
inline void stop_reading_trial(standing_trial& seen, std::function<bool(const std::string& status)> when) {
  seen = {};
  platform::bind_status([&seen, when](int panel, const std::string& status) {
    if (panel != 1 || facts::state.pause_request == facts::stop_requested || !when(status)) return;
    seen = read_standing_trial();
    seen.status = status;
    facts::state.pause_request = facts::stop_requested;
  });
}

}  // namespace test_support
