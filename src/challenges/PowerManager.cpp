/*
 * Shows the chosen stage's load and sets its dust while the power place is open. OnEnable turns on
 * the child named after GameVar.select_power_index and places the dust from kDust. OnDisable turns
 * off the child for the index as it stands then, so the selection must not change in between or
 * the old load stays on.
 */
#include "challenges/PowerManager.h"

#include <array>
#include <string>

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(PowerManager);

namespace {
// Stages 2 .. 24.
constexpr std::array<PowerManager::Dust, 23> kDust = {{
    {{-147, 212}, 1},   {{-147, 212}, 1},   {{-147, 212}, 1},   {{-147, 212}, 1},
    {{-287, 207}, 1},   {{-169, 207}, 1},   {{-410, 214}, 1},   {{-475, 202}, 2},
    {{-373, 198}, 2},   {{-741, 165}, 5},   {{-1234, 160}, 8},  {{-1368, 110}, 10},
    {{-1302, 132}, 7},  {{-1795, 95}, 13},  {{-1460, 147}, 8},  {{-2197, 154}, 10},
    {{-2322, 143}, 15}, {{-1770, 116}, 15}, {{-2629, 116}, 15}, {{-3912, -43}, 30},
    {{-5254, -387}, 40}, {{-4095, 18}, 30}, {{-4530, -84}, 35},
}};
}  // namespace

const zb::FieldList& PowerManager::fields() const {
  static const zb::FieldList list = zb::FieldTable<PowerManager>().addRef("dust_t", &PowerManager::dust_t).list();
  return list;
}

bool PowerManager::DustOf(int k, Dust& out) {
  if (k < 2 || k > 24) return false;
  // Stage 2 is entry 0 and stage 24 entry 22, so a new stage needs both a row in kDust and a wider
  // range above.
  out = kDust[k - 2];
  return true;
}

void PowerManager::OnEnable() {
  const int k = GameVar.select_power_index;
  if (zb::SceneObject* load = gameObject().child(std::to_string(k))) load->SetActive(true);
  Dust d;
  if (!dust_t || !DustOf(k, d)) return;  // any other stage leaves the dust where it was
  dust_t->transform().localPosition = {d.at.x, d.at.y, -310};
  if (zb::SceneObject* effect = dust_t->child("effect")) effect->transform().localScale = {d.scale, d.scale};
}

void PowerManager::OnDisable() {
  if (zb::SceneObject* load = gameObject().child(std::to_string(GameVar.select_power_index)))
    load->SetActive(false);
}
