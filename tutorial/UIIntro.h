#pragma once

// The screen of the introduction ("UI_Prefabs/Introduction/Intro"): narration lines in the label slots
// under "Texts", and "SkipButton", which asks for confirmation (popup "IntroSkip") while "Blocker" is shown.
// `Holding` is true while that confirmation is open, so that the introduction does not take its touch.
// Main thread only.

#include <cstddef>
#include <string_view>
#include <vector>

#include "core/EventHandler.h"
#include "engine/Ref.h"
#include "ui/controls/UICanvasObject.h"

namespace Tarnwick::Skarvo::Client {

class CommonPopupBase;
class Label;

class UIIntro : public UICanvasObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Introduction/Intro";
    static constexpr const char* SkipPopupID = "IntroSkip";

    // Raised when the player confirms skipping.
    EventHandler<> Skip;
    bool Holding = false;

    void Awake() override;
    // Slot `index` shows the text of `key` (empty for an empty key); nothing past the slots.
    void PlaySpeach(std::size_t index, std::string_view key);
    void Clear();
    void ClickSkip();
    // The confirmation closed without skipping.
    void BlockUI();

    std::size_t SlotCount() const { return labels.size(); }
    Label* Slot(std::size_t index) const { return index < labels.size() ? labels[index].Get() : nullptr; }
    bool BlockerShown() const;

private:
    std::vector<Motor::Ref<Label>> labels;
    Motor::Ref<Motor::Transform> blocker;
    Motor::Ref<CommonPopupBase> pop;
};

} // namespace Tarnwick::Skarvo::Client
