#pragma once

// Helpers of the item screens' cells: every slot, row and strip draws its item with the game's common item
// cell (hud/widgets/CommonIcon.h), placed on a slot of the screen's layout.

#include <cstdint>
#include <memory>

namespace Motor {
class GameObject;
class Sprite;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class Item;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;

// The game's common item cell on a placeholder's instance (made on first use), or on `target` itself when
// it has no placeholder; null without a target.
CommonIcon* FindCommonIcon(Motor::Transform* target);
// The binds of the reward cells, for code that cannot see the cell's header (the reward widgets' own record
// shares its name with the cell's): a reward with its name and count, a reward line's item with neither
// (the line names it and writes its count beside the cell), a bought item with its count, a picture only;
// each does nothing without a cell.
void BindRewardCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item, int32_t count);
void BindRewardLineCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item);
void BindBoughtCell(CommonIcon* icon, const std::shared_ptr<const Model::Item>& item, int32_t count);
void BindSpriteCell(CommonIcon* icon, const std::shared_ptr<const Motor::Sprite>& sprite);
void SetCellEmpty(CommonIcon* icon);
Button* CellButton(CommonIcon* icon);
// Shows or hides one of a cell's marks (CommonIcon::NewTag, SelectedTag); nothing without the mark.
void ShowCellTag(Motor::GameObject* tag, bool shown);
bool IsCellTagShown(const Motor::GameObject* tag);
// The transform a cell's tooltip is anchored on: its icon's picture, else `fallback`.
Motor::Transform* CellAnchor(CommonIcon* icon, Motor::Transform* fallback);

// The rows of a list are placed by its content's layout group, which runs when asked: after a list is
// filled, and after a row changes its height.
void RelayoutRows(Motor::Transform* content);
template <class List> void RelayoutList(List* list) {
    if (list != nullptr && list->ScrollRect() != nullptr) RelayoutRows(list->ScrollRect()->content());
}

} // namespace Tarnwick::Skarvo::Client
