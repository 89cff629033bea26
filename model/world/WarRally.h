#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>

#include "core/Dictionary.h"

namespace Tarnwick::Skarvo::Model::World {

class March;

// A joint attack that an alliance member hosts. So far the host march and, for a rally declared on this
// side, each participant's march (by user id; referred to, not owned, so a host march that holds its rally
// does not keep itself alive). A rally read from a server message holds no march map.
class WarRally {
public:
    static constexpr std::string_view TypeName = "WarRally";
    using MarchMap = Dictionary<int32_t, std::weak_ptr<March>>;

    WarRally() = default;

    int64_t HostMarchID() const { return hostMarchID; }
    void SetHostMarchID(int64_t value) { hostMarchID = value; }
    // The participants' marches; null for a rally from the server.
    const std::shared_ptr<MarchMap>& Marches() const { return marches; }
    void SetMarches(std::shared_ptr<MarchMap> value) { marches = std::move(value); }

private:
    int64_t hostMarchID = 0;
    std::shared_ptr<MarchMap> marches;
};

} // namespace Tarnwick::Skarvo::Model::World
