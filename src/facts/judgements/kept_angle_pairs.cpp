#include "facts/judgements/kept_angle_pairs.h"

#include <algorithm>
#include <array>
#include <vector>

#include "facts/data/flat_key_table.h"
#include "figure/change_stamps.h"
#include "figure/data/layers.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace facts {

namespace {

// A relation kept: the pair, the points its angles are read from, and the
// newest stamp among them and the figure's when it was worked out. Angle
// numbers (signed where the pair says a direction) take 16 bits, so that the
// table stays small enough for its look-ups to find their place in the
// cache; a pair naming a larger number is not kept.
struct kept_pair_rec {
  std::uint32_t stamp = 0;
  std::array<std::uint8_t, 6> points{};
  std::int8_t answer = 0;
  std::uint8_t code = 0;
  std::uint8_t same_angle_mark = 0;
  std::array<std::int16_t, 6> angles{};  // first, first_part, straight_third, second, second_part, sum_third
};

constexpr int largest_kept_angle = 0x7FFF;

bool fits(int angle) { return angle >= -largest_kept_angle && angle <= largest_kept_angle; }

// No angle is numbered 0, so no key is 0.
std::uint32_t key_of(int a, int b) { return static_cast<std::uint32_t>(a) << 16 | static_cast<std::uint32_t>(b); }

// The points of angle a and then of angle b.
std::array<std::uint8_t, 6> points_of(int a, int b) {
  const figure::angle_layer_rec& x = figure::angle_at(a);
  const figure::angle_layer_rec& y = figure::angle_at(b);
  std::array<std::uint8_t, 6> points{};
  const int all[6] = {x.first_point, x.vertex, x.second_point, y.first_point, y.vertex, y.second_point};
  for (int k = 0; k < 6; ++k) points[k] = static_cast<std::uint8_t>(all[k]);
  return points;
}

std::uint32_t newest_stamp(const std::array<std::uint8_t, 6>& points) {
  figure::change_stamp newest = figure::figure_stamp();
  for (const int point : points) newest = std::max(newest, figure::point_stamp(point));
  return newest + 1;
}

struct replaced_rec {
  std::uint32_t key = 0;
  bool held = false;  // whether the key held a relation before
  kept_pair_rec before;
};

// The newest relation of each pair, and what each relation kept replaced,
// in the order they were kept. A level notes how many there were; taking it
// back puts back what the later ones replaced.
struct kept_pairs_rec {
  flat_key_table<kept_pair_rec, std::uint32_t> newest;
  std::vector<replaced_rec> replaced;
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

void drop_all() {
  kept.newest.clear();
  kept.replaced.clear();
  ++kept.generation;
}

void drop_after(std::size_t count) {
  while (kept.replaced.size() > count) {
    const replaced_rec& last = kept.replaced.back();
    if (last.held)
      kept.newest.put(last.key, last.before);
    else
      kept.newest.forget(last.key);
    kept.replaced.pop_back();
  }
}

const bool registered = figure::register_table(
    {"kept_angle_pairs", [](int layer) { saved_counts[layer] = {kept.generation, kept.replaced.size()}; },
     [](int layer, const figure::table_counts_rec&) {
       const saved_count_rec saved = saved_counts[layer];
       if (saved.generation == kept.generation && saved.count <= kept.replaced.size())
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

std::uint32_t angle_pair_stamp(int a, int b) { return scopes == 0 ? 0 : newest_stamp(points_of(a, b)); }

bool kept_angle_pair(int a, int b, int& answer, angle_pair_rec& pair) {
  if (scopes == 0 || !fits(a) || !fits(b)) return false;
  const kept_pair_rec* entry = kept.newest.find(key_of(a, b));
  // An angle's points never change while its number stands: the stamps of
  // the points kept are the stamps of its points now.
  if (entry == nullptr || entry->stamp != newest_stamp(entry->points)) return false;
  answer = entry->answer;
  pair.first = entry->angles[0];
  pair.first_part = entry->angles[1];
  pair.straight_third = entry->angles[2];
  pair.second = entry->angles[3];
  pair.second_part = entry->angles[4];
  pair.sum_third = entry->angles[5];
  pair.code = entry->code;
  pair.same_angle_mark = entry->same_angle_mark;
  return true;
}

void keep_angle_pair(int a, int b, std::uint32_t stamp, int answer, const angle_pair_rec& pair) {
  const std::array<int, 6> angles{pair.first, pair.first_part, pair.straight_third,
                                  pair.second, pair.second_part, pair.sum_third};
  if (!fits(a) || !fits(b) || !std::all_of(angles.begin(), angles.end(), fits)) return;
  kept_pair_rec entry{stamp, points_of(a, b), static_cast<std::int8_t>(answer), pair.code, pair.same_angle_mark, {}};
  for (int k = 0; k < 6; ++k) entry.angles[k] = static_cast<std::int16_t>(angles[k]);
  replaced_rec replaced;
  replaced.key = key_of(a, b);
  replaced.held = kept.newest.put(replaced.key, entry, replaced.before);
  kept.replaced.push_back(replaced);
}

int kept_angle_pair_count() { return static_cast<int>(kept.replaced.size()); }

}  // namespace facts
