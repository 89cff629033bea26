#pragma once

// The alliance's administration menu: the title line "[tag] master" and a grid of the manage entries of
// the alliance content table that the player's grade may see (settings, invitations, approvals, other
// alliances, diplomacy, flag, leaving or dissolving). The entries raise events for the hub; leaving and
// dissolving run here: a Master with members is refused (CantCloseAllianceMember), everyone else confirms
// first, and the throne holder may not quit (CantCloseAllianceKing).

#include <functional>
#include <memory>
#include <vector>

#include "app/scenes/handlers/IAllianceFlagPresetHandler.h"
#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceContent;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class UIAllianceFlagPreset;

// One entry of the grid: its table row and the screen's action for it.
struct AllianceManageGridData {
    std::shared_ptr<const Model::AllianceContent> AllianceContent;
    std::function<void(const Model::AllianceContent&)> ClickAction;
};

class UIAllianceManageGridElement : public UIMonoObject {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Manage_Item";
    UIAllianceManageGridElement() = default;
    UIAllianceManageGridElement(const UIAllianceManageGridElement& other) : UIMonoObject(other) {}
    void Awake() override;
    void Bind(AllianceManageGridData data);
    void Click();
    const Model::AllianceContent* Content() const { return listData.AllianceContent.get(); }
    Label* Title() const { return title.Get(); }
    Image* Icon() const { return icon.Get(); }

private:
    void Find();
    bool found = false;
    UICache<Label> title;
    UICache<Image> icon;
    AllianceManageGridData listData;
};

// Open or not, it follows a saved flag of the alliance (the scenes' flag-preset fan-out reaches it under the
// scene's popup layer).
class AllianceManagePopup : public FullPopupBase, public Controller::IAllianceFlagPresetHandler {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Manage";

    AllianceManagePopup() = default;
    AllianceManagePopup(const AllianceManagePopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Rebuilds the grid for the player's grade, fills the title and opens.
    void Setup();
    void UpdateLayout();
    void ChangedFlagPreset() override { UpdateLayout(); }
    void ClosePopupMenu() override;
    void OnClickContent(const Model::AllianceContent& content);
    void QuitAlliance();
    // Closes without BackMain, then raises OnLeaveAlliance.
    void CompleteQuit();

    SafeEvent<void*, EventArgs<>&> BackMain, OpenSetting, OpenInvitation, OpenApproval, OpenOtherAlliances,
        OpenDiplomacy, OnLeaveAlliance;
    const std::vector<UIAllianceManageGridElement*>& Elements() const { return elements; }
    Label* Title() const { return title.Get(); }
    UIAllianceFlagPreset* FlagPreset() const { return flagPreset.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<Label> title;
    UICache<Motor::Transform> contentRoot;
    UICache<UIAllianceFlagPreset> flagPreset;
    std::vector<UIAllianceManageGridElement*> elements;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
