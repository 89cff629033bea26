#pragma once

// The attendance (log-in reward) screen: one row per turn of the player's current attendance event, the
// received ones marked, a countdown to the next day on the next turn, and a last row with the final reward
// of the next event. Every opening rebuilds the rows from the model; a countdown reaching zero rebuilds
// them too. It sends nothing: the daily check belongs to the attendance controller. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/DateTime.h"
#include "core/scene/UIMonoObject.h"
#include "hud/SceneScreens.h"
#include "ui/popups/FullPopupBase.h"
#include "ui/popups/ITooltipContent.h"

namespace Tarnwick::Skarvo::Model {
class AttendanceEvent;
class AttendanceEventReward;
class Item;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class CommonIcon;
class Label;

class AttendanceItemTooltipDesc : public UIMonoObject, public ITooltipContent {
public:
    AttendanceItemTooltipDesc() = default;
    AttendanceItemTooltipDesc(const AttendanceItemTooltipDesc& other) : UIMonoObject(other) {}

    void SetItem(const Model::AttendanceEventReward& reward);
    std::pair<std::optional<std::string>, std::optional<std::string>> GetNameDescTuple() override {
        return {};
    }
    Motor::Transform* GetAnchorTransform() override { return transform(); }
    std::int32_t GetID() override;

private:
    std::shared_ptr<const Model::Item> item;
};

class AttendancePopupItem : public UIMonoObject {
public:
    AttendancePopupItem() = default;
    AttendancePopupItem(const AttendancePopupItem& other) : UIMonoObject(other) {}

    void Awake() override;
    void Update() override;
    void SetReward(const Model::AttendanceEvent& data, std::int32_t turn, bool isNextEventReward);

    std::function<void()> RefreshPopupItems;
    bool Received() const { return received; }
    bool TimerShown() const { return counting; }

private:
    UICache<Motor::GameObject> bg;
    UICache<Motor::GameObject> availableTag;
    UICache<Motor::GameObject> finishedTag;
    UICache<Label> tagTitleLabel;
    UICache<Motor::GameObject> checkIcon;
    UICache<Motor::GameObject> finishedTitleTransform;
    UICache<Motor::GameObject> timerTransform;
    UICache<Label> timeLabel;
    UICache<Motor::Transform> itemTransform;
    bool received = false;
    bool counting = false;
    DateTime target;
};

class AttendancePopup : public FullPopupBase {
public:
    static constexpr const ScreenDeclaration& Screen = SceneScreens::AttendancePopup;
    static constexpr const char* AssetPath = Screen.path.data();
    static constexpr const char* RowPath = "UI_Prefabs/Common/ActivityReward_List_0";

    AttendancePopup() = default;
    AttendancePopup(const AttendancePopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void OpenPopupMenu() override;
    void InitItems();

private:
    AttendancePopupItem* MakeRow(bool large);

    UICache<Motor::Transform> listTransform;
    UICache<Label> descriptionLabel;
};

} // namespace Tarnwick::Skarvo::Client
