/*
 * Answers the game's calls for sharing, toasts, dialogs and the clock question with the desktop's
 * clipboard and two popup objects. Both popups go through Say, which switches the object on and
 * sends it the text. A toast is then counted down in Update, while a dialog stays until dialog_ok.
 * The field list also exposes the network state, the last link and the clipboard, which are kept
 * by the platform code and not by this component.
 */
#include "shell/AndroidManager.h"

#include "BuildSettings.h"
#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "platform/Clipboard.h"
#include "platform/ExternalLink.h"
#include "platform/NetworkStatus.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(AndroidManager);

const zb::FieldList& AndroidManager::fields() const {
  static const zb::FieldList list = [] {
  zb::FieldInfo reachable;
  reachable.name = "network_reachable";
  reachable.kind = zb::ValueKind::Bool;
  // The object pointer is ignored because the state is global: each instance would report the same
  // value.
  reachable.get = [](const void*, int) { return zb::ValueCodec<bool>::format(zb::networkReachable()); };
  reachable.set = [](void*, int, std::string_view s) {
    bool v = false;
    // Text that is not a bool is refused and leaves the network state unchanged.
    if (!zb::ValueCodec<bool>::parse(s, v)) return false;
    zb::setNetworkReachable(v);
    return true;
  };
  zb::FieldInfo lastLink;
  lastLink.name = "last_link";
  lastLink.kind = zb::ValueKind::Text;
  lastLink.get = [](const void*, int) { return zb::lastExternalLink(); };
  lastLink.set = [](void*, int, std::string_view) { return false; };  // what was opened, not a setting
  // The clipboard a script reads and fills, as a player copies and pastes.
  zb::FieldInfo clipboard;
  clipboard.name = "clipboard";
  clipboard.kind = zb::ValueKind::Text;
  clipboard.get = [](const void*, int) { return zb::clipboardText(); };
  clipboard.set = [](void*, int, std::string_view s) {
    zb::copyToClipboard(std::string(s));
    return true;
  };
  return zb::FieldTable<AndroidManager>()
                                        .add("androidLog", &AndroidManager::androidLog)
                                        .add("NetWorkAutoTime", &AndroidManager::NetWorkAutoTime)
                                        .addCustom(reachable)
                                        .addCustom(lastLink)
                                        .addCustom(clipboard)
                                        .add("last_share", &AndroidManager::last_share)
                                        .add("toast_seconds", &AndroidManager::toast_seconds)
                                        .addRef("toast", &AndroidManager::toast)
                                        .addRef("dialog", &AndroidManager::dialog)
                                        .list();
  }();
  return list;
}

const zb::OpList& AndroidManager::ops() const {
  using Self = AndroidManager;
  static const zb::OpList list = zb::OpTable<Self>()
                                     .add("OnShare", &Self::OnShare)
                                     .add("isNetWorkTimeAuto", &Self::isNetWorkTimeAuto)
                                     .add("isNetWorkTimeAuto_result", &Self::isNetWorkTimeAuto_result)
                                     .add("showToast", &Self::showToast)
                                     .add("showDialog", &Self::showDialog)
                                     .add("showDialogCustomOneButton", &Self::showDialogCustomOneButton)
                                     .add("dialog_ok", &Self::dialog_ok)
                                     .add("LabelLog", &Self::LabelLog)
                                     .list();
  return list;
}

void AndroidManager::Say(zb::SceneObject& object, const std::string& text) {
  // Shown first: a text goes only to a popup that is up.
  object.SetActive(true);
  scene().SendMessage(&object, "SetText", {text});
}

std::string AndroidManager::ShareText() {
  std::string text = GameVar.Translate("친구야! 나랑 같이 주르바이크 타자! 누가 더 멀리 달리나 겨뤄보자!");
  // Tests the link's first character, so an empty link adds neither the line break nor the link.
  if (*build_settings::kLinkReview) text += std::string("\n") + build_settings::kLinkReview;
  return text;
}

void AndroidManager::OnShare() {
  // Kept in a field as well, so the shared text can be read back even after the clipboard has
  // changed.
  last_share = ShareText();
  zb::copyToClipboard(last_share);
  showToast(GameVar.Translate("클립보드에 복사했습니다"));
}

void AndroidManager::isNetWorkTimeAuto() { StartCoroutine(AnswerNextFrame()); }

zb::Routine AndroidManager::AnswerNextFrame() {
  // The caller gets control back before the answer arrives, so it must not read NetWorkAutoTime
  // right after asking.
  co_await zb::NextFrame();
  // A desktop's clock is kept by the network as far as the game can tell.
  isNetWorkTimeAuto_result("1");
}

// Anything but "0" counts as true, an empty result included.
void AndroidManager::isNetWorkTimeAuto_result(std::string result) { NetWorkAutoTime = result != "0"; }

void AndroidManager::showToast(std::string content) {
  // Without a toast object the countdown is not started either.
  if (!toast) return;
  Say(*toast, content);
  // Sets the full time again, so a toast that replaces another after 1.5 s still stays its own two
  // seconds at the default setting.
  toastLeft_ = toast_seconds;
}

void AndroidManager::Update() {
  // Once the countdown has run out, Update leaves the toast object alone, so it is switched off
  // once per toast.
  if (toastLeft_ <= 0) return;
  // Unscaled time lets the toast run out even while game time is slowed or paused.
  toastLeft_ -= scene().time().unscaledDeltaTime;
  if (toastLeft_ <= 0 && toast) toast->SetActive(false);
}

void AndroidManager::showDialog(std::string content) {
  if (!dialog) return;
  Say(*dialog, content);
  // The button's caption is written at each showing, so it follows the current translation. A
  // dialog without "ok/txt" still shows its text.
  if (zb::SceneObject* ok = dialog->Find("ok/txt"))
    if (auto* label = ok->GetComponent<zb::Label>()) label->text = GameVar.Translate("확인");
}

void AndroidManager::showDialogCustomOneButton(std::string content) { showDialog(std::move(content)); }

void AndroidManager::dialog_ok() {
  if (dialog) dialog->SetActive(false);
}

// Replaces the previous message; no log is gathered.
void AndroidManager::LabelLog(std::string message) { androidLog = "Log : " + message; }
