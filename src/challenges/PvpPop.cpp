/*
 * Runs the wait between the tap on enter and the PvP place. Each opening resets ING and the
 * labels; EnterPvp then checks the network, raises ING and starts the enter coroutine, which
 * changes the button's text at each step and finally hands over to the UIManager found in Awake.
 */
#include "challenges/PvpPop.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/NetworkStatus.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(PvpPop);

namespace {
void Write(zb::Label* label, const char* key) {
  if (label) label->text = GameVar.Translate(key);
}
}  // namespace

const zb::FieldList& PvpPop::fields() const {
  static const zb::FieldList list = zb::FieldTable<PvpPop>()
                                        .addRef("aUIManager", &PvpPop::aUIManager)
                                        .add("ING", &PvpPop::ING)
                                        .addRef("enter_txt", &PvpPop::enter_txt)
                                        .addRef("title_1_txt", &PvpPop::title_1_txt)
                                        .addRef("title_2_txt", &PvpPop::title_2_txt)
                                        .addRef("title_3_txt", &PvpPop::title_3_txt)
                                        .list();
  return list;
}

const zb::OpList& PvpPop::ops() const {
  static const zb::OpList list = zb::OpTable<PvpPop>().add("EnterPvp", &PvpPop::EnterPvp).list();
  return list;
}

void PvpPop::Awake() {
  scene().FindByTag(aUIManager, "ui_manager");
}

void PvpPop::OnEnable() {
  // ING is cleared only here, so a search cut short by closing leaves no lock behind at the next
  // opening.
  ING = false;
  Write(enter_txt, "입 장");
  Write(title_1_txt, "PVP대전");
  Write(title_2_txt, "승리시 루비획득");
  Write(title_3_txt,
        "pvp대결은 실시간으로 유저와 대결하는 방식이 아닌, 다른유저의 캐릭터와 대결하는 방식입니다");
}

void PvpPop::EnterPvp() {
  if (!zb::networkReachable()) {
    if (aUIManager) aUIManager->ShowMessage(2, GameVar.Translate("인터넷 연결을 확인하세요"));
    return;
  }
  // A second tap during the search must not start a second coroutine.
  if (ING) return;
  SoundManager::Play(scene(), "pvp_enter");
  ING = true;
  StartCoroutine(enter());
}

zb::Routine PvpPop::enter() {
  Write(enter_txt, "비슷한 유저검색중..");
  co_await zb::Wait(zb::rng().range(2.0f, 5.0f));
  SoundManager::Play(scene(), "find");
  Write(enter_txt, "상대방 캐릭터 정보 가져오는중..");
  co_await zb::Wait(3);
  if (!aUIManager) co_return;
  // The message goes out before the popup closes, since closing ends this coroutine.
  scene().SendMessage(&aUIManager->gameObject(), "Enter_pvp_Place");
  aUIManager->x_pvppop();
}
