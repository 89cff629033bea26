/*
 * Plays the lines of a message as a timed banner. Open splits the text and shows the first line;
 * LateUpdate then adds up frame time and moves on when the duration is reached. currentIndex keeps
 * growing across repeats instead of wrapping, so both the line to show and the number of finished
 * passes are derived from it.
 */
#include "ui/popups/NewsTickerMessage.h"

#include <algorithm>

#include "engine/Time.h"

namespace Tarnwick::Skarvo::Client {

std::vector<std::string> NewsTickerMessage::SplitLines(std::string_view message) {
    // The separators "\\r\\n", "\\r" and "\\n" as written into the text (backslash and letter), the
    // longest first; a split always yields one line at least.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\\' && i + 1 < message.size() &&
            (message[i + 1] == 'r' || message[i + 1] == 'n')) {
            // Taking the four characters as one separator avoids an empty line between the two
            // halves. The loop's own increment skips the last of them, hence 3 and not 4.
            if (message.substr(i, 4) == "\\r\\n")
                i += 3;
            else
                i += 1;
            lines.emplace_back();
            continue;
        }
        lines.back() += message[i];
    }
    return lines;
}

void NewsTickerMessage::Awake() {
    UICanvasObject::Awake();
    if (Motor::Transform* group = FindChild("Group_NewsTicker")) {
        descriptionLabel = FindLabel("Text", group);
        animatorAssist = group->gameObject()->GetOrAddComponent<AnimationAssist>();
    }
}

void NewsTickerMessage::Open(float newDuration, int32_t newRepeatCount, std::string_view message) {
    repeatCount = newRepeatCount;
    messages = SplitLines(message);
    currentIndex = 0;
    if (messages.empty()) return;
    gameObject()->SetActive(true);
    Opened = true;
    duration = std::max(1.0f, newDuration);
    ShowLine();
}

void NewsTickerMessage::ShowLine() {
    const auto count = static_cast<int32_t>(messages.size());
    if (Label* label = descriptionLabel.Get())
        label->SetLabel(messages[static_cast<std::size_t>(currentIndex % count)]);
    if (AnimationAssist* animator = animatorAssist.Get()) animator->SetTrigger("Open");
    currentTime = 0.0f;
}

void NewsTickerMessage::LateUpdate() {
    if (!Opened) return;
    if (currentTime >= duration) {
        ++currentIndex;
        // With 3 lines and a repeat count of 2, indexes 0 to 5 are shown; at 6 the division gives
        // 2 and the banner closes.
        if (currentIndex / static_cast<int32_t>(messages.size()) < repeatCount) {
            ShowLine();
        } else {
            Opened = false;
            if (AnimationAssist* animator = animatorAssist.Get()) animator->SetTrigger("Close");
        }
        // Returning here keeps the switching frame's time out of the new line's timer.
        return;
    }
    currentTime += Motor::Time::deltaTime();
}

} // namespace Tarnwick::Skarvo::Client
