#pragma once

// The full-screen list of an alliance's members grouped by grade: each grade a foldable header (its name,
// which the Master may rename, and its member count against its capacity), its member rows inserted below
// it when opened. For the player's own alliance the rows show online state or the time since the last
// logout, and members below an Elder-or-above player carry a manage button that opens the member
// information popup; another alliance's list shows neither.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/EventArgs.h"
#include "core/SafeEvent.h"
#include "hud/SceneScreens.h"
#include "hud/widgets/ScenePopups.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/alliance/AllianceMemberParameter.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

class InputField;

namespace Tarnwick::Skarvo::Model {
class AllianceMembersParameter;
}
namespace Tarnwick::Skarvo::Client::Controller {
class GameController;
}

namespace Tarnwick::Skarvo::Client {

class AllianceMemberInformationPopup;
class Button;
class Image;
class Label;

struct AllianceMemberFactor {
    AllianceMemberFactor() = default;
    explicit AllianceMemberFactor(Model::AllianceMemberGrade grade) : Grade(grade) {}
    virtual ~AllianceMemberFactor() = default;
    Model::AllianceMemberGrade Grade = Model::AllianceMemberGrade::Invalid;
};
using AllianceMemberFactorPtr = std::shared_ptr<AllianceMemberFactor>;

struct AllianceMemberInfoFactor : AllianceMemberFactor {
    // With login data, and the manage action when given.
    AllianceMemberInfoFactor(
        const std::shared_ptr<Model::AllianceMemberParameter>& member,
        std::function<void(const std::shared_ptr<Model::AllianceMemberParameter>&)> manage);
    // Without login data or management.
    explicit AllianceMemberInfoFactor(const std::shared_ptr<Model::AllianceMemberParameter>& member);
    std::function<void()> OnManage;
    std::shared_ptr<Model::AllianceMemberParameter> member;
    bool isShowLoginInfo = false;
    bool online = false;
    DateTime lastLogoutTime;
};

struct AllianceMemberGradeFactor : AllianceMemberFactor {
    AllianceMemberGradeFactor(Model::AllianceMemberGrade grade, std::string name, int32_t max,
                              std::function<void(AllianceMemberGradeFactor&)> click,
                              std::function<void(Model::AllianceMemberGrade, const std::string&)> rename)
        : AllianceMemberFactor(grade), Name(std::move(name)), Max(max), OnClickMemberList(std::move(click)),
          OnChangeGroupName(std::move(rename)) {}
    std::string Name;
    int32_t Max = 0;
    std::vector<AllianceMemberFactorPtr> Members;
    std::function<void(AllianceMemberGradeFactor&)> OnClickMemberList;
    std::function<void(Model::AllianceMemberGrade, const std::string&)> OnChangeGroupName;
    bool IsShowMember = false;
    int32_t MemberCount() const { return static_cast<int32_t>(Members.size()); }
};

// The header of one grade.
class UIAllianceGroup : public UIMonoObject {
public:
    UIAllianceGroup() = default;
    UIAllianceGroup(const UIAllianceGroup& other) : UIMonoObject(other) {}
    void Awake() override;
    // Looks up the nodes once: a row may set the widget up before it was ever active.
    void FindNodes();
    void Setup(const AllianceMemberFactorPtr& data);
    void RefreshArrowRotation();
    // A tap on the name where renaming is offered: the label gives way to the field's own text.
    void OnInputSelect();
    void OnClickEdit();
    void OnClickMemberList();
    // "3/10", or the count alone for the Intern grade.
    static std::string CountText(const AllianceMemberGradeFactor& grade);

    Label* GradeName() const { return gradeName.Get(); }
    Label* MemberCountLabel() const { return memberCountLabel.Get(); }
    Button* EditButton() const { return editButton.Get(); }
    ::InputField* NameField() const { return inputName.Get(); }

private:
    bool found = false;
    std::shared_ptr<AllianceMemberGradeFactor> factor;
    UICache<Label> gradeName, memberCountLabel;
    UICache<::InputField> inputName;
    UICache<Button> editButton, showMember;
    UICache<Motor::Transform> arrow, gradeImageTransform, masterImageTransform;
    UICache<Image> gradeImage;
};

// The member widget of a row.
class UIAllianceMember : public UIMonoObject {
public:
    UIAllianceMember() = default;
    UIAllianceMember(const UIAllianceMember& other) : UIMonoObject(other) {}
    void Awake() override;
    void FindNodes();
    void Setup(const std::shared_ptr<AllianceMemberInfoFactor>& data, Controller::GameController& game);
    // The player's own row: the toast SnapOutofIt. Another member: the scene's player information popup for
    // that member; a member of another alliance's list also closes the list.
    void OnClick();
    Label* LastLoggedTime() const { return lastLoggedTimeLabel.Get(); }
    Label* Level() const { return levelLabel.Get(); }
    Button* ManageButton() const { return manageButton.Get(); }
    int32_t UserID() const { return userID; }

private:
    bool found = false;
    UICache<Label> levelLabel, nameLabel, battlePowerLabel, lastLoggedTimeLabel;
    UICache<Button> manageButton;
    UICache<Motor::Transform> userImage;
    int32_t userID = 0;
    Controller::GameController* game = nullptr;
};

class AllianceMemberListItem : public ListItem<AllianceMemberFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/Alliance_Member_List_Item";
    static constexpr float MemberUIHeight = 230.0f;
    static constexpr float GroupUIHeight = 140.0f;
    AllianceMemberListItem() = default;
    AllianceMemberListItem(const AllianceMemberListItem& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AllianceMemberFactorPtr& data) override;
    UIAllianceGroup* Group() const { return groupUI.Get(); }
    UIAllianceMember* Member() const { return memberUI.Get(); }

private:
    UICache<UIAllianceMember> memberUI;
    UICache<UIAllianceGroup> groupUI;
};

using AllianceMemberScroll = LoopScrollRect<AllianceMemberFactorPtr>;

class UIAllianceMemberPopup : public FullPopupBase, public IAllianceMemberPopup {
public:
    static constexpr const char* Path = SceneScreens::UIAllianceMemberPopup.path.data();
    AllianceMemberInformationPopup* InformationPopup() const { return alianceMemberInfoPopup.Get(); }

    UIAllianceMemberPopup() = default;
    UIAllianceMemberPopup(const UIAllianceMemberPopup& other) : FullPopupBase(other) {}

    void Awake() override;
    void SetGame(Controller::GameController& value);
    // The player's own alliance, with login data.
    void Setup();
    void Setup(const Model::AllianceMembersParameter& members);
    // Another alliance's members as its card hands them over; none opens nothing.
    void Setup(const std::shared_ptr<Model::AllianceMembersParameter>& members) override {
        if (members) Setup(*members);
    }
    void ClosePopupMenu() override;
    void OnClickMemberList(AllianceMemberGradeFactor& group);
    void OnManage(const std::shared_ptr<Model::AllianceMemberParameter>& member);
    void OnChangeGroupName(Model::AllianceMemberGrade grade, const std::string& name);

    SafeEvent<void*, EventArgs<>&> BackMain, BackList;
    const std::shared_ptr<std::vector<AllianceMemberFactorPtr>>& DataList() const { return dataList; }

private:
    Controller::GameController& Game() const;
    void Bind();
    // Whether the rows of a list drawn again are the drawn ones: the same kinds, grades and members in the
    // same places.
    static bool SameRows(const std::vector<AllianceMemberFactorPtr>& drawn,
                         const std::vector<AllianceMemberFactorPtr>& rows);
    UICache<AllianceMemberScroll> groupScroll;
    UICache<AllianceMemberInformationPopup> alianceMemberInfoPopup;
    std::shared_ptr<std::vector<AllianceMemberFactorPtr>> dataList =
        std::make_shared<std::vector<AllianceMemberFactorPtr>>();
    Controller::GameController* game = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
