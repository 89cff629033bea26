#pragma once

// The small request and answer bodies of the game-server routes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/SortedDictionary.h"
#include "data/Reward.h"
#include "model/alliance/HeroExecutionLog.h"
#include "model/user/Hero.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

// One captive hero on the bail lists.
struct BailListItemInfo {
    static constexpr std::string_view TypeName = "BailListItemInfo";
    int32_t OwnerID = 0;
    int32_t AllianceID = 0;
    std::optional<std::string> Name;
    int32_t CastleLevel = 0;
    World::Coordinate CityLocation;
    std::shared_ptr<Model::Hero> Hero;
    int32_t HeroFamilyID = 0;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("OwnerID", self.OwnerID);
        v("AllianceID", self.AllianceID);
        v("Name", self.Name);
        v("CastleLevel", self.CastleLevel);
        v("CityLocation", self.CityLocation);
        v("Hero", self.Hero);
        v("HeroFamilyID", self.HeroFamilyID);
    }
};

// The answer of a divine-power purge.
class DivinePowerPurgeResult {
public:
    static constexpr std::string_view TypeName = "DivinePowerPurgeResult";
    DivinePowerPurgeResult() = default;
    DivinePowerPurgeResult(int32_t decreasedStamina, int32_t lordExp)
        : DecreasedStamina(decreasedStamina), LordExp(lordExp) {}

    // Adds to the item's count, starting it at the count when absent.
    void AddReward(int32_t itemID, int32_t count);
    const SortedDictionary<int32_t, int32_t>& RewardItems() const { return rewardItems; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("DecreasedStamina", self.DecreasedStamina);
        v("LordExp", self.LordExp);
        v("rewardItems", self.rewardItems);
    }

    int32_t DecreasedStamina = 0;
    int32_t LordExp = 0;
    SortedDictionary<int32_t, int32_t> rewardItems;
};

// The reward of a gacha draw.
struct GachaParameter {
    static constexpr std::string_view TypeName = "GachaParameter";
    std::shared_ptr<Model::Reward> Reward = std::make_shared<Model::Reward>();
    template <class Self, class V> static void Fields(Self& self, V& v) { v("Reward", self.Reward); }
};

// The player's bought packages, memberships and special deals.
class PaymentParameter {
public:
    static constexpr std::string_view TypeName = "PaymentParameter";
    using ExpiryMap = SortedDictionary<int32_t, DateTime>;

    PaymentParameter() = default;
    // Copies each given collection; an absent one leaves the empty one.
    PaymentParameter(const ExpiryMap* packages, const ExpiryMap* memberships,
                     const std::vector<int32_t>* specialDeals, DateTime specialDealEndTime);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Packages", self.Packages);
        v("Memberships", self.Memberships);
        v("SpecialDeals", self.SpecialDeals);
        v("SpecialDealEndTime", self.SpecialDealEndTime);
    }

    ExpiryMap Packages;
    ExpiryMap Memberships;
    std::vector<int32_t> SpecialDeals;
    DateTime SpecialDealEndTime;
};

// The answer of a package or membership purchase; ErrorCode 0 is success. A fresh record (an answer that
// has not told its code) holds NoAnswer, a failure.
struct PaymentPurchaseResponse {
    static constexpr std::string_view TypeName = "PaymentPurchaseResponse";
    static constexpr int32_t NoAnswer = -1;

    bool Succeeded() const { return ErrorCode == 0; }

    std::optional<std::string> ItemType;
    int32_t ID = 0;
    DateTime BuyTime;
    int32_t ErrorCode = NoAnswer;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ItemType", self.ItemType);
        v("ID", self.ID);
        v("BuyTime", self.BuyTime);
        v("ErrorCode", self.ErrorCode);
    }
};

// Which wounded troops to heal: troop id -> count, in the order the sender added them.
class TreatmentParameter {
public:
    static constexpr std::string_view TypeName = "TreatmentParameter";
    using TroopMap = Dictionary<int32_t, int32_t>;
    TreatmentParameter() = default;
    // A copy of the chosen troops, in ascending troop id.
    explicit TreatmentParameter(const SortedDictionary<int32_t, int32_t>& chosen) {
        for (const auto& [troopID, count] : chosen)
            troops.Add(troopID, count);
    }
    const TroopMap& Troops() const { return troops; }
    template <class Self, class V> static void Fields(Self& self, V& v) { v("troops", self.troops); }

    TroopMap troops;
};

} // namespace Tarnwick::Skarvo::Model
