/*
 * Fills the report popups opened from the mail box: a hunt, a hell gate battle and a dungeon
 * march, and also the list of scouts behind one name. In the report popups LoadComponent finds the
 * widgets by node name and caches them, and UpdateUI later writes one mail's record into them, so
 * loading has to come first. Values a button needs later, such as the place or the battle id, are
 * kept in members that its handler reads at the click. Reward rows are built as a new shared
 * vector and handed to a scroll list, whose row class draws them. The scout list is bound once,
 * filled by Setup with mail ids, and looks each mail up again when a row is drawn.
 */
#include "social/reports/ReportPopups.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/MailController.h"
#include "core/LogAssist.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/Gacha.h"
#include "data/GachaBundle.h"
#include "data/HellGate.h"
#include "data/Item.h"
#include "data/Monster.h"
#include "data/PlayerIcon.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "hud/UIUserProfile.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/DungeonEncounterLog.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/reports/ReportReplay.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/DateTimeText.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::HellGateReport;

namespace {

// A label the template lacks is simply skipped. The callers pass the results of FindLabel straight
// in and rely on this instead of testing each one.
void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}
// A cached node that was not found is skipped, so one UpdateUI can serve a template that lacks
// some of the parts.
void ShowPart(const UICache<Motor::Transform>& node, bool shown) {
    if (Motor::Transform* t = node.Get()) t->gameObject()->SetActive(shown);
}
std::string Location(Model::World::Coordinate c) {
    return UITextExtension::AsCoordinateText(c.X, c.Y);
}

// Finds or makes the scroll list under a holder. A component already there wins; otherwise it is
// put on the node named "Scroll View", or failing that on "Reuse Vertical Scroll Rect". The result
// is null when the holder or both nodes are missing, so callers must test it. They then set the
// row type, which has to be done before the first InitData.
template <class T> T* ListOn(UIMonoObject& owner, Motor::Transform* holder, const char* rowPath) {
    if (holder == nullptr) return nullptr;
    auto* list = owner.FindChild<T>(holder);
    if (list == nullptr) {
        Motor::Transform* view = owner.FindChild("Scroll View", holder);
        if (view == nullptr) view = owner.FindChild("Reuse Vertical Scroll Rect", holder);
        if (view == nullptr) return nullptr;
        list = view->gameObject()->template GetOrAddComponent<T>();
    }
    list->SetItemPrefabPath(rowPath);
    return list;
}

} // namespace

// ---- A reward row ----

void ReportRewardListItem::OnEnter(const ReportRewardRowPtr& data) {
    // The row object is reused for other data, so the new data is stored first, even when it is
    // null. A null row then leaves its widgets as they are.
    Data = data;
    if (!data) return;
    Label* name = FindLabel("Name", transform());
    Label* count = FindLabel("Num", transform());
    Image* icon = FindImage("Icon", transform());
    // The title row uses the same template as an item row: it blanks the count and hides the icon.
    // Since a recycled row may turn from a title into an item, the item branch below has to switch
    // the icon on again.
    if (data->IsTitleItem) {
        SetText(name, TextKey::Get("UITextBattleReportDungeonReward"));
        SetText(count, "");
        if (icon != nullptr) icon->gameObject()->SetActive(false);
        return;
    }
    const auto item = Model::Item::Get(data->ItemID);
    SetText(name, item ? item->Name() : std::string("???"));
    SetText(count, UITextExtension::AsCommaString(data->Count));
    if (icon != nullptr) {
        icon->gameObject()->SetActive(true);
        icon->SetImage(AssetAssist::LoadItemIcon(data->ItemID));
    }
    if (Motor::Transform* mark = FindChild("First_Kill", transform()))
        mark->gameObject()->SetActive(data->FirstKill);
}

// ---- A hunt ----

PVEBattleReportFactor::PVEBattleReportFactor(int32_t monsterID, int32_t surviveTroopCount,
                                             int32_t dieTroopCount, int32_t woundTroopCount,
                                             int32_t lossBattlePowerCount, std::string territoryName,
                                             int32_t rewardExp)
    : Monster(Model::Monster::Get(monsterID)), rewardLordExp(rewardExp),
      TerritoryName(std::move(territoryName)), SurviveTroopCount(surviveTroopCount),
      DieTroopCount(dieTroopCount), WoundTroopCount(woundTroopCount),
      LossBattlePowerCount(lossBattlePowerCount) {}

// Picks the experience in a fixed order. A nonzero value from the report is used as it is, so a
// report with 120 shows 120 whatever the monster's data says. A report value of 0 counts as not
// given, and the monster's LordXP is then run through the current user's IncreaseMonsterXPRate
// modifier, or taken plain when there is no user. Without a monster the result is 0.
int32_t PVEBattleReportFactor::RewardLordExp(const Controller::GameController& game) const {
    if (!Monster) return 0;
    if (rewardLordExp != 0) return rewardLordExp;
    const auto& user = game.CurrentUser();
    if (!user) return Monster->LordXP();
    return user->Status().GetFinalValue(Model::ModifierTrait::IncreaseMonsterXPRate, Monster->LordXP());
}

void UIPVEBattleReportPopupMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    if (Motor::Transform* image = FindChild("Img_Monster", transform())) {
        // The picture starts hidden and is switched on by ShowMonsterImage once a sprite is there,
        // so an empty image never shows in between.
        image->gameObject()->SetActive(false);
        monsterImage = FindImage(image);
    }
    if (Motor::Transform* group = FindChild("Group", transform())) {
        if (Motor::Transform* title = FindChild("Group_Title", group)) titleLabel = FindLabel("Text", title);
        if (Motor::Transform* top = FindChild("Group_Top", group)) {
            territoryName = FindLabel("Alliance_Name", top);
            battlePower = FindLabel("BattlePower_Num", top);
            experiencePoint = FindLabel("Reward_Num", top);
        }
        if (Motor::Transform* mid = FindChild("Group_Mid", group)) {
            totalTroopCount = FindLabel("Total_Num", mid);
            dieTroopCount = FindLabel("Die_Num", mid);
            surviveTroopCount = FindLabel("Survive_num", mid);
            lossBattlePowerCount = FindLabel("Power_Num", mid);
            woundTroopCount = FindLabel("Injury_Num", mid);
        }
        if (Motor::Transform* content = FindChild("Group_Content", group)) {
            if (auto* list =
                    ListOn<ReportRewardList>(*this, content, "UI_Prefabs/Monster/Monster_Info_Item")) {
                list->SetRowType<ReportRewardListItem>();
                rewardList = list;
            }
        }
    }
    victory = FindChild("Victory", transform());
    defeat = FindChild("Defeat", transform());
    if (Motor::Transform* node = FindChild("Time", transform())) time = FindLabel("Text", node);
    if (Button* location = FindButton("Location", transform())) {
        if (Motor::Transform* icon = FindChild("Icon", location->transform()))
            coordinateLabel = FindLabel("Text_Location", icon);
        // The handler captures the popup and not the place: it reads the member at the click. It
        // can therefore be set once here and still lead to the place of whichever mail UpdateUI
        // showed last.
        location->SetAction(
            [this](void*, EventArgs<>&) { SceneHelper::Content::MoveToWorldWithCoordinate(coordinate); });
    }
    if (Motor::Transform* buttons = FindChild("Btn_Set/Text_Bg", transform())) {
        if (Button* replay = FindButton("Btn_Replay", buttons)) {
            replay->SetAction([this](void*, EventArgs<>&) { OnClickReplayButton(); });
            replay->gameObject()->SetActive(true);
        }
        if (Button* healing = FindButton("Btn_Healing", buttons)) {
            healing->SetAction([](void*, EventArgs<>&) {});
            healing->gameObject()->SetActive(false);
        }
    }
    firstKill = FindChild("First_Kill", transform());
    // The monster's own camera, far from everything else; it draws nothing of the scene (the model view is
    // a picture of its own).
    Motor::GameObject* cameraObject = Motor::GameObject::Create("MonsterCamera");
    // Parented first, with no world position kept, and placed afterwards in world space. In the
    // other order the parent's own transform would be applied on top of the -5000 position.
    cameraObject->transform()->SetParent(transform(), false);
    cameraObject->transform()->SetAsFirstSibling();
    cameraObject->transform()->SetPosition(Motor::Vector3(-5000, -5000, -5000));
    auto* camera = cameraObject->AddComponent<Motor::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 1.5f;
    camera->nearClipPlane = -100.0f;
    camera->farClipPlane = 1000.0f;
    camera->cullingMask = 0;
    camera->SetEnabled(false);
    // The cached transform is the holder of the monster's model: ShowMonsterModel makes the model
    // a child of it. Anything else parented here would be destroyed at the next change of monster.
    monsterCamera = cameraObject->transform();
}

// Swaps the model under the camera node only when the monster changes. The model carries its
// prefab's name, so finding a child of that name means the right one already stands there: two
// hunts of the same monster shown in a row instantiate it once.
void UIPVEBattleReportPopupMenu::ShowMonsterModel(const Model::Monster& monster) {
    Motor::Transform* camera = monsterCamera.Get();
    const std::string& name = monster.PrefabName();
    if (camera == nullptr || name.empty() || camera->Find(name) != nullptr) return;
    // Runs from the last child to the first, because detaching shrinks the child list at once and
    // a forward loop would skip every second child. Detaching before Destroy also makes sure that
    // the old model is no longer found by name under the holder, whenever the engine really
    // removes it.
    for (int i = camera->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = camera->GetChild(i);
        child->SetParent(nullptr);
        Motor::Object::Destroy(child->gameObject());
    }
    Motor::Transform* model = AssetAssist::Instantiate(MonsterModelPath + name, camera);
    if (model == nullptr) return;
    model->SetLocalPosition(Motor::Vector3(monster.PrefabPositionX(), monster.PrefabPositionY(), 1));
    model->SetLocalEulerAngles(Motor::Vector3(0, 220, 0));
    model->SetLocalScale(Motor::Vector3(monster.PrefabScale(), monster.PrefabScale(), monster.PrefabScale()));
    // This name is what the Find at the top of the method looks for. Without it every update would
    // destroy the model and load it again.
    model->gameObject()->SetName(name);
}

void UIPVEBattleReportPopupMenu::ShowMonsterImage(const Model::Monster& monster) {
    Image* image = monsterImage.Get();
    if (image == nullptr) return;
    auto face = monster.PrefabName().empty() ? nullptr : AssetAssist::LoadMonsterSprite(monster.PrefabName());
    // The object is shown exactly when a sprite was loaded. A monster without a prefab name or
    // without a sprite hides the picture, so the face of the mail shown before cannot remain.
    image->gameObject()->SetActive(face != nullptr);
    if (face != nullptr) image->SetImage(std::move(face));
}

// Draws one hunt. The place is stored and written before the monster is looked up, so the location
// button leads to this mail's place even if the monster id has no data. Everything after the
// lookup depends on the monster and is left out without one.
void UIPVEBattleReportPopupMenu::UpdateUI(const MailPtr& shown) {
    const auto& hunt = shown->HuntingReport();
    if (!hunt || !hunt->BattleResult()) {
        LogAssist::Error("====== Error - UIPVEBattleReportPopupMenu - (the mail holds no hunting report)");
        return;
    }
    const auto& result = *hunt->BattleResult();
    PVEBattleReportFactor factor(result.OpponentID(), result.RemainingCount(), result.DeadCount(),
                                 result.WoundedCount(), result.LostPower(), result.TerritoryName(),
                                 hunt->RewardExp());
    coordinate = hunt->Coordinate();
    SetText(coordinateLabel.Get(), Location(coordinate));
    if (!factor.Monster) {
        LogAssist::Error("Not Found Monster By MonsterId(" + std::to_string(result.OpponentID()) + ")");
        return;
    }
    ShowPart(victory, result.Won());
    ShowPart(defeat, !result.Won());
    // Shows the age of the report: the user's current time minus the send time, so a mail sent at
    // 10:00 and opened at 10:05 gives five minutes. Without a current user the send time stands in
    // for now and the age is zero.
    const auto& user = Game().CurrentUser();
    SetText(time.Get(),
            UITextExtension::AsTimeText((user ? user->Now() : shown->SendTime()) - shown->SendTime()));
    SetText(titleLabel.Get(), factor.Monster->Name());
    ShowMonsterModel(*factor.Monster);
    ShowMonsterImage(*factor.Monster);
    SetText(territoryName.Get(), factor.TerritoryName);
    SetText(battlePower.Get(), UITextExtension::AsCommaString(factor.Monster->BattlePower()));
    // Experience is shown for a victory only; a defeat reads "+0" whatever the report or the
    // monster's data would give.
    SetText(experiencePoint.Get(),
            "+" + UITextExtension::AsCommaString(result.Won() ? factor.RewardLordExp(Game()) : 0));
    SetText(totalTroopCount.Get(), UITextExtension::AsCommaString(factor.TotalTroopCount()));
    SetText(dieTroopCount.Get(), UITextExtension::AsCommaString(factor.DieTroopCount));
    SetText(surviveTroopCount.Get(), UITextExtension::AsCommaString(factor.SurviveTroopCount));
    SetText(lossBattlePowerCount.Get(), UITextExtension::AsCommaString(factor.LossBattlePowerCount));
    SetText(woundTroopCount.Get(), UITextExtension::AsCommaString(factor.WoundTroopCount));
    battleID = hunt->BattleID();
    // A new vector for each mail instead of clearing the old one, since the scroll list was handed
    // the old one as a shared pointer and may still be drawing from it.
    rewardItems = std::make_shared<std::vector<ReportRewardRowPtr>>();
    ShowPart(firstKill, result.FirstKill());
    if (result.Items()) {
        // The item ids of the monster's first-kill bundle. The list stays empty when this was no
        // first kill or when the gacha or its bundle is missing, and then no row below is marked.
        std::vector<int32_t> firstKillIDs;
        if (result.FirstKill())
            if (const auto gacha = Model::Gacha::Get(factor.Monster->FirstKillGachaID()))
                if (gacha->GachaBundle())
                    for (const auto& bundle : *gacha->GachaBundle())
                        if (bundle) firstKillIDs.push_back(bundle->ItemID());
        // Counts the first-kill rows already placed at the head of the list. Each new one goes in
        // at this index, which keeps their order among themselves: drops A (first kill), B, C
        // (first kill) come out as A, C, B.
        std::size_t front = 0;
        for (const auto& [itemID, count] : *result.Items()) {
            auto row = std::make_shared<ReportRewardRow>();
            row->ItemID = itemID;
            row->Count = count;
            row->FirstKill =
                std::find(firstKillIDs.begin(), firstKillIDs.end(), itemID) != firstKillIDs.end();
            if (row->FirstKill)
                rewardItems->insert(rewardItems->begin() + static_cast<std::ptrdiff_t>(front++), row);
            else
                rewardItems->push_back(row);
        }
    }
    // Called for an empty vector as well: a hunt without items has to replace the rewards of the
    // mail shown before.
    if (ReportRewardList* list = rewardList.Get()) list->InitData(rewardItems);
    battleSuccess = result.Won();
}

void UIPVEBattleReportPopupMenu::OnClickReplayButton() {
    if (Mail()) ReportReplay::Open(Mail()->SendTime(), battleID, battleSuccess);
}

// ---- A hell gate ----

void UIHellGateReportPopup::LoadComponent() {
    AbstractMailUI::LoadComponent();
    victoryTitle = FindChild("Victory_Icon", transform());
    defeatTitle = FindChild("Defeat_Icon", transform());
    if (Motor::Transform* content = FindChild("Content", transform())) {
        if (Motor::Transform* me = FindChild("Me", content)) {
            allyInformation = me->gameObject()->GetOrAddComponent<UIPVPBattleReportInformation>();
            if (Button* detail = FindButton("Btn_Detail", me)) {
                detail->gameObject()->SetActive(true);
                // The group is read at the click, after ShowBattleReport has stored the challenger
                // of the current mail. It is null for a report without a challenger, so whoever
                // sets DetailOpen has to expect that.
                detail->SetAction([this](void*, EventArgs<>&) {
                    if (DetailOpen) DetailOpen(Mail(), ally);
                });
            }
        }
        if (Motor::Transform* other = FindChild("Opposite", content)) {
            opponentInformation = other->gameObject()->GetOrAddComponent<UIPVPBattleReportInformation>();
            if (Button* detail = FindButton("Btn_Detail", other)) {
                detail->gameObject()->SetActive(true);
                // The gate has no BattleUserGroup to hand over, so its detail page has a callback
                // of its own that gets only the mail and takes the gate's numbers from there.
                detail->SetAction([this](void*, EventArgs<>&) {
                    if (HellGateDetailOpen) HellGateDetailOpen(Mail());
                });
            }
        }
    }
    if (Motor::Transform* dragon = FindChild("Group_Dragon", transform())) {
        spiritDescription = FindChild("Description", dragon);
        spiritCount = FindLabel("Num", dragon);
    }
    if (Motor::Transform* buttons = FindChild("Btn_Set/Text_Bg", transform())) {
        if (Button* replay = FindButton("Btn_Replay", buttons))
            replay->SetAction([this](void*, EventArgs<>&) { OnClickReplayButton(); });
        if (Button* healing = FindButton("Btn_Healing", buttons))
            healing->SetAction([](void*, EventArgs<>&) {});
    }
    if (auto* list = ListOn<ReportRewardList>(*this, transform(), "UI_Prefabs/Monster/Monster_Info_Item")) {
        list->SetRowType<ReportRewardListItem>();
        rewardScroll = list;
    }
}

void UIHellGateReportPopup::UpdateUI(const MailPtr& shown) {
    if (const auto& report = shown->HellGateReport()) ShowBattleReport(*report);
}

// Fills both panels from the report, then the parts that depend on who is looking: the spirit
// count and the first-kill reward are those of the current user's id. Without a current user the
// id is 0.
void UIHellGateReportPopup::ShowBattleReport(const HellGateReport& report) {
    const auto& current = Game().CurrentUser();
    const int32_t me = current ? current->ID() : 0;
    const auto user = report.GetUser(me);
    battleID = report.BattleID();
    ShowPart(victoryTitle, report.AttackerWon());
    ShowPart(defeatTitle, !report.AttackerWon());
    ally = report.Challenger();
    if (UIPVPBattleReportInformation* panel = allyInformation.Get()) {
        panel->SetOffense(true);
        std::shared_ptr<PVPBattleInformationFactor> factor;
        if (ally) {
            const auto& leader = ally->RepresentativeUser();
            factor = std::make_shared<PVPBattleInformationFactor>(
                leader ? leader->Name().value_or(std::string()) : std::string("???"),
                leader ? leader->AllianceID() : 0, leader ? leader->IconIndex() : 0,
                leader ? leader->CastleLevel() : 0,
                leader ? leader->Coordinate() : Model::World::Coordinate(),
                ally->Users() ? ally->Users()->Count() : 0, ally->HeroCount(), ally->TotalTroopCount(),
                ally->DeadCount(), ally->WounedCount(), ally->RemainCount(), ally->LostPower(), 0, 0, 0);
        } else {
            // With no challenger at all the counts are -1, which no real count can be. This keeps
            // unknown apart from a true 0, such as no dead.
            factor = std::make_shared<PVPBattleInformationFactor>("???", 0, 0, 0, Model::World::Coordinate(),
                                                                  -1, -1, -1, -1, -1, -1, -1, 0, 0, 0);
        }
        panel->SetInformation(factor);
    }
    const auto gate = Model::HellGate::Get(report.HellGateID());
    if (UIPVPBattleReportInformation* panel = opponentInformation.Get()) {
        panel->SetOffense(false);
        auto factor = std::make_shared<PVPBattleInformationFactor>(
            gate ? gate->Name() : std::string("???"), 0, 0, gate ? gate->Level() : 0,
            report.HellGateCoordinate(), 1, 0, report.HellGateTotalTroopCount(), report.HellGateDeadCount(),
            0, report.HellGateRemainCount(), report.HellGateLostPower(), 0, 0, 0);
        // The gate shows its own icon where a lord shows his face, as its detail page does.
        factor->PortraitIconName = PVPBattleInformationFactor::HellGatePortrait;
        panel->SetInformation(factor);
    }
    if (user) {
        ShowPart(spiritDescription, user->SpiritMaximum());
        SetText(spiritCount.Get(), UITextExtension::AsCommaString(user->Spirit()));
    }
    rewards = std::make_shared<std::vector<ReportRewardRowPtr>>();
    // The report's item list is not asked here: the rewards are taken from the gate's data, and
    // only after a victory. First-kill rows come before the base rows. The two are not merged, so
    // an item in both rewards gets two rows, the first of them marked.
    if (report.AttackerWon() && gate) {
        auto add = [this](const std::shared_ptr<const Model::Reward>& reward, bool first) {
            if (!reward) return;
            for (const auto& [itemID, count] : reward->Items()) {
                auto row = std::make_shared<ReportRewardRow>();
                row->ItemID = itemID;
                row->Count = count;
                row->FirstKill = first;
                rewards->push_back(row);
            }
        };
        // The list may be missing, and it is searched for the viewer's own id. Two members opening
        // the same report can thus see different rewards: with 7 and 9 listed, user 8 gets the
        // base reward only.
        const auto& first = report.FirstKillUserIDs();
        if (first && std::find(first->begin(), first->end(), me) != first->end())
            add(gate->FirstKillReward(), true);
        add(gate->BaseReward(), false);
    }
    if (ReportRewardList* list = rewardScroll.Get()) list->InitData(rewards);
}

void UIHellGateReportPopup::OnClickReplayButton() {
    if (!Mail()) return;
    // The outcome is not kept in a member. It is read back from the victory title that
    // ShowBattleReport switched on or off, so a change to how that title is shown also changes
    // what the replay is told.
    const bool won = victoryTitle.Get() != nullptr && victoryTitle.Get()->gameObject()->activeInHierarchy();
    ReportReplay::Open(Mail()->SendTime(), battleID, won);
}

// ---- A dungeon march ----

void UIBattlePlayerListItem::OnEnter(const DungeonBattlePlayerPtr& data) {
    Data = data;
    if (!data) return;
    SetText(FindLabel("GuildName", transform()), data->GuildName);
    SetText(FindLabel("UserName", transform()), data->UserName);
    SetText(FindLabel("Result", transform()),
            TextKey::Get(data->Won ? "UITextBattleReportDungeonVictory" : "UITextBattleReportDungeonDefeat"));
}

void DungeonReportMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    Motor::Transform* content = FindChild("Group_Content", transform());
    // Every widget of this popup is looked up below this node. Without it nothing is bound, and
    // UpdateUI later passes over the empty caches.
    if (content == nullptr) return;
    if (Motor::Transform* info = FindChild("Group1_Info", content)) {
        dungeonName = FindLabel("Title", info);
        dungeonCoordinate = FindLabel("Text_Location", info);
        playerBattleCount = FindLabel("Num", info);
        if (Button* location = FindButton("Group_Location", info))
            location->SetAction(
                [this](void*, EventArgs<>&) { SceneHelper::Content::MoveToWorldWithCoordinate(coordinate); });
    }
    if (Motor::Transform* box = FindChild("Group_Box", content)) {
        if (Motor::Transform* users = FindChild("Group2_UserList", box)) {
            groupUserList = users;
            if (auto* list = ListOn<LoopScrollRect<DungeonBattlePlayerPtr>>(
                    *this, users, "UI_Prefabs/Mail/DungeonPlayerList_Item")) {
                list->SetRowType<UIBattlePlayerListItem>();
                battlePlayerScroll = list;
            }
        }
        if (Motor::Transform* reward = FindChild("Group3_MonsterReward", box)) {
            monsterKilledCount = FindLabel("Num", reward);
            bossKill = FindChild("Img_BossKill", reward);
            defeatedNotice = FindChild("Notice", reward);
            if (auto* list = ListOn<ReportRewardList>(*this, reward, "UI_Prefabs/Mail/DungeonReward_Item")) {
                list->SetRowType<ReportRewardListItem>();
                rewardScroll = list;
            }
        }
    }
    if (Motor::Transform* defeated = FindChild("Group_Defeated", content)) {
        defeatedPanel = defeated;
        if (Motor::Transform* bg = FindChild("Text_Bg", defeated)) {
            userPanel = FindChild("User_Link", bg);
            // The portrait is the object the link made.
            if (Motor::Transform* link = userPanel.Get()) {
                Motor::Transform* holder = link->Find("UserProfileImage");
                // The portrait holder is taken by name, else as the link's first child. With
                // neither, the portrait cache stays empty and ShowDefeated leaves the picture out.
                if (holder == nullptr && link->childCount() > 0) holder = link->GetChild(0);
                if (holder != nullptr)
                    userProfileImage = holder->gameObject()->GetOrAddComponent<UserProfileImage>();
            }
            monsterPanel = FindChild("Monster_Profile", bg);
            if (Motor::Transform* monster = monsterPanel.Get())
                bossMonsterTag = FindChild("Boss_Text", monster);
            defeatedName = FindLabel("Name", bg);
        }
    }
}

// A user name decides over a monster. User "Bob" of alliance "ABC" gives "[ABC]Bob", without an
// alliance just "Bob"; with no user name it is the monster's name, and with no monster either an
// empty text.
std::string DungeonReportMenu::DefeatedName(const Model::World::DungeonEncounterLog& log) {
    const std::string user = log.EncounteredUserName().value_or(std::string());
    if (!user.empty()) {
        const std::string alliance = log.EncounteredAllianceName().value_or(std::string());
        return alliance.empty() ? user : "[" + alliance + "]" + user;
    }
    const auto monster = log.Monster();
    return monster ? monster->Name() : std::string();
}

// Shows who beat the march, for a lost encounter only. A non-empty user name means a player did;
// otherwise the log must hold a monster. If it has neither, the method returns before it touches
// the panel, and that is why the monster branch further down can use the monster without a test.
void DungeonReportMenu::ShowDefeated(const Model::World::DungeonEncounterLog& log) {
    if (log.Won()) return;
    const bool byUser = !log.EncounteredUserName().value_or(std::string()).empty();
    const auto monster = log.Monster();
    if (!byUser && !monster) return;
    ShowPart(defeatedPanel, true);
    ShowPart(userPanel, byUser);
    ShowPart(monsterPanel, !byUser);
    if (byUser) {
        // The log carries no icon of the winner: the portrait of index 0, else the first portrait of the
        // list.
        if (UserProfileImage* portrait = userProfileImage.Get()) {
            if (Model::PlayerIcon::Get(0)) {
                portrait->Setup(0);
            } else {
                std::shared_ptr<const Model::PlayerIcon> first;
                // Takes the icon with the lowest Order, not the first one stored: orders 5, 2, 9
                // pick 2. On equal orders the earlier one stays, and null entries are passed over.
                for (const auto& icon : Model::PlayerIcon::All())
                    if (icon && (!first || icon->Order() < first->Order())) first = icon;
                if (first) portrait->SetSprite(AssetAssist::LoadIcon(first->Icon()));
            }
        }
    } else {
        ShowPart(bossMonsterTag, monster->Trait() == Model::DungeonMonsterTrait::Boss);
        if (Motor::Transform* panel = monsterPanel.Get())
            if (Image* face = FindImage("Photo_mask/Face_Img", panel))
                face->SetImage(AssetAssist::LoadSprite(monster->Icon()));
    }
    SetText(defeatedName.Get(), DefeatedName(log));
}

// Chooses between two pages. A march whose only encounter was lost shows the victor and no
// rewards; any other march shows the player battles and the drops. Both pages set the shared parts
// again, because the popup may have shown the other page for the mail before.
void DungeonReportMenu::UpdateUI(const MailPtr& shown) {
    const auto& report = shown->DungeonReport();
    if (!report) return;
    const auto dungeon = Model::Dungeon::Get(report->DungeonID());
    if (!dungeon) {
        LogAssist::Error("====== Error - DungeonReportMenu::ShowMail - (Dungeon ID Error)");
        return;
    }
    coordinate = report->Coordinate();
    SetText(dungeonName.Get(), "Lv." + std::to_string(dungeon->Level()) + " " + dungeon->Name());
    SetText(dungeonCoordinate.Get(), Location(coordinate));
    SetText(playerBattleCount.Get(), std::to_string(report->PlayerBattleCount()));
    players = std::make_shared<std::vector<DungeonBattlePlayerPtr>>();
    rewards = std::make_shared<std::vector<ReportRewardRowPtr>>();
    const auto& logs = report->DungeonEncounterLogs();
    // Exactly one log, and a lost one. A march that won once and then lost has two logs and gets
    // the normal page, where its earlier drops are listed.
    if (logs && logs->size() == 1 && logs->front() && !logs->front()->Won()) {
        ShowDefeated(*logs->front());
        ShowPart(groupUserList, false);
        ShowPart(defeatedNotice, true);
        SetText(monsterKilledCount.Get(), "0");
        ShowPart(bossKill, false);
        // The vector is empty here, without even the leading row that the normal page adds, so the
        // rewards of an earlier mail disappear.
        if (auto* list = rewardScroll.Get()) list->InitData(rewards);
        return;
    }
    ShowPart(defeatedPanel, false);
    ShowPart(groupUserList, report->PlayerBattleCount() > 0);
    for (const auto& log : report->PlayerBattleList()) {
        if (!log) continue;
        auto row = std::make_shared<DungeonBattlePlayer>();
        row->GuildName = log->EncounteredAllianceName().value_or(std::string());
        row->UserName = log->EncounteredUserName().value_or(std::string());
        row->Won = log->Won();
        // Inserting at the front turns the order round: battles A, B, C of the report are listed
        // as C, B, A. The rewards below keep the order of the log.
        players->insert(players->begin(), row);
    }
    if (auto* list = battlePlayerScroll.Get()) list->InitData(players);
    bool boss = false;
    if (logs)
        for (const auto& log : *logs) {
            // Only encounters with a monster whose item is known to the data give a row. Player
            // battles have their own list above, and an encounter without a valid item would leave
            // a row with nothing to name.
            if (!log || !log->HasEncounteredMonster() || !Model::Item::Get(log->ItemID())) continue;
            const auto monster = log->Monster();
            auto row = std::make_shared<DungeonReward>(log->ItemID(), log->ItemCount(),
                                                       monster && monster->Trait() ==
                                                                      Model::DungeonMonsterTrait::Boss);
            boss = row->BossDrop;
            rewards->push_back(row);
        }
    // Put in front once all drops are collected, so it is the first row whatever the loop added.
    // It also means that the list on this page has at least one row, even when nothing dropped.
    rewards->insert(rewards->begin(), std::make_shared<DungeonReward>());
    ShowPart(defeatedNotice, false);
    SetText(monsterKilledCount.Get(), UITextExtension::AsCommaString(report->MonsterBattleCount()));
    ShowPart(bossKill, boss);
    if (auto* list = rewardScroll.Get()) list->InitData(rewards);
}

// Both lists are handed new empty vectors, so that neither the popup nor its rows hold on to the
// data of the released mail.
void DungeonReportMenu::Release() {
    AbstractMailUI::Release();
    players = std::make_shared<std::vector<DungeonBattlePlayerPtr>>();
    rewards = std::make_shared<std::vector<ReportRewardRowPtr>>();
    if (auto* list = battlePlayerScroll.Get()) list->InitData(players);
    if (auto* list = rewardScroll.Get()) list->InitData(rewards);
}

// ---- Scouted by ----

void ScoutedPopupListItem::OnEnter(const ScoutedPopupListDataPtr& data) {
    // Stored before anything can return, because the name callback below compares it with the data
    // it was started for. A row that has moved on to another mail is recognised by this alone.
    Data = data;
    auto& hub = game != nullptr ? *game : *Controller::GameController::Instance();
    // A row carries only the mail's id and the mail is looked up at each draw, so one deleted in
    // the meantime comes back null and the row is left as it is.
    const auto mail = data ? hub.Mail().Get(data->MailID) : nullptr;
    if (!mail || !mail->ScoutedReport()) return;
    const auto& report = *mail->ScoutedReport();
    Motor::Transform* contents = FindChild("Contents", transform());
    if (contents == nullptr) contents = transform();
    if (const auto& user = hub.CurrentUser()) ShowPlayerPortrait(contents, user->General().IconIndex());
    Motor::Ref<ScoutedPopupListItem> self(this);
    const int32_t level = report.ScoutUserLevel();
    const std::string name = report.ScoutUserName().value_or(std::string());
    const auto shown = data;
    // May run long after this call, when the row has been destroyed or reused for another mail. It
    // therefore reaches the row through the reference, which is null once the row is gone, and
    // gives up if the row's data has changed. Without the second test a late answer would write
    // one scout's name over another's.
    auto compose = [self, level, name, shown](const std::string& shortName) {
        ScoutedPopupListItem* row = self.Get();
        if (row == nullptr || row->Data != shown) return;
        Motor::Transform* node = row->FindChild("Contents", row->transform());
        // Level 12 with the short name "ABC" gives "Lv.12 [ABC] Bob". Without an alliance two
        // spaces take the place of the tag, as in "Lv.12  Bob".
        const std::string middle = shortName.empty() ? std::string("  ") : " [" + shortName + "] ";
        SetText(row->FindLabel("Name", node != nullptr ? node : row->transform()),
                "Lv." + std::to_string(level) + middle + name);
    };
    // A cached (or absent) short name answers at once; another one when its alliance data arrives.
    AlliancePreferences::Instance()->RequestShortName(report.ScoutUserAllianceID(), compose);
    if (Motor::Transform* tower = FindChild("WatchtowerLv", contents))
        SetText(FindLabel("Lv", tower),
                Localization::Translator::Get("$$Watchtower Lv.{0}", {report.ScoutUserWatchTowerLv()}));
    Motor::Transform* group = FindChild("Group", contents);
    Motor::Transform* scouted = FindChild("ScoutContents", contents);
    if (group != nullptr) {
        SetText(FindLabel("Time", group), AsDateTimeText(mail->SendTime()));
        if (Button* location = FindButton("Group_Location", group)) {
            SetText(FindLabel("Text_Location", location->transform()),
                    Location(report.ScoutUserCoordinate()));
            // Copied into the handler by value: the click comes after this method has returned,
            // when its reference to the report may no longer be valid.
            const auto at = report.ScoutUserCoordinate();
            location->SetAction(
                [at](void*, EventArgs<>&) { SceneHelper::Content::MoveToWorldWithCoordinate(at); });
        }
    }
    if (scouted != nullptr) {
        SetText(FindLabel("Name", scouted), report.ScoutedUserName().value_or(std::string()));
        if (Button* location = FindButton("Group_Location", scouted)) {
            SetText(FindLabel("Text_Location", location->transform()),
                    Location(report.ScoutedUserCoordinate()));
            const auto at = report.ScoutedUserCoordinate();
            location->SetAction(
                [at](void*, EventArgs<>&) { SceneHelper::Content::MoveToWorldWithCoordinate(at); });
        }
    }
}

Controller::GameController& ScoutedPopup::Game() const {
    return game != nullptr ? *game : *Controller::GameController::Instance();
}

void ScoutedPopup::Awake() {
    FullPopupBase::Awake();
    Bind();
}

// Called from Awake and again from Setup, so the popup works whichever of them runs first. The
// flag keeps the second call from binding the list and the buttons again.
void ScoutedPopup::Bind() {
    if (bound) return;
    bound = true;
    if (auto* list = ListOn<LoopScrollRect<ScoutedPopupListDataPtr>>(
            *this, transform(), "UI_Prefabs/Mail/Battle_Report_Scout_UserItem")) {
        list->SetRowType<ScoutedPopupListItem>();
        scroll = list;
    }
    if (Button* remove = FindButton("Btn_Delete", transform()))
        remove->SetAction([this](void*, EventArgs<>&) { OnClickDeleteAll(); });
    if (Button* back = BackButton())
        back->SetAction([this](void*, EventArgs<>&) {
            // Closes first and then has the mail box beside this popup refresh its entry. Here
            // RefreshMailElement is enough since no mail was removed, while deleting all calls
            // RefreshMailList.
            ClosePopupMenu();
            if (Motor::Transform* parent = transform()->parent())
                if (auto* box = FindChild<MailBoxPopupMenu>(parent)) box->RefreshMailElement();
        });
}

// Gathers the ids of all scout mails filed under the given name, fills the list and only then
// opens, so the rows of an earlier scouter are never seen. The search goes on after a match, and a
// name without mails opens an empty list.
void ScoutedPopup::Setup(const std::string& scouterName) {
    Bind();
    rows = std::make_shared<std::vector<ScoutedPopupListDataPtr>>();
    for (const auto& [name, ids] : Game().Mail().ScoutedMailIDList()) {
        if (name != scouterName) continue;
        for (const int64_t id : ids) {
            auto row = std::make_shared<ScoutedPopupListData>();
            row->MailID = id;
            rows->push_back(row);
        }
    }
    if (auto* list = scroll.Get()) list->InitData(rows);
    OpenPopupMenu();
}

void ScoutedPopup::OnClickDeleteAll() {
    // Holds its own reference to the rows, so the loop's vector stays alive even if a deletion
    // leads to the member being replaced. Only the mails listed by the last Setup are deleted; a
    // scout mail that arrived since then stays.
    const auto listed = rows;
    for (const auto& row : *listed)
        if (row) Game().Mail().Delete(row->MailID);
    rows = std::make_shared<std::vector<ScoutedPopupListDataPtr>>();
    if (auto* list = scroll.Get()) list->InitData(rows);
    ClosePopupMenu();
    if (Motor::Transform* parent = transform()->parent())
        if (auto* box = FindChild<MailBoxPopupMenu>(parent)) box->RefreshMailList();
}

} // namespace Tarnwick::Skarvo::Client
