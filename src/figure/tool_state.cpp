#include "figure/data/tool_state.h"

#include "figure/data/registry.h"

namespace figure {

tool_state_rec tool_state;

namespace {

// The figure picked for a transformation follows its records; the copy's
// places are the tool's own.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  for (int& vertex : tool_state.transform_polygon.shape.vertices) vertex = gone.follow(element_kind::point, vertex);
  auto& segment = tool_state.transform_segment;
  for (int& end : segment.ends) end = gone.follow(element_kind::point, end);
  for (int& point : segment.points) point = gone.follow(element_kind::point, point);
  auto& circle = tool_state.transform_circle.circle;
  circle = gone.follow(element_kind::circle, circle);
  // The lines and circles saved at set-up no longer match the tables.
  tool_state.transform_lines_at_setup = -1;
}

const bool registered =
    figure::register_table({"tool_state", nullptr, nullptr, [] { tool_state = tool_state_rec{}; }, follow_deletion});

}  // namespace

}  // namespace figure
