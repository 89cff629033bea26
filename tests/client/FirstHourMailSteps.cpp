// The first hour's road: the mail box. The world's hunt and scout have put their reports in it; the hunt's
// report is read and its battle replayed, and the local server's welcome mail gives up its reward.

#include "battle/BattleReplayScene.h"
#include "battle/UIBattleReplay.h"
#include "controllers/MailController.h"
#include "core/TimeHelper.h"
#include "data/Reward.h"
#include "hud/UIBaseHUD.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/world/BattleResult.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailPopups.h"
#include "social/mail/MailRows.h"
#include "social/reports/ReportPopups.h"
#include "tests/client/FirstHourWindow.h"
#include "tools/localserver/LocalBattleLogs.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing::FirstHour {

namespace {
// The text of the label at a path below a node; empty when there is none.
std::string TextAt(Motor::Transform* root, std::string_view path) {
    // Each hop is checked before the next, so a missing root, path or label, or a label with no
    // text, all give the same empty string. A caller that compares two results must first rule out
    // that both are empty.
    Motor::Transform* node = root != nullptr ? root->Find(path) : nullptr;
    auto* label = node != nullptr ? node->gameObject()->GetComponent<Client::Label>() : nullptr;
    return label != nullptr ? label->Text().value_or(std::string()) : std::string();
}

using Model::Mails::MailCategory;
using Model::Mails::MailStatus;
using MailPtr = std::shared_ptr<Model::Mails::Mail>;

// The top of the UI manager's stack while it is open and of that kind.
template <class T> T* OpenTop() {
    // The instance is asked for only once Verify holds; until then there is no top and the result
    // is null.
    Client::CommonPopupBase* top =
        Client::UIManager::Verify() ? Client::UIManager::Instance()->StackTop() : nullptr;
    // A popup that is still on the stack but no longer open counts as none. Asked for with
    // CommonPopupBase, the cast lets an open popup of any kind through.
    return top != nullptr && top->IsOpen ? dynamic_cast<T*>(top) : nullptr;
}

// The row of the shown list that draws the entry, if it is drawn.
Client::MailListItem* RowOf(Client::MailBoxPopupMenu& box, const Client::UIMailItemFactorPtr& entry) {
    // Rows are matched by the entry they hold, not by mail ID. Null means the entry has no active
    // row at this moment, which callers take as a reason to wait or to try another entry.
    Client::UIMailList* list = box.MailScrollRect();
    // The entry test matters as much as the list test: a null entry would otherwise match a row
    // whose Data is null.
    if (list == nullptr || !entry) return nullptr;
    for (Client::MailListItem* row : list->Rows())
        if (row->Data == entry && row->gameObject()->activeInHierarchy()) return row;
    return nullptr;
}

} // namespace

// The category button of the mail box's column.
Motor::Transform* FirstHourWindow::CategoryButton(Client::MailBoxPopupMenu& box, MailCategory category) {
    // The first item of the wanted category decides the result. If that item is hidden the search
    // ends with null instead of going on, and the steps below treat null as a failure.
    for (const auto& item : box.CategoryItems()) {
        auto* button = dynamic_cast<Client::UIMailCategoryListItem*>(item.Get());
        if (button == nullptr || button->Categroy() != category) continue;
        if (!button->gameObject()->activeInHierarchy()) return nullptr;
        Motor::Transform* face = FindActive(button->transform(), "DetailBtn");
        // The item's own transform stands in when it has no active DetailBtn, so the caller still
        // gets something to tap.
        return face != nullptr ? face : button->transform();
    }
    return nullptr;
}

// The city HUD's mail button.
Motor::Transform* FirstHourWindow::MailButton() {
    // Null covers every broken link: another scene, no HUD, or an inactive menu or button. The
    // steps test for the city scene before calling this, so for them null means the HUD itself
    // lacks the button, and they fail at once.
    auto* city = Current<Client::CityScene>();
    Client::UIBaseHUD* hud = city != nullptr ? city->HUD() : nullptr;
    Motor::Transform* menu = hud != nullptr ? FindActive(hud->transform(), "Group_Menu") : nullptr;
    return menu != nullptr ? FindActive(menu, "03_btn") : nullptr;
}

// Appends the steps in the order they must run, since later ones build on the screens and values
// earlier ones leave behind. The first function of a step is called repeatedly until it stops
// answering Going, so it has to bear being re-entered at any moment; the second checks the outcome
// against a picture. State that must last between calls lives in shared pointers captured by
// value, because the lambdas outlive this function and its locals.
void FirstHourWindow::MailSteps(std::vector<Step>& road) {
    road.push_back(Home("city-before-mail"));

    // 5a. The mail box from the HUD's mail button: it opens straight on the unread list, which holds the
    // reports of the world's hunt and scout.
    auto boxTapped = std::make_shared<bool>(false);
    road.push_back(
        {"mail-box", std::chrono::seconds(30),
         [this, boxTapped](std::string& why) {
             // Away from the city the step waits instead of failing, as the scene may still be
             // changing.
             if (Current<Client::CityScene>() == nullptr) return Verdict::Going;
             // The open box is looked for before the button, so once it is up the HUD is not
             // consulted again.
             if (auto* box = OpenScreen<Client::MailBoxPopupMenu>()) {
                 progress = "mail box at depth " + std::to_string(static_cast<int>(box->OpenDepth()));
                 // Being open is not enough. The check below iterates the data list and takes the
                 // first row without testing for one, so the step is done only when both hold
                 // something and the unread category is showing.
                 return box->OpenDepth() == Client::MailBoxOpenDepth::Contents &&
                                box->CurrentCategory == MailCategory::Unread &&
                                !box->MailDataList()->empty() && box->MailScrollRect() != nullptr &&
                                !box->MailScrollRect()->Rows().empty()
                            ? Verdict::Done
                            : Verdict::Going;
             }
             // After a tap that landed, later calls only wait for the box; a second tap could hit
             // whatever has opened meanwhile.
             if (*boxTapped) return Verdict::Going;
             Motor::Transform* button = MailButton();
             if (button == nullptr) {
                 why = "the HUD shows no mail button";
                 return Verdict::Failed;
             }
             // The flag is set only when the tap reports success, so a button that could not be
             // tapped yet is tried again on the next call.
             if (TapOnVisible(button)) *boxTapped = true;
             return Verdict::Going;
         },
         [this](const Picture& picture) {
             // The request shows that the client asked the server for the unread list, and did not
             // merely draw rows it already had.
             EXPECT_TRUE(LastRequest(*gameServer, Routes::Mail::GetUnreadList.Name).has_value())
                 << "no Mail/GetUnreadList";
             auto* box = OpenScreen<Client::MailBoxPopupMenu>();
             ASSERT_NE(box, nullptr);
             // The unread list holds the hunt's and the scout's reports, every one of its mails unread.
             bool hunt = false, scout = false;
             // Other mails may be in the list as long as they are unread too. The two flags gather
             // over the whole loop, so the reports may stand in any order. A null mail ends the
             // check there, because ASSERT returns from the lambda.
             for (const auto& entry : *box->MailDataList()) {
                 const MailPtr mail = entry->Mail(*Game());
                 ASSERT_NE(mail, nullptr);
                 EXPECT_EQ(mail->ReceiverStatus(), MailStatus::None);
                 hunt = hunt || mail->Category() == MailCategory::Hunt;
                 scout = scout || mail->Category() == MailCategory::Scout;
             }
             EXPECT_TRUE(hunt && scout) << "the unread list lacks the hunt's or the scout's report";
             EXPECT_GT(Game()->Mail().GetUnreadCounts(), 0);
             ExpectColourful(picture, box->transform(), 8, "the mail box");
             Client::MailListItem* row = box->MailScrollRect()->Rows().front();
             const WindowRect drawn = ControlRect(row->transform());
             EXPECT_GT(Colours(picture, drawn.x0, drawn.y0, drawn.x1, drawn.y1), 3u)
                 << "the first mail row shows one flat colour";
         }});

    // 5b. The hunt's report: the hunt category, the newest row (the road's own hunt), its report popup.
    struct Read {
        // Stage 0 is before the hunt category was tapped, 1 waits for its list, 2 waits for the
        // report of the tapped row.
        int stage = 0;
        int64_t mail = 0;
        // Stays 0 if the mail carries no hunting report. The replay step compares it with the
        // battle the client asks the server for.
        int64_t battle = 0;
        Motor::Ref<Client::UIPVEBattleReportPopupMenu> popup;
    };
    // Shared beyond this step: the replay step takes the popup to find its button, and its check
    // takes the battle ID.
    auto read = std::make_shared<Read>();
    road.push_back(
        {"hunt-report", std::chrono::seconds(30),
         [this, read](std::string& why) {
             auto* box = OpenScreen<Client::MailBoxPopupMenu>();
             // The report is looked for before a missing box is treated as a failure, so a box
             // that is not found while the report is up does no harm.
             if (auto* popup = OpenScreen<Client::UIPVEBattleReportPopupMenu>()) {
                 // Only the report of the mail recorded at stage 1 counts. Before a row is picked
                 // the ID is 0, so an unrelated report popup keeps the step waiting.
                 if (!popup->Mail() || popup->Mail()->ID() != read->mail) return Verdict::Going;
                 read->popup = popup;
                 return Verdict::Done;
             }
             if (box == nullptr) {
                 why = "the mail box closed";
                 return Verdict::Failed;
             }
             progress = "hunt report stage " + std::to_string(read->stage);
             // The stage moves on only after a landed tap. When the previous step leaves the box
             // on its unread contents, the tap on the category may fail; back is then pressed, the
             // stage stays 0, and the next call taps the category again.
             if (read->stage == 0) {
                 Motor::Transform* hunts = CategoryButton(*box, MailCategory::Hunt);
                 if (hunts == nullptr) {
                     why = "the mail box shows no hunt category";
                     return Verdict::Failed;
                 }
                 if (TapOnVisible(hunts)) {
                     read->stage = 1;
                 } else if (box->OpenDepth() == Client::MailBoxOpenDepth::Contents) {
                     // The list covers the column: back to the categories first.
                     PressBack();
                 }
                 return Verdict::Going;
             }
             if (read->stage == 1) {
                 // The list may still be the old category's for some calls after the tap. Waiting
                 // for all three conditions keeps an unread mail from being picked, and front()
                 // below needs at least one entry.
                 if (box->CurrentCategory != MailCategory::Hunt ||
                     box->OpenDepth() != Client::MailBoxOpenDepth::Contents || box->MailDataList()->empty())
                     return Verdict::Going;
                 // The rows come newest first: the first is the report the road's hunt brought.
                 const auto& entry = box->MailDataList()->front();
                 const MailPtr mail = entry->Mail(*Game());
                 Client::MailListItem* row = RowOf(*box, entry);
                 // Data can be there before its row is drawn, so a missing row means wait, not
                 // fail.
                 if (!mail || row == nullptr) return Verdict::Going;
                 Motor::Transform* front = FindActive(row->transform(), "Group");
                 // Both IDs are stored before the tap, since the popup is recognised by the mail
                 // ID. If the tap does not land, the next call stores them afresh from whatever
                 // entry is first by then.
                 read->mail = mail->ID();
                 if (mail->HuntingReport()) read->battle = mail->HuntingReport()->BattleID();
                 if (TapOnVisible(front != nullptr ? front : row->transform())) read->stage = 2;
             }
             return Verdict::Going;
         },
         [this, read](const Picture& picture) {
             // The first argument of the last list request is the category, so this shows that the
             // hunt list was the last one fetched.
             const auto list = LastRequest(*gameServer, Routes::Mail::GetList.Name);
             ASSERT_TRUE(list.has_value()) << "no Mail/GetList";
             EXPECT_EQ(Tools::RouteValues::Arg<int32_t>(*list, 0), static_cast<int32_t>(MailCategory::Hunt));
             const auto asked = LastRequest(*gameServer, Routes::Mail::Read.Name);
             ASSERT_TRUE(asked.has_value()) << "no Mail/Read";
             EXPECT_EQ(Tools::RouteValues::Arg<int64_t>(*asked, 0), read->mail);
             // The mail is read, and it is the report of the hunt the road won.
             const MailPtr mail = Game()->Mail().Find(read->mail);
             ASSERT_NE(mail, nullptr);
             // The unread check in the first step saw status None on each mail; opening the report
             // has to have moved this one to Read.
             EXPECT_EQ(mail->ReceiverStatus(), MailStatus::Read);
             ASSERT_NE(mail->HuntingReport(), nullptr);
             ASSERT_NE(mail->HuntingReport()->BattleResult(), nullptr);
             EXPECT_TRUE(mail->HuntingReport()->BattleResult()->Won());
             // The age must lie from zero up to, but not including, ten minutes. A report sent
             // three minutes ago passes, one left from an earlier run twelve minutes ago fails,
             // and so does a send time ahead of the clock.
             EXPECT_GE(TimeHelper::UtcNow() - mail->SendTime(), TimeSpan::Zero);
             EXPECT_LT(TimeHelper::UtcNow() - mail->SendTime(), TimeSpan::FromMinutes(10))
                 << "the newest hunt report is not the road's";
             Client::UIPVEBattleReportPopupMenu* popup = read->popup.Get();
             ASSERT_TRUE(Shows(popup));
             EXPECT_NE(FindActive(popup->transform(), "Victory"), nullptr) << "the won hunt shows no victory";
             ExpectColourful(picture, popup->transform(), 8, "the hunt's report");
         }});

    // 5c. The replay of the hunt's battle, from the report's replay button; the replay's back button
    // brings the player back to the city.
    struct Replay {
        // Each flag guards one button against a second tap: tapped the report's replay button,
        // back the replay's own. They are set in different steps, which is why both steps capture
        // the same object.
        bool tapped = false, back = false;
        // The default value, the clock's epoch, means the replay has not been seen ready yet.
        std::chrono::steady_clock::time_point entered;
    };
    auto replay = std::make_shared<Replay>();
    road.push_back(
        {"replay", std::chrono::seconds(40),
         [this, read, replay](std::string& why) {
             // This comes before any look at the report popup, which need not exist once the scene
             // has changed.
             if (auto* scene = Current<Client::BattleReplayScene>()) {
                 Client::UIBattleReplay* hud = scene->HUD.Get();
                 progress = "in the replay";
                 // The HUD and at least one model must be there before the playing time starts to
                 // count, so slow loading does not eat into it.
                 if (hud == nullptr || !hud->gameObject()->activeInHierarchy() || scene->Models.empty())
                     return Verdict::Going;
                 // Set once, on the first ready call. If that is at 10.0 s, a call at 13.9 s still
                 // answers Going and one at 14.1 s answers Done.
                 if (replay->entered == std::chrono::steady_clock::time_point())
                     replay->entered = std::chrono::steady_clock::now();
                 // The battle plays a few seconds before its picture is taken.
                 return std::chrono::steady_clock::now() - replay->entered > std::chrono::seconds(4)
                            ? Verdict::Done
                            : Verdict::Going;
             }
             // Without this wait, a report that closes while the scene changes would leave no
             // button below and fail a step that is going well.
             if (replay->tapped) return Verdict::Going;
             Client::UIPVEBattleReportPopupMenu* popup = read->popup.Get();
             Motor::Transform* button = Shows(popup) ? FindActive(popup->transform(), "Btn_Replay") : nullptr;
             if (button == nullptr) {
                 why = "the hunt's report shows no replay button";
                 return Verdict::Failed;
             }
             if (TapOnVisible(button)) replay->tapped = true;
             return Verdict::Going;
         },
         [this, read](const Picture& picture) {
             // The hunt's own battle, which the local server recorded when the march won it.
             const auto log = LastRequest(*gameServer, Routes::World::GetBattleLog.Name);
             ASSERT_TRUE(log.has_value()) << "no world/GetBattleLog";
             // Ties the replay to the mail: the battle asked for has to be the one stored when the
             // report's row was tapped. The next line also rules out the server's sample battle.
             EXPECT_EQ(Tools::RouteValues::Arg<int64_t>(*log, 0), read->battle);
             EXPECT_NE(read->battle, Tools::SampleBattleID);
             auto* scene = Current<Client::BattleReplayScene>();
             ASSERT_NE(scene, nullptr);
             EXPECT_EQ(Client::BattleReplayScene::sceneName(),
                       Client::BattleReplayScene::MonsterBattleSceneName);
             EXPECT_TRUE(Client::BattleReplayScene::isSuccess());
             EXPECT_TRUE(scene->IsHunt) << "the replay sets no monster against the hunter";
             EXPECT_GE(scene->Models.size(), 2u)
                 << "the replay put the hunter or the monster not on its field";
             EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 20u)
                 << "the replay shows hardly any colour";
         }});
    road.push_back({"replay-back", std::chrono::seconds(40),
                    [this, replay](std::string& why) {
                        // Arriving in the city is not the end; the picture waits until the camera
                        // has come to rest.
                        if (Current<Client::CityScene>() != nullptr)
                            return CameraStill() ? Verdict::Done : Verdict::Going;
                        auto* scene = Current<Client::BattleReplayScene>();
                        // No replay scene means the change is under way, and a landed tap needs no
                        // repeat. In both cases the step just waits.
                        if (scene == nullptr || replay->back) return Verdict::Going;
                        Client::UIBattleReplay* hud = scene->HUD.Get();
                        // The button is searched for under the top group only, because a name as
                        // plain as Btn could match elsewhere in the HUD.
                        Motor::Transform* top =
                            hud != nullptr ? FindActive(hud->transform(), "Group_Top") : nullptr;
                        Motor::Transform* button = top != nullptr ? FindActive(top, "Btn") : nullptr;
                        if (button == nullptr) {
                            why = "the replay shows no back button";
                            return Verdict::Failed;
                        }
                        if (TapOnVisible(button)) replay->back = true;
                        return Verdict::Going;
                    },
                    [](const Picture& picture) {
                        EXPECT_NE(Current<Client::CityScene>(), nullptr);
                        EXPECT_GT(Colours(picture, 0, 0, picture.width, picture.height), 20u);
                    }});

    // 5d. A mail's reward: the mail box again, the system category, the welcome mail with its reward
    // waiting, its notice's reward button; the reward popup shows what it granted.
    struct Claim {
        // Stage 1 follows the HUD button, 2 the system category, 3 the mail's row and 4 the reward
        // button. If the box is already open at the start, the step goes from 0 straight to 2.
        int stage = 0;
        int64_t mail = 0;
        std::shared_ptr<const Model::Reward> reward;
        // Balances from just before the claim, against which the check measures the rise. The item
        // figure is one sum over every kind of item in the reward.
        int32_t gold = 0, food = 0, items = 0, serverGold = 0;
        std::string title;
        Motor::Ref<Client::CommonPopupBase> rewardPopup;
    };
    auto claim = std::make_shared<Claim>();
    road.push_back(
        {"mail-reward", std::chrono::seconds(40),
         [this, claim](std::string& why) {
             if (Current<Client::CityScene>() == nullptr) return Verdict::Going;
             auto user = Game()->CurrentUser();
             progress = "mail reward stage " + std::to_string(claim->stage);
             // Handled ahead of the notice branch, because the notice may still be open under the
             // reward popup and would otherwise be processed again. Both signs are needed: the
             // client's mail marked as received, and an open popup on top that is not the notice.
             if (claim->stage == 4) {
                 const MailPtr mail = Game()->Mail().Find(claim->mail);
                 auto* top = OpenTop<Client::CommonPopupBase>();
                 if (!mail || !mail->IsRewardReceived() || top == nullptr ||
                     dynamic_cast<Client::SystemMessagePopup*>(top) != nullptr)
                     return Verdict::Going;
                 claim->rewardPopup = top;
                 return Verdict::Done;
             }
             if (auto* notice = OpenScreen<Client::SystemMessagePopup>()) {
                 // A notice that appears at another stage or belongs to another mail is left
                 // alone. The stage and ID tests also justify reading the reward below without a
                 // null test, as stage 2 picks only a mail that has one.
                 if (claim->stage != 3 || !notice->Mail() || notice->Mail()->ID() != claim->mail)
                     return Verdict::Going;
                 Client::Button* confirm = notice->ConfirmButton();
                 if (confirm == nullptr || !confirm->gameObject()->activeInHierarchy()) {
                     why = "the welcome mail shows no reward button";
                     return Verdict::Failed;
                 }
                 const Model::Reward& reward = *notice->Mail()->Reward();
                 claim->reward = notice->Mail()->Reward();
                 claim->title = TextAt(notice->transform(), "Header/SubTitle");
                 // The balances have to be read before the tap, or they might already include the
                 // reward.
                 claim->gold = user->Inventory().Gold();
                 claim->food = user->Inventory().Resource().GetValue(Model::ResourceType::Food);
                 // This block runs again whenever the tap does not land, so the sum restarts at
                 // zero. Otherwise five items held would count as ten on the second call.
                 claim->items = 0;
                 for (const auto& [item, count] : reward.Items())
                     claim->items += user->Inventory().GetItemCount(item);
                 // The server's own count is taken too, so that the grant can be checked on its
                 // side and not just in the client.
                 if (const auto kept = gameServer->Player(static_cast<int32_t>(user->ID())))
                     claim->serverGold = kept->Inventory().Gold();
                 if (TapOnVisible(confirm->transform())) claim->stage = 4;
                 return Verdict::Going;
             }
             auto* box = OpenScreen<Client::MailBoxPopupMenu>();
             if (box == nullptr) {
                 // The HUD button is used only at stage 0. Later, a box that is not found may
                 // still be opening or be giving way to the notice, so the step waits.
                 if (claim->stage > 0) return Verdict::Going;
                 Motor::Transform* button = MailButton();
                 if (button == nullptr) {
                     why = "the HUD shows no mail button";
                     return Verdict::Failed;
                 }
                 if (TapOnVisible(button)) claim->stage = 1;
                 return Verdict::Going;
             }
             if (claim->stage <= 1) {
                 Motor::Transform* system = CategoryButton(*box, MailCategory::System);
                 if (system == nullptr) {
                     why = "the mail box shows no system category";
                     return Verdict::Failed;
                 }
                 // As with the hunt category: when the tap fails and the contents are showing,
                 // back is pressed and the next call tries again at the same stage.
                 if (TapOnVisible(system))
                     claim->stage = 2;
                 else if (box->OpenDepth() == Client::MailBoxOpenDepth::Contents)
                     PressBack();
                 return Verdict::Going;
             }
             if (claim->stage == 2) {
                 if (box->CurrentCategory != MailCategory::System ||
                     box->OpenDepth() != Client::MailBoxOpenDepth::Contents)
                     return Verdict::Going;
                 // Takes the first entry that has a reward not yet received and a row on screen.
                 // Mails without a reward, or already claimed, are passed over.
                 for (const auto& entry : *box->MailDataList()) {
                     const MailPtr mail = entry->Mail(*Game());
                     if (!mail || !mail->Reward() || mail->IsRewardReceived()) continue;
                     Client::MailListItem* row = RowOf(*box, entry);
                     if (row == nullptr) continue;
                     Motor::Transform* front = FindActive(row->transform(), "Group");
                     // Stored before the tap, since the notice is accepted only if its mail has
                     // this ID.
                     claim->mail = mail->ID();
                     if (TapOnVisible(front != nullptr ? front : row->transform())) claim->stage = 3;
                     return Verdict::Going;
                 }
                 // An empty list may still be on its way, so it falls through to waiting; a filled
                 // one that gave no row to tap ends the step.
                 if (!box->MailDataList()->empty()) {
                     why = "the system list shows no mail with a reward waiting";
                     return Verdict::Failed;
                 }
             }
             return Verdict::Going;
         },
         [this, claim](const Picture& picture) {
             auto user = Game()->CurrentUser();
             const auto acquire = LastRequest(*gameServer, Routes::Mail::AcquireReward.Name);
             ASSERT_TRUE(acquire.has_value()) << "no mail/AcquireReward";
             EXPECT_EQ(Tools::RouteValues::Arg<int64_t>(*acquire, 0), claim->mail);
             const auto requests = gameServer->Requests();
             // Counts over all the requests the server holds, since the last one alone would not
             // show a repeated claim.
             const auto asked =
                 std::count_if(requests.begin(), requests.end(), [](const Tools::ReceivedRequest& r) {
                     return r.Route == Routes::Mail::AcquireReward.Name;
                 });
             EXPECT_EQ(asked, 1) << "the reward was asked for more than once";
             // The reward is granted once, on both sides: the mail holds it as taken, the gold, the food and
             // the items rose by what it holds.
             const MailPtr mail = Game()->Mail().Find(claim->mail);
             ASSERT_NE(mail, nullptr);
             EXPECT_TRUE(mail->IsRewardReceived());
             EXPECT_EQ(mail->ReceiverStatus(), MailStatus::Read);
             ASSERT_NE(claim->reward, nullptr);
             const Model::Reward& reward = *claim->reward;
             EXPECT_GT(reward.Gold(), 0);
             // Gold must match exactly: with 500 before and a reward of 200, only 700 passes, so a
             // double grant shows up as 900.
             EXPECT_EQ(user->Inventory().Gold(), claim->gold + reward.Gold());
             // A reward without resources counts as no food, which the next line then reports as a
             // failure.
             const int32_t food = reward.Resource() ? reward.Resource()->Food() : 0;
             EXPECT_GT(food, 0);
             // Food is held to a lower bound only, so food gained from elsewhere in the meantime
             // does not fail the check.
             EXPECT_GE(user->Inventory().Resource().GetValue(Model::ResourceType::Food), claim->food + food);
             int32_t items = 0, granted = 0;
             // Sums in the same way as before the claim. With 2 and 3 held and a reward of 5 and
             // 1, the earlier sum is 5, granted is 6 and the new sum must be 11.
             for (const auto& [item, count] : reward.Items()) {
                 items += user->Inventory().GetItemCount(item);
                 granted += count;
             }
             EXPECT_GT(granted, 0);
             EXPECT_EQ(items, claim->items + granted);
             const auto kept = gameServer->Player(static_cast<int32_t>(user->ID()));
             ASSERT_NE(kept, nullptr);
             // Compares the server's gold with its own earlier reading, so a grant made only in
             // the client fails here.
             EXPECT_EQ(kept->Inventory().Gold(), claim->serverGold + reward.Gold());
             // The reward popup is drawn over the notice.
             Client::CommonPopupBase* popup = claim->rewardPopup.Get();
             ASSERT_TRUE(popup != nullptr && popup->IsOpen) << "the reward popup closed";
             ExpectColourful(picture, popup->transform(), 4, "the reward popup");
             // It says which mail the reward came from: the notice's title, under the popup's own title.
             EXPECT_FALSE(claim->title.empty()) << "the welcome mail shows no title";
             // The title was found non-empty just above, which matters because a missing label
             // also reads as empty and two empty strings would compare equal.
             Motor::Transform* from = popup->transform()->Find("Group/Pupup_Bg/Title_Img/Reward_Text");
             ASSERT_TRUE(from != nullptr && from->gameObject()->activeInHierarchy())
                 << "the reward popup names no mail";
             EXPECT_EQ(TextAt(from, "Text"), claim->title);
         }});
    road.push_back(Home("city-after-mail"));
}

} // namespace Tarnwick::Skarvo::Testing::FirstHour
