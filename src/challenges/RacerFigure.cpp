/*
 * Places the opponents by comparing bar positions rather than distances run. Awake works out a set
 * of target points from the object's name and tier, OnEnable puts the figure at its start and
 * starts a timer that redraws the middle point, and each LateUpdate picks one point with Choose
 * and steps toward it. Subclasses change only where the points lie, where the own position comes
 * from and when movement begins; Racer_5_1 adds flames, and pvp_wang_move works without a tier or
 * lanes.
 */
#include "challenges/RacerFigure.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "run/GameManager.h"
#include "state/GameVar.h"

ZB_REGISTER_COMPONENT(Racer_1_1);
ZB_REGISTER_COMPONENT(Racer_2_1);
ZB_REGISTER_COMPONENT(Racer_3_1);
ZB_REGISTER_COMPONENT(Racer_4_1);
ZB_REGISTER_COMPONENT(Racer_5_1);
ZB_REGISTER_COMPONENT(Racer_6_1);
ZB_REGISTER_COMPONENT(pvp_wang_move);

namespace {

constexpr float kDepth = -500;
// These two x values are shared by the racers and the PvP rival; the close and middle points lie
// between them.
constexpr float kFrontX = 3000;
constexpr float kBackX = -1000;
constexpr float kMiddleSpeed = 1000;

// Lanes y and starts x of racers 1..5 per tier.
const RacerFigure::Lanes kHumans{{331, 259, 333, 259, 333}, {953, 576, 623, 1267, 1323}, true};
// Only racers 1 and 2 have lanes here; the zeros just fill the five places.
const RacerFigure::Lanes kGiants{{331, 259, 0, 0, 0}, {953, 576, 0, 0, 0}, true};
const RacerFigure::Lanes kAliens{{331, 259, 333, 259, 333}, {953, 383, 585, 1367, 1539}, true};
const RacerFigure::Lanes kRockets{{409, 515, 587, 804, 345}, {298, 1603, 543, 1361, 1421}, false};
const RacerFigure::Lanes kSpirits{{331, 259, 333, 259, 333}, {611, 576, 1559, 1396, 1121}, false};

// "racer_T_R" of this tier gives R; anything else 0.
int RacerOfName(const std::string& name, int tier) {
  // For tier 3, "racer_3_2" gives 2. The length must match exactly, so "racer_3_12" gives 0, as
  // does a digit above the tier's racer_count.
  const std::string prefix = "racer_" + std::to_string(tier) + "_";
  if (name.size() != prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0) return 0;
  int r = name.back() - '0';
  return r >= 1 && r <= GameVarRecord::racer_count(tier) ? r : 0;
}

}  // namespace

Racer_1_1::Racer_1_1() : RacerFigure(1, kHumans) {}
Racer_2_1::Racer_2_1() : RacerFigure(2, kHumans) {}
Racer_3_1::Racer_3_1() : RacerFigure(3, kGiants) {}
Racer_4_1::Racer_4_1() : RacerFigure(4, kAliens) {}
Racer_5_1::Racer_5_1() : RacerFigure(5, kRockets) {}
Racer_6_1::Racer_6_1() : RacerFigure(6, kSpirits) {}

const zb::FieldList& RacerFigure::fields() const {
  static const zb::FieldList list = zb::FieldTable<RacerFigure>()
                                        .add("front_target_vec", &RacerFigure::front_target_vec)
                                        .add("back_target_vec", &RacerFigure::back_target_vec)
                                        .add("middle_target_vec", &RacerFigure::middle_target_vec)
                                        .add("close_front_vec", &RacerFigure::close_front_vec)
                                        .add("close_back_vec", &RacerFigure::close_back_vec)
                                        .add("temp", &RacerFigure::temp)
                                        .add("gap", &RacerFigure::gap)
                                        .add("sp", &RacerFigure::sp)
                                        .addRef("t", &RacerFigure::t)
                                        .addRef("RunAnim", &RacerFigure::RunAnim)
                                        .addRef("aGameManager", &RacerFigure::aGameManager)
                                        .list();
  return list;
}

// Returned by value so that Racer_5_1 can append its own entry to a copy.
zb::OpList RacerFigure::FigureOps() {
  return zb::OpTable<RacerFigure>()
      .add("change_middle_target", &RacerFigure::change_middle_target)
      .add("ReadyMan", &RacerFigure::ReadyMan)
      .add("IdleMan", &RacerFigure::IdleMan)
      .add("RunMan", &RacerFigure::RunMan)
      .list();
}

const zb::OpList& RacerFigure::ops() const {
  static const zb::OpList list = FigureOps();
  return list;
}

// The order of the tests matters. With a moving hero, gap 2.5 gives Front, 2 CloseFront, 1 Middle,
// -1 CloseBack and -2 Back. With a standing hero, gaps from -3 to 3 all give Front, so even a
// figure slightly behind rides off ahead; at -5 the later tests still give Back.
RacerFigure::Target RacerFigure::Choose(float gap, bool heroStands) {
  if (heroStands && gap >= -3 && gap <= 3) return Target::Front;
  if (gap > 2) return Target::Front;
  if (gap > 1) return Target::CloseFront;
  if (gap > -2 && gap <= -1) return Target::CloseBack;
  if (gap <= -2) return Target::Back;
  return Target::Middle;
}

void RacerFigure::Awake() {
  // A t or RunAnim already set is kept; only an empty one is filled in.
  if (!t) t = &gameObject();
  scene().FindByTag(aGameManager, "gamemanager");
  if (aGameManager) {
    aGameManager->aRacerReadyEvent.Add(listening_, [this] { ReadyMan(); });
    aGameManager->aRacerIdleEvent.Add(listening_, [this] { IdleMan(); });
  }
  if (lanes_ && lanes_->animated && !RunAnim)
    if (zb::SceneObject* rider = gameObject().child("racer")) RunAnim = rider->GetComponent<zb::Animator>();
  SetPoints();
}

// Needs lanes_ and the object's name, and turns racer R into index R - 1 of both arrays. The lane
// y is the same in every point, so a racer moves only along x once it stands on its lane.
void RacerFigure::SetPoints() {
  racer_ = lanes_ ? RacerOfName(gameObject().name, tier_) : 0;
  if (racer_ == 0) return;  // not a racer's name: the points stay as they are
  const float lane = lanes_->y[racer_ - 1];
  const float startX = lanes_->startX[racer_ - 1];
  front_target_vec = {kFrontX, lane, kDepth};
  back_target_vec = {kBackX, lane, kDepth};
  close_front_vec = {1353, lane, kDepth};
  close_back_vec = {553, lane, kDepth};
  middle_target_vec = {startX, lane, kDepth};
  // temp keeps the start for StartPoint, because the x of middle_target_vec is soon redrawn.
  temp = {startX, lane, kDepth};
}

void RacerFigure::OnEnable() {
  SetFlag("idle", true);
  // A figure with lanes but no racer number stays where the scene put it; the PvP rival has no
  // lanes and takes its own StartPoint.
  if (racer_ != 0 || !lanes_) {
    const Point s = StartPoint();
    t->transform().localPosition = {s[0], s[1], s[2]};
  }
  // The check keeps a second timer from starting beside a running one. The same string appears in
  // FigureOps and in OnDisable, so a rename has to cover all of them.
  if (!IsInvoking("change_middle_target")) InvokeRepeating("change_middle_target", 0.2, 0.2);
}

void RacerFigure::OnDisable() { CancelInvoke("change_middle_target"); }

void RacerFigure::change_middle_target() {
  // Only x is redrawn, as a whole number; lane and depth stay. The bounds are members because
  // pvp_wang_move sets its own, 806 and 1005.
  middle_target_vec[0] =
      static_cast<float>(zb::rng().range(static_cast<int>(middle_lo), static_cast<int>(middle_hi) + 1));
}

void RacerFigure::SetFlag(const char* flag, bool on) {
  // Unanimated tiers and figures without an Animator ignore the flag, so the pose methods may be
  // called on any figure.
  if (lanes_ && lanes_->animated && RunAnim) RunAnim->SetBool(flag, on);
}

void RacerFigure::ReadyMan() { SetFlag("ready", true); }
void RacerFigure::IdleMan() { SetFlag("ready", false); }
void RacerFigure::RunMan() { SetFlag("Sprint_New", true); }

float RacerFigure::OwnPosition() const {
  const float* p = GameVar.racer_pos_vec_x(tier_, racer_);
  return p ? *p : 0;
}

// Racer 1's distance stands for the whole tier, so all its racers set off in the same frame. A
// figure with racer number 0 never moves.
bool RacerFigure::Moving() const {
  const BigAmount* first = GameVar.racer_distance(tier_, 1);
  return racer_ != 0 && first && !first->isZero();
}

void RacerFigure::LateUpdate() {
  if (!Moving()) return;  // through the countdown the figures wait at their starts
  // Positive when the figure is ahead of the hero.
  gap = OwnPosition() - GameVar.me_pos_vec_x;
  const float dt = scene().time().deltaTime;
  switch (Choose(gap, GameVar.sp_lv == 0)) {
    case Target::Front: MoveToward(front_target_vec, sp * dt); break;
    case Target::CloseFront: MoveToward(close_front_vec, sp * dt); break;
    case Target::CloseBack: MoveToward(close_back_vec, sp * dt); break;
    case Target::Back: MoveToward(back_target_vec, sp * dt); break;
    // The middle point is approached at 1000 units a second rather than sp, so its jumps look like
    // gentle drifting: at 0.02 s a frame that is 20 units against 200 with sp at 10000.
    case Target::Middle: MoveToward(middle_target_vec, kMiddleSpeed * dt); break;
  }
}

void RacerFigure::MoveToward(const Point& p, float maxStep) {
  zb::Vec3& at = t->transform().localPosition;
  const zb::Vec3 to{p[0], p[1], p[2]};
  const zb::Vec3 d = to - at;
  const float len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // A point within one step is taken exactly, so a figure does not overshoot and tremble around
  // it. From 300 units away a step of 200 covers two thirds of the way.
  at = (len <= maxStep || len == 0) ? to : at + d * (maxStep / len);
}

// --- tier 5's rockets

const zb::OpList& Racer_5_1::ops() const {
  // Joins the shared ops with Fire once, on the first call, and keeps the list from then on.
  static const zb::OpList list = [] {
    zb::OpList l = FigureOps();
    zb::OpList own = zb::OpTable<Racer_5_1>().add("Fire", &Racer_5_1::Fire).list();
    l.insert(l.end(), own.begin(), own.end());
    return l;
  }();
  return list;
}

void Racer_5_1::Awake() {
  // The base goes first because it finds aGameManager, which the next line needs.
  RacerFigure::Awake();
  if (aGameManager) aGameManager->aRacerFiveFireEvent.Add(fireListening_, [this] { Fire(); });
}

void Racer_5_1::OnDisable() {
  RacerFigure::OnDisable();
  // Puts the flames out with the figure, so the next run starts unlit until Fire.
  ShowFlames(false);
}

void Racer_5_1::ShowFlames(bool on) {
  for (const char* path : {"cycle/basic/fire", "cycle/basic/effect"})
    if (zb::SceneObject* o = gameObject().Find(path)) o->SetActive(on);
}

void Racer_5_1::Fire() { ShowFlames(true); }

// --- the PvP rival

void pvp_wang_move::Awake() {
  // The base Awake is not called, so the rival looks up no GameManager and takes no ready or idle
  // events.
  if (!t) t = &gameObject();
  SetPoints();
}

// temp is left alone, since StartPoint is overridden and does not read it. The middle x of 906
// holds until the timer's first redraw.
void pvp_wang_move::SetPoints() {
  constexpr float lane = 316;
  front_target_vec = {kFrontX, lane, kDepth};
  back_target_vec = {kBackX, lane, kDepth};
  close_front_vec = {1306, lane, kDepth};
  close_back_vec = {506, lane, kDepth};
  middle_target_vec = {906, lane, kDepth};
}

float pvp_wang_move::OwnPosition() const { return GameVar.pvp_user_pos_vec_x; }

// The rival waits for its own distance, not for a tier's racer 1.
bool pvp_wang_move::Moving() const { return !GameVar.pvp_user_distance.isZero(); }
