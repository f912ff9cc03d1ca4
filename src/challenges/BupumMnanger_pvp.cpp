/*
 * Dresses a second bike and rider to match a rival found for the player's speed total and part
 * index. Awake puts the numbered part pictures in place and settles their drawing order, while
 * OnEnable asks the opponent source for a rival, publishes its speed and part level in GameVar and
 * hands that level to Dress. Dress runs its rows from lowest to highest, so a later row overrides
 * what an earlier one put on.
 */
#include "challenges/BupumMnanger_pvp.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ComponentRegistry.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "platform/PvpOpponentSource.h"
#include "run/Bupum.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(BupumMnanger_pvp);

namespace {

constexpr const char* kHeadgear[] = {"고글라인", "헬멧", "헬멧_1_라인", "뉴_핼멧"};

// Depth first: a child's name is tested before its own subtree, and the first match wins. The root
// itself is not compared.
zb::SceneObject* FindBelow(zb::SceneObject* root, std::string_view name) {
  if (!root) return nullptr;
  for (const auto& c : root->children()) {
    if (c->name == name) return c.get();
    if (zb::SceneObject* deeper = FindBelow(c.get(), name)) return deeper;
  }
  return nullptr;
}

// Adds to the present order, the root's sprites included, so the pictures keep their order among
// themselves; a second call would shift them again.
void ShiftOrders(zb::SceneObject& root, int offset) {
  for (const auto& c : root.components())
    if (auto* s = zb::componentCast<zb::Sprite>(c.get())) s->order += offset;
  for (const auto& child : root.children()) ShiftOrders(*child, offset);
}

}  // namespace

const zb::FieldList& BupumMnanger_pvp::fields() const {
  static const zb::FieldList list =
      zb::FieldTable<BupumMnanger_pvp>()
          .addRef("t", &BupumMnanger_pvp::t)
          .addRef("bycicle_sprite", &BupumMnanger_pvp::bycicle_sprite)
          .addRef("tire_1", &BupumMnanger_pvp::tire_1)
          .addRef("tire_2", &BupumMnanger_pvp::tire_2)
          .addRef("left_tire_t", &BupumMnanger_pvp::left_tire_t)
          .addRef("right_tire_t", &BupumMnanger_pvp::right_tire_t)
          .addRef("pvp_deoki_t", &BupumMnanger_pvp::pvp_deoki_t)
          .addRef("rocket_effect_1", &BupumMnanger_pvp::rocket_effect_1)
          .addRef("rocket_effect_2", &BupumMnanger_pvp::rocket_effect_2)
          .add("gap", &BupumMnanger_pvp::gap)
          .add("temp", &BupumMnanger_pvp::temp)
          .add("order_offset", &BupumMnanger_pvp::order_offset)
          .list();
  return list;
}

const zb::OpList& BupumMnanger_pvp::ops() const {
  static const zb::OpList list = zb::OpTable<BupumMnanger_pvp>()
                                     .add("SetJangbi", &BupumMnanger_pvp::SetJangbi)
                                     .add("Dress", &BupumMnanger_pvp::Dress)
                                     .list();
  return list;
}

void BupumMnanger_pvp::Awake() {
  if (!t) t = &gameObject();
  // The parts sit where the hero's land, in the same drawing order.
  for (const auto& child : t->children()) {
    // atoi gives 0 for a name that does not start with a number, so the range test skips such
    // children.
    const int n = std::atoi(child->name.c_str());
    if (n < 1 || n > 28) continue;
    const Bupum::Place& p = Bupum::placeOf(n);
    child->transform().localPosition = {p.x, p.y, 0};
    if (zb::SceneObject* img = child->child("img"))
      if (auto* s = img->GetComponent<zb::Sprite>()) s->order = p.order;
  }
  // The shift comes after the placing loop, whose assignment of p.order would wipe out an earlier
  // one.
  if (order_offset == 0) return;
  ShiftOrders(*t, order_offset);
  if (pvp_deoki_t) ShiftOrders(*pvp_deoki_t, order_offset);
}

void BupumMnanger_pvp::OnEnable() { SetJangbi(); }

void BupumMnanger_pvp::SetJangbi() {
  const zb::PvpOpponent rival =
      zb::pvpOpponents().Find(GameVar.zur_speed_big_total, GameVar.bupum_index);
  gap = rival.gap;
  GameVar.pvp_enemy_speed = rival.speed;
  GameVar.bupum_index_pvp = rival.partLevel;
  Dress(GameVar.bupum_index_pvp);
}

void BupumMnanger_pvp::ShowPart(int n) { zb::SetShown(t ? t->child(std::to_string(n)) : nullptr, true); }

void BupumMnanger_pvp::Wear(const char* piece, bool on) { zb::SetShown(FindBelow(pvp_deoki_t, piece), on); }

void BupumMnanger_pvp::Headgear(const char* only) {
  // Compares the text, not the pointers; the pieces that do not match are taken off.
  for (const char* h : kHeadgear) Wear(h, std::string_view(h) == only);
}

void BupumMnanger_pvp::Jackets(int k) {
  Wear("청자켓", k >= 16 && k <= 22);
  Wear("가죽자켓", k >= 23);
}

void BupumMnanger_pvp::Wheels(const char* sprite) {
  if (tire_1) tire_1->SetSprite(sprite);
  if (tire_2) tire_2->SetSprite(sprite);
}

// temp keeps the wheel position written last, here or by moveRight in Dress; without a left wheel
// it stays as it was.
void BupumMnanger_pvp::LeftWheelBig() {
  if (!left_tire_t) return;
  left_tire_t->transform().localPosition = {-61.44973f, 18.06909f, 0};
  left_tire_t->transform().localScale = {1.33f, 1.33f};
  temp = {-61.44973f, 18.06909f, 0};
}

// Row n applies when k > n. With k = 12 the bike ends as cycle_basic_3 on tire_2 wheels, with
// parts 9, 10 and 12 shown.
void BupumMnanger_pvp::Dress(int k) {
  auto moveRight = [this](zb::Vec3 p) {
    if (!right_tire_t) return;
    right_tire_t->transform().localPosition = p;
    temp = {p.x, p.y, p.z};
  };
  if (k > 0) ShowPart(1);
  if (k > 1) ShowPart(2);
  if (k > 2 && bycicle_sprite) bycicle_sprite->SetSprite("cycle_basic_2");
  if (k > 3) Headgear("고글라인");
  if (k > 4) Wear("배낭", true);
  // Must follow the rows that show parts 1 and 2, since it hides both again.
  if (k > 5) {
    if (bycicle_sprite) bycicle_sprite->SetSprite("cycle_basic_3");
    zb::SetShown(t ? t->child("1") : nullptr, false);
    zb::SetShown(t ? t->child("2") : nullptr, false);
  }
  if (k > 6) Wheels("tire_1");
  if (k > 7) Headgear("헬멧");
  if (k > 8) ShowPart(9);
  if (k > 9) ShowPart(10);
  if (k > 10) Wheels("tire_2");
  // Row n shows part n + 1: k = 13 passes rows 11 and 12, which show parts 12 and 13.
  for (int n = 11; n <= 13; ++n)
    if (k > n) ShowPart(n + 1);
  if (k > 14) Headgear("헬멧_1_라인");
  if (k > 15) Jackets(k);
  if (k > 16) LeftWheelBig();
  for (int n = 17; n <= 21; ++n)
    if (k > n) ShowPart(n + 1);
  if (k > 22) Jackets(k);
  if (k > 23) Headgear("뉴_핼멧");
  if (k > 24) {
    ShowPart(25);
    zb::SetShown(rocket_effect_1, true);
  }
  if (k > 25) {
    ShowPart(26);
    zb::SetShown(rocket_effect_2, true);
  }
  if (k > 26) {
    ShowPart(27);
    LeftWheelBig();
    moveRight({128.0391f, -1.136887f, 0});
  }
  if (k > 27) ShowPart(28);
  // At k = 29 the row for 26 has already moved the right wheel; this position replaces it.
  if (k > 28) {
    LeftWheelBig();
    moveRight({134.291f, 20.11981f, 0});
    if (right_tire_t) right_tire_t->transform().localScale = {1.45f, 1.45f};
    Wheels("tire_3");
  }
}
