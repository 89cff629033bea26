#pragma once

// The hero controller: summoning, ranking up and reviving heroes (as a timed job of the hall of heroes or
// at once), the job's finish, shortening and cancel, experience items, gems on a hero, the council, the
// event hero's summon, and the notices of heroes taken prisoner, released, executed or stripped of gems.
// Every action checks its rule, changes the player's model at once and sends without waiting for a reply.

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "core/SortedDictionary.h"

namespace Tarnwick::Skarvo::Model {
class CityQueue;
class Cost;
class Hero;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

// The full-screen effect shown after a summon, a rank-up or a revive.
enum class HeroEffectType : int32_t { Summoned = 0, RankUp = 1, Revived = 2 };

class HeroController {
public:
    static constexpr std::string_view HERO_FACE_PATH = "UI_Img/01_Hero_face/";
    static constexpr std::string_view HERO_SKILL_IMAGE_PATH = "UI_Img/02_Hero_Skill/";
    static constexpr std::string_view EffectScreenPath = "UI_Prefabs/Hero/Hero_UpGradeAni";

    using HeroList = std::vector<std::shared_ptr<Model::Hero>>;
    using PillageMap = SortedDictionary<int32_t, int32_t>;

    explicit HeroController(GameController& game);
    HeroController(const HeroController&) = delete;
    HeroController& operator=(const HeroController&) = delete;

    GameController& Game() const { return game; }

    // Timed jobs of the hall (the queue processors' steps).
    void StartSummon(int32_t heroID);
    void StartRankUp(int32_t heroID);
    void StartRevive(int32_t heroID);
    void CompleteSummon();
    void CompleteRankUp();
    void CompleteRevive();
    void Finish();
    void Shorten();
    void Cancel();
    // The event hero's own queue.
    void StartEventQueue();
    void CompleteEventSummon();

    // At once, for gold and items.
    void InstantSummon(int32_t heroID);
    void InstantRankUp(int32_t heroID);
    void InstantRevive(int32_t heroID);

    void FeedExpItem(int32_t heroID, int32_t itemID, int32_t count);
    void AddGem(int32_t heroID, int32_t gemID, int32_t slotIndex);
    void StrengthenGem(int32_t heroID, int32_t slotIndex);
    void RemoveGem(int32_t heroID, int32_t slotIndex);
    void RestoreGem(int32_t heroID, int32_t slotIndex);
    void SetNomination(int32_t heroID, int32_t slotIndex);

    // Queries.
    bool IsHero(int32_t id) const;
    bool IsQueueing() const;
    std::shared_ptr<Model::CityQueue> GetCurrentQueue() const;
    bool IsHeroLock(int32_t heroID) const;
    int32_t GetAvailableCount() const;

    // The city scene's cash speed-up of a building, and the hall it applies to.
    using SpeedUpCash = std::function<void(const std::shared_ptr<void>&)>;
    void SetBuildingInfo(SpeedUpCash callback) { speedUpCashFunc = std::move(callback); }
    bool SpeedUpCashUpgrade();
    // The hall-of-heroes building model (the city scene sets it; opaque to this layer).
    const std::shared_ptr<void>& HeroModel() const { return heroModel; }
    void SetHeroModel(std::shared_ptr<void> model, int32_t buildingKey) {
        heroModel = std::move(model);
        heroModelKey = buildingKey;
    }

    // Installed by the hero screens: loads and starts the effect screen.
    std::function<void(HeroEffectType, int32_t)> LoadCollectorEffect;
    void OpenCollectorEffectUI(HeroEffectType type, int32_t heroID);

    // Notices.
    void ProcessCaptured(const HeroList& heroes, const PillageMap& pillageUserIDs);
    void ProcessExecute(const std::shared_ptr<Model::Hero>& hero);
    void ProcessReleased(const std::shared_ptr<Model::Hero>& hero);
    void UpdateHero(const std::shared_ptr<Model::Hero>& hero);

private:
    Model::User& User() const;
    std::shared_ptr<Model::Hero> Owned(int32_t heroID) const;
    std::shared_ptr<Model::Hero> RequireOwned(int32_t heroID) const;
    std::shared_ptr<Model::CityQueue> RequireQueue() const;
    void StartQueue(int32_t heroID, const std::shared_ptr<const Model::Cost>& cost);
    void LocalPush(int32_t heroID, std::string_view rowKey, int32_t seconds);
    void RemovePush(int32_t heroID);
    void PayInstant(const Model::Cost& cost);
    void CheckGemSlot(int32_t slotIndex) const;
    void NoticeOne(const std::shared_ptr<Model::Hero>& hero, int32_t toast, int32_t trigger);

    GameController& game;
    SpeedUpCash speedUpCashFunc;
    std::shared_ptr<void> heroModel;
    int32_t heroModelKey = 0;
};

} // namespace Tarnwick::Skarvo::Client::Controller
