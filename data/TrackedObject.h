#pragma once

namespace Tarnwick::Skarvo::Model {

// The base of the model objects whose changes the server's side can track (player components, queues,
// Resource). Tracking is never switched on in the client, so deriving adds no behaviour the client relies
// on; the player model extends this minimal form with the list of modified fields.
class TrackedObject {
public:
    virtual ~TrackedObject() = default;

    bool EnableTracking() const { return enableTracking_; }
    void SetEnableTracking(bool enable) { enableTracking_ = enable; }

protected:
    TrackedObject() = default;
    TrackedObject(const TrackedObject&) = default;
    TrackedObject& operator=(const TrackedObject&) = default;

private:
    bool enableTracking_ = false;
};

} // namespace Tarnwick::Skarvo::Model
