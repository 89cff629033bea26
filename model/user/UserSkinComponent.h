#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/ModifierTrait.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's castle skins: the owned families with the time each ends, and the skin row in use (family
// id + castle level, following the castle upward). A family runs while its end is not before the game
// clock; at most one family is active. An ended family stays owned until it is switched off.
class UserSkinComponent : public UserComponent<UserSkinComponent> {
public:
    static constexpr std::string_view TypeName = "UserSkinComponent";
    using SkinMap = SortedDictionary<int32_t, DateTime>;

    UserSkinComponent() : castleSkins(std::make_shared<SkinMap>()) {}
    explicit UserSkinComponent(Model::User& owner) : UserSkinComponent() { Attach(owner); }

    void Setup() {}

    int32_t ActiveCastleSkinID() const { return activeCastleSkinID; }
    void SetActiveCastleSkinID(int32_t value) { activeCastleSkinID = value; }
    // The end of the active skin's family; the smallest date-time when the family is not owned.
    DateTime ActiveCastleSkinEndTime() const;
    ReadOnlySortedDictionary<int32_t, DateTime> CastleSkins() const {
        return std::shared_ptr<const SkinMap>(castleSkins);
    }

    // The family of `familyID` (a skin id is reduced to its family) is owned and running.
    bool IsProceedSkin(int32_t familyID) const;
    bool IsProceedActiveCastleSkin() const;
    // The active skin belongs to the family and the family runs.
    bool IsActivateSkin(int32_t familyID) const;

    // Switches an owned family on at the castle's level; ownership is the caller's check. Fails with
    // CityInvalidCastleSkinID when the family has no row for the castle level.
    void ActivateCastleSkin(int32_t familyID);
    // A skin item of `amount` seconds: a running family gains the time on its stored end (and becomes the
    // active one); any other starts at now + amount. Fails with CityInvalidCastleSkinID when a family to
    // switch on has no row for the castle level.
    void ActivateCastleSkin(int32_t familyID, int32_t amount);
    // Moves the owned family's stored end by `timeAmount` seconds; CityInvalidCastleSkinID when not owned.
    void ExtendCastleSkin(int32_t skinID, int32_t timeAmount);
    // Switches off; a family that ran out is forgotten, a running one stays owned.
    void DeactivateCastle();
    // Switches off an active family that ran out.
    void Refresh();
    // After a construction: follows the castle's level when the family has a row for it.
    void BuildingLevelUp();

    // The sum of the active row's effects of the trait while its family runs; 0 otherwise.
    int32_t GetValue(ModifierTrait trait) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("activeCastleSkinID", self.activeCastleSkinID);
        v("castleSkins", self.castleSkins);
    }

    int32_t activeCastleSkinID = 0;
    std::shared_ptr<SkinMap> castleSkins;

private:
    int32_t CastleLevel() const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
