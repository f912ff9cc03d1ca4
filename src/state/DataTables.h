// The game's fixed balance tables and display-unit words, as the record starts with them.
// Big numbers are decimal text; callers parse them where they use them.
#pragma once

#include <array>
#include <string>

namespace zb::tables {

using Units = std::array<std::string, 11>;

// Checkpoint stages of the road; stage 0 is never ridden.
std::array<std::string, 52> checklimitDistance();
std::array<std::string, 52> zurEarnAmount();
std::array<float, 52> zurExpAmount();

// Power-challenge loads 2 to 24; entries 0 and 1 are placeholders.
std::array<std::string, 25> namePower();
std::array<float, 25> rewardExpPower();
std::array<std::string, 25> rewardCoinPower();
std::array<std::string, 25> powerResistance();

// Bike parts: experience level needed, and the speed multiplier in tenths.
std::array<int, 32> bupumCondition();
std::array<int, 34> bupumBesu();

// Length of race tier 1..6 (index 0 unused).
std::array<std::string, 7> raceDistance();

// Unit words by four-digit group: Korean words, letters, letters followed by a space.
Units goldUnits();
Units goldUnitsLetters();
Units goldUnitsLettersSpaced();

}  // namespace zb::tables
