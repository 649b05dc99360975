// What the demo characters are drawn with: the cell, the colour ramps of
// their materials, a few shapes, and the characters themselves, each in the
// file of its kind.
#pragma once
#include <utility>
#include <vector>

#include "editor/pattern_store.h"
#include "ptntool/demo_inks.h"

namespace demo {

using Corners = std::vector<std::pair<double, double>>;

const int side = char_side;
const int last = side - 1;
const double middle = side / 2.0;

const Ramp red_ramp = {ink_pink, ink_red, ink_maroon, ink_indigo};
const Ramp orange_ramp = {ink_yellow, ink_orange, ink_red, ink_maroon};
const Ramp yellow_ramp = {ink_white, ink_yellow, ink_orange, ink_maroon};
const Ramp green_ramp = {ink_yellow, ink_green, ink_forest, ink_indigo};
const Ramp cyan_ramp = {ink_aqua, ink_cyan, ink_blue, ink_indigo};
const Ramp blue_ramp = {ink_cyan, ink_blue, ink_indigo, ink_night};
const Ramp purple_ramp = {ink_pink, ink_purple, ink_maroon, ink_indigo};
const Ramp stone_ramp = {ink_silver, ink_slate, ink_indigo, ink_night};

Mask union_of(const Mask& a, const Mask& b);
Mask minus(const Mask& a, const Mask& b);
Mask disc(double cx, double cy, double r);
Mask polygon(const Corners& corners);
Corners star_corners(double cx, double cy, double outer, double inner, int points);

// demo_blocks.cpp
Canvas colored_block(int n);      // 1..7
Canvas cracked_block(int stage);  // 1..7
Canvas flow_block();
Canvas cross_block();
Canvas breaking_block();
// demo_figures.cpp
Canvas pelo();
Canvas ball_facing(int way);  // 1 right, -1 left
Canvas rolling_ball();
Canvas flow_target();
Canvas flow_obstacle_target();
Canvas cross_target();
Canvas cross_ball();
Canvas cross_obstacle_target();

}  // namespace demo
