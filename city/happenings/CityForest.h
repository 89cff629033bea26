#pragma once

// The forests over the city's locked production slots. Each patch covers the slots that one castle level
// opens; once the castle has reached that level a bubble shows over the first patch of the queue, and a tap
// on it has the lord's dragon fly over and burn the forest away, after which the slots open. A tap on any
// other patch flashes it for three seconds and tells the player which castle level opens it. The patch
// templates come from "Connector/CityForestConnector" (one child per patch, in opening order). Main thread
// only.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/Model.h"
#include "city/actors/VelkaranDirection.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Model {
class CityProperty;
}

namespace Motor {
class MeshRenderer;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

// The burn of one patch: fire effects from a pool shared by every burn, spreading from the point of the
// dragon's path where the breath arrives.
class BurningForestDircetionModel : public Client::Scenes::Model {
public:
    static constexpr const char* PoolName = "[Directin BurningFx Pool]";
    static constexpr const char* FireSound = "Scene_Fire";

    Motor::Ref<Motor::Transform> fireTemplate;
    int32_t burnFxCount = 1;
    int32_t burnFxRadius = 50;
    float burningRateTime = 1.0f;
    float forestHideDelayTime = 1.0f;

    void Awake() override;
    void PlayBurn(Motor::Transform* forest, std::function<void()> endEvent, Motor::Transform* flag);
    void StopBurn();
    void LateUpdate() override;
    int32_t BurnFxRadius() const { return burnFxRadius; }
    bool Burning() const { return burning; }
    const std::vector<Motor::Ref<Motor::Transform>>& BurningEffects() const { return burningEffects; }
    static std::vector<Motor::Ref<Motor::Transform>>& BurningEffectPool();

private:
    static Motor::Transform* PoolParent();
    std::vector<Motor::Ref<Motor::Transform>> burningEffects;
    std::function<void()> onEndDirection;
    Motor::Ref<Motor::Transform> flagObject;
    Motor::Vector3 forestPosition;
    bool burning = false;
    bool hideDelayRunning = false;
    float burnRunTime = 0.0f;
    float hideRunTime = 0.0f;
    float accumulateTime = 0.0f;
};

class CityForestModel : public Client::Scenes::Model {
public:
    static constexpr const char* VanishClip = "Resources_forest01";
    static constexpr float FlashSeconds = 3.0f;

    // Set on the patch: the forest template, the flight and the burn (found among the children when not
    // set).
    Motor::Ref<Motor::Transform> forestTemplate;
    Motor::Ref<VelkaranDirection> dragonDirection;
    Motor::Ref<BurningForestDircetionModel> burningDirectionModel;
    std::shared_ptr<const Skarvo::Model::CityProperty> OwnProperty;
    std::function<void(CityForestModel*)> OnEndDirection;

    void Awake() override;
    void Initialize(std::shared_ptr<const Skarvo::Model::CityProperty> property,
                    std::function<void(CityForestModel*)> endEvent);
    void ShowForest();
    void HideForest();
    void PlayDragonDirection();
    void PlayImpossibleOpenedDirection();
    void StartBurningForest(VelkaranPathModel* pathPoint);
    void EndBurningForest();
    void LateUpdate() override;

    Motor::Vector3 Position() const override;
    bool IsOpenable() const;
    bool IsOpenDirectionPlaying() const { return openDirectionPlaying; }
    bool Flashing() const { return flashing; }
    Motor::Transform* ForestObject() const { return forestObject.Get(); }

private:
    void SetForestColour(float grey);
    Motor::Ref<Motor::Transform> forestObject;
    Motor::Ref<AnimationAssist> forestAnimationAssist;
    std::vector<Motor::Ref<Motor::MeshRenderer>> forestRenderers;
    bool openDirectionPlaying = false;
    bool flashing = false;
    float flashTime = 0.0f;
};

// The city's queue of patches in opening order.
class CityForests {
public:
    static constexpr const char* ConnectorPath = "Connector/CityForestConnector";
    static constexpr const char* BubbleIcon = "Icon_128_LordHP";

    // Makes the covered patches under `parent` from the connector's templates (none without a row for the
    // castle's level).
    void Load(Motor::Transform* parent, int32_t castleLevel, int32_t openedSlots);
    const std::deque<Motor::Ref<CityForestModel>>& Queue() const { return queue; }
    CityForestModel* First() const { return queue.empty() ? nullptr : queue.front().Get(); }
    // Whether the first patch may open now.
    bool FirstOpenable(int32_t castleLevel, int32_t openedSlots) const;
    // A tap on a patch: true when it starts the opening show; false (and the flash) when refused.
    bool Tap(CityForestModel* patch, int32_t castleLevel, int32_t openedSlots);
    // The first patch opened: it leaves the queue.
    void OnOpened(CityForestModel* patch);
    // Called with the patch to offer the bubble over (null: none to offer).
    std::function<void(CityForestModel*)> OfferBubble;
    std::function<void(CityForestModel*)> RemoveBubble;
    std::function<void(int32_t castleLevel)> Refused;
    void Offer(int32_t castleLevel, int32_t openedSlots);

private:
    std::deque<Motor::Ref<CityForestModel>> queue;
};

} // namespace Tarnwick::Skarvo::Client
