// Growing a program-wide table. A table grows by moving to new storage, so
// a reference or pointer into it taken before an append dangles after it:
// code keeps record numbers across any call that may append to a table and
// reads the record again by its number afterwards.
//
// Built with AddressSanitizer, appends move their table far more often than
// growth needs, so that a reference held across an append is reported where
// it is used, and not only on the rare append that outgrows the storage:
// every append while the table is small, and every `move_interval`-th one
// beyond, since moving a large table on each append makes a big figure's
// run quadratic and the sanitized tests far too slow. A reference held
// across appends on a path that runs many times still meets a move.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace figure {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool move_on_append = true;
#else
inline constexpr bool move_on_append = false;
#endif
inline constexpr std::size_t small_table_bytes = 64 * 1024;
inline constexpr std::size_t move_interval = 8;

// Makes `table` hold at least `needed` records; a table that must grow
// takes `grown` records (never fewer than `needed`). Called on every
// append.
template <typename Rec>
void make_room(std::vector<Rec>& table, std::size_t needed, std::size_t grown) {
  const std::size_t size = std::max(table.size(), table.size() < needed ? std::max(needed, grown) : 0);
  const bool moves = move_on_append && (table.size() * sizeof(Rec) <= small_table_bytes || needed % move_interval == 0);
  if (moves) {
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
