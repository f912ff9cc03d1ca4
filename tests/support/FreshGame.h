// What the game-scene fixtures start from: a new player's record in Korean, past the opening
// talk, a preferences store in memory with its keys, the network up. Their fake ad services
// start from zb::StubAdService.
#pragma once

#include "platform/NetworkStatus.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/TaggedPrefs.h"

namespace zbtest {

inline void StartFreshGame() {
  GameVar = GameVarRecord{};
  GameVar.lan = "kor";
  GameVar.GAME_FIRST_NOTICE = true;
  zb::Preferences().openMemory();
  zb::Tagged().installKeys();
  zb::setNetworkReachable(true);
}

}  // namespace zbtest
