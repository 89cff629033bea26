/*
 * Fills and drives the popups for notices, returned captives, alliance invitations, gathering
 * reports and old mail cleaning. The mail popups look up their parts by child name in
 * LoadComponent, keep them in Refs, and fill them from the mail in UpdateUI; a part that isn't
 * found is skipped by the small helpers below. Button clicks go to the mail and alliance
 * controllers, and a reward claim answers later through a callback. The gathering popup works
 * without a mail: its Init turns the user's reports into rows, opens the popup and then clears the
 * reports.
 */
#include "social/mail/MailPopups.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "controllers/WorldController.h"
#include "data/HeroFamily.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/records/Mail.h"
#include "model/user/GatheringReport.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Toggle.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::Mail;

namespace {

// Prefers the controller given to the popup and falls back to the global instance, which must
// exist when none was given.
Controller::GameController& Resolve(Controller::GameController* game) {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void ShowPart(Motor::Component* part, bool shown) {
    if (part != nullptr) part->gameObject()->SetActive(shown);
}

void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

// Mail texts arrive either as a text key or as ready text. A known key is looked up and formatted
// with the arguments; other text is returned as it stands and the arguments are ignored. An absent
// text becomes an empty string.
std::string KeyOrText(const std::optional<std::string>& key, const std::vector<std::string>& arguments) {
    const std::string text = key.value_or(std::string());
    if (text.empty() || !TextKey::Contains(text)) return text;
    std::vector<FormatArg> args(arguments.begin(), arguments.end());
    return TextKey::Get(text, std::span<const FormatArg>(args.data(), args.size()));
}

// Mail ages are measured against the current user's clock. Without a user this gives
// DateTime::MinValue instead of reading through a null pointer.
DateTime ModelNow(Controller::GameController& game) {
    const auto& user = game.CurrentUser();
    return user ? user->Now() : DateTime::MinValue;
}

} // namespace

// ---- A reward row ----

void MailRewardListItem::OnEnter(const std::shared_ptr<RewardScrollData>& data) {
    Data = data;
    // A null entry clears Data and leaves the row's icon and labels untouched.
    if (!data) return;
    if (Image* icon = FindImage("Icon", transform()); icon != nullptr && data->Icon)
        icon->SetImage(data->Icon);
    SetText(FindLabel("Name", transform()), data->Name);
    SetText(FindLabel("Num", transform()), UITextExtension::AsCommaString(data->Count));
}

// ---- The notice ----

void SystemMessagePopup::LoadComponent() {
    AbstractMailUI::LoadComponent();
    if (Motor::Transform* list = FindChild("Item_Scroll View", transform())) {
        // The scroll component is added when the prefab has none. Its row prefab and row type are
        // set here, ahead of the SetupReward call in UpdateUI that fills it.
        auto* scroll = list->gameObject()->GetOrAddComponent<RewardScroll>();
        scroll->SetItemPrefabPath(MailRewardListItem::MailAssetPath);
        scroll->SetRowType<MailRewardListItem>();
        rewardScroll = scroll;
    }
    if (Button* confirm = FindButton("01_btn", transform())) {
        confirmButton = confirm;
        confirm->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
    }
    if (Button* translate = FindButton("Btn_Translation", transform())) {
        translationButton = translate;
        translate->SetAction([](void*, EventArgs<>&) {});
    }
    senderNameLabel = FindLabel("Title", transform());
    titleLabel = FindLabel("SubTitle", transform());
    sentTimeLabel = FindLabel("Date", transform());
    // Two labels of this popup are both named "Text", so each is searched for under its own
    // parent: the body here, the confirm button's group below.
    if (Motor::Transform* body = FindChild("TextBody_Scroll View/Viewport/Content", transform()))
        contentLabel = FindLabel("Text", body);
    if (Motor::Transform* group = FindChild("Group", transform()))
        confirmButtonLabel = FindLabel("Text", group);
    portrait = FindChild("UserProfileImage", transform());
    SetTitle(Localization::Translator::Get("Message"));
}

// A notice handed over as the mail content wins over the one inside the mail. The pointer form of
// any_cast gives null for other content instead of throwing, and a null notice handed over also
// leads to the mail's own.
void SystemMessagePopup::SetNotice(const MailPtr& shown) {
    notice = nullptr;
    if (const auto* handed = std::any_cast<std::shared_ptr<Model::Mails::SystemNotice>>(&MailContent()))
        notice = *handed;
    if (!notice && shown) notice = shown->SystemNotice();
}

// Runs again for each mail shown in the same popup, so state and labels from the mail before must
// be replaced. SetNotice accepts a null mail, but the lines after it read the mail, so it must not
// be null here.
void SystemMessagePopup::UpdateUI(const MailPtr& shown) {
    SetNotice(shown);
    // A claim still pending for the mail shown before must not block the button for this one.
    claiming = false;
    if (notice) {
        SetText(titleLabel.Get(), KeyOrText(notice->Title(), notice->TitleArgumentList()));
        SetText(contentLabel.Get(), KeyOrText(notice->ContentKey(), notice->ContentArgumentList()));
    } else {
        // Without a notice the texts are blanked, or those of the previous mail would stay on
        // screen.
        SetText(titleLabel.Get(), "");
        SetText(contentLabel.Get(), "");
    }
    SetText(senderNameLabel.Get(), shown->SenderName().value_or(std::string()));
    // Kept because Update works out the age again from this time while the popup stays open.
    sentTime = shown->SendTime();
    refreshing = true;
    RefreshSentTime(sentTime);
    // The reward list and the confirm button appear together or not at all. The received state is
    // refreshed only with a reward, since the button is hidden otherwise.
    const bool hasReward = shown->Reward() != nullptr;
    ShowPart(rewardScroll.Get(), hasReward);
    ShowPart(confirmButton.Get(), hasReward);
    if (hasReward) {
        if (RewardScroll* list = rewardScroll.Get()) list->SetupReward(*shown->Reward());
        RefreshRewardReceived();
    }
    ShowPlayerPortrait(portrait.Get(), shown->IconIndex());
}

void SystemMessagePopup::Update() {
    AbstractMailUI::Update();
    // The age text grows while the player reads, so it is rebuilt on each update, but only when
    // the popup is open and active in the hierarchy.
    if (refreshing && IsOpen && gameObject()->activeInHierarchy()) RefreshSentTime(sentTime);
}

void SystemMessagePopup::RefreshSentTime(DateTime sent) {
    // The label shows a time span, not a date: a mail sent at 10:00 and viewed at 10:05 passes
    // five minutes to AsTimeText.
    SetText(sentTimeLabel.Get(), UITextExtension::AsTimeText(ModelNow(Game()) - sent));
}

// Called when a mail is shown and again when a claim is answered. The text and the gray state
// follow the mail's received flag, not the click, so a refused claim leaves the button offering
// the reward. No current mail counts as not received.
void SystemMessagePopup::RefreshRewardReceived() {
    const bool received = Mail() && Mail()->IsRewardReceived();
    SetText(confirmButtonLabel.Get(), TextKey::Get(received ? "UITextBtnClose" : "UITextBtnGetReward"));
    if (Button* confirm = confirmButton.Get()) confirm->SetIsGrayScaled(received);
}

// Sends one claim for the mail on show. The answer can come after the popup has moved to another
// mail or is gone, so the callback keeps its own reference to the mail and the title text, and
// reaches the popup only through a Ref.
void SystemMessagePopup::OnClickConfirm() {
    const auto shown = Mail();
    // The claiming flag stops a second tap from sending another request while the first is
    // unanswered.
    if (!shown || shown->IsRewardReceived() || claiming) return;
    claiming = true;
    Motor::Ref<SystemMessagePopup> self(this);
    auto& game = Game();
    // The reward popup says which mail the reward came from: the notice's title as this popup shows it.
    const std::string from = notice ? KeyOrText(notice->Title(), notice->TitleArgumentList()) : std::string();
    // The controller is captured by reference, so it has to outlive the request.
    game.Mail().AcquireReward(shown->ID(), [self, shown, from, &game](bool granted) {
        if (SystemMessagePopup* popup = self.Get()) {
            popup->claiming = false;
            // The popup may show a different mail by now, and its button must not be redrawn for
            // this answer.
            if (popup->Mail() == shown) popup->RefreshRewardReceived();
        }
        // A refused claim stops here, after the flag has been released, so the player can try
        // again. A granted one goes on even when the popup no longer exists.
        if (!granted) return;
        // The presenter hook is optional; without it the claim still counts and the HUD is still
        // updated.
        if (game.Presenter().CreateRewardPopup)
            game.Presenter().CreateRewardPopup("Reward", shown->Reward(), from, 0);
        SceneHelper::Content::UpdateResource();
        // A reward's lord experience shows on the HUD's lord gauge (and a level it brings) at once, as the
        // read-all path does, not at the next login.
        SceneHelper::Content::UpdateProfile();
    });
}

// ---- A captive back ----

void CaptiveReturnedMessagePopupMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    // Both the subtitle and the body label are named "Text", so each is looked up inside its own
    // box.
    if (Motor::Transform* box = FindChild("Box1", transform())) subTitle = FindLabel("Text", box);
    if (Motor::Transform* body = FindChild("Content", transform())) content = FindLabel("Text", body);
    if (Motor::Transform* box = FindChild("Box2", transform())) senderName = FindLabel("Title", box);
    portrait = FindChild("UserProfileImage", transform());
    if (Button* close = FindButton("01_btn", transform()))
        close->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(false); });
}

void CaptiveReturnedMessagePopupMenu::SetSubTitle(const std::string& text) {
    SetText(subTitle.Get(), text);
}

void CaptiveReturnedMessagePopupMenu::SetContent(const std::string& text) {
    SetText(content.Get(), text);
}

void CaptiveReturnedMessagePopupMenu::SetSenderName(const std::string& text) {
    SetText(senderName.Get(), text);
}

// A mail without the captive notice returns before any label is touched.
void CaptiveReturnedMessagePopupMenu::UpdateUI(const MailPtr& shown) {
    const auto& message = shown->CaptiveReturnedNotice();
    if (!message) return;
    const auto hero = Model::HeroFamily::Get(message->HeroFamilyID());
    const std::string heroName = hero ? hero->Name() : std::string("???");
    const std::string sender = shown->SenderName().value_or(std::string());
    // Only Executed selects the execution texts; any other type is worded as a discharge.
    const bool executed = message->Type() == Model::Mails::CaptiveReturnedMessage::MailType::Executed;
    SetTitle(TextKey::Get(executed ? "UITextReportTitleHeroExecution" : "UITextReportTitleHeroDischarge"));
    // The argument order matters to the text: the hero's name comes first, the sender's second.
    SetSubTitle(
        TextKey::Get(executed ? "UITextReportMessageHeroExecution" : "UITextReportMessageHeroDischarge",
                     {heroName, sender}));
    SetContent(message->Message().value_or(std::string()));
    SetSenderName(sender);
    ShowPlayerPortrait(portrait.Get(), shown->IconIndex());
}

// ---- An invitation ----

void AllianceInvitationMailPopup::LoadComponent() {
    AbstractMailUI::LoadComponent();
    masterLevelLabel = FindLabel("Lv", transform());
    masterNameLabel = FindLabel("Name", transform());
    // The military boxes below each hold a label named "Text", so those are searched from their
    // own node, as is the short name under its title bar.
    if (Motor::Transform* title = FindChild("Title_Bg", transform()))
        allianceShortNameLabel = FindLabel("Text1", title);
    allianceNameLabel = FindLabel("Text 2", transform());
    if (Motor::Transform* node = FindChild("Military_01", transform())) powerLabel = FindLabel("Text", node);
    if (Motor::Transform* node = FindChild("Military_02", transform()))
        memberCountLabel = FindLabel("Text", node);
    if (Motor::Transform* node = FindChild("Military_03", transform()))
        languageLabel = FindLabel("Text", node);
    timeLabel = FindLabel("Time_Text", transform());
    contentLabel = FindLabel("Invite_Text", transform());
    flagLink = FindChild("Box3/Guild_Content/Flag_Link", transform());
    portrait = FindChild("UserProfileImage", transform());
    if (Button* reject = FindButton("01_btn", transform()))
        reject->SetAction([this](void*, EventArgs<>&) { OnClickReject(); });
    if (Button* send = FindButton("02_btn", transform())) send->SetAction([](void*, EventArgs<>&) {});
    if (Button* join = FindButton("03_btn", transform()))
        join->SetAction([this](void*, EventArgs<>&) { OnClickJoin(); });
    SetTitle(Localization::Translator::Get("Alliance Invitation"));
}

// Fills the card from the invitation notice inside the mail and leaves it untouched when there is
// none. Absent names become empty strings, so a missing short name shows as "[]".
void AllianceInvitationMailPopup::UpdateUI(const MailPtr& shown) {
    const auto& notice = shown->AllianceInvitationNotice();
    if (!notice) return;
    SetText(allianceShortNameLabel.Get(), "[" + notice->ShortName().value_or(std::string()) + "]");
    SetText(allianceNameLabel.Get(), notice->Name().value_or(std::string()));
    SetText(powerLabel.Get(), std::to_string(notice->Power()));
    // Shown as current over maximum: 37 members of at most 50 read "37/50".
    SetText(memberCountLabel.Get(),
            std::to_string(notice->MemberCount()) + "/" + std::to_string(notice->MaxMemberCount()));
    SetText(masterNameLabel.Get(), notice->MasterName().value_or(std::string()));
    SetText(masterLevelLabel.Get(), "Lv." + std::to_string(notice->MasterLevel()));
    SetText(languageLabel.Get(), Localization::ToString(notice->LanguageCode()));
    // The age is worked out once, when the mail is shown, unlike in SystemMessagePopup, which
    // repeats it in Update.
    SetText(timeLabel.Get(), UITextExtension::AsTimeText(ModelNow(Game()) - shown->SendTime()));
    SetText(contentLabel.Get(),
            TextKey::Get("AllianceInviteMailBody", {notice->Name().value_or(std::string())}));
    ShowPlayerPortrait(portrait.Get(), notice->MasterModelNumber());
    // The flag is drawn only when the preset could be attached and the notice carries a flag.
    if (UIAllianceFlagPreset* flag = AttachFlagPreset(flagLink.Get()); flag != nullptr && notice->Flag())
        flag->Bind(notice->Flag().get());
}

void AllianceInvitationMailPopup::OnClickReject() {
    // This local copy of the pointer keeps the mail alive to the end of the method; the notice
    // below is a reference into it.
    const auto shown = Mail();
    if (!shown || !shown->AllianceInvitationNotice()) return;
    const auto& notice = *shown->AllianceInvitationNotice();
    auto& game = Game();
    // The mail's ID goes along with the alliance's, so the controller knows which invitation mail
    // was answered. The toast and the closing follow at once, without waiting for a result.
    game.Alliance().RefuseInvitation(notice.AllianceID(), shown->ID());
    if (game.Presenter().ShowToast)
        game.Presenter().ShowToast(Model::ToastTrait::AllianceInviteRefuse,
                                   notice.Name().value_or(std::string()), std::string(), 0);
    ClosePopupMenu(true);
}

void AllianceInvitationMailPopup::OnClickJoin() {
    const auto shown = Mail();
    if (!shown || !shown->AllianceInvitationNotice()) return;
    // Like a refusal, this does not wait for the outcome, and no toast is shown from here.
    Game().Alliance().ApproveInvitation(shown->AllianceInvitationNotice()->AllianceID(), shown->ID());
    ClosePopupMenu(true);
}

// ---- Gathering reports ----

void UIGatherReportListItem::Awake() {
    ListItem::Awake();
    Initialize();
}

// Called from Awake and from OnEnter, so the parts are found whichever comes first; the flag makes
// the second call do nothing.
void UIGatherReportListItem::Initialize() {
    if (isLoaded) return;
    isLoaded = true;
    amountLabel = FindLabel("Text", transform());
    nameLabel = FindLabel("Name", transform());
    locationLabel = FindLabel("Text_Location", transform());
    timeLabel = FindLabel("Time", transform());
    icon = FindImage("Icon", transform());
    if (Button* search = FindButton("Group_Search", transform()))
        search->SetAction([this](void*, EventArgs<>&) {
            // Data is read at the time of the click, so a row that has since been given another
            // report moves to the newer coordinate.
            if (Data) SceneHelper::Content::MoveToWorldWithCoordinate(Data->Coordinate);
        });
}

// Picks the text by the largest unit that fits, with integer division dropping the rest: 125
// seconds give Time03 with 2, 7200 give Time04 with 2 and 90000 give Time05 with 1. From 10 to 59
// seconds the argument is a fixed 1. Expects zero or more, which Init ensures.
std::string UIGatherReportListItem::TimeText(int32_t seconds) {
    if (seconds < 10) return TextKey::Get("UITextGatherReportTime01", {seconds});
    if (seconds < 60) return TextKey::Get("UITextGatherReportTime02", {1});
    if (seconds < 3600) return TextKey::Get("UITextGatherReportTime03", {seconds / 60});
    if (seconds < 86400) return TextKey::Get("UITextGatherReportTime04", {seconds / 3600});
    return TextKey::Get("UITextGatherReportTime05", {seconds / 86400});
}

void UIGatherReportListItem::OnEnter(const GatherReportDataPtr& data) {
    Initialize();
    Data = data;
    if (!data) return;
    SetText(nameLabel.Get(), data->Title);
    SetText(locationLabel.Get(), UITextExtension::AsCoordinateText(data->Coordinate.X, data->Coordinate.Y));
    // An Invalid resource type marks a gold report: the number then comes from Gold instead of
    // Amount, and the icon is the gold one. A row of type Invalid with Gold 1500 shows 1500
    // whatever Amount holds.
    const bool gold = data->Type == Model::ResourceType::Invalid;
    SetText(amountLabel.Get(),
            Localization::Translator::Get(
                "$$채집 획득 : {0}", {UITextExtension::AsCommaString(gold ? data->Gold : data->Amount)}));
    if (Image* image = icon.Get())
        image->SetImage(gold ? AssetAssist::LoadGoldIcon() : AssetAssist::LoadResourceIcon(data->Type));
    // CompleteTime is read here as a number of seconds, not as a point in time.
    SetText(timeLabel.Get(), TimeText(data->CompleteTime));
}

Controller::GameController& UIPopupGatherReport::Game() const {
    return Resolve(game);
}

void UIPopupGatherReport::Awake() {
    PopupMenuBase::Awake();
    Bind();
}

// Init calls this too, so that the list exists even if Init runs before Awake. The flag keeps the
// second call from setting everything up again.
void UIPopupGatherReport::Bind() {
    if (bound) return;
    bound = true;
    if (Motor::Transform* view = FindChild("Scroll View", transform())) {
        auto* list = view->gameObject()->GetOrAddComponent<LoopScrollRect<GatherReportDataPtr>>();
        list->SetItemPrefabPath(ItemPath);
        list->SetRowType<UIGatherReportListItem>();
        scroll = list;
    }
    // The background, the bottom button and the close button share this one action.
    auto close = [this](void*, EventArgs<>&) { ClosePopupMenu(); };
    if (Button* background = FindButton("Bg", transform())) background->SetAction(close);
    if (Motor::Transform* bottom = FindChild("03_Btn", transform()))
        if (Button* button = FindButton("btn", bottom)) button->SetAction(close);
    if (Button* button = FindButton("btn_Close", transform())) button->SetAction(close);
}

// Builds one row for each report, oldest first, and opens the popup only if there are rows.
// Without a user nothing happens.
void UIPopupGatherReport::Init() {
    Bind();
    auto& controller = Game();
    const auto& user = controller.CurrentUser();
    if (!user) return;
    std::vector<std::shared_ptr<Model::GatheringReport>> reports;
    for (const auto& [number, report] : user->World().GatherReports())
        if (report) reports.push_back(report);
    // The order is by send time, and the stable sort keeps reports with equal times in the order
    // the user's collection gave them.
    std::stable_sort(reports.begin(), reports.end(),
                     [](const auto& a, const auto& b) { return a->SendTime() < b->SendTime(); });
    // A new vector is made on each call, so rows handed to the list earlier are not changed under
    // it.
    rows = std::make_shared<std::vector<GatherReportDataPtr>>();
    const int64_t now = user->DetailTime();
    for (const auto& report : reports) {
        const auto tile = Model::TileFamily::Get(report->TileFamilyID());
        // Both times are in milliseconds: now 500000 and sent 375000 give 125 seconds, shown as
        // two minutes. A send time ahead of the user's clock counts as 0 instead of going
        // negative.
        const int64_t seconds = std::max<int64_t>(0, (now - report->SendTime()) / 1000);
        rows->push_back(std::make_shared<GatherReportData>(
            tile ? tile->Name() : std::string("???"), report->Coordinate().X, report->Coordinate().Y,
            report->Amount(), static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)),
            report->ResourceType(), report->Gold()));
    }
    // With no rows the popup stays closed and ClearGatherReports is not called.
    if (rows->empty()) return;
    if (auto* list = scroll.Get()) list->InitData(rows);
    OpenPopupMenu();
    // Comes last because the rows are built from these reports; clearing them first would leave
    // nothing to list.
    controller.World().ClearGatherReports();
}

// ---- Old mail ----

Controller::GameController& OldMailCleanPopup::Game() const {
    return Resolve(game);
}

void OldMailCleanPopup::Awake() {
    SemiPopupBase::Awake();
    // The base Awake runs on each call, while the lookups and button actions below are set up
    // once.
    if (bound) return;
    bound = true;
    // Children are numbered from 1 and the array from 0: toggles[0] belongs to the child "01". A
    // child that is not found leaves its slot empty, and OnClickConfirm skips it.
    for (int i = 0; i < MaxToggleCount; ++i)
        if (Motor::Transform* option = FindChild("0" + std::to_string(i + 1), transform()))
            toggles[i] = FindToggle("Toggle_Check", option);
    if (Button* cancel = FindButton("01_Cancel", transform()))
        cancel->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    if (Button* confirm = FindButton("02_Confirm", transform()))
        confirm->SetAction([this](void*, EventArgs<>&) { OnClickConfirm(); });
    if (Motor::Transform* normal = FindChild("Normal", transform()))
        SetText(FindLabel("Text", normal), TextKey::Get("UITextPopupMailOrderingTitle"));
    if (Motor::Transform* body = FindChild("02_Contents", transform()))
        SetText(FindLabel("Text", body), TextKey::Get("UITextPopupMailOrderingDesc"));
}

// The first toggle that is on decides, and its place gives the weeks: the child "03" sits at index
// 2 and cleans with 3. With none on, nothing is deleted and the popup stays open.
void OldMailCleanPopup::OnClickConfirm() {
    for (int i = 0; i < MaxToggleCount; ++i)
        if (Toggle* option = toggles[i].Get(); option != nullptr && option->IsOn()) {
            Clean(i + 1);
            return;
        }
}

void OldMailCleanPopup::Clean(int32_t week) {
    Game().Mail().DeleteByWeek(week);
    // MailBoxUIBind sets this action to refresh the mail box's category badges, so it is called
    // after the deletion. It may be empty, and the popup closes either way.
    if (RefreshCategoryElementAction) RefreshCategoryElementAction();
    ClosePopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
