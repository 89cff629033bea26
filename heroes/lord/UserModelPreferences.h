#pragma once

// The lord model the player chose, kept only on this device, one entry per player ("UserModel_{id}",
// decimal text). The server never hears of it. A stored text that is no model id (not a number, or an id
// no model row has) reads as the first model and is written back as it. Main thread only.

#include <cstdint>
#include <functional>

#include "core/scene/SingletonMono.h"

namespace Tarnwick::Skarvo::Client {

class UserModelPreferences : public SingletonMono<UserModelPreferences> {
public:
    static constexpr int32_t DefaultID = 1;

    // The current player's model id; DefaultID without a player or without a stored choice.
    int32_t ModelID();
    // Stores the current player's choice (nothing without a player).
    void Set(int32_t modelID);

    // Whether a model row has the id; unset, the "Character" table's rows decide (every id from 1 on
    // counts while it has none).
    std::function<bool(int32_t)> ModelExists;

private:
    bool Known(int32_t id) const;
};

} // namespace Tarnwick::Skarvo::Client
