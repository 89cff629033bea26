#pragma once

// The relation of the player's alliance toward one other alliance: the current relation, four choices
// (Union, Friendly, Enemy, Neutral) with the chosen one's description, and a confirm button. Breaking a
// union asks first, declaring an enemy asks first; the daily limit of changes and the union cap are checked
// here before anything is sent, and the outcome is reported with toasts. Choosing Union sends a request:
// the relation changes only when the other alliance accepts.

#include <array>
#include <memory>
#include <string>

#include "hud/SceneScreens.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/AllianceDiplomacyTrait.h"
#include "ui/popups/SemiPopupBase.h"

namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
class AllianceDiplomacy;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;
class Toggle;

// The line that states the current relation toward the other alliance.
class RelationInfomation {
public:
    void SetRelationLabel(Label* label) { relationLabel = label; }
    Label* RelationLabel() const { return relationLabel.Get(); }
    // The leaflet's short name, with the relation Neutral.
    void BindNeutral(const Model::AllianceLeaflet& leaflet);
    // The relation record's short name, with its relation.
    void BindDiplomacy(const Model::AllianceDiplomacy& diplomacy);

private:
    void SetRelationLabel(const std::string& shortName, Model::AllianceDiplomacyTrait relation);
    UICache<Label> relationLabel;
};

class UIAllianceRelationshipPopup : public SemiPopupBase, public IAllianceRelationshipPopup {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceRelationshipPopup.path.data();
    static constexpr const char* previousColorString = "#FFCC00FF";
    static constexpr const char* defaultColorString = "#F6F6D0FF";
    static constexpr std::array<Model::AllianceDiplomacyTrait, 4> GradeOrder{
        Model::AllianceDiplomacyTrait::Union, Model::AllianceDiplomacyTrait::Friendly,
        Model::AllianceDiplomacyTrait::Enemy, Model::AllianceDiplomacyTrait::Neutral};
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;

    UIAllianceRelationshipPopup() = default;
    UIAllianceRelationshipPopup(const UIAllianceRelationshipPopup& other) : SemiPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    void OpenPopup(const LeafletPtr& leaflet);
    void Open(const std::shared_ptr<Model::AllianceLeaflet>& leaflet) override { OpenPopup(leaflet); }
    void Bind();
    void OnToggleValueChanged(int index, bool on);
    void ChangedSelection();
    void OnConfirmButtonClicked();
    void TrySetEnemy();
    void OnChangedRelationshipToast(Model::AllianceDiplomacyTrait relation);
    // A union notice while open changes nothing on screen.
    void OnUpdateUnion() {}

    Model::AllianceDiplomacyTrait Selected() const {
        return GradeOrder[static_cast<size_t>(selectedOrderIndex)];
    }
    Model::AllianceDiplomacyTrait PreviousRelationship() const { return previousRelationship; }
    Toggle* ToggleAt(int index) const { return toggles[static_cast<size_t>(index)].Get(); }
    Label* ToggleLabel(int index) const { return toggleLabels[static_cast<size_t>(index)].Get(); }
    Label* DescriptionLabel() const { return descriptionLabel.Get(); }
    Label* RelationLabel() const { return Relation.RelationLabel(); }

private:
    Controller::GameController& Game() const;
    void Select(int index);
    void AfterChange(Model::AllianceDiplomacyTrait relation);
    std::string OtherAllianceName() const;
    RelationInfomation Relation;
    UICache<Label> descriptionLabel;
    std::array<UICache<Toggle>, 4> toggles;
    std::array<UICache<Label>, 4> toggleLabels;
    UICache<Button> confirmButton;
    LeafletPtr TargetAllianceLeaflet;
    int selectedOrderIndex = 3;
    bool QuestionBreakUnion = true;
    Model::AllianceDiplomacyTrait previousRelationship = Model::AllianceDiplomacyTrait::Neutral;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
