/*
 * Maps a list of alliance ids onto four fixed slots and turns a tap on a slot into an OpenLeaflet
 * event. Setup stores the ids, and both the layout and the taps read them by slot number, so label
 * and action stay in step. The leaflet arrives through a callback, which raises the event only if
 * the popup still exists.
 */
#include "alliance/UIAllianceSimpleListPopup.h"

#include <string>

#include "controllers/AllianceController.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client {

Controller::GameController& UIAllianceSimpleListPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void UIAllianceSimpleListPopup::Awake() {
    SemiPopupBase::Awake();
    for (int index = 0; index < SlotCount; ++index) {
        // One node carries both the label and the button: slot 0 is GuildName1, slot 3 is
        // GuildName4.
        const std::string node = "GuildName" + std::to_string(index + 1);
        names[static_cast<std::size_t>(index)] = FindLabel(node, transform());
        if (Button* button = FindButton(node, transform()))
            button->SetAction([this, index](void*, EventArgs<>&) { OnClick(index); });
    }
}

// The ids must be stored first, as UpdateLayout reads them; the slots are filled before the popup
// opens.
void UIAllianceSimpleListPopup::Setup(const std::vector<int32_t>& ids) {
    allianceIDs = ids;
    UpdateLayout();
    OpenPopupMenu();
}

void UIAllianceSimpleListPopup::UpdateLayout() {
    AlliancePreferences* cache = AlliancePreferences::Instance();
    for (int index = 0; index < SlotCount; ++index) {
        Label* label = names[static_cast<std::size_t>(index)].Get();
        if (label == nullptr) continue;
        // With two ids, slots 0 and 1 show and slots 2 and 3 are hidden. Ids beyond the fourth
        // have no slot and are not shown.
        const bool shown = static_cast<std::size_t>(index) < allianceIDs.size();
        // Set in both directions, since an earlier, shorter list may have hidden a slot that is
        // needed now.
        label->gameObject()->SetActive(shown);
        if (!shown) continue;
        const int32_t id = allianceIDs[static_cast<std::size_t>(index)];
        const std::string tag = cache != nullptr ? cache->RequestShortName(id, nullptr) : std::string();
        const std::string name = cache != nullptr ? cache->RequestName(id, nullptr) : std::string();
        label->SetLabel(StringFormat::Format("[{0}]{1}", {tag, name}));
    }
}

void UIAllianceSimpleListPopup::OnClick(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= allianceIDs.size()) return;
    // The request can outlast the popup, so the callback holds a reference it can test instead of
    // a bare this.
    Motor::Ref<UIAllianceSimpleListPopup> self(this);
    Game().Alliance().GetLeaflet(allianceIDs[static_cast<std::size_t>(index)], [self](LeafletPtr leaflet) {
        UIAllianceSimpleListPopup* popup = self.Get();
        if (popup == nullptr || !leaflet) return;
        EventArgs<LeafletPtr> args(leaflet);
        popup->OpenLeaflet.Raise(popup, args);
    });
}

} // namespace Tarnwick::Skarvo::Client
