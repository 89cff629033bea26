/*
 * Declares a log with one list per kind of request, filled through the Add and Set methods and
 * read through const getters that return by value. One mutex covers the lists, so a new method
 * must take it before touching any of them.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client::StandIn {

// What the stand-in SDKs were asked to do, in order, for tests and the log. Thread-safe copies.
class StandInRecord {
public:
    struct NativeCall {
        std::string method;
        std::string args;
        std::string callId;
    };
    struct Notification {
        // The key of an entry: SetNotification replaces the one with the same id, and
        // CancelNotification removes by it.
        int32_t id;
        std::string message;
        int32_t day, hour, minute, sec;
    };
    struct Page {
        std::string
            kind; // "banner", "endingBanner", "web", "faq", "notice", "terms", "plate", "accountMenu", ...
        std::string detail;
        // False unless the code that adds the page sets it; the record itself does not change it.
        bool opened = false;
    };

    void AddCall(NativeCall call);
    void AddFunnel(std::string step);
    void SetNotification(Notification notification);
    void CancelNotification(int32_t id);
    void CancelAllNotifications();
    void AddPage(Page page);
    void AddAdsCall(std::string call);
    void AddCrashCall(std::string call);
    void AddCrashReport(std::filesystem::path file);
    void AddSystemUi(std::string call);

    std::vector<NativeCall> Calls() const;
    std::vector<std::string> CallMethods() const;
    std::vector<std::string> Funnels() const;
    std::vector<Notification> Notifications() const;
    std::vector<Page> Pages() const;
    std::vector<std::string> AdsCalls() const;
    std::vector<std::string> CrashCalls() const;
    std::vector<std::filesystem::path> CrashReports() const;
    std::vector<std::string> SystemUi() const;
    void Clear();

private:
    // Mutable because the const getters have to lock it too.
    mutable std::mutex mutex_;
    std::vector<NativeCall> calls_;
    std::vector<std::string> funnels_;
    std::vector<Notification> notifications_;
    std::vector<Page> pages_;
    std::vector<std::string> ads_;
    std::vector<std::string> crash_;
    std::vector<std::filesystem::path> reports_;
    std::vector<std::string> systemUi_;
};

} // namespace Tarnwick::Skarvo::Client::StandIn
