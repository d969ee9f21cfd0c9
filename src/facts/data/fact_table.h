// The shape every fact table shares: one-based records of nine layers whose
// layer 0 holds the data part and the reason head (with the sort slots),
// followed by the record's tail. A table describes itself once through a
// traits struct; the look-up by key, the sorted-table description, the
// fact-kind declaration and how the table follows a deleted point, line or
// circle follow from it, so that each table states only its key columns,
// where its look-ups start and which of its fields name what.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "facts/data/bisection.h"
#include "facts/data/fact_tables.h"
#include "facts/data/reason_records.h"
#include "facts/data/sort_columns.h"
#include "facts/data/sorted_tables.h"
#include "figure/data/layers.h"
#include "figure/data/registry.h"
#include "figure/data/table_growth.h"

namespace facts {

// One record's way through a deletion. A table's traits hand it every
// field of a record that names a point, line or circle, every part of the
// figure the record names by number and every fact it keeps by number; the
// walk renumbers the fields as the records of the figure moved and says
// whether the record goes.
class record_walk {
 public:
  // Following the deletion: elements and parts; the facts kept by number
  // are left for later.
  explicit record_walk(const figure::deleted_element& gone) : gone_(&gone) {}
  // Once every table followed: only the facts kept by number, which are
  // forgotten when the deletion took them.
  record_walk() = default;

  // An element the record is about: the record goes with it. Its field
  // becomes 0 all the same, so that no record names the element.
  void element(figure::element_kind kind, int& number) {
    if (!gone_) return;
    if (gone_->is(kind, number)) goes_ = true;
    number = gone_->follow(kind, number);
  }
  void point(int& number) { element(figure::element_kind::point, number); }
  void line(int& number) { element(figure::element_kind::line, number); }
  void circle(int& number) { element(figure::element_kind::circle, number); }
  void points(std::span<int> numbers) {
    for (int& number : numbers) point(number);
  }
  void lines(std::span<int> numbers) {
    for (int& number : numbers) line(number);
  }

  // An element that only notes where the fact stands or what it was found
  // with (the foot of two perpendicular lines, a triangle's centres): the
  // field is cleared, the record stays.
  void noted(figure::element_kind kind, int& number) {
    if (!gone_) return;
    if (gone_->is(kind, number)) noted_cleared_ = true;
    number = gone_->follow(kind, number);
  }
  void noted_points(std::span<int> numbers) {
    for (int& number : numbers) noted(figure::element_kind::point, number);
  }
  void noted_lines(std::span<int> numbers) {
    for (int& number : numbers) noted(figure::element_kind::line, number);
  }

  // A part of the figure the record is about: the record goes when the
  // deletion emptied it.
  void part(figure::part_kind kind, int number) {
    if (gone_ && figure::part_gone(kind, number)) goes_ = true;
  }
  void parts(figure::part_kind kind, std::span<const int> numbers) {
    for (int number : numbers) part(kind, number);
  }

  // A fact the record keeps by number to read it again: forgotten when
  // the deletion took that fact.
  void kept_fact(int kind, int& record) {
    if (!gone_ && figure::fact_taken(kind, record)) record = 0;
  }
  void kept_fact(premise_rec& premise) {
    if (!gone_ && figure::fact_taken(premise.kind, premise.record)) premise = {};
  }

  bool goes() const { return goes_; }
  bool noted_cleared() const { return noted_cleared_; }

 private:
  const figure::deleted_element* gone_ = nullptr;
  bool goes_ = false;
  bool noted_cleared_ = false;
};


template <typename Layer>
struct fact_rec {
  std::array<Layer, figure::layer_count> layers{};
  fact_tail_rec tail;

  bool operator==(const fact_rec&) const = default;
};

// Where a look-up of one order starts: at position 1 or behind the
// unindexed front, and whether it first moves past empty entries.
struct search_start {
  int low = 1;
  bool skip_empty = false;
};

// Records of a table kept without sort orders (layers, then a tail): one
// that names the deleted element, as `references(layer, walk)` hands them,
// is deleted where it stands; the others follow the renumbering. A record
// of fact kind `kind` (0 for records no reason cites) is noted as taken.
template <typename Rec, typename References>
void follow_deletion_in_place(std::vector<Rec>& records, int count, int kind, const figure::deleted_element& gone,
                              References references) {
  for (int r = 1; r <= count && r < static_cast<int>(records.size()); ++r) {
    record_walk walk(gone);
    references(records[r].layers[figure::live_layer], walk);
    int& status = records[r].tail.status;
    if (!walk.goes() || status == status_deleted) continue;
    status = status_deleted;
    if (kind != 0) figure::note_fact_taken(kind, r);
  }
}

// Traits T give: `layer` (the layer type, with `head`), `records()` (the
// vector), `count()`, `unindexed()`, `kind`, `name`, `orders`,
// `searched` (bit mask), `key(layer, order)` (a tuple),
// `start(order)` and `references(layer&, record_walk&)`, which hands the
// walk every field that names something (nothing for a table whose records
// name no element, part or fact). Traits of a part of the figure give its
// `part`, a figure::part_kind.
template <typename T>
struct fact_table_of {
  using layer = typename T::layer;

  static layer& live(int record) { return T::records()[record].layers[figure::live_layer]; }

  // Moves on whenever the shared index routines reach a sort slot, a level
  // comes back, the table is emptied or follows a deletion: an index kept
  // beside the sort orders reads them again once it moved.
  static inline unsigned long order_changes = 0;

  // A table whose traits ask for it (`columns_kept_apart`) keeps its sort
  // columns in arrays of their own for good: filing a record into a long
  // table of many orders then shifts runs of adjacent words instead of one
  // slot in each of many records kilobytes apart. Each saved level keeps
  // its own copy of the columns, saved and restored with the records; the
  // records' own slots stay 0.
  static constexpr bool columns_kept() {
    if constexpr (requires { T::columns_kept_apart; }) return T::columns_kept_apart;
    return false;
  }

  // Order k's column while the columns stand apart, else nullptr; a kept
  // column holds positions up to the count at least.
  static int* column_apart(int order) {
    if constexpr (columns_kept()) return kept_column(order, T::count());
    return columns_apart.empty() ? nullptr : columns_apart.data() + order * (apart_count + 1);
  }

  // The record at `position` of `order`: the slot in the record at that
  // position, or while the columns are apart their array's entry.
  static int& sort_slot(int position, int order) {
    if constexpr (columns_kept()) return kept_column(order, position)[position];
    if (int* column = column_apart(order)) return column[position];
    return live(position).head.sort_slots[order];
  }

  // Many records taken out of the index and filed again one after another
  // (every proportion on two merged lines) shift whole columns each time,
  // and within the records one position is one record, kilobytes from the
  // next. Meanwhile the columns stand apart in one array, where a position
  // is one word; every look-up, taking out and filing goes there, and
  // putting them back writes each record's slots once. No record may be
  // added in between, nor a slot read from a record.
  static void take_columns_apart() {
    if constexpr (columns_kept()) return;
    apart_count = T::count();
    columns_apart.assign(static_cast<size_t>(T::orders) * (apart_count + 1), 0);
    for (int position = 1; position <= apart_count; ++position)
      for (int order = 0; order < T::orders; ++order)
        columns_apart[order * (apart_count + 1) + position] = live(position).head.sort_slots[order];
  }

  static void put_columns_back() {
    if constexpr (columns_kept()) return;
    std::vector<int> columns;
    columns.swap(columns_apart);
    for (int position = 1; position <= apart_count; ++position)
      for (int order = 0; order < T::orders; ++order)
        live(position).head.sort_slots[order] = columns[order * (apart_count + 1) + position];
  }

  // The look-up protocol of the sorted tables: -1 found (q the record, or
  // its position - 1 with the position flag), 0 not (q the position the key
  // follows).
  static int find(const layer& key, int order, int& q, int position_flag) {
    const auto record_at = [order](int position) { return sort_slot(position, order); };
    const auto compare = [&key, order](int record) { return compare_keys(T::key(key, order), T::key(live(record), order)); };
    const search_start start = T::start(order);
    return bisect_sort_column(T::count(), start.low, start.skip_empty, record_at, compare, q, position_flag);
  }

  static void grow(int last) {
    figure::make_room(T::records(), last + 1, last + 1);
  }

  static inline const fact_kind_rec kind{
      T::kind,
      {T::name, T::orders, T::searched, []() -> int& { return T::count(); }, []() -> int& { return T::unindexed(); },
       [](int position, int order) -> int& {
         ++order_changes;
         return sort_slot(position, order);
       },
       [](int record) -> int& { return T::records()[record].tail.status; },
       [](int record, int order, int& q) { return find(live(record), order, q, give_position); },
       [](int a, int b, int order) { return compare_keys(T::key(live(a), order), T::key(live(b), order)); },
       [] { return T::records()[0] == fact_rec<layer>{}; },
       [](int order) {
         ++order_changes;
         return column_apart(order);
       }},
      [](int record) -> reason_head_rec& { return live(record).head; },
      [](int record) -> fact_tail_rec& { return T::records()[record].tail; },
      [](int last) { grow(last); },
  };

  // Declares the kind for the stores and registers the table's layers;
  // gives true for a namespace-scope constant.
  static bool declare() {
    declare_fact_kind(T::kind, &kind);
    return register_layers();
  }

  // Registers the layers alone, for a table of the figure that holds no
  // facts.
  static bool register_layers() {
    return figure::register_table(
        {T::name,
         [](int l) {
           figure::save_records(T::records(), T::count(), l);
           if constexpr (columns_kept()) kept_columns.save(T::count(), l);
         },
         [](int l, const figure::table_counts_rec& saved) {
           ++order_changes;
           figure::restore_records(T::records(), T::count_in(saved), T::count(), l);
           if constexpr (columns_kept()) kept_columns.restore(l, T::count_in(saved), T::count());
         },
         [] {
           ++order_changes;
           T::records().assign(1, {});
           if constexpr (columns_kept()) kept_columns = {};
         },
         follow_deletion,
         part_of_figure() ? figure::follow_stage::parts : figure::follow_stage::records, forget_taken_facts});
  }

  // Records that name the deleted element, or a part or fact that went
  // with it, are deleted where they stand: out of the sort orders, status
  // deleted, their numbers kept, so that the premises and the records
  // that name them by number still find them. The others follow the
  // renumbering, which keeps every order's sequence; a record whose noted
  // element was cleared is filed again under its new key.
  static void follow_deletion(const figure::deleted_element& gone) {
    ++order_changes;
    std::vector<int> changed_keys;
    for (int r = 1; r <= T::count(); ++r) {
      record_walk walk(gone);
      T::references(live(r), walk);
      if (walk.goes())
        take_away(r);
      else if (walk.noted_cleared())
        changed_keys.push_back(r);
    }
    for (int r : changed_keys) {
      delete_from_indexes(kind.index, r, keep_record::yes);
      insert_into_indexes(kind.index, r);
    }
  }

  static void forget_taken_facts() {
    for (int r = 1; r <= T::count(); ++r) {
      record_walk walk;
      T::references(live(r), walk);
    }
  }

 private:
  static inline std::vector<int> columns_apart;
  static inline int apart_count = 0;

  static inline sort_columns_rec<T::orders> kept_columns;

  // Kept column `order`, holding positions up to `position` at least (new
  // positions hold 0). The columns grow together, so one tells for all.
  static int* kept_column(int order, int position) {
    if (static_cast<int>(kept_columns.live[order].size()) <= position) kept_columns.fit(position);
    return kept_columns.live[order].data();
  }

  static constexpr bool part_of_figure() {
    if constexpr (requires { T::part; }) return true;
    return false;
  }

  // A record that stood in no order is deleted all the same.
  static void take_away(int record) {
    delete_from_indexes(kind.index, record, keep_record::no);
    T::records()[record].tail.status = status_deleted;
    if constexpr (part_of_figure()) figure::note_part_gone(T::part, record);
    figure::note_fact_taken(T::kind, record);
  }
};

}  // namespace facts
