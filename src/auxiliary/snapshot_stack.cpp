#include "auxiliary/snapshot_stack.h"

#include "facts/data/aid_state.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"
#include "figure/paint.h"

namespace auxiliary {

void (*after_level_taken_back)() = nullptr;

int push_aid_level() {
  auto& aid = facts::aid_state;
  if (aid.aid_level >= facts::max_aid_level) return 1;
  ++aid.aid_level;
  ++aid.pushed_levels;
  auto& level = aid.aid_snapshots[aid.aid_level];
  level = {};
  level.points_count = figure::table_counts.points_count;
  level.lines_count = figure::table_counts.lines_count;
  level.saved_unindexed_counts = figure::unindexed_counts;
  level.saved_counts = figure::table_counts;
  // Every point counts as new to the next round, whatever the level adds.
  figure::previous_round_counts.points_count = 0;
  figure::round_start_counts.points_count = 0;
  figure::save_layer(aid.aid_level);
  return 0;
}

void pop_aid_level() {
  auto& aid = facts::aid_state;
  if (aid.aid_level <= 0) return;
  auto& level = aid.aid_snapshots[aid.aid_level];
  if (level.useful != 0) {
    level.useful = 0;
    for (int lower = aid.aid_level - 1; lower >= 1; --lower) aid.aid_snapshots[lower].useful = -1;
    return;
  }
  // The point the taken-back trial made leaves the board with it; a trial
  // that made none leaves every older point as it stands.
  const int newest = figure::table_counts.points_count;
  if (newest > level.points_count && figure::valid_point(newest) && figure::point_at(newest).drawn == 2)
    figure::paint_point(figure::board(), figure::point_at(newest));
  figure::restore_layer(aid.aid_level);
  // The registry leaves the round counts alone; left as they were, the next
  // run would start from the popped trial's pass and miss what the next
  // trial stores below those counts.
  figure::previous_round_counts = level.saved_unindexed_counts;
  figure::round_start_counts = level.saved_counts;
  --aid.aid_level;
  if (after_level_taken_back) after_level_taken_back();
}

void take_back_levels_above(int level) {
  auto& aid = facts::aid_state;
  while (aid.aid_level > level) {
    aid.aid_snapshots[aid.aid_level].useful = 0;
    pop_aid_level();
  }
}

}  // namespace auxiliary
