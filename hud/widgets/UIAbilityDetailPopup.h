#pragma once

// The lord's ability details: one tab per ability group and, for the selected group, one row per ability
// with the player's base value and the bonus on top of it, gathered from the player's buildings, city buffs,
// equipment, research, VIP, nominated heroes and throne titles at the moment the tab is selected. Every
// scene keeps it among its lazy popups ("UIAbilityDetailPopup"); the lord information screen opens it.
// Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/AbilityDetail.h"
#include "data/AbilityTrait.h"
#include "data/Modifier.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class Image;
class Button;

// One tab: its group and whether it is the selected one. Selecting it raises OnSelected (with the tab as
// sender); unselecting raises nothing.
class AbilityTabItemData {
public:
    explicit AbilityTabItemData(std::shared_ptr<const Model::AbilityTrait> trait)
        : AbilityTrait(std::move(trait)) {}

    bool Selected() const { return selected; }
    void SetSelected(bool value);

    std::shared_ptr<const Model::AbilityTrait> AbilityTrait;
    EventHandler<> OnSelected;

private:
    bool selected = false;
};

// One row: the ability with its base value and its bonus.
class AbilityDetailListItemData {
public:
    AbilityDetailListItemData(std::shared_ptr<const Model::AbilityDetail> abilityDetail, int32_t defaultValue,
                              int32_t additionalValue)
        : AbilityDetail(std::move(abilityDetail)), DefaultValue(defaultValue),
          AdditionalValue(additionalValue) {}

    std::shared_ptr<const Model::AbilityDetail> AbilityDetail;
    int32_t DefaultValue = 0;
    int32_t AdditionalValue = 0;
};

using AbilityTabEntry = std::shared_ptr<AbilityTabItemData>;
using AbilityDetailEntry = std::shared_ptr<AbilityDetailListItemData>;

class AbilityTabItem : public ListItem<AbilityTabEntry> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_SkillTree_Tab_Item";

    AbilityTabItem() = default;
    AbilityTabItem(const AbilityTabItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const AbilityTabEntry& data) override;
    void Bind();
    void OnButtonClicked();

private:
    bool bound = false;
    Label* nameLabel = nullptr;
    Image* iconImage = nullptr;
    Motor::Ref<Motor::GameObject> selectedTag;
    Motor::Ref<Motor::GameObject> dimmed;
};

class AbilityDetailListItem : public ListItem<AbilityDetailEntry> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_DetailInfo_Item";

    AbilityDetailListItem() = default;
    AbilityDetailListItem(const AbilityDetailListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const AbilityDetailEntry& data) override;
    void BindDefaultModifier();
    void BindAdditionalModifier(const std::shared_ptr<const Model::Modifier>& defaultModifier);
    // The monthly package's share of a bonus: none is counted.
    static int32_t CalcMonthlyPackageModifierValue(const std::shared_ptr<const Model::Modifier>&) {
        return 0;
    }

    // The bonus text of a row (what the additional label shows).
    static std::string AdditionalText(const std::shared_ptr<const Model::Modifier>& defaultModifier,
                                      const std::shared_ptr<const Model::Modifier>& additionalModifier,
                                      int32_t defaultValue, int32_t additionalValue);

private:
    bool bound = false;
    Label* nameLabel = nullptr;
    Label* defaultValueLabel = nullptr;
    Label* additionalValueLabel = nullptr;
};

class UIAbilityDetailPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Lord/Lord_DetailInfo";

    UIAbilityDetailPopup() = default;
    UIAbilityDetailPopup(const UIAbilityDetailPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    // Opens the page, then selects the first tab (its rows as the player's state is now).
    void OpenPopupMenu() override;
    void OnSelectedTab(void* sender, EventArgs<>& args);
    void BindDetails(const Model::AbilityTrait& abilityTrait);

    // The rows of one group as the player's state gives them now.
    static std::vector<AbilityDetailEntry> DetailsOf(const Model::AbilityTrait& abilityTrait,
                                                     const Model::User& user);

    const std::vector<AbilityTabEntry>& Tabs() const { return tabItemData; }
    LoopScrollRect<AbilityTabEntry>* TabScroll() const { return tabScroll.Get(); }
    LoopScrollRect<AbilityDetailEntry>* DetailScroll() const { return detailScroll.Get(); }

private:
    void RefreshTab(const AbilityTabItemData* tab);

    Motor::Ref<LoopScrollRect<AbilityTabEntry>> tabScroll;
    Motor::Ref<LoopScrollRect<AbilityDetailEntry>> detailScroll;
    std::vector<AbilityTabEntry> tabItemData;
    std::shared_ptr<std::vector<AbilityTabEntry>> tabList;
};

} // namespace Tarnwick::Skarvo::Client
