// The floating gift: every 200 seconds a gift box bobs over the yard until tapped; its panel pays
// `present_reward` rubies, or four times as many after a rewarded video. The hub owns the box,
// the panel and the operation names; this holds the rules.
//
// Protocol: the hub's Present_Invoke starts the repeating "present" timer (unless the box is up
// or the timer runs), its timer shows the box, Click_Present opens the panel and makes a gift
// wait, and get_prrent_rubi pays the waiting gift once, closes the panel and starts the timer
// again. A second grant for the same gift (a service repeating itself) finds nothing waiting.
#pragma once

class UIManager;

class PresentGift {
 public:
  static constexpr double kPeriod = 200;  // seconds of game time between gifts

  void Invoke(UIManager& hub);
  void Appear(UIManager& hub);
  void Click(UIManager& hub);
  void AskForVideo(UIManager& hub);
  void Pay(UIManager& hub, int ii);
  void Hide(UIManager& hub);
  void Cancel(UIManager& hub);
  bool waiting() const { return waiting_; }

 private:
  bool waiting_ = false;  // tapped and not yet paid
};
