#pragma once

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Client::Scenes {
class Model;
}

namespace Tarnwick::Skarvo::Client {

// The queue effect a building shows (the values of the building models' effect kinds).
enum class QueueEffect : int32_t { QueueStart = 2, QueueComplete = 3, QueueFinish = 4, QueueEmpty = 5 };

// The single buildings the collectors look up by kind (the gift building is the one of the design family
// 1102200).
enum class CityBuildingKind : int32_t {
    Clinic,
    Wakeup,
    Jail,
    Forge,
    HallOfHero,
    Soulstone,
    TradingShip,
    Podium,
    Advisor,
    Board,
    GiftBuilding,
};

// A building as far as the queue hooks care.
class IQueueHookBuilding {
public:
    virtual ~IQueueHookBuilding() = default;
    // Its design row names a queue progress effect.
    virtual bool HasQueueProgressEffect() const = 0;
    virtual void SetQueueEffect(QueueEffect effect) = 0;
};

// What the city's queue hooks and collectors need of the city scene and its slot models. The scene
// implements it; every answer may be none while the slot models are not made yet.
class ICityQueueSite {
public:
    virtual ~ICityQueueSite() = default;

    // ---- buildings ----
    virtual IQueueHookBuilding* FindBuilding(int32_t buildingKey) = 0;
    // The building's own slot model, which its bubbles float over.
    virtual Client::Scenes::Model* FindBuildingSlot(int32_t buildingKey) = 0;
    // The key of the first building of a kind; 0 when the city has none.
    virtual int32_t FindBuildingKey(CityBuildingKind kind) = 0;
    // The building model's collection of its finished job.
    virtual void CompleteQueue(int32_t buildingKey) = 0;

    // ---- the scene ----
    virtual void UpdateLevelTag() = 0;
    // The building context menu is active and shows the building of this key.
    virtual bool ContextMenuShows(int32_t buildingKey) = 0;
    virtual void HideContextMenu() = 0;
    // The castle's completion: the forest refresh, the open castle-dependent screens, the HUD's effect.
    virtual void UpdateCityForest() = 0;
    virtual void NotifyCastleCompleted() = 0;
    virtual void LevelUpCastle() = 0;

    // ---- the wake-up building and the clinic ----
    // The review of the woken troops, the figure respawned and the building's next wake-up started.
    virtual void CompleteWakeupBuilding(int32_t troopID) = 0;
    virtual void UpdateProfile() = 0;
    // The clinic (when the city has one) reloads its current effect.
    virtual void ReloadClinicEffect() = 0;

    // ---- the collectors' side effects ----
    // The training screen open on this building is told that it can offer the collection.
    virtual void OfferTrainingCollection(int32_t buildingKey, const std::function<void()>& collect) = 0;
    // The clinic is marked as holding healed troops that wait for their collection.
    virtual void MarkCureComplete() = 0;
    // The wake-up building's "Wakeup" animation.
    virtual void PlayWakeupAnimation() = 0;
    // The clinic holds healed troops that wait for their collection.
    virtual bool HasCureCompleteTroops() = 0;
    // The soulstone's destroy flow, which runs `complete` at its end.
    virtual void DestroySoulstone(int32_t buildingKey, const std::function<void()>& complete) = 0;
    // The returned auction gold flies from the ship, and the HUD's gold display follows.
    virtual void FlyGold(Client::Scenes::Model* from, int32_t gold) = 0;

    // ---- the screens the bubbles open ----
    virtual void OpenJail() = 0;
    virtual void OpenClinic() = 0;
    virtual void OpenGatherReport() = 0;
    virtual void OpenMainQuest() = 0;
    virtual void OpenDailyQuest() = 0;
    virtual void OpenAllianceGift() = 0;
    virtual void OpenNomination() = 0;
};

} // namespace Tarnwick::Skarvo::Client
