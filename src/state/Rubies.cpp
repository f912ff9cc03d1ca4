#include <limits>

#include "state/GameVar.h"

void GameVarRecord::AddGem(int amount) {
  // Summed wide, then clamped both ways: a damaged save may hold any count.
  const long long sum = static_cast<long long>(GEM) + amount;
  constexpr long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  GEM = static_cast<int>(sum < lo ? lo : sum > hi ? hi : sum);
}
