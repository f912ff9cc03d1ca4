// The hub's links out: the settings popup's pages, the share button and the parts-reinforcement
// leaderboard.
#include "shell/UIManager.h"

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "platform/ExternalLink.h"
#include "platform/Leaderboard.h"
#include "state/GameVar.h"

void UIManager::ShowLinkButtons() {
  // A page the build left unset has no button.
  const std::pair<const char*, const std::string*> buttons[] = {
      {"review_btn", &review_url}, {"more_btn", &other_url}, {"video_btn", &utube_url}};
  for (const auto& [name, url] : buttons)
    if (zb::SceneObject* b = Env ? Env->child(name) : nullptr) b->SetActive(!url->empty());
}

void UIManager::share() {
  // The desktop's native side copies the invitation; reached by name, as a phone's would be.
  if (zb::Component* bridge = zb::findFirstComponent(scene(), "AndroidManager")) bridge->call("OnShare");
}

void UIManager::OpenLink(const std::string& url) {
  PlaySound("button");
  zb::openExternalLink(url);
}

void UIManager::review() { OpenLink(review_url); }
void UIManager::other() { OpenLink(other_url); }
void UIManager::utube() { OpenLink(utube_url); }

std::function<void(bool)> UIManager::WhileAlive(std::function<void(bool)> f) {
  return [alive = std::weak_ptr<bool>(alive_), f = std::move(f)](bool ok) {
    if (!alive.expired()) f(ok);
  };
}

void UIManager::button_rank() {
  ShowMessage(0, "Log in..");
  zb::leaderboard().SignIn(WhileAlive([this](bool ok) {
    if (ok)
      Report();
    else
      ShowMessage(2, "Login Fail");
  }));
}

void UIManager::Report() {
  zb::leaderboard().ReportScore(leaderboard_id, GameVar.BUPUM_GANGWHA_NUM, [](bool ok) {
    if (ok) zb::leaderboard().ShowLeaderboards();
  });
}

void UIManager::login_game() {
  if (zb::leaderboard().IsSignedIn()) {
    Report();
    return;
  }
  zb::leaderboard().SignIn(WhileAlive([this](bool ok) {
    if (ok) Report();
  }));
}

void UIManager::login_rank() {
  if (!zb::leaderboard().IsSignedIn()) zb::leaderboard().SignIn({});
}
