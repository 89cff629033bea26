#pragma once

// The reinforcements of one place (the player's castle, an ally's castle, an alliance building, a throne
// post): every march of the player's alliance stationed there or on its way, the units and troops stationed
// against the player's reinforcement capacity, one action per row (speed up, withdraw or send back), the
// troops of a row on a tap, and a button that sends a new reinforcement from the march composer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/ScreenDeclaration.h"
#include "core/DateTime.h"
#include "engine/Ref.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchTrait.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceMarchInfo;
}

namespace Tarnwick::Skarvo::Client {

class Label;
class TileModel;
class UserProfileImage;
class UIReinforcementsPopup;

struct UIReinforcementsListData {
    UIReinforcementsListData(std::shared_ptr<Model::AllianceMarchInfo> info, UIReinforcementsPopup* popup);
    std::shared_ptr<Model::AllianceMarchInfo> currentMarchInfo;
    UIReinforcementsPopup* reinforcementPopup = nullptr;
    DateTime marchEndTime;
    Model::World::MarchStatus marchStatus = Model::World::MarchStatus::Invalid;
    bool IsMine = false;
    int64_t marchID = 0;
    Model::World::Coordinate destination;
    std::string guildName;
    std::string userName;
    int32_t troopNum = 0;
};
using ReinforcementRowPtr = std::shared_ptr<UIReinforcementsListData>;

// Which single action a row offers.
enum class ReinforcementAction { None, SpeedUp, Withdraw, SendBack };

class UIReinforcementsListItem : public ListItem<ReinforcementRowPtr> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/World/Increase_List_Item";
    UIReinforcementsListItem() = default;
    UIReinforcementsListItem(const UIReinforcementsListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const ReinforcementRowPtr& row) override;
    void LateUpdate() override;
    // The countdown once a second: "{hours incl. days}:{mm}:{ss}"; past the arrival, the stationed mark.
    void Tick(DateTime now);
    static ReinforcementAction ActionOf(const UIReinforcementsListData& row,
                                        Model::World::Coordinate ownCity);
    static std::string Remaining(TimeSpan left);
    // The row's portrait, the first in the row (found on first use).
    UserProfileImage* Profile();

private:
    UICache<Label> guildName, userName, troopNum, timeText;
    UICache<UserProfileImage> profile;
    Motor::Ref<Motor::GameObject> speedupBtn, dismissBtn, withdrawBtn, wait, time;
    float secondTimer = 0.0f;
    bool counting = false;
};

class UIReinforcementsPopup : public FullPopupBase {
public:
    static constexpr ScreenDeclaration Screen{.popupType = "UIReinforcementsPopup",
                                              .path = "UI_Prefabs/World/Increase_List",
                                              .kind = HudScreenLoadKind::Popup,
                                              .scenes = ScreenScene::World};
    static constexpr const char* AssetPath = Screen.path.data();
    UIReinforcementsPopup() = default;
    UIReinforcementsPopup(const UIReinforcementsPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Setup(TileModel* model);
    void InitScroll();
    void OnClickReinforcement();
    void OnMarchInfo(const std::shared_ptr<Model::AllianceMarchInfo>& info);

    // What the rows do through the scene: the speed-up popup, the troop information, the composer.
    std::function<void(const Model::AllianceMarchInfo&)> OpenSpeedUp;
    std::function<void(const UIReinforcementsListData&)> OpenTroopInfo;
    std::function<void(const std::string& name, Model::World::Coordinate, int32_t familyID)> OpenComposer;
    void Withdraw(const UIReinforcementsListData& row);
    void SendBack(const UIReinforcementsListData& row);

    const std::vector<ReinforcementRowPtr>& Rows() const { return *scrollData; }
    Label* UnitCount() const { return armyUnitCnt.Get(); }
    Label* TroopsCurrent() const { return troopsCurrentNum.Get(); }
    Label* TroopsMax() const { return troopsMaxNum.Get(); }
    Label* LocationText() const { return locationText.Get(); }

private:
    Motor::Ref<TileModel> targetModel;
    UICache<Label> guildText, nameText, locationText, armyUnitText, armyUnitCnt, troopsText, troopsCurrentNum,
        troopsMaxNum;
    UICache<LoopScrollRect<ReinforcementRowPtr>> scroll;
    std::shared_ptr<std::vector<ReinforcementRowPtr>> scrollData =
        std::make_shared<std::vector<ReinforcementRowPtr>>();
};

} // namespace Tarnwick::Skarvo::Client
