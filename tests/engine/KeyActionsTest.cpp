// The desktop's keys and a controller's buttons as game actions: one tap per press, whatever
// the key repeat does; the back key down and up; the switches; typing keeps its keys.
#include "engine/KeyActions.h"

#include <gtest/gtest.h>

#include <vector>

namespace zb {
namespace {

using K = DeviceKey;
using A = KeyAction;

// Replays key events through KeyActions and compares the action that comes back for each. A Step
// pairs an event and the typing flag with the action expected, and a Case is a sequence of steps,
// since the answer depends on which keys are already down: Enter pressed twice with no up between
// gives Tap, then None. The typing flag is handed in with every event, so no text field is needed
// here.
struct Step {
  KeyEvent event;
  bool typing;
  KeyAction expected;
};

// The order of the steps matters, as a step may rely on keys left down by those before it.
struct Case {
  const char* what;
  std::vector<Step> steps;
};

// The flags after the key are down, repeat and Alt, in that order.
constexpr KeyEvent down(K k, bool alt = false) { return {k, true, false, alt}; }
constexpr KeyEvent repeat(K k) { return {k, true, true, false}; }
// An up carries no Alt, so the fullscreen case lets Enter go as if Alt had been released first.
constexpr KeyEvent up(K k) { return {k, false, false, false}; }

TEST(KeyActions, MapsEachPressOnce) {
  const std::vector<Case> cases = {
      {"a Space press taps once", {{down(K::Space), false, A::Tap}, {up(K::Space), false, A::None}}},
      {"a held Space taps once, its repeats nothing",
       {{down(K::Space), false, A::Tap},
        {repeat(K::Space), false, A::None},
        {repeat(K::Space), false, A::None},
        {up(K::Space), false, A::None},
        {down(K::Space), false, A::Tap}}},
      {"a second down without an up is no second tap",
       {{down(K::Enter), false, A::Tap}, {down(K::Enter), false, A::None}, {up(K::Enter), false, A::None},
        {down(K::Enter), false, A::Tap}}},
      {"Space and Enter are two presses",
       {{down(K::Space), false, A::Tap}, {down(K::Enter), false, A::Tap}}},
      {"Escape is the back key down and up",
       {{down(K::Escape), false, A::BackDown}, {repeat(K::Escape), false, A::None},
        {up(K::Escape), false, A::BackUp}}},
      {"an up never pressed is nothing", {{up(K::Escape), false, A::None}, {up(K::PadB), false, A::None}}},
      {"F11 and Alt+Enter switch fullscreen, once per press",
       {{down(K::F11), false, A::ToggleFullscreen}, {repeat(K::F11), false, A::None},
        {up(K::F11), false, A::None}, {down(K::Enter, true), false, A::ToggleFullscreen},
        {up(K::Enter), false, A::None}}},
      {"M switches the sound", {{down(K::M), false, A::ToggleSound}, {up(K::M), false, A::None},
                                {down(K::M), false, A::ToggleSound}}},
      {"a controller's A taps and B is back",
       {{down(K::PadA), false, A::Tap}, {up(K::PadA), false, A::None}, {down(K::PadB), false, A::BackDown},
        {up(K::PadB), false, A::BackUp}}},
      {"while typing, Space, Enter and M type",
       {{down(K::Space), true, A::None}, {up(K::Space), true, A::None}, {down(K::Enter), true, A::None},
        {down(K::M), true, A::None}}},
      {"while typing, Escape, F11, Alt+Enter and the controller still act",
       {{down(K::Escape), true, A::BackDown}, {down(K::F11), true, A::ToggleFullscreen},
        {down(K::Enter, true), true, A::ToggleFullscreen}, {down(K::PadA), true, A::Tap}}},
      {"a Space typed into a field, then the field closed, taps on the next press",
       {{down(K::Space), true, A::None}, {up(K::Space), false, A::None}, {down(K::Space), false, A::Tap}}},
  };
  for (const Case& c : cases) {
    // A new KeyActions for each case, because some cases end with keys still down, and those would
    // swallow the next case's press.
    KeyActions keys;
    // The step number in a failure message counts from 0.
    for (std::size_t i = 0; i < c.steps.size(); ++i)
      EXPECT_EQ(keys.handle(c.steps[i].event, c.steps[i].typing), c.steps[i].expected)
          << c.what << ", step " << i;
  }
}

}  // namespace
}  // namespace zb
