/*
 * Queues raw events and turns them into one steady state per frame. The feeding calls only append,
 * with typing in a queue of its own that fills only under text focus. beginFrame then ages last
 * frame's touches, replays the events in order and publishes touches, pointer, wheel, back key and
 * typing. It must run once per frame, since it also ends the states that last a single frame.
 */
#include "engine/Input.h"

#include <algorithm>

namespace zb {

void Input::press(int id, Vec2 position) { events_.push_back({EventKind::Press, id, position}); }
void Input::move(int id, Vec2 position) { events_.push_back({EventKind::Move, id, position}); }
void Input::release(int id, Vec2 position) { events_.push_back({EventKind::Release, id, position}); }
void Input::cancel(int id) { events_.push_back({EventKind::Cancel, id, {}}); }
void Input::wheel(Vec2 position, float notches) {
  events_.push_back({EventKind::Wheel, 0, position, notches});
}
void Input::setBackKey(bool down) {
  // The press goes to the field as Escape and no BackDown is queued, so backDown() does not report
  // it.
  if (down && textFocus_) {
    pressEditKey(EditKey::Escape);
    return;
  }
  events_.push_back({down ? EventKind::BackDown : EventKind::BackUp, 0, {}});
}

void Input::typeText(std::string text) {
  if (textFocus_ && !text.empty()) typingQueued_.push_back({std::move(text)});
}

void Input::pressEditKey(EditKey key) {
  if (textFocus_) typingQueued_.push_back({{}, true, key});
}

// Skips finished touches, so a press that reuses an id in the frame its old touch ends starts a
// new entry.
Input::Live* Input::find(int id) {
  for (auto& l : live_)
    if (l.touch.id == id && l.touch.phase != TouchPhase::Ended && l.touch.phase != TouchPhase::Canceled)
      return &l;
  return nullptr;
}

void Input::beginFrame() {
  // Touches that ended last frame are gone; the rest stand still unless an event moves them.
  std::erase_if(live_, [](const Live& l) {
    return l.touch.phase == TouchPhase::Ended || l.touch.phase == TouchPhase::Canceled;
  });
  for (auto& l : live_) {
    l.touch.deltaPosition = {};
    // A tap queued before frame N shows Began in N, Ended here in N+1, and is erased in N+2. A
    // pending cancel wins over a pending release.
    if (l.cancelNext) {
      l.touch.phase = TouchPhase::Canceled;
    } else if (l.releaseNext) {
      l.touch.phase = TouchPhase::Ended;
    } else {
      l.touch.phase = TouchPhase::Stationary;
    }
    l.releaseNext = l.cancelNext = false;
  }
  backDown_ = false;
  wheel_ = 0;
  if (backReleaseNext_) {
    backHeld_ = false;
    backReleaseNext_ = false;
  }

  for (const Event& e : events_) {
    switch (e.kind) {
      case EventKind::Press:
        // A press for an id still down counts as movement, so no id has two unfinished touches.
        if (Live* l = find(e.id)) {
          l->touch.deltaPosition = l->touch.deltaPosition + (e.position - l->touch.position);
          l->touch.position = e.position;
        } else {
          live_.push_back({Touch{e.id, TouchPhase::Began, e.position, {}}});
        }
        break;
      case EventKind::Move:
        if (Live* l = find(e.id)) {
          // Deltas add up over the frame: moves from x 10 to 14 to 20 give a delta of 10.
          l->touch.deltaPosition = l->touch.deltaPosition + (e.position - l->touch.position);
          l->touch.position = e.position;
          // Began is kept even if the touch moves at once, or pointerDown() would miss the press.
          if (l->touch.phase == TouchPhase::Stationary) l->touch.phase = TouchPhase::Moved;
        }
        break;
      case EventKind::Release:
      case EventKind::Cancel:
        if (Live* l = find(e.id)) {
          if (e.kind == EventKind::Release) l->touch.position = e.position;
          const bool cancel = e.kind == EventKind::Cancel;
          if (l->touch.phase == TouchPhase::Began) {
            // Seen as Began this frame, so it ends in the next one.
            (cancel ? l->cancelNext : l->releaseNext) = true;
          } else {
            l->touch.phase = cancel ? TouchPhase::Canceled : TouchPhase::Ended;
          }
        }
        break;
      case EventKind::BackDown:
        if (!backHeld_) backDown_ = true;
        backHeld_ = true;
        backReleaseNext_ = false;
        break;
      case EventKind::Wheel:
        wheel_ += e.notches;
        wheelAt_ = e.position;
        break;
      case EventKind::BackUp:
        // Pressed and released within one frame: the key stays held until the next beginFrame, so
        // this frame still shows it.
        if (backDown_)
          backReleaseNext_ = true;
        else
          backHeld_ = false;
        break;
    }
  }
  events_.clear();
  // After the swap the queue holds last frame's typing, which the clear discards.
  typing_.swap(typingQueued_);
  typingQueued_.clear();

  touches_.clear();
  for (const auto& l : live_) touches_.push_back(l.touch);
  pointerDown_ = pointerUp_ = false;
  pointerHeld_ = !live_.empty();
  if (!live_.empty()) {
    // New touches join at the back, so the front is the oldest. With no touches, pointer_ keeps
    // its last position.
    const Touch& primary = live_.front().touch;
    pointer_ = primary.position;
    pointerDown_ = primary.phase == TouchPhase::Began;
    pointerUp_ = primary.phase == TouchPhase::Ended || primary.phase == TouchPhase::Canceled;
    pointerHeld_ = !pointerUp_;
  }
}

}  // namespace zb
