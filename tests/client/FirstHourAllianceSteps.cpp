// The first hour's road: the alliance, its chat and its help.

#include "alliance/AllianceListPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "controllers/AllianceController.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "hud/UIBaseHUD.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceLeaflet.h"
#include "model/alliance/AllianceSupport.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceSupportParameter.h"
#include "model/user/ChatMessage.h"
#include "model/user/PlayerInfo.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCommunityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "social/chat/ChatMessageViews.h"
#include "social/chat/ChatPrivateLists.h"
#include "social/chat/UIChatPopupMenu.h"
#include "tests/client/FirstHourWindow.h"
#include "tools/localserver/LocalChatService.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace {

// The HUD's menu button of that name ("05_btn" is the alliance's), while the HUD shows it.
Motor::Transform* HudMenuButton(Client::HudScene* scene, const std::string& name) {
    // A null scene gives a null HUD, so a caller may pass the scene it has without testing it. The
    // activity test takes in hidden parents too: a HUD that is off ends the search here.
    Client::UIBaseHUD* hud = scene != nullptr ? scene->HUD() : nullptr;
    if (hud == nullptr || !hud->gameObject()->activeInHierarchy()) return nullptr;
    // The path is walked in three searches, each starting only from a node the one before has
    // found. A missing group therefore ends as nullptr and is never dereferenced.
    Motor::Transform* bottom =
        Motor::NodeLookup::FindOptional(*hud->transform(), "Group_Bottom/Group_Common");
    Motor::Transform* menu =
        bottom != nullptr ? Motor::NodeLookup::FindOptional(*bottom, "Group_Menu") : nullptr;
    Motor::Transform* button = menu != nullptr ? Motor::NodeLookup::FindOptional(*menu, name) : nullptr;
    // A button that exists but is hidden counts as absent, so a non-null result is one drawn in an
    // active hierarchy at this moment. The pointer is looked up again on each call and not kept.
    return button != nullptr && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

// The chat popup's button of that name under a group ("Group_Tab/Group_Btn", "Group_Top", "Group_Chat").
Motor::Transform* ChatButton(Client::UIChatPopupMenu* chat, const std::string& group,
                             const std::string& name) {
    // The group is a path below the popup and may have several parts. A null popup, a missing
    // group, a missing button and a hidden button all give nullptr, which the chat steps take as
    // "try again on the next call".
    Motor::Transform* parent =
        chat != nullptr ? Motor::NodeLookup::FindOptional(*chat->transform(), group) : nullptr;
    Motor::Transform* button = parent != nullptr ? Motor::NodeLookup::FindOptional(*parent, name) : nullptr;
    return button != nullptr && button->gameObject()->activeInHierarchy() ? button : nullptr;
}

// The drawn row of a message list that shows the line, if any.
Client::ChatListItem* RowShowing(Client::ChatMessageList* list, const std::string& line) {
    // A hidden list shows nothing, even if a row below it still holds the line.
    if (list == nullptr || !list->gameObject()->activeInHierarchy()) return nullptr;
    // Hidden rows and rows without data or a message are passed over before the text is read. The
    // whole text has to be equal, and the first matching row wins if the same line stands twice.
    for (auto* row : list->transform()->GetComponentsInChildren<Client::ChatListItem>())
        if (row->gameObject()->activeInHierarchy() && row->Data && row->Data->ChattingMessage &&
            row->Data->ChattingMessage->Message() == line)
            return row;
    // The steps wait on this nullptr, while the checks after them assert against it.
    return nullptr;
}

// The sender's name and his alliance's tag the row writes over its line; empty when it writes none.
Client::UIChatBase* LineOf(Client::ChatListItem* row) {
    // Null passes through here: no row, no shown view or no chat component on the view all give
    // nullptr. The result of RowShowing can thus be handed on untested.
    Motor::GameObject* view = row != nullptr ? row->ShownView() : nullptr;
    return view != nullptr ? view->GetComponent<Client::UIChatBase>() : nullptr;
}
// An empty string stands for no row, no view, no label or no text alike, so a caller that must
// tell these apart has to test the row first, as the checks do.
std::string SenderNameOf(Client::ChatListItem* row) {
    Client::UIChatBase* line = LineOf(row);
    return line != nullptr && line->UserName() != nullptr ? line->UserName()->Text().value_or("") : "";
}
// The tag is returned as drawn, brackets included: an alliance with the short name NW is expected
// as "[NW]". The chat steps also use a non-empty tag as the sign that the row is complete.
std::string SenderTagOf(Client::ChatListItem* row) {
    Client::UIChatBase* line = LineOf(row);
    return line != nullptr && line->AllianceName() != nullptr ? line->AllianceName()->Text().value_or("")
                                                              : "";
}

// The lines the player typed, and the resident of the local world he writes to.
constexpr const char* AllianceLine = "Hello Northwind, glad to be here!";
// The same constant is typed, compared with the field, looked for in the request's second argument
// and read back from the conversation, so a change here carries through the whole step.
constexpr const char* PrivateLine = "Thanks for taking me in, Halvard.";
// This is both the text typed into the search and the name a found row must carry exactly. A
// resident of that name has to exist in the local world, or the private step waits in stage 1 for
// a row that does not come.
constexpr const char* PartnerName = "Halvard";

} // namespace

// Appends the steps in the order they depend on each other: the chat needs the joined alliance,
// the private line goes on in the chat the step before left open, and the help request needs the
// alliance again. Each step pairs a function that is called until it stops answering Going, making
// at most a tap or a typed text per call, with a check that runs on the picture afterwards.
void FirstHourWindow::AllianceSteps(std::vector<Step>& road) {
    // The join step fails, and does not wait, when the HUD shows no alliance button, so the road
    // has to stand in the city before it.
    road.push_back(Home("city-before-alliance"));

    // 6a. An alliance joined from the list: the HUD's alliance button opens the list of alliances a new
    // player may join; the join button of an open one (it admits without approval) is tapped on its row,
    // and the alliance's main screen follows.
    struct Join {
        // 0 taps the HUD's button, 1 looks for a row to join, 2 waits for the membership. The
        // function is called many times over, so where it stands has to be kept outside it.
        int stage = 0;
        // Taken from the row that is tapped, since which alliance comes first in the list is not
        // fixed here. The check holds the request, the player and the controller against it.
        std::int32_t alliance = 0;
        Picture before;
        WindowRect row;
    };
    // Both lambdas hold the state by shared_ptr, because they run after this method has returned,
    // when a plain local would be gone.
    auto join = std::make_shared<Join>();
    road.push_back(
        {"alliance-join", std::chrono::seconds(40),
         [this, join](std::string& why) {
             auto* city = Current<Client::CityScene>();
             if (city == nullptr) return Verdict::Going;
             // Both screens are looked up anew on each call, as either may open or close between
             // two calls.
             auto* list = OpenScreen<Client::AllianceListPopup>();
             auto* main = OpenScreen<Client::AllianceMainPopup>();
             // Assigned afresh on each call, so the details appended further down describe the
             // present call only and do not pile up.
             progress = "join stage " + std::to_string(join->stage) + (list != nullptr ? ", list open" : "") +
                        (main != nullptr ? ", main open" : "");
             switch (join->stage) {
             case 0:
                 // The wait stands before the search for the button, so a missing button is judged
                 // a failure only once the camera has come to rest.
                 if (!CameraStill()) return Verdict::Going;
                 if (Motor::Transform* button = HudMenuButton(city, "05_btn")) {
                     TapOn(button);
                     // The stage moves together with the tap, so the next call waits for the list
                     // and does not tap the button a second time.
                     join->stage = 1;
                     return Verdict::Going;
                 }
                 why = "the HUD shows no alliance button";
                 return Verdict::Failed;
             case 1: {
                 if (list == nullptr) return Verdict::Going;
                 for (auto* row : list->transform()->GetComponentsInChildren<Client::UIAllianceListItem>()) {
                     // Rows can be hidden or not filled yet; they are passed over before anything
                     // is read from their data.
                     if (!row->gameObject()->activeInHierarchy() || !row->Data || !row->Data->Leaflet)
                         continue;
                     if (row->Data->RequireApproval()) continue;
                     Client::Button* red = row->RedButton();
                     if (red == nullptr || !red->gameObject()->activeInHierarchy()) continue;
                     // The ID is read before the tap, as the list may close or be redrawn after
                     // it. If the tap is not made, the next suitable row overwrites it.
                     join->alliance = row->Data->AllianceID();
                     join->row = ControlRect(row->transform());
                     // When the button cannot be tapped where it stands, the loop goes on to the
                     // next row and the stage stays at 1.
                     if (!TapOnVisible(red->transform())) continue;
                     join->stage = 2;
                     return Verdict::Going;
                 }
                 // Reached when no row could be tapped in this call. The two counts tell an empty
                 // list (0 listed) from one whose entries have no rows yet (some listed, 0 rows).
                 progress +=
                     ", no open alliance's join button drawn (" + std::to_string(list->Factors()->size()) +
                     " listed, " +
                     std::to_string(
                         list->transform()->GetComponentsInChildren<Client::UIAllianceListItem>().size()) +
                     " rows)";
                 return Verdict::Going;
             }
             default:
                 // All three must hold at once: membership alone could be true while the list
                 // still lies over the main screen, and the check needs that screen open and
                 // visible in the picture.
                 return Game()->Alliance().Joined() && main != nullptr && list == nullptr ? Verdict::Done
                                                                                          : Verdict::Going;
             }
         },
         [this, join](const Picture& picture) {
             // The optional is asserted before it is dereferenced, because an ASSERT leaves the
             // check at once while an EXPECT would run on into an empty one.
             const auto apply = LastRequest(*gameServer, Routes::Alliance::Apply.Name);
             ASSERT_TRUE(apply.has_value()) << "no Alliance/Apply";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*apply, 0), join->alliance);
             EXPECT_TRUE(LastRequest(*gameServer, Routes::Alliance::GetRecommendedJoinList.Name).has_value());
             auto user = Game()->CurrentUser();
             // The membership is held in several places, and each is compared: the player's own
             // alliance component, the alliance the controller holds, and that alliance's member
             // list.
             EXPECT_EQ(user->Alliance().AllianceID(), join->alliance);
             const auto& alliance = Game()->Alliance().Alliance();
             ASSERT_NE(alliance, nullptr);
             EXPECT_EQ(alliance->ID(), join->alliance);
             EXPECT_NE(alliance->Member().Get(user->ID()), nullptr);
             // The main screen is drawn over the city: its own alliance's row shows more than one colour.
             auto* main = OpenScreen<Client::AllianceMainPopup>();
             ASSERT_NE(main, nullptr);
             ASSERT_NE(main->LeaderInformation(), nullptr);
             // The row's place is taken from the live control and then counted in the picture. An
             // undrawn panel gives one colour; more than three, so at least four, are asked for.
             const WindowRect rect = ControlRect(main->LeaderInformation()->transform());
             EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), 3u)
                 << "the alliance's own row shows one flat colour";
         }});
    // The chat step gives up at once when the HUD's chat line is not shown, so the city has to be
    // in front again before it starts.
    road.push_back(Home("city-after-join"));

    // 6b. A line in the alliance's chat: the HUD's chat line opens the chat, the alliance's tab is picked,
    // the input field tapped and the line typed on the keyboard, then the send button; the line comes back
    // from the channel server and is drawn in the channel's list.
    struct Chat {
        // 0 taps the HUD's chat line, 1 focuses the field and types, 2 waits for the whole text
        // and sends, 3 waits for the line to come back.
        int stage = 0;
        Picture before;
    };
    auto chat = std::make_shared<Chat>();
    road.push_back(
        {"alliance-chat", std::chrono::seconds(40),
         [this, chat](std::string& why) {
             auto* city = Current<Client::CityScene>();
             if (city == nullptr) return Verdict::Going;
             auto* popup = OpenScreen<Client::UIChatPopupMenu>();
             progress = "chat stage " + std::to_string(chat->stage) + (popup != nullptr ? ", chat open" : "");
             // Handled before the popup is tested, since the popup is not expected to be open yet.
             // From stage 1 on, a missing popup only means waiting.
             if (chat->stage == 0) {
                 Client::UIBaseHUD* hud = city->HUD();
                 Motor::Transform* line =
                     hud != nullptr ? Motor::NodeLookup::FindOptional(
                                          *hud->transform(), "Group_Bottom/Group_Common/Group_Chatting/Text")
                                    : nullptr;
                 if (line == nullptr || !line->gameObject()->activeInHierarchy()) {
                     why = "the HUD shows no chat line";
                     return Verdict::Failed;
                 }
                 TapOn(line);
                 chat->stage = 1;
                 return Verdict::Going;
             }
             if (popup == nullptr) return Verdict::Going;
             // Tested on each call ahead of the stages, so nothing is typed or sent while another
             // channel is picked. The tab is tapped again until the channel has changed.
             if (popup->Channel() != Client::UIChatPopupMenu::ChannelTrait::Alliance) {
                 if (Motor::Transform* tab = ChatButton(popup, "Group_Tab/Group_Btn", "Btn_2")) TapOn(tab);
                 return Verdict::Going;
             }
             ::InputField* input = popup->ChatInput();
             // The chat's own input control wraps the engine's field. Focus and the text typed so
             // far are read from the engine's field.
             Motor::InputField* field = input != nullptr ? input->MGUIInputField() : nullptr;
             if (field == nullptr) {
                 why = "the chat has no input field";
                 return Verdict::Failed;
             }
             switch (chat->stage) {
             case 1: // the field tapped for the keyboard
                 // Typed text needs a focused field. A call that finds no focus only taps and
                 // returns, so the focus is confirmed by a later call before anything is typed.
                 if (!field->isFocused()) {
                     TapOn(field->transform());
                     return Verdict::Going;
                 }
                 TypeText(AllianceLine);
                 // Moving on together with the typing keeps the line from being typed twice.
                 chat->stage = 2;
                 return Verdict::Going;
             case 2: // the typed line shows in the field: the send button
                 // Sending waits until the field holds the line from end to end; a shorter or
                 // different text is shown in the progress, which tells a lost key from a missing
                 // button.
                 if (field->text() != AllianceLine) {
                     progress += ", the field holds \"" + field->text() + "\"";
                     return Verdict::Going;
                 }
                 if (Motor::Transform* send = ChatButton(popup, "Group_Chat", "Send_Btn")) {
                     TapOn(send);
                     // Set only when the button was found; otherwise the next call comes back to
                     // this stage and looks again.
                     chat->stage = 3;
                 }
                 return Verdict::Going;
             default: { // the line back from the channel server, drawn in the list with its sender's
                        // alliance tag (which the alliance's record names, asked for once)
                 Client::ChatListItem* row = RowShowing(popup->CommonChatScroll(), AllianceLine);
                 // The tag is waited for as well as the row, because it can arrive later than the
                 // line and the check compares it. Finishing on the row alone would make that
                 // comparison depend on timing.
                 return row != nullptr && !SenderTagOf(row).empty() ? Verdict::Done : Verdict::Going;
             }
             }
         },
         [this](const Picture& picture) {
             const auto send = LastRequest(*gameServer, Routes::Chat::SendAlliance.Name);
             ASSERT_TRUE(send.has_value()) << "no Chat/SendAlliance";
             EXPECT_EQ(Tools::RouteValues::Arg<std::string>(*send, 0), std::string(AllianceLine));
             auto user = Game()->CurrentUser();
             const std::string name = Tools::LocalChatService::AllianceChannel(user->Alliance().AllianceID());
             // Exactly one subscriber: 0 would mean the client never subscribed, 2 that it did so
             // twice or another client listens. The channel's name is derived from the player's
             // alliance ID, so this also ties the subscription to the alliance just joined.
             EXPECT_EQ(channel->Subscribers(name), 1u)
                 << "the client does not listen on its alliance's channel";
             // Exactly one line is expected, so a line sent twice fails here even though the
             // screen might look right.
             EXPECT_EQ(gameServer->Chat()->History(name).size(), 1u)
                 << "the channel server was not given the line";
             // The controller holds the line as the alliance's, sent by the player.
             const auto& lines = Game()->Chat().AllianceMessage();
             // Asserted because back() on an empty sequence is undefined.
             ASSERT_FALSE(lines.empty());
             EXPECT_EQ(lines.back()->Message(), std::optional<std::string>(AllianceLine));
             // The message carries a 32-bit sender ID, so the player's ID is narrowed to compare
             // like with like.
             EXPECT_EQ(lines.back()->UserID(), static_cast<std::int32_t>(user->ID()));
             auto* popup = OpenScreen<Client::UIChatPopupMenu>();
             ASSERT_NE(popup, nullptr);
             Client::ChatListItem* row = RowShowing(popup->CommonChatScroll(), AllianceLine);
             ASSERT_NE(row, nullptr);
             const WindowRect rect = ControlRect(row->transform());
             EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), 3u)
                 << "the line's row shows one flat colour";
             // The line came back with its sender's appearance, and the row writes his name over it.
             ASSERT_NE(lines.back()->PlayerInfo(), nullptr);
             EXPECT_EQ(lines.back()->PlayerInfo()->Name(), user->General().Name());
             // Two missing names would compare equal, so the comparisons around this one prove
             // something only if the player really has a name.
             EXPECT_FALSE(user->General().Name().value_or("").empty()) << "the player has no name";
             EXPECT_EQ(SenderNameOf(row), user->General().Name().value_or("")) << "the row names no sender";
             const auto alliance = Game()->Alliance().Alliance();
             ASSERT_NE(alliance, nullptr);
             EXPECT_EQ(SenderTagOf(row), "[" + alliance->General().ShortName().value_or("") + "]");
             // The fallback "x" makes a missing text count as not empty: only a field that holds
             // an actual empty string passes.
             EXPECT_TRUE(popup->ChatInput()->Text().value_or("x").empty()) << "the input keeps the sent line";
         }});

    // 6c. A private line: the chat's private tab, its button that opens a room, a search for the partner by
    // name (typed), the found player's invite button, his conversation in the list, the line typed and
    // sent; the line is echoed in the open conversation.
    struct Private {
        // 0 opens the invitation and searches, 1 invites, 2 opens the conversation, 3 types the
        // line, 4 sends it, 5 waits for the echo.
        int stage = 0;
        // 0 until the found row is invited. From then on the conversation, the requests and the
        // community's records are matched by this ID and no longer by name.
        std::int32_t partner = 0;
    };
    auto talk = std::make_shared<Private>();
    road.push_back(
        {"private-line", std::chrono::seconds(50),
         [this, talk](std::string& why) {
             auto* popup = OpenScreen<Client::UIChatPopupMenu>();
             // Unlike the step before, this one has no way to open the chat. It starts in the
             // popup that step left open, so a closed one is a failure and not a wait.
             if (popup == nullptr) {
                 why = "the chat closed";
                 return Verdict::Failed;
             }
             auto* rooms = popup->CreateRoomUI();
             // The invitation's object can exist while it is hidden, so a non-null pointer alone
             // does not mean it is open.
             const bool roomsOpen = rooms != nullptr && Shows(rooms);
             progress =
                 "private stage " + std::to_string(talk->stage) + (roomsOpen ? ", invitation open" : "");
             if (popup->Channel() != Client::UIChatPopupMenu::ChannelTrait::Private) {
                 if (Motor::Transform* tab = ChatButton(popup, "Group_Tab/Group_Btn", "Btn_3")) TapOn(tab);
                 return Verdict::Going;
             }
             switch (talk->stage) {
             case 0: // the room's button, then the search field tapped and the name typed
                 if (!roomsOpen) {
                     if (Motor::Transform* create = ChatButton(popup, "Group_Top", "btn_Create"))
                         TapOn(create);
                     return Verdict::Going;
                 }
                 {
                     Motor::Transform* node = Motor::NodeLookup::FindOptional(
                         *rooms->transform(), "Group/Pupup_Bg/Invite_Content/Invite_Field/InputField");
                     auto* field =
                         node != nullptr ? node->gameObject()->GetComponent<Motor::InputField>() : nullptr;
                     if (field == nullptr) {
                         why = "the invitation has no search field";
                         return Verdict::Failed;
                     }
                     if (!field->isFocused()) {
                         TapOn(field->transform());
                         return Verdict::Going;
                     }
                     // The stage does not move when the name is typed, so the field itself is the
                     // guard: text is typed only into an empty field. Without this test each call
                     // would type the name again behind the first.
                     if (field->text().empty()) {
                         TypeText(PartnerName);
                         return Verdict::Going;
                     }
                     if (field->text() != PartnerName) {
                         progress += ", the search holds \"" + field->text() + "\"";
                         return Verdict::Going;
                     }
                 }
                 // The search starts only after the field holds exactly the partner's name; a
                 // search button not found leaves the stage at 0 for another try.
                 if (Motor::Transform* search = FindActive(rooms->transform(), "searchBtn")) {
                     TapOn(search);
                     talk->stage = 1;
                 }
                 return Verdict::Going;
             case 1: // the found player's invite button
                 // A closed invitation is the sign that the invite was taken. The stage is not
                 // advanced at the tap below but here, on a later call.
                 if (!roomsOpen) {
                     talk->stage = 2;
                     return Verdict::Going;
                 }
                 for (auto* row :
                      rooms->transform()->GetComponentsInChildren<Client::ChatCreateRoomListItem>()) {
                     if (!row->gameObject()->activeInHierarchy() || !row->Data ||
                         !row->Data->UserAppearance ||
                         row->Data->UserAppearance->Name() != std::optional<std::string>(PartnerName))
                         continue;
                     if (Motor::Transform* invite = FindActive(row->transform(), "Invite_Btn")) {
                         // Kept before the tap, because the row goes away with the invitation and
                         // stage 2 needs the ID to find the conversation.
                         talk->partner = row->Data->UserAppearance->UserID();
                         TapOn(invite);
                     }
                     // Returns for the matching row even when its button is not active yet, so the
                     // "not listed" note is written only if no row carries the name.
                     return Verdict::Going;
                 }
                 progress += ", the partner is not listed yet";
                 return Verdict::Going;
             case 2: { // the partner's conversation in the list
                 // The conversation may already be open or have been opened by the tap below;
                 // either way the chat's target tells. The test against 0 keeps an unset partner
                 // from matching a chat with no target.
                 if (popup->PrivateChatTargetUserID() == talk->partner && talk->partner != 0) {
                     talk->stage = 3;
                     return Verdict::Going;
                 }
                 for (auto* row :
                      popup->transform()->GetComponentsInChildren<Client::ChatPrivateListItem>()) {
                     if (!row->gameObject()->activeInHierarchy() || !row->Data ||
                         !row->Data->UserAppearance || row->Data->UserAppearance->UserID() != talk->partner)
                         continue;
                     if (Motor::Transform* open = FindActive(row->transform(), "Btn")) TapOn(open);
                     return Verdict::Going;
                 }
                 progress += ", no conversation with the partner listed";
                 return Verdict::Going;
             }
             case 3: { // the line typed in the conversation's field
                 ::InputField* input = popup->ChatInput();
                 Motor::InputField* field = input != nullptr ? input->MGUIInputField() : nullptr;
                 if (field == nullptr) return Verdict::Going;
                 if (!field->isFocused()) {
                     TapOn(field->transform());
                     return Verdict::Going;
                 }
                 TypeText(PrivateLine);
                 talk->stage = 4;
                 return Verdict::Going;
             }
             case 4: {
                 ::InputField* input = popup->ChatInput();
                 // The text is optional, so it is compared with an optional: a missing text is
                 // unequal to the line and means waiting, just as a half-typed one does.
                 if (input == nullptr || input->Text() != std::optional<std::string>(PrivateLine))
                     return Verdict::Going;
                 if (Motor::Transform* send = ChatButton(popup, "Group_Chat", "Send_Btn")) {
                     TapOn(send);
                     talk->stage = 5;
                 }
                 return Verdict::Going;
             }
             default: {
                 // The open conversation is drawn in a list of its own, not in the one the
                 // alliance's channel uses, so the row is looked for there.
                 Client::ChatListItem* row = RowShowing(popup->PrivateDetailChatScroll(), PrivateLine);
                 return row != nullptr && !SenderTagOf(row).empty() ? Verdict::Done : Verdict::Going;
             }
             }
         },
         [this, talk](const Picture& picture) {
             const auto search = LastRequest(*gameServer, Routes::Account::SearchUserAppearances.Name);
             ASSERT_TRUE(search.has_value()) << "no account/SearchUserAppearances";
             EXPECT_EQ(Tools::RouteValues::Arg<std::string>(*search, 0), std::string(PartnerName));
             const auto invite = LastRequest(*gameServer, Routes::Chat::InvitePrivateRoom.Name);
             ASSERT_TRUE(invite.has_value()) << "no Chat/InvitePrivateRoom";
             // The invitation and the message must both name the person whose row was tapped:
             // argument 0 is the partner's ID in both requests, and the message's argument 1 is
             // the line.
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*invite, 0), talk->partner);
             const auto send = LastRequest(*gameServer, Routes::Chat::SendPrivateMessage.Name);
             ASSERT_TRUE(send.has_value()) << "no Chat/SendPrivateMessage";
             EXPECT_EQ(Tools::RouteValues::Arg<std::int32_t>(*send, 0), talk->partner);
             EXPECT_EQ(Tools::RouteValues::Arg<std::string>(*send, 1), std::string(PrivateLine));
             // The player's community holds the partner and the conversation's line.
             auto user = Game()->CurrentUser();
             EXPECT_TRUE(user->Community().Targets().ContainsKey(talk->partner));
             std::shared_ptr<Model::UserComponents::UserCommunityComponent::MessageList> lines;
             // TryGetValue says whether the partner has an entry, and the second test rejects an
             // entry whose list is null; both are needed before the count is read.
             ASSERT_TRUE(user->Community().ChatMessages().TryGetValue(talk->partner, lines) && lines);
             // The index below is Count - 1, so an empty list would give -1. With one message the
             // count is 1 and index 0 is read.
             ASSERT_GT(lines->Count(), 0);
             EXPECT_EQ((*lines)[lines->Count() - 1]->Message(), std::optional<std::string>(PrivateLine));
             auto* popup = OpenScreen<Client::UIChatPopupMenu>();
             ASSERT_NE(popup, nullptr);
             Client::ChatListItem* row = RowShowing(popup->PrivateDetailChatScroll(), PrivateLine);
             ASSERT_NE(row, nullptr);
             const WindowRect rect = ControlRect(row->transform());
             EXPECT_GT(Colours(picture, rect.x0, rect.y0, rect.x1, rect.y1), 3u)
                 << "the private line's row shows one flat colour";
             // Without this, a row with no name would pass the next comparison if the player's
             // name were missing too.
             EXPECT_FALSE(SenderNameOf(row).empty()) << "the private line's row names no sender";
             EXPECT_EQ(SenderNameOf(row), user->General().Name().value_or(""));
             const auto alliance = Game()->Alliance().Alliance();
             ASSERT_NE(alliance, nullptr);
             EXPECT_EQ(SenderTagOf(row), "[" + alliance->General().ShortName().value_or("") + "]");
         }});
    road.push_back(Home("city-after-chat"));

    // 6d. Help asked on a job: the farm is upgraded until its job runs past the free construction time (a
    // shorter one is finished by its free bubble), then the help bubble over it is tapped.
    struct Help {
        // Only 0 and 3 are used: 3 once the help bubble has been tapped. Everything before that is
        // decided afresh on each call from what the city shows, so the road can pass through
        // several upgrades without counting them.
        int stage = 0;
        // Kept as a Ref and read through Get() on each use: a null result makes the step look for
        // the farm again and makes the check stop.
        Motor::Ref<Client::SlotModel> slot;
        // What the request should name, noted when the bubble is tapped and compared with the
        // request's parameter in the check.
        std::int32_t queue = 0, target = 0;
    };
    auto help = std::make_shared<Help>();
    road.push_back(
        {"alliance-help", std::chrono::seconds(60),
         [this, help](std::string& why) {
             auto* city = Current<Client::CityScene>();
             auto user = Game()->CurrentUser();
             if (city == nullptr || user == nullptr) return Verdict::Going;
             // The family is compared and not the building ID, since the ID changes with each
             // level the farm gains. The loop has no early exit, so with several farms the last
             // one listed is kept.
             if (help->slot.Get() == nullptr)
                 for (Client::ResourceSlotModel* slot : city->Slots()->Resources())
                     if (Model::Building::GetFamilyID(slot->CurrentBuildingID()) == FarmFamily)
                         help->slot = slot;
             Client::SlotModel* slot = help->slot.Get();
             if (slot == nullptr) {
                 why = "the city has no farm";
                 return Verdict::Failed;
             }
             const std::int32_t key = slot->BuildingKey();
             const auto* job = user->City().Constructions().TryGet(key);
             // The entry can be there and hold a null pointer, so both are tested; only then is
             // the job read through.
             const bool upgrading = job != nullptr && *job;
             progress = "help stage " + std::to_string(help->stage) + ", farm level " +
                        std::to_string(Model::Building::GetLevel(slot->CurrentBuildingID())) +
                        (upgrading ? ", upgrading" : "");
             if (upgrading) {
                 // The free bubble goes first: tapping it ends a short job, the next call finds no
                 // job and starts the next upgrade. This repeats until a job is long enough to
                 // show the help bubble instead.
                 if (Client::UIBubble* free = BubbleOver(slot, Client::BubbleTypes::Free)) {
                     if (Motor::Transform* button = FindActive(free->transform(), "Image")) TapOn(button);
                     return Verdict::Going;
                 }
                 if (help->stage == 3) {
                     // Done only when the client's own alliance holds a request with both the
                     // player's ID and this job's queue ID; a request by another member, or one
                     // for another job, does not count.
                     for (const auto& [id, request] : Game()->Alliance().Alliance()->Support().Requests())
                         if (request && request->UserID() == static_cast<std::int32_t>(user->ID()) &&
                             request->QueueID() == (*job)->QueueID())
                             return Verdict::Done;
                     return Verdict::Going;
                 }
                 if (Client::UIBubble* bubble = BubbleOver(slot, Client::BubbleTypes::Help)) {
                     if (Motor::Transform* button = FindActive(bubble->transform(), "Image")) {
                         help->queue = (*job)->QueueID();
                         // A construction's help names the building row being upgraded.
                         help->target = slot->CurrentBuildingID();
                         // If the tap is not made the stage stays, and the next call finds the
                         // bubble and notes the IDs again.
                         if (TapOnVisible(button)) help->stage = 3;
                     }
                 }
                 return Verdict::Going;
             }
             // No job: the farm's ring, its upgrade, the upgrade screen's start.
             if (Motor::Transform* line = ShownLine()) {
                 TapOn(line);
                 return Verdict::Going;
             }
             Client::UIBuildingUpgrade* screen = city->UpgradeScreen();
             if (Shows(screen)) {
                 // With the screen open but its button not ready the step still returns below, so
                 // nothing behind the screen is tapped.
                 if (screen->UpgradeButton() != nullptr &&
                     screen->UpgradeButton()->gameObject()->activeInHierarchy())
                     TapOn(screen->UpgradeButton()->transform());
                 return Verdict::Going;
             }
             if (Motor::Transform* button = RingButton(Model::FunctionType::Upgrade)) {
                 TapOn(button);
                 return Verdict::Going;
             }
             // The point on the building is worked out from where it is drawn now, so the camera
             // has to stand still or the tap would land beside it.
             if (!CameraStill()) return Verdict::Going;
             if (const auto point = PointOn(slot->GetBuildingModel())) {
                 TapAt(*point);
                 return Verdict::Going;
             }
             // Reached only with a still camera and no ring, screen or line in the way, so waiting
             // longer would not help; the reason says what stands at the place instead.
             why = "the farm is not drawn where a tap reaches it" + WhatStandsAt(slot->GetBuildingModel());
             return Verdict::Failed;
         },
         [this, help](const Picture& picture) {
             const auto ask = LastRequest(*gameServer, Routes::AllianceSupport::RequestSupport.Name);
             ASSERT_TRUE(ask.has_value()) << "no AllianceSupport/RequestSupport";
             const auto parameter =
                 Tools::RouteValues::Arg<std::shared_ptr<Model::AllianceSupportParameter>>(*ask, 0);
             // Two layers are tested: the optional that says the argument could be read, and the
             // shared pointer inside it.
             ASSERT_TRUE(parameter && *parameter);
             EXPECT_EQ((*parameter)->QueueID, help->queue);
             EXPECT_EQ((*parameter)->TargetID, help->target);
             EXPECT_EQ((*parameter)->TargetTrait, Model::AllianceSupportTrait::Construction);
             // The target is the row being upgraded from, so a farm on its way to level 3 is named
             // by its level 2 ID. This also pins down at which upgrade help is first asked for: a
             // change in building times or free time can move it.
             EXPECT_EQ(help->target, Model::Building::GetID(FarmFamily, 2))
                 << "the farm's upgrade to level 3";
             auto user = Game()->CurrentUser();
             Client::SlotModel* slot = help->slot.Get();
             ASSERT_NE(slot, nullptr);
             const auto* job = user->City().Constructions().TryGet(slot->BuildingKey());
             ASSERT_TRUE(job != nullptr && *job) << "the farm's job is gone";
             // The time left must exceed the free time, which is what made the job show help and
             // not the free bubble. For example, an end at 1000 and a clock at 400 leave 600
             // seconds, which passes with 300 free seconds and fails with 600.
             EXPECT_GT((*job)->EndTime() - TimeHelper::ToShort(user->Now()),
                       user->City().GetFreeConstructionSecond());
             // Once help has been asked for, the same job must not offer it again.
             EXPECT_EQ(BubbleOver(slot, Client::BubbleTypes::Help), nullptr) << "the help bubble stays";
             ExpectDrawn(picture, slot->GetBuildingModel(), "the farm");
         }});
    road.push_back(Home("city-after-alliance"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
