// Registries of keys the prover has already handled, so that a candidate
// auxiliary construction is proposed once only: a line through a point
// parallel or perpendicular to another, a point pair, a point quadruple, a
// point triple on a line, an equal-segment pair. Each is a one-based array
// of entries that only grows, with a sort column beside it (position j of
// the column names the entry at sorted position j) and a count of its own.
// No layers, no reasons; emptied for a new problem.
#pragma once

#include <array>
#include <vector>

#include "figure/data/layers.h"

namespace facts {

constexpr int tried_parallel = 1;
constexpr int tried_perpendicular = 0;

struct tried_construction1_rec {
  int point = 0;  // 0 for none
  int kind = 0;   // tried_parallel or tried_perpendicular
  int line1 = 0;
  int line2 = 0;
};

struct tried_construction2_rec {
  int a = 0;  // a < b
  int b = 0;
};

struct tried_construction3_rec {
  int n1 = 0;  // a point, or 0
  int flag = 0;
  int n2 = 0;
  int n3 = 0;
};

struct tried_construction4_rec {
  int line = 0;
  int p1 = 0;  // the outer two in their order along the line
  int p2 = 0;
  int p3 = 0;
};

struct tried_construction5_rec {
  int a = 0;  // a < b
  int b = 0;
  int n1 = 0;
  int n2 = 0;
  int f = 0;
};

// A registry's entries and its sort column, both one-based. The column
// stands apart from the entries: filing a key moves the later positions up
// one, and in a column of their own they are adjacent words, where slots
// inside the entries lay an entry's width apart. A search can register
// tens of thousands of keys.
template <typename Entry>
struct tried_registry {
  std::vector<Entry> entries = std::vector<Entry>(1);
  std::vector<int> sorted = std::vector<int>(1);
};

struct tried_constructions_tables {
  tried_registry<tried_construction1_rec> tried_constructions1;
  tried_registry<tried_construction2_rec> tried_constructions2;
  tried_registry<tried_construction3_rec> tried_constructions3;
  tried_registry<tried_construction4_rec> tried_constructions4;
  tried_registry<tried_construction5_rec> tried_constructions5;
  // Above 0 once the relation combiner recorded a midpoint candidate: until
  // a level takes it back, no other is recorded, and a key found already
  // filed counts as new. Unlike the registries it comes back with a popped
  // level.
  int midpoint_candidate_recorded = 0;
  std::array<int, figure::layer_count> saved_midpoint_candidate_recorded{};
};

// Emptied for a new problem through the table registry.
extern tried_constructions_tables tried_constructions;

// Each bisects its registry's sorted positions 1..count: -1 found, q the
// matching entry; 0 not found, q the position after which the key belongs
// (0 for an empty registry).
// Sorted by line1, line2, point, kind.
int find_in_tried_constructions1(const tried_construction1_rec& key, int& q);
// Sorted by a, b.
int find_in_tried_constructions2(const tried_construction2_rec& key, int& q);
// Sorted by n2, n3, then n1 with 0 before every point; two keys with n1 0
// are equal whatever their flags, equal points compare their flags.
int find_in_tried_constructions3(const tried_construction3_rec& key, int& q);
// Sorted by p1, p2, p3; the line is not compared.
int find_in_tried_constructions4(const tried_construction4_rec& key, int& q);
// Sorted by a, b, n1, n2, f.
int find_in_tried_constructions5(const tried_construction5_rec& key, int& q);

// The find-or-insert of each registry: true when the key was new and is now
// filed, false when it was there already -- true all the same while
// midpoint_candidate_recorded is above 0. `entry`
// receives the key's entry.
bool register_tried_construction5(const tried_construction5_rec& key, int& entry);

// The pair (x, y), smaller first.
bool register_point_pair(int x, int y, int& entry);

// The key (a, flag, b, d); with a 0 the flag is not part of the key.
bool register_point_quadruple(int a, int b, int flag, int d, int& entry);

// A triple of points along a line, one of them possibly 0 (the point to be
// made), or three numbers such as (A, B, 2) for the extension of AB beyond
// B. The triple is put in the order of its line first. False without
// registering when a stored midpoint fact already gives the missing point,
// unless that point is the newest of the figure.
bool register_point_triple(int a, int b, int c);

// A line through `point` parallel (kind tried_parallel) or perpendicular
// (tried_perpendicular) to `line`, meeting `other`; with point 0 the two
// lines extended until they meet. True when the construction is new and is
// now filed; false when it was tried or what it would give is known.
bool register_line_relation_candidate(int point, int line, int kind, int other, int& entry);

}  // namespace facts
