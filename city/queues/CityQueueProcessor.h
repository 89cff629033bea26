#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "city/buildings/CityQueueAccess.h"
#include "controllers/ItemController.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AllianceSupportTrait.h"
#include "ui/popups/PopupFactor.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

// The icons a building gauge shows for a job: the main icon and, for troops, the tier numeral.
struct BuildingGaugeIconInfos {
    std::string Icon;
    std::string AdditionalIcon;
};

// One kind of timed city job on one building: which feature controller each step of the job calls. It
// tracks the job's queue as the player's state holds it and whether the job is still running; every rule
// is the controller's, so a refused step throws the game's exception and changes nothing here.
class CityQueueProcessor : public ICityQueueJob {
public:
    explicit CityQueueProcessor(int32_t buildingKey) : buildingKey(buildingKey) {}
    ~CityQueueProcessor() override = default;

    int32_t BuildingKey() const { return buildingKey; }
    const std::shared_ptr<Model::CityQueue>& Queue() const { return queue; }
    bool IsQueueing() const override { return isQueueing; }
    bool IsFinished() const { return !isQueueing; }

    // Read from the queue (0 without one).
    int32_t TargetID() const override;
    int32_t Count() const override;
    // Seconds left at the current user's time.
    int32_t RemainTime() const override;
    // 0 to 1 at the current user's detail time.
    float Progress() const;
    // End minus start, seconds.
    int32_t Duration() const;

    // Seconds of the job that cost nothing to skip.
    int32_t FreeSeconds() const override { return 0; }
    virtual Model::ModifierTrait GetShortenItemModifierTrait() const = 0;
    virtual Controller::ItemModifier GetShortenItemModifier() const = 0;
    // The kind's queue in the player's state, or none.
    virtual std::shared_ptr<Model::CityQueue> GetCityQueue() const = 0;
    virtual void StartController(int32_t targetID, int32_t count) = 0;
    // Pays gold to end the job now.
    virtual void Shorten() = 0;
    virtual void CancelController() = 0;
    virtual void FinishController() = 0;
    virtual void DemolitionController() = 0;
    virtual void CompleteController() = 0;
    virtual int32_t GetTargetID() const { return TargetID(); }
    virtual Model::AllianceSupportTrait GetAllianceSupportTrait() const {
        return Model::AllianceSupportTrait::Invalid;
    }
    virtual std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const {
        return std::nullopt;
    }

    // A target of 0 only adopts the queue the player's state already holds.
    void Start(int32_t targetID, int32_t count);
    // The demolition queue from the construction controller.
    void Demolition(int32_t buildingKey);
    // One item use on this job; false when the item controller declined it without an error.
    bool Shorten(int32_t itemID, int32_t count);
    void Cancel();
    void Finish();
    void Demolition();
    void Complete() { CompleteController(); }
    void Clear();

    // The manager's bookkeeping: a job adopted or started outside Start.
    void SetQueue(std::shared_ptr<Model::CityQueue> value) { queue = std::move(value); }
    void SetIsQueueing(bool value) { isQueueing = value; }

protected:
    static Model::User& CurrentUser();

private:
    int32_t buildingKey = 0;
    std::shared_ptr<Model::CityQueue> queue;
    bool isQueueing = false;
};

} // namespace Tarnwick::Skarvo::Client
