#pragma once

// The hall of heroes' jobs as the city's queue manager runs them (registered with CityHeroJobs): the
// summon of a family not owned yet, the rank-up of an owned hero and the revival of a dead one. All three
// watch the player's one hero queue; the kind decides which hero controller steps start and complete it.
// A start with target 0 adopts the stored queue (no request, no cost). A refused step throws the game's
// exception out of the manager, which then keeps no entry. Hero jobs have no demolition. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "hud/HeroHall.h"

namespace Tarnwick::Skarvo::Client {

class HeroQueueProcessor : public ICityJobSteps {
public:
    explicit HeroQueueProcessor(std::int32_t buildingKey) : buildingKey(buildingKey) {}
    std::int32_t BuildingKey() const { return buildingKey; }

    Model::ModifierTrait GetShortenItemModifierTrait() const override {
        return Model::ModifierTrait::ShortenHeroValue;
    }
    Controller::ItemModifier GetShortenItemModifier() const override {
        return Controller::ItemModifier::ShortenHero;
    }
    std::shared_ptr<Model::CityQueue> GetCityQueue() const override;
    void StartController(std::int32_t targetID, std::int32_t count) override;
    void Shorten() override;
    void CancelController() override;
    void FinishController() override;
    void DemolitionController() override;
    void CompleteController() override;
    Model::AllianceSupportTrait GetAllianceSupportTrait() const override {
        return Model::AllianceSupportTrait::Invalid;
    }
    // The target family's icon; none without such a family.
    std::optional<std::string> GetGaugeIcon() const override;

protected:
    virtual void StartHero(std::int32_t heroID) = 0;
    virtual void CompleteHero() = 0;

private:
    std::int32_t buildingKey = 0;
};

class SummonHeroQueueProcessor : public HeroQueueProcessor {
public:
    using HeroQueueProcessor::HeroQueueProcessor;

protected:
    void StartHero(std::int32_t heroID) override;
    void CompleteHero() override;
};

class RankUpHeroQueueProcessor : public HeroQueueProcessor {
public:
    using HeroQueueProcessor::HeroQueueProcessor;

protected:
    void StartHero(std::int32_t heroID) override;
    void CompleteHero() override;
};

class ReviveHeroQueueProcessor : public HeroQueueProcessor {
public:
    using HeroQueueProcessor::HeroQueueProcessor;

protected:
    void StartHero(std::int32_t heroID) override;
    void CompleteHero() override;
};

std::unique_ptr<ICityJobSteps> MakeHeroJob(HeroJobKind kind, std::int32_t buildingKey);
// Registers MakeHeroJob with CityHeroJobs (the composition root calls it at start-up).
void RegisterHeroJobs();

} // namespace Tarnwick::Skarvo::Client
