// When a counted popup opening asks for an interstitial: the tenth opening after the hub
// starts, then every twenty-third. The count runs the same whether or not ads are removed.
#pragma once

struct InterstitialRule {
  static constexpr int kFirst = 10;
  static constexpr int kEvery = 23;

  // Counts one opening on `left` (openings left until the next one); true when one is due now.
  static bool Count(int& left);
};
