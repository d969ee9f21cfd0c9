// A table from 64-bit (or narrower) keys to small values, for look-ups the prover makes
// many thousand times a second: open addressing over a power of two of
// places probed one after the other, so that a look-up reads the place it
// lands on and rarely the next, where a node-based map chased a pointer for
// every key. Key 0 marks a free place and is never looked up.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace facts {

template <typename Value, typename Key = std::uint64_t>
class flat_key_table {
 public:
  // The value the key holds; nullptr when none.
  const Value* find(Key key) const {
    if (places_.empty()) return nullptr;
    for (std::size_t at = home(key);; at = (at + 1) & mask()) {
      if (places_[at].key == key) return &places_[at].value;
      if (places_[at].key == 0) return nullptr;
    }
  }

  // Gives the key `value`; true, with what it held before in `before`,
  // when it held one.
  bool put(Key key, const Value& value, Value& before) {
    if (2 * (used_ + 1) > places_.size()) grow();
    std::size_t at = home(key);
    for (; places_[at].key != 0; at = (at + 1) & mask())
      if (places_[at].key == key) {
        before = std::exchange(places_[at].value, value);
        return true;
      }
    places_[at] = {key, value};
    ++used_;
    return false;
  }
  void put(Key key, const Value& value) {
    Value before;
    put(key, value, before);
  }

  // Frees the key's place; the places probed past it close up, so that each
  // key stays reachable from its home place.
  void forget(Key key) {
    if (places_.empty()) return;
    std::size_t at = home(key);
    while (places_[at].key != key) {
      if (places_[at].key == 0) return;
      at = (at + 1) & mask();
    }
    for (std::size_t next = (at + 1) & mask(); places_[next].key != 0; next = (next + 1) & mask()) {
      const std::size_t wanted = home(places_[next].key);
      // The key at `next` stays unless its home lies cyclically outside the
      // stretch from the gap to it.
      const bool stays = at <= next ? (wanted > at && wanted <= next) : (wanted > at || wanted <= next);
      if (stays) continue;
      places_[at] = places_[next];
      at = next;
    }
    places_[at] = {};
    --used_;
  }

  void clear() {
    places_.clear();
    used_ = 0;
  }

 private:
  struct place_rec {
    Key key = 0;
    Value value{};
  };

  std::size_t mask() const { return places_.size() - 1; }
  // The top bits of the product, which every bit of the key reaches: the
  // packed keys hold their leading fields in their high bits, and a place
  // taken from lower bits of the product left those fields out, so that
  // keys differing in them alone met in one long run of places.
  std::size_t home(Key key) const {
    return static_cast<std::size_t>((static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull) >> shift_);
  }
  void grow() {
    std::vector<place_rec> old;
    old.swap(places_);
    places_.assign(std::max<std::size_t>(1024, 2 * old.size()), {});
    shift_ = 64 - std::countr_zero(places_.size());
    used_ = 0;
    for (const place_rec& place : old)
      if (place.key != 0) put(place.key, place.value);
  }

  std::vector<place_rec> places_;
  int shift_ = 64;
  std::size_t used_ = 0;
};

// Reads the records of order 0 of `Table`, positions `first` to `last`, into
// `records` by their packed keys. False, with `records` empty, when an entry
// is empty or two keys do not strictly ascend: then only a bisection of the
// order answers.
template <typename Table, typename PackKey>
bool read_order_by_key(flat_key_table<int>& records, int first, int last, PackKey packed_key) {
  records.clear();
  std::uint64_t before = 0;
  for (int position = first; position <= last; ++position) {
    const int record = Table::sort_slot(position, 0);
    const std::uint64_t key = record > 0 ? packed_key(Table::live(record)) : 0;
    if (key <= before) {
      records.clear();
      return false;
    }
    records.put(key, record);
    before = key;
  }
  return true;
}

// The record of every key of order 0 of `Table`, a table filed often, by
// packed key: tested facts, nearly all of them not stored, are asked for
// far more often than one is filed, and a bisection lands on a different
// record of many layers at each step. Out of date whenever the table notes
// a change of its orders or its count moved; it is read from the order
// again only once the look-ups since outnumber an eighth of the records,
// the bisection answering until then. While two keys in the order do not
// strictly ascend, only the bisection answers.
template <typename Table>
struct often_filed_key_index {
  flat_key_table<int> records;
  unsigned long read_at_change = 0;
  int count = -1;
  bool usable = false;
  int asked_since_change = 0;

  // Whether the index answers for the table of `now` records; false where
  // a bisection must.
  template <typename PackKey>
  bool answers(int now, PackKey packed_key) {
    if (count != now || read_at_change != Table::order_changes) {
      if (8 * ++asked_since_change <= now) return false;
      asked_since_change = 0;
      count = now;
      read_at_change = Table::order_changes;
      usable = read_order_by_key<Table>(records, 1, count, packed_key);
    }
    return usable;
  }
};

}  // namespace facts
