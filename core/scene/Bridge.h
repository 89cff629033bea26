#pragma once

#include <map>

#include "core/scene/BridgeTrait.h"
#include "core/scene/BridgeValue.h"

namespace Tarnwick::Skarvo::Client {

// The parameter table in which one scene leaves values for the next: the scene that leaves inserts before
// switching, the next takes the value out with Return when it starts. The scene manager owns the client's
// one Bridge. Main thread only.
class Bridge {
public:
    // For Invalid, nothing. Otherwise logs "Bridge.Insert : ({0},{1})" (trait name, value text) at info
    // level, then adds the entry, or replaces a present one only when autoEdit. A value of none is refused
    // with Tarnwick::Skarvo::ArgumentException before anything is logged or stored.
    void Insert(BridgeTrait trait, BridgeValue value, bool autoEdit = false);
    bool Exist(BridgeTrait trait) const;
    // Replaces the value of a present trait; nothing when absent. A value of none is refused as in Insert.
    void Edit(BridgeTrait trait, BridgeValue value);
    // The value, taken out of the table (logging "Bridge.Return : ({0},{1})"), or none when absent.
    BridgeValue Return(BridgeTrait trait);

private:
    std::map<BridgeTrait, BridgeValue> table;
};

} // namespace Tarnwick::Skarvo::Client
