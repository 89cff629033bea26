#pragma once

// Rows the world-site popups share: a troop row ("UI_Prefabs/Building/City_Info_Item": tier, icon, name and
// count, the count rough when the viewer may only see its band), an item row with a count (the found items
// of an expedition) and the helpers that show or hide a widget that may be missing. Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "ui/lists/ListItem.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

struct FeatureTroopRow {
    int32_t troopID = 0;
    int32_t count = 0;
    // The count shows its band ("<1K", ">100K") in place of itself.
    bool rough = false;
    // The troop's hell-gate name is shown.
    bool hellGate = false;
};
using FeatureTroopRowPtr = std::shared_ptr<FeatureTroopRow>;

class UIFeatureTroopListItem : public ListItem<FeatureTroopRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/City_Info_Item";
    UIFeatureTroopListItem() = default;
    UIFeatureTroopListItem(const UIFeatureTroopListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const FeatureTroopRowPtr& row) override;
    // The count text of a row.
    static std::string CountText(const FeatureTroopRow& row);

private:
    UICache<Image> tier, icon;
    UICache<Label> name, count;
};

struct FeatureItemRow {
    int32_t itemID = 0;
    int32_t count = 0;
};
using FeatureItemRowPtr = std::shared_ptr<FeatureItemRow>;

// An item with its count (the 160-pixel slot: "Icon", "Num").
class UIFeatureItemListItem : public ListItem<FeatureItemRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Common/Slot_Item_160";
    UIFeatureItemListItem() = default;
    UIFeatureItemListItem(const UIFeatureItemListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const FeatureItemRowPtr& row) override;

private:
    UICache<Image> icon;
    UICache<Label> count;
};

namespace FeatureUI {
void Show(Motor::Component* widget, bool on);
void Show(Motor::Transform* node, bool on);
void SetText(Label* label, const std::string& text);
// The tile as every screen names it (UITextExtension::AsCoordinateText).
std::string Coordinates(int32_t x, int32_t y);
} // namespace FeatureUI

} // namespace Tarnwick::Skarvo::Client
