/*
 * Fills the leaderboard screen from a list of rows and opens it. Show does not sort: a row's index
 * is taken as its place, so the caller must hand the rows over best first. The same list feeds
 * both the visible rows and the player's own best line. Labels and row objects that the scene
 * lacks are skipped.
 */
#include "shell/LeaderboardPanel.h"

#include "engine/ComponentRegistry.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "shell/SoundManager.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

ZB_REGISTER_COMPONENT(LeaderboardPanel);

const zb::FieldList& LeaderboardPanel::fields() const {
  static const zb::FieldList list = zb::FieldTable<LeaderboardPanel>()
                                        .addRef("Panel", &LeaderboardPanel::Panel)
                                        .addRef("title_txt", &LeaderboardPanel::title_txt)
                                        .addRef("rows_txt", &LeaderboardPanel::rows_txt)
                                        .addRef("best_score", &LeaderboardPanel::best_score)
                                        .list();
  return list;
}

const zb::OpList& LeaderboardPanel::ops() const {
  static const zb::OpList list = zb::OpTable<LeaderboardPanel>().add("x", &LeaderboardPanel::x).list();
  return list;
}

void LeaderboardPanel::Show(const std::vector<LocalLeaderboard::Row>& rows, const std::string& player) {
  if (title_txt) title_txt->text = GameVar.Translate("파츠강화랭킹");
  std::string best = GameVar.Translate("기록 없음");
  // Searches the whole list, not just the rows that fit, so a player in twelfth place still sees a
  // score and place. If the name is not found, the "no record" text stays.
  for (std::size_t i = 0; i < rows.size(); ++i)
    if (rows[i].name == player)
      best = GameVar.Translate("나의 최고기록") + " : " + std::to_string(rows[i].score) + " (" +
             zb::PlaceText(static_cast<int>(i) + 1, GameVar.lan, GameVar.Translate("위")) + ")";
  if (best_score) best_score->text = best;
  // Goes through all row objects even when there are fewer entries, so rows left from an earlier
  // showing are hidden: with three entries, row_4 to row_8 are switched off.
  for (int i = 0; i < kRows; ++i) {
    zb::SceneObject* row = rows_txt ? rows_txt->child("row_" + std::to_string(i + 1)) : nullptr;
    if (!row) continue;
    const bool used = i < static_cast<int>(rows.size());
    row->SetActive(used);
    if (!used) continue;
    const LocalLeaderboard::Row& r = rows[i];
    if (zb::SceneObject* t = row->child("txt"))
      if (auto* l = t->GetComponent<zb::Label>())
        l->text = std::to_string(i + 1) + ". " + r.name + "   " + std::to_string(r.score) + "   " + r.date;
    if (zb::SceneObject* medal = row->child("medal")) {
      medal->SetActive(i < 3);
      if (auto* s = medal->GetComponent<zb::Sprite>()) s->SetSprite("medal_" + std::to_string(i + 1));
    }
    // Set both ways, because the player's place can change between showings and an old mark would
    // stay behind.
    if (zb::SceneObject* mine = row->child("mine")) mine->SetActive(r.name == player);
  }
  if (Panel) Panel->SetActive(true);
}

void LeaderboardPanel::x() {
  SoundManager::Play(scene(), "button");
  if (Panel) Panel->SetActive(false);
}
