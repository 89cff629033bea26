/*
 * Runs four small pieces of the city view. A reward text is bound to a model, placed on a canvas
 * from that model's world position, and played by Appear, which also leaves a wait on the current
 * scene to switch the text off after its clip. The harvest effect is shown by Play and hidden by
 * its own LateUpdate. The free-finish label takes its slot's queue in Show and watches the end
 * time each frame. A requirement record is filled by one of three constructors, each of which
 * starts from Reset and stops at the first parameter it refuses.
 */
#include "city/interaction/CityWidgets.h"

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneManager.h"
#include "city/buildings/QueueBuildingKinds.h"
#include "city/buildings/SlotModel.h"
#include "city/queues/CityQueueProcessor.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/Item.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// ---- UIFlyingItemText ----

void UIFlyingItemText::Awake() {
    UIMonoObject::Awake();
    animation = gameObject()->GetComponent<AnimationAssist>();
    // The component is added when the object carries none, so Appear has something to trigger.
    if (animation.Get() == nullptr) animation = gameObject()->AddComponent<AnimationAssist>();
}

void UIFlyingItemText::LoadComponents() {
    icon = FindImage("Flying/Item", transform());
    amount = FindLabel("Flying/Num", transform());
}

// One kind of reward is shown, not a sum: with 50 gold and 200 food the gold branch is taken,
// value is 50 and the food is not mentioned.
void UIFlyingItemText::Bind(Client::Scenes::Model* model, const Skarvo::Model::Reward& reward) {
    gameObject()->SetActive(true);
    targetModel = model;
    int32_t value = 0;
    std::shared_ptr<const Motor::Sprite> sprite;
    const auto resource = reward.Resource();
    if (reward.LordXP() >= 1) {
        iconName = "Icon_128_LordEXP";
        value = reward.LordXP();
    } else if (reward.Gold() >= 1) {
        iconName = "Icon_128_Gold";
        value = reward.Gold();
    } else if (resource && resource->Food() >= 1) {
        iconName = "Icon_128_Food";
        value = resource->Food();
    } else if (resource && resource->Wood() >= 1) {
        iconName = "Icon_128_Wood";
        value = resource->Wood();
    } else {
        // The experience icon with value 0 stands unless the first map entry has a count of at
        // least 1 and a known item; later entries are not looked at.
        iconName = "Icon_128_LordEXP";
        const auto items = reward.Items();
        if (!(items == std::shared_ptr<const Skarvo::Model::Reward::ItemMap>()) && items.Count() > 0) {
            const auto& [itemID, count] = *items.begin();
            if (count >= 1)
                if (const auto item = Skarvo::Model::Item::Get(itemID)) {
                    iconName = item->Icon();
                    value = count;
                }
        }
    }
    if (Image* image = icon.Get()) image->SetImage(AssetAssist::LoadIcon(iconName));
    if (Label* label = amount.Get()) label->SetLabel("+" + UITextExtension::AsCommaString(value));
}

// The canvas's size is handed to the projection along with the model's position. When the model or
// the canvas is gone the text keeps its last place.
void UIFlyingItemText::UpdatePos(Motor::RectTransform* canvas) {
    Client::Scenes::Model* model = targetModel.Get();
    if (model == nullptr || canvas == nullptr || !UIManager::Verify()) return;
    const Motor::Rect area = Motor::RectTransformUtility::WorldRect(*canvas);
    const Motor::Vector3 screen = UIManager::Instance()->GetWorldToScreenPostion(
        model->transform()->position(), Motor::Vector2(area.width, area.height));
    if (Motor::RectTransform* own = RectTransform()) own->SetAnchoredPosition({screen.x, screen.y});
}

namespace {

// The parameters are taken by value so that they live in the coroutine across the wait. Both the
// flag and the reference are tested only afterwards, since a newer Appear or the object's
// destruction can come in between.
Motor::Routine DeactivateAfter(float seconds, std::shared_ptr<bool> alive,
                               Motor::Ref<Motor::GameObject> target) {
    co_await Motor::WaitForSeconds(seconds);
    if (*alive)
        if (Motor::GameObject* live = target.Get()) live->SetActive(false);
}

} // namespace

void UIFlyingItemText::Appear() {
    IsHide = false;
    AnimationAssist* driver = animation.Get();
    if (driver == nullptr) return;
    driver->SetTrigger(ShowTrigger);
    const auto clip = driver->GetAnimationClip(ClipName);
    const float length = clip ? clip->length : 0.0f;
    // An earlier wait must not cut a new showing short. With a clip of 2 seconds, played at 0 and
    // again at 1.5, the first wait ends at 2, finds its flag false and does nothing; the second
    // switches the text off at 3.5.
    if (cancelDeactivate) cancelDeactivate();
    auto alive = std::make_shared<bool>(true);
    cancelDeactivate = [alive] { *alive = false; };
    // The deactivation runs on the current scene, which outlives a text that is switched off.
    Scene* scene = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
    if (scene != nullptr)
        scene->StartCoroutine(DeactivateAfter(length, alive, Motor::Ref<Motor::GameObject>(gameObject())));
}

// ---- ColldectFXDirection ----

void ColldectFXDirection::Awake() {
    Client::Scenes::Model::Awake();
    // With the timer stopped, LateUpdate leaves early until Play starts it.
    timer.Stop();
}

void ColldectFXDirection::Play() {
    gameObject()->SetActive(true);
    timer.Play();
}

void ColldectFXDirection::LateUpdate() {
    Client::Scenes::Model::LateUpdate();
    if (!timer.IsPlaying()) return;
    timer.Update();
    // The timer is stopped along with the hiding, so that an expired timer does not hide the
    // object again if it is shown by other means.
    if (timer.IsExpire(Duration)) {
        gameObject()->SetActive(false);
        timer.Stop();
    }
}

// ---- UIFreeConstruction ----

void UIFreeConstruction::Awake() {
    UIMonoObject::Awake();
    button = FindButton("Image", transform());
    // The handler is set once and reads action and targetObject at the click, so it serves
    // whichever slot the latest Show named.
    if (Button* b = button.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (action) action(targetObject.Get());
        });
}

void UIFreeConstruction::Show(SlotModel* target, std::function<void(SlotModel*)> freeAction) {
    targetObject = target;
    action = std::move(freeAction);
    // Dropped first, so a target without a CityQueueProcessor does not keep the previous slot's
    // queue. LateUpdate then has no end time to watch and leaves the label as it is.
    queue.reset();
    if (target != nullptr) {
        std::shared_ptr<ICityQueueProcessor> job = target->GetQueueProcessor();
        if (auto* processor = dynamic_cast<CityQueueProcessor*>(job.get())) queue = processor->Queue();
    }
}

// A label whose own target is null or gone matches nothing, not even a null argument.
bool UIFreeConstruction::IsSameTargetObject(const SlotModel* target) const {
    const SlotModel* own = targetObject.Get();
    return own != nullptr && own == target;
}

// IsUse is kept in step here, also when LateUpdate switches the label off.
void UIFreeConstruction::SetActive(bool flag) {
    UIMonoObject::SetActive(flag);
    IsUse = flag;
}

void UIFreeConstruction::LateUpdate() {
    UIMonoObject::LateUpdate();
    if (!queue) return;
    SlotModel* slot = targetObject.Get();
    // Over a forge the label does not go away by time; it stays until SetActive is called from
    // elsewhere.
    if (slot != nullptr && dynamic_cast<ForgeModel*>(slot->GetBuildingModel()) != nullptr) return;
    Skarvo::Model::User* user = Controller::GameController::Verify()
                                    ? Controller::GameController::Instance()->CurrentUser().get()
                                    : nullptr;
    if (user == nullptr) return;
    // With an end time of 100, a user time of 99 leaves 1 and the label stays; at 100 or later the
    // clamped rest is 0 and it goes.
    if (std::max(0, queue->EndTime() - user->Time()) < 1) SetActive(false);
}

// ---- UpgradeRequirement ----

void UpgradeRequirement::Reset() {
    kind = RequirementType::None;
    id = 0;
    value = 0;
    refresh = nullptr;
    click = nullptr;
    navigate = nullptr;
}

// Accepts 0 to 6, that is Food to QueueShortage. None (-1) and Max (7) are logged and refused.
bool UpgradeRequirement::CheckKind(RequirementType k) {
    const auto n = static_cast<int32_t>(k);
    if (n < 0 || n > static_cast<int32_t>(RequirementType::QueueShortage)) {
        LogAssist::Error("====== Error - UpgradeRequirement - (parameter) - ResourceKind");
        return false;
    }
    return true;
}

// The form for a requirement that is about a queue: id and value stay 0 from Reset.
UpgradeRequirement::UpgradeRequirement(RequirementType k, std::shared_ptr<const Skarvo::Model::CityQueue> q,
                                       ClickAction c, RefreshAction r, Client::Scenes::Model* model) {
    Reset();
    if (!CheckKind(k)) return;
    kind = k;
    queue = std::move(q);
    if (!queue) {
        LogAssist::Error("====== Error - UpgradeRequirement - (parameter) - Requirement Value");
        return;
    }
    click = std::move(c);
    refresh = std::move(r);
    targetModel = model;
}

UpgradeRequirement::UpgradeRequirement(RequirementType k, int32_t keyID, int32_t v, ClickAction c,
                                       RefreshAction r, Client::Scenes::Model* model) {
    Reset();
    if (!CheckKind(k)) return;
    // Tested before any field is filled, so a value of 0 or less leaves the record at None with no
    // actions.
    if (v < 1) {
        LogAssist::Error("====== Error - UpgradeRequirement - (parameter) - Requirement Value");
        return;
    }
    kind = k;
    id = keyID;
    value = v;
    targetModel = model;
    refresh = std::move(r);
    click = std::move(c);
}

// The form that carries only a navigation action; refresh and click stay empty, so they must be
// tested before a call.
UpgradeRequirement::UpgradeRequirement(RequirementType k, int32_t keyID, int32_t v, NavigateAction n) {
    Reset();
    if (!CheckKind(k)) return;
    if (v < 1) {
        LogAssist::Error("====== Error - UpgradeRequirement - (parameter) - Requirement Value");
        return;
    }
    kind = k;
    id = keyID;
    value = v;
    navigate = std::move(n);
}

void UpgradeRequirement::Clear() {
    kind = RequirementType::None;
    id = 0;
    value = 0;
    refresh = nullptr;
    click = nullptr;
}

// The range 0 to 3 covers Food, Wood, Iron and Mana; Item (4) and None (-1) give false.
bool UpgradeRequirement::IsValidResourceKind(RequirementType k) {
    const auto n = static_cast<int32_t>(k);
    return n >= 0 && n <= 3;
}

} // namespace Tarnwick::Skarvo::Client
