// The key of every record of a table whose records hold nine layers,
// packed in one word that sorts as the key does: a bisection reads it from
// one array rather than from records a kilobyte apart.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "figure/data/layers.h"

namespace facts {

// Words 0..known are read from the records. Keys changed in place, records
// emptied or renumbered forget them all; a level coming back keeps those
// of the records it kept, unless keys changed in place since it was saved
// (the records then come back with their old keys). Once a key read does
// not fit its packing, look-ups read the records.
struct packed_keys_rec {
  std::vector<std::uint64_t> words;
  int known = -1;
  bool fits = true;
  // Moves on whenever the words are forgotten; each level notes it as saved.
  unsigned long forgotten = 0;
  std::array<unsigned long, figure::layer_count> forgotten_at_save{};

  void forget() {
    known = -1;
    ++forgotten;
  }
  // Records above `count` are gone or being filed anew.
  void keep_up_to(int count) { known = std::min(known, count); }
  void save(int layer) { forgotten_at_save[layer] = forgotten; }
  void restore(int layer, int saved_count) {
    if (forgotten_at_save[layer] != forgotten)
      forget();
    else
      keep_up_to(saved_count);
  }

  // Whether the words of records 0..record are read and every one fits.
  template <typename Pack>
  bool read_up_to(int record, Pack pack) {
    if (known < 0) fits = true;
    if (record <= known) return fits;
    if (static_cast<int>(words.size()) <= record) words.resize(std::max<std::size_t>(record + 1, words.size() * 2));
    for (int r = known + 1; r <= record; ++r) {
      std::uint64_t word = 0;
      if (!pack(r, word)) fits = false;
      words[static_cast<std::size_t>(r)] = word;
    }
    known = record;
    return fits;
  }
};

// 1 when `key` sorts before `other`, -1 after, 0 equal.
inline int compare_words(std::uint64_t key, std::uint64_t other) { return key < other ? 1 : other < key ? -1 : 0; }

}  // namespace facts
