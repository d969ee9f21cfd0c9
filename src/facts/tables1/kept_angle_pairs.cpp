#include "facts/tables1/kept_angle_pairs.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "figure/change_stamps.h"
#include "figure/data/layers.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

struct kept_pair_rec {
  std::uint64_t key = 0;
  std::uint64_t stamp = 0;
  angle_pair_rec pair;
  int answer = 0;
  int previous = -1;  // the entry the key named before this one; -1 none
};

// The relations in the order they were kept, and where each pair's newest
// one stands. A level notes how many there were; taking it back drops the
// later ones and lets each key name its earlier entry again.
struct kept_pairs_rec {
  std::vector<kept_pair_rec> entries;
  std::unordered_map<std::uint64_t, int> newest;
  // Counts the times everything was dropped, so that a level saved before
  // knows its count no longer fits.
  int generation = 0;
};

struct saved_count_rec {
  int generation = -1;
  std::size_t count = 0;
};

kept_pairs_rec kept;
std::array<saved_count_rec, figure::layer_count> saved_counts;
int scopes = 0;

std::uint64_t key_of(int a, int b) { return (static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(b); }

void drop_all() {
  kept.entries.clear();
  kept.newest.clear();
  ++kept.generation;
}

void drop_after(std::size_t count) {
  while (kept.entries.size() > count) {
    const kept_pair_rec& last = kept.entries.back();
    if (last.previous >= 0)
      kept.newest[last.key] = last.previous;
    else
      kept.newest.erase(last.key);
    kept.entries.pop_back();
  }
}

const bool registered = figure::register_table(
    {"kept_angle_pairs", [](int layer) { saved_counts[layer] = {kept.generation, kept.entries.size()}; },
     [](int layer, const figure::table_counts_rec&) {
       const saved_count_rec saved = saved_counts[layer];
       if (saved.generation == kept.generation && saved.count <= kept.entries.size())
         drop_after(saved.count);
       else
         drop_all();
     },
     [] {
       drop_all();
       saved_counts = {};
     },
     // Deleting renumbers the angles the relations name.
     [](const figure::deleted_element&) { drop_all(); }, figure::follow_stage::derived});

}  // namespace

kept_angle_pairs_scope::kept_angle_pairs_scope() {
  if (scopes++ == 0) drop_all();
}

kept_angle_pairs_scope::~kept_angle_pairs_scope() { --scopes; }

std::uint64_t angle_pair_stamp(int a, int b) {
  if (scopes == 0) return 0;
  const figure::angle_layer_rec& x = figure::angle_at(a);
  const figure::angle_layer_rec& y = figure::angle_at(b);
  figure::change_stamp newest = figure::figure_stamp();
  for (const int point : {x.first_point, x.vertex, x.second_point, y.first_point, y.vertex, y.second_point})
    newest = std::max(newest, figure::point_stamp(point));
  return static_cast<std::uint64_t>(newest) + 1;
}

bool kept_angle_pair(int a, int b, std::uint64_t stamp, int& answer, angle_pair_rec& pair) {
  const auto found = kept.newest.find(key_of(a, b));
  if (found == kept.newest.end()) return false;
  const kept_pair_rec& entry = kept.entries[static_cast<std::size_t>(found->second)];
  if (entry.stamp != stamp) return false;
  answer = entry.answer;
  pair = entry.pair;
  return true;
}

void keep_angle_pair(int a, int b, std::uint64_t stamp, int answer, const angle_pair_rec& pair) {
  const std::uint64_t key = key_of(a, b);
  const int number = static_cast<int>(kept.entries.size());
  const auto [at, added] = kept.newest.try_emplace(key, number);
  const int previous = added ? -1 : at->second;
  at->second = number;
  kept.entries.push_back({key, stamp, pair, answer, previous});
}

int kept_angle_pair_count() { return static_cast<int>(kept.entries.size()); }

}  // namespace facts
