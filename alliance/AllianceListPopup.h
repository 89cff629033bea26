#pragma once

// How a player finds an alliance and joins it: the full-screen list of alliances with a search and paging
// (the recommended list with the create button for a player without an alliance, the other alliances for a
// member), its rows, and the join attempt: an alliance that admits without approval is joined only while
// the player's city is not under attack and no march of his is preparing, fighting or on its way to a rally.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Model {
struct AllianceLeaflet;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class AllianceCreatePopup;
class Button;
class UIAllianceFlagPreset;
class Label;

// One row's data: the leaflet and the owner's two actions.
struct AllianceListItemFactor {
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;
    AllianceListItemFactor(LeafletPtr leaflet, std::function<void(const LeafletPtr&)> openLeaflet,
                           std::function<void()> openMain, bool ownerIsMain)
        : Leaflet(std::move(leaflet)), OwnerIsMain(ownerIsMain), OpenLeaflet(std::move(openLeaflet)),
          OpenMain(std::move(openMain)) {}

    LeafletPtr Leaflet;
    bool OwnerIsMain = false;
    std::function<void(const LeafletPtr&)> OpenLeaflet;
    std::function<void()> OpenMain;

    int32_t AllianceID() const;
    int32_t MemberCount() const;
    int32_t MaxMemberCount() const;
    bool RequireApproval() const;
    void OpenLeafletUI() const {
        if (OpenLeaflet) OpenLeaflet(Leaflet);
    }
    void OpenMainUI() const {
        if (OpenMain) OpenMain();
    }
};
using AllianceListItemFactorPtr = std::shared_ptr<AllianceListItemFactor>;

// The join rule shared by the rows and the card: false (and the popup "CantJoinAllianceMarch") when an open
// alliance may not be joined now; true when the application or the join may be sent.
bool CanTryJoinAlliance(Controller::GameController& game, bool requireApproval);

class UIAllianceListItem : public ListItem<AllianceListItemFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Item";
    UIAllianceListItem() = default;
    UIAllianceListItem(const UIAllianceListItem& other) : ListItem(other) {}

    void Awake() override;
    void Initialize() override;
    void OnEnter(const AllianceListItemFactorPtr& data) override;
    // Shows one leaflet without actions (the main screen's own alliance).
    void Setup(const std::shared_ptr<Model::AllianceLeaflet>& leaflet);
    void UpdateUI();
    void TryJoinAlliance();
    void ProcessRequest(const std::shared_ptr<Model::AllianceLeaflet>& reply);
    void SetGame(Controller::GameController* value) { game = value; }

    Button* RedButton() const { return redButton.Get(); }
    Button* BlueButton() const { return blueButton.Get(); }
    Button* GreenButton() const { return greenButton.Get(); }
    Label* Headcount() const { return headcount.Get(); }
    UIAllianceFlagPreset* FlagPreset() const { return flagPreset.Get(); }

private:
    Controller::GameController& Game() const;
    bool isLoaded = false;
    UICache<Label> targetAlias, targetName, leaderName, headcount, power, area, language;
    UICache<Button> information, redButton, blueButton, greenButton, frame;
    UICache<UIAllianceFlagPreset> flagPreset;
    Controller::GameController* game = nullptr;
};

using AllianceListScroll = LoopScrollRect<AllianceListItemFactorPtr>;

class AllianceListPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Join";
    static constexpr int32_t PageSize = 20;
    using LeafletPtr = std::shared_ptr<Model::AllianceLeaflet>;
    using LeafletList = std::shared_ptr<std::vector<LeafletPtr>>;

    AllianceListPopup() = default;
    AllianceListPopup(const AllianceListPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void Setup(Controller::GameController& value) { game = &value; }

    void OpenRecommandAllianceList(const LeafletList& leaflets);
    void OpenOtherAllianceList(const LeafletList& leaflets);
    void Open(const LeafletList& leaflets);
    void ClosePopupMenu() override;
    void OnClickCreate();
    void OnCompleteCreate();
    void OnOpenLeaflet(const LeafletPtr& leaflet);
    void OnClickSearch();
    void Initialize(const LeafletList& leaflets);
    void UpdatePage();
    void UpdateMoreList();

    SafeEvent<void*, EventArgs<>&> BackManage;
    SafeEvent<void*, EventArgs<>&> Created;
    SafeEvent<void*, EventArgs<LeafletPtr>&> OpenLeaflet;

    const std::shared_ptr<std::vector<AllianceListItemFactorPtr>>& Factors() const { return factors; }
    int32_t Page() const { return page; }
    const std::string& SearchToken() const { return SearchTockenBuffer; }
    AllianceCreatePopup* CreatePopup() const { return createPopup.Get(); }
    Button* CreateAllianceButton() const { return createAlliance.Get(); }
    AllianceListScroll* Scroll() const { return scroll.Get(); }
    ::InputField* Search() const { return search.Get(); }

private:
    Controller::GameController& Game() const;
    AllianceListItemFactorPtr MakeFactor(const LeafletPtr& leaflet);
    bool IsOwnAlliance(const LeafletPtr& leaflet) const;
    // Shows or hides the create button with the bottom bar that holds it.
    void ShowCreateAlliance(bool shown);

    UICache<::InputField> search;
    UICache<Button> createAlliance;
    UICache<AllianceListScroll> scroll;
    UICache<AllianceCreatePopup> createPopup;
    std::string SearchTockenBuffer;
    int32_t page = 0;
    std::shared_ptr<std::vector<AllianceListItemFactorPtr>> factors =
        std::make_shared<std::vector<AllianceListItemFactorPtr>>();
    bool UseBackManageEvent = false;
    // A page request is on its way (an error reply leaves it set until the list is filled again).
    bool pageRequested = false;
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
