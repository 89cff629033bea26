#pragma once

// The portrait list of the lord's settings: one cell per portrait of the "PlayerIcon" table, the current
// portrait marked and scrolled to at each opening, a tap moving the mark, and the change button sending
// the pick through the lord controller (even when it equals the current portrait) and closing.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventHandler.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Image;

struct LordPortraitListData {
    int32_t IconDataID = 0;
    std::function<bool(int32_t)> IsSelected;
    std::function<void(int32_t)> SetIcon;
};

class LordPortraitListItem : public ListItem<std::shared_ptr<LordPortraitListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/FaceSelect_Item";

    LordPortraitListItem() = default;
    LordPortraitListItem(const LordPortraitListItem& other) : ListItem(other) {}
    void Awake() override;
    void OnEnter(const std::shared_ptr<LordPortraitListData>& data) override;
    bool SelectedShown() const;

private:
    Motor::Ref<Motor::GameObject> selected;
    UICache<Image> face;
    bool found = false;
};

class LordPortraitListPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Setting/Lord_Setting_FaceSelect";

    LordPortraitListPopup() = default;
    LordPortraitListPopup(const LordPortraitListPopup& other) : FullPopupBase(other) {}
    void Awake() override;
    // Reads the current portrait, fills the list, scrolls to the current one and opens.
    void Setup();
    // The change button: the pick sent, UpdateSettingPopup raised, closed.
    void OnClickChange();

    int32_t IconID() const { return iconID; }
    const std::vector<LordPortraitListItem*>& Cells() const { return cells; }
    // The list position scrolled to at the last Setup (the current portrait's order − 1).
    int32_t ScrolledTo() const { return scrolledTo; }

    EventHandler<> UpdateSettingPopup;

private:
    void Pick(int32_t id);
    void Redraw();

    Motor::Ref<Motor::Transform> grid;
    std::vector<std::shared_ptr<LordPortraitListData>> rows;
    std::vector<LordPortraitListItem*> cells;
    int32_t iconID = 0;
    int32_t scrolledTo = 0;
};

} // namespace Tarnwick::Skarvo::Client
