#pragma once

// The troop podium: the army's totals (all troops, wounded, out on marches, at home), one row per troop type
// (golems never), and the saved formations as numbered slot icons; a slot's tap asks the march composer's
// formation editor (through the screen openers) and its confirmation shows the saved icon. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "city/screens/troops/TroopFactor.h"
#include "core/scene/UIMonoObject.h"
#include "ui/lists/ListItem.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class LabelSlider;
class Slider;

// One row of the podium's list: a troop type's name, tier, icon and its troops at home over all of them.
class UITroopStatusItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Troop/Troop_Item";

    UITroopStatusItem() = default;
    UITroopStatusItem(const UITroopStatusItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<PlayerTroopFactor>& factor);

    Label* Name() const { return name.Get(); }
    LabelSlider* Amount() const { return slider.Get(); }

private:
    UICache<Label> name;
    UICache<Image> grade, icon;
    UICache<LabelSlider> slider;
};

// A troop type for the detail row: its troops at home over all of them.
struct PodiumTroopDetailListData {
    std::shared_ptr<TroopFactor> Factor;
};

// A further row over the same troop data: the tier numeral, a gauge of the share at home, and the counts at
// home and in all as plain numbers.
class UIPodiumTroopDetailListItem : public ListItem<std::shared_ptr<PodiumTroopDetailListData>> {
public:
    UIPodiumTroopDetailListItem() = default;
    UIPodiumTroopDetailListItem(const UIPodiumTroopDetailListItem& other) : ListItem(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<PodiumTroopDetailListData>& data) override;

    Image* Tier() const { return tier.Get(); }
    Slider* Gauge() const { return slider.Get(); }
    Label* CurrentAmount() const { return currentAmount.Get(); }
    Label* TotalAmount() const { return totalAmount.Get(); }

private:
    UICache<Image> tier;
    UICache<Slider> slider;
    UICache<Label> currentAmount, totalAmount;
};

// The slot icon of one saved formation.
class UITroopFormationIcon : public UIMonoObject {
public:
    UITroopFormationIcon() = default;
    UITroopFormationIcon(const UITroopFormationIcon& other) : UIMonoObject(other) {}

    void Awake() override;
    void Click();
    bool Equals(int32_t slot) const { return slot == FormationIndex; }
    void Select(bool selected);
    void SetActiveCoution(bool shown);
    void SetSlotIndex(int32_t slot);
    void SetDefaultIcon();
    // An id of 0, or one without a team icon row, changes nothing.
    void SetTeamIcon(int32_t iconID);

    int32_t IconIndex = 0;
    int32_t FormationIndex = 0;
    std::function<void(int32_t slot)> OnClick;

private:
    UICache<Image> selectionMark;
    UICache<Image> representationIcon;
    UICache<Image> disableMark;
    UICache<Label> number;
};

class UITroopPodium : public FullPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UITroopPodium",
                                              .path = "UI_Prefabs/Troop/Troop_State",
                                              .scenes = ScreenScene::City,
                                              .deactivate = true};
    static constexpr const char* AssetPath = Screen.path.data();
    // The march composer's formation editor, opened for a slot; it answers with (slot, saved icon id).
    using FormationEditor =
        std::function<void(int32_t slot, std::function<void(int32_t, int32_t)> confirmed)>;

    UITroopPodium() = default;
    UITroopPodium(const UITroopPodium& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void UpdateAll();
    void UpdateInformation();
    void UpdateFormation();
    void OnClickSetFormation(int32_t slot);
    void OnConfirmFormationSet(int32_t slot, int32_t iconID);

    FormationEditor OpenFormationOrganizer;
    std::vector<std::shared_ptr<PlayerTroopFactor>> ScrollItems;
    std::vector<UITroopFormationIcon*> PresetItems;
    Label* Total() const { return totalCount.Get(); }
    Label* Wounded() const { return woundedCount.Get(); }
    Label* Marches() const { return marchesCount.Get(); }
    Label* Home() const { return remaining.Get(); }
    // The shown rows, one per entry of ScrollItems (the rows beyond are hidden).
    const std::vector<UITroopStatusItem*>& Rows() const { return rows; }

private:
    void BindRows();

    UICache<Label> totalCount, woundedCount, marchesCount, remaining;
    Motor::Ref<Motor::Transform> listContent;
    std::vector<UITroopStatusItem*> rows;
};

} // namespace Tarnwick::Skarvo::Client
