#include "social/reports/ReportDetailPopups.h"

#include <algorithm>
#include <tuple>

#include "app/assets/AssetAssist.h"
#include "app/scenes/SceneHelper.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "data/AbilityTrait.h"
#include "data/AllianceBuilding.h"
#include "data/HellGate.h"
#include "data/Modifier.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "hud/ContentIcons.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "hud/widgets/UIAbilityDetailPopup.h"
#include "hud/widgets/UIPlayerInfoPopup.h"
#include "hud/widgets/UIScoutBuffItem.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUser.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/records/MarchAlert.h"
#include "model/records/ScoutReport.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/HeroAppearance.h"
#include "social/reports/BattleReportInformation.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "ui/effects/UIPrefabInstantiator.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::ScoutMailType;

namespace {

void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void SetNodeActive(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

std::string Number(int32_t value) {
    return std::to_string(value);
}

// A count of a troop table, 0 (logged) when the table lacks the troop.
int32_t CountIn(const std::shared_ptr<Model::Mails::BattleUser::TroopMap>& table, int32_t troopID,
                const char* what) {
    int32_t count = 0;
    if (table && table->TryGetValue(troopID, count)) return count;
    LogAssist::Error(std::string("====== Error - UIPVPDetailBattleReportPopupMenu - (no ") + what +
                     " count of troop " + std::to_string(troopID) + ")");
    return 0;
}

} // namespace

// ---- A participant ----

int32_t DetailReportUserData::Level() const {
    if (BattleUser) return BattleUser->CastleLevel();
    if (ScoutedUser) return ScoutedUser->Level();
    if (ScoutedCity) return ScoutedCity->Level();
    return 0;
}

int32_t DetailReportUserData::IconIndex() const {
    if (BattleUser) return BattleUser->IconIndex();
    if (ScoutedUser) return ScoutedUser->IconIndex();
    if (ScoutedCity) return ScoutedCity->IconIndex();
    return 0;
}

void DetailReportUserListItem::OnEnter(const DetailReportUserDataPtr& data) {
    Data = data;
    if (!data) return;
    const int32_t level = data->Level();
    SetText(FindLabel("Text", transform()), level < 1 ? std::string("???") : "Lv." + std::to_string(level));
    ShowPlayerPortrait(transform(), data->IconIndex());
    SetNodeActive(FindChild("Selected_Img", transform()), data->IsSelected);
}

void DetailReportUserListItem::OnPointerClick(Motor::PointerEventData&) {
    if (Data && Data->SelectAction) Data->SelectAction();
}

// ---- The base ----

void AbstractReportDetailPopupMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    Motor::Transform* group = FindChild("Group_Contents", transform());
    if (group == nullptr) return;
    Motor::Transform* content = FindChild("Scroll View/Viewport/Contents", group);
    if (content != nullptr) {
        playerInfo = FindChild("0_Player_Info", content);
        userList = FindChild("0_Player_List", content);
        buffList = FindChild("0_Buff_List", content);
        totalTroopInfo = FindChild("1_TroopInfo", content);
        eachTroopInfoTransform = FindChild("1_MilitaryInfo_List", content);
        tileInfo = FindChild("0_Alliance_Info", content);
        militaryInfo = FindChild("2_Military_List", content);
        resourceInfo = FindChild("2_Resource", content);
        heroList = FindChild("0_Hero_List", content);
    }
    if (Motor::Transform* player = playerInfo.Get()) {
        lostPowerTransform = FindChild("Group_Loss", player);
        if (Motor::Transform* loss = lostPowerTransform.Get())
            lostPowerLabel = FindLabel("Text_Location", loss);
    }
    if (Motor::Transform* strip = userList.Get()) {
        auto* scroll = FindChild<ReportPopupUserScroll>(strip);
        if (scroll == nullptr)
            if (Motor::Transform* view = FindChild("Scroll View", strip))
                scroll = view->gameObject()->GetOrAddComponent<ReportPopupUserScroll>();
        if (scroll != nullptr) {
            scroll->SetItemPrefabPath(DetailReportUserListItem::Path);
            scroll->SetRowType<DetailReportUserListItem>();
            userScroll = scroll;
        }
    }
    allianceShareTransform = FindChild("Group_ShareBottom", group);
}

void AbstractReportDetailPopupMenu::ShowSection(Motor::Transform* section, bool shown) {
    SetNodeActive(section, shown);
}

Motor::Transform* AbstractReportDetailPopupMenu::ContentsOf(Motor::Transform* section) {
    return section != nullptr ? section->Find("Contents") : nullptr;
}

void AbstractReportDetailPopupMenu::ShowContents(Motor::Transform* section) {
    if (section == nullptr) return;
    SetNodeActive(section->Find("Contents"), true);
    SetNodeActive(section->Find("Text_non"), false);
}

void AbstractReportDetailPopupMenu::ShowUnidentified(Motor::Transform* section) {
    if (section == nullptr) return;
    SetNodeActive(section->Find("Contents"), false);
    SetNodeActive(section->Find("Text_non"), true);
}

void AbstractReportDetailPopupMenu::ClearContents(Motor::Transform* section) {
    Motor::Transform* contents = ContentsOf(section);
    if (contents == nullptr) return;
    for (int i = contents->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = contents->GetChild(i);
        if (child->name() == "Deco" || child->name() == "Bar") continue;
        child->SetParent(nullptr);
        Motor::Object::Destroy(child->gameObject());
    }
}

void AbstractReportDetailPopupMenu::SetHeroList(
    std::vector<std::shared_ptr<const Model::World::HeroAppearance>> heroes) {
    ClearContents(heroList.Get());
    Motor::Transform* contents = ContentsOf(heroList.Get());
    auto& row = ContentIcons::Current().HeroRow;
    if (contents == nullptr || !row) return;
    heroes.erase(std::remove(heroes.begin(), heroes.end(), nullptr), heroes.end());
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a->Leadership(), a->Rank(), a->Level()) <
               std::make_tuple(b->Leadership(), b->Rank(), b->Level());
    });
    for (const auto& hero : heroes)
        row(contents, hero);
}

void AbstractReportDetailPopupMenu::AddBuffRows(const BuffMap* defaults, const BuffMap* additionals) {
    Motor::Transform* contents = ContentsOf(buffList.Get());
    const auto military = Model::AbilityTrait::Get(Model::AbilityTrait::MilitaryID);
    if (contents == nullptr || !military) return;
    auto valueIn = [](const BuffMap* map, Model::ModifierTrait trait) {
        const int32_t* value = map != nullptr ? map->TryGet(trait) : nullptr;
        return value != nullptr ? *value : 0;
    };
    for (const auto& detail : military->Details()) {
        if (!detail) continue;
        auto* row = AssetAssist::Instantiate<AbilityDetailListItem>(BuffRowPath, contents);
        if (row == nullptr) return;
        row->OnEnter(
            std::make_shared<AbilityDetailListItemData>(detail, valueIn(defaults, detail->DefaultModifier()),
                                                        valueIn(additionals, detail->AdditionalModifier())));
    }
}

void AbstractReportDetailPopupMenu::SetHeroCount(int32_t heroCount, int32_t totalCount) {
    Motor::Transform* section = heroList.Get();
    Motor::Transform* bar = section != nullptr ? section->Find("Bar") : nullptr;
    SetText(bar != nullptr ? FindLabel("Text", bar) : nullptr,
            totalCount < 1 ? Number(heroCount) : Number(heroCount) + "/" + Number(totalCount));
}

void AbstractReportDetailPopupMenu::SetHeroUnidentified() {
    ShowUnidentified(heroList.Get());
    Motor::Transform* section = heroList.Get();
    Motor::Transform* bar = section != nullptr ? section->Find("Bar") : nullptr;
    SetText(bar != nullptr ? FindLabel("Text", bar) : nullptr, "???");
}

void AbstractReportDetailPopupMenu::SetPlayerName(const std::string& text) {
    if (Motor::Transform* player = playerInfo.Get()) SetText(FindLabel("Name", player), text);
}

std::string AbstractReportDetailPopupMenu::ReportAge() const {
    if (!Mail()) return {};
    const auto& user = Game().CurrentUser();
    const DateTime sent = Mail()->SendTime();
    return UITextExtension::AsTimeText((user ? user->Now() : sent) - sent);
}

void AbstractReportDetailPopupMenu::SetPlayerCoordinate(Model::World::Coordinate coordinate) {
    Motor::Transform* player = playerInfo.Get();
    if (player == nullptr) return;
    if (Button* search = FindButton("Group_Search", player)) {
        SetText(FindLabel("Text_Location", search->transform()),
                std::to_string(coordinate.X) + "." + std::to_string(coordinate.Y));
        search->SetAction([coordinate](void*, EventArgs<>&) {
            SceneHelper::Content::MoveToWorldWithCoordinate(coordinate);
        });
    }
}

void AbstractReportDetailPopupMenu::SetUserRows(std::shared_ptr<std::vector<DetailReportUserDataPtr>> rows) {
    userRows = std::move(rows);
    if (ReportPopupUserScroll* scroll = userScroll.Get()) scroll->InitData(userRows);
}

void AbstractReportDetailPopupMenu::RedrawUserRows() {
    if (ReportPopupUserScroll* scroll = userScroll.Get()) scroll->RefreshItems();
}

// ---- The scout report ----

void ScoutPopupMenu::LoadComponent() {
    AbstractReportDetailPopupMenu::LoadComponent();
    if (Motor::Transform* bar = allianceShareTransform.Get())
        if (Button* share = FindButton("Btn_2", bar))
            share->SetAction([this](void*, EventArgs<>&) { OnShareReport(); });
}

void ScoutPopupMenu::SetupVisible() {
    ShowSection(allianceShareTransform.Get(), true);
    ShowSection(resourceInfo.Get(), true);
    ShowSection(totalTroopInfo.Get(), false);
    ShowSection(lostPowerTransform.Get(), false);
    ShowSection(eachTroopInfoTransform.Get(), false);
}

bool ScoutPopupMenu::CheckStatus(WatchableLevel threshold) const {
    return report && report->WatchableLevel() >= static_cast<int32_t>(threshold);
}

bool ScoutPopupMenu::IsCityReport() const {
    return report && report->ScoutType() == ScoutMailType::UserCity;
}

bool ScoutPopupMenu::CanShowReinforcements() const {
    return CheckStatus(IsCityReport() ? WatchableLevel::ShowReinforcements : WatchableLevel::Normal);
}

std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> ScoutPopupMenu::GetScoutedUsers() const {
    std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> users;
    if (!report) return users;
    const auto& list = IsCityReport()
                           ? (report->ScoutedCity() ? report->ScoutedCity()->Reinforcements() : nullptr)
                           : report->ScoutedUsers();
    if (list)
        for (const auto& user : *list)
            if (user) users.push_back(user);
    return users;
}

std::string ScoutPopupMenu::TroopCountText(int32_t count, bool isRoughly) {
    if (!isRoughly) return std::to_string(count);
    constexpr int32_t largest = 100000;
    if (count > largest) return ">" + UITextExtension::AsOmittedString(largest);
    return "<" + UITextExtension::AsOmittedString(Model::MarchAlert::GetTroopScaleMax(count));
}

void ScoutPopupMenu::UpdateUI(const MailPtr& shown) {
    AbstractReportDetailPopupMenu::UpdateUI(shown);
    report = shown->ScoutReport();
    selectedCity = nullptr;
    selectedUser = nullptr;
    if (!report) {
        LogAssist::Error("====== Error - ScoutPopupMenu - (the mail holds no scout report)");
        return;
    }
    UpdateTileInformation();
    UpdateUserList();
    if (IsCityReport()) {
        selectedCity = report->ScoutedCity();
    } else {
        const auto users = GetScoutedUsers();
        if (!users.empty()) selectedUser = users.front();
    }
    UpdateUserInfo();
    ShowSection(allianceShareTransform.Get(), !Shared());
}

void ScoutPopupMenu::UpdateTileInformation() {
    Motor::Transform* tile = tileInfo.Get();
    if (tile == nullptr) return;
    if (IsCityReport()) {
        ShowSection(tile, false);
        return;
    }
    ShowSection(tile, true);
    using Model::Mails::ScoutMailType;
    const ScoutMailType type = report->ScoutType();
    const auto family = Model::TileFamily::Get(report->TileFamilyID());
    Label* name = FindLabel("Text_Name", tile);
    // The tile's picture: the resource of a site, the throne post's own icon; none for a building.
    if (Image* icon = FindImage("Resource_Profile", tile)) {
        const bool building = type == ScoutMailType::AllianceBuiilding;
        SetNodeActive(icon->transform(), !building);
        if (type == ScoutMailType::Plantation && family)
            icon->SetImage(AssetAssist::LoadPlantationResourceIcon(family->PlantationTrait()));
        else if (type == ScoutMailType::ThronePost && family && family->Icon())
            icon->SetImage(AssetAssist::LoadIcon(*family->Icon()));
    }
    const bool building = type == ScoutMailType::AllianceBuiilding;
    Motor::Transform* durability = FindChild("Durability", tile);
    Motor::Transform* flagHolder = FindChild("Alliance_Profile", tile);
    SetNodeActive(durability, building && CheckStatus(WatchableLevel::ShowDurability));
    SetNodeActive(flagHolder, building);
    if (building) {
        UI::UIHelper::ApplyAllianceNameAndShortNameToLabel(report->RepresentativeID(), name);
        const auto row = Model::AllianceBuilding::Get(report->AllianceBuildingID());
        if (durability != nullptr)
            SetText(FindLabel("Num", durability),
                    UITextExtension::AsCommaString(report->Durability()) + "/" +
                        UITextExtension::AsCommaString(row ? row->Durability() : 0));
        if (UIAllianceFlagPreset* flag = AttachFlagPreset(flagHolder))
            flag->Bind(report->FlagShapeID(), report->FlagColorID(), report->FlagMarkID());
    } else if (type == ScoutMailType::Plantation) {
        SetText(name,
                family ? "Lv." + std::to_string(family->Level()) + " " + family->Name() : std::string("???"));
    } else {
        SetText(name, family ? family->Name() : std::string("???"));
    }
    const Model::World::Coordinate at = report->Coordinate();
    SetText(FindLabel("Text_Location", tile), std::to_string(at.X) + "." + std::to_string(at.Y));
    SetText(FindLabel("Time", tile), ReportAge());
    // The tile's coordinate button opens the world map over the scouted tile.
    if (Button* search = FindButton("Group_Search", tile))
        search->SetAction([at](void*, EventArgs<>&) { SceneHelper::Content::MoveToWorldWithCoordinate(at); });
}

void ScoutPopupMenu::UpdateUserList() {
    Motor::Transform* strip = userList.Get();
    if (!CanShowReinforcements()) {
        ShowSection(strip, true);
        ShowUnidentified(strip);
        return;
    }
    ShowContents(strip);
    const auto users = GetScoutedUsers();
    const bool city = IsCityReport();
    const bool shown = city ? !users.empty() : users.size() >= 2;
    ShowSection(strip, shown);
    if (!shown) return;
    auto rows = std::make_shared<std::vector<DetailReportUserDataPtr>>();
    Motor::Ref<ScoutPopupMenu> self(this);
    auto add = [&](DetailReportUserDataPtr row) {
        std::weak_ptr<DetailReportUserData> weak = row;
        row->SelectAction = [self, weak] {
            if (self && weak.lock()) self->SelectUser(weak.lock());
        };
        rows->push_back(std::move(row));
    };
    if (city) {
        auto row = std::make_shared<DetailReportUserData>();
        row->ScoutedCity = report->ScoutedCity();
        add(row);
    }
    for (const auto& user : users) {
        auto row = std::make_shared<DetailReportUserData>();
        row->ScoutedUser = user;
        row->CanShowLordLevel = !city || CheckStatus(WatchableLevel::ShowLordNameAndCastleLevel);
        add(row);
    }
    if (!rows->empty()) rows->front()->IsSelected = true;
    currentData = rows->empty() ? nullptr : rows->front();
    SetUserRows(rows);
}

void ScoutPopupMenu::SelectUser(const DetailReportUserDataPtr& data) {
    if (!data || data == currentData) return;
    if (currentData) currentData->IsSelected = false;
    currentData = data;
    data->IsSelected = true;
    selectedCity = data->ScoutedCity;
    selectedUser = data->ScoutedCity ? nullptr : data->ScoutedUser;
    UpdateUserInfo();
    RedrawUserRows();
}

void ScoutPopupMenu::UpdateUserInfo() {
    const bool any = selectedCity || selectedUser;
    for (Motor::Transform* section :
         {playerInfo.Get(), resourceInfo.Get(), militaryInfo.Get(), heroList.Get(), buffList.Get()})
        ShowSection(section, any);
    if (!any) return;
    const bool owner = IsSelectedCityOwner();
    const bool target = owner || !IsCityReport();
    // Player section.
    const bool showName = owner || !IsCityReport() || CheckStatus(WatchableLevel::ShowLordNameAndCastleLevel);
    const int32_t level = owner ? selectedCity->Level() : selectedUser->Level();
    const std::string name = (owner ? selectedCity->Name() : selectedUser->Name()).value_or(std::string());
    const int32_t allianceID = owner ? selectedCity->AlliacneID() : selectedUser->AllianceID();
    // "Lv.12 [TAG]Name" in an alliance, "Lv.12 Name" without.
    if (Motor::Transform* player = playerInfo.Get(); showName && player != nullptr)
        UI::UIHelper::ApplyAllianceShortNameToLabel(allianceID, FindLabel("Name", player),
                                                    "Lv." + std::to_string(level) + " ", name);
    else
        SetPlayerName("???");
    SetPlayerCoordinate(report->Coordinate());
    if (Motor::Transform* player = playerInfo.Get()) {
        SetNodeActive(player->Find("Group_Text"), owner);
        if (owner) SetText(FindLabel("Time", player), ReportAge());
        if (Motor::Transform* life = FindChild("Lord_Life", player)) {
            SetNodeActive(life, owner);
            if (owner)
                SetText(FindLabel("PlusNum", life), CheckStatus(WatchableLevel::ShowDurability)
                                                        ? UITextExtension::AsCommaString(selectedCity->HP())
                                                        : std::string("???"));
        }
        ShowPlayerPortrait(player, owner ? selectedCity->IconIndex() : selectedUser->IconIndex());
    }
    // Resources: the city owner's only.
    ShowSection(resourceInfo.Get(), owner);
    if (owner && resourceInfo.Get() != nullptr) {
        ShowContents(resourceInfo.Get());
        const auto& resource = selectedCity->Resource();
        const int32_t values[] = {resource ? resource->Food() : 0, resource ? resource->Wood() : 0,
                                  resource ? resource->Iron() : 0, resource ? resource->Mana() : 0};
        const char* groups[] = {"Group_1", "Group_2", "Group_3", "Group_4"};
        for (int i = 0; i < 4; ++i)
            if (Motor::Transform* node = FindChild(groups[i], resourceInfo.Get()))
                SetText(FindLabel("Num", node), UITextExtension::AsCommaString(values[i]));
    }
    // Troops.
    Motor::Transform* military = militaryInfo.Get();
    const bool showMilitary =
        CheckStatus(target ? WatchableLevel::RoughlyTargetTroop : WatchableLevel::RoughlyReinforcementTroop);
    const bool roughly =
        !CheckStatus(target ? WatchableLevel::ShowTargetTroop : WatchableLevel::ShowReinforcementTroop);
    ClearContents(military);
    Label* total = military != nullptr ? FindLabel("Text1", military) : nullptr;
    Label* mine = military != nullptr ? FindLabel("Text2", military) : nullptr;
    auto hideTotals = [&] {
        SetText(total, "???");
        if (mine != nullptr) mine->gameObject()->SetActive(false);
    };
    if (!showMilitary) {
        ShowUnidentified(military);
        hideTotals();
    } else {
        ShowContents(military);
        int32_t sum = 0;
        const auto& troops = owner ? selectedCity->Troops() : selectedUser->Troops();
        if (troops && ContentsOf(military) != nullptr)
            for (const auto& [troopID, count] : *troops) {
                if (count < 1) continue;
                Motor::Transform* row = AssetAssist::Instantiate(TroopRowPath, ContentsOf(military));
                if (row != nullptr) {
                    const auto troop = Model::Troop::Get(troopID);
                    SetText(FindLabel("Name", row), troop ? troop->Name() : std::string("???"));
                    SetText(FindLabel("Num", row), TroopCountText(count, roughly));
                }
                sum += count;
            }
        if (!CheckStatus(WatchableLevel::RoughlyTotalTroopCount)) {
            hideTotals();
        } else {
            SetText(total, TroopCountText(report->TotalTroopCount(), roughly));
            if (mine != nullptr) {
                mine->gameObject()->SetActive(true);
                mine->SetLabel("(" + TroopCountText(sum, roughly) + ")");
            }
        }
    }
    // Heroes.
    const bool showHeroes =
        CheckStatus(target ? WatchableLevel::ShowTargetHero : WatchableLevel::ShowReinforcementHero);
    ClearContents(heroList.Get());
    if (!showHeroes) {
        SetHeroUnidentified();
    } else {
        ShowContents(heroList.Get());
        const auto& heroes = owner ? selectedCity->Heroes() : selectedUser->Heroes();
        const int32_t count = heroes ? static_cast<int32_t>(heroes->size()) : 0;
        SetHeroCount(count, owner ? selectedCity->AvailableHeroCount() : 0);
        if (heroes) SetHeroList({heroes->begin(), heroes->end()});
    }
    // Buffs.
    ClearContents(buffList.Get());
    if (!CheckStatus(target ? WatchableLevel::ShowTargetBuff : WatchableLevel::ShowReinforcementBuff)) {
        ShowUnidentified(buffList.Get());
    } else {
        ShowContents(buffList.Get());
        const auto& defaults =
            owner ? selectedCity->DefaultModifierValues() : selectedUser->DefaultModifierValues();
        const auto& additionals =
            owner ? selectedCity->AdditionalModifierValues() : selectedUser->AdditionalModifierValues();
        AddBuffRows(defaults.get(), additionals.get());
        AddModifierLines(additionals.get());
    }
}

void ScoutPopupMenu::AddModifierLines(const BuffMap* modifiers) {
    Motor::Transform* contents = ContentsOf(buffList.Get());
    if (contents == nullptr || modifiers == nullptr) return;
    // Every bonus the scouts saw, one line each under the ability rows, in the modifiers' own order.
    for (const auto& [trait, value] : *modifiers) {
        const auto modifier = Model::Modifier::Get(trait);
        if (!modifier || value == 0) continue;
        auto* line = AssetAssist::Instantiate<UIScoutBuffItem>(UIScoutBuffItem::AssetPath, contents);
        if (line == nullptr) return;
        line->Setup(*modifier, Model::Mails::ScoutModifierValue(value));
    }
}

void ScoutPopupMenu::OnShareReport() {
    const auto& user = Game().CurrentUser();
    if (!user || user->Alliance().AllianceID() == 0) {
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::NoJoinAllianceChat, std::string(), std::string(),
                                         0);
        return;
    }
    if (Mail()) Game().Chat().SendShareSoutReport(Mail()->ID());
}

// ---- The detailed battle report ----

void UIPVPDetailBattleReportPopupMenu::LoadComponent() {
    AbstractReportDetailPopupMenu::LoadComponent();
    if (Motor::Transform* block = totalTroopInfo.Get())
        if (Motor::Transform* contents = block->Find("Contents/Text_Bg/Contents")) {
            auto number = [this, contents](const char* group) -> Label* {
                Motor::Transform* node = contents->Find(group);
                return node != nullptr ? FindLabel("Num", node) : nullptr;
            };
            totalTroopCountLabel = number("Group_1");
            killTroopCountLabel = number("Group_2");
            deadTroopCountLabel = number("Group_3");
            woundedTroopCountLabel = number("Group_4");
        }
    if (Motor::Transform* survived = FindChild("Group_5", transform()))
        survivedTroopCountLabel = FindLabel("Num", survived);
    if (Motor::Transform* list = eachTroopInfoTransform.Get())
        eachTroopListTransform = list->Find("Contents");
}

void UIPVPDetailBattleReportPopupMenu::SetupVisible() {
    ShowSection(totalTroopInfo.Get(), true);
    ShowSection(lostPowerTransform.Get(), true);
    ShowSection(eachTroopInfoTransform.Get(), true);
    ShowSection(allianceShareTransform.Get(), false);
    ShowSection(resourceInfo.Get(), false);
    ShowSection(militaryInfo.Get(), false);
}

void UIPVPDetailBattleReportPopupMenu::UpdateUI(const MailPtr& shown) {
    AbstractReportDetailPopupMenu::UpdateUI(shown);
    ShowSection(tileInfo.Get(), false);
    if (!UserGroup) {
        ShowSection(userList.Get(), false);
        if (const auto& gate = shown->HellGateReport())
            Select(*gate);
        else
            LogAssist::Error(
                "====== Error - UIPVPDetailBattleReportPopupMenu - (no side and no hell gate report)");
        return;
    }
    std::vector<std::shared_ptr<Model::Mails::BattleUser>> users;
    if (UserGroup->Users())
        for (const auto& [id, user] : *UserGroup->Users())
            if (user) users.push_back(user);
    ShowSection(userList.Get(), users.size() > 1);
    if (users.empty()) {
        LogAssist::Error("====== Error - UIPVPDetailBattleReportPopupMenu - (the side holds no user)");
        return;
    }
    if (users.size() == 1) {
        SelectUser(*users.front());
        return;
    }
    ShowContents(userList.Get());
    auto rows = std::make_shared<std::vector<DetailReportUserDataPtr>>();
    Motor::Ref<UIPVPDetailBattleReportPopupMenu> self(this);
    for (const auto& user : users) {
        auto row = std::make_shared<DetailReportUserData>();
        row->BattleUser = user;
        std::weak_ptr<DetailReportUserData> weak = row;
        row->SelectAction = [self, weak] {
            if (self && weak.lock()) self->SelectUser(weak.lock());
        };
        rows->push_back(row);
    }
    currentData = nullptr;
    SetUserRows(rows);
    SelectUser(rows->front());
}

void UIPVPDetailBattleReportPopupMenu::SelectUser(const DetailReportUserDataPtr& data) {
    if (!data || data == currentData) return;
    if (currentData) currentData->IsSelected = false;
    currentData = data;
    data->IsSelected = true;
    if (data->BattleUser) SelectUser(*data->BattleUser);
    RedrawUserRows();
}

void UIPVPDetailBattleReportPopupMenu::SelectUser(const Model::Mails::BattleUser& user) {
    ShowSection(buffList.Get(), true);
    SetPlayerName("Lv." + std::to_string(user.CastleLevel()) + " " + user.Name().value_or(std::string()));
    SetPlayerCoordinate(user.Coordinate());
    ShowPlayerPortrait(playerInfo.Get(), user.IconIndex());
    if (Motor::Transform* player = playerInfo.Get()) SetNodeActive(FindChild("Time", player), false);
    SetText(lostPowerLabel.Get(), UITextExtension::AsCommaString(user.LostPower()));
    SetTotalTroopCountResult(user.TotalTroopCount(), user.WoundedCount(), user.DeadCount(),
                             user.KilledCount());
    ClearContents(heroList.Get());
    SetHeroCount(user.Heroes() ? user.Heroes()->Count() : 0, 0);
    if (const auto& heroes = user.Heroes()) {
        std::vector<std::shared_ptr<const Model::World::HeroAppearance>> seen;
        for (const auto& [id, hero] : *heroes)
            if (hero) seen.push_back(std::make_shared<Model::World::HeroAppearance>(*hero));
        SetHeroList(std::move(seen));
    }
    ClearEachTroopInfoList();
    if (const auto& totals = user.TotalTroops()) {
        std::vector<std::pair<int32_t, int32_t>> troops(totals->begin(), totals->end());
        auto key = [](int32_t troopID) {
            const auto troop = Model::Troop::Get(troopID);
            return std::make_pair(troop ? -troop->Tier() : 0,
                                  troop ? static_cast<int32_t>(troop->Category()) : 0);
        };
        std::stable_sort(troops.begin(), troops.end(),
                         [&](const auto& a, const auto& b) { return key(a.first) < key(b.first); });
        for (const auto& [troopID, total] : troops)
            AddTroopInfo(troopID, total, CountIn(user.Wounded(), troopID, "wounded"),
                         CountIn(user.Dead(), troopID, "dead"), 0);
    }
    ShowContents(buffList.Get());
    ClearContents(buffList.Get());
    AddBuffRows(user.DefaultModifierValues().get(), user.AdditionalModifierValues().get());
}

void UIPVPDetailBattleReportPopupMenu::Select(const Model::Mails::HellGateReport& report) {
    const auto gate = Model::HellGate::Get(report.HellGateID());
    SetPlayerName(gate ? "Lv." + std::to_string(gate->Level()) + " " + gate->Name() : std::string("???"));
    SetPlayerCoordinate(report.HellGateCoordinate());
    ShowPortraitIcon(playerInfo.Get(), PVPBattleInformationFactor::HellGatePortrait);
    SetText(lostPowerLabel.Get(), UITextExtension::AsCommaString(report.HellGateLostPower()));
    SetTotalTroopCountResult(report.HellGateTotalTroopCount(), 0, report.HellGateDeadCount(),
                             report.HellGateKilledCount());
    ClearContents(heroList.Get());
    SetHeroCount(0, 0);
    ClearEachTroopInfoList();
    if (gate)
        for (const auto& troop : gate->Troops()) {
            if (!troop) continue;
            int32_t dead = 0;
            if (report.Dead()) report.Dead()->TryGetValue(troop->TroopID(), dead);
            AddTroopInfo(troop->TroopID(), troop->TroopCount(), 0, dead, 0);
        }
    ClearContents(buffList.Get());
    ShowSection(buffList.Get(), false);
}

void UIPVPDetailBattleReportPopupMenu::SetTotalTroopCountResult(int32_t total, int32_t wounded, int32_t dead,
                                                                int32_t killed) {
    SetText(totalTroopCountLabel.Get(), Number(total));
    SetText(woundedTroopCountLabel.Get(), Number(wounded));
    SetText(deadTroopCountLabel.Get(), Number(dead));
    SetText(killTroopCountLabel.Get(), Number(killed));
    SetText(survivedTroopCountLabel.Get(), Number(total - wounded - dead));
}

void UIPVPDetailBattleReportPopupMenu::ClearEachTroopInfoList() {
    Motor::Transform* list = eachTroopListTransform.Get();
    if (list == nullptr) return;
    for (int i = list->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = list->GetChild(i);
        child->SetParent(nullptr);
        Motor::Object::Destroy(child->gameObject());
    }
}

void UIPVPDetailBattleReportPopupMenu::AddTroopInfo(int32_t troopID, int32_t total, int32_t wounded,
                                                    int32_t dead, int32_t killed) {
    Motor::Transform* list = eachTroopListTransform.Get();
    if (list == nullptr) return;
    Motor::Transform* row = AssetAssist::Instantiate(TroopRowPath, list);
    if (row == nullptr) return;
    auto number = [this, row](const char* group, int32_t value) {
        if (Motor::Transform* node = row->Find(group)) SetText(FindLabel("Num", node), Number(value));
    };
    number("Text1", total);
    number("Text2", killed);
    number("Text3", dead);
    number("Text4", total - wounded - dead);
    number("Text5", wounded);
    if (const auto troop = Model::Troop::Get(troopID))
        if (Label* name = FindLabel("Name", row)) name->SetLabel(troop->Name());
}

// ---- the scout report's equipment row ----

void UIScoutEquipmentItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    if (Motor::Transform* name = FindChild("Name", transform())) {
        Motor::Text* text = name->GetComponentInChildren<Motor::Text>(true);
        if (text != nullptr) equipmentName = FindLabel(text->transform());
    }
    description = FindChild("Text_Content", transform());
}

void UIScoutEquipmentItem::Setup(const AssetAssist::Sprite& iconImage, const std::string& name) {
    if (Image* image = icon.Get()) image->SetImage(iconImage);
    if (Label* label = equipmentName.Get()) label->SetLabel(name);
}

void ScoutPopupMenu::UpdateLayout() {
    UpdateTileInformation();
    UpdateUserList();
}

} // namespace Tarnwick::Skarvo::Client
