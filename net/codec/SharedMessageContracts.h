#pragma once

// Field lists of the small messages that every area embeds: resources, the alliance flag, coordinates.

#include "data/Resource.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/world/Coordinate.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::Resource> {
    static constexpr const char* Name = "Resource";
    // The amounts are set directly, without the range checks of the setters.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.food);
        v(F<2>{}, self.wood);
        v(F<3>{}, self.iron);
        v(F<4>{}, self.mana);
    }
};

template <> struct Contract<Model::AllianceComponents::AllianceFlagComponent> {
    static constexpr const char* Name = "AllianceFlagComponent";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.shapeID);
        v(F<2>{}, self.colorID);
        v(F<3>{}, self.markID);
    }
};

template <> struct Contract<Model::World::Coordinate> {
    static constexpr const char* Name = "Coordinate";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.X);
        v(F<2>{}, self.Y);
    }
};

} // namespace Tarnwick::Skarvo::Net
