/*
 * Draws the rows of a mail list and the category buttons with their unread badges, and turns
 * clicks into calls on the mail controller. An entry carries mail IDs and callbacks, not the mail,
 * so a row looks its mail up again on each draw and each click and must cope with its absence.
 * Drawing runs from OnEnter through LookOf, which picks the texts and icon. Marking as read goes
 * to the controller first, and then the row changes its own look. The category buttons share one
 * base that draws the badge, while the derived buttons supply the count and the click.
 */
#include "social/mail/MailRows.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "data/AllianceBuilding.h"
#include "data/Dungeon.h"
#include "data/HellGate.h"
#include "data/HeroFamily.h"
#include "data/Monster.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/ContentIcons.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/world/BattleResult.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISwipingToSlideImage.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::Mail;
using Model::Mails::MailCategory;
using Model::Mails::MailContentTrait;
using Model::Mails::MailStatus;

namespace {

// Falls back to the global controller when none was handed in. That instance is dereferenced at
// once, so it must exist before a row or button without its own controller asks for it.
Controller::GameController& Resolve(Controller::GameController* game) {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

// Accepts null, so callers can pass a cache's result straight in and a prefab without that part
// still works.
void ShowPart(Motor::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

std::string Text(const std::optional<std::string>& text) {
    return text.value_or(std::string());
}

// A notice's key in the player's language with its arguments, or the text itself when it is no key.
std::string NoticeText(const std::optional<std::string>& key, const std::vector<std::string>& arguments) {
    const std::string text = Text(key);
    // Plain text returns unchanged and its arguments are dropped; only a known key goes on to
    // formatting.
    if (text.empty() || !TextKey::Contains(text)) return text;
    std::vector<FormatArg> args(arguments.begin(), arguments.end());
    return TextKey::Get(text, std::span<const FormatArg>(args.data(), args.size()));
}

// An unknown ID gives an empty string, which TargetName and LookOf pass on as the name.
std::string BuildingName(int32_t id) {
    const auto building = Model::AllianceBuilding::Get(id);
    return building ? building->Name() : std::string();
}

// The name of what the player attacked.
std::string TargetName(const Model::Mails::BattleReport& report, bool attackerWon) {
    // With a losing side recorded, the target is either a place or a player. Without one, only the
    // building name at the end is left to try.
    if (report.Loser()) {
        // A nonzero ID means the fight was over a tile, so its name goes before any player's. When
        // the tile is unknown or has no name, the same ID is tried as an alliance building.
        if (report.TileFamilyID() != 0) {
            const auto tile = Model::TileFamily::Get(report.TileFamilyID());
            if (tile && !tile->Name().empty()) return tile->Name();
            return BuildingName(report.TileFamilyID());
        }
        // LookOf calls this only for the attacker, so the other side is the loser after a win and
        // the winner after a defeat.
        const auto& opposing = attackerWon ? report.Loser() : report.Winner();
        const auto user = opposing ? opposing->RepresentativeUser() : nullptr;
        return user ? Text(user->Name()) : std::string();
    }
    return BuildingName(report.TileFamilyID());
}

} // namespace

// ---- The entry ----

UIMailItemFactor::UIMailItemFactor(int64_t mailID, Handler onClickMail, std::function<void()> onDeleteMail)
    : MailIDList(1, mailID), OnClickMail(std::move(onClickMail)), OnDeleteMail(std::move(onDeleteMail)) {}

// Puts several mails behind one row. The read button marks the whole list, and so does a click
// when the mail is a scouted report.
UIMailItemFactor::UIMailItemFactor(std::vector<int64_t> mailIDList, Handler onClickMail,
                                   std::function<void()> onDeleteMail)
    : MailIDList(std::move(mailIDList)), OnClickMail(std::move(onClickMail)),
      OnDeleteMail(std::move(onDeleteMail)) {}

// Looks the mail up on every call and keeps nothing, so the result can be null once the mail has
// left the store. Callers have to test it.
UIMailItemFactor::MailPtr UIMailItemFactor::Mail(Controller::GameController& game) const {
    return game.Mail().Get(MailID());
}

// ---- The row ----

Controller::GameController& MailListItem::Game() const {
    return Resolve(game);
}

void MailListItem::Awake() {
    ListItem::Awake();
    Initialize();
}

// Runs from both Awake and OnEnter, because a row may be given data before it wakes. The flag
// matters: a second pass would add the two swipe handlers again and report each drag twice.
void MailListItem::Initialize() {
    if (isLoaded) return;
    isLoaded = true;
    Motor::Transform* group = FindChild("Group", transform());
    if (group != nullptr) {
        mailIcon = FindImage("Icon", group);
        unreadIcon = FindImage("RedDot", group);
        titleLabel = FindLabel("Title", group);
        subTitleLabel = FindLabel("SubTitle", group);
        expireTimeLabel = FindLabel("Time", group);
        rewardItemIcon = FindImage("Icon_Bonus", group);
        auto* swiping = group->gameObject()->GetOrAddComponent<UISwipingToSlideImage>();
        swipingImage = swiping;
        // The handlers read Data when they fire, not when they are added, so a reused row reports
        // the entry it shows now. A drag passes that entry, while a scroll passes null through the
        // same callback.
        swiping->StartDrag.Add([this](void*, EventArgs<>&) {
            if (Data && Data->SwipingStart) Data->SwipingStart(Data);
        });
        swiping->StartScroll.Add([this](void*, EventArgs<>&) {
            if (Data && Data->SwipingStart) Data->SwipingStart(nullptr);
        });
    }
    // The holder and the Btn inside it must both be found; if either is missing, the row loads
    // without that action.
    if (Motor::Transform* read = FindChild("Btn_Read", transform()))
        if (Button* button = FindButton("Btn", read))
            button->SetAction([this](void*, EventArgs<>&) { OnClickReadButton(); });
    if (Motor::Transform* remove = FindChild("Btn_Delete", transform()))
        if (Button* button = FindButton("Btn", remove))
            button->SetAction([this](void*, EventArgs<>&) { OnClickDeleteButton(); });
    thumbnail = FindChild("HeroThumbnail", transform());
}

Motor::GameObject* MailListItem::UnreadIcon() const {
    return unreadIcon.Get() != nullptr ? unreadIcon.Get()->gameObject() : nullptr;
}

Motor::GameObject* MailListItem::RewardIcon() const {
    return rewardItemIcon.Get() != nullptr ? rewardItemIcon.Get()->gameObject() : nullptr;
}

// Hides the icon for an empty name and shows it again for any other, since a reused row may have
// been left hidden. "Icon_Mail_Win" loads "UI_Img/98_Mail_Icon/Icon_Mail_Win".
void MailListItem::SetIcon(const std::string& fileName) {
    Image* icon = mailIcon.Get();
    if (icon == nullptr) return;
    if (fileName.empty()) {
        ShowPart(icon, false);
        return;
    }
    icon->SetImage(AssetAssist::LoadSprite("UI_Img/98_Mail_Icon/" + fileName));
    ShowPart(icon, true);
}

// Works from the mail and the user ID alone and touches no widget. A category without a case, or a
// mail whose expected report is absent, returns the default Look.
MailListItem::Look MailListItem::LookOf(const Mail& mail, int32_t userID) {
    Look look;
    switch (mail.Category()) {
    case MailCategory::Battle:
        // Tested before the ordinary battle report, so a mail holding both is drawn as a hell
        // gate.
        if (const auto& gate = mail.HellGateReport()) {
            const auto row = Model::HellGate::Get(gate->HellGateID());
            const int32_t level = row ? row->Level() : 0;
            if (gate->AttackerWon()) {
                look = {TextKey::Get("UITextReportTitleHellGate"),
                        TextKey::Get("UITextReportSubTitleHellGate",
                                     {level, row ? row->Name() : std::string("???")}),
                        "Icon_Mail_Win"};
            } else {
                look = {TextKey::Get("UITextReportTitleHellGateDefeat"),
                        TextKey::Get("UITextReportSubTitleHellGateDefeat", {level}), "Icon_Mail_Defeat"};
            }
        } else if (const auto& report = mail.BattleReport()) {
            look.Title = TextKey::Get("UITextReportTitleBattlePvP");
            // This is the attacker's result, so the defender's text and icon are turned round:
            // when won is true, a defender sees "DefenseFailed" with the defeat icon, and the
            // attacker sees the win icon.
            const bool won = report->AttackerWon();
            if (!report->IsAttacker(userID)) {
                look.SubTitle = TextKey::Get(won ? "UITextReportSubTitleDefenseFailed"
                                                 : "UITextReportSubTitleDefenseSucceeded");
                look.Icon = won ? "Icon_Mail_Defeat" : "Icon_Mail_Win";
            } else {
                look.SubTitle = TextKey::Get(won ? "UITextReportSubTitleAttackSucceeded"
                                                 : "UITextReportSubTitleAttackFailed",
                                             {TargetName(*report, won)});
                look.Icon = won ? "Icon_Mail_Win" : "Icon_Mail_Defeat";
            }
        }
        break;
    case MailCategory::Scout:
        // Being scouted comes before having scouted: the first shows who did it, the second shows
        // what was found.
        if (const auto& scouted = mail.ScoutedReport()) {
            look = {Localization::Translator::Get("$$Scouted Report"), Text(scouted->ScoutUserName()),
                    "Icon_Mail_ScoutResult"};
        } else if (const auto& scout = mail.ScoutReport()) {
            std::string target;
            // The first matching branch decides the target: throne post, city, first scouted user,
            // then alliance building. A throne post with an unknown tile stays nameless and does
            // not fall through to the others. If nothing matches, the text is built with an empty
            // name.
            if (scout->ScoutType() == Model::Mails::ScoutMailType::ThronePost) {
                const auto tile = Model::TileFamily::Get(scout->TileFamilyID());
                target = tile ? tile->Name() : std::string();
            } else if (scout->ScoutedCity()) {
                target = Text(scout->ScoutedCity()->Name());
            } else if (scout->ScoutedUsers() && !scout->ScoutedUsers()->empty() &&
                       scout->ScoutedUsers()->front()) {
                target = Text(scout->ScoutedUsers()->front()->Name());
            } else if (scout->AllianceBuildingID() != 0) {
                target = BuildingName(scout->AllianceBuildingID());
            }
            look = {TextKey::Get("UITextReportSubTitleScoutSucceeded"),
                    TextKey::Get("UITextReportDescScoutSucceeded", {target}), "Icon_Mail_ScoutResult"};
        }
        break;
    case MailCategory::Hunt:
        // Both the report and its battle result must be present, because the lines below read the
        // result without a further test.
        if (const auto& hunt = mail.HuntingReport(); hunt && hunt->BattleResult()) {
            const auto monster = Model::Monster::Get(hunt->BattleResult()->OpponentID());
            const std::string name = monster ? monster->Name() : std::string("???");
            const bool won = hunt->BattleResult()->Won();
            look = {TextKey::Get("UITextReportTitleBattlePvE"),
                    TextKey::Get(won ? "UITextReportSubTitleHuntingSucceeded"
                                     : "UITextReportSubTitleHuntingFailed",
                                 {name}),
                    won ? "Icon_Mail_Win" : "Icon_Mail_Defeat"};
        }
        break;
    case MailCategory::Dungeon:
        if (const auto& dungeon = mail.DungeonReport()) {
            const auto row = Model::Dungeon::Get(dungeon->DungeonID());
            look = {TextKey::Get("UITextReportTitleDungeon"),
                    TextKey::Get("UITextReportSubTitleDungeon", {row ? row->Level() : 0}),
                    "Icon_Mail_GiftBox"};
        }
        break;
    case MailCategory::Alliance:
        // Chosen by the mail's trait, unlike the battle and scout cases, which go by the report
        // that is present.
        if (mail.GetContentTrait() == MailContentTrait::AllianceStatus) {
            if (const auto& notice = mail.AllianceStatusMessage())
                look = {TextKey::Get(Text(notice->Title())),
                        NoticeText(notice->ContentKey(), notice->ContentArgumentList()),
                        "Icon_Mail_Alliance_Flag"};
        } else if (mail.GetContentTrait() == MailContentTrait::AllianceInvitation) {
            look = {TextKey::Get("UITextReportTitleAllianceInvitation"),
                    TextKey::Get("UITextReportDescAllianceInvitation"), "Icon_Mail_Alliance_Invite"};
        }
        break;
    case MailCategory::Event:
    case MailCategory::System:
        // Only the texts depend on the notice. The icon is picked by trait afterwards, so a mail
        // without a notice still gets one.
        if (const auto& notice = mail.SystemNotice()) {
            look.Title = NoticeText(notice->Title(), notice->TitleArgumentList());
            look.SubTitle = NoticeText(notice->ContentKey(), notice->ContentArgumentList());
        }
        switch (mail.GetContentTrait()) {
        case MailContentTrait::ThroneGift:
            look.Icon = "Icon_Mail_DungeonReport";
            break;
        case MailContentTrait::ThroneTitle:
            look.Icon = "Icon_Mail_System2";
            break;
        case MailContentTrait::Auction:
            look.Icon = "Icon_Mail_Auction";
            break;
        default:
            look.Icon = "Icon_Mail_System";
            break;
        }
        break;
    case MailCategory::Message:
        // The icon name is left empty so that SetIcon hides the icon; OnEnter shows the hero's
        // thumbnail for these mails.
        if (const auto& captive = mail.CaptiveReturnedNotice()) {
            const auto hero = Model::HeroFamily::Get(captive->HeroFamilyID());
            const std::string name = hero ? hero->Name() : std::string("???");
            const bool executed = captive->Type() == Model::Mails::CaptiveReturnedMessage::MailType::Executed;
            look = {
                TextKey::Get(executed ? "UITextReportTitleHeroExecution" : "UITextReportTitleHeroDischarge"),
                TextKey::Get(executed ? "HeroExecuted" : "HeroReleased", {name}), ""};
        }
        break;
    default:
        break;
    }
    return look;
}

// Draws an entry into a row that may have shown another before, so each part is set or reset
// rather than assumed. Data is replaced before the lookup, so clicks refer to the new entry even
// when its mail is gone.
void MailListItem::OnEnter(const UIMailItemFactorPtr& entry) {
    Initialize();
    Data = entry;
    // Hidden first because only captive mail turns it on again; otherwise a hero from the previous
    // entry would stay on the row.
    if (Motor::Transform* node = thumbnail.Get()) node->gameObject()->SetActive(false);
    const auto mail = entry ? entry->Mail(Game()) : nullptr;
    if (!mail) {
        // The mail went from the store (deleted elsewhere): an empty row until the list is rebuilt.
        for (Label* label : {titleLabel.Get(), subTitleLabel.Get(), expireTimeLabel.Get()})
            if (label != nullptr) label->SetLabel("");
        ShowPart(unreadIcon.Get(), false);
        ShowPart(rewardItemIcon.Get(), false);
        return;
    }
    // Without a user the ID is 0 and the elapsed time below is zero, which GetTimeText turns into
    // its shortest text.
    const auto& user = Game().CurrentUser();
    const Look look = LookOf(*mail, user ? user->ID() : 0);
    if (Label* label = titleLabel.Get()) label->SetLabel(look.Title);
    if (Label* label = subTitleLabel.Get()) label->SetLabel(look.SubTitle);
    SetIcon(look.Icon);
    if (const auto& captive = mail->CaptiveReturnedNotice())
        if (Motor::Transform* node = thumbnail.Get()) {
            node->gameObject()->SetActive(true);
            // The hero's own thumbnail, marked dead when executed (the hero screens draw it).
            if (auto& show = ContentIcons::Current().HeroThumbnail)
                show(node, captive->HeroFamilyID(), 0, 0,
                     captive->Type() == Model::Mails::CaptiveReturnedMessage::MailType::Executed);
        }
    const bool read = mail->ReceiverStatus() == MailStatus::Read;
    ShowPart(unreadIcon.Get(), !read);
    // An unread row opens to the read button's position; a read one stops at the delete button's,
    // as there is nothing left to mark.
    if (UISwipingToSlideImage* swiping = swipingImage.Get())
        swiping->SetMaxOpenSize(read ? showDeleteButtonOnlyXPosition : showReadButtonXPosition);
    // Despite the label's name, this is the time since the mail was sent, not the time until it
    // expires.
    if (Label* label = expireTimeLabel.Get())
        label->SetLabel(GetTimeText(user ? user->Now() - mail->SendTime() : TimeSpan::Zero));
    // Shown only while a reward waits to be claimed, the same condition under which the delete
    // button refuses.
    ShowPart(rewardItemIcon.Get(), mail->Reward() && !mail->IsRewardReceived());
    // Sends the slide back so that a reused row does not appear opened by the entry it held
    // before.
    if (UISwipingToSlideImage* swiping = swipingImage.Get()) swiping->Return(false);
}

// Uses the largest unit that fits and drops the rest. 1 day 5 hours gives Time05 with 1, 3 hours
// 20 minutes gives Time04 with 3, and 90 seconds gives Time02 with 1. Below a minute, or for a
// negative span, all tests fail and Time01 is used. The tests must stay in this order, largest
// unit first.
std::string MailListItem::GetTimeText(TimeSpan time) {
    if (time.Days() >= 1) return TextKey::Get("UITextGatherReportTime05", {time.Days()});
    if (time.Hours() >= 1) return TextKey::Get("UITextGatherReportTime04", {time.Hours()});
    if (time.Minutes() >= 2) return TextKey::Get("UITextGatherReportTime03", {time.Minutes()});
    if (time.Minutes() == 1) return TextKey::Get("UITextGatherReportTime02", {1});
    return TextKey::Get("UITextGatherReportTime01");
}

void MailListItem::OnPointerClick(Motor::PointerEventData&) {
    OnClickMail();
}

// Opens the mail only when the row is at rest. A click that arrives during a swipe is ignored, and
// one on an opened row just closes it.
void MailListItem::OnClickMail() {
    UISwipingToSlideImage* swiping = swipingImage.Get();
    if (swiping != nullptr && swiping->State == SlideImageState::Swiping) return;
    if (swiping != nullptr && swiping->State == SlideImageState::Opened) {
        swiping->Return(false);
        return;
    }
    // Keeps its own copy of the pointer, so the steps below stay with this entry even if a
    // callback gives the row another.
    const auto entry = Data;
    const auto mail = entry ? entry->Mail(Game()) : nullptr;
    if (!mail) return;
    auto& controller = Game().Mail();
    // A scouted report's entry can stand for several mails, so each ID is marked. For other mails
    // only the entry's own MailID is.
    if (mail->ScoutedReport()) {
        for (const int64_t id : entry->MailIDList)
            controller.Read(id);
    } else {
        controller.Read(entry->MailID());
    }
    Read();
    if (entry->OnClickMail) entry->OnClickMail(mail);
}

void MailListItem::Read() {
    // The row shows the mail read; the store is the controller's to mark, as the server keeps it.
    ShowPart(unreadIcon.Get(), false);
    if (UISwipingToSlideImage* swiping = swipingImage.Get())
        swiping->SetMaxOpenSize(showDeleteButtonOnlyXPosition);
}

// Marks the entry's whole list in one call and does not open the mail: OnClickMail is not invoked
// here.
void MailListItem::OnClickReadButton() {
    if (!Data) return;
    Game().Mail().ReadList(Data->MailIDList);
    Read();
    if (UISwipingToSlideImage* swiping = swipingImage.Get()) swiping->Return(false);
}

void MailListItem::OnClickDeleteButton() {
    if (!Data) return;
    const auto entry = Data;
    const auto mail = entry->Mail(Game());
    // An unclaimed reward blocks the deletion whether or not a toast can be shown. A mail already
    // gone from the store passes this test and still goes on to Delete.
    if (mail && mail->Reward() && !mail->IsRewardReceived()) {
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::NoDeleteMailWithItem, std::string(),
                                         std::string(), 0);
        return;
    }
    Game().Mail().Delete(entry->MailID());
    // Runs after the delete call, so the owner of the list is told only once the request has been
    // made.
    if (entry->OnDeleteMail) entry->OnDeleteMail();
}

// ---- The list ----

std::vector<MailListItem*> UIMailList::Rows() const {
    std::vector<MailListItem*> rows;
    // Null and inactive elements are skipped, so the result covers only rows on display. Fetch it
    // anew each time, because the list reuses its rows.
    for (auto* element : ActiveElements())
        if (element != nullptr && element->gameObject()->activeSelf())
            if (auto* row = element->gameObject()->template GetComponent<MailListItem>()) rows.push_back(row);
    return rows;
}

// Compares the entry pointers, not mail IDs, so a second entry made for the same mail does not
// match. An entry with no row on display gives null.
MailListItem* UIMailList::RowOf(const UIMailItemFactorPtr& entry) const {
    for (MailListItem* row : Rows())
        if (row->Data == entry) return row;
    return nullptr;
}

// Runs the full OnEnter with the entry each row already has, so changes in the store show up. It
// also closes any row that was swiped open.
void UIMailList::RedrawRows() {
    for (MailListItem* row : Rows())
        if (row->Data) row->OnEnter(row->Data);
}

// ---- The category buttons ----

Controller::GameController& UIMailCategroyListBaseItem::Game() const {
    return Resolve(game);
}

void UIMailCategroyListBaseItem::Awake() {
    UIMonoObject::Awake();
    Bind();
}

// Runs once, from Awake or from the first ShowChosen or UpdateInfo. A later pass could take the
// chosen colour for the rest colour, and the button would then never look unchosen again.
void UIMailCategroyListBaseItem::Bind() {
    if (bound) return;
    bound = true;
    if (Motor::Transform* group = FindChild("Group", transform())) {
        badge = group;
        unreadCountLabel = FindLabel("Num", group);
    }
    if (Button* button = FindButton("DetailBtn", transform())) {
        button->SetAction([this](void*, EventArgs<>&) { OnClick(); });
        if (auto* image = button->gameObject()->GetComponent<Motor::Image>()) {
            plate = image;
            restColour = image->color;
        }
    }
}

// Binding comes first because it records the rest colour, which has to be read before this
// overwrites it.
void UIMailCategroyListBaseItem::ShowChosen(bool value) {
    Bind();
    chosen = value;
    if (Motor::Image* image = plate.Get()) image->color = value ? ChosenColour : restColour;
}

// Zero and negative counts give an empty text; from 1 upwards the shared notice format is used.
std::string UIMailCategroyListBaseItem::BadgeText(int32_t count) {
    if (count < 1) return std::string();
    return UITextExtension::AsNoticeCount(count);
}

// Takes the count from the derived button. A count of 0 clears the text and hides the badge, and 3
// shows it with the formatted number.
void UIMailCategroyListBaseItem::UpdateInfo() {
    Bind();
    const int32_t count = UnreadCount();
    if (Label* label = unreadCountLabel.Get()) label->SetLabel(BadgeText(count));
    // This local plate is the badge group and hides the field of the same name, which is the
    // button's image.
    if (Motor::Transform* plate = badge.Get()) plate->gameObject()->SetActive(count >= 1);
}

// Must come before the first UpdateInfo, since UnreadCount asks the controller with the category
// stored here.
void UIMailCategoryListItem::Initialize(MailCategory value, std::function<void(MailCategory)> invokeEvent) {
    category = value;
    showList = std::move(invokeEvent);
}

// Does nothing until Initialize has supplied a callback.
void UIMailCategoryListItem::OnClick() {
    if (showList) showList(category);
}

int32_t UIMailCategoryListItem::UnreadCount() const {
    return Game().Mail().GetUnreadCount(category);
}

void UIUnreadCategoryMailListItem::Initialize(std::function<void()> showListEvent) {
    showList = std::move(showListEvent);
}

void UIUnreadCategoryMailListItem::OnClick() {
    if (showList) showList();
}

// Asks for one count without naming a category, so this button needs only its callback from
// Initialize.
int32_t UIUnreadCategoryMailListItem::UnreadCount() const {
    return Game().Mail().GetUnreadCounts();
}

} // namespace Tarnwick::Skarvo::Client
