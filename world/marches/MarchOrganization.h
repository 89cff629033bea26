#pragma once

// The two panels of the march composer: the troop panel (one row per troop kind with the troops that may go
// and the troops chosen, filled by a percentage or by the load a site needs, kept within the capacity the
// composer computes, summed into count, power, carrying volume and speed) and the hero panel (up to three
// heroes, the capacity they bring, the automatic choice of the quick selection). Both are plain objects the
// composer owns; they call it back through MarchOrganizerOwner. Main thread only. The composer's classes
// live in their own namespace: the city's troop screens have rows of the same names.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/UIMonoObject.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "hud/MarchHeroSeat.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
class Troop;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Marches {

class UITroopOrganizationFactor;

// What the panels call on the composer.
class MarchOrganizerOwner {
public:
    virtual ~MarchOrganizerOwner() = default;
    virtual int32_t GetCapacityCount(int32_t heroWeight) = 0;
    virtual void ChangeHero(int32_t ignored) = 0;
    virtual void UpdateTroopsDescription() = 0;
    virtual void RefreshScrollItem(const UITroopOrganizationFactor& row) = 0;
    // The hero picker for a slot: excluded heroes, whether heroes that cannot march may be picked, and
    // what to do with the chosen one.
    virtual void OpenHeroPicker(IMarchHeroSeat* slot, std::vector<int32_t> excluded, bool showMarchingHero,
                                std::function<void(std::shared_ptr<Model::Hero>)> confirm) = 0;
    // The player's open hero slots' two-button menu; a composer without one removes at once.
    virtual void OpenHeroMenu(IMarchHeroSeat* slot) = 0;
};

// One troop kind's row.
class UITroopOrganizationFactor {
public:
    explicit UITroopOrganizationFactor(std::shared_ptr<const Model::Troop> troop) : troop(std::move(troop)) {}

    const Model::Troop& Troop() const { return *troop; }
    int32_t ID() const;
    int32_t Tier() const;
    int32_t Category() const;
    bool IsGolem() const;
    int32_t Load() const;
    int32_t Power() const;
    float Speed() const;
    // The troop's picture: its family's icon, for a soldier with "_01" for an odd tier and "_02" for an even
    // one.
    std::string IconFileName() const;

    int32_t Count = 0;
    int32_t OrganizationalCount = 0;
    int32_t HoldCount() const { return holdCount; }
    void SetHoldCount(int32_t value) { holdCount = value < 0 ? 0 : value; }
    bool Exclude = false;
    int32_t TotalLoad() const { return OrganizationalCount * Load(); }
    bool Marchable() const { return !Exclude && OrganizationalCount > 0; }

    // What the row's slider does when dragged to `value`: the limit, the kept amount, the change event.
    void DragTo(int32_t value);
    void SetExclude(bool on);

    std::function<void()> OnChangeSliderValue;
    std::function<int32_t(UITroopOrganizationFactor&, int32_t)> GetHolderCount;

private:
    std::shared_ptr<const Model::Troop> troop;
    int32_t holdCount = 0;
};
using TroopRowPtr = std::shared_ptr<UITroopOrganizationFactor>;

class UITroopsOrganizationAttendant {
public:
    using SortAction = std::function<void(std::vector<TroopRowPtr>&)>;

    explicit UITroopsOrganizationAttendant(MarchOrganizerOwner* owner) : ProcessorOwner(owner) {}

    void UpdateTroopsData(const SortAction& order);
    void UpdateFormationTroopsData(const SortAction& order);
    static void OrderByBattleCondition(std::vector<TroopRowPtr>& rows);
    static void OrderByGatherCondition(std::vector<TroopRowPtr>& rows);

    void SetTroopCapacity(int32_t capacity) { totalTroopCapacity = capacity; }
    void SetAutoTroops(float rate);
    void SetAutoTroopsOrgerByLoad();
    void FitTroopData(int32_t capacity);
    void FitOrganizeCount(int32_t capacity, int32_t formationTotal);
    int32_t GetHolderCount(UITroopOrganizationFactor& row, int32_t requested);
    void UpdateTotalTroopInfo();
    int32_t GetTransportVolume(int32_t rawLoad, int32_t weight) const;
    std::optional<std::map<int32_t, int32_t>> GetMarchTroops() const;
    bool SetOrganizeCount(int32_t troopID, int32_t count);

    const std::vector<TroopRowPtr>& Factors() const { return organizationFactors; }
    // Rows made elsewhere (a scripted march): taken as they are, in that order.
    void SetRows(std::vector<TroopRowPtr> rows) { organizationFactors = std::move(rows); }
    int32_t OrganizationalCount() const { return static_cast<int32_t>(organizationFactors.size()); }
    int32_t TotalTroopCount() const { return totalTroopCount; }
    int32_t TotalTroopCapacity() const { return totalTroopCapacity; }
    std::string TotalTroopCountText() const;
    std::string TotalTroopCapacityText() const;
    std::string TotalPowerText() const;
    std::string TotalTransportVolumeText() const;
    std::string TargetResourceAmountText() const;

    MarchOrganizerOwner* ProcessorOwner;
    int32_t TargetResourceWeight = 0;
    int32_t TargetResourceAmount = 0;
    int32_t TotalTransportVolume = 0;
    int32_t TotalPower = 0;
    float CurrentMarchSpeed = std::numeric_limits<float>::max();

private:
    TroopRowPtr MakeRow(std::shared_ptr<const Model::Troop> troop, int32_t count);

    std::vector<TroopRowPtr> organizationFactors;
    int32_t totalTroopCapacity = 0;
    int32_t totalTroopCount = 0;
};

// A seat held while its scene object lives: null once the object is gone.
class MarchSeatRef {
public:
    explicit MarchSeatRef(IMarchHeroSeat* seat)
        : seat(seat), object(seat != nullptr ? seat->SeatComponent() : nullptr) {}
    IMarchHeroSeat* Get() const { return object.Get() != nullptr ? seat : nullptr; }

private:
    IMarchHeroSeat* seat = nullptr;
    Motor::Ref<Motor::Component> object;
};

class UIHeroOrganizationAttendant {
public:
    explicit UIHeroOrganizationAttendant(MarchOrganizerOwner* owner) : ProcessorOwner(owner) {}

    // Takes the seat in the next place; a missing seat (no seats registered) is reported and skipped.
    void AddTroopHeroItem(IMarchHeroSeat* item);
    void SetHero(int32_t slot, std::shared_ptr<Model::Hero> hero);
    void RemoveAllHero();
    void SetAutoHero();
    std::vector<int32_t> GetHeroIDs() const;
    int32_t TroopMarchCapacity() const;
    void AddHero(IMarchHeroSeat* item, std::shared_ptr<Model::Hero> hero);
    int32_t PickHeroCount() const;
    void OnClickHeroItem(IMarchHeroSeat* item);
    void OnClickHeroTooltipConfirm(IMarchHeroSeat* item);
    void OnClickHeroTrooptipCancel(IMarchHeroSeat* item);
    int32_t MaxSlotCount() const { return static_cast<int32_t>(TroopHeroItems.size()); }
    // The open slots: the status value of CapacityMarchHeroValue + 1.
    static int32_t OpenSlotCount(const Model::User& user);

    MarchOrganizerOwner* ProcessorOwner;
    std::vector<MarchSeatRef> TroopHeroItems;
    bool ShowMarchingHero = false;
};

// The current user, or null before login.
Model::User* MarchUser();

} // namespace Tarnwick::Skarvo::Client::Marches
