/*
 * Flies a numbered part to its landing place and then applies what that number changes on the
 * bicycle or the hero. OnEnable turns the object's name into a target, FixedUpdate moves towards
 * it, and Arrive runs once on reaching it, guarded by STOP. The sprites and the hero are found in
 * Awake, so a missing one skips its own change and the landing still completes.
 */
#include "run/Bupum.h"

#include <charconv>
#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "run/BupumManager.h"
#include "run/Deokki.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Bupum);

namespace {

constexpr Bupum::Place kPlaces[32] = {
    {1308.4f, 942.2f, 50},  {1511.9f, 928.9f, 50},  {1402.3f, 923.7f, 50},
    {1419, 1062, 50},       {1354, 1002, 50},       {1404, 925, 50},
    {799, 875, 50},         {1417, 1057, 50},       {1297, 957, 50},
    {1463.9f, 982, 70},     {799, 878, 50},         {1291, 911, 100},
    {1507.2f, 926.3f, 50},  {1484.1f, 988.8f, 71},  {1418.3f, 1055.6f, 50},
    {1386.9f, 996.5f, 60},  {739, 890, 60},         {846.8f, 952.9f, 80},
    {741.9f, 1000.9f, 81},  {687.7f, 1060.3f, 82},  {727, 1066.3f, 82},
    {618.4f, 1058.1f, 82},  {870.3f, 996.1f, 57},   {885.2f, 1074, 64},
    {643, 974, 75},         {647.3f, 923.8f, 74},   {1004, 922, 73},
    {1042.7f, 1021.7f, 72}, {925, 881, 50},         {870.3f, 996.1f, 58},
    {655.3f, 952.8f, 83},   {1152, 966, 71},
};

}  // namespace

const zb::FieldList& Bupum::fields() const {
  static const zb::FieldList list = zb::FieldTable<Bupum>()
      .add("target", &Bupum::target)
      .add("STOP", &Bupum::STOP)
      .addRef("img", &Bupum::img)
      .addRef("size_ani", &Bupum::size_ani)
      .addRef("bycicle_sprite", &Bupum::bycicle_sprite)
      .addRef("tire_1", &Bupum::tire_1)
      .addRef("tire_2", &Bupum::tire_2)
      .addRef("aDeokki", &Bupum::aDeokki)
      .addRef("aBupumManager", &Bupum::aBupumManager)
      .list();
  return list;
}

// Part numbers start at 1 and the table at 0: part 7 reads kPlaces[6], which is (799, 875) with
// order 50. A number outside 1 to 32 gets all zeros instead of reading past the table.
const Bupum::Place& Bupum::placeOf(int n) {
  static constexpr Place kNowhere{0, 0, 0};
  return n >= 1 && n <= 32 ? kPlaces[n - 1] : kNowhere;
}

int Bupum::number() const {
  const std::string& name = gameObject().name;
  int n = 0;
  auto [p, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The whole name must be digits: "12" gives 12, while "12a", "33" and an empty name give 0.
  if (ec != std::errc() || p != name.data() + name.size() || n < 1 || n > 32) return 0;
  return n;
}

void Bupum::Awake() {
  if (!img)
    if (zb::SceneObject* o = gameObject().child("img")) img = o->GetComponent<zb::Sprite>();
  // Depends on img, so it has to follow the lookup above.
  if (!size_ani && img) size_ani = img->gameObject().GetComponent<zb::Animator>();
  zb::Scene& s = scene();
  s.FindByTag(aDeokki, "deokki");
  s.FindByTag(aBupumManager, "bupum_manager");
  // The bicycle and its wheels are the hero's unless the scene names others.
  if (aDeokki) {
    auto spriteOf = [](zb::SceneObject* o) { return o ? o->GetComponent<zb::Sprite>() : nullptr; };
    if (!bycicle_sprite) bycicle_sprite = spriteOf(aDeokki->gameObject().child("cycle"));
    if (!tire_1) tire_1 = spriteOf(aDeokki->left_tire_t);
    if (!tire_2) tire_2 = spriteOf(aDeokki->right_tire_t);
  }
}

void Bupum::OnEnable() {
  const int n = number();
  if (n == 0) return;
  const Place& p = placeOf(n);
  if (img) img->order = p.order;
  target = {p.x, p.y, 0};
}

void Bupum::FixedUpdate() {
  if (STOP || number() == 0) return;
  zb::Vec3& pos = transform().localPosition;
  // At 5000 a second a 0.02 s step covers 100 units. Arrival is an exact comparison, so it relies
  // on moveTowards returning the target itself once a step reaches it.
  pos = zb::moveTowards(pos, target, kSpeed * scene().time().deltaTime);
  if (pos == target) Arrive();
}

void Bupum::SetTires(const char* sprite, int sort) {
  if (tire_1) tire_1->SetSprite(sprite);
  if (tire_2) tire_2->SetSprite(sprite);
  // Recorded even when a wheel sprite is missing: part 7 stores 2, part 11 stores 3 and part 29
  // stores 4.
  GameVar.tire_sort = sort;
}

void Bupum::Arrive() {
  const int n = number();
  if (aBupumManager && aBupumManager->ShakeAni) aBupumManager->ShakeAni->Play("camerashake_TB_One");
  // Nothing here clears STOP again, so a part that has landed does not repeat its landing on later
  // steps.
  STOP = true;
  SoundManager::Play(scene(), "part");
  if ((n == 7 || n == 11 || n == 17) && size_ani) size_ani->Play("part");
  if (GameVar.bupum_index >= n) setEnabled(false);

  // Parts that change the bicycle or the outfit normally vanish on landing, since the new look
  // replaces their own picture. Cases that must stay visible set this to false.
  bool hide = true;
  switch (n) {
    case 3:
      if (bycicle_sprite) bycicle_sprite->SetSprite("cycle_basic_2");
      break;
    case 4:
      if (aDeokki) aDeokki->SetHelmet_1();
      break;
    case 5:
      if (aDeokki) aDeokki->SetBag();
      break;
    case 6:
      if (bycicle_sprite) bycicle_sprite->SetSprite("cycle_basic_3");
      if (aBupumManager) {
        // Parts 1 and 2 take the default case and stay on show after landing, so they are removed
        // here.
        for (int cover : {1, 2})
          if (zb::SceneObject* c = aBupumManager->part(cover)) c->SetActive(false);
      }
      break;
    case 7: SetTires("tire_1", 2); break;
    case 8:
      if (aDeokki) aDeokki->SetHelmet_2();
      break;
    case 11: SetTires("tire_2", 3); break;
    case 15:
      if (aDeokki) aDeokki->SetHelmet_3();
      break;
    case 16:
    case 23:
    case 30:
      // SetCloth goes by the owned count, not by n: with 25 parts owned, part 16 landing already
      // puts on the outfit for 23 to 29.
      if (aDeokki) aDeokki->SetCloth();
      break;
    case 17:
      if (aDeokki) aDeokki->SetTire_1();
      break;
    case 24:
      if (aDeokki) aDeokki->SetHelmet_4();
      break;
    case 27:
      // Moves the wheels, yet its own picture stays as well.
      hide = false;
      if (aDeokki) aDeokki->SetTire_2();
      break;
    case 29:
      if (aDeokki) aDeokki->SetTire_5();
      SetTires("tire_3", 4);
      break;
    default:
      hide = false;  // stays where it landed
  }
  if (hide) gameObject().SetActive(false);
}
