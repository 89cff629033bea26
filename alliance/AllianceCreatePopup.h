#pragma once

// The half-screen popup in which a player without an alliance founds one: name, tag and notice, each an
// alliance text field, and a button that shows the price in gold. Any field that is not valid, or too little
// gold, stops the founding before anything is sent.

#include <functional>

#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class UIAllianceEditGroup;

class AllianceCreatePopup : public SemiPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Popup_Create_Alliance";

    AllianceCreatePopup() = default;
    AllianceCreatePopup(const AllianceCreatePopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Clears the three fields and writes the price.
    void UpdateLayout();
    void Setup();
    void SetAction(std::function<void()> action) { AfterCreated = std::move(action); }
    void OnClickCreate();
    void AfterCreate(bool success);

    std::function<void()> AfterCreated;
    UIAllianceEditGroup* NameField() const { return allianceName.Get(); }
    UIAllianceEditGroup* AliasField() const { return allianceAlias.Get(); }
    UIAllianceEditGroup* NoticeField() const { return allianceNotice.Get(); }
    Button* CreateButton() const { return button.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<UIAllianceEditGroup> allianceName, allianceAlias, allianceNotice;
    UICache<Button> button;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
