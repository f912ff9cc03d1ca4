// This frame's touches, the pointer and the device back key.
//
// Positions are design-canvas pixels, 720 x 1280, origin at the top left, y down (as a screen
// reports them). The back ends and the console feed events between frames; the scene turns them
// into this frame's state at the start of its step. A touch pressed and released between two
// frames still shows one frame as Began and the next as Ended, so no tap is lost.
//
// Typing reaches the one text field that holds the focus: the back end queues the text typed or
// pasted and the editing keys, and this frame sees them in order. While a field holds the focus
// the back key only ends the typing, as a phone's back key first closes its keyboard.
#pragma once

#include <string>
#include <vector>

#include "engine/Geometry.h"

namespace zb {

enum class EditKey { Backspace, Enter, Escape };

// One piece of typing: text (typed or pasted, UTF-8), or an editing key.
struct TextEvent {
  std::string text;
  bool isKey = false;
  EditKey key = EditKey::Backspace;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;
};

class Input {
 public:
  static constexpr float kCanvasWidth = 720;
  static constexpr float kCanvasHeight = 1280;

  // Events, fed between frames.
  void press(int id, Vec2 position);
  void move(int id, Vec2 position);
  void release(int id, Vec2 position);
  void cancel(int id);
  void setBackKey(bool down);
  void typeText(std::string text);
  void pressEditKey(EditKey key);

  // The text field that takes typing (nullptr: none). The back end opens the keyboard / text
  // input while there is one.
  void setTextFocus(const void* owner) { textFocus_ = owner; }
  const void* textFocus() const { return textFocus_; }
  // Mouse-wheel notches at a point (positive: away from the user, toward the top of a list).
  void wheel(Vec2 position, float notches);

  // Called by the scene at the start of a frame.
  void beginFrame();

  const std::vector<Touch>& touches() const { return touches_; }
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The pointer follows the oldest touch still down (or ending this frame).
  Vec2 pointerPosition() const { return pointer_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerDown() const { return pointerDown_; }  // went down this frame
  bool pointerUp() const { return pointerUp_; }      // went up this frame
  bool backDown() const { return backDown_; }        // pressed this frame
  bool backHeld() const { return backHeld_; }
  // This frame's typing, in order; empty unless a text field holds the focus.
  const std::vector<TextEvent>& typing() const { return typing_; }
  float wheelNotches() const { return wheel_; }  // this frame's, 0 for none
  Vec2 wheelPosition() const { return wheelAt_; }

 private:
  enum class EventKind { Press, Move, Release, Cancel, BackDown, BackUp, Wheel };
  struct Event {
    EventKind kind;
    int id;
    Vec2 position;
    float notches = 0;
  };
  struct Live {
    Touch touch;
    bool releaseNext = false;  // released in the frame it began: ends next frame
    bool cancelNext = false;
  };
  Live* find(int id);

  std::vector<Event> events_;
  std::vector<Live> live_;
  std::vector<Touch> touches_;
  std::vector<TextEvent> typingQueued_;
  std::vector<TextEvent> typing_;
  const void* textFocus_ = nullptr;
  Vec2 pointer_;
  bool pointerHeld_ = false, pointerDown_ = false, pointerUp_ = false;
  bool backHeld_ = false, backDown_ = false, backReleaseNext_ = false;
  float wheel_ = 0;
  Vec2 wheelAt_;
};

}  // namespace zb
