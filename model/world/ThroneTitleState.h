#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "core/TimeSpan.h"
#include "data/ThroneTitle.h"
#include "data/TrackedObject.h"
#include "model/common/UserAppearance.h"

namespace Tarnwick::Skarvo::Model::World {

// The state of one throne title in a reign: its holder, the applicants (each with the key of its
// application), the queue of next holders of a title with a cool time, and how each of them looks.
class ThroneTitleState : public Model::TrackedObject<ThroneTitleState> {
public:
    static constexpr std::string_view TypeName = "ThroneTitleState";
    // The longest a queue of next holders may grow.
    static constexpr int32_t MaxQueueCount = 4;
    static constexpr TimeSpan AppointmentDuration = TimeSpan::FromTicks(TimeSpan::TicksPerDay);
    using AppearanceMap = Dictionary<int32_t, std::shared_ptr<Model::UserAppearance>>;

    ThroneTitleState();
    explicit ThroneTitleState(int32_t titleID);

    int32_t TitleID() const { return titleID; }
    // The title row, or null.
    std::shared_ptr<const Model::ThroneTitle> Title() const { return Model::ThroneTitle::Get(titleID); }
    int32_t UserID() const { return userID; }
    DateTime AppointTime() const { return appointTime; }
    ReadOnlySortedDictionary<int32_t, int32_t> AppliedUserIds() const { return appliedUserIds; }
    ReadOnlyList<int32_t> QueuedUserIds() const { return queuedUserIds; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<Model::UserAppearance>> UserAppearances() const {
        return userAppearances;
    }

    // The title has a cool time (and so a queue).
    bool AutoReplace() const;
    // The last appointment plus the cool time.
    DateTime NextReplacementTime() const;
    // A user queued now takes the title at once.
    bool AppointImmediatelyAfterEnqueue() const;

    void Setup(AppearanceMap appearances) { *userAppearances = std::move(appearances); }
    int32_t PrepareApplicantKey() { return ++applicantKey; }

    // 5105 before the cool time has passed; dismisses the holder and takes the new one off the applicants
    // and the queue.
    void Appoint(std::shared_ptr<Model::UserAppearance> userAppearance, DateTime now);
    void Dismiss();
    // A user already applied fails with ArgumentException and changes nothing.
    void AddApplicant(std::shared_ptr<Model::UserAppearance> userAppearance);
    // Applicant to queue: 5106 without a cool time, 5107 with four queued, 5109 for a user not applied.
    void EnqueueNextAppointment(std::shared_ptr<Model::UserAppearance> userAppearance);
    // Queue to applicants, with a fresh key: 5106 without a cool time, 5104 for an applicant, 5108 for a
    // user not queued.
    void Dequeue(std::shared_ptr<Model::UserAppearance> userAppearance);
    void RemoveApplicant(int32_t userID);
    // Held, queued or applied.
    bool Involves(int32_t userID) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("titleID", self.titleID);
        v("userID", self.userID);
        v("appointTime", self.appointTime);
        v("appliedUserIds", self.appliedUserIds);
        v("queuedUserIds", self.queuedUserIds);
        v("userAppearances", self.userAppearances);
    }

    int32_t titleID = 0;
    int32_t userID = 0;
    DateTime appointTime;
    std::shared_ptr<SortedDictionary<int32_t, int32_t>> appliedUserIds;
    std::shared_ptr<List<int32_t>> queuedUserIds;
    int32_t applicantKey = 0;
    std::shared_ptr<AppearanceMap> userAppearances;
};

} // namespace Tarnwick::Skarvo::Model::World
