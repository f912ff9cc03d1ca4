// The picture of a simulated run, drawn with PLplot into a PNG of kWidth x kHeight: gold and the
// speed total on a log scale, the upgrade and experience levels on a log scale, and the
// checkpoint stage, power index, parts and race place as step lines, over game time, under a
// title naming the policy and the seed.
#pragma once

#include <string>
#include <vector>

#include "app/Simulation.h"

namespace zb {

inline constexpr int kPlotWidth = 1280, kPlotHeight = 1440;

// False (and *error) when the PNG cannot be written; nothing is drawn without rows.
bool writeSimulationPlot(const std::vector<SimulationRow>& rows, const SimulateOptions& options,
                         std::string* error);

// log10 of a big amount, from its digits; 0 for amounts below 1.
double log10Of(const BigAmount& amount);

}  // namespace zb
