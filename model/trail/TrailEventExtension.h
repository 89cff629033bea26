#pragma once

#include <initializer_list>
#include <unordered_map>
#include <unordered_set>

#include "model/common/TrailEvent.h"
#include "model/trail/UserParameter.h"

namespace Tarnwick::Skarvo::Model {

// Per event kind, the parameters a record of that kind may carry: the reference for readers of the game
// log. Nothing consults it while records are written.
class ParameterDictionary {
public:
    // Adds the event's set; an event already present is a duplicate-key error.
    void Add(TrailEvent trailEvent, std::initializer_list<UserParameter> parameters);
    // The event's set; an event without a row is a missing-key error (std::out_of_range).
    const std::unordered_set<UserParameter>& operator[](TrailEvent trailEvent) const;
    int Count() const { return static_cast<int>(sets.size()); }

private:
    std::unordered_map<TrailEvent, std::unordered_set<UserParameter>> sets;
};

struct TrailEventExtension {
    // The table, built once on first use.
    static const ParameterDictionary& Parameters();
    // Whether the event's row lists the parameter; an event without a row fails with the missing-key error.
    static bool ContainsParameter(TrailEvent trailEvent, UserParameter parameter);
};

} // namespace Tarnwick::Skarvo::Model
