#include <span>

#include "state/GameVar.h"

namespace {

// A band ends at `upper` hundredths of the resistance (inclusive) and pays `value`.
struct Band {
  int upper;
  int value;
};

constexpr Band kHeavyBelow[] = {{-90, 0}, {-80, 1}, {-70, 2}, {-60, 3}, {-50, 4},
                                {-40, 5}, {-30, 6}, {-20, 7}, {-10, 8}, {0, 9}};
// Light loads drop faster to a standstill below their resistance.
constexpr Band kLightBelow[] = {{-50, 0}, {-40, 1}, {-30, 3}, {-20, 4}, {-10, 6}, {0, 8}};

// The first four bands above the resistance, which differ per load; 46 and 60 follow.
struct Above {
  int b10, b14, b26;
};

Above aboveFor(int load) {
  switch (load) {
    case 2: return {30, 60, 80};
    case 3: return {20, 45, 70};
    case 4: return {20, 40, 70};
    case 5: return {20, 40, 70};
    case 6: return {20, 40, 60};
    default: return {25, 50, 75};
  }
}

// The value of the first band that holds g, or g itself above the last band.
BigAmount ladderValue(const BigAmount& g, const BigAmount& T, std::span<const Band> below,
                      Above above) {
  const BigAmount g100 = g * 100;
  for (const Band& b : below)
    if (g100 <= T * b.upper) return b.value;
  const Band upperBands[] = {{above.b10, 10}, {above.b14, 14}, {above.b26, 26},
                             {100, 36},       {150, 46},       {200, 60}};
  for (const Band& b : upperBands)
    if (g100 <= T * b.upper) return b.value;
  return g;
}

// The load the power popup never offers: standstill up to its resistance, the surplus above.
constexpr int kHiddenLoad = 25;
constexpr int kHiddenLoadResistance = 210;

}  // namespace

BigAmount GameVarRecord::get_Gamso_Amount_Power() {
  const int load = select_power_index;
  if (load == kHiddenLoad) {
    const BigAmount g = zur_speed_big_total - kHiddenLoadResistance;
    gamso = g <= 0 ? BigAmount(0) : g;
    return gamso;
  }
  if (load < 2 || load > 24) return gamso;
  const BigAmount T = BigAmount::parseOr(power_resistance[load], 0);
  const BigAmount g = zur_speed_big_total - T;
  gamso = ladderValue(g, T, load <= 4 ? std::span<const Band>(kLightBelow)
                                      : std::span<const Band>(kHeavyBelow),
                      aboveFor(load));
  return gamso;
}
