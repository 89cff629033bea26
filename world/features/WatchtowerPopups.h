#pragma once

// The watchtower's screens. UIWatchtowerInfoPopup lists every incoming march the player has not ignored and
// that is more than a second from arrival, in march id order with later alerts appended, each row showing
// what the player's watchable level (the IncomingInfo status the watchtower grants) reveals: the sender's
// level, the countdown, the origin, the troop band or count. A row opens the march detail, jumps to the
// origin or destination, or ignores the alert for good. UIWatchtowerDetailPopup shows one march with the
// same header, its troops and heroes (each section locked below the watchtower level that reveals it) and,
// for a rally, its participants. The HUD scene makes the list and refreshes it on every alert change.
// Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "hud/HudScreens.h"
#include "hud/SceneScreens.h"
#include "hud/UIUserProfile.h"
#include "model/records/MarchAlert.h"
#include "model/world/Coordinate.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"
#include "world/features/FeatureRows.h"

namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
class WarRally;
class WarRallyParticipant;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Slider;

struct UIAlertListData {
    UIAlertListData(int64_t marchID, std::function<void(const Model::MarchAlert&)> onClickItem,
                    std::function<void(UIAlertListData&)> finish,
                    std::function<void(const Model::MarchAlert&)> ignored)
        : AlertMarchID(marchID), OnClickItemEvent(std::move(onClickItem)), FinishEvent(std::move(finish)),
          Ignored(std::move(ignored)) {}
    int64_t AlertMarchID = 0;
    std::function<void(const Model::MarchAlert&)> OnClickItemEvent;
    std::function<void(UIAlertListData&)> FinishEvent;
    std::function<void(const Model::MarchAlert&)> Ignored;
};
using UIAlertRowPtr = std::shared_ptr<UIAlertListData>;

class UIAlertInformationListItem : public ListItem<UIAlertRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/WatchTower_Info_Item";
    static constexpr const char* HiddenString = "???";
    enum class TitleTypes { War = 0, Attack = 1, Scout = 2, Support = 3, Count = 4 };

    UIAlertInformationListItem() = default;
    UIAlertInformationListItem(const UIAlertInformationListItem& other) : ListItem(other) {}

    void Initialize() override;
    void OnEnter(const UIAlertRowPtr& row) override;
    void LateUpdate() override;
    void SetLord(const std::string& name, int32_t level);
    void SetRallyParticipant(const Model::World::WarRallyParticipant& participant);
    void SetActiveDetailButton(bool on);
    void OnClickIgnoreButton();
    void OnOkIgnore();

    static TitleTypes GetTitleTypes(Model::MarchAlertTrait trait);
    // The troop total's text at a watchable level: hidden below 4, the band from 4 to 6, exact from 7.
    static std::string TroopScaleText(int32_t total, int32_t watchableLevel);
    // The total a row shows (a rally's whole count; the band's bound at levels up to 6).
    static int32_t ShownTotal(const Model::MarchAlert& alert, int32_t watchableLevel);

    const std::shared_ptr<Model::MarchAlert>& CurrentAlert() const { return currentAlert; }
    Label* LordName() const { return lordName.Get(); }
    Label* OriginLabel() const { return originCoordLabel.Get(); }
    Label* DestinationLabel() const { return destinationCoordLabel.Get(); }
    Label* TimeText() const { return marchingTimeText.Get(); }
    Label* TroopScale() const;
    Motor::Transform* Title(TitleTypes type) const;
    const std::optional<Model::World::Coordinate>& OriginCoord() const { return originCoord; }

private:
    void Navigate(const std::optional<Model::World::Coordinate>& target);

    struct UIAlertInformationTitle {
        Motor::Ref<Motor::Transform> root;
        UICache<Label> title, troopScale;
    };
    UIAlertInformationTitle alertTitles[4];
    UICache<Label> lordName, originCoordLabel, destination, destinationCoordLabel, marchingTimeText;
    UICache<Slider> marchingTimeSlider;
    UICache<Button> detailButton, ignoreButton;
    std::shared_ptr<Model::MarchAlert> currentAlert;
    int32_t watchableLevel = 0;
    std::optional<Model::World::Coordinate> originCoord, destinationCoord;
};

// One participant of an incoming rally (the detail's participant list).
struct RallyPlayerListData {
    RallyPlayerListData() = default;
    // The participant's name, castle level and portrait copied.
    explicit RallyPlayerListData(std::shared_ptr<Model::World::WarRallyParticipant> participant);
    void Select() { Selected = true; }
    void Unselect() { Selected = false; }

    std::shared_ptr<Model::World::WarRallyParticipant> CacheRallyParticipant;
    std::function<void()> SelectAction;
    std::string Name;
    int32_t CastleLevel = 0;
    int32_t Portrait = 0;
    bool Selected = false;
};
using RallyPlayerRowPtr = std::shared_ptr<RallyPlayerListData>;

class UIRallyPlayerListElement : public ListItem<RallyPlayerRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Mail/Player_Item";
    UIRallyPlayerListElement() = default;
    UIRallyPlayerListElement(const UIRallyPlayerListElement& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const RallyPlayerRowPtr& row) override;
    void LateUpdate() override;

    // The element's tap: the bound data's action; nothing without data.
    void Click();
    Motor::GameObject* SelectedObject() const { return selectedObject.Get(); }
    Label* LevelLabel() const { return levelLabel.Get(); }

private:
    UICache<Label> levelLabel;
    UICache<UserProfileImage> profileImage;
    Motor::Ref<Motor::GameObject> selectedObject;
};

class UIWatchtowerDetailPopup : public FullPopupBase {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/Watchtower_Detail";
    UIWatchtowerDetailPopup() = default;
    UIWatchtowerDetailPopup(const UIWatchtowerDetailPopup& other) : FullPopupBase(other) {}

    std::function<void(const Model::MarchAlert&)> AlertIgnored;

    void Awake() override;
    void Open(int64_t marchID);
    void Refresh();
    // The watchtower level that grants a watchable level (0 when none does).
    static int32_t GetWatchtowerLevel(int32_t watchableLevel);
    // Selects `data` among the participants (none selected when it is not one of them).
    void SelectData(const RallyPlayerListData* data);

    int64_t MarchID() const { return marchID; }
    UIAlertInformationListItem* Header() const { return alertInformation.Get(); }
    const std::vector<FeatureTroopRowPtr>& Troops() const { return *troops; }
    // The heroes shown, as "Name Lv.N", one per row under the hero list.
    const std::vector<std::string>& Heroes() const { return heroes; }
    Motor::Transform* HeroList() const { return heroRowParent.Get(); }
    const std::vector<RallyPlayerRowPtr>& Participants() const { return *participants; }
    Label* TroopLockLabel() const { return troopLockLabel.Get(); }
    Label* HeroLockLabel() const { return heroLockLabel.Get(); }
    Motor::Transform* HeroInfoGroup() const { return heroInfoGroup.Get(); }
    // The header's second portrait frame and its participant count badge, shown only for a rally.
    const std::array<Motor::Ref<Motor::GameObject>, 2>& RallyFrames() const { return rallyFrames; }
    // The badge's label: nothing writes it, it keeps the template's text.
    Label* RallyPlayerCountLabel() const { return rallyPlayerCountLabel.Get(); }

private:
    using HeroRows = std::vector<std::shared_ptr<const Model::World::HeroAppearance>>;
    void BindAllTroops(const std::vector<std::pair<int32_t, int32_t>>& troopRows, const HeroRows& heroList);
    void BindHero(const HeroRows& heroList);
    // Shows (or hides) the participant list and both rally frames of the header.
    void SetRally();
    void SetNoRally();
    void BindRallyParticipants(const Model::World::WarRally& rally);
    void BindParticipant(const std::shared_ptr<Model::World::WarRallyParticipant>& participant);

    int64_t marchID = 0;
    Motor::Ref<UIAlertInformationListItem> alertInformation;
    Motor::Ref<Motor::Transform> troopLockGroup, heroInfoGroup, heroLockGroup, rallyGroup;
    UICache<Label> troopLockLabel, heroLockLabel;
    std::array<Motor::Ref<Motor::GameObject>, 2> rallyFrames;
    UICache<Label> rallyPlayerCountLabel;
    Motor::Ref<Motor::Transform> heroRowParent;
    UICache<LoopScrollRect<FeatureTroopRowPtr>> troopList;
    UICache<LoopScrollRect<RallyPlayerRowPtr>> rallyPlayerList;
    std::shared_ptr<std::vector<FeatureTroopRowPtr>> troops =
        std::make_shared<std::vector<FeatureTroopRowPtr>>();
    std::vector<std::string> heroes;
    std::shared_ptr<std::vector<RallyPlayerRowPtr>> participants =
        std::make_shared<std::vector<RallyPlayerRowPtr>>();
};

class UIWatchtowerInfoPopup : public FullPopupBase, public HudScreens::IWatchtowerInfoPopup {
public:
    static constexpr const char* AssetPath = SceneScreens::UIWatchtowerInfoPopup.path.data();
    UIWatchtowerInfoPopup() = default;
    UIWatchtowerInfoPopup(const UIWatchtowerInfoPopup& other) : FullPopupBase(other) {}

    // Raised after an alert was ignored.
    std::function<void()> Modified;

    void Awake() override;
    void OpenPopupMenu() override;
    void ClosePopupMenu() override;
    void Refresh() override;
    void OnAlertIgnored(const Model::MarchAlert& alert);
    // A row's alert arrived: the list is refreshed.
    void OnRemovedListItem(UIAlertListData& row);

    // An alert the list shows: not ignored and at least a second from arrival.
    static bool IsValidMarchAlert(const Model::MarchAlert& alert);
    const std::vector<UIAlertRowPtr>& Rows() const { return *uiAlertItems; }
    UIWatchtowerDetailPopup* DetailPopup() const { return detailPopup.Get(); }

private:
    void SetupList();
    void UpdateList();
    UIAlertRowPtr MakeRow(int64_t marchID);
    void OnClickedAlertDetail(const Model::MarchAlert& alert);

    std::shared_ptr<std::vector<UIAlertRowPtr>> uiAlertItems = std::make_shared<std::vector<UIAlertRowPtr>>();
    UICache<LoopScrollRect<UIAlertRowPtr>> listScroll;
    Motor::Ref<UIWatchtowerDetailPopup> detailPopup;
};

} // namespace Tarnwick::Skarvo::Client
