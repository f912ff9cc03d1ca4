/*
 * Moves a whole game out to the clipboard and back in as text. Loading takes two steps:
 * LoadSaveCode checks the clipboard text, stores it in `offered` and opens the question, then
 * ConfirmLoad decodes that stored text again and imports it. CancelLoad, a confirmation and each
 * new showing of the panel empty `offered`, so an answer applies to one question only.
 */
#include "progress/SaveCodePanel.h"

#include <iostream>

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/Clipboard.h"
#include "platform/PrefsStore.h"
#include "shell/AndroidManager.h"
#include "shell/SoundManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"
#include "state/SaveCode.h"
#include "state/SaveCodeImport.h"

ZB_REGISTER_COMPONENT(SaveCodePanel);

namespace {
std::string tr(const char* key) { return GameVar.Translate(key); }
}  // namespace

const zb::FieldList& SaveCodePanel::fields() const {
  static const zb::FieldList list = zb::FieldTable<SaveCodePanel>()
                                        .addRef("copy_txt", &SaveCodePanel::copy_txt)
                                        .addRef("load_txt", &SaveCodePanel::load_txt)
                                        .addRef("confirm", &SaveCodePanel::confirm)
                                        .add("offered", &SaveCodePanel::offered)
                                        .add("scene_after_load", &SaveCodePanel::scene_after_load)
                                        .list();
  return list;
}

const zb::OpList& SaveCodePanel::ops() const {
  using Self = SaveCodePanel;
  static const zb::OpList list = zb::OpTable<Self>()
                                     .add("CopySaveCode", &Self::CopySaveCode)
                                     .add("LoadSaveCode", &Self::LoadSaveCode)
                                     .add("ConfirmLoad", &Self::ConfirmLoad)
                                     .add("CancelLoad", &Self::CancelLoad)
                                     .list();
  return list;
}

// Drops a question left open from an earlier showing, so the panel starts with no code on offer.
void SaveCodePanel::OnEnable() {
  WriteCaptions();
  offered.clear();
  if (confirm) confirm->SetActive(false);
}

// The language may change while the popup is open.
void SaveCodePanel::Update() {
  if (GameVar.lan != captionsLan_) WriteCaptions();
}

void SaveCodePanel::WriteCaptions() {
  if (copy_txt) copy_txt->text = tr("코드 복사");
  if (load_txt) load_txt->text = tr("코드 불러오기");
  // Remembers the language just written, so Update rewrites the captions only after a change and
  // not on every frame.
  captionsLan_ = GameVar.lan;
}

// Finds the label by its path under `confirm`; without the question object, the child or its
// label, nothing is written.
void SaveCodePanel::Caption(const char* path, const std::string& text) {
  zb::SceneObject* o = confirm ? confirm->Find(path) : nullptr;
  if (auto* label = o ? o->GetComponent<zb::Label>() : nullptr) label->text = text;
}

void SaveCodePanel::Say(int kind, const std::string& text) {
  if (auto* ui = scene().FindComponentWithTag<UIManager>("ui_manager")) ui->ShowMessage(kind, text);
}

void SaveCodePanel::CopySaveCode() {
  SoundManager::Play(scene(), "button");
  // The code is made from GameVar as it stands in memory, together with the plain entries taken
  // from the preferences.
  zb::copyToClipboard(zb::SaveCode::write(GameVar, zb::SaveCode::plainEntriesOf(zb::Preferences())));
  if (auto* bridge = scene().FindObjectOfType<AndroidManager>(true))
    bridge->showToast(tr("클립보드에 복사했습니다"));
}

void SaveCodePanel::LoadSaveCode() {
  SoundManager::Play(scene(), "button");
  const std::string code = zb::clipboardText();
  std::string reason;
  // Decoded here to prove the code readable and to show its gold and speed level; the record
  // itself is not kept. On failure the reason goes to the log and the player sees a general
  // message.
  const auto record = zb::SaveCode::read(code, &reason);
  if (!record) {
    std::clog << "zurbike: the save code is refused: " << reason << "\n";
    Say(2, tr("저장 코드를 읽을 수 없습니다"));
    return;
  }
  // The text is kept because the clipboard may hold something else by the time the player answers.
  offered = code;
  Caption("txt", tr("이 저장 코드의 게임으로 바꿀까요?\n지금 게임은 백업으로 남습니다.") + "\n\n" +
                     tr("골드") + " " + GameVar.GetGoldText_orin(record->COIN) + "\n" +
                     tr("속도 레벨") + " " + GameVar.GetGoldText_orin(record->ZUR_SPEED_LV));
  Caption("ok/txt", tr("불러오기"));
  Caption("cancel/txt", tr("취소"));
  if (confirm) confirm->SetActive(true);
}

void SaveCodePanel::CancelLoad() {
  SoundManager::Play(scene(), "button");
  offered.clear();
  if (confirm) confirm->SetActive(false);
}

void SaveCodePanel::ConfirmLoad() {
  SoundManager::Play(scene(), "button");
  std::optional<zb::PlainEntries> plain;
  // This read also fills `plain`, which the import needs besides the record. It must come before
  // `offered` is cleared; an empty or unreadable code ends the method below without saving or
  // importing.
  const auto record = zb::SaveCode::read(offered, nullptr, &plain);
  offered.clear();
  if (confirm) confirm->SetActive(false);
  if (!record) return;
  // The game as it stands now is the one kept as the backup.
  GameVar.Save();
  std::string message;
  // On failure the player stays in the current scene with a message, and the cause goes to the
  // log.
  if (!zb::importSavedGame(*record, plain, scene().clock().localSeconds(), &message)) {
    std::clog << "zurbike: " << message << "\n";
    Say(2, tr("불러오지 못했습니다"));
    return;
  }
  // Only a successful import gets here; the scene change follows the import so that the next scene
  // starts with the loaded game.
  scene().LoadScene(scene_after_load);
}
