// The opening talk: the mother calls, the son answers, one line per tap; then the HUD comes
// back, the tutorial pointer waits and the welcome gift shows a few seconds later.
#include "shell/UIManager.h"

#include <array>

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/Deokki.h"
#include "state/GameVar.h"

using zb::SetShown;

namespace {

struct TalkLine {
  const char* speaker;
  const char* text;
};

// The opening talk after the mother's first call; one line per tap.
constexpr std::array<TalkLine, 11> kTalk = {{
    {"sun", "왜요 엄마!\n방에서 겜하는중!!"},
    {"mom", "허구헌날 게임만하네!\n운동이라도 좀 해!!"},
    {"sun", "에이참!\n내가 또 뭐든지\n하면 잘한다니까?"},
    {"sun", "안해서 그렇지?"},
    {"mom", "그놈의 입방정..\n니가 도대체 뭘잘하니?"},
    {"sun", "보여줘? 엄마?\n내가 진짜 하면,\n엄청난 놈이란걸?"},
    {"mom", "그래\n한번 해봐라 제발~\n운동이라도 좀 해~"},
    {"mom", "마당에\n자전거 사놨으니까,\n제발 뭐라도 좀 해라.."},
    {"sun", "엄마!\n그럼 내가 자전거\n대마왕이 되서\n돌아올게!!!"},
    {"mom", "풉~~ 니가??\n한 10분타다 들어올꺼\n같은데?"},
    {"sun", "나 대마왕될때까지\n안들어올거야!!\n기다리지마!"},
}};
constexpr const char* kTalkFirst = "아들!! 아들!!\n어디있어!";

}  // namespace

void UIManager::StartTalk() {
  if (aDeokki) aDeokki->Set_Deoki_first_position();
  SetShown(Canvas_obj, false);
  SetShown(TalkBox, true);
  SayTalk("mom", kTalkFirst);
}

void UIManager::SayTalk(const char* speaker, const char* text) {
  if (!TalkBox) return;
  zb::SceneObject* mom = TalkBox->child("mom");
  zb::SceneObject* sun = TalkBox->child("sun");
  zb::SceneObject* who = std::string_view(speaker) == "mom" ? mom : sun;
  SetShown(who == mom ? sun : mom, false);
  SetShown(who, true);
  if (who) scene().SendMessage(who, "SetText", {GameVar.Translate(text)});
}

void UIManager::Start_Talk_Next() {
  if (GameVar.GAME_FIRST_NOTICE) return;  // the talk is over (or was never shown)
  PlaySound("button");
  int step = s_t_index++;
  if (step < static_cast<int>(kTalk.size())) {
    SayTalk(kTalk[step].speaker, kTalk[step].text);
    return;
  }
  GameVar.GAME_FIRST_NOTICE = true;
  if (aDeokki) aDeokki->Set_Deoki_orizin_position();
  SetShown(Canvas_obj, true);
  SetShown(TalkBox, false);
  TutoLogic();
  StartCoroutine(StartCuponRoutine());
}

zb::Routine UIManager::StartCuponRoutine() {
  co_await zb::Wait(5.0f);
  if (!PresentPop) co_return;
  PlaySound("gang_up");
  PresentPop->SetActive(true);
}
