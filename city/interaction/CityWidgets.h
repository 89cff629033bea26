/*
 * Declares three view components and one plain record. The components reach scene objects through
 * Ref and UICache and test what Get returns before using it, so a missing child or a destroyed
 * target turns a step into nothing. Their copy constructors hand on only the base part, which
 * leaves a clone with its own default state until it is set up and bound. The record is no scene
 * object: it carries what a requirement asks for and the actions to run for it.
 */
#pragma once

// Small pieces of the city's views: the reward text that flies up over a city happening when its reward is
// taken (UIFlyingItemText), the three-second harvest effect over a production building (ColldectFXDirection),
// the free-finish label of the free-label canvas (UIFreeConstruction) and the record of one requirement of a
// building upgrade (UpgradeRequirement). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/Model.h"
#include "core/scene/BaseTimer.h"
#include "core/scene/UIMonoObject.h"
#include "data/ResourceType.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class Reward;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class SlotModel;

class UIFlyingItemText : public UIMonoObject {
public:
    // The trigger starts the showing, while the clip name is used to look up how long it lasts.
    // Both have to match the animation asset; without the clip the length is taken as 0.
    static constexpr const char* ShowTrigger = "Show";
    static constexpr const char* ClipName = "Flying_ItemText";

    UIFlyingItemText() = default;
    // The target, controls and pending cancel are not copied, so a clone cannot call off the
    // original's wait, and it needs its own LoadComponents and Bind.
    UIFlyingItemText(const UIFlyingItemText& other) : UIMonoObject(other) {}

    void Awake() override;
    // Awake does not call this. It has to run before Bind, which otherwise finds no icon or label
    // to fill and skips them.
    void LoadComponents();
    // Lord experience, else gold, else food, else wood, else the first item, else experience 0.
    void Bind(Client::Scenes::Model* model, const Skarvo::Model::Reward& reward);
    void UpdatePos(Motor::RectTransform* canvas);
    void Appear();

    Client::Scenes::Model* TargetModel() const { return targetModel.Get(); }
    // Appear sets it to false, and nothing else in this class changes it.
    bool IsHide = true;
    Image* Icon() const { return icon.Get(); }
    Label* Amount() const { return amount.Get(); }
    // The sprite name and the text the last Bind chose.
    const std::string& IconName() const { return iconName; }

private:
    Motor::Ref<Client::Scenes::Model> targetModel;
    UICache<Image> icon;
    UICache<Label> amount;
    Motor::Ref<AnimationAssist> animation;
    // Empty until the first Appear; afterwards it clears the flag of the latest wait, which then
    // ends without touching the object.
    std::function<void()> cancelDeactivate;
    std::string iconName;
};

class ColldectFXDirection : public Client::Scenes::Model {
public:
    static constexpr float Duration = 3.0f;

    ColldectFXDirection() = default;
    // The timer is not copied, so a clone of a running effect does not take over its elapsed time.
    ColldectFXDirection(const ColldectFXDirection& other) : Client::Scenes::Model(other) {}

    void Awake() override;
    // Shows the object before starting the timer; LateUpdate does the rest.
    void Play();
    void LateUpdate() override;
    BaseTimer& Timer() { return timer; }

private:
    BaseTimer timer;
};

class UIFreeConstruction : public UIMonoObject {
public:
    UIFreeConstruction() = default;
    UIFreeConstruction(const UIFreeConstruction& other) : UIMonoObject(other) {}

    void Awake() override;
    // Only binds the slot and the action. Making the label visible is a separate SetActive call,
    // which also sets IsUse.
    void Show(SlotModel* target, std::function<void(SlotModel*)> freeAction);
    bool IsSameTargetObject(const SlotModel* target) const;
    void SetActive(bool flag) override;
    void LateUpdate() override;

    bool IsUse = false;
    SlotModel* TargetObject() const { return targetObject.Get(); }

private:
    Motor::Ref<SlotModel> targetObject;
    UICache<Button> button;
    // Shared, so the queue outlives a change in the slot's processor while the label watches it.
    // Null means there is nothing to watch.
    std::shared_ptr<const Skarvo::Model::CityQueue> queue;
    std::function<void(SlotModel*)> action;
};

// The numbers matter: CheckKind accepts everything from 0 to QueueShortage, and
// IsValidResourceKind takes 0 to 3 as the resources. A new kind has to go between those bounds
// with care, or both tests shift in meaning.
enum class RequirementType : int32_t {
    None = -1,
    Food = 0,
    Wood = 1,
    Iron = 2,
    Mana = 3,
    Item = 4,
    BuildingLevel = 5,
    QueueShortage = 6,
    Max = 7,
};

class UpgradeRequirement {
public:
    using ClickAction = std::function<void(Client::Scenes::Model*)>;
    using RefreshAction = std::function<void()>;
    using NavigateAction = std::function<void(Skarvo::Model::ResourceType)>;

    // A refused parameter is reported through the log and not by an exception, so the object
    // exists either way.
    UpgradeRequirement(RequirementType kind, std::shared_ptr<const Skarvo::Model::CityQueue> queue,
                       ClickAction click, RefreshAction refresh, Client::Scenes::Model* model);
    UpgradeRequirement(RequirementType kind, int32_t keyID, int32_t value, ClickAction click,
                       RefreshAction refresh, Client::Scenes::Model* model);
    UpgradeRequirement(RequirementType kind, int32_t keyID, int32_t value, NavigateAction navigate);

    void Clear();
    static bool IsValidResourceKind(RequirementType kind);

    RequirementType ResourceKind() const { return kind; }
    int32_t RequirementID() const { return id; }
    int32_t RequirementValue() const { return value; }
    // The actions are returned as they are held and may be empty; calling an empty std::function
    // throws.
    const RefreshAction& RefreshUI() const { return refresh; }
    void SetRefreshUI(RefreshAction a) { refresh = std::move(a); }
    const ClickAction& InvokeClickAction() const { return click; }
    void SetInvokeClickAction(ClickAction a) { click = std::move(a); }
    const NavigateAction& NavigateResource() const { return navigate; }
    void SetNavigateResource(NavigateAction a) { navigate = std::move(a); }
    const std::shared_ptr<const Skarvo::Model::CityQueue>& BuildingQueue() const { return queue; }
    void SetBuildingQueue(std::shared_ptr<const Skarvo::Model::CityQueue> q) { queue = std::move(q); }
    Client::Scenes::Model* TargetModel() const { return targetModel.Get(); }

private:
    void Reset();
    bool CheckKind(RequirementType k);

    RequirementType kind = RequirementType::None;
    int32_t id = 0;
    int32_t value = 0;
    RefreshAction refresh;
    ClickAction click;
    NavigateAction navigate;
    // Set by the queue constructor or SetBuildingQueue; the other two constructors leave it null.
    std::shared_ptr<const Skarvo::Model::CityQueue> queue;
    Motor::Ref<Client::Scenes::Model> targetModel;
};

} // namespace Tarnwick::Skarvo::Client
