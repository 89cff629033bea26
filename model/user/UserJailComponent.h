#pragma once

#include <cstdint>
#include <memory>

#include "core/DateTime.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "model/user/Captive.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The player's jail: the other players' heroes held here, by captive id. A captive whose term is over is
// hidden at once, before anything removes it.
class UserJailComponent : public UserComponent<UserJailComponent> {
public:
    static constexpr std::string_view TypeName = "UserJailComponent";
    using CaptiveMap = SortedDictionary<int64_t, std::shared_ptr<Captive>>;

    UserJailComponent() : captives(std::make_shared<CaptiveMap>()) {}
    explicit UserJailComponent(Model::User& owner) : UserJailComponent() { Attach(owner); }

    void Setup() {}

    static int64_t MakeCaptiveID(int32_t userID, int32_t familyID) {
        return Captive::MakeCaptiveID(userID, familyID);
    }
    // The gold the owner pays to bail out a hero of that rank and level.
    static int32_t GetCalculatedBailCost(int32_t heroRank, int32_t heroLevel);

    // The captives still held at the model clock, ascending by captive id (a snapshot).
    ReadOnlySortedDictionary<int64_t, std::shared_ptr<Captive>> Captives() const;
    int32_t Capacity() const;
    // The jail is built far enough and has room.
    bool Available() const;
    // Null when absent or already released.
    std::shared_ptr<Captive> Get(int64_t captiveID) const;
    // The captive's id must be new.
    void Add(std::shared_ptr<Captive> captive);
    std::shared_ptr<Captive> Remove(int64_t captiveID);
    void CleanReleasedCaptives();
    void Clear() { captives->Clear(); }
    // The latest release among the captives still held; the smallest date-time when none is.
    DateTime LastCaptiveReleaseTime() const;

    template <class Self, class V> static void Fields(Self& self, V& v) { v("captives", self.captives); }

    std::shared_ptr<CaptiveMap> captives;

private:
    bool Held(const std::shared_ptr<Captive>& captive, DateTime now) const {
        return captive && captive->ReleaseTime() > now;
    }
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
