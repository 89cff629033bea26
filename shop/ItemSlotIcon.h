#pragma once

// The item icon of the item screens' slots, rows and strips (template "UI_Prefabs/Inventory/Item_Slot"):
// the grade background on the root, the item picture "Icon", the held count "Count", the amount text
// "Amount", the name "Name", the marks "Selected" and "New", and the button on the root. Each Show call sets
// every part it names and hides the rest of the optional parts.

#include <cstdint>
#include <memory>
#include <string>

#include "core/EventHandler.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Sprite.h"

namespace Tarnwick::Skarvo::Model {
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;

class ItemSlotIcon : public UIMonoObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Inventory/Item_Slot";

    ItemSlotIcon() = default;
    ItemSlotIcon(const ItemSlotIcon& other) : UIMonoObject(other) {}

    void Awake() override;

    // Nothing shown: no picture, count, amount, grade or marks.
    void ShowEmpty();
    // The item's picture, grade colour and amount text, and the count when above 0 (`count` as written
    // by `countText` when given, else comma-grouped); the name when `withName`.
    void ShowItem(const Model::Item& item, int32_t count, bool withName = false, std::string countText = "");
    // Only a picture (a reward line that is not an item): no grade, amount or count.
    void ShowSprite(std::shared_ptr<const Motor::Sprite> sprite);
    void SetSelected(bool selected);
    void SetNew(bool isNew);

    Button* IconButton() const { return button.Get(); }
    Image* IconImage() const { return icon.Get(); }
    Label* CountLabel() const { return count.Get(); }
    Label* NameLabel() const { return name.Get(); }
    bool IsSelectedShown() const;
    bool IsNewShown() const;

private:
    void Find();
    bool found = false;
    UICache<Image> background;
    UICache<Image> icon;
    UICache<Label> count;
    UICache<Label> amount;
    UICache<Label> name;
    UICache<Motor::GameObject> selected;
    UICache<Motor::GameObject> newMark;
    UICache<Button> button;
};

// The slot icon on a placeholder's instance (made on first use), or on `target` itself when it has no
// placeholder; null without a target.
ItemSlotIcon* FindSlotIcon(Motor::Transform* target);
// The game's common item cell on a placeholder's instance (made on first use), or on `target` itself when
// it has no placeholder; null without a target.
CommonIcon* FindCommonIcon(Motor::Transform* target);

// The rows of a list are placed by its content's layout group, which runs when asked: after a list is
// filled, and after a row changes its height.
void RelayoutRows(Motor::Transform* content);
template <class List> void RelayoutList(List* list) {
    if (list != nullptr && list->ScrollRect() != nullptr) RelayoutRows(list->ScrollRect()->content());
}

} // namespace Tarnwick::Skarvo::Client
