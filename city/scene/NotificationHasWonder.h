#pragma once

// The city's wounded-troops watcher: a looping simple event that, in a frame in which the player's total
// wounded troop count is above 0 and differs from the count it last noted, calls its function; it notes
// the new count only when the function returns true (the clinic's bubble was attached), so a refused
// attach is tried again on the next frame. Main thread only.

#include <cstdint>
#include <functional>
#include <utility>

#include "core/scene/ISimpleExpireEvent.h"

namespace Tarnwick::Skarvo::Client {

class NotificationHasWonder : public ISimpleExpireEvent {
public:
    using Attach = std::function<bool()>;
    // The player's total wounded troops now; the game controller's logged-in player by default.
    using Count = std::function<std::int32_t()>;

    explicit NotificationHasWonder(Attach attach, Count count = nullptr);

    bool IsLoop() override { return true; }
    bool UpdateExpire() override;
    std::int32_t NotedCount() const { return noted; }

private:
    Attach attach;
    Count count;
    std::int32_t noted = 0;
};

} // namespace Tarnwick::Skarvo::Client
