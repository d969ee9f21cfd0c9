// How two figures with known areas sit against each other: the union, the
// difference or the triangles a diagonal cuts off, with the area equation
// that follows (the code) and, for two triangles of one height over bases
// on one line, how the two bases lie.
#pragma once

#include "facts/judgements/segment_judgements.h"
#include "figure/polygon_tables.h"

namespace rules {

// Codes of a match (S the area, A and B the two figures):
//   1  S(P) = S(A) + S(B)          -1  S(P) = S(A) - S(B)
//  -2  S(P) = S(B) - S(A)           2  S(P) = S(A) + S(B) + S(Q)
//  -3  S(P) + S(Q) = S(A) - S(B)   -4  S(P) + S(Q) = S(B) - S(A)
//  -5  P a quadrilateral P0P1P2P3 with S(A) - S(B) = S(P0P1P2) - S(P3P1P2)
//      = S(P0P3P1) - S(P0P3P2) = S(P0P1N) - S(P3P2N), N where P0P2 and
//      P1P3 meet
//  -6  the mirror of -5; no equation follows
//   0  no relation
struct figure_match {
  figure::polygon_rec p;
  figure::polygon_rec q;
  // The bases of two triangles of one height on one line, with their
  // relation code; code 0 when there are none.
  facts::segment_pair_rec bases;
  int bases_code = 0;
};

// Triangles have three vertices, quadrilaterals four in boundary order.
int match_figures(const figure::polygon_rec& a, const figure::polygon_rec& b, figure_match& match);

}  // namespace rules
