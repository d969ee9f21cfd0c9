// Trials that take a new point on a line so that an angle condition holds,
// for a conclusion ∠a = 2∠b: a point that makes a triangle on ∠a similar
// to one on ∠b, a point on the bisector of ∠a, and a point at a computed
// distance on a ray of an angle whose size matches. Each is tried in the
// frame of a construction and taken back when it does not help.
#pragma once

namespace auxiliary {

// ∠a = 2∠b: the three kinds of trial in turn. A result byte.
int aux_points_for_double_angle(int a, int b);

// The angle at X of triangle VXY equals the angle at X2 of triangle
// V2X2Y2: P on XY with triangle VXP similar to V2X2Y2, so that
// ∠XVP = ∠X2V2Y2.
int aux_point_for_similar_triangle(int v, int x, int y, int v2, int x2, int y2);

// X where the bisector of ∠a meets a drawn line through a point S of one
// of a's rays, with ∠SVX = ∠b stated. Only S on the ray and X on the
// bisector's ray from the vertex are taken.
int aux_point_on_line_bisecting(int a, int b);

// X on the ray from Vk through Pk with VkX = ratio · VaVk, with
// ∠XVaVk = ∠b stated.
int aux_point_on_line_by_ratio(int b, int va, int vk, int pk, double ratio);

}  // namespace auxiliary
