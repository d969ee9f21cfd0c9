/*
 * Defines the shared tables of both isosceles kinds and declares them at static initialisation.
 */
#include "facts/stores/isosceles_triangles.h"

namespace facts {

isosceles_triangle_tables isosceles_triangle_data;

namespace {
const bool declared = isosceles_triangles_table::declare() && isosceles_right_triangles_table::declare();
}  // namespace

}  // namespace facts
