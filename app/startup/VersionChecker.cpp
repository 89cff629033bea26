/*
 * Fetches the version file, compares its two versions with the installed one and decides whether
 * start-up may continue. Check does one round and is meant to be called repeatedly. Two flags
 * carry the state between rounds: isOnAsking keeps a new fetch from starting while a question is
 * open, and isVersionChecked ends the caller's loop. Popup buttons lead to GoToNext, which lets
 * start-up continue, or GoToTheStore, which makes the next round ask again.
 */
#include "app/startup/VersionChecker.h"

#include <charconv>
#include <memory>
#include <vector>

#include "app/startup/ConfigManager.h"
#include "app/startup/DeviceInfo.h"
#include "app/startup/StartupHooks.h"
#include "app/startup/WebRequest.h"
#include "core/LogAssist.h"
#include "engine/Waits.h"
#include "platform/FunnelManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Surrounding blanks are cut, including the carriage return of a CRLF file, and the rest must be a
// number as a whole. " 12\r" gives 12, while "3b", an empty piece and a value too large for 32
// bits give 0.
std::int32_t ParsePiece(std::string_view piece) {
    const auto first = piece.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return 0;
    const auto last = piece.find_last_not_of(" \t\r");
    piece = piece.substr(first, last - first + 1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    return error == std::errc() && end == piece.data() + piece.size() ? value : 0;
}

void Popup(std::string_view title, std::string_view message, std::string_view ok, std::string_view cancel,
           std::function<void()> onOk, std::function<void()> onCancel) {
    // With the hook unset no popup appears and neither callback is run.
    if (auto& create = StartupHooks::Current().CreateUnmanagedBasicPopup)
        create(std::string(title), std::string(message), std::string(ok), std::string(cancel),
               std::move(onOk), std::move(onCancel), false);
}

} // namespace

VersionChecker::Version::Version(std::string_view text) {
    std::int32_t* slots[] = {&major, &minor, &point};
    std::size_t start = 0;
    for (int index = 0; index < 3; ++index) {
        const auto dot = text.find('.', start);
        *slots[index] = ParsePiece(
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
}

// Parts are compared as numbers, the first difference deciding, so 1.10.0 is newer than 1.9.5,
// which a text comparison would get wrong.
int VersionChecker::Version::Compare(const Version& left, const Version& right) {
    if (left.major != right.major) return left.major > right.major ? 1 : -1;
    if (left.minor != right.minor) return left.minor > right.minor ? 1 : -1;
    if (left.point != right.point) return left.point > right.point ? 1 : -1;
    return 0;
}

VersionChecker::VersionChecker(std::function<void()> next) : next(std::move(next)) {
    const auto& config = ConfigManager::Instance()->Loaded();
    // Without a loaded configuration both pieces are empty and the address becomes
    // "/ver//version_info".
    versionUri = (config ? config->OriginURL : std::string()) + "/ver/" +
                 (config ? config->DistributorAddr : std::string()) + "/version_info";
}

void VersionChecker::GoToNext() {
    FunnelManager::Instance().SendFunnel("version", DeviceInfo::Current().applicationVersion);
    // Set before the callback, so whatever next starts already sees the check as passed.
    isVersionChecked = true;
    if (next) next();
}

void VersionChecker::GoToTheStore() {
    // Clearing the flag lets the next Check fetch again, so a user who comes back without updating
    // is asked once more.
    isOnAsking = false;
    isVersionChecked = false;
    const std::string url = "market://details?id=" + DeviceInfo::Current().identifier;
    if (auto& open = DeviceInfo::Current().openURL) open(url);
    LogAssist::Info(url);
}

Motor::Routine VersionChecker::Check() {
    // While a question is open, a round is just a short pause; the answer arrives through the
    // popup's callbacks.
    if (isOnAsking) {
        co_await Motor::WaitForSecondsRealtime(0.1f);
        co_return;
    }
    auto request = WebRequest::Get(versionUri, WebRequest::Options{64u << 10, 10, 20});
    while (!request->isDone())
        co_await Motor::WaitForNextFrame();
    if (request->result() != WebRequest::Result::Success) {
        LogAssist::Info(request->error());
        // The OK button does nothing. isOnAsking stays false, so the next round retries by itself
        // after the pause below.
        Popup(
            "Warning", CANNOT_CONNECT, "OK", "", [] {}, nullptr);
        co_await Motor::WaitForSecondsRealtime(1.0f);
    } else {
        std::vector<std::string_view> lines;
        std::string_view body = request->text();
        std::size_t start = 0;
        // The text after the last line feed counts as a line too, even when empty:
        // "1.3.0\n1.1.0\n" gives three lines and an empty body gives one.
        while (start <= body.size()) {
            const auto lf = body.find('\n', start);
            lines.push_back(
                body.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start));
            if (lf == std::string_view::npos) break;
            start = lf + 1;
        }
        if (lines.size() >= 2) {
            const Version current(DeviceInfo::Current().applicationVersion);
            // The lines are views into the request's text, so what must outlast the request is
            // copied.
            latestVersion = std::string(lines[0]);
            minVersion = std::string(lines[1]);
            const Version latest(lines[0]);
            const Version minimum(lines[1]);
            // Set before the popup is created, so a callback that clears it is not overwritten
            // afterwards.
            isOnAsking = true;
            // The minimum is tested first because it leaves no way to decline. With 1.3.0 as
            // latest and 1.1.0 as minimum, 1.0.9 must update, 1.2.0 may choose "No" and go on, and
            // 1.3.0 passes at once.
            if (current < minimum) {
                Popup(
                    "Notice", HAVE_TO_UPDATE, "Go to the store", "", [this] { GoToTheStore(); }, nullptr);
            } else if (current < latest) {
                Popup(
                    "Notice", NEED_TO_UPDATE, "Yes", "No", [this] { GoToTheStore(); },
                    [this] { GoToNext(); });
            } else {
                GoToNext();
            }
        } else {
            // A file without both versions is fetched again after the same pause as a failed fetch.
            LogAssist::Warning("The version file holds fewer than two lines");
            co_await Motor::WaitForSecondsRealtime(1.0f);
        }
    }
    request.reset();
    co_await Motor::WaitForEndOfFrame();
}

} // namespace Tarnwick::Skarvo::Client
