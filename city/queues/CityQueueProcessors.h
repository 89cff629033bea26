#pragma once

#include <cstdint>
#include <memory>

#include "city/queues/CityQueueProcessor.h"
#include "core/SortedDictionary.h"
#include "hud/CityCraftJobs.h"

namespace Tarnwick::Skarvo::Client {

// The city's own job kinds. Each step calls its feature controller and raises the construction events of
// the scene fan-out (QueueStart, QueueCancel, QueueFinish, QueueComplete) that the city's hooks turn into
// what the player sees; the completion toasts are shown before the controller call, while the queue still
// holds its target and count.

// Construction, upgrade and demolition of one building.
class ConstructionQueueProcessor : public CityQueueProcessor {
public:
    explicit ConstructionQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}
    // A new building's first level: the key is the queue's target, the queue is kept.
    explicit ConstructionQueueProcessor(std::shared_ptr<Model::CityQueue> queue);

    int32_t FreeSeconds() const override;
    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenConstructionValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenConstruction;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(int32_t targetID, int32_t count) override;
    void Shorten() override;
    void CancelController() override;
    void FinishController() override {}
    void DemolitionController() override;
    void CompleteController() override;
    // The design id of the building on the queue's target key (0 when it is not there).
    int32_t GetTargetID() const override;
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return Model::AllianceSupportTrait::Construction;
    }
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override {
        return BuildingGaugeIconInfos{"Icon_128_Upgrade", {}};
    }
    using CityQueueProcessor::Shorten;
};

// The one research at a time.
class ResearchQueueProcessor : public CityQueueProcessor {
public:
    explicit ResearchQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenResearchValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenResearch;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(int32_t targetID, int32_t count) override;
    void Shorten() override;
    void CancelController() override;
    void FinishController() override;
    void DemolitionController() override;
    void CompleteController() override;
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return Model::AllianceSupportTrait::Study;
    }
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override {
        return BuildingGaugeIconInfos{"Icon_128_Research", {}};
    }
    using CityQueueProcessor::Shorten;
};

// The training of one training building.
class TrainingQueueProcessor : public CityQueueProcessor {
public:
    explicit TrainingQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenTrainValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenTrain;
    }
    // The building's entry of the army's trainings (none when there is no such training).
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(int32_t targetID, int32_t count) override;
    void Shorten() override;
    void CancelController() override;
    void FinishController() override;
    void DemolitionController() override;
    void CompleteController() override;
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override;
    using CityQueueProcessor::Shorten;
};

// The one healing of wounded troops at a time.
class TreatmentQueueProcessor : public CityQueueProcessor {
public:
    using TroopMap = SortedDictionary<int32_t, int32_t>;

    explicit TreatmentQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenHealValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenHeal;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    // A healing starts with its troops only (see the overload below).
    void StartController(int32_t, int32_t) override {}
    void StartController(const TroopMap& troops);
    void Shorten() override;
    // The healing's cancel is the screen's; only the event is raised.
    void CancelController() override;
    void FinishController() override;
    void DemolitionController() override;
    void CompleteController() override;
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return Model::AllianceSupportTrait::Treatment;
    }
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override {
        return BuildingGaugeIconInfos{"Icon_MilitaryFigure_2", {}};
    }
    using CityQueueProcessor::Shorten;
};

// The city's troop wake-up: no gold speed-up, no cancel.
class WakeupQueueProcessor : public CityQueueProcessor {
public:
    explicit WakeupQueueProcessor(int32_t buildingKey) : CityQueueProcessor(buildingKey) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenTrainValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenTrain;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(int32_t targetID, int32_t count) override;
    void Shorten() override {}
    void CancelController() override {}
    void FinishController() override;
    void DemolitionController() override {}
    void CompleteController() override;
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override;
    using CityQueueProcessor::Shorten;
};

// A job kind defined above the city (the forge's crafts): every step is the registered kind's.
class FeatureJobQueueProcessor : public CityQueueProcessor {
public:
    FeatureJobQueueProcessor(int32_t buildingKey, std::unique_ptr<ICityJobSteps> steps)
        : CityQueueProcessor(buildingKey), steps(std::move(steps)) {}

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return steps->GetShortenItemModifierTrait();
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return steps->GetShortenItemModifier();
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override { return steps->GetCityQueue(); }
    void StartController(int32_t targetID, int32_t count) override {
        steps->StartController(targetID, count);
    }
    void Shorten() override { steps->Shorten(); }
    void CancelController() override { steps->CancelController(); }
    void FinishController() override { steps->FinishController(); }
    void DemolitionController() override { steps->DemolitionController(); }
    void CompleteController() override { steps->CompleteController(); }
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return steps->GetAllianceSupportTrait();
    }
    std::optional<BuildingGaugeIconInfos> TryGetBuildingGaugeIconInfos() const override {
        const auto icon = steps->GetGaugeIcon();
        if (!icon) return std::nullopt;
        return BuildingGaugeIconInfos{*icon, {}};
    }
    const ICityJobSteps& Steps() const { return *steps; }
    using CityQueueProcessor::Shorten;

private:
    std::unique_ptr<ICityJobSteps> steps;
};

} // namespace Tarnwick::Skarvo::Client
