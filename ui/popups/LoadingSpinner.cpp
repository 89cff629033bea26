/*
 * Drives a two-stage display from a count of open requests. A counted request activates the object
 * with a clear background and sets openAt; Update later calls Open, which reveals the symbol.
 * Replies and timeouts both end in CountDown, which hides the object again. The count, the request
 * queue and openAt describe one state and are changed together.
 */
#include "ui/popups/LoadingSpinner.h"

#include <algorithm>
#include <cctype>

#include "engine/Time.h"
#include "engine/ui/Canvas.h"

namespace Tarnwick::Skarvo::Client {

namespace {

std::string Lower(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Unscaled time keeps the opening delay and the timeout running when the game's time scale is
// zero.
double Now() {
    return Motor::Time::unscaledTimeAsDouble();
}

} // namespace

void LoadingSpinner::Awake() {
    UICanvasObject::Awake();
    requestCount = 0;
    excludes.clear();
    bg = FindImage("Bg");
    if (Image* image = bg.Get(); image != nullptr && image->MGUIImage() != nullptr)
        defaultColor = image->MGUIImage()->color;
    spinner = FindChild("Group");
}

bool LoadingSpinner::IsSymbolShown() const {
    Motor::Transform* symbol = spinner.Get();
    return ActiveSelf() && symbol != nullptr && symbol->gameObject()->activeSelf();
}

void LoadingSpinner::AddExclusion(std::string_view requestName) {
    // Add a name before its requests are sent: the exclusion is tested on both counting up and
    // counting down, so the reply to a request already counted would be ignored.
    excludes.insert(Lower(requestName));
}

void LoadingSpinner::IncreaseRequestCount(std::string_view requestName) {
    std::string name = Lower(requestName);
    if (Excluded(name)) return;
    openRequests.push_back({std::move(name), Now()});
    ++requestCount;
    // An object that is already active keeps its openAt, so a second request does not restart the
    // delay.
    if (requestCount < 1 || ActiveSelf()) return;
    gameObject()->SetActive(true);
    if (Image* image = bg.Get()) {
        Motor::Color clear = defaultColor;
        clear.a = 0.0f;
        image->SetColor(clear);
    }
    if (Motor::Transform* symbol = spinner.Get()) symbol->gameObject()->SetActive(false);
    openAt = Now() + DelayOpenTime;
}

void LoadingSpinner::DecreaseRequestCount(std::string_view requestName) {
    const std::string name = Lower(requestName);
    if (Excluded(name)) return;
    // Entries are appended in sending order, so the first match is the oldest.
    auto open = std::find_if(openRequests.begin(), openRequests.end(),
                             [&](const OpenRequest& r) { return r.name == name; });
    if (open != openRequests.end()) openRequests.erase(open);
    // Runs even without a matching entry, which is how the count can fall below zero.
    CountDown();
}

void LoadingSpinner::CountDown() {
    const int32_t before = requestCount--;
    // Only the step from 1 to 0 hides; a step from 0 to -1 changes nothing on screen.
    if (before == 1 && ActiveSelf()) Hide();
}

void LoadingSpinner::Update() {
    const double now = Now();
    // The front entry is the oldest, so the loop can stop at the first one still within its time.
    while (!openRequests.empty() && now - openRequests.front().sentAt >= RequestTimeout) {
        openRequests.pop_front();
        CountDown();
    }
    // Tested after the timeouts, because hiding clears openAt and so cancels an opening that is no
    // longer needed.
    if (openAt && now >= *openAt) Open();
}

void LoadingSpinner::Open() {
    openAt.reset();
    gameObject()->SetActive(true);
    if (Motor::Transform* symbol = spinner.Get()) symbol->gameObject()->SetActive(true);
    if (Image* image = bg.Get()) image->SetColor(defaultColor);
    if (Motor::Canvas* canvas = UICanvas()) {
        // With an own order of 5 and a sibling canvas at 7, the spinner gets 8.
        int highest = canvas->sortingOrder();
        if (Motor::Transform* parent = transform()->parent())
            for (Motor::Canvas* other : parent->GetComponentsInChildren<Motor::Canvas>(false))
                highest = std::max(highest, other->sortingOrder());
        canvas->SetSortingOrder(highest + 1);
    }
}

void LoadingSpinner::Hide() {
    openAt.reset();
    gameObject()->SetActive(false);
}

void LoadingSpinner::Close() {
    Hide();
}

void LoadingSpinner::ClearRequestCount() {
    requestCount = 0;
    openRequests.clear();
    Hide();
}

} // namespace Tarnwick::Skarvo::Client
