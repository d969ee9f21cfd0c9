#include "board/board_state.h"

#include "figure/data/registry.h"

namespace board {

board_state_rec board_state;

namespace {

// The point being named and the circles drawn for given lengths follow
// their records; the elements of the last click are read while that click
// is handled and are not kept past it.
void follow_deletion(const figure::deleted_element& gone) {
  using figure::element_kind;
  board_state.naming_point = gone.follow(element_kind::point, board_state.naming_point);
  auto& circles = board_state.given_length_circles;
  std::erase_if(circles, [&gone](int circle) { return gone.is(element_kind::circle, circle); });
  for (int& circle : circles) circle = gone.follow(element_kind::circle, circle);
}

const bool registered =
    figure::register_table({"board_state", nullptr, nullptr, [] { board_state = board_state_rec{}; }, follow_deletion});
}  // namespace

}  // namespace board
