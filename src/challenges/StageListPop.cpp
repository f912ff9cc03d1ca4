/*
 * Finds the two managers a stage list works with, rewrites the list whenever it is enabled, and
 * turns a press on a row into a ride. Enter stores the pick only after every check has passed, so
 * a refused press leaves the earlier pick as it was.
 */
#include "challenges/StageListPop.h"

#include "challenges/ChallengeEntry.h"
#include "challenges/StageRows.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "run/TouchManager.h"
#include "shell/UIManager.h"
#include "state/GameVar.h"

zb::FieldList StageListPop::sharedFields() {
  return zb::FieldTable<StageListPop>()
      .addRef("aTouchManager", &StageListPop::aTouchManager)
      .addRef("aUIManager", &StageListPop::aUIManager)
      .addRef("title_txt", &StageListPop::title_txt)
      .addRef("scroll_t", &StageListPop::scroll_t)
      .list();
}

void StageListPop::FindManagers() {
  zb::Scene& s = scene();
  s.FindByTag(aTouchManager, "touch_manager");
  s.FindByTag(aUIManager, "ui_manager");
}

void StageListPop::Awake() { FindManagers(); }

void StageListPop::OnEnable() {
  zb::SetLabelText(title_txt, GameVar.Translate(stages().titleKey));
  RefreshInfo();
}

void StageListPop::Enter(int order) {
  const Stages& list = stages();
  // A number that is no stage would read past the tables or ride a stage with nothing to win.
  if (order < list.first || order > list.last) return;
  FindManagers();
  // The hub is tested along with the refusal because both calls below go through it; a pick stored
  // without them would belong to no ride.
  if (RefuseChallenge(aTouchManager, aUIManager) || !aUIManager) return;
  GameVar.*list.pick = order;
  (aUIManager->*list.enter)();
  (aUIManager->*list.close)();
}
