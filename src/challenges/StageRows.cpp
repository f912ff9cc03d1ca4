/*
 * Finds the parts of a list row by name and writes their texts and lock covers. A missing content,
 * row or part ends the lookup with null instead of an error.
 */
#include "challenges/StageRows.h"

#include "engine/Label.h"
#include "engine/SceneObject.h"
#include "state/BigAmount.h"
#include "state/GameVar.h"
#include "state/NumberText.h"

namespace stagerows {

zb::SceneObject* Row(zb::SceneObject* content, int r) {
  return content ? content->child(std::to_string(r)) : nullptr;
}

zb::Label* LabelAt(zb::SceneObject* row, std::string_view path) {
  zb::SceneObject* o = row ? row->Find(path) : nullptr;
  return o ? o->GetComponent<zb::Label>() : nullptr;
}

void WriteCaption(zb::SceneObject* row) {
  zb::SetLabelText(LabelAt(row, "enter_b (4)/txt"), GameVar.Translate("도전"));
}

// A cover is active while r > open: with 5 rows and open 2, rows 1 and 2 lose theirs and 3 to 5
// keep it. An open of 0 covers them all.
void Unlock(zb::SceneObject* content, int rows, int open) {
  for (int r = 1; r <= rows; ++r)
    if (zb::SceneObject* cover = Row(content, r) ? Row(content, r)->child("limit") : nullptr)
      cover->SetActive(r > open);
}

std::string GoldLine(const BigAmount& gold) { return "+" + GameVar.GetGoldText(gold); }

std::string ExpLine(double points) { return "+" + zb::GroupedDigits(points); }

}  // namespace stagerows
