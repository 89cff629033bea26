#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Color.h"
#include "ui/controls/Image.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// Blocks the screen while game-server requests are open: the connection front counts each request up
// when it is sent and down when its reply is handled. The spinner object shows at once with a clear
// background; after half a second with requests still open the symbol ("Group") and the background appear.
//
// The count may go below zero (replies to requests sent before a clear); requests counted afterwards then
// stay invisible until it climbs back to 1. Besides the count, every counted request is kept with the time
// it was sent: a reply takes off the oldest open request of its name, and a request that never gets a
// reply is given up after RequestTimeout (the connection drops unanswered requests after a minute), as if
// answered, so a lost reply never leaves the spinner up.
class LoadingSpinner : public UICanvasObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Loading_Spinner";
    static constexpr float DelayOpenTime = 0.5f;
    static constexpr double RequestTimeout = 60.0;

    LoadingSpinner() = default;
    LoadingSpinner(const LoadingSpinner& other) : UICanvasObject(other) {}

    // The base hook, then count 0, no exclusions, the background "Bg" with its designed colour, the symbol
    // "Group".
    void Awake() override;
    // Runs the delayed open when due and gives up requests open longer than RequestTimeout.
    void Update() override;

    // The name, in lower case, is never counted.
    void AddExclusion(std::string_view requestName);
    void IncreaseRequestCount(std::string_view requestName);
    void DecreaseRequestCount(std::string_view requestName);
    // Shows the symbol at once, above every active canvas under the same parent.
    void Open();
    // Cancels a pending delayed open and hides.
    void Close();
    // Count 0, no open requests, no pending open, hidden.
    void ClearRequestCount();

    int32_t RequestCount() const { return requestCount; }
    std::size_t OpenRequestCount() const { return openRequests.size(); }
    bool IsOpenPending() const { return openAt.has_value(); }
    bool IsSymbolShown() const;

private:
    struct OpenRequest {
        std::string name;
        double sentAt = 0;
    };
    bool Excluded(const std::string& lowerName) const { return excludes.count(lowerName) != 0; }
    void CountDown();
    void Hide();

    UICache<Image> bg;
    UICache<Motor::Transform> spinner;
    Motor::Color defaultColor;
    int32_t requestCount = 0;
    std::set<std::string> excludes;
    std::deque<OpenRequest> openRequests;
    std::optional<double> openAt;
};

} // namespace Tarnwick::Skarvo::Client
