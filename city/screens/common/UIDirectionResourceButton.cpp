/*
 * Finds the effect's nodes under the button once, in Awake, and afterwards plays copies of them,
 * so the found nodes serve as templates. The bar's BeginCollectAmountDirection enters at
 * FlyingTextAnimationStart, which sends up the amount's text and turns the collected share into a
 * number of icons. FlyingIconDirectionStart builds those icons under the root canvas, and each
 * reports back through its CollectEndAction, where it is destroyed and a pulse starts. A copy's
 * end is driven by its clip, by a timed routine on the scene or by the icon's arrival.
 */
#include "city/screens/common/UIDirectionResourceButton.h"

#include <cmath>
#include <random>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "core/MathHelper.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/FlyingCollect.h"
#include "ui/controls/Image.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// One engine for the file, seeded on the first call. Drawing from it changes its state without a
// lock, so calls must stay on one thread.
std::mt19937& Random() {
    static std::mt19937 engine(std::random_device{}());
    return engine;
}

// A direction on the unit sphere.
Motor::Vector3 OnUnitSphere() {
    // Three independent normal samples favour no direction. Uniform samples from a cube would
    // crowd towards its corners.
    std::normal_distribution<float> normal(0.0f, 1.0f);
    for (;;) {
        const Motor::Vector3 v(normal(Random()), normal(Random()), normal(Random()));
        const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
        // A vector too short to divide by is drawn again. For example (3, 0, 4) has length 5 and
        // gives (0.6, 0, 0.8).
        if (length > 1e-6f) return Motor::Vector3(v.x / length, v.y / length, v.z / length);
    }
}

// The target is held through a Ref and looked up again after the wait, because it may have been
// destroyed in the meantime.
Motor::Routine DestroyAfter(float seconds, Motor::Ref<Motor::GameObject> target) {
    co_await Motor::WaitForSeconds(seconds);
    if (Motor::GameObject* live = target.Get()) Motor::Object::Destroy(live);
}

} // namespace

void UIDirectionResourceButton::Awake() {
    UIResourceButton::Awake();
    // A button without the effect node plays no pulse.
    Motor::NodeLookup::Optional optional;
    if (Motor::Transform* effect = FindChild("Icon_Effect", transform())) {
        iconFxTemplate = effect->gameObject();
        if (Motor::Transform* particle = FindChild("Particle", effect)) {
            fxIcon = particle->gameObject();
            // Only the particle's first child goes. The particle sits inside the effect node, so
            // pulses copied later come without that child too.
            if (particle->childCount() > 0) Motor::Object::Destroy(particle->GetChild(0)->gameObject());
        }
        // The icon is looked for inside the effect node. A button without that node therefore has
        // no icon either, and its flying icons carry no picture and aim at the button itself.
        icon = FindImage("Icon", effect);
    }
    if (Motor::Transform* link = FindChild("FlyingText_Link", transform())) {
        if (auto* instantiator = link->gameObject()->GetComponent<UIPrefabInstantiator>()) {
            // The parent is kept even when the instantiator has no instance. The text needs both,
            // so it is then left out.
            flyingTextParent = link;
            if (Motor::GameObject* instance = instantiator->Instance()) {
                // The instance itself is never played: it stays hidden and each collection
                // switches on a copy.
                instance->SetActive(false);
                flyingTextFxTemplate = instance;
            }
        }
    }
    if (auto* canvas = gameObject()->GetComponentInParent<Motor::Canvas>(true)) {
        // A canvas that names no root counts as the root itself.
        Motor::Canvas* root = canvas->rootCanvas() != nullptr ? canvas->rootCanvas() : canvas;
        uiRootCanvas = root;
        auto* holder = Motor::GameObject::CreateUI(FlyingHolderName);
        holder->transform()->SetParent(root->transform(), false);
        holder->SetActive(false);
        // The holder is set in the same branch as the root canvas, so the null check on the holder
        // in FlyingIconDirectionStart also covers a button that found no canvas.
        flyingResourceTemplate = dynamic_cast<Motor::RectTransform*>(holder->transform());
    }
}

int32_t UIDirectionResourceButton::FlyingIconCount(int32_t amount, int32_t maxAmount) {
    // An empty store has no share to weigh.
    if (maxAmount <= 0) return 0;
    // 250 of 1000 is 25 percent. With rates of 30 and 60, say, 25 gives one icon, 30 already gives
    // four and 60 gives eight, since both comparisons are strict.
    const int32_t percent = MathHelper::MulDiv(amount, 100, maxAmount);
    if (percent < Skarvo::Model::MagicValue::Get("magic.InitValue.RssStorageRate1")) return 1;
    return percent < Skarvo::Model::MagicValue::Get("magic.InitValue.RssStorageRate2") ? 4 : 8;
}

void UIDirectionResourceButton::FlyingTextAnimationStart(int32_t amount, int32_t maxAmount,
                                                         const Motor::Component* collectModel) {
    // Only the text depends on these two nodes; the icons at the end start without them.
    if (Motor::GameObject* text = FlyingTextFxTemplate(); text != nullptr && FlyingTextParent() != nullptr) {
        Motor::GameObject* clone = Motor::Object::Instantiate(text, FlyingTextParent());
        auto* animation = clone->GetOrAddComponent<AnimationAssist>();
        // The copy inherits the template's inactive state, so it has to be switched on. The label
        // may sit on a child that is off by itself and is switched on separately.
        clone->SetActive(true);
        if (auto* label = clone->GetComponentInChildren<Motor::Text>(true)) {
            label->gameObject()->SetActive(true);
            label->SetText(UITextExtension::AsCommaString(amount));
        }
        // The amount leaves with its clip's end (or after a moment without one): it never stays on screen.
        const auto clip = animation->GetCurrentAnimationClip();
        // A clip of length 0 counts as none: without this the text would be removed at once.
        const float seconds = clip && clip->length > 0.0f ? clip->length : FlyingTextSeconds;
        Scene* scene = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
        if (scene != nullptr)
            scene->StartCoroutine(DestroyAfter(seconds, Motor::Ref<Motor::GameObject>(clone)));
    }
    FlyingIconDirectionStart(FlyingIconCount(amount, maxAmount), collectModel);
}

void UIDirectionResourceButton::FlyingIconDirectionStart(int32_t count,
                                                         const Motor::Component* collectModel) {
    Motor::RectTransform* holder = FlyingResourceTemplate();
    if (count < 1 || holder == nullptr) return;
    Image* target = Icon();
    for (int32_t i = 0; i < count; ++i) {
        // Icons are children of the root canvas, not of the button, because their path starts away
        // from it.
        Motor::GameObject* clone =
            Motor::Object::Instantiate(holder->gameObject(), UIRootCanvas()->transform());
        clone->SetActive(true);
        // The holder was created apart from the button, so its copies have to be given the
        // button's layer.
        clone->SetLayer(gameObject()->layer());
        auto* model = clone->AddComponent<UICollectDirectionModel>();
        AssetAssist::Instantiate(TrailAssetPath, clone->transform());
        if (target != nullptr) {
            Motor::GameObject* picture = Motor::Object::Instantiate(target->gameObject(), clone->transform());
            picture->SetActive(true);
            model->Icon = picture->transform();
        }
        // Without an icon the flight ends at the button's own transform.
        model->SetTarget(collectModel, target != nullptr ? target->transform() : transform());
        model->CollectEndAction = [this](UICollectDirectionModel& arrived) {
            OnEndCollectDirection(arrived);
        };
        if (auto* rect = target != nullptr ? target->RectTransform() : nullptr) {
            const Motor::Vector2 size = Motor::RectTransformUtility::Size(*rect);
            // The size is the diagonal of the icon's rectangle: 30 by 40 gives 50. Without an icon
            // the model keeps its own default.
            model->Size = std::sqrt(size.x * size.x + size.y * size.y);
        }
        // The index is the delay, so the icons are staggered: the first gets 0, the fourth 3.
        model->SetDelayTime(i);
        std::uniform_real_distribution<float> spread(100.0f, 150.0f);
        const Motor::Vector3 direction = OnUnitSphere();
        // The spread grows with the index. Icon 0 gets distance 0, icon 1 between 50 and 75, icon
        // 7 between 350 and 525, so a single icon has no sideways offset.
        const float distance = spread(Random()) * (static_cast<float>(i) * 0.5f);
        model->DirectionTarget =
            Motor::Vector3(direction.x * distance, direction.y * distance, direction.z * distance);
    }
}

void UIDirectionResourceButton::OnEndCollectDirection(UICollectDirectionModel& model) {
    // The picture and the trail are children of this object and go with it.
    Motor::Object::Destroy(model.gameObject());
    CollectResourceIconDircetionStart();
}

void UIDirectionResourceButton::CollectResourceIconDircetionStart() {
    Motor::GameObject* effect = IconFxTemplate();
    if (effect == nullptr) return;
    // Each arrival pulses a copy of its own, so icons landing close together do not cut each
    // other's pulse short.
    Motor::GameObject* clone = Motor::Object::Instantiate(effect, transform());
    auto* animation = clone->GetOrAddComponent<AnimationAssist>();
    auto releaser = std::make_shared<UIDirectionReleaser>(clone);
    clone->SetActive(true);
    animation->SetEnabled(true);
    // The handler shares ownership of the releaser, which would otherwise die when this method
    // returns, before the clip ends. The timer below starts only when there is no clip.
    animation->RegisterEndEvent([releaser] { releaser->EndDirection(); });
    // A pulse without a clip of its own ends after a moment: it never stays over the icon.
    const auto clip = animation->GetCurrentAnimationClip();
    Scene* scene = SceneManager::Verify() ? SceneManager::Instance()->CurrentScene() : nullptr;
    if (!clip && scene != nullptr)
        scene->StartCoroutine(DestroyAfter(PulseSeconds, Motor::Ref<Motor::GameObject>(clone)));
}

void UIDirectionResourceBar::BeginCollectAmountDirection(int32_t resourceType, int32_t amount,
                                                         int32_t maxAmount,
                                                         const Motor::Component* collectModel) {
    // The number needs no range check before the cast: ButtonOf gives null for 0 or 5 as well as
    // for a button the bar lacks.
    if (UIDirectionResourceButton* button = ButtonOf(static_cast<Skarvo::Model::ResourceType>(resourceType)))
        button->FlyingTextAnimationStart(amount, maxAmount, collectModel);
}

} // namespace Tarnwick::Skarvo::Client
