#pragma once

// The small views of the throne: the description of the throne or a post, the list of past kings, the
// national flag picker, and the three views of one of the king's titles (the slot of the manager's title
// tab, the card with modifiers, holder and cool time, and the popup that shows only the card). Main thread
// only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "hud/SceneScreens.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class NationalFlag;
class ThroneTitle;
class ThroneTitleModifier;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class ThroneConqueror;
class ThronePrivilege;
class ThroneTitleState;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class UserProfileImage;

namespace ThroneUI {
// The last privilege record the throne controller received (null before one).
std::shared_ptr<Model::World::ThronePrivilege> Privilege();
// The title's state in that record, or null.
std::shared_ptr<Model::World::ThroneTitleState> TitleState(int32_t titleID);
// A modifier's value in thousandths as a percentage with one decimal: 155 -> "15.5%".
std::string ModifierValueText(int32_t value);
void Toast(int32_t trait, const std::string& target = {}, const std::string& action = {});
} // namespace ThroneUI

// ---- the throne's description ----

class UIThroneTip : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Popup_descripton";
    UIThroneTip() = default;
    UIThroneTip(const UIThroneTip& other) : FullPopupBase(other) {}
    void Awake() override;
    // Opens only for a family of the throne or of a post.
    void Open(int32_t tileFamilyID);
    void OpenPopupMenu() override {}
    Label* Description() const { return descriptionLabel.Get(); }

private:
    UICache<Label> descriptionLabel;
};

// ---- past kings ----

struct ThroneConquerorListItemData {
    explicit ThroneConquerorListItemData(std::shared_ptr<Model::World::ThroneConqueror> conqueror)
        : ThroneConqueror(std::move(conqueror)) {}
    std::shared_ptr<Model::World::ThroneConqueror> ThroneConqueror;
};
using ThroneConquerorRow = std::shared_ptr<ThroneConquerorListItemData>;

class ThroneConquerorListItem : public ListItem<ThroneConquerorRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Generation_Item";
    ThroneConquerorListItem() = default;
    ThroneConquerorListItem(const ThroneConquerorListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ThroneConquerorRow& row) override;

private:
    UICache<Label> titleLabel, allianceShortNameLabel, kingNameLabel, dayLabel, timeLabel;
};

class UIPastKings : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Popup_Generation";
    using Conquerors = std::vector<std::shared_ptr<Model::World::ThroneConqueror>>;
    UIPastKings() = default;
    UIPastKings(const UIPastKings& other) : FullPopupBase(other) {}
    void Awake() override;
    void Open(std::shared_ptr<Conquerors> histories);
    void OpenPopupMenu() override {}
    const std::vector<ThroneConquerorRow>& Rows() const { return *rows; }

private:
    UICache<LoopScrollRect<ThroneConquerorRow>> list;
    std::shared_ptr<Conquerors> histories;
    std::shared_ptr<std::vector<ThroneConquerorRow>> rows =
        std::make_shared<std::vector<ThroneConquerorRow>>();
};

// ---- national flag picker ----

class NationalFlagListItemData {
public:
    NationalFlagListItemData(std::shared_ptr<const Model::NationalFlag> script,
                             std::function<void(NationalFlagListItemData*)> selected)
        : SelectedEvent(std::move(selected)), Script(std::move(script)) {}
    void SetSelected(bool selected);
    std::function<void(NationalFlagListItemData*)> SelectedEvent;
    std::shared_ptr<const Model::NationalFlag> Script;
    bool IsSelect = false;
};
using NationalFlagRow = std::shared_ptr<NationalFlagListItemData>;

class NationalFlagListItem : public ListItem<NationalFlagRow> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/NationalFlagSetting_Item";
    NationalFlagListItem() = default;
    NationalFlagListItem(const NationalFlagListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const NationalFlagRow& row) override;

private:
    Motor::Ref<Motor::GameObject> selected;
    UICache<Image> flagImage;
    UICache<Label> nameLabel;
};

class UINationalFlag : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/NationalFlagSetting";
    UINationalFlag() = default;
    UINationalFlag(const UINationalFlag& other) : FullPopupBase(other) {}
    // Raised by a save with the flag picked.
    std::function<void(std::shared_ptr<const Model::NationalFlag>)> Saved;
    void Awake() override;
    void OpenPopupMenu() override;
    void OnSaveButtonClicked();
    const std::vector<NationalFlagRow>& Rows() const { return *data; }
    Button* SaveButton() const { return saveButton.Get(); }

private:
    void Bind();
    void OnDataSelected(NationalFlagListItemData* row);
    UICache<Button> saveButton;
    UICache<LoopScrollRect<NationalFlagRow>> scroll;
    std::shared_ptr<std::vector<NationalFlagRow>> data = std::make_shared<std::vector<NationalFlagRow>>();
};

// ---- the title's views ----

// A title's slot in the manager's title tab: icon and name, or the holder; the applicants' badge.
class UIThroneTitleElement : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Velkaran_Setting_Position_Item";
    UIThroneTitleElement() = default;
    UIThroneTitleElement(const UIThroneTitleElement& other) : UIMonoObject(other) {}
    EventHandler<EventArgs<int32_t>> OnClicked;
    void Awake() override;
    void OnDestroy() override;
    void Setup(const Model::ThroneTitle& title);
    void Bind(const Model::World::ThroneTitleState& state);
    int32_t TitleID() const { return throneTitleID; }
    Label* UserName() const { return userNameLabel.Get(); }
    Motor::Transform* AppliedBadge() const { return appliedInfoPanel.root.Get(); }

    // The applicants' badge.
    struct AppliedInfoPanel {
        Motor::Ref<Motor::Transform> root;
        UICache<Label> numLabel;
        void SetActive(bool active) const;
        // Shown exactly when someone applied, with the count.
        void SetAppliedCount(int32_t count) const;
    };

private:
    UICache<Button> button;
    UICache<Image> iconImage;
    UICache<Label> nameLabel, userNameLabel;
    UICache<UserProfileImage> portrait;
    AppliedInfoPanel appliedInfoPanel;
    int32_t throneTitleID = 0;
    std::function<void()> unsubscribe;
};

// The card of a title: icon, name, up to three modifiers, the holder with his alliance tag, and the time
// until the title may be given again.
class UIThroneTitleLeaflet : public UIMonoObject {
public:
    struct ModifierTexts {
        UICache<Label> nameLabel, valueLabel;
        void Bind(const Model::ThroneTitleModifier& modifier, bool isBuff);
        void SetEmpty();
    };
    UIThroneTitleLeaflet() = default;
    UIThroneTitleLeaflet(const UIThroneTitleLeaflet& other) : UIMonoObject(other) {}
    void Awake() override;
    void LateUpdate() override;
    void Setup(std::shared_ptr<const Model::ThroneTitle> title);
    void BindDefaults();
    void Bind();
    std::shared_ptr<const Model::ThroneTitle> Title() const { return throneTitle; }
    std::shared_ptr<Model::World::ThroneTitleState> TitleState;
    const std::array<ModifierTexts, 3>& Modifiers() const { return uiModifiers; }
    Label* AllianceTag() const { return allianceShortNameLabel.Get(); }
    Label* UserName() const { return userNameLabel.Get(); }
    Label* CoolTime() const { return cooltimeLabel.Get(); }
    Motor::Transform* CoolTimeCaption() const { return cooltimeText.Get(); }
    Motor::Transform* HolderGroup() const { return titledUserGroup.Get(); }

private:
    void BindModifiers();
    std::shared_ptr<const Model::ThroneTitle> throneTitle;
    UICache<Image> iconImage;
    UICache<Label> titleNameLabel, allianceShortNameLabel, userNameLabel, cooltimeLabel;
    Motor::Ref<Motor::Transform> titledUserGroup, cooltimeText;
    UICache<UserProfileImage> portrait;
    std::array<ModifierTexts, 3> uiModifiers;
};

class UIThroneTitleLeafletPopup : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = SceneScreens::UIThroneTitleLeafletPopup.path.data();
    UIThroneTitleLeafletPopup() = default;
    UIThroneTitleLeafletPopup(const UIThroneTitleLeafletPopup& other) : SemiPopupBase(other) {}
    void Awake() override;
    void Open(int32_t titleID);
    void Open(const std::shared_ptr<Model::World::ThroneTitleState>& state);
    void OpenPopupMenu() override {}
    UIThroneTitleLeaflet* Leaflet() const { return leaflet.Get(); }

private:
    UICache<UIThroneTitleLeaflet> leaflet;
};

} // namespace Tarnwick::Skarvo::Client
