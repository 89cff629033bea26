#pragma once

// The resource popup: one tab per resource (food, wood, iron, mana; a tab shows only once the castle's
// level unlocks its resource) with the player's stock on it, the gold on the top bar, and for the chosen
// resource the resource boxes that can be bought or that the player holds and can use, each with its buy
// and use actions (the item-list base's flows). The HUD opens it on a resource; the scene's resource
// refresh and a castle upgrade reach it while it is open. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "data/ResourceType.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ItemListPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Label;
class OnOffToggle;

class UIResourcePopup : public ItemListPopupBase, public HudScreens::IResourcePopup, public ICastleNotifier {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::UIResourcePopup;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr int TabCount = 4;

    UIResourcePopup() = default;
    UIResourcePopup(const UIResourcePopup& other) : ItemListPopupBase(other) {}

    // The base's creation, the tab panel shown and the purchase panel hidden, the four tabs found.
    void Awake() override;
    // Opens on the resource's tab (the food tab for a resource not unlocked); Invalid does nothing.
    void Open(Model::ResourceType type) override;
    void OnUpdatedResource() override { RefreshTop(); }
    // The castle was upgraded: while open, the tabs again and the food tab (a closed one reads the tabs
    // when it opens).
    void CompletedUpgrade() override;

    void SetAvailableTabs();
    void ChangeTab(int index);
    // The purchase rows of the tab's resource boxes, in table order.
    std::vector<PurchaseListItemDataPtr> GetData(int index);
    void BindResourceLabel(int index, int64_t amount);
    void RefreshTop() override;
    void OnCompleteItemUse(const std::shared_ptr<const Model::Item>& item, int32_t count) override;

    // Rebuilds the list of the current tab; nothing until a tab is chosen.
    std::function<void()> RefreshTab;

    OnOffToggle* Toggle(int index) const { return index >= 0 && index < TabCount ? toggles[index] : nullptr; }
    Label* StockLabel(int index, bool on) const;
    bool Available(int index) const { return index >= 0 && index < TabCount && availableTab[index]; }
    int CurrentTab() const { return currentTab; }

private:
    void SelectTab(int index);

    std::array<OnOffToggle*, TabCount> toggles{};
    std::array<std::array<Label*, 2>, TabCount> resourceLabels{};
    std::array<bool, TabCount> availableTab{};
    int currentTab = -1;
};

} // namespace Tarnwick::Skarvo::Client
