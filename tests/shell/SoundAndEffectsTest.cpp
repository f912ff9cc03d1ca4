// The small effect objects beside the sound player: floating texts, the fade-in picture and the
// music slider.
#include <gtest/gtest.h>

#include <string>

#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Particles.h"
#include "shell/AttackPointText.h"
#include "shell/CtrAppearEffect.h"
#include "shell/CtrUpText.h"
#include "shell/ParticleAutoDestruct.h"
#include "shell/Slide.h"
#include "shell/UpText.h"
#include "shell/rock.h"
#include "state/GameVar.h"

namespace {

// A silent backend that keeps only the last music volume. It starts at 1, a level no slider case
// expects, so a call that never arrives would be noticed.
class MusicVolume final : public zb::AudioBackend {
 public:
  float db = 1;
  Voice play(const std::string&, float, float, bool) override { return 0; }
  void stop(Voice) override {}
  bool isPlaying(Voice) const override { return false; }
  void setPitch(Voice, float) override {}
  void setVolume(Voice, float) override {}
  void setMusicVolumeDb(float d) override { db = d; }
};

// The scene holds a pointer to the audio member, so audio has to be declared first: it is then
// built before the scene and destroyed after it.
struct EffectScene {
  MusicVolume audio;
  zb::Scene scene{&audio};
  EffectScene() { GameVar = GameVarRecord{}; GameVar.lan = "kor"; }
  ~EffectScene() { scene.clear(); }
  void run(double seconds) {
    // Steps of 0.01 s are fine enough for checks set 0.05 s either side of a deadline; adding 0.5
    // rounds to the nearest whole step.
    for (int i = 0, n = static_cast<int>(seconds * 100 + 0.5); i < n; ++i) scene.step(0.01f);
  }
  bool alive(const std::string& name) { return scene.find(name) != nullptr; }
  template <class T>
  T* make(const std::string& name, bool withLabel = true) {
    zb::SceneObject* o = scene.createObject(name);
    // The label has to be there before T, which may use it as soon as it is added: rock has
    // already written its word when make() returns.
    if (withLabel) o->AddComponent<zb::Label>();
    return o->AddComponent<T>();
  }
};

TEST(FloatingTextTest, EachKindMovesAndLeavesOnItsOwnClock) {
  struct Case {
    const char* kind;
    float risePerSecond;
    double gone;  // seconds after creation
  } cases[] = {{"CtrUpText", 200, 2}, {"UpText", 250, 1}, {"AttackPointText", 0, 1.5}};
  for (const Case& c : cases) {
    EffectScene s;
    FloatingText* t = nullptr;
    const std::string kind = c.kind;
    if (kind == "CtrUpText") t = s.make<CtrUpText>("t");
    if (kind == "UpText") t = s.make<UpText>("t", false);
    if (kind == "AttackPointText") t = s.make<AttackPointText>("t");
    s.run(0.5);
    // The tolerance is 0.03 s of travel, or three steps: 100 within 6 for a speed of 200. For
    // AttackPointText both numbers are 0, so it must not move at all.
    EXPECT_NEAR(t->transform().localPosition.y, c.risePerSecond * 0.5f, c.risePerSecond * 0.03f)
        << c.kind;
    // Stops 0.05 s before the expected end; the next 0.1 s goes 0.05 s past it.
    s.run(c.gone - 0.5 - 0.05);
    EXPECT_TRUE(s.alive("t")) << c.kind;
    s.run(0.1);
    EXPECT_FALSE(s.alive("t")) << c.kind;
  }
}

TEST(FloatingTextTest, TextGoesToItsOwnLabelOrToTheChildTxt) {
  EffectScene s;
  auto* own = s.make<CtrUpText>("own");
  own->SetText("+15");
  EXPECT_EQ(own->gameObject().GetComponent<zb::Label>()->text, "+15");
  auto* up = s.make<UpText>("up", false);
  // The child is made after UpText was added and no step runs in between, so SetText has to find
  // it at the time of the call.
  zb::SceneObject* txt = s.scene.createObject("txt", &up->gameObject());
  auto* label = txt->AddComponent<zb::Label>();
  up->SetText("Lv.3");
  EXPECT_EQ(label->text, "Lv.3");
}

TEST(FloatingTextTest, AnAttackPointIsFullyTransparentAfterOneSecond) {
  EffectScene s;
  auto* t = s.make<AttackPointText>("hit");
  auto* label = t->gameObject().GetComponent<zb::Label>();
  EXPECT_FLOAT_EQ(label->color.a, 1);
  s.run(0.5);
  EXPECT_NEAR(label->color.a, 0.5f, 0.02f);
  // At 1.02 s a fade of 1 per second would reach -0.02, so an exact 0 shows that alpha is clamped.
  // The object itself stays until 1.5 s, invisible.
  s.run(0.52);
  EXPECT_FLOAT_EQ(label->color.a, 0);
  EXPECT_EQ(label->color.r, 1);
}

TEST(FloatingTextTest, AReinforcementResultWritesItsWordAndLeavesAfterItStarts) {
  struct Case {
    const char* name;
    const char* word;
  } cases[] = {{"success(Clone)", "강화성공"}, {"fail(Clone)", "강화실패"}, {"other", ""}};
  // The object's name chooses the word, with the "(Clone)" ending as part of it. The object must
  // be there at 0.75 s and gone by 0.85 s.
  for (const Case& c : cases) {
    EffectScene s;
    auto* r = s.make<rock>(c.name);
    EXPECT_EQ(r->gameObject().GetComponent<zb::Label>()->text, GameVar.Translate(c.word)) << c.name;
    s.run(0.75);
    EXPECT_TRUE(s.alive(c.name));
    s.run(0.1);
    EXPECT_FALSE(s.alive(c.name));
  }
}

TEST(AppearEffectTest, FadesInFirstAfterATenthThenAtOnceEachTimeItIsShown) {
  EffectScene s;
  zb::SceneObject* o = s.scene.createObject("flash");
  auto* sprite = o->AddComponent<zb::Sprite>();
  o->AddComponent<CtrAppearEffect>();
  // Alpha is 0 as soon as the component is added, before any step, so the picture never flashes up
  // at full strength.
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  s.run(0.08);
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  s.run(0.27);  // 0.25 s of fading at 2 per second
  // 0.35 s have passed; less the first tenth that leaves 0.25 s, and 0.25 * 2 = 0.5.
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.03f);
  s.run(0.5);
  EXPECT_FLOAT_EQ(sprite->color.a, 1);
  o->SetActive(false);
  // Hiding resets the fade, so the next showing starts from transparent. That one has no delay:
  // 0.25 s is enough to reach 0.5.
  EXPECT_FLOAT_EQ(sprite->color.a, 0);
  o->SetActive(true);
  s.run(0.25);
  EXPECT_NEAR(sprite->color.a, 0.5f, 0.03f);
}

TEST(SlideTest, MusicVolumeInDecibels) {
  struct Case {
    float value;
    float db;
  } cases[] = {{1, 0}, {0.1f, -20}, {0.5f, -6.0206f}, {0.01f, -40}, {0, -80}, {-1, -80}};
  // The level is 20 * log10(value): 0.1 gives -20 and 0.5 about -6.02. Zero and negative values,
  // which have no usable logarithm, get the floor of -80.
  for (const Case& c : cases) EXPECT_NEAR(Slide::ToDecibels(c.value), c.db, 1e-3) << c.value;
  EffectScene s;
  auto* slide = s.make<Slide>("slider", false);
  slide->SetLevel_1(0.1f);
  EXPECT_NEAR(s.audio.db, -20, 1e-4);
}

}  // namespace

namespace {

TEST(ParticleAutoDestructTest, AnEffectGoesOnceItsLastParticleHasDied) {
  EffectScene s;
  zb::SceneObject* o = s.scene.createObject("puff");
  auto* p = o->AddComponent<zb::Particles>();
  // The effect must not loop, or new particles would keep coming and there would be no last one to
  // wait for.
  p->looping = false;
  p->lifetime = 0.4f;
  p->rate = 50;
  p->Play();
  o->AddComponent<ParticleAutoDestruct>();
  zb::SceneObject* bare = s.scene.createObject("bare");
  bare->AddComponent<ParticleAutoDestruct>();  // no particle system: never removed
  s.run(0.45);
  EXPECT_TRUE(s.alive("puff"));  // still emitting at the first check
  s.run(1.2);
  EXPECT_FALSE(s.alive("puff"));
  EXPECT_TRUE(s.alive("bare"));
}

}  // namespace
