// The position of a rider on the race bar: -325 at the start, 325 at the finish, in steps of
// 0.01 % of the target. Shared by every gauge marker and by the figures that compare them.
#pragma once

#include "state/BigAmount.h"

namespace where {

constexpr float kStart = -325;
constexpr float kFinish = 325;

// P = floor(distance * 10000 / target) on big amounts, then P * 0.0001 * 650 - 325. A target
// of 0 (or below) leaves the rider at the start; a huge overshoot stays finite.
float Position(const BigAmount& distance, const BigAmount& target);

}  // namespace where
