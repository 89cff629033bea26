#pragma once

// The world HUD's list of the player's own marches: one row per march with its icon, target, action
// button, remaining time and progress, and a count button that opens and closes the list. What a row
// shows comes from the design table "MarchQueue" by march kind and status. The list only raises events:
// the world HUD forwards row and action taps to the world scene. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "model/world/MarchTrait.h"
#include "ui/controls/LabelButton.h"

namespace Motor {
class Sprite;
}
namespace Tarnwick::Skarvo::Model {
class BinaryReader;
}
namespace Tarnwick::Skarvo::Model::World {
class March;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;
class SlideImage;

enum class MarchButtonType : int32_t { Invalid = 0, Recall = 1, Speed = 2, Return = 3, Check = 4 };
std::string ToString(MarchButtonType type);

class MarchQueueFamily;

// One status entry of a march kind.
class MarchQueue {
public:
    Model::World::MarchStatus MarchStatus = Model::World::MarchStatus::Invalid;
    // The translated description (the table holds its key).
    std::string Desc;
    MarchButtonType ButtonType = MarchButtonType::Invalid;
    Model::World::MarchTrait ID() const;
    const std::string& Icon() const;

    // The first entry of family `id` for the status; null without one. Without the loaded table every kind
    // and status has a plain entry (no text, no icon, the button its status suggests), so a row never lacks
    // one.
    static std::shared_ptr<const MarchQueue> Get(Model::World::MarchTrait id,
                                                 Model::World::MarchStatus status);
    // The table file's rows (presence byte, ID, optional Icon, optional entries). Throws on damaged data.
    static void LoadData(std::span<const uint8_t> content);
    static void SetFamilies(std::vector<std::shared_ptr<MarchQueueFamily>> families);
    static void Clear();
    static std::shared_ptr<MarchQueue> DeserializeFrom(Model::BinaryReader& reader);

    const MarchQueueFamily* family = nullptr;
};

class MarchQueueFamily {
public:
    Model::World::MarchTrait ID = Model::World::MarchTrait::Invalid;
    std::string Icon;
    std::vector<std::shared_ptr<MarchQueue>> QueueDetail;
    static std::shared_ptr<MarchQueueFamily> DeserializeFrom(Model::BinaryReader& reader);
};

// The data behind one row.
class UIMarchQueueFactor {
public:
    using Sprite = std::shared_ptr<const Motor::Sprite>;
    UIMarchQueueFactor() = default;
    UIMarchQueueFactor(int64_t marchID, std::function<void(UIMarchQueueFactor*)> finishEvent)
        : MarchID(marchID), FinishEvent(std::move(finishEvent)) {}

    void SetData(std::shared_ptr<const MarchQueue> entry, int32_t plantationTrait,
                 const Model::World::March& march, std::optional<std::string> targetName);
    void SetTutorialData(std::shared_ptr<const MarchQueue> entry, int32_t plantationTrait,
                         std::string targetName, DateTime updateTime, DateTime endTime, double progress);
    void Update(DateTime now);

    Model::World::MarchStatus Status() const;
    MarchButtonType ButtonType() const;
    bool IsFinish(DateTime now) const { return EndTime < now; }
    int32_t RemainTime(DateTime now) const;
    std::string RemainTimeText(DateTime now) const;
    // From the server-synchronised clock: a speed-up moves the bar at once.
    float Progress(DateTime now) const;

    int64_t MarchID = 0;
    DateTime UpdateTime = DateTime::MinValue;
    Sprite Icon;
    DateTime EndTime;
    std::shared_ptr<const MarchQueue> data;
    double lastProgress = 0;
    TimeSpan shortenTime;
    std::optional<std::string> TargetName;
    bool IsInstantReturned = false;
    std::function<void(UIMarchQueueFactor*)> FinishEvent;

private:
    void SetIcon(int32_t plantationTrait);
};
using MarchQueueFactorPtr = std::shared_ptr<UIMarchQueueFactor>;

class UIMarchQueue : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/HUD/Que_Item";
    UIMarchQueue() = default;
    UIMarchQueue(const UIMarchQueue& other) : UIMonoObject(other) {}

    void InitilizeUI();
    void SetFactor(MarchQueueFactorPtr factor) { Factor = std::move(factor); }
    void Refresh(DateTime now, DateTime syncNow, bool tutorial);
    void Finish();
    void FinishQueue();
    int64_t MarchID() const { return Factor ? Factor->MarchID : -1; }

    std::function<void(UIMarchQueue*)> shortcutClick, clickQueueEvent, finishEvent;
    MarchQueueFactorPtr Factor;
    Label* CurrentActionName() const { return actionName.Get(); }
    Label* Desc() const { return desc.Get(); }
    Label* TimeLabel() const { return timeLabel.Get(); }
    SlideImage* Slide() const { return slide.Get(); }

private:
    UICache<Label> actionName, desc, timeLabel;
    UICache<SlideImage> slide;
    UICache<Image> icon;
};

// The list's open and close button, with the count of the marches the list tracks.
class UISpreadMarchListButton : public LabelButton {
public:
    UISpreadMarchListButton() = default;
    UISpreadMarchListButton(const UISpreadMarchListButton& other) : LabelButton(other) {}
    // The badge "Num_Count"'s label.
    Label* NumberCountLabel();

private:
    UICache<Label> numberCountLabel;
};

class UIMarchQueueList : public UIMonoObject {
public:
    UIMarchQueueList() = default;
    UIMarchQueueList(const UIMarchQueueList& other) : UIMonoObject(other) {}

    void Awake() override;
    void LateUpdate() override;

    void UpdateMarch(int64_t marchID);
    UIMarchQueue* InsertQueue(MarchQueueFactorPtr factor);
    void ForceFinishQueue(int64_t marchID);
    void SetClickMarchQueueEvent(std::function<void(UIMarchQueue*)> handler) {
        OnClickMarchQueue = std::move(handler);
    }
    void SetMarchShortcutClick(std::function<void(UIMarchQueue*)> handler) {
        MarchShortcutClick = std::move(handler);
    }
    void ToggleList();
    // One frame's work with explicit clocks (LateUpdate uses the model clock and the synchronised clock).
    void Step(DateTime now, DateTime syncNow);

    std::function<void(UIMarchQueue*)> OnClickMarchQueue, MarchShortcutClick;
    // The tutorial's world hides a gathering row's time.
    bool IsTutorialScene = false;
    const std::vector<MarchQueueFactorPtr>& Factors() const { return marchQeueuFactors; }
    std::vector<UIMarchQueue*> Rows() const;
    Motor::GameObject* ListParent() const { return listParent.Get(); }
    // The caption the opened list shows while no march of the player's is out ("On/Empty").
    Motor::GameObject* EmptyCaption() const { return emptyCaption.Get(); }
    Label* CountLabel() const;
    // The text of a march's row: the table's, the target's, the map's, or "$$Unknown".
    static std::optional<std::string> DescriptionOf(const MarchQueue& entry,
                                                    const Model::World::March& march);

private:
    void RefreshCount();
    void Remove(UIMarchQueueFactor* factor);

    std::vector<MarchQueueFactorPtr> marchQeueuFactors;
    Motor::Ref<Motor::GameObject> listParent;
    Motor::Ref<Motor::GameObject> emptyCaption;
    Motor::Ref<Motor::Transform> contents;
    Motor::Ref<Motor::GameObject> rowTemplate;
    // The shown rows the container last laid out one under another (-1: lay them out anew).
    int32_t laidRows = -1;
    UICache<UISpreadMarchListButton> SpreadMarchQueueListButton;
};

} // namespace Tarnwick::Skarvo::Client
