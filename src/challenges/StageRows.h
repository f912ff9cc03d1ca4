// The rows of the two stage lists, the checkpoint stages and the power loads. Row r is the
// child named r of the list's content and plays stage r + 1; it has a challenge button
// "enter_b (4)" with its caption "txt", and a lock cover "limit" that lies in front of the
// button while the row is closed, so a press on a closed row reaches nothing behind it.
#pragma once

#include <string>
#include <string_view>

class BigAmount;

namespace zb {
class Label;
class SceneObject;
}  // namespace zb

namespace stagerows {

zb::SceneObject* Row(zb::SceneObject* content, int r);
// The label at `path` under the row; nullptr when there is none.
zb::Label* LabelAt(zb::SceneObject* row, std::string_view path);
// The button's caption "도전" in the current language.
void WriteCaption(zb::SceneObject* row);
// Rows 1 .. `open` without their cover, the rest of 1 .. `rows` with it.
void Unlock(zb::SceneObject* content, int rows, int open);
// "+" and the gold text of a reward, or "+" and whole experience points with digit groups.
std::string GoldLine(const BigAmount& gold);
std::string ExpLine(double points);

}  // namespace stagerows
