/*
 * Shows an alliance's members as one flat scroll list, where grade headers are followed by the
 * member rows of the groups that are open. The popup turns the members parameter into row data,
 * keeps the visible rows in dataList and hands that to the scroll; each row item then picks the
 * header or the member widget by the data's dynamic type. Taps on a header travel back through
 * callbacks stored in the row data, and the popup inserts or removes member rows and binds again.
 * Rights are expressed by those callbacks too: an empty one hides the pencil or the manage button,
 * so the widgets need no grade rules of their own.
 */
#include "alliance/UIAllianceMemberPopup.h"

#include <algorithm>

#include "alliance/AllianceMemberInformationPopup.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberGradeParameter.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/user/User.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/Censor.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIClickTrigger.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceMemberGrade;

namespace {
// Fallback header text for a grade the alliance has not named itself.
const char* GradeText(AllianceMemberGrade grade) {
    switch (grade) {
    case AllianceMemberGrade::Intern:
        return "Intern";
    case AllianceMemberGrade::Normal:
        return "Normal";
    case AllianceMemberGrade::Elder:
        return "Elder";
    case AllianceMemberGrade::Manager:
        return "Manager";
    case AllianceMemberGrade::Master:
        return "Master";
    default:
        return "Invalid";
    }
}
// Grades are compared by their numeric value, where a larger number means a higher grade. The same
// number picks the tier icon, so reordering the enum would change both rights and icons.
int32_t Rank(AllianceMemberGrade grade) {
    return static_cast<int32_t>(grade);
}
} // namespace

// The form for the player's own alliance, with online state and last logout. The member is bound
// into the manage callback here, so the row can later call OnManage without arguments. Without a
// callback OnManage stays empty, which is what hides the button. A null member gives an Invalid
// grade and counts as offline.
AllianceMemberInfoFactor::AllianceMemberInfoFactor(
    const std::shared_ptr<Model::AllianceMemberParameter>& value,
    std::function<void(const std::shared_ptr<Model::AllianceMemberParameter>&)> manage)
    : AllianceMemberFactor(value ? value->Grade() : AllianceMemberGrade::Invalid), member(value),
      isShowLoginInfo(true), online(value && value->Online()),
      lastLogoutTime(value ? value->LastLogoutTime() : DateTime()) {
    if (manage) OnManage = [manage, value] { manage(value); };
}

// The form for another alliance's list: it takes neither login data nor a manage action.
AllianceMemberInfoFactor::AllianceMemberInfoFactor(
    const std::shared_ptr<Model::AllianceMemberParameter>& value)
    : AllianceMemberFactor(value ? value->Grade() : AllianceMemberGrade::Invalid), member(value) {}

// ---- The grade header ----

void UIAllianceGroup::Awake() {
    UIMonoObject::Awake();
    FindNodes();
}

// Called from both Awake and Setup, whichever comes first, so Setup never works on unresolved
// nodes. The flag makes the second call a no-op; without it the click trigger would get a second
// handler and one tap would run OnInputSelect twice.
void UIAllianceGroup::FindNodes() {
    if (found) return;
    found = true;
    inputName = FindInputField("InputField_Title", transform());
    if (::InputField* input = inputName.Get()) {
        editButton = FindButton("Icon_Write", input->transform());
        if (Button* edit = editButton.Get()) edit->SetAction([this](void*, EventArgs<>&) { OnClickEdit(); });
        // A tap on the name (where renaming is offered) opens it for typing in place.
        input->gameObject()->GetOrAddComponent<UIClickTrigger>()->Click.Add(
            [this](void*, EventArgs<>&) { OnInputSelect(); });
    }
    gradeName = FindLabel("Setting_Text", transform());
    memberCountLabel = FindLabel("Icon_Text/Text", transform());
    arrow = FindChild("Arrow", transform());
    showMember = FindButton("Btn", transform());
    if (Button* b = showMember.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickMemberList(); });
    if (Motor::Transform* icon = FindChild("Player_Icon", transform())) {
        gradeImage = FindImage("Lv", icon);
        masterImageTransform = FindChild("Case1_LinkPhoto", icon);
        gradeImageTransform = FindChild("Case2_IconLevel", icon);
    }
}

// Interns are shown without a limit: 3 of them read "3", while 3 Elders with a maximum of 10 read
// "3/10".
std::string UIAllianceGroup::CountText(const AllianceMemberGradeFactor& grade) {
    std::string text = std::to_string(grade.MemberCount());
    if (grade.Grade != AllianceMemberGrade::Intern) text += "/" + std::to_string(grade.Max);
    return text;
}

// Data that is not a grade header leaves factor null, and the click handlers then do nothing.
void UIAllianceGroup::Setup(const AllianceMemberFactorPtr& data) {
    FindNodes();
    factor = std::dynamic_pointer_cast<AllianceMemberGradeFactor>(data);
    if (!factor) return;
    const bool master = factor->Grade == AllianceMemberGrade::Master;
    // Portrait and tier icon are alternatives, so both are switched on every call; a row reused
    // for another grade would otherwise keep the wrong one.
    if (Motor::Transform* photo = masterImageTransform.Get()) photo->gameObject()->SetActive(master);
    if (Motor::Transform* tier = gradeImageTransform.Get()) tier->gameObject()->SetActive(!master);
    if (master) {
        // The Master's header shows the Master's own portrait.
        if (!factor->Members.empty())
            if (auto first = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(factor->Members.front());
                first && first->member)
                ShowPlayerPortrait(masterImageTransform.Get(), first->member->IconIndex());
    } else if (Image* icon = gradeImage.Get()) {
        if (auto sprite = AssetAssist::LoadTierIcon(Rank(factor->Grade))) icon->SetImage(std::move(sprite));
    }
    // The alliance's own name for the grade goes before the built-in one.
    const std::string name = factor->Name.empty() ? GradeText(factor->Grade) : factor->Name;
    // Every header reads its grade's name as a label. Where the Master may rename the grade, the pencil
    // beside it shows so, and a tap on the name opens it for typing in place; elsewhere the field under the
    // label takes no input.
    const bool renamable = static_cast<bool>(factor->OnChangeGroupName);
    if (Label* label = gradeName.Get()) {
        label->SetLabel(name);
        label->gameObject()->SetActive(true);
    }
    // The field gets the same name as the label, so typing starts from the current name. Its own
    // text is hidden because the label already shows it; this also puts a header left in typing
    // mode back to normal.
    if (::InputField* input = inputName.Get()) {
        input->SetText(name);
        if (Motor::InputField* field = input->MGUIInputField()) {
            field->SetInteractable(renamable);
            if (Motor::Text* typed = field->textComponent()) typed->gameObject()->SetActive(false);
        }
    }
    if (Button* edit = editButton.Get()) edit->gameObject()->SetActive(renamable);
    if (Label* count = memberCountLabel.Get()) count->SetLabel(CountText(*factor));
    RefreshArrowRotation();
}

// An open group's arrow is turned by -90 degrees around z, a closed one's by 0. The angle is set
// outright rather than added, so repeated calls do not turn it further.
void UIAllianceGroup::RefreshArrowRotation() {
    if (Motor::Transform* a = arrow.Get())
        a->SetLocalEulerAngles(Motor::Vector3(0, 0, factor && factor->IsShowMember ? -90.0f : 0.0f));
}

// Swaps the label for the field's typed text, so the two are not drawn over each other. The next
// Setup swaps them back. The trigger sits on every header, hence the check that renaming is
// offered at all.
void UIAllianceGroup::OnInputSelect() {
    if (!factor || !factor->OnChangeGroupName) return;
    if (Label* label = gradeName.Get()) label->gameObject()->SetActive(false);
    if (::InputField* input = inputName.Get())
        if (Motor::InputField* field = input->MGUIInputField())
            if (Motor::Text* typed = field->textComponent()) typed->gameObject()->SetActive(true);
}

// Passes on whatever the field holds, with a missing text sent as an empty name. The banned word
// check is made by the popup's OnChangeGroupName behind this callback.
void UIAllianceGroup::OnClickEdit() {
    if (!factor || !factor->OnChangeGroupName) return;
    const std::string name = inputName.Get() ? inputName.Get()->Text().value_or("") : std::string();
    factor->OnChangeGroupName(factor->Grade, name);
    if (Label* label = gradeName.Get()) label->gameObject()->SetActive(false);
    // The header goes on reading the name just sent in the field's own text, also when the pencil was tapped
    // without the field opened first (the label alone was hidden: a blank header).
    if (::InputField* input = inputName.Get())
        if (Motor::InputField* field = input->MGUIInputField())
            if (Motor::Text* typed = field->textComponent()) typed->gameObject()->SetActive(true);
}

// The flag flips before the callback, because the popup binds the list again inside it and a
// header drawn then reads the flag for its arrow. The popup itself judges open or closed by the
// rows in its list, not by this flag.
void UIAllianceGroup::OnClickMemberList() {
    if (!factor) return;
    factor->IsShowMember = !factor->IsShowMember;
    if (factor->OnClickMemberList) factor->OnClickMemberList(*factor);
}

// ---- A member ----

void UIAllianceMember::Awake() {
    UIMonoObject::Awake();
    FindNodes();
}

// Guarded like the header's lookup, since Setup may run before Awake.
void UIAllianceMember::FindNodes() {
    if (found) return;
    found = true;
    levelLabel = FindLabel("Text_Level_Name/Text_Lv", transform());
    nameLabel = FindLabel("Text_Level_Name/Text_Name", transform());
    battlePowerLabel = FindLabel("Battle_Point/Text", transform());
    lastLoggedTimeLabel = FindLabel("Group_Btn/Text", transform());
    manageButton = FindButton("Group_Btn/Btn", transform());
    userImage = FindChild("Alliance_Bg/Player_Icon", transform());
    if (Button* row = FindButton("Btn", transform()))
        row->SetAction([this](void*, EventArgs<>&) { OnClick(); });
}

// A tap on the player's own row gives just a toast; any other row opens that user's information.
// Before the first Setup there is no controller and the tap is ignored.
void UIAllianceMember::OnClick() {
    if (game == nullptr) return;
    const auto& user = game->CurrentUser();
    if (user && user->ID() == userID) {
        if (game->Presenter().ShowToast)
            game->Presenter().ShowToast(Model::ToastTrait::SnapOutofIt, std::string(), std::string(), 0);
        return;
    }
    if (!UIManager::Verify()) return;
    auto* info = UIManager::Instance()->GetScenePopup<UIPlayerInfoPopup>();
    if (info == nullptr) return;
    info->Open(userID);
    // Another alliance's list gives way to the player information.
    const auto& alliance = game->Alliance().Alliance();
    // This looks up the tapped user, not the player: someone from the player's own alliance leaves
    // the list open behind the information.
    if (alliance && alliance->Member().Get(userID)) return;
    // The row holds no link to its list, so it climbs the parents to the nearest member popup and
    // stops there. A row placed under some other screen finds none, and nothing is closed.
    for (Motor::Transform* up = transform()->parent(); up != nullptr; up = up->parent())
        if (auto* list = up->gameObject()->GetComponent<UIAllianceMemberPopup>()) {
            if (list->IsOpen) list->ClosePopupMenu();
            break;
        }
}

// The controller is stored even when the data is missing, but the user id and all widgets then
// keep their earlier values.
void UIAllianceMember::Setup(const std::shared_ptr<AllianceMemberInfoFactor>& data,
                             Controller::GameController& game) {
    FindNodes();
    this->game = &game;
    if (!data || !data->member) return;
    const auto& member = *data->member;
    userID = member.UserID();
    ShowPlayerPortrait(userImage.Get(), member.IconIndex());
    // The castle's level, named so: the help list gives the lord's.
    if (Label* l = levelLabel.Get())
        l->SetLabel(Localization::Translator::Get("$$Castle Lv.{0}", {FormatArg(member.CastleLevel())}));
    if (Label* l = nameLabel.Get()) l->SetLabel(member.UserName().value_or(std::string()));
    if (Label* l = battlePowerLabel.Get())
        l->SetLabel(CultureNumber::Format(static_cast<int64_t>(member.BattlePower()), "N0"));
    if (Button* manage = manageButton.Get()) {
        // Both conditions are needed: a row of the player's own alliance still has no button where
        // his grade may not manage that member.
        const bool shown = data->isShowLoginInfo && static_cast<bool>(data->OnManage);
        manage->gameObject()->SetActive(shown);
        // The action is copied into the handler, so the button does not depend on the row data
        // staying alive. The member it acts on was bound when that data was built.
        manage->SetAction([action = data->OnManage](void*, EventArgs<>&) {
            if (action) action();
        });
    }
    if (Label* l = lastLoggedTimeLabel.Get()) {
        l->gameObject()->SetActive(data->isShowLoginInfo);
        if (data->isShowLoginInfo) {
            // The player is looking at the list, so his own row reads online even if the member
            // record says otherwise.
            const bool me = game.CurrentUser() && game.CurrentUser()->ID() == member.UserID();
            if (data->online || me) {
                l->SetLabel(UITextExtension::AsPaintedString(Localization::Translator::Get("$$Online"),
                                                             StringColor::Green));
            } else {
                // The tick difference is divided as integers, so part seconds are dropped: 90.7
                // seconds since logout become 90.
                const int64_t seconds =
                    (TimeHelper::Now().Ticks() - data->lastLogoutTime.Ticks()) / TimeSpan::TicksPerSecond;
                l->SetLabel(UITextExtension::AsTimeText(seconds));
            }
        }
    }
}

// ---- A row ----

void AllianceMemberListItem::Initialize() {
    // A component already in the prefab is preferred. Otherwise it is added to the child node of
    // that kind, so a prefab with plain "Member" and "Group" nodes works as well.
    memberUI = GetComponentInChildren<UIAllianceMember>(true);
    groupUI = GetComponentInChildren<UIAllianceGroup>(true);
    if (!memberUI.Get())
        if (Motor::Transform* node = FindChild("Member", transform()))
            memberUI = node->gameObject()->GetOrAddComponent<UIAllianceMember>();
    if (!groupUI.Get())
        if (Motor::Transform* node = FindChild("Group", transform()))
            groupUI = node->gameObject()->GetOrAddComponent<UIAllianceGroup>();
}

// One prefab carries both widgets and the type of the data decides which is active. Anything that
// is not a member, null included, is treated as a header.
void AllianceMemberListItem::OnEnter(const AllianceMemberFactorPtr& data) {
    auto info = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(data);
    if (UIAllianceMember* m = memberUI.Get()) m->gameObject()->SetActive(info != nullptr);
    if (UIAllianceGroup* g = groupUI.Get()) g->gameObject()->SetActive(info == nullptr);
    if (info) {
        if (UIAllianceMember* m = memberUI.Get()) m->Setup(info, *Controller::GameController::Instance());
    } else if (UIAllianceGroup* g = groupUI.Get()) {
        g->Setup(data);
    }
    // The two kinds differ in height and an item can change from one to the other, so the height
    // is set on each entry. It goes to the rect and, where there is one, to the layout element, so
    // that a layout pass works with the same value.
    const float height = info ? MemberUIHeight : GroupUIHeight;
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(transform()))
        rect->SetSizeDelta(Motor::Vector2(rect->sizeDelta().x, height));
    if (auto* element = gameObject()->GetComponent<Motor::LayoutElement>()) element->preferredHeight = height;
}

// ---- The list ----

Controller::GameController& UIAllianceMemberPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

// The scroll gets its prefab path and row type here, before any rows are bound. The member
// information popup is loaded as a sibling under the same parent, and its refresh callback runs
// the Setup without arguments, which rebuilds the list from the player's own alliance.
void UIAllianceMemberPopup::Awake() {
    FullPopupBase::Awake();
    if (Motor::Transform* node = FindChild("Scroll View", transform())) {
        auto* list = node->gameObject()->GetOrAddComponent<AllianceMemberScroll>();
        list->SetItemPrefabPath(AllianceMemberListItem::Path);
        list->SetRowType<AllianceMemberListItem>();
        groupScroll = list;
    }
    if (UIManager::Verify()) {
        auto* popup = UIManager::Instance()->LoadPopupUI<AllianceMemberInformationPopup>(
            AllianceMemberInformationPopup::Path, transform()->parent(), true);
        if (popup != nullptr) {
            popup->RefreshMemberList = [this] { Setup(); };
            alianceMemberInfoPopup = popup;
        }
    }
}

// Call this after Awake, which loads the information popup; that way the list and the popup work
// with the same controller.
void UIAllianceMemberPopup::SetGame(Controller::GameController& value) {
    game = &value;
    if (AllianceMemberInformationPopup* popup = alianceMemberInfoPopup.Get()) popup->SetGame(value);
}

// Shows the player's own alliance. Without one it returns before anything is drawn or opened.
void UIAllianceMemberPopup::Setup() {
    const auto& alliance = Game().Alliance().Alliance();
    if (!alliance) return;
    Setup(Model::AllianceMembersParameter(*alliance, true));
}

// Builds the complete new row list beside the drawn one, then decides whether the drawn rows can
// stay. It serves both the player's own alliance and others, and tells them apart by whether the
// player is among the given members.
void UIAllianceMemberPopup::Setup(const Model::AllianceMembersParameter& members) {
    HelpKey = "HelpAllianceMembers";
    const auto& user = Game().CurrentUser();
    const int32_t me = user ? user->ID() : 0;
    const bool own = std::any_of(members.Members().begin(), members.Members().end(),
                                 [me](const auto& m) { return m && m->UserID() == me; });
    const auto& alliance = Game().Alliance().Alliance();
    const auto mine = alliance ? alliance->Member().Get(me) : nullptr;
    // Being a Master is not enough: the list must also be that of his own alliance, or a Master
    // could rename grades while looking at another alliance.
    const bool renames = own && mine && mine->Grade() == AllianceMemberGrade::Master;
    // A list drawn again while open (a member's record updated) keeps the groups the player opened.
    std::vector<AllianceMemberGrade> opened;
    // The open groups are read from the old rows, so this must come before dataList is
    // overwritten. Each grade with at least one visible member row is noted once.
    for (const auto& row : *dataList)
        if (std::dynamic_pointer_cast<AllianceMemberInfoFactor>(row) &&
            std::find(opened.begin(), opened.end(), row->Grade) == opened.end())
            opened.push_back(row->Grade);
    std::vector<AllianceMemberFactorPtr> rows;
    // Every grade gets a header, even one without members. Names and limits come from the grade's
    // parameter, with an empty name and a limit of 0 where there is none.
    for (const auto& [grade, parameter] : members.Grades()) {
        auto group = std::make_shared<AllianceMemberGradeFactor>(
            grade, parameter && parameter->Name ? *parameter->Name : std::string(),
            parameter ? parameter->Max : 0, [this](AllianceMemberGradeFactor& g) { OnClickMemberList(g); },
            renames ? std::function<void(AllianceMemberGrade, const std::string&)>(
                          [this](AllianceMemberGrade g, const std::string& n) { OnChangeGroupName(g, n); })
                    : nullptr);
        // The player must rank above Normal and strictly above the row's grade. An Elder may
        // manage Normal members and Interns but not other Elders, while a Normal member manages
        // nobody, not even Interns.
        const bool manages = mine && Rank(mine->Grade()) > Rank(AllianceMemberGrade::Normal) &&
                             Rank(grade) < Rank(mine->Grade());
        // Members are picked grade by grade, so inside a group they keep the order in which they
        // were given.
        for (const auto& member : members.Members()) {
            if (!member || member->Grade() != grade) continue;
            // In the player's own alliance each row carries login information, also where the
            // manage callback is empty.
            if (own)
                group->Members.push_back(std::make_shared<AllianceMemberInfoFactor>(
                    member, manages
                                ? std::function<void(const std::shared_ptr<Model::AllianceMemberParameter>&)>(
                                      [this](const auto& m) { OnManage(m); })
                                : nullptr));
            else
                group->Members.push_back(std::make_shared<AllianceMemberInfoFactor>(member));
        }
        rows.push_back(group);
    }
    // Reversing happens while the list holds headers alone. Done after the member rows went in, it
    // would put them above their header and turn their order round.
    std::reverse(rows.begin(), rows.end());
    // Opened groups are put back one at a time, and the header is searched for again each time
    // because an insert invalidates earlier iterators. With five headers and an opened Elder group
    // of 2, the list grows to 7 rows, the two right below the Elder header. A group that has
    // become empty stays closed.
    for (const AllianceMemberGrade grade : opened) {
        const auto at =
            std::find_if(rows.begin(), rows.end(), [grade](const auto& row) { return row->Grade == grade; });
        const auto group =
            at != rows.end() ? std::dynamic_pointer_cast<AllianceMemberGradeFactor>(*at) : nullptr;
        if (!group || group->Members.empty()) continue;
        group->IsShowMember = true;
        rows.insert(at + 1, group->Members.begin(), group->Members.end());
    }
    // The same rows as the ones drawn (a member's figures changed, no one came, left or changed grade): each
    // drawn row shows its new figures where it stands, so a row the player is about to tap stays under his
    // finger. Otherwise the list is drawn anew.
    const bool sameRows = IsOpen && SameRows(*dataList, rows);
    // The contents are replaced inside the same vector that Bind handed to the scroll, since
    // RefreshItems is passed no rows of its own.
    dataList->assign(rows.begin(), rows.end());
    if (sameRows) {
        if (AllianceMemberScroll* list = groupScroll.Get()) list->RefreshItems();
    } else {
        Bind();
    }
    if (!IsOpen) OpenPopupMenu();
}

// Compares who stands where, not what is shown: each position must have the same grade, the same
// kind of row and, for members, the same user id. A changed battle power or a renamed grade still
// counts as the same; a promotion does not. An empty drawn list never matches, so a first fill is
// always bound.
bool UIAllianceMemberPopup::SameRows(const std::vector<AllianceMemberFactorPtr>& drawn,
                                     const std::vector<AllianceMemberFactorPtr>& rows) {
    if (drawn.empty() || drawn.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (!drawn[i] || !rows[i] || drawn[i]->Grade != rows[i]->Grade) return false;
        const auto was = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(drawn[i]);
        const auto now = std::dynamic_pointer_cast<AllianceMemberInfoFactor>(rows[i]);
        // Compares only whether each cast succeeded, so a header in the place of a member, or the
        // other way round, is a difference.
        if (!was != !now) return false;
        if (was && (!was->member || !now->member || was->member->UserID() != now->member->UserID()))
            return false;
    }
    return true;
}

void UIAllianceMemberPopup::Bind() {
    if (AllianceMemberScroll* list = groupScroll.Get()) list->InitData(dataList);
}

// Clearing the rows also forgets which groups were open, because Setup reads that from dataList;
// the next opening starts with all groups closed. The event raised last depends on whether the
// player has a member record in an alliance of his own.
void UIAllianceMemberPopup::ClosePopupMenu() {
    FullPopupBase::ClosePopupMenu();
    dataList->clear();
    Bind();
    EventArgs<> args;
    const auto& alliance = Game().Alliance().Alliance();
    const auto& user = Game().CurrentUser();
    if (alliance && user && alliance->Member().Get(user->ID()))
        BackMain.Raise(this, args);
    else
        BackList.Raise(this, args);
}

// Opens or closes one group. Whether it is open is decided by looking for its member rows in the
// list, and a group without members has nothing to toggle.
void UIAllianceMemberPopup::OnClickMemberList(AllianceMemberGradeFactor& group) {
    if (group.Members.empty()) return;
    const auto grade = group.Grade;
    const bool open = std::any_of(dataList->begin(), dataList->end(), [grade](const auto& row) {
        return std::dynamic_pointer_cast<AllianceMemberInfoFactor>(row) && row->Grade == grade;
    });
    if (open) {
        // The cast keeps the header in place, since it has the same grade as the rows being
        // removed.
        dataList->erase(std::remove_if(dataList->begin(), dataList->end(),
                                       [grade](const auto& row) {
                                           return std::dynamic_pointer_cast<AllianceMemberInfoFactor>(row) &&
                                                  row->Grade == grade;
                                       }),
                        dataList->end());
    } else {
        // No member row of this grade is in the list at this point, so the first match is the
        // header and the members go directly below it.
        auto at = std::find_if(dataList->begin(), dataList->end(),
                               [grade](const auto& row) { return row->Grade == grade; });
        if (at == dataList->end()) return;
        dataList->insert(at + 1, group.Members.begin(), group.Members.end());
    }
    Bind();
}

// The player's grade is looked up again at the tap, so a change since the list was built is taken
// into account. Without a member record it is passed as Invalid.
void UIAllianceMemberPopup::OnManage(const std::shared_ptr<Model::AllianceMemberParameter>& member) {
    const auto& alliance = Game().Alliance().Alliance();
    const auto& user = Game().CurrentUser();
    const auto mine = alliance && user ? alliance->Member().Get(user->ID()) : nullptr;
    if (AllianceMemberInformationPopup* popup = alianceMemberInfoPopup.Get())
        popup->Setup(
            AllianceMemberInformationFactor(member, mine ? mine->Grade() : AllianceMemberGrade::Invalid));
}

// Changes no row itself: the header goes on showing the typed text until it is next set up.
void UIAllianceMemberPopup::OnChangeGroupName(AllianceMemberGrade grade, const std::string& name) {
    // A grade name holds to the alliance text rules: a banned word is refused before it is sent.
    if (Censor::Instance()->Contains(name)) {
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::AllianceInfoInappropriate, std::string(),
                                         std::string(), 0);
        return;
    }
    Game().Alliance().ChangeGradeName(grade, name);
}

} // namespace Tarnwick::Skarvo::Client
