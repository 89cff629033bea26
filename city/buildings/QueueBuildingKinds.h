#pragma once

// The city buildings whose work is a timed job: the training buildings (barracks, dragon lair, castle
// wall), the clinic, the academy, the dragon wake-up building and the soulstone, and the hero hall and the
// forge, whose jobs the hero and forge screens start. Each kind re-attaches its running job when the city
// is shown, names the job for the gauge and the speed-up screens, and does its own thing when the job
// ends (a troop parade, the wake-up cycle, the soulstone's death). Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "app/animation/AnimationAssist.h"
#include "city/buildings/BuildingModel.h"
#include "core/scene/BaseTimer.h"
#include "data/ModifierTrait.h"
#include "data/TroopCategory.h"
#include "data/TroopTrait.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The parade path of new soldiers that starts at a training building or the clinic.
class ITroopParadePath {
public:
    virtual ~ITroopParadePath() = default;
    // Starts the parade of `count` soldiers of the category in the look of the binary tier (tier % 2).
    virtual void StartMovement(Skarvo::Model::TroopCategory category, std::int32_t binaryTier,
                               std::int32_t count) = 0;
    // Starts the parade of the soldiers queued with InsertMovementModelCount.
    virtual void StartMovement() = 0;
    virtual void InsertMovementModelCount(Skarvo::Model::TroopCategory category, std::int32_t tier,
                                          std::int32_t count) = 0;
};

// The parade path of new dragons.
class IDragonParadePath {
public:
    virtual ~IDragonParadePath() = default;
    virtual void InsertMovementModel(std::int32_t troopID) = 0;
};

// The kinds here cannot be demolished: asking for a demolition name fails with 1104.
class NonDemolishableQueueBuilding : public QueueBuildingModel {
public:
    std::string GetDemolitionQueueingName() const override;
};

class TrainingBuildingModel : public NonDemolishableQueueBuilding {
public:
    // Adopts the training that runs under the building key.
    void InitializeQueue() override;
    // "<troop name>(<count>)".
    std::string GetQueueingName() const override;

    // What the training screen lists, its description line and the modifier that bounds its slider.
    virtual Skarvo::Model::TroopTrait TroopTrait() const = 0;
    virtual std::string PopupDescription() const { return {}; }
    virtual Skarvo::Model::ModifierTrait SliderMaxModifier() const = 0;
    // The parade of new troops.
    virtual void StartReviewTroops(std::int32_t troopID, std::int32_t troopCount) = 0;
};

class BarrackModel : public TrainingBuildingModel {
public:
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    Skarvo::Model::TroopTrait TroopTrait() const override { return Skarvo::Model::TroopTrait::Soldier; }
    Skarvo::Model::ModifierTrait SliderMaxModifier() const override {
        return Skarvo::Model::ModifierTrait::TrainSoldierCountValue;
    }
    void StartReviewTroops(std::int32_t troopID, std::int32_t troopCount) override;
};

class DragonLairModel : public TrainingBuildingModel {
public:
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    Skarvo::Model::TroopTrait TroopTrait() const override { return Skarvo::Model::TroopTrait::Dragon; }
    std::string PopupDescription() const override;
    Skarvo::Model::ModifierTrait SliderMaxModifier() const override {
        return Skarvo::Model::ModifierTrait::TrainDragonCountValue;
    }
    void StartReviewTroops(std::int32_t troopID, std::int32_t troopCount) override;
};

class CastleWallModel : public TrainingBuildingModel {
public:
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    Skarvo::Model::TroopTrait TroopTrait() const override { return Skarvo::Model::TroopTrait::Golem; }
    std::string PopupDescription() const override;
    Skarvo::Model::ModifierTrait SliderMaxModifier() const override {
        return Skarvo::Model::ModifierTrait::TrainGolemCountValue;
    }
    // Golems have no parade.
    void StartReviewTroops(std::int32_t, std::int32_t) override {}
};

class ClinicModel : public NonDemolishableQueueBuilding {
public:
    // How long the healed-troops flag stays up after the troops are collected.
    static constexpr float CureCompleteDelay = 0.3f;

    void Awake() override;
    void LateUpdate() override;

    void InitializeQueue() override;
    std::string GetQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    std::string GetSupportMessage(std::int32_t targetID) const override;
    // Collects the healed troops, then keeps HasCureCompleteTroops up for a moment.
    void CompleteQueue() override;

    // The parade after healing: one call per healed troop kind, then StartReview.
    void SetReviewTroops(std::int32_t troopID, std::int32_t troopCount);
    void StartReview();

    // Set by the city when it hangs the healed-troops bubble on the clinic.
    bool HasCureCompleteTroops = false;
    BaseTimer CureCompleteDelayTimer;
};

class AcademyModel : public NonDemolishableQueueBuilding {
public:
    void InitializeQueue() override;
    // "Lv.<level> <name>" of the research level the job leads to.
    std::string GetQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    std::string GetSupportMessage(std::int32_t targetID) const override;
};

class WakeupModel : public NonDemolishableQueueBuilding {
public:
    bool Initialize(SlotModel& slot) override;
    // After the tutorial: a new wake-up when none runs, else the running one.
    void InitializeQueue() override;
    std::string GetQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override { return {}; }
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override { return {}; }
    // There is no alliance help for a wake-up: fails with 1104.
    std::string GetSupportMessage(std::int32_t targetID) const override;
    // Collects the troops, then tells the scenes that the wake-up completed.
    void CompleteQueue() override;
    // The wake-up look from the start: the trigger reset, the object switched off and on.
    void Respawn();
    void StartTraningCompleteTroopsReview(std::int32_t troopID);

    AnimationAssist* AnimatorAssist() const { return animatorAssist.Get(); }

private:
    Motor::Ref<AnimationAssist> animatorAssist;
};

class SoulstoneModel : public NonDemolishableQueueBuilding {
public:
    static constexpr std::string_view DeathClip = "soulstone";

    SoulstoneModel() = default;
    SoulstoneModel(const SoulstoneModel& other) : NonDemolishableQueueBuilding(other) {}

    void Awake() override;
    void InitializeQueue() override;
    std::string GetQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    // Plays the dying animation; its end calls DestroySelf.
    void SetDeadTrigger();
    // Switches the object off, then raises Destroyed.
    void DestroySelf();

    ViewEvent<Client::Scenes::Model*> Destroyed;

private:
    Motor::Ref<AnimationAssist> animator;
};

// The hero hall and the forge: queue buildings whose jobs the hero and forge screens start and follow.
// The hall's one job is the player's hero queue (a summon, a rank-up or a revive of the queue's target
// family); its kinds are the hero screens' (CityHeroJobs). The hall has no demolition job.
class HallOfHeroModel : public QueueBuildingModel {
public:
    // Re-attaches the stored hero job: a summon while its family is not owned, a revive of a dead hero,
    // else a rank-up; no request is sent.
    void InitializeQueue() override;
    std::string GetQueueingName() const override;
    // Throws CityInvalidBuildingKey.
    std::string GetDemolitionQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
    // The handle the hero screens read the hall through (stored with the hero controller).
    std::shared_ptr<void> HeroHallHandle();
};

// The forge: the player's one craft at a time. It re-attaches a stored craft when the city is shown (no
// request: the craft is adopted) and names the craft for the label, the gold speed-up and the alliance help.
class ForgeModel : public NonDemolishableQueueBuilding {
public:
    void InitializeQueue() override;
    std::string GetSupportMessage(std::int32_t targetID) const override;
    std::string GetQueueingName() const override;
    std::string GetShortenName(std::int32_t, std::int32_t) const override;
    std::string GetShortenDesc(std::int32_t, std::int32_t) const override;
};

} // namespace Tarnwick::Skarvo::Client
