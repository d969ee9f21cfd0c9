// A fresh figure for each test, with helpers that place lettered points.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "facts/tables/angle_groups.h"
#include "figure/data/registry.h"
#include "figure/data/tables.h"

namespace figure {

class FigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    figure::reset_for_new_problem();
  }
  void TearDown() override { figure::reset_for_new_problem(); }

  // A painted-state-free point at (x, y) with the given letter.
  static int add_point(const std::string& name, int x, int y) {
    const int p = append_point();
    auto& layer = point_at(p);
    layer.name = name;
    layer.x = x;
    layer.y = y;
    return p;
  }
  // A circle record with the given centre place and radius, not painted.
  static int add_circle(int cx, int cy, int radius, int centre = 0) {
    const int c = append_circle_record();
    auto& layer = circle_at(c);
    layer.cx = cx;
    layer.cy = cy;
    layer.radius = radius;
    layer.centre = centre;
    return c;
  }
};

}  // namespace figure
