// Distance gained per step against a load: bands of the surplus g = speed - resistance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/GameVar.h"

namespace {

BigAmount big(const std::string& digits) { return BigAmount::parseOr(digits, -999); }

BigAmount resistance(int load) { return big(GameVarRecord{}.power_resistance[load]); }

BigAmount gamsoWithSpeed(int load, const BigAmount& speed) {
  GameVarRecord g;
  g.select_power_index = load;
  g.zur_speed_big_total = speed;
  const BigAmount result = g.get_Gamso_Amount_Power();
  EXPECT_EQ(g.gamso, result) << "load " << load;
  return result;
}

BigAmount gamsoWithSurplus(int load, const BigAmount& g) {
  return gamsoWithSpeed(load, resistance(load) + g);
}

// A band: surplus up to `upper` hundredths of T (inclusive) pays `value`.
struct Band {
  int upper;
  int value;
};

const std::vector<Band> kHeavyBelow = {{-90, 0}, {-80, 1}, {-70, 2}, {-60, 3}, {-50, 4},
                                       {-40, 5}, {-30, 6}, {-20, 7}, {-10, 8}, {0, 9}};
const std::vector<Band> kLightBelow = {{-50, 0}, {-40, 1}, {-30, 3}, {-20, 4}, {-10, 6}, {0, 8}};

std::vector<Band> ladder(const std::vector<Band>& below, int b10, int b14, int b26) {
  std::vector<Band> l = below;
  l.insert(l.end(), {{b10, 10}, {b14, 14}, {b26, 26}, {100, 36}, {150, 46}, {200, 60}});
  return l;
}

std::vector<Band> ladderOf(int load) {
  switch (load) {
    case 2: return ladder(kLightBelow, 30, 60, 80);
    case 3: return ladder(kLightBelow, 20, 45, 70);
    case 4: return ladder(kLightBelow, 20, 40, 70);
    case 5: return ladder(kHeavyBelow, 20, 40, 70);
    case 6: return ladder(kHeavyBelow, 20, 40, 60);
    default: return ladder(kHeavyBelow, 25, 50, 75);
  }
}

// Every band end belongs to its band; one metre more belongs to the next band.
TEST(PullingLoad, EveryBandOfEveryLoadIncludesItsUpperEnd) {
  for (int load = 2; load <= 24; ++load) {
    const BigAmount T = resistance(load);
    const std::vector<Band> bands = ladderOf(load);
    for (std::size_t i = 0; i < bands.size(); ++i) {
      const BigAmount end = T * bands[i].upper / 100;
      EXPECT_EQ(gamsoWithSurplus(load, end), bands[i].value)
          << "load " << load << " at " << bands[i].upper << "% of T";
      const BigAmount next = i + 1 < bands.size() ? BigAmount(bands[i + 1].value) : end + 1;
      EXPECT_EQ(gamsoWithSurplus(load, end + 1), next)
          << "load " << load << " just above " << bands[i].upper << "% of T";
    }
  }
}

TEST(PullingLoad, NamedCases) {
  const struct {
    int load;
    std::string speed;
    std::string expected;
  } cases[] = {
      {2, "10", "8"},   // g = 0 belongs to the band ending at 0
      {2, "11", "10"},
      {2, "30", "60"},
      {2, "31", "21"},  // above 2T the surplus itself, here smaller than 60
      {2, "5", "0"},    // up to 0.5T below: standing still
      {2, "0", "0"},
      {7, "2000000", "9"},
      {7, "6000000", "60"},
      {7, "6000001", "4000001"},
      {7, "200000", "0"},  // up to 0.1T: standing still
      {10, "3200000000", "26"},  // g = 0.6T
      {10, "3600000000", "36"},  // g = 0.8T
      {24, "0", "0"},
      {24, "1", "0"},
      {24, "1000000000000000000000000000", "800000000000000000000000000"},
      {13, "-5", "0"},  // a negative speed is just far too weak
  };
  for (const auto& c : cases)
    EXPECT_EQ(gamsoWithSpeed(c.load, big(c.speed)).toString(), c.expected)
        << "load " << c.load << " speed " << c.speed;
}

// The load the popup never offers: standing still up to 210, the surplus above.
TEST(PullingLoad, HiddenLoad25) {
  const struct {
    const char* speed;
    const char* expected;
  } cases[] = {{"0", "0"}, {"210", "0"}, {"211", "1"}, {"1000", "790"}, {"-50", "0"}};
  for (const auto& c : cases)
    EXPECT_EQ(gamsoWithSpeed(25, big(c.speed)).toString(), c.expected) << c.speed;
}

TEST(PullingLoad, OtherLoadsKeepThePreviousResult) {
  for (int load : {0, 1, 26, 100, -1}) {
    GameVarRecord g;
    g.gamso = 123;
    g.zur_speed_big_total = 1000000;
    g.select_power_index = load;
    EXPECT_EQ(g.get_Gamso_Amount_Power(), 123) << load;
    EXPECT_EQ(g.gamso, 123) << load;
  }
}

TEST(PullingLoad, ResultIsKeptUntilTheNextCall) {
  GameVarRecord g;
  g.select_power_index = 2;
  g.zur_speed_big_total = 11;
  EXPECT_EQ(g.get_Gamso_Amount_Power(), 10);
  g.select_power_index = 1;
  EXPECT_EQ(g.get_Gamso_Amount_Power(), 10);
}

}  // namespace
