// Growing a program-wide table. A table grows by moving to new storage, so
// a reference or pointer into it taken before an append dangles after it:
// code keeps record numbers across any call that may append to a table and
// reads the record again by its number afterwards.
//
// Built with AddressSanitizer, every append moves its table, so that a
// reference held across an append is reported where it is used, and not
// only on the rare append that outgrows the storage.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace figure {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool move_on_every_append = true;
#else
inline constexpr bool move_on_every_append = false;
#endif

// Makes `table` hold at least `needed` records; a table that must grow
// takes `grown` records (never fewer than `needed`). Called on every
// append.
template <typename Rec>
void make_room(std::vector<Rec>& table, std::size_t needed, std::size_t grown) {
  const std::size_t size = std::max(table.size(), table.size() < needed ? std::max(needed, grown) : 0);
  if constexpr (move_on_every_append) {
    std::vector<Rec> moved;
    moved.reserve(size);
    for (Rec& record : table) moved.push_back(std::move(record));
    moved.resize(size);
    table.swap(moved);
  } else if (table.size() < size) {
    table.resize(size);
  }
}

}  // namespace figure
