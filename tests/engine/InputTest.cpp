// Touch events fed between frames become this frame's touches and pointer state.
#include <gtest/gtest.h>

#include "engine/Input.h"

namespace zb {
namespace {

// Feeds touch and key events straight to an Input, without a scene, and checks what each
// beginFrame makes of them. Events wait until beginFrame turns them into the touches, pointer
// flags and back key state of that frame, which stand until the next call. Frame holds the state
// expected of one such frame, and expectFrame compares it with the real one.
struct Frame {
  int touches;
  TouchPhase phase;  // of the first touch, when there is one
  bool down, up, held;
};

void expectFrame(const Input& in, const Frame& f, const char* what) {
  EXPECT_EQ(in.touchCount(), f.touches) << what;
  // EXPECT does not stop the test, so the real count is checked too before element 0 is read.
  if (f.touches > 0 && in.touchCount() > 0) {
    EXPECT_EQ(in.touches()[0].phase, f.phase) << what;
  }
  EXPECT_EQ(in.pointerDown(), f.down) << what;
  EXPECT_EQ(in.pointerUp(), f.up) << what;
  EXPECT_EQ(in.pointerHeld(), f.held) << what;
}

TEST(Input, HeldTouchGoesThroughItsPhases) {
  Input in;
  in.press(1, {10, 20});
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Began, true, false, true}, "began");
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Stationary, false, false, true}, "still");
  in.move(1, {15, 20});
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Moved, false, false, true}, "moved");
  EXPECT_EQ(in.touches()[0].deltaPosition, (Vec2{5, 0}));
  // The release brings its own position, so the pointer ends at x = 16 without a move before it.
  in.release(1, {16, 20});
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Ended, false, true, false}, "ended");
  EXPECT_EQ(in.pointerPosition(), (Vec2{16, 20}));
  in.beginFrame();
  expectFrame(in, {0, TouchPhase::Began, false, false, false}, "gone");
}

TEST(Input, TapBetweenFramesIsNotLost) {
  Input in;
  in.press(1, {1, 1});
  in.release(1, {1, 1});
  in.beginFrame();
  // The finger is already up, yet this frame reports it down and held. The up waits for the next
  // frame, so no frame shows both.
  expectFrame(in, {1, TouchPhase::Began, true, false, true}, "first frame");
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Ended, false, true, false}, "second frame");
}

TEST(Input, CancelledTouchEndsAsCanceled) {
  Input in;
  in.press(0, {5, 5});
  in.beginFrame();
  in.cancel(0);
  in.beginFrame();
  expectFrame(in, {1, TouchPhase::Canceled, false, true, false}, "cancelled");
  in.release(0, {5, 5});  // the late release of a cancelled touch is nothing
  in.beginFrame();
  expectFrame(in, {0, TouchPhase::Began, false, false, false}, "gone");
}

TEST(Input, SeveralTouchesBeginInOneFrame) {
  Input in;
  for (int id = 0; id < 3; ++id) in.press(id, {float(id), 0});
  in.beginFrame();
  ASSERT_EQ(in.touchCount(), 3);
  for (const Touch& t : in.touches()) EXPECT_EQ(t.phase, TouchPhase::Began);
  // The pointer follows the oldest touch.
  in.release(0, {0, 0});
  // Touch 0 reports its end in this frame and is gone in the next, when the pointer passes to
  // touch 1. That one began earlier, so it is held but not down.
  in.beginFrame();
  EXPECT_TRUE(in.pointerUp());
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_FALSE(in.pointerDown());
  EXPECT_TRUE(in.pointerHeld());
  EXPECT_EQ(in.pointerPosition(), (Vec2{1, 0}));
}

TEST(Input, EventsForUnknownTouchesAreIgnored) {
  Input in;
  in.move(7, {1, 1});
  in.release(7, {1, 1});
  in.cancel(7);
  in.beginFrame();
  EXPECT_EQ(in.touchCount(), 0);
  EXPECT_FALSE(in.pointerUp());
}

TEST(Input, BackKeyPressIsSeenOnceEvenWhenQuick) {
  Input in;
  in.setBackKey(true);
  in.setBackKey(false);
  in.beginFrame();
  EXPECT_TRUE(in.backDown());
  // Held too, though the key was let go before the frame.
  EXPECT_TRUE(in.backHeld());
  in.beginFrame();
  EXPECT_FALSE(in.backDown());
  EXPECT_FALSE(in.backHeld());
  in.setBackKey(true);
  in.beginFrame();
  in.setBackKey(true);  // key repeat: not a new press
  in.beginFrame();
  EXPECT_FALSE(in.backDown());
  EXPECT_TRUE(in.backHeld());
}

}  // namespace
}  // namespace zb
