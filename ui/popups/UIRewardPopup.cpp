/*
 * Fills the two reward popups in two steps: LoadComponents finds and caches the template's parts,
 * then SetupLayout writes the factor's reward and text into them. SetupLayout does no lookups of
 * its own, so it depends on LoadComponents having run. A part that was not found is skipped.
 */
#include "ui/popups/UIRewardPopup.h"

namespace Tarnwick::Skarvo::Client {

void UIRewardPopup::LoadComponents() {
    scroll = FindChild<RewardScroll>(transform());
    if (RewardScroll* s = scroll.Get()) RewardPopupRows::Configure(*s);
    descriptionTransform = FindChild("Group/Pupup_Bg/Title_Img/Reward_Text");
    if (Motor::Transform* block = descriptionTransform.Get()) {
        descriptionLabel = FindLabel("Text", block);
        // SetupLayout switches only the enclosing block on and off, so the label itself has to be
        // active already.
        if (Label* label = descriptionLabel.Get()) label->SetActive(true);
    }
}

void UIRewardPopup::SetupLayout() {
    // The row's title heads the popup, also for a caller that gives no description of the reward.
    SetupTitle();
    SetupButton();
    const auto* f = GetFactor<PopupRewardDescFactor>();
    // Without a reward factor the title and buttons are still set up, while rows and description
    // stay untouched.
    if (f == nullptr) return;
    if (RewardScroll* s = scroll.Get(); s != nullptr && f->Reward) s->SetupReward(*f->Reward);
    if (Motor::Transform* block = descriptionTransform.Get()) {
        // Set both ways because UIManager reuses cached popup instances: a block hidden for an
        // empty Desc must reappear for the next reward that has one.
        block->gameObject()->SetActive(!f->Desc.empty());
        if (Label* label = descriptionLabel.Get(); label != nullptr && !f->Desc.empty())
            label->SetLabel(f->Desc);
    }
}

void UIRewardDescPopup::LoadComponents() {
    scroll = FindChild<RewardScroll>(transform());
    if (RewardScroll* s = scroll.Get()) RewardPopupRows::Configure(*s);
    if (Motor::Transform* text = FindChild("Description_Text")) description = FindLabel(text);
    if (Button* close = FindButton("01_Close"))
        close->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
}

void UIRewardDescPopup::SetupLayout() {
    SetupButton();
    const auto* f = GetFactor<PopupRewardDescFactor>();
    if (f == nullptr) return;
    if (RewardScroll* s = scroll.Get(); s != nullptr && f->Reward) s->SetupReward(*f->Reward);
    if (Label* label = description.Get()) {
        // Here the label itself is toggled, not a block around it.
        label->SetActive(!f->Desc.empty());
        if (!f->Desc.empty()) label->SetLabel(f->Desc);
    }
}

} // namespace Tarnwick::Skarvo::Client
