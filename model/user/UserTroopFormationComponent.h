/*
 * Stores march line-ups and icon strings in two maps keyed by integers, gives read-only access to
 * both and exposes them to the codec through Fields.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/TroopFormation.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's saved march line-ups by formation key. `icons` is kept as the server sends it.
class UserTroopFormationComponent : public UserComponent<UserTroopFormationComponent> {
public:
    static constexpr std::string_view TypeName = "UserTroopFormationComponent";
    using FormationMap = SortedDictionary<int32_t, std::shared_ptr<TroopFormation>>;
    using IconMap = SortedDictionary<int32_t, std::string>;

    // Both maps exist from construction on, so SetFormation can write to a fresh component at
    // once.
    UserTroopFormationComponent()
        : formations(std::make_shared<FormationMap>()), icons(std::make_shared<IconMap>()) {}
    // Delegates first, so the maps are in place before the component is attached to its owner.
    explicit UserTroopFormationComponent(Model::User& owner) : UserTroopFormationComponent() {
        Attach(owner);
    }

    void Setup() {}

    ReadOnlySortedDictionary<int32_t, std::shared_ptr<TroopFormation>> Formations() const {
        // Hands over the shared map as const instead of copying its entries.
        return std::shared_ptr<const FormationMap>(formations);
    }
    ReadOnlySortedDictionary<int32_t, std::string> Icons() const {
        return std::shared_ptr<const IconMap>(icons);
    }
    // Adds or replaces.
    void SetFormation(int32_t key, std::shared_ptr<TroopFormation> formation) {
        formations->Set(key, std::move(formation));
    }

    // Self is a template parameter so that one member list can serve both const and mutable
    // components.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("formations", self.formations);
        v("icons", self.icons);
    }

    std::shared_ptr<FormationMap> formations;
    std::shared_ptr<IconMap> icons;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
