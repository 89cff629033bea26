#pragma once

namespace Tarnwick::Skarvo::Client {

// A watcher run by SimpleEventManager once per frame.
class ISimpleExpireEvent {
public:
    virtual ~ISimpleExpireEvent() = default;

    // Whether the watcher stays after reporting.
    virtual bool IsLoop() = 0;
    // Checks the watcher's condition once; true when it reports this frame. It must not insert or clear
    // watchers of the manager (see SimpleEventManager).
    virtual bool UpdateExpire() = 0;
};

} // namespace Tarnwick::Skarvo::Client
