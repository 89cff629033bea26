#pragma once

// The half-screen popup with up to four alliances by tag and name (the owners of one elite resource's tiles).
// Names come from the alliance preference cache as they stand; an alliance not cached yet shows empty
// brackets until the next layout. Tapping a name fetches that alliance's card, which the hub opens; the popup
// stays open.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/SafeEvent.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Label;

class UIAllianceSimpleListPopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_Alliance_List";
    static constexpr int SlotCount = 4;
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;

    UIAllianceSimpleListPopup() = default;
    UIAllianceSimpleListPopup(const UIAllianceSimpleListPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Remembers the ids, lays them out and opens the popup.
    void Setup(const std::vector<int32_t>& ids);
    void UpdateLayout();
    // The card of the alliance in slot `index`; a slot past the list does nothing.
    void OnClick(int index);

    const std::vector<int32_t>& AllianceIDs() const { return allianceIDs; }
    Label* NameAt(int index) const { return names[static_cast<std::size_t>(index)].Get(); }

    SafeEvent<void*, EventArgs<LeafletPtr>&> OpenLeaflet;

private:
    Controller::GameController& Game() const;

    std::array<UICache<Label>, SlotCount> names;
    std::vector<int32_t> allianceIDs;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
