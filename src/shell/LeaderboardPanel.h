// The leaderboard screen: the board's best players, rank, name, score and day, medals for the
// first three and the player's own row marked, with the player's best underneath.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "shell/LocalLeaderboard.h"

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

class LeaderboardPanel : public zb::Component {
 public:
  const char* className() const override { return "LeaderboardPanel"; }
  const zb::FieldList& fields() const override;
  const zb::OpList& ops() const override;

  static constexpr int kRows = 8;

  void Show(const std::vector<LocalLeaderboard::Row>& rows, const std::string& player);
  void x();

  zb::SceneObject* Panel = nullptr;
  zb::Label* title_txt = nullptr;
  zb::SceneObject* rows_txt = nullptr;  // row_1 … row_8, each with its label, medal and mark
  zb::Label* best_score = nullptr;
};
