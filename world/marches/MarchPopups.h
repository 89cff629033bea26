#pragma once

// The small popups that act on or show one march: the troop information (owner, heroes, one row per troop
// kind), the speed-up items of a march with its countdown, the scout confirmation with the travel time and
// the recent-report shortcut, and the team icon picker of a saved formation. Each opener keeps one
// instance and reuses it. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "core/DateTime.h"
#include "data/ModifierTrait.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "hud/SceneScreens.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/PopupMenuBase.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class Item;
class TeamIconData;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::World {
class HeroAppearance;
class March;
class MarchTroopInfo;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class Button;
class CommonIcon;
class Image;
class Label;
class UserProfileImage;

// ---- troop information ----

struct MarchTroopRow {
    int32_t TroopID = 0;
    int32_t Count = 0;
};
using MarchTroopRowPtr = std::shared_ptr<MarchTroopRow>;

class MarchTroopInfoItem : public ListItem<MarchTroopRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/City_Info_Item";
    MarchTroopInfoItem() = default;
    MarchTroopInfoItem(const MarchTroopInfoItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const MarchTroopRowPtr& row) override;

private:
    UICache<Label> name, num;
    UICache<Image> icon;
    UICache<Image> tier; // the tier's mark before the troop's picture
};

class MarchTroopInfoPopup : public PopupMenuBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "MarchTroopInfoPopup",
                                              .path = "UI_Prefabs/World/Popup_TroopInfo",
                                              .kind = HudScreenLoadKind::Popup,
                                              .scenes = ScreenScene::World};
    static constexpr const char* AssetPath = Screen.path.data();
    using Heroes = std::vector<std::shared_ptr<Model::World::HeroAppearance>>;

    MarchTroopInfoPopup() = default;
    MarchTroopInfoPopup(const MarchTroopInfoPopup& other) : PopupMenuBase(other) {}

    void Awake() override;
    void Setup(const std::string& allianceShortName, const std::string& userName, const Heroes& heroes,
               const std::map<int32_t, int32_t>& troops);
    void ShowTroopInfo(int64_t marchID);
    void OnCompleteMarchTroopInfo(const std::shared_ptr<Model::World::MarchTroopInfo>& info);

    Label* AllianceLabel() const { return allianceNameLabel.Get(); }
    Label* UserLabel() const { return userNameLabel.Get(); }
    Label* TotalLabel() const { return troopTotalCountLabel.Get(); }
    Motor::GameObject* HeroSlotParent() const { return heroSlotParent.Get(); }
    Motor::Transform* TroopList() const { return troopList.Get(); }
    const std::vector<MarchTroopRowPtr>& Rows() const { return *rows; }
    // The hero shown in each slot (0 for an empty one).
    std::vector<int32_t> ShownHeroes() const;

private:
    void FillRows(const std::map<int32_t, int32_t>& troops);
    void ShowHeroes(const Heroes& heroes);

    UICache<Label> allianceNameLabel, userNameLabel, troopTotalCountLabel;
    Motor::Ref<Motor::GameObject> heroSlotParent;
    std::vector<Motor::Ref<Motor::Transform>> heroSlots;
    std::vector<int32_t> shownHeroes;
    UICache<LoopScrollRect<MarchTroopRowPtr>> grid;
    // The troop list and its place under the hero slots as the template lays it out; without heroes it
    // reaches up to the top of their area, which would stand empty.
    Motor::Ref<Motor::Transform> troopList;
    Motor::Vector2 listSize, listPosition;
    float heroAreaTop = 0.0f;
    std::shared_ptr<std::vector<MarchTroopRowPtr>> rows = std::make_shared<std::vector<MarchTroopRowPtr>>();
};

// ---- speed-up items ----

struct MarchBuffRow {
    std::shared_ptr<const Model::Item> Item;
    std::function<void(const Model::Item&)> Action;
};
using MarchBuffRowPtr = std::shared_ptr<MarchBuffRow>;

class MarchBuffItem : public ListItem<MarchBuffRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Building/City_Buff_Item_02";
    MarchBuffItem() = default;
    MarchBuffItem(const MarchBuffItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const MarchBuffRowPtr& row) override;

    // The item's picture in the row's slot.
    CommonIcon* Icon() const { return icon; }

private:
    UICache<Label> title, description, price, useText;
    Motor::Ref<Motor::GameObject> cashButton, useButton;
    CommonIcon* icon = nullptr;
};

class UIMarchBuffPopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIMarchBuffPopup",
                                              .path = "UI_Prefabs/World/Popup_MarchItem",
                                              .kind = HudScreenLoadKind::Popup,
                                              .scenes = ScreenScene::World};
    static constexpr const char* AssetPath = Screen.path.data();

    UIMarchBuffPopup() = default;
    UIMarchBuffPopup(const UIMarchBuffPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Setup(Model::ModifierTrait itemModifierTrait, const Model::World::March& march);
    void Setup(Model::ModifierTrait itemModifierTrait, int64_t marchID, DateTime endTime,
               Model::World::MarchStatus marchStatus);
    static bool VerifyMyMarch(int64_t targetMarchID);
    // Also a march of the player's alliance or one of its rallies' participants.
    static bool VerifyAllianceMarch(int64_t targetMarchID);
    void Refresh(int64_t marchID, Model::World::MarchStatus status, DateTime endTime);
    void OnBuyAndUse(const Model::Item& item);
    // The countdown step at the model clock.
    void Step(DateTime now);

    std::function<bool(int64_t)> VerifyMarch;
    const std::vector<MarchBuffRowPtr>& Rows() const { return *rows; }
    Label* TimeLabel() const { return timeLabel.Get(); }
    int64_t MarchID() const { return marchID; }

private:
    void SetItemDatas();
    void WriteTime(DateTime now);

    UICache<Label> timeLabel;
    UICache<LoopScrollRect<MarchBuffRowPtr>> scroll;
    std::shared_ptr<std::vector<MarchBuffRowPtr>> rows = std::make_shared<std::vector<MarchBuffRowPtr>>();
    int64_t marchID = 0;
    Model::World::MarchStatus marchStatus = Model::World::MarchStatus::Invalid;
    DateTime endTime;
    Model::ModifierTrait itemTrait = Model::ModifierTrait::ShortenMarchRate;
    bool counting = false;
};

// ---- scout ----

class UIMarchScoutPopup : public SemiPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIMarchScoutPopup",
                                              .path = "UI_Prefabs/World/Popup_Scout",
                                              .kind = HudScreenLoadKind::Popup,
                                              .scenes = ScreenScene::World};
    static constexpr const char* AssetPath = Screen.path.data();
    // The last report kept for a tile: when it was sent and its mail.
    struct Report {
        DateTime SendTime;
        int64_t MailID = 0;
    };

    UIMarchScoutPopup() = default;
    UIMarchScoutPopup(const UIMarchScoutPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void LateUpdate() override;
    void Setup(std::shared_ptr<Model::UserAppearance> user, Model::World::Coordinate coordinate,
               std::function<void()> confirmAction);
    void Setup(int32_t allianceID, Model::World::Coordinate coordinate, std::function<void()> confirmAction);
    void Setup(Model::World::Coordinate coordinate, std::function<void()> confirmAction);
    void UpdateLayout(DateTime now);
    void Step(DateTime now);
    void OnClickRecent();
    void BeginScout();

    // The report store of the mail screens; none kept without one.
    static std::function<std::optional<Report>(Model::World::Coordinate)>& ReportSource();
    std::function<void(Model::World::Coordinate)> OpenScout;

    Motor::GameObject* RecentButton() const { return recentButton.Get(); }
    Motor::GameObject* CancelButton() const { return subCloseButton.Get(); }
    Label* RecentTime() const { return recentTime.Get(); }
    Label* TravelTime() const { return time.Get(); }
    Label* UserName() const { return userName.Get(); }
    Label* UserLevel() const { return userLevel.Get(); }
    Label* CoordinateLabel() const { return coordinateLabel.Get(); }
    Label* AllianceLabel() const { return allianceNameLabel.Get(); }
    UserProfileImage* Portrait() const { return portrait.Get(); }
    int64_t MailID() const { return mailID; }

private:
    std::shared_ptr<Model::UserAppearance> userAppearance;
    Model::World::Coordinate coordinate;
    std::function<void()> confirmAction;
    int32_t allianceID = 0;
    UICache<Label> userLevel, allianceNameLabel, userName, coordinateLabel, time, recentTime,
        descriptionLabel;
    Motor::Ref<Motor::GameObject> recentButton, subCloseButton;
    Motor::Ref<UserProfileImage> portrait;
    int64_t mailID = -1;
    DateTime recentEndTime = DateTime::MinValue;
    DateTime sendTime = DateTime::MinValue;
};

// ---- team icons ----

class UITroopTeamIconItem : public UIMonoObject {
public:
    UITroopTeamIconItem() = default;
    UITroopTeamIconItem(const UITroopTeamIconItem& other) : UIMonoObject(other) {}
    void Awake() override;
    void OnEnter(std::shared_ptr<const Model::TeamIconData> row);
    void SetActiveSelctionMark(bool on);
    bool IsMarked() const;
    void Click();

    std::shared_ptr<const Model::TeamIconData> Data;
    std::function<void(UITroopTeamIconItem*)> OnClick;

private:
    Motor::Ref<Motor::GameObject> select;
    UICache<Image> icon;
};

// The picker's grid: one cell per row, made once; one cell marked at a time.
class UITeamIconScrollControl : public UIMonoObject {
public:
    UITeamIconScrollControl() = default;
    UITeamIconScrollControl(const UITeamIconScrollControl& other) : UIMonoObject(other) {}

    // The cell asset the grid makes its cells from.
    void SetItem(std::string path) { itemPath = std::move(path); }
    // The scroll view's content container, or the grid itself without one.
    Motor::Transform* Contents() const;
    // A cell for the row, its taps routed to SelectEvent; null when the asset cannot be made.
    UITroopTeamIconItem* AddItem(std::shared_ptr<const Model::TeamIconData> row);
    // Marks the tapped cell, and only it.
    void SelectEvent(UITroopTeamIconItem* cell);

    UITroopTeamIconItem* SelectedItem() const { return selected.Get(); }
    const std::vector<Motor::Ref<UITroopTeamIconItem>>& Cells() const { return cells; }
    // Raised after the marked cell changed.
    std::function<void()> SelectionChanged;

private:
    std::string itemPath;
    std::vector<Motor::Ref<UITroopTeamIconItem>> cells;
    Motor::Ref<UITroopTeamIconItem> selected;
};

class UIPopupTeamIcon : public SemiPopupBase {
public:
    static constexpr const char* AssetPath = SceneScreens::UIPopupTeamIcon.path.data();
    static constexpr const char* CellPath = "UI_Prefabs/Troop/TeamIcon_Item";

    UIPopupTeamIcon() = default;
    UIPopupTeamIcon(const UIPopupTeamIcon& other) : SemiPopupBase(other) {}

    void Awake() override;
    void Init(std::function<void(const Model::TeamIconData&)> confirm) { confirmFunc = std::move(confirm); }
    void OnClickConfirm();

    UITeamIconScrollControl* Scroll() const { return scroll.Get(); }
    const std::vector<Motor::Ref<UITroopTeamIconItem>>& Cells() const;
    UITroopTeamIconItem* SelectedItem() const;
    Button* ConfirmButton() const { return confirmButton.Get(); }

private:
    // The confirm button is grey while no icon is marked: there is no row to report yet.
    void RefreshConfirm();

    std::function<void(const Model::TeamIconData&)> confirmFunc;
    UICache<Button> confirmButton;
    Motor::Ref<UITeamIconScrollControl> scroll;
};

} // namespace Tarnwick::Skarvo::Client
