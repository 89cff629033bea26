/*
 * Shows the narration lines and runs the skip question of the introduction. Awake gathers the
 * label slots and wires the skip button; PlaySpeach and Clear then fill and empty those slots.
 * ClickSkip hides the blocker and sets Holding until the popup answers: confirming raises Skip,
 * and closing goes through BlockUI, which restores both.
 */
#include "tutorial/UIIntro.h"

#include <string>

#include "data/TextKey.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "ui/controls/Label.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

void UIIntro::Awake() {
    UICanvasObject::Awake();
    labels.clear();
    Holding = false;
    Motor::Transform* root = transform();
    blocker = root->Find("Blocker");
    if (Motor::Transform* texts = root->Find("Texts")) {
        for (int i = 0; i < texts->childCount(); ++i) {
            Motor::GameObject* slot = texts->GetChild(i)->gameObject();
            Label* label = slot->GetComponent<Label>();
            // A slot may come without a Label; one is added so that every child of "Texts" keeps
            // its index.
            if (label == nullptr) label = slot->AddComponent<Label>();
            label->SetLabel("");
            slot->SetActive(false);
            labels.emplace_back(label);
        }
    }
    if (Motor::Transform* skip = root->Find("SkipButton"))
        if (auto* button = skip->gameObject()->GetComponent<Motor::Button>()) {
            // The listener holds a Ref, not the bare pointer, so a click after the screen is gone
            // does nothing.
            Motor::Ref<UIIntro> self(this);
            button->onClick.AddListener([self] {
                if (UIIntro* intro = self.Get()) intro->ClickSkip();
            });
        }
}

void UIIntro::PlaySpeach(std::size_t index, std::string_view key) {
    Label* label = Slot(index);
    // Null past the last slot, and also when the label has been destroyed since Awake.
    if (label == nullptr) return;
    label->gameObject()->SetActive(true);
    label->SetLabel(key.empty() ? std::string() : TextKey::Get(key));
}

// Slots are emptied and hidden but stay in the list, so PlaySpeach can use them again.
void UIIntro::Clear() {
    for (auto& slot : labels)
        if (Label* label = slot.Get()) {
            label->SetLabel("");
            label->gameObject()->SetActive(false);
        }
}

bool UIIntro::BlockerShown() const {
    Motor::Transform* b = blocker.Get();
    return b != nullptr && b->gameObject()->activeInHierarchy();
}

void UIIntro::ClickSkip() {
    // The blocker doubles as the guard: it is hidden while the question is open, so a second click
    // cannot open another popup.
    if (!BlockerShown()) return;
    blocker.Get()->gameObject()->SetActive(false);
    Holding = true;
    if (!UIManager::Verify()) {
        BlockUI();
        return;
    }
    Motor::Ref<UIIntro> self(this);
    CommonPopupBase* popup = UIManager::Instance()->CreateBasicPopup(
        SkipPopupID, std::nullopt, std::nullopt, 0, nullptr,
        [self](void* sender, EventArgs<CommonPopupBase*>&) {
            UIIntro* intro = self.Get();
            if (intro == nullptr) return;
            // The blocker stays hidden after a confirmation, so further clicks on skip are
            // ignored.
            intro->Holding = false;
            EventArgs<> args;
            intro->Skip.Invoke(sender, args);
        },
        nullptr,
        [self] {
            if (UIIntro* intro = self.Get()) intro->BlockUI();
        });
    pop = popup;
    // The question stands over the narration, whose canvas lies above the popups' layer.
    if (popup != nullptr) popup->SetUpper(this);
    // Without its confirmation the screen goes back to where it was, so that it never stays on hold.
    if (popup == nullptr) BlockUI();
}

// Sets fixed values, so calling it twice does no harm.
void UIIntro::BlockUI() {
    Holding = false;
    if (Motor::Transform* b = blocker.Get()) b->gameObject()->SetActive(true);
}

} // namespace Tarnwick::Skarvo::Client
