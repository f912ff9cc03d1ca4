/*
 * Steps down the caller's countdown and rearms it at zero.
 */
#include "ads/InterstitialRule.h"

bool InterstitialRule::Count(int& left) {
  --left;
  if (left > 0) return false;
  left = kEvery;
  return true;
}
