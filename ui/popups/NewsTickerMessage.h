#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/animation/AnimationAssist.h"
#include "ui/controls/Label.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

// The server's announcement banner: the lines of a message one after the other, each for `duration`
// seconds (at least one), the whole set `repeatCount` times (the first line at least once). A new message
// replaces the running one.
class NewsTickerMessage : public UICanvasObject {
public:
    static inline const std::string AssetPath = "UI_Prefabs/Common/Popup_NewsTicker";

    NewsTickerMessage() = default;
    NewsTickerMessage(const NewsTickerMessage& other) : UICanvasObject(other) {}

    bool Opened = false;

    // Finds "Group_NewsTicker" and its label "Text", and animates the group.
    void Awake() override;
    void LateUpdate() override;
    // The message is cut at the escape sequences "\r\n", "\r" and "\n" written into it as two characters
    // each (not at real line breaks).
    void Open(float duration, int32_t repeatCount, std::string_view message);

    static std::vector<std::string> SplitLines(std::string_view message);
    const std::vector<std::string>& Messages() const { return messages; }
    Label* Description() const { return descriptionLabel.Get(); }

private:
    void ShowLine();

    UICache<Label> descriptionLabel;
    UICache<AnimationAssist> animatorAssist;
    std::vector<std::string> messages;
    int32_t currentIndex = 0;
    int32_t repeatCount = 0;
    float duration = 1;
    float currentTime = 0;
};

} // namespace Tarnwick::Skarvo::Client
