#pragma once

// The alliance's relations toward other alliances, grouped by kind (Union, Friendly, Enemy) and the union
// requests other alliances sent: each group a foldable header, at most one open at a time. From a row the
// Master ends a relation or accepts a request; tapping a row asks for that alliance's card and raises
// OpenRelationshipPopup with it. The top line counts the relationship changes left today.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceDiplomacy;
struct AllianceLeaflet;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class UIAllianceFlagPreset;

// The text keys of the relation kinds; any other value reads as Neutral.
struct AllianceDiplomacyTraitExtensions {
    static const char* GetTitleTextKey(Model::AllianceDiplomacyTrait trait);
    static const char* GetDescTextKey(Model::AllianceDiplomacyTrait trait);
};

// One list row: a group header (with its kind, none for the requests) or an alliance of that group.
struct AllianceDiplomacyListItemData {
    using Ptr = std::shared_ptr<AllianceDiplomacyListItemData>;
    std::function<void(int32_t)> RequestRelationAction;
    std::function<void(AllianceDiplomacyListItemData&)> ChangedFoldAction;
    std::function<void()> ChangedDiplomacyAction;
    bool IsGroupView = false;
    std::optional<Model::AllianceDiplomacyTrait> Trait;
    std::shared_ptr<Model::AllianceDiplomacy> Diplomacy;
    bool Foldout = false;

    static Ptr CreateGroupData(std::optional<Model::AllianceDiplomacyTrait> trait,
                               std::function<void(AllianceDiplomacyListItemData&)> fold);
    static Ptr CreateItemData(std::optional<Model::AllianceDiplomacyTrait> trait,
                              std::shared_ptr<Model::AllianceDiplomacy> diplomacy,
                              std::function<void(int32_t)> relation, std::function<void()> changed);
    void SwitchFoldState();
    void SetFold();
    void SetFoldout();
};
using AllianceDiplomacyListItemDataPtr = AllianceDiplomacyListItemData::Ptr;

class UIAllianceDiplomacyGroupItem : public UIMonoObject {
public:
    static constexpr float Height = 140.0f;
    UIAllianceDiplomacyGroupItem() = default;
    UIAllianceDiplomacyGroupItem(const UIAllianceDiplomacyGroupItem& other) : UIMonoObject(other) {}
    void Awake() override;
    // Looks up the nodes once (the row may bind the widget before it was ever active).
    void FindNodes();
    void Bind(const AllianceDiplomacyListItemDataPtr& data, Controller::GameController& game);
    Label* Title() const { return titleLabel.Get(); }
    Label* Count() const { return countLabel.Get(); }

private:
    bool found = false;
    UICache<Label> titleLabel, countLabel;
    UICache<Motor::Transform> arrow;
    AllianceDiplomacyListItemDataPtr cacheData;
};

class UIAllianceDiplomacyItem : public UIMonoObject {
public:
    static constexpr float Height = 250.0f;
    UIAllianceDiplomacyItem() = default;
    UIAllianceDiplomacyItem(const UIAllianceDiplomacyItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void FindNodes();
    void Bind(const AllianceDiplomacyListItemDataPtr& data, Controller::GameController& game);
    // The Master ends the relation after a confirmation and while changes remain today.
    void OnRemoveButtonAction();
    // The Master accepts a request: a union place and a change must be left, then a confirmation.
    void OnAcceptButtonAction();

    SafeEvent<void*, EventArgs<>&> Removed, Accepted, Selected;
    Button* RemoveButton() const { return removeButton.Get(); }
    Button* AcceptButton() const { return acceptButton.Get(); }
    const AllianceDiplomacyListItemDataPtr& CacheData() const { return cacheData; }

private:
    bool found = false;
    UICache<UIAllianceFlagPreset> flagPreset;
    UICache<Label> shortNameLabel, nameLabel, masterNameLabel, membersLabel, powerLabel, languageCodeLabel;
    UICache<Button> removeButton, acceptButton, selectButton;
    AllianceDiplomacyListItemDataPtr cacheData;
    Controller::GameController* game = nullptr;
};

class AllianceDiplomacyListItem : public ListItem<AllianceDiplomacyListItemDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_DiplomacyListItem";
    AllianceDiplomacyListItem() = default;
    AllianceDiplomacyListItem(const AllianceDiplomacyListItem& other) : ListItem(other) {}
    void Awake() override;
    void Initialize() override;
    void OnEnter(const AllianceDiplomacyListItemDataPtr& data) override;
    UIAllianceDiplomacyGroupItem* GroupItem() const { return groupItem.Get(); }
    UIAllianceDiplomacyItem* Item() const { return item.Get(); }

private:
    bool isLoaded = false;
    UICache<Motor::Transform> groupPanel, itemsPanel;
    UICache<UIAllianceDiplomacyGroupItem> groupItem;
    UICache<UIAllianceDiplomacyItem> item;
};

using AllianceDiplomacyScroll = LoopScrollRect<AllianceDiplomacyListItemDataPtr>;

class UIAllianceDiplomacyPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Relationship";
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;

    UIAllianceDiplomacyPopup() = default;
    UIAllianceDiplomacyPopup(const UIAllianceDiplomacyPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    void OpenPopupMenu() override;
    void BindRelationshipGrades();
    void BindDailyRelationshipCount();
    void OnChangedFoldAction(AllianceDiplomacyListItemData& group);
    void OnUpdateDiplomacies();
    void OnRequestRelationAction(int32_t allianceID);
    void OnClickRemoveRequestAllButton();

    SafeEvent<void*, EventArgs<LeafletPtr>&> OpenRelationshipPopup;
    const std::shared_ptr<std::vector<AllianceDiplomacyListItemDataPtr>>& DataSource() const {
        return dataSource;
    }
    Motor::Transform* GroupBottom() const { return groupBottom.Get(); }
    Label* AvailableCount() const { return availableCount.Get(); }
    AllianceDiplomacyScroll* Scroll() const { return scroll.Get(); }

private:
    Controller::GameController& Game() const;
    void Refresh();
    UICache<Label> availableCount;
    UICache<Motor::Transform> availableNode, remainTime, groupBottom;
    UICache<AllianceDiplomacyScroll> scroll;
    std::shared_ptr<std::vector<AllianceDiplomacyListItemDataPtr>> dataSource =
        std::make_shared<std::vector<AllianceDiplomacyListItemDataPtr>>();
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
