#pragma once

// The small widgets the HUD canvas places on its own nodes: the resource bar and the resource buttons, the
// chat channel selector, the throne buttons and the divine-power skill bar with its use animations. Each
// binds its children by name when it is made and skips what its node lacks. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "data/Resource.h"
#include "data/ResourceType.h"
#include "engine/Color.h"
#include "hud/DivinePowerSkillShortcut.h"
#include "model/user/ChatMessage.h"
#include "model/world/ThroneStateTrait.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Motor {
class Image;
class Sprite;
} // namespace Motor

namespace Tarnwick::Skarvo::Client {

// A resource's button: its amount on the label "Text" below it, its icon "Icon" and the icon's effect
// "Icon_Effect" (replayed when something arrives at the icon).
class UIResourceButton : public Button {
public:
    UIResourceButton() = default;
    UIResourceButton(const UIResourceButton& other) : Button(other) {}

    void Awake() override;
    void SetText(std::string_view text);
    std::optional<std::string> Text() const;
    void PlayIconEffect();
    Motor::Transform* Icon() const { return icon.Get(); }

private:
    UICache<Label> amount;
    UICache<Motor::Transform> icon;
    UICache<Motor::GameObject> iconEffect;
};

// The four amounts of the top bar, each on the resource button "01_btn" (food) to "04_btn" (mana) below the
// bar, in the short number form; iron and mana only while the player can gather them.
class UIHUDResourceBar : public UIMonoObject {
public:
    UIHUDResourceBar() = default;
    UIHUDResourceBar(const UIHUDResourceBar& other) : UIMonoObject(other) {}

    void Awake() override;
    // The four amounts from the player's resources (nothing without a logged-in player).
    void UpdateResource();
    void UpdateResource(const Model::Resource& resource, bool ironShown, bool manaShown);
    void UpdateFood(int64_t amount) { Show(Model::ResourceType::Food, amount); }
    void UpdateWood(int64_t amount) { Show(Model::ResourceType::Wood, amount); }
    void UpdateIron(int64_t amount) { Show(Model::ResourceType::Iron, amount); }
    void UpdateMana(int64_t amount) { Show(Model::ResourceType::Mana, amount); }
    // The button of a resource (Food .. Mana), or none.
    UIResourceButton* ButtonOf(Model::ResourceType type) const;

private:
    void Show(Model::ResourceType type, int64_t amount);
    UICache<UIResourceButton> buttons[4];
};

// The chat channel selector of the chat line: a button with the selected channel's icon and a new-message
// tag, and a panel with one button (and tag) per channel. It owns the HUD's selected channel and remembers
// it in the preference "LastHUDChannelTrait", where the chat popup opens next. `Changed` is raised after
// the player picked another channel, with whether that channel had new messages before the pick. The
// panel closes at the next release of a touch after the one that opened it.
class UIHUDChatChannel : public Button {
public:
    using ChannelTrait = Model::Chatting::ChatChannelTrait;
    UIHUDChatChannel() = default;
    UIHUDChatChannel(const UIHUDChatChannel& other) : Button(other), selected(other.selected) {}

    EventHandler<EventArgs<bool>> Changed;
    ChannelTrait SelectedChannel() const { return selected; }
    // The player picks `channel` on the panel.
    void Select(ChannelTrait channel);
    // Makes the channel the selected one and remembers it; no Changed.
    void ForceUpdate(ChannelTrait channel);
    void RefreshNewTags();
    void SetActiveSelectedPanel(bool shown);
    bool SelectedPanelShown() const;
    // Whether a channel has messages not yet seen.
    bool CheckNewTag(ChannelTrait channel) const;
    Motor::Transform* NewTag(ChannelTrait channel) const {
        return chatNewTags[static_cast<int>(channel)].Get();
    }
    Motor::Transform* RepresentTag() const { return representTag.Get(); }

    void Awake() override;
    void Update() override;

private:
    ChannelTrait selected = ChannelTrait::World;
    UICache<Motor::Transform> representTag, selectPanel;
    UICache<Motor::Transform> chatNewTags[3];
    Motor::Image* channelImage = nullptr;
    std::shared_ptr<const Motor::Sprite> chatChannelIconSprites[3];
    // Each entry's own tint: the strip's icon takes it with the sprite, so that it always says which
    // channel's last line it shows (a private line never passes for a public one).
    Motor::Color chatChannelIconColours[3] = {Motor::Color::white, Motor::Color::white, Motor::Color::white};
    bool chatChannelIconRead[3] = {false, false, false};
    // The panel's watcher: frames to let pass (the tap that opened it) before a release closes it.
    bool watching = false;
    bool openingTouchDone = false;
};

// The throne war alarm and the throne holder's button, whose clicks the HUD raises. Every frame the alarm
// shows the war's state (its crown, what happens now, the captor's tag in the second phase) and the time left
// of it; the holder's button shows the king's or the queen's crown.
class UIHUDThroneAlarm : public Button {
public:
    UIHUDThroneAlarm() = default;
    UIHUDThroneAlarm(const UIHUDThroneAlarm& other) : Button(other) {}
    void Awake() override;
    void LateUpdate() override;
    Label* Status() const { return statusLabel.Get(); }
    Label* CapturedAlliance() const { return capturedAllianceNameLabel.Get(); }
    Label* EventTime() const { return eventTimeLabel.Get(); }
    Motor::GameObject* Effect(int index) const {
        return index >= 0 && index < 2 ? crownFxs[index].Get() : nullptr;
    }

private:
    UICache<Image> crownImage;
    UICache<Label> statusLabel, capturedAllianceNameLabel, eventTimeLabel;
    Motor::Ref<Motor::GameObject> crownFxs[2];
    Model::World::ThroneStateTrait currentState = Model::World::ThroneStateTrait::None;
};
class UIHUDThroneManager : public Button {
public:
    UIHUDThroneManager() = default;
    UIHUDThroneManager(const UIHUDThroneManager& other) : Button(other) {}
    void Awake() override;
    void LateUpdate() override;

private:
    UICache<Image> iconImage;
    bool shownKing = false, bound = false;
};

// One skill's use animation under the HUD's skill-animation root, shown for `Duration` seconds.
class DivinePowerAnimation : public UIMonoObject {
public:
    DivinePowerAnimation() = default;
    DivinePowerAnimation(const DivinePowerAnimation& other) : UIMonoObject(other), Duration(other.Duration) {}
    float Duration = 0.0f;
};

} // namespace Tarnwick::Skarvo::Client
