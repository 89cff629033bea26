/*
 * Keeps separate in-memory lists of what was asked, guarded by one mutex. Writers append to their
 * list, except that notifications are replaced or removed by id; readers hand back a copy made
 * under the lock, so a caller can walk it while other threads go on recording. The lock is held
 * for one call at a time, so two reads in a row may see different states.
 */
#include "platform/standin/StandInRecord.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Client::StandIn {

// Holds the mutex until the end of the method. std::mutex is not recursive, so a method that
// starts with this must not call another one that does.
#define LOCKED std::lock_guard<std::mutex> lock(mutex_)

void StandInRecord::AddCall(NativeCall call) {
    LOCKED;
    calls_.push_back(std::move(call));
}
void StandInRecord::AddFunnel(std::string step) {
    LOCKED;
    funnels_.push_back(std::move(step));
}
void StandInRecord::SetNotification(Notification notification) {
    LOCKED;
    // An id already present is overwritten in its old position: setting ids 1, 2, then 1 again
    // leaves two entries, with 1 still first.
    auto it = std::find_if(notifications_.begin(), notifications_.end(),
                           [&](const Notification& n) { return n.id == notification.id; });
    if (it != notifications_.end())
        *it = std::move(notification);
    else
        notifications_.push_back(std::move(notification));
}
void StandInRecord::CancelNotification(int32_t id) {
    LOCKED;
    // An id that is not in the list changes nothing.
    std::erase_if(notifications_, [&](const Notification& n) { return n.id == id; });
}
void StandInRecord::CancelAllNotifications() {
    LOCKED;
    notifications_.clear();
}
void StandInRecord::AddPage(Page page) {
    LOCKED;
    pages_.push_back(std::move(page));
}
void StandInRecord::AddAdsCall(std::string call) {
    LOCKED;
    ads_.push_back(std::move(call));
}
void StandInRecord::AddCrashCall(std::string call) {
    LOCKED;
    crash_.push_back(std::move(call));
}
void StandInRecord::AddCrashReport(std::filesystem::path file) {
    LOCKED;
    reports_.push_back(std::move(file));
}
void StandInRecord::AddSystemUi(std::string call) {
    LOCKED;
    systemUi_.push_back(std::move(call));
}

std::vector<StandInRecord::NativeCall> StandInRecord::Calls() const {
    LOCKED;
    return calls_;
}
std::vector<std::string> StandInRecord::CallMethods() const {
    LOCKED;
    std::vector<std::string> methods;
    // Reads calls_ directly, since Calls() would lock the same mutex a second time.
    for (const auto& c : calls_)
        methods.push_back(c.method);
    return methods;
}
std::vector<std::string> StandInRecord::Funnels() const {
    LOCKED;
    return funnels_;
}
std::vector<StandInRecord::Notification> StandInRecord::Notifications() const {
    LOCKED;
    return notifications_;
}
std::vector<StandInRecord::Page> StandInRecord::Pages() const {
    LOCKED;
    return pages_;
}
std::vector<std::string> StandInRecord::AdsCalls() const {
    LOCKED;
    return ads_;
}
std::vector<std::string> StandInRecord::CrashCalls() const {
    LOCKED;
    return crash_;
}
std::vector<std::filesystem::path> StandInRecord::CrashReports() const {
    LOCKED;
    return reports_;
}
std::vector<std::string> StandInRecord::SystemUi() const {
    LOCKED;
    return systemUi_;
}

// Empties the lists under one lock, so no reader sees some of them cleared and others not.
void StandInRecord::Clear() {
    LOCKED;
    calls_.clear();
    funnels_.clear();
    notifications_.clear();
    pages_.clear();
    ads_.clear();
    crash_.clear();
    reports_.clear();
    systemUi_.clear();
}

#undef LOCKED

} // namespace Tarnwick::Skarvo::Client::StandIn
