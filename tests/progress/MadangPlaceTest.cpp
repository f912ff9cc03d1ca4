// The yard works the lap payout out again each time it shows, for the stage the road is on.
#include "progress/madang_place.h"

#include <gtest/gtest.h>

#include "engine/Scene.h"
#include "state/GameVar.h"

namespace {

TEST(MadangPlace, ShowingTheYardPaysTheLapsOfTheRoadsStage) {
  GameVar = GameVarRecord{};
  zb::Scene scene;
  zb::SceneObject* yard = scene.createObject("madang");
  yard->AddComponent<madang_place>();
  scene.step(1.0f / 60);
  const BigAmount stage1Gold = GameVar.total_earn_gold;
  const float stage1Exp = GameVar.total_earn_exp;

  // A stage won away from the yard: the payout moves only when the yard shows again.
  yard->SetActive(false);
  GameVar.checklimit_index = 2;
  GameVar.checklimit_max_index = 2;
  EXPECT_EQ(GameVar.total_earn_gold, stage1Gold);
  yard->SetActive(true);
  EXPECT_EQ(GameVar.total_earn_gold, BigAmount::parseOr(GameVar.zur_earn_amount[2], 0));
  EXPECT_FLOAT_EQ(GameVar.total_earn_exp, GameVar.zur_exp_amount[2]);
  EXPECT_NE(GameVar.total_earn_gold, stage1Gold);
  EXPECT_NE(GameVar.total_earn_exp, stage1Exp);
  GameVar = GameVarRecord{};
}

}  // namespace
