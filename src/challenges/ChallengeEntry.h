// Whether the hero may set off into a challenge now. Every entry popup asks the same four
// questions in the same order: still sprinting, still rolling, riding on auto-run, a parcel
// waiting to be picked up. The first that holds is the refusal the player is shown.
#pragma once

class TouchManager;
class UIManager;

// The Korean text of the refusal, untranslated; nullptr when the hero may go.
const char* ChallengeRefusal(const TouchManager* touch);
// The same question told: true when the hero may not go, the refusal shown as a warning
// through the hub (when there is one).
bool RefuseChallenge(const TouchManager* touch, UIManager* hub);
