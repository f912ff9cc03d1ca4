// The primary rewarded-video service as the game sees it: initialise once with the game's
// identifier, load a placement, show it. Every answer arrives on the game thread through the
// listener given with the call; the caller makes sure a listener outliving its object does
// nothing. Without a real service the stub stands in: every load fails and every show fails.
#pragma once

#include <functional>
#include <string>

namespace zb {

// How a shown video ended: skipped before its end, watched to the end, or an end the service
// could not tell.
enum class ShowCompletion { Skipped, Completed, Unknown };

const char* showCompletionName(ShowCompletion state);
// "skipped", "completed" or "unknown"; false for any other text.
bool parseShowCompletion(const std::string& text, ShowCompletion& out);

struct RewardedVideoListener {
  std::function<void(const std::string& placement)> loaded;
  std::function<void(const std::string& placement, const std::string& error,
                     const std::string& message)>
      failedToLoad;
  std::function<void(const std::string& placement, const std::string& error,
                     const std::string& message)>
      showFailure;
  std::function<void(const std::string& placement)> showStart;
  std::function<void(const std::string& placement)> showClick;
  std::function<void(const std::string& placement, ShowCompletion state)> showComplete;
};

class RewardedVideoService {
 public:
  virtual ~RewardedVideoService() = default;
  // `done` gets whether the service came up and a line for the log.
  virtual void Initialize(const std::string& gameId, bool testMode,
                          std::function<void(bool ok, const std::string& message)> done) = 0;
  virtual void Load(const std::string& placement, RewardedVideoListener listener) = 0;
  virtual void Show(const std::string& placement, RewardedVideoListener listener) = 0;
};

class StubRewardedVideoService final : public RewardedVideoService {
 public:
  void Initialize(const std::string&, bool,
                  std::function<void(bool, const std::string&)> done) override;
  void Load(const std::string& placement, RewardedVideoListener listener) override;
  void Show(const std::string& placement, RewardedVideoListener listener) override;
};

// The service the game uses; the stub until another is installed (nullptr puts it back). The
// caller keeps an installed service alive while it is installed.
RewardedVideoService& rewardedVideoService();
void setRewardedVideoService(RewardedVideoService* service);

}  // namespace zb
