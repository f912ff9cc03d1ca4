/*
 * Keeps the pointer through which the game reaches its rewarded-video service, starting at a stub
 * that reports failure before the call returns. Completion names are spelled in one function and
 * parsing compares against it, so both directions agree.
 */
#include "platform/RewardedVideoService.h"

namespace zb {

namespace {
StubRewardedVideoService stub;
RewardedVideoService* current = &stub;
}  // namespace

const char* showCompletionName(ShowCompletion state) {
  switch (state) {
    case ShowCompletion::Skipped: return "skipped";
    case ShowCompletion::Completed: return "completed";
    case ShowCompletion::Unknown: break;
  }
  return "unknown";
}

bool parseShowCompletion(const std::string& text, ShowCompletion& out) {
  // A new state has to join this list too, or its name will not parse. Without a match `out` keeps
  // its old value.
  for (ShowCompletion s : {ShowCompletion::Skipped, ShowCompletion::Completed, ShowCompletion::Unknown})
    if (text == showCompletionName(s)) return out = s, true;
  return false;
}

void StubRewardedVideoService::Initialize(const std::string&, bool,
                                          std::function<void(bool, const std::string&)> done) {
  // Calling an empty std::function throws, so a missing callback is skipped.
  if (done) done(false, "no rewarded-video service on this device");
}

void StubRewardedVideoService::Load(const std::string& placement, RewardedVideoListener listener) {
  if (listener.failedToLoad) listener.failedToLoad(placement, "NO_FILL", "no service");
}

void StubRewardedVideoService::Show(const std::string& placement, RewardedVideoListener listener) {
  if (listener.showFailure) listener.showFailure(placement, "NOT_READY", "no service");
}

RewardedVideoService& rewardedVideoService() { return *current; }

void setRewardedVideoService(RewardedVideoService* service) { current = service ? service : &stub; }

}  // namespace zb
