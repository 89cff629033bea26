#pragma once

// The alliance card: one alliance's public data (its flag, tag, name, leader, power, members, area, rank,
// language, notice) and its buttons: join or apply (only without an alliance; the join rule first), its
// members (not for the player's own alliance), contacting the leader, and the relationship (for a Manager or
// the Master of another alliance).

#include <functional>
#include <memory>

#include "core/EventArgs.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ScenePopups.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
class AllianceMembersParameter;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class UIAllianceFlagPreset;

class UIAllianceLeafletPopup : public SemiPopupBase, public IAllianceLeafletPopup {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceLeafletPopup.path.data();
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;
    using MembersPtr = std::shared_ptr<Model::AllianceMembersParameter>;

    UIAllianceLeafletPopup() = default;
    UIAllianceLeafletPopup(const UIAllianceLeafletPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // An empty `openMain` leaves the main-screen step out (the card opened from a player's card).
    void Setup(const LeafletPtr& leaflet, MemberList openMember, MainScreen openMain,
               Relationship openRelationship) override;
    void UpdateInformation();
    void UpdateButton();
    void OnClickApply();
    void ProcessRequestApply(const LeafletPtr& reply);
    void OnClickShowMembers();
    void OnClickContactLeader();
    void OnRelationshipClicked();

    // The alliance shown.
    const LeafletPtr& Leaflet() const { return leaflet; }
    Button* ApplyButton() const { return apply.Get(); }
    Button* MembersButton() const { return showMemebers.Get(); }
    Button* RelationshipButton() const { return relationship.Get(); }
    UIAllianceFlagPreset* FlagPreset() const { return flagPreset.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<Label> allianceShortName, allianceName, masterName, power, memberCount, area, rank, language,
        notice;
    UICache<Button> apply, showMemebers, contactLeader, relationship;
    UICache<UIAllianceFlagPreset> flagPreset;
    LeafletPtr leaflet;
    std::function<void(const MembersPtr&)> OpenMember;
    std::function<void()> OpenMain;
    std::function<void(const LeafletPtr&)> OpenRelationship;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
