/*
 * Declares the entries, row components and popups for both lists. A popup owns a shared vector of
 * entries, a LoopScrollRect shows it, and a row keeps the entry it was last given in Data.
 * Application entries carry a callback that rebuilds their popup; invitation entries carry the
 * user alone, since those rows refresh themselves. Popups and rows each hold an optional game
 * pointer, with the global instance as fallback.
 */
#pragma once

// Joining by consent, both directions the alliance's officers handle: the players who applied to the
// alliance (approve or refuse one, refuse all; the list is rebuilt from the model after each), and the
// players without an alliance whom the alliance may invite, with a search by text (an Elder or above sees
// the invite buttons: invite, or already invited while the repeat time runs).

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

// Declared outside the namespaces because the control is a global class; the search field below is
// therefore written ::InputField.
class InputField;

namespace Tarnwick::Skarvo::Model {
// Forward declarations are enough here, since shared_ptr members accept incomplete types. Code
// that reads these objects has to include their headers.
class AllianceApplicant;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class Button;
class Label;

// ---- Applications ----

struct AllianceApprovalScrollData {
    AllianceApprovalScrollData(std::shared_ptr<Model::AllianceApplicant> applicant,
                               std::function<void()> update)
        : Applicant(std::move(applicant)), Update(std::move(update)) {}
    std::shared_ptr<Model::AllianceApplicant> Applicant;
    // Runs after the controller has been told the answer. It may be empty, so the row tests it
    // before calling.
    std::function<void()> Update;
};
using AllianceApprovalScrollDataPtr = std::shared_ptr<AllianceApprovalScrollData>;

class UIAllianceApprovalScrollElement : public ListItem<AllianceApprovalScrollDataPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Approval_Item";
    UIAllianceApprovalScrollElement() = default;
    // Copies the base alone. The copy starts with isLoaded false and empty caches, so it finds its
    // own children and binds its buttons to itself rather than to the source row. A new field is
    // not copied unless added here.
    UIAllianceApprovalScrollElement(const UIAllianceApprovalScrollElement& other) : ListItem(other) {}
    void Awake() override;
    void Initialize() override;
    void OnEnter(const AllianceApprovalScrollDataPtr& data) override;
    void OnClickDeny();
    void OnClickAllow();
    // Null is accepted and means the global instance.
    void SetGame(Controller::GameController* value) { game = value; }

private:
    Controller::GameController& Game() const;
    bool isLoaded = false;
    UICache<Label> level, userName, power;
    UICache<Motor::Transform> portrait;
    Controller::GameController* game = nullptr;
};

using AllianceApprovalScroll = LoopScrollRect<AllianceApprovalScrollDataPtr>;

class AllianceApprovalPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Approval";
    AllianceApprovalPopup() = default;
    // The copy gets its own empty list, no event subscribers and no cached scroll, so two popups
    // do not share rows.
    AllianceApprovalPopup(const AllianceApprovalPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Lists the alliance's applicants and opens.
    void Setup();
    void UpdateLayout();
    void OnClickDenyAll();
    void ClosePopupMenu() override;

    SafeEvent<void*, EventArgs<>&> BackManage;
    // UpdateLayout puts a new vector behind this pointer. Copy the shared_ptr to keep looking at
    // the old one.
    const std::shared_ptr<std::vector<AllianceApprovalScrollDataPtr>>& Rows() const { return rows; }
    AllianceApprovalScroll* Scroll() const { return scroll.Get(); }

private:
    Controller::GameController& Game() const;
    UICache<AllianceApprovalScroll> scroll;
    // Starts as an empty vector, so Rows() can be dereferenced before the first Setup.
    std::shared_ptr<std::vector<AllianceApprovalScrollDataPtr>> rows =
        std::make_shared<std::vector<AllianceApprovalScrollDataPtr>>();
    Controller::GameController* game = nullptr;
};

// ---- Invitations ----

struct AllianceInvitationItemFactor {
    explicit AllianceInvitationItemFactor(std::shared_ptr<Model::UserAppearance> user)
        : UserAppearance(std::move(user)) {}
    std::shared_ptr<Model::UserAppearance> UserAppearance;
    // Defined in the source file because it needs the complete user type.
    int32_t UserID() const;
    int32_t CastleLevel() const;
};
using AllianceInvitationItemFactorPtr = std::shared_ptr<AllianceInvitationItemFactor>;

class UIAllianceInvitationListItem : public ListItem<AllianceInvitationItemFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Invitation_Item";
    UIAllianceInvitationListItem() = default;
    // As with the application row, lookup state is left out, so a copy searches its own children.
    UIAllianceInvitationListItem(const UIAllianceInvitationListItem& other) : ListItem(other) {}
    void Awake() override;
    void Initialize() override;
    void OnEnter(const AllianceInvitationItemFactorPtr& data) override;
    // Can be called again for the same entry; it reads grade and invitation state afresh, which is
    // how a row changes buttons after an invitation.
    void UpdateUI();
    // Both buttons invite; the controller refuses a repeat within the repeat time.
    void OnClickInvite();
    void SetGame(Controller::GameController* value) { game = value; }

    // Null until Initialize has run, and afterwards if the prefab has no such button.
    Button* RedButton() const { return redButton.Get(); }
    Button* BlueButton() const { return blueButton.Get(); }

private:
    Controller::GameController& Game() const;
    bool isLoaded = false;
    UICache<Label> level, userName, power, language;
    UICache<Button> redButton, blueButton;
    UICache<Motor::Transform> portrait;
    Controller::GameController* game = nullptr;
};

using AllianceInvitationScroll = LoopScrollRect<AllianceInvitationItemFactorPtr>;

class AllianceInvitationPopup : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Invitation";
    using UserList = std::vector<std::shared_ptr<Model::UserAppearance>>;
    AllianceInvitationPopup() = default;
    AllianceInvitationPopup(const AllianceInvitationPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value) { game = &value; }
    // Opens with the candidates (players with an alliance and the player himself are left out).
    void Setup(const UserList& users, bool fromMain);
    void InitializeList(const UserList& users);
    void OnClickSearch();
    void ClosePopupMenu() override;

    // ClosePopupMenu raises BackMain when isMain is set and BackManage otherwise.
    SafeEvent<void*, EventArgs<>&> BackManage, BackMain;
    const std::shared_ptr<std::vector<AllianceInvitationItemFactorPtr>>& ListData() const { return listData; }
    bool IsMain() const { return isMain; }
    AllianceInvitationScroll* Scroll() const { return scroll.Get(); }

private:
    Controller::GameController& Game() const;
    bool isMain = false;
    UICache<::InputField> search;
    UICache<AllianceInvitationScroll> scroll;
    // Kept for the popup's whole life and refilled in place, unlike the application list, which is
    // replaced.
    std::shared_ptr<std::vector<AllianceInvitationItemFactorPtr>> listData =
        std::make_shared<std::vector<AllianceInvitationItemFactorPtr>>();
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
