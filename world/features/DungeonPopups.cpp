/*
 * Fills the dungeon popups of the world map: one describes a dungeon tile (boss, monsters, hero
 * level required), the other follows a march exploring one. Both copy tile and table data into
 * widgets bound in Awake, so Awake has to run before either Show method. The expedition popup then
 * keeps itself current: LateUpdate counts down to the march's end and closes the popup there,
 * while tile changes refresh the monster counts and ask for the encounter log again. Log answers
 * arrive through a callback and are rebuilt into two lists, the report lines and the items found.
 * Release empties what an opening has filled.
 */
#include "world/features/DungeonPopups.h"

#include <algorithm>
#include <climits>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/March.h"
#include "model/world/Tile.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"
#include "world/model/TileModel.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;

namespace {

// Null when the tile, its family or the table row is missing, so callers need a single check and
// choose their own fallback.
std::shared_ptr<const Model::Dungeon> DungeonOf(const std::shared_ptr<Model::World::Tile>& tile) {
    const auto family = tile ? tile->Family() : nullptr;
    return family ? Model::Dungeon::Get(family->DungeonID()) : nullptr;
}

} // namespace

// ---- monster cells ----

void UIDungeonMonster::LoadComponent(Motor::Transform* parent) {
    monsterIcon = FindImage("Face", parent);
    monsterLevel = FindLabel("Level", parent);
    monsterName = FindLabel("Name", parent);
    monsterCount = FindLabel("Count", parent);
}

// A bad ID or a missing table row is logged and leaves the cell as it was, with whatever it showed
// before. The widgets come from LoadComponent, which has to run first.
void UIDungeonMonster::SetMonster(int32_t monsterID, int32_t count) {
    if (monsterID < 1) {
        LogAssist::Error("====== Error - UIDungeonMonsterBase::SetMonster - parameter");
        return;
    }
    const auto row = Model::DungeonMonster::Get(monsterID);
    if (!row) {
        LogAssist::Error("====== Error - UIDungeonMonsterBase::SetMonster - Monster NULL ID - " +
                         std::to_string(monsterID));
        return;
    }
    // A sprite that fails to load keeps the face already on the cell; the texts below are still
    // written.
    if (Image* face = monsterIcon.Get())
        if (auto sprite = AssetAssist::LoadMonsterSprite(row->Icon())) face->SetImage(sprite);
    SetText(monsterLevel.Get(), "Lv." + std::to_string(row->Level()));
    SetText(monsterName.Get(), row->Name());
    SetText(monsterCount.Get(), std::to_string(count));
}

// Reuses the monster cell for the boss, but the count label carries the amount of the first reward
// item, not a number of monsters. With rewards {(7, 2), (9, 1)} the icon is that of item 7 and the
// label reads 2; with no reward the icon is cleared and the label reads 0.
void UIDungeonBoss::SetBossMonster(int32_t monsterID,
                                   const std::vector<std::pair<int32_t, int32_t>>& bossReward) {
    const int32_t itemID = bossReward.empty() ? 0 : bossReward.front().first;
    const int32_t count = bossReward.empty() ? 0 : bossReward.front().second;
    // An ID without an item row is held as 0, and 0 is what clears the icon below.
    cacheItemID = Model::Item::Get(itemID) ? itemID : 0;
    // Bound on first use, because LoadComponent finds just the four widgets that every monster
    // cell has.
    if (rewardIcon.Get() == nullptr) rewardIcon = FindImage("Reward/Icon", transform());
    SetMonster(monsterID, count);
    if (Image* icon = rewardIcon.Get())
        icon->SetImage(cacheItemID != 0 ? AssetAssist::LoadItemIcon(itemID) : nullptr);
}

// ---- information popup ----

void DungeonInfoPopup::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* root = transform();
    titleName = FindLabel("Title/Text", root);
    if (Motor::Transform* boss = FindChild("Boss", root)) {
        bossMonster = boss->gameObject()->GetOrAddComponent<UIDungeonBoss>();
        bossMonster->LoadComponent(boss);
    }
    monsterInfoPanel = FindChild("Monsters/Content", root);
    explorerUser = FindLabel("Explorer/Num", root);
    if (Motor::Transform* tip = FindChild("Tooltip", root)) {
        tooltip = tip;
        tooltipItemName = FindLabel("Text", tip);
    }
    requireHeroDesc = FindLabel("RequireHero", root);
    for (const char* path : {"Explorer/Btn_Close", "btn_Close"})
        if (Button* b = FindButton(path, root))
            b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    ClosePopupMenu();
}

// A null model, a model of another kind and a tile without dungeon detail all end in the same
// logged return, before any widget is touched.
void DungeonInfoPopup::ShowDungeonInfo(TileModel* model) {
    auto* dungeon = dynamic_cast<DungeonModel*>(model);
    const auto& tile = dungeon != nullptr ? dungeon->Tile() : nullptr;
    const auto detail = tile ? tile->Dungeon() : nullptr;
    if (dungeon == nullptr || !detail) {
        LogAssist::Error("====== Error - DungeonInfoPopup::ShowDungeonInfo - parameter");
        return;
    }
    SetText(titleName.Get(), dungeon->Name() + " Lv." + std::to_string(dungeon->Level()));
    std::vector<std::pair<int32_t, int32_t>> reward;
    for (const auto& [itemID, count] : detail->BossReward())
        reward.emplace_back(itemID, count);
    // Sorting by item ID fixes which reward counts as first for the boss cell and which as last
    // for the tooltip, whatever order the detail lists them in.
    std::sort(reward.begin(), reward.end());
    if (UIDungeonBoss* boss = bossMonster.Get()) boss->SetBossMonster(detail->BossMonsterID(), reward);
    // The tooltip names the last reward item (the only one, when there is one); none: an empty name.
    const auto last = reward.empty() ? nullptr : Model::Item::Get(reward.back().first);
    SetText(tooltipItemName.Get(), last ? last->Name() : std::string());
    FeatureUI::Show(tooltip.Get(), false);
    // The rows of the previous opening go before new ones are added; otherwise the list would grow
    // with each dungeon looked at.
    Release();
    std::vector<std::pair<int32_t, int32_t>> monsters;
    for (const auto& [monsterID, count] : detail->Monsters())
        monsters.emplace_back(monsterID, count);
    std::sort(monsters.begin(), monsters.end());
    // Without the content node or the UI manager the list stays empty, and the popup still opens
    // with its other parts.
    if (Motor::Transform* content = monsterInfoPanel.Get(); content != nullptr && UIManager::Verify())
        for (const auto& [monsterID, count] : monsters)
            if (auto* row =
                    UIManager::Instance()->LoadUI<UIDungeonMonster>(UIDungeonMonster::AssetPath, content)) {
                // Binding comes first: SetMonster writes into the labels that LoadComponent finds.
                row->LoadComponent(row->transform());
                row->SetMonster(monsterID, count);
                itemList.emplace_back(row);
            }
    SetText(explorerUser.Get(), std::to_string(detail->ExploringUserCount()));
    // With no table row the required level falls back to INT32_MAX rather than to a low level that
    // would suggest any hero may enter.
    const auto row = DungeonOf(tile);
    SetText(requireHeroDesc.Get(),
            Localization::Translator::Get(
                "Requires {0} or higher Hero",
                {UITextExtension::AsLevelText(row ? row->RequierHeroLevel() : INT32_MAX)}));
    OpenPopupMenu();
}

void DungeonInfoPopup::Release() {
    // A row whose object is already gone yields null here and is merely dropped from the list.
    for (auto& row : itemList)
        if (UIDungeonMonster* live = row.Get()) Motor::Object::Destroy(live->gameObject());
    itemList.clear();
}

void DungeonInfoPopup::ClosePopupMenu() {
    PopupMenuBase::ClosePopupMenu();
}

// ---- expedition log row ----

void ExpeditionListItem::Initialize() {
    targetValue = FindLabel("Text", transform());
    targetCount = FindLabel("Item", transform());
    if (Motor::Transform* line = FindChild("Hyphen", transform())) hyphen = line->gameObject();
}

void ExpeditionListItem::OnEnter(const ExpeditionDataPtr& row) {
    if (!row) return;
    SetText(targetValue.Get(), row->TargetValue);
    SetText(targetCount.Get(), row->TargetCount);
    // Set both ways, so that a row bound again to a line without an item loses the hyphen of its
    // earlier line.
    if (Motor::GameObject* line = hyphen.Get()) line->SetActive(!row->TargetCount.empty());
}

// ---- expedition popup ----

void DungeonExpeditionPopup::Awake() {
    PopupMenuBase::Awake();
    Motor::Transform* root = transform();
    remainMonster = FindLabel("Monsters/Remain", root);
    totalMonster = FindLabel("Monsters/Total", root);
    monsterCountProgress = FindSlider("Monsters/Slider", root);
    expeditionTime = FindLabel("Time/Text", root);
    if (Motor::Transform* list = FindChild("Report/Scroll View", root)) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<ExpeditionDataPtr>>();
        view->SetItemPrefabPath(ExpeditionListItem::AssetPath);
        view->SetRowType<ExpeditionListItem>();
        reportScroll = view;
    }
    if (Motor::Transform* list = FindChild("Items/Scroll View", root)) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<FeatureItemRowPtr>>();
        view->SetItemPrefabPath(UIFeatureItemListItem::AssetPath);
        view->SetRowType<UIFeatureItemListItem>();
        rewardScroll = view;
    }
    if (Button* stop = FindButton("Group_Btn/Btn_Stop", root))
        stop->SetAction([this](void*, EventArgs<>&) { OnStop(); });
    for (const char* path : {"Group_Btn/Btn_Close", "btn_Close"})
        if (Button* b = FindButton(path, root))
            b->SetAction([this](void*, EventArgs<>&) { ClosePopupMenu(); });
    ClosePopupMenu();
}

// The share of monsters still left, so the bar empties as the expedition advances: 30 of 120 gives
// 0.25. A total of 0 or less gives 0 instead of a division by zero, and a remainder above the
// total is held at 1.
float DungeonExpeditionPopup::Gauge(int32_t remaining, int32_t total) {
    if (total <= 0) return 0.0f;
    return std::clamp(static_cast<float>(remaining) / static_cast<float>(total), 0.0f, 1.0f);
}

// Needs a march the signed-in user has; an unknown ID is logged and leaves the earlier state
// untouched. A null model is accepted: the counts then read 0.
void DungeonExpeditionPopup::ShowDungeonExpedition(int64_t id, TileModel* model) {
    if (id < 1) {
        LogAssist::Error("====== Error - DungeonExpeditionPopup::ShowDungeonExpedition - (marchID Error)");
        return;
    }
    Model::User* user = Controller::SignedInUser();
    const auto march = user != nullptr ? user->World().GetMarch(id) : nullptr;
    if (!march) {
        LogAssist::Error("====== Error - DungeonExpeditionPopup::ShowDungeonExpedition - marchID - " +
                         std::to_string(id));
        return;
    }
    // The new opening number and march ID must be in place before RequestLog, which captures the
    // one and sends the other.
    ++opening;
    marchID = id;
    tileModel = model;
    tile = model != nullptr ? model->Tile() : nullptr;
    // Clearing the flag and the time lets the first request of this opening through, even when one
    // for an earlier march is unanswered or was sent a moment ago.
    logInFlight = false;
    lastLogRequestTicks = 0;
    RequestLog();
    dungeonTileDetail = tile ? tile->Dungeon() : nullptr;
    UpdateCounts(true);
    endTime = march->EndTime();
    OpenPopupMenu();
}

// Compares with the tile held from the last opening or update; without a tile it is false for any
// coordinate.
bool DungeonExpeditionPopup::OpenExpeditionDungeon(int32_t x, int32_t y) const {
    return tile && tile->Coordinate().X == x && tile->Coordinate().Y == y;
}

// The total label is written just at opening, but the total is read each time because the gauge
// needs it. A missing detail or table row counts as 0.
void DungeonExpeditionPopup::UpdateCounts(bool withTotal) {
    const int32_t remaining = dungeonTileDetail ? dungeonTileDetail->RemainMonsterCount() : 0;
    const auto row = DungeonOf(tile);
    const int32_t total = row ? row->TotalMonsterCount() : 0;
    SetText(remainMonster.Get(), UITextExtension::AsCommaString(remaining));
    if (withTotal) SetText(totalMonster.Get(), UITextExtension::AsCommaString(total));
    if (Slider* gauge = monsterCountProgress.Get()) gauge->SetValue(Gauge(remaining, total));
}

// Null means that no new tile came: the held one stays and its counts are read again. A changed
// tile without dungeon detail drops the old detail, so the remainder becomes 0.
void DungeonExpeditionPopup::OnUpdateExpeditionDungeon(const std::shared_ptr<Model::World::Tile>& changed) {
    if (changed) {
        tile = changed;
        dungeonTileDetail = changed->Dungeon();
    }
    UpdateCounts(false);
    RequestLog();
}

// Lets one request run at a time and spaces them by LogRequestIntervalTicks, measured from
// sending, not from the answer. A call that comes too early is dropped, not queued, so callers may
// call as often as every frame.
void DungeonExpeditionPopup::RequestLog() {
    Controller::GameController* game = Controller::RunningGame();
    Model::User* user = Controller::SignedInUser();
    if (game == nullptr || user == nullptr || marchID < 1 || logInFlight) return;
    const int64_t now = user->Now().Ticks();
    if (lastLogRequestTicks != 0 && now - lastLogRequestTicks < LogRequestIntervalTicks) return;
    logInFlight = true;
    lastLogRequestTicks = now;
    ++logRequests;
    // The answer may come after the popup is destroyed; the reference then gives null, where a
    // captured this would dangle.
    Motor::Ref<DungeonExpeditionPopup> self(this);
    const int64_t asked = opening;
    game->World().GetDungeonEncounterLog(marchID, [self, asked](std::shared_ptr<LogList> log) {
        DungeonExpeditionPopup* live = self.Get();
        if (live == nullptr) return;
        // An answer to an earlier opening must not clear the flag, since it now stands for the
        // current opening's own request.
        if (live->opening == asked) live->logInFlight = false;
        live->OnEncounterLog(log);
    });
}

// Turns the log, read from its end, into report lines under a fixed heading and sums the items per
// ID. For a log of item 7 x2, item 9 x1, item 7 x3, all won from monsters, the lines run x3, x1,
// x2 and the items become 9 x1, then 7 x5.
void DungeonExpeditionPopup::BuildLog(const LogList& log, std::vector<ExpeditionDataPtr>& rows,
                                      std::vector<FeatureItemRowPtr>& items) {
    rows.clear();
    items.clear();
    rows.push_back(
        std::make_shared<ExpeditionData>(ExpeditionData{TextKey::Get("UITextDuringExpedition"), ""}));
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
        const auto& entry = *it;
        if (!entry) continue;
        auto row = std::make_shared<ExpeditionData>();
        if (entry->HasEncounteredMonster()) {
            const auto monster = entry->Monster();
            const std::string name = monster ? monster->Name() : std::string();
            const int32_t level = monster ? monster->Level() : 0;
            row->TargetValue = TextKey::Get(entry->Won() ? "UITextDungeonExpeditionMonsterWin"
                                                         : "UITextDungeonExpeditionMonsterLose",
                                            {name, level});
            // Only a won monster fight with a positive item count adds to the items; lost fights
            // and fights with players give a report line alone.
            if (entry->Won() && entry->ItemCount() > 0) {
                const auto item = entry->Item();
                row->TargetCount = TextKey::Get("UITextDungeonExpeditionGetItem",
                                                {item ? item->Name() : std::string(), entry->ItemCount()});
                auto found = std::find_if(items.begin(), items.end(), [&](const FeatureItemRowPtr& r) {
                    return r->itemID == entry->ItemID();
                });
                if (found != items.end())
                    (*found)->count += entry->ItemCount();
                else
                    items.push_back(std::make_shared<FeatureItemRow>(
                        FeatureItemRow{entry->ItemID(), entry->ItemCount()}));
            }
        } else {
            row->TargetValue = TextKey::Get(
                entry->Won() ? "UITextDungeonExpeditionPlayerWin" : "UITextDungeonExpeditionPlayerLose",
                {entry->EncounteredAllianceName().value_or(""), entry->EncounteredUserName().value_or("")});
        }
        rows.push_back(std::move(row));
    }
    // Items were gathered from the log's end, so this puts the one whose latest find lies furthest
    // back first.
    std::reverse(items.begin(), items.end());
}

// A null log is treated as an empty one: the report shows its heading line alone and the item list
// is cleared.
void DungeonExpeditionPopup::OnEncounterLog(const std::shared_ptr<LogList>& log) {
    BuildLog(log ? *log : LogList{}, *logRows, *foundItems);
    if (auto* view = reportScroll.Get()) {
        view->InitData(logRows);
        view->FocusItem(0);
    }
    if (auto* view = rewardScroll.Get()) view->InitData(foundItems);
}

void DungeonExpeditionPopup::LateUpdate() {
    // No end time, as after Release, means no count-down and no closing by time.
    if (!IsOpen || !endTime) return;
    Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    const TimeSpan left = *endTime - user->Now();
    if (left.Ticks() <= 0) ClosePopupMenu();
    SetText(expeditionTime.Get(), UITextExtension::AsSimpleTime(left));
    const auto march = user->World().GetMarch(marchID);
    // IsOpen is tested again because the expiry above may just have closed the popup. This can
    // hold for many frames in a row; the counts are then read each time, while RequestLog limits
    // what is sent.
    if (IsOpen && march && (user->Now() - march->UpdateTime()).Ticks() <= 0)
        OnUpdateExpeditionDungeon(nullptr);
}

// Sends the march away without a callback and closes at once, not waiting for the answer.
void DungeonExpeditionPopup::OnStop() {
    if (Controller::GameController* game = Controller::RunningGame()) game->World().Leave(marchID, nullptr);
    ClosePopupMenu();
}

void DungeonExpeditionPopup::Release() {
    SetText(remainMonster.Get(), "");
    SetText(totalMonster.Get(), "");
    SetText(expeditionTime.Get(), "");
    if (Slider* gauge = monsterCountProgress.Get()) gauge->SetValue(0.0f);
    logRows->clear();
    foundItems->clear();
    // The views are given the emptied lists too, so that the next opening does not begin with the
    // last march's lines.
    if (auto* view = reportScroll.Get()) view->InitData(logRows);
    if (auto* view = rewardScroll.Get()) view->InitData(foundItems);
    endTime.reset();
}

} // namespace Tarnwick::Skarvo::Client
