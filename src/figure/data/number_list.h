// A counted list of record numbers with a fixed capacity, as the figure
// records hold them: the points of a line or circle, the lines and circles
// through a point, the parallels and perpendiculars of a line.
//
// Positions are counted from 1, because a point's position on a line is
// what the rest of the program calls it by. Every append and insert is
// checked: a full list refuses and says so, it is never written past its end.
#pragma once

#include <array>
#include <cstdlib>

namespace figure {

template <int Capacity>
struct number_list {
  int count = 0;
  std::array<int, Capacity> entries{};

  static constexpr int capacity = Capacity;

  bool operator==(const number_list&) const = default;

  bool full() const { return count >= Capacity; }

  // Entry at position 1..count; 0 outside the list.
  int at(int position) const {
    if (position < 1 || position > count) return 0;
    return entries[position - 1];
  }
  void set(int position, int value) {
    if (position < 1 || position > count) return;
    entries[position - 1] = value;
  }
  int first() const { return at(1); }
  int last() const { return at(count); }

  // Position of the first entry equal to value, 0 when there is none.
  int position_of(int value) const {
    for (int i = 0; i < count; ++i)
      if (entries[i] == value) return i + 1;
    return 0;
  }
  // The same, comparing entries by absolute value (relation lines mark their
  // named segment by negative entries).
  int position_of_abs(int value) const {
    for (int i = 0; i < count; ++i)
      if (std::abs(entries[i]) == std::abs(value)) return i + 1;
    return 0;
  }
  bool contains(int value) const { return position_of(value) != 0; }

  // False, and the list unchanged, when it is full.
  bool append(int value) {
    if (full()) return false;
    entries[count++] = value;
    return true;
  }
  // Puts value at position (1..count+1), moving the later entries up.
  bool insert_at(int position, int value) {
    if (full() || position < 1 || position > count + 1) return false;
    for (int i = count; i >= position; --i) entries[i] = entries[i - 1];
    entries[position - 1] = value;
    ++count;
    return true;
  }
  // Takes out the entry at position, moving the later entries down.
  void remove_at(int position) {
    if (position < 1 || position > count) return;
    for (int i = position; i < count; ++i) entries[i - 1] = entries[i];
    entries[--count] = 0;
  }
  void clear() { *this = number_list{}; }
};

}  // namespace figure
