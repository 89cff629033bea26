#pragma once

#include "core/StandardThrow.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
}

namespace Tarnwick::Skarvo::Model::AllianceComponents {

// The base of the tracked alliance components: the back reference to the owning alliance. The alliance
// sets it right after building each component; the decoder's parameterless constructor leaves it unset
// until Attach.
template <class T> class AllianceComponent : public TrackedObject<T> {
public:
    bool HasAlliance() const { return alliance != nullptr; }
    Model::Alliance& GetAlliance() const {
        if (!alliance)
            Tarnwick::Skarvo::Detail::ThrowInvalidOperation("The alliance component has no alliance");
        return *alliance;
    }
    void Attach(Model::Alliance& owner) { alliance = &owner; }

protected:
    AllianceComponent() = default;
    explicit AllianceComponent(Model::Alliance& owner) : alliance(&owner) {}
    ~AllianceComponent() = default;

    Model::Alliance* alliance = nullptr;
};

} // namespace Tarnwick::Skarvo::Model::AllianceComponents
