/*
 * Decides whether a challenge may start now, and shows the player the reason through the hub when
 * it may not.
 */
#include "challenges/ChallengeEntry.h"

#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

const char* ChallengeRefusal(const TouchManager* touch) {
  // The first match wins; without a touch manager only the GameVar flags count.
  if (touch && touch->SPRINT_TIME) return "스프린트 모드가 끝나면, 도전하세요";
  if (touch && !touch->STOP) return "전차가 완전히 멈춘후에, 도전하세요";
  if (GameVar.AUTO) return "전차가 완전히 멈춘후에, 도전하세요";
  if (GameVar.TEKBE_SHOW) return "택배를 수령한후에, 도전하세요";
  return nullptr;
}

bool RefuseChallenge(const TouchManager* touch, UIManager* hub) {
  const char* refusal = ChallengeRefusal(touch);
  if (refusal && hub) hub->ShowMessage(2, GameVar.Translate(refusal));
  return refusal != nullptr;
}
