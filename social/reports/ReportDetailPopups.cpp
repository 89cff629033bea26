/*
 * Fills two detail popups, one for what scouts saw of a place and one for a side of a battle.
 * Their shared base finds the sections in LoadComponent, and its UpdateUI hands them the game and
 * resets which blocks show, so the popups call it before drawing. SelectUser then refills the
 * player, troop, hero and bonus sections for one participant, and a click in the strip of
 * participants leads back to it. The scout popup compares the report's WatchableLevel with a
 * threshold before it reveals troops, heroes, bonuses or reinforcements. currentData and the rows'
 * IsSelected flags must change together, before the strip is redrawn.
 */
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
#include "data/PlayerIcon.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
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

// Sections call this with whatever a lookup gave, so a node the template lacks is skipped here
// instead of at each call.
void SetNodeActive(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

// The face a portrait's frame is drawn with (the templates' own).
constexpr std::string_view PlainPortraitSprite = "UI_Frame/Profile_Male";

// A participant's portrait; one with no portrait of his own (index 0, or one no longer in the table) shows
// the frame's plain face, never the face the participant shown before him left there.
void ShowParticipantPortrait(Motor::Transform* holder, int32_t iconIndex) {
    if (Model::PlayerIcon::Get(iconIndex)) {
        ShowPlayerPortrait(holder, iconIndex);
        return;
    }
    // The holder may be the portrait node itself or something above it, so its own name is tested
    // before searching below it.
    Motor::Transform* profile = holder == nullptr ? nullptr
                                : holder->name() == "UserProfileImage"
                                    ? holder
                                    : AssetAssist::FindObject("UserProfileImage", holder);
    Motor::Transform* face = profile != nullptr ? profile->Find("Photo_mask/Face_Img") : nullptr;
    if (auto* image = face != nullptr ? face->gameObject()->GetComponent<Motor::Image>() : nullptr)
        if (auto sprite = AssetAssist::LoadSprite(PlainPortraitSprite)) image->SetSprite(std::move(sprite));
}

// A list section as tall as its rows (each `rowHeight` with the list's spacing), under its `header`, and
// never lower than `least` below it (room for its "Not identified"): no bare panel under a short list.
void FitListHeight(Motor::Transform* section, int rows, float rowHeight, float header, float least) {
    // Without a layout element the section keeps the height its template gave it.
    auto* element =
        section != nullptr ? section->gameObject()->GetComponent<Motor::LayoutElement>() : nullptr;
    if (element == nullptr) return;
    // Three rows of 80 under a header of 60 need 3 * 86 + 6 = 264, so 324 in all. With no rows and
    // a least of 120 the height is 60 + 120 = 180.
    const float height = header + std::max(least, static_cast<float>(rows) * (rowHeight + 6.0f) + 6.0f);
    element->preferredHeight = height;
    // The rect gets the same height as the layout element and keeps its width.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(section))
        rect->SetSizeDelta(Motor::Vector2(rect->sizeDelta().x, height));
}

std::string Number(int32_t value) {
    return std::to_string(value);
}

// A count of a troop table, 0 (logged) when the table lacks the troop.
int32_t CountIn(const std::shared_ptr<Model::Mails::BattleUser::TroopMap>& table, int32_t troopID,
                const char* what) {
    int32_t count = 0;
    // A null table is treated like one that lacks the troop: the error is logged and the row is
    // still drawn, with 0.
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
    // Stored before the null test, so a row emptied this way no longer reacts to a click.
    Data = data;
    if (!data) return;
    const int32_t level = data->Level();
    SetText(FindLabel("Text", transform()), level < 1 ? std::string("???") : "Lv." + std::to_string(level));
    ShowParticipantPortrait(transform(), data->IconIndex());
    // The mark is read from the data only when the row is drawn, so a changed selection shows
    // after the strip's Redraw.
    SetNodeActive(FindChild("Selected_Img", transform()), data->IsSelected);
}

void DetailReportUserListItem::OnPointerClick(Motor::PointerEventData&) {
    // The row changes nothing itself: the action its popup gave it moves the selection and redraws
    // the strip.
    if (Data && Data->SelectAction) Data->SelectAction();
}

// ---- A scouted participant ----

ScoutedUserUIFactor::ScoutedUserUIFactor(const Model::Mails::ScoutedUser& user, DateTime sendTime)
    : IconIndex(user.IconIndex()), Level(user.Level()), Name(user.Name().value_or(std::string())),
      SendTime(sendTime), AllianceID(user.AllianceID()) {
    // A part the report does not carry leaves its member as constructed, so the sections can loop
    // over it without a null test.
    if (user.Troops()) Troops = *user.Troops();
    if (user.Heroes()) Heroes = *user.Heroes();
    if (user.DefaultModifierValues()) DefaultModifierValues = *user.DefaultModifierValues();
    if (user.AdditionalModifierValues()) AdditionalModifierValues = *user.AdditionalModifierValues();
}

ScoutedCityUIFactor::ScoutedCityUIFactor(const Model::Mails::ScoutedCity& city, DateTime sendTime) {
    // The base's fields are assigned here because the base is default constructed. The object's
    // type matters as much as its fields: the sections recognise a city's owner by casting to
    // ScoutedCityUIFactor.
    IconIndex = city.IconIndex();
    Level = city.Level();
    Name = city.Name().value_or(std::string());
    SendTime = sendTime;
    AllianceID = city.AlliacneID();
    HP = city.HP();
    if (city.Resource()) Resource = *city.Resource();
    if (city.Troops()) Troops = *city.Troops();
    if (city.Heroes()) Heroes = *city.Heroes();
    if (city.DefaultModifierValues()) DefaultModifierValues = *city.DefaultModifierValues();
    if (city.AdditionalModifierValues()) AdditionalModifierValues = *city.AdditionalModifierValues();
}

// ---- The sections ----

namespace {

// How long ago `sent` was, by the model clock, in words.
std::string AgeSince(Controller::GameController* game, DateTime sent) {
    // A section not given a game falls back to the running one.
    Controller::GameController* current = game != nullptr ? game : Controller::GameController::Instance();
    const auto* user = current != nullptr ? current->CurrentUser().get() : nullptr;
    // With no user there is no model clock; `sent` is then subtracted from itself and the age is
    // zero.
    return UITextExtension::AsTimeText((user != nullptr ? user->Now() : sent) - sent);
}

// The place on `label` as every screen names a tile, and `button` moving the world map there.
void ShowCoordinate(Label* label, Button* button, Model::World::Coordinate coordinate) {
    SetText(label, UITextExtension::AsCoordinateText(coordinate.X, coordinate.Y));
    if (button != nullptr)
        button->SetAction([coordinate](void*, EventArgs<>&) {
            SceneHelper::Content::MoveToWorldWithCoordinate(coordinate);
        });
}

} // namespace

void ReportPopupInfo::SetVisible(bool shown) {
    gameObject()->SetActive(shown);
}

Motor::Transform* ReportPopupInfo::GetContentsTransform() const {
    return transform()->Find("Contents");
}

Motor::Transform* ReportPopupInfo::GetUnidentifiableTransform() const {
    return transform()->Find("Text_non");
}

// The contents and the "Text_non" line are switched as a pair, here and in ShowUnidentified, so
// the two never show together.
void ReportPopupInfo::ShowContents() {
    SetNodeActive(GetContentsTransform(), true);
    SetNodeActive(GetUnidentifiableTransform(), false);
}

void ReportPopupInfo::ShowUnidentified() {
    SetNodeActive(GetContentsTransform(), false);
    SetNodeActive(GetUnidentifiableTransform(), true);
}

// Removes the children of the contents, except one named `kept`; an empty name keeps none.
void ReportPopupInfo::DestroyContents(std::string_view kept) {
    Motor::Transform* contents = GetContentsTransform();
    if (contents == nullptr) return;
    // Runs from the last child to the first, since taking one out shifts the indexes of those
    // after it.
    for (int i = contents->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = contents->GetChild(i);
        if (!kept.empty() && child->name() == kept) continue;
        // Detached first, so the child stops counting among the contents' children whenever its
        // destruction takes effect.
        child->SetParent(nullptr);
        Motor::Object::Destroy(child->gameObject());
    }
}

void ReportPopupPlayerInfo::SetVisible(bool shown) {
    gameObject()->SetActive(shown);
}

void ReportPopupPlayerInfo::ShowName(std::string_view text) {
    SetText(FindLabel("Name", transform()), text);
}

void ReportPopupPlayerInfo::Set(const ScoutedUserUIFactor* user, Model::World::Coordinate coordinate,
                                bool showSubInformation, bool showUserName, bool showHP) {
    // No participant hides the whole section, and nothing below is touched.
    SetVisible(user != nullptr);
    if (user == nullptr) return;
    // The type tells the owner of a scouted city from any other participant; only the owner has
    // health to show.
    const auto* city = dynamic_cast<const ScoutedCityUIFactor*>(user);
    // "Lv.12 [TAG]Name" in an alliance, "Lv.12 Name" without.
    if (showUserName)
        UI::UIHelper::ApplyAllianceShortNameToLabel(user->AllianceID, FindLabel("Name", transform()),
                                                    "Lv." + std::to_string(user->Level) + " ", user->Name);
    else
        ShowName("???");
    // The age is written below only when this group shows. The scout popup asks for it just for a
    // city's owner, the same case in which the health line shows.
    SetNodeActive(FindChild("Group_Text", transform()), showSubInformation);
    Motor::Transform* life = FindChild("Lord_Life", transform());
    SetNodeActive(life, city != nullptr);
    if (showSubInformation) {
        SetText(FindLabel("Time", transform()), AgeSince(game, user->SendTime));
        if (city != nullptr && life != nullptr)
            SetText(FindLabel("PlusNum", life),
                    showHP ? UITextExtension::AsCommaString(city->HP) : std::string("???"));
    }
    SetCoordinate(coordinate);
    SetIcon(user->IconIndex);
}

void ReportPopupPlayerInfo::Set(const Model::Mails::BattleUser& user) {
    // A battle's participant is written without an alliance tag, and a missing name leaves the
    // level alone.
    ShowName("Lv." + std::to_string(user.CastleLevel()) + " " + user.Name().value_or(std::string()));
    SetCoordinate(user.Coordinate());
    SetIcon(user.IconIndex());
    // No report's age here: its caption goes with it.
    SetNodeActive(FindChild("Group_Text", transform()), false);
    // A battle's side is no scouted city: no lord's health, whose caption stood over the lost power.
    SetNodeActive(FindChild("Lord_Life", transform()), false);
}

void ReportPopupPlayerInfo::Set(const Model::Mails::HellGateReport& report) {
    const auto gate = Model::HellGate::Get(report.HellGateID());
    ShowName(gate ? "Lv." + std::to_string(gate->Level()) + " " + gate->Name() : std::string("???"));
    SetCoordinate(report.HellGateCoordinate());
    // The constant is a character pointer, so this picks the SetIcon that draws a named icon, not
    // the one that takes a portrait index.
    SetIcon(PVPBattleInformationFactor::HellGatePortrait);
    SetNodeActive(FindChild("Group_Text", transform()), false);
    SetNodeActive(FindChild("Lord_Life", transform()), false);
}

void ReportPopupPlayerInfo::SetCoordinate(Model::World::Coordinate coordinate) {
    // The place's label sits inside the button here, so without the button neither is set.
    if (Button* search = FindButton("Group_Search", transform()))
        ShowCoordinate(FindLabel("Text_Location", search->transform()), search, coordinate);
}

void ReportPopupPlayerInfo::SetIcon(int32_t iconIndex) {
    ShowParticipantPortrait(transform(), iconIndex);
}

void ReportPopupPlayerInfo::SetIcon(std::string_view iconName) {
    ShowPortraitIcon(transform(), iconName);
}

void ReportPopupTileInfo::Set(ScoutMailType scoutType, const Model::Mails::ScoutReport& report,
                              DateTime receivedTime) {
    // A city is described by its owner in the player section, so the tile section stays hidden.
    if (scoutType == ScoutMailType::UserCity) {
        SetVisible(false);
        return;
    }
    SetVisible(true);
    SetIcon(scoutType, report);
    const auto family = Model::TileFamily::Get(report.TileFamilyID());
    Label* name = FindLabel("Text_Name", transform());
    const bool building = scoutType == ScoutMailType::AllianceBuiilding;
    Motor::Transform* durability = FindChild("Durability", transform());
    Motor::Transform* flagHolder = FindChild("Alliance_Profile", transform());
    // Durability needs both an alliance building and a report that reached ShowDurability.
    SetNodeActive(durability,
                  building && report.WatchableLevel() >=
                                  static_cast<int32_t>(ScoutPopupMenu::WatchableLevel::ShowDurability));
    SetNodeActive(flagHolder, building);
    if (building) {
        UI::UIHelper::ApplyAllianceNameAndShortNameToLabel(report.RepresentativeID(), name);
        const auto row = Model::AllianceBuilding::Get(report.AllianceBuildingID());
        // The report's current durability over the table's full one, as in "1,500/2,000"; a
        // building missing from the table gets 0 after the slash.
        if (durability != nullptr)
            SetText(FindLabel("Num", durability),
                    UITextExtension::AsCommaString(report.Durability()) + "/" +
                        UITextExtension::AsCommaString(row ? row->Durability() : 0));
        if (UIAllianceFlagPreset* flag = AttachFlagPreset(flagHolder))
            flag->Bind(report.FlagShapeID(), report.FlagColorID(), report.FlagMarkID());
    } else if (scoutType == ScoutMailType::Plantation) {
        // Only a plantation's name carries its level; the remaining kinds show the bare name.
        SetText(name,
                family ? "Lv." + std::to_string(family->Level()) + " " + family->Name() : std::string("???"));
    } else {
        SetText(name, family ? family->Name() : std::string("???"));
    }
    SetCoordinate(report.Coordinate());
    SetText(FindLabel("Time", transform()), AgeSince(game, receivedTime));
}

void ReportPopupTileInfo::SetIcon(ScoutMailType scoutType, const Model::Mails::ScoutReport& report) {
    Image* icon = FindImage("Resource_Profile", transform());
    if (icon == nullptr) return;
    // The tile's picture: the resource of a site, the throne post's own icon; none for a building.
    SetNodeActive(icon->transform(), scoutType != ScoutMailType::AllianceBuiilding);
    const auto family = Model::TileFamily::Get(report.TileFamilyID());
    // A throne post's icon is optional in the table, so it is tested before it is read.
    if (scoutType == ScoutMailType::Plantation && family)
        icon->SetImage(AssetAssist::LoadPlantationResourceIcon(family->PlantationTrait()));
    else if (scoutType == ScoutMailType::ThronePost && family && family->Icon())
        icon->SetImage(AssetAssist::LoadIcon(*family->Icon()));
}

void ReportPopupTileInfo::SetCoordinate(Model::World::Coordinate coordinate) {
    // The tile's label and its button stand apart.
    ShowCoordinate(FindLabel("Text_Location", transform()), FindButton("Group_Search", transform()),
                   coordinate);
}

void ReportPopupUserList::Bind() {
    auto* found = FindChild<ReportPopupUserScroll>(transform());
    // Where the template has no scroll component yet, one is added to its "Scroll View" node.
    if (found == nullptr)
        if (Motor::Transform* view = FindChild("Scroll View", transform()))
            found = view->gameObject()->GetOrAddComponent<ReportPopupUserScroll>();
    if (found == nullptr) return;
    // The row prefab and row type are set before the scroll is stored, so SetRows cannot reach a
    // strip that does not know how to make its rows.
    found->SetItemPrefabPath(DetailReportUserListItem::Path);
    found->SetRowType<DetailReportUserListItem>();
    scroll = found;
}

void ReportPopupUserList::SetRows(const std::shared_ptr<std::vector<DetailReportUserDataPtr>>& rows) {
    // The rows are shared pointers: the popup flips IsSelected on the same objects later and then
    // only asks for a Redraw.
    if (ReportPopupUserScroll* strip = scroll.Get()) strip->InitData(rows);
}

void ReportPopupUserList::Redraw() {
    if (ReportPopupUserScroll* strip = scroll.Get()) strip->RefreshItems();
}

void ReportPopupBuffList::ClearBuffList() {
    DestroyContents();
}

AbilityDetailListItem* ReportPopupBuffList::AddBuff(const std::shared_ptr<const Model::AbilityDetail>& detail,
                                                    int32_t defaultValue, int32_t additionalValue) {
    // Null tells the caller that no row was made, either for want of contents or because the
    // prefab failed; AddBuffRows stops on it.
    Motor::Transform* contents = GetContentsTransform();
    if (contents == nullptr) return nullptr;
    auto* row = AssetAssist::Instantiate<AbilityDetailListItem>(BuffRowPath, contents);
    if (row != nullptr)
        row->OnEnter(std::make_shared<AbilityDetailListItemData>(detail, defaultValue, additionalValue));
    return row;
}

AbilityDetailListItem* ReportPopupBuffList::AddBuff(Model::ModifierTrait trait, int32_t value) {
    Motor::Transform* contents = GetContentsTransform();
    if (contents == nullptr) return nullptr;
    auto* row = AssetAssist::Instantiate<AbilityDetailListItem>(BuffRowPath, contents);
    if (row == nullptr) return nullptr;
    // The trait alone does not name its ability, so the details of all abilities are searched. The
    // first one whose default modifier is the trait gives the row its text, with `value` as the
    // default part and 0 as the additional one.
    for (const auto& ability : Model::AbilityTrait::All()) {
        if (!ability) continue;
        for (const auto& detail : ability->Details())
            if (detail && detail->DefaultModifier() == trait) {
                row->OnEnter(std::make_shared<AbilityDetailListItemData>(detail, value, 0));
                return row;
            }
    }
    return row;
}

void ReportPopupBuffList::AddModifierLines(const ModifierMap& modifiers) {
    Motor::Transform* contents = GetContentsTransform();
    if (contents == nullptr) return;
    // Every bonus the scouts saw, one line each under the ability rows, in the modifiers' own order.
    for (const auto& [trait, value] : modifiers) {
        const auto modifier = Model::Modifier::Get(trait);
        // A modifier the table lacks or a bonus of zero gets no line.
        if (!modifier || value == 0) continue;
        auto* line = AssetAssist::Instantiate<UIScoutBuffItem>(UIScoutBuffItem::AssetPath, contents);
        // A failed line ends the list, as the following ones would need the same prefab.
        if (line == nullptr) return;
        line->Setup(*modifier, Model::Mails::ScoutModifierValue(value));
    }
}

void ReportPopupHeroList::ShowUnidentified() {
    ReportPopupInfo::ShowUnidentified();
    ShowNoHeroLine(false);
    Motor::Transform* bar = transform()->Find("Bar");
    SetText(bar != nullptr ? FindLabel("Text", bar) : nullptr, "???");
}

void ReportPopupHeroList::Add(const std::shared_ptr<const Model::World::HeroAppearance>& hero) {
    Motor::Transform* contents = GetContentsTransform();
    auto& row = ContentIcons::Current().HeroRow;
    // The function that builds a hero's row is looked up at run time and tested before the call;
    // with none set, the list gets no rows.
    if (contents != nullptr && row && hero) row(contents, hero);
}

void ReportPopupHeroList::Clear() {
    // "Deco" lives among the contents without being a hero's row, so it survives the clearing.
    DestroyContents("Deco");
}

void ReportPopupHeroList::ShowNoHeroLine(bool shown) {
    SetNodeActive(transform()->Find("Text_Empty"), shown);
}

void ReportPopupHeroList::SetHeroCount(int32_t heroCount, int32_t totalCount) {
    Motor::Transform* bar = transform()->Find("Bar");
    // Three heroes of five read "3/5"; with no known total, passed as 0, they read "3".
    SetText(bar != nullptr ? FindLabel("Text", bar) : nullptr,
            totalCount < 1 ? Number(heroCount) : Number(heroCount) + "/" + Number(totalCount));
}

void ReportPopupMilitaryInfo::DestroyRows() {
    // Only rows made by this section are removed; other children of the contents stay. A row
    // already gone gives null and is skipped.
    for (auto& made : rows)
        if (Motor::Transform* row = made.Get()) {
            row->SetParent(nullptr);
            Motor::Object::Destroy(row->gameObject());
        }
    rows.clear();
}

void ReportPopupMilitaryInfo::HideTotalTroopCountLabel() {
    SetText(FindLabel("Text1", transform()), "???");
    if (Label* mine = FindLabel("Text2", transform())) mine->gameObject()->SetActive(false);
}

// `isShowingMilitary` decides whether the rows appear at all, `isRoughly` whether the counts are
// written as bounds instead of exact numbers.
void ReportPopupMilitaryInfo::Set(const Model::Mails::ScoutReport& report, const ScoutedUserUIFactor* user,
                                  bool isShowingMilitary, bool isRoughly) {
    SetVisible(user != nullptr);
    if (user == nullptr) return;
    // Done before the visibility test, so the rows of the participant shown before do not outlive
    // a change to one whose troops are unknown.
    DestroyRows();
    if (!isShowingMilitary) {
        ShowUnidentified();
        HideTotalTroopCountLabel();
        // No rows leave 60 for the header and 120 for the "not identified" text, 180 in all.
        FitListHeight(transform(), 0, 80.0f, 60.0f, 120.0f);
        return;
    }
    ShowContents();
    int32_t sum = 0;
    Motor::Transform* contents = GetContentsTransform();
    if (contents != nullptr)
        for (const auto& [troopID, count] : user->Troops) {
            // Troops with no men left get no row and add nothing to the sum.
            if (count < 1) continue;
            if (Motor::Transform* row = AssetAssist::Instantiate(TroopRowPath, contents)) {
                rows.emplace_back(row);
                const auto troop = Model::Troop::Get(troopID);
                SetText(FindLabel("Name", row), troop ? troop->Name() : std::string("???"));
                SetText(FindLabel("Num", row), ScoutPopupMenu::TroopRowCountText(count, isRoughly));
            }
            // Outside the row's test, so the sum is right even if a row could not be made.
            sum += count;
        }
    // Four rows need 4 * 86 + 6 = 350, which with the header makes 410.
    FitListHeight(transform(), static_cast<int>(rows.size()), 80.0f, 60.0f, 120.0f);
    if (report.WatchableLevel() <
        static_cast<int32_t>(ScoutPopupMenu::WatchableLevel::RoughlyTotalTroopCount)) {
        HideTotalTroopCountLabel();
        return;
    }
    // The first label takes the total of the whole report, the second this participant's own sum
    // in brackets: "900" and "(300)".
    SetText(FindLabel("Text1", transform()),
            ScoutPopupMenu::TroopCountText(report.TotalTroopCount(), isRoughly));
    if (Label* mine = FindLabel("Text2", transform())) {
        mine->gameObject()->SetActive(true);
        mine->SetLabel("(" + ScoutPopupMenu::TroopCountText(sum, isRoughly) + ")");
    }
}

void ReportPopupResourceInfo::Set(const ScoutedUserUIFactor* user) {
    const auto* city = dynamic_cast<const ScoutedCityUIFactor*>(user);
    // Only a city's owner has resources to show; for a reinforcement or a tile's participant the
    // section is hidden.
    SetVisible(city != nullptr);
    if (city == nullptr) return;
    ShowContents();
    // The order must match the group names below: food, wood, iron, mana.
    const int32_t values[] = {city->Resource.Food(), city->Resource.Wood(), city->Resource.Iron(),
                              city->Resource.Mana()};
    const char* groups[] = {"Group_1", "Group_2", "Group_3", "Group_4"};
    for (int i = 0; i < 4; ++i)
        if (Motor::Transform* node = FindChild(groups[i], transform()))
            SetText(FindLabel("Num", node), UITextExtension::AsCommaString(values[i]));
}

// ---- The base ----

void AbstractReportDetailPopupMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    Motor::Transform* group = FindChild("Group_Contents", transform());
    // Without this group the section caches stay empty, and the code that uses them tests for
    // that.
    if (group == nullptr) return;
    if (Motor::Transform* content = FindChild("Scroll View/Viewport/Contents", group)) {
        sectionsTransform = content;
        // Each section's object gets its section.
        auto attach = [this, content]<class S>(UICache<S>& field, const char* name) {
            // The section type follows from the cache passed in. A component already on the node
            // is reused, otherwise one is added.
            if (Motor::Transform* node = FindChild(name, content))
                field = node->gameObject()->GetOrAddComponent<S>();
        };
        attach(playerInfo, "0_Player_Info");
        attach(userList, "0_Player_List");
        attach(buffList, "0_Buff_List");
        // These two blocks are kept as plain nodes; the detailed battle popup fills them itself
        // and the scout popup hides them.
        totalTroopInfo = FindChild("1_TroopInfo", content);
        eachTroopInfoTransform = FindChild("1_MilitaryInfo_List", content);
        attach(tileInfo, "0_Alliance_Info");
        attach(militaryInfo, "2_Military_List");
        attach(resourceInfo, "2_Resource");
        attach(heroList, "0_Hero_List");
    }
    if (ReportPopupPlayerInfo* player = playerInfo.Get()) {
        // The lost power sits inside the player section, so it can be found only after that
        // section has been attached.
        lostPowerTransform = FindChild("Group_Loss", player->transform());
        if (Motor::Transform* loss = lostPowerTransform.Get())
            lostPowerLabel = FindLabel("Text_Location", loss);
    }
    // The strip has to be bound before SetUserRows, which otherwise finds no scroll to fill.
    if (ReportPopupUserList* strip = userList.Get()) strip->Bind();
    allianceShareTransform = FindChild("Group_ShareBottom", group);
}

// The mail is not read here. A popup calls this before drawing its own data, because SetupVisible
// resets blocks that the later steps show or hide case by case.
void AbstractReportDetailPopupMenu::UpdateUI(const MailPtr&) {
    // The sections that tell the report's age read the model clock of the popup's game.
    if (ReportPopupPlayerInfo* player = playerInfo.Get()) player->SetGame(Game());
    if (ReportPopupTileInfo* tile = tileInfo.Get()) tile->SetGame(Game());
    SetupVisible();
}

void AbstractReportDetailPopupMenu::LayOutSections() {
    // The sections have just changed height or visibility, so the column is laid out at once.
    if (auto* sections = dynamic_cast<Motor::RectTransform*>(sectionsTransform.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(sections);
}

void AbstractReportDetailPopupMenu::ShowNode(Motor::Transform* node, bool shown) {
    SetNodeActive(node, shown);
}

// Taken by value, because the list is filtered and sorted here without touching the report's own.
void AbstractReportDetailPopupMenu::SetHeroList(
    std::vector<std::shared_ptr<const Model::World::HeroAppearance>> heroes) {
    ReportPopupHeroList* section = heroList.Get();
    if (section == nullptr) return;
    section->Clear();
    // Nulls go before the sort, since the comparison dereferences both heroes.
    heroes.erase(std::remove(heroes.begin(), heroes.end(), nullptr), heroes.end());
    // Ascending by leadership, then rank, then level: leadership 1 at rank 5 comes before
    // leadership 2 at rank 1. Heroes equal in all three keep their incoming order.
    std::stable_sort(heroes.begin(), heroes.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a->Leadership(), a->Rank(), a->Level()) <
               std::make_tuple(b->Leadership(), b->Rank(), b->Level());
    });
    for (const auto& hero : heroes)
        section->Add(hero);
    // Decided after the nulls are gone, so a list of nothing but nulls counts as no heroes.
    section->ShowNoHeroLine(heroes.empty());
}

// Turns a battle's heroes into the appearance the scout report uses, so both popups share one
// sorting and one kind of row.
void AbstractReportDetailPopupMenu::SetHeroList(
    const std::vector<std::shared_ptr<const Model::Hero>>& heroes) {
    std::vector<std::shared_ptr<const Model::World::HeroAppearance>> seen;
    for (const auto& hero : heroes)
        if (hero) seen.push_back(std::make_shared<Model::World::HeroAppearance>(*hero));
    SetHeroList(std::move(seen));
}

void AbstractReportDetailPopupMenu::AddBuffRows(const BuffMap* defaults, const BuffMap* additionals) {
    ReportPopupBuffList* section = buffList.Get();
    const auto military = Model::AbilityTrait::Get(Model::AbilityTrait::MilitaryID);
    if (section == nullptr || section->GetContentsTransform() == nullptr || !military) return;
    // A missing map and a missing trait both count as 0, so callers may pass null for either map.
    auto valueIn = [](const BuffMap* map, Model::ModifierTrait trait) {
        const int32_t* value = map != nullptr ? map->TryGet(trait) : nullptr;
        return value != nullptr ? *value : 0;
    };
    // The rows follow the military ability's details, not the maps, so a detail without a bonus
    // still gets its row, with zeros.
    for (const auto& detail : military->Details()) {
        if (!detail) continue;
        if (section->AddBuff(detail, valueIn(defaults, detail->DefaultModifier()),
                             valueIn(additionals, detail->AdditionalModifier())) == nullptr)
            return;
    }
}

// The popup keeps the list as well as handing it to the strip.
void AbstractReportDetailPopupMenu::SetUserRows(std::shared_ptr<std::vector<DetailReportUserDataPtr>> rows) {
    userRows = std::move(rows);
    if (ReportPopupUserList* strip = userList.Get()) strip->SetRows(userRows);
}

void AbstractReportDetailPopupMenu::RedrawUserRows() {
    if (ReportPopupUserList* strip = userList.Get()) strip->Redraw();
}

// ---- The scout report ----

void ScoutPopupMenu::LoadComponent() {
    // The base finds the share bar, so it has to run before the button is looked up in it.
    AbstractReportDetailPopupMenu::LoadComponent();
    if (Motor::Transform* bar = allianceShareTransform.Get())
        if (Button* share = FindButton("Btn_2", bar))
            share->SetAction([this](void*, EventArgs<>&) { OnShareReport(); });
}

// The state each report starts from. The share bar and the resources are decided again later in
// UpdateUI, while the three blocks hidden here belong to the battle popup.
void ScoutPopupMenu::SetupVisible() {
    ShowNode(allianceShareTransform.Get(), true);
    if (ReportPopupResourceInfo* resources = resourceInfo.Get()) resources->SetVisible(true);
    ShowNode(totalTroopInfo.Get(), false);
    ShowNode(lostPowerTransform.Get(), false);
    ShowNode(eachTroopInfoTransform.Get(), false);
}

// The levels are ordered, and reaching a threshold is enough. Without a report nothing counts as
// seen.
bool ScoutPopupMenu::CheckStatus(WatchableLevel threshold) const {
    return report && report->WatchableLevel() >= static_cast<int32_t>(threshold);
}

bool ScoutPopupMenu::IsCityReport() const {
    return report && report->ScoutType() == ScoutMailType::UserCity;
}

bool ScoutPopupMenu::IsSelectedCityOwner() const {
    // Read from the type of `factor`, so it holds only once SelectUser has been given the city.
    return dynamic_cast<const ScoutedCityUIFactor*>(factor.get()) != nullptr;
}

bool ScoutPopupMenu::IsTarget() const {
    // In a city only the owner is the target and the others are reinforcements; at any other place
    // whoever is selected is the target. The answer picks which pair of thresholds applies.
    return IsSelectedCityOwner() || !IsCityReport();
}

bool ScoutPopupMenu::CanShowReinforcements() const {
    // A city hides its reinforcements until their own level is reached; at other places Normal is
    // enough to list the participants.
    return CheckStatus(IsCityReport() ? WatchableLevel::ShowReinforcements : WatchableLevel::Normal);
}

DateTime ScoutPopupMenu::SendTime() const {
    return Mail() ? Mail()->SendTime() : DateTime();
}

std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> ScoutPopupMenu::GetScoutedUsers() const {
    std::vector<std::shared_ptr<Model::Mails::ScoutedUser>> users;
    if (!report) return users;
    // A city keeps its other participants as reinforcements, any other place in the report's own
    // list. Either can be absent, which gives an empty result.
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
    // Above 100000 only the fact that it is more is told. Exactly 100000 still takes the line
    // below, which gives the upper bound of the scale the count falls in.
    if (count > largest) return ">" + UITextExtension::AsOmittedString(largest);
    return "<" + UITextExtension::AsOmittedString(Model::MarchAlert::GetTroopScaleMax(count));
}

std::string ScoutPopupMenu::TroopRowCountText(int32_t count, bool isRoughly) {
    // A troop row writes its count as every troop row of the game does, in the short form with its
    // thousands comma (1,200; 12.3K); only the section's totals keep the bare number.
    return isRoughly ? TroopCountText(count, true) : UITextExtension::AsOmittedString(count);
}

void ScoutPopupMenu::UpdateUI(const MailPtr& shown) {
    AbstractReportDetailPopupMenu::UpdateUI(shown);
    report = shown->ScoutReport();
    // Dropped first, so a popup reused for another mail does not judge it by the participant
    // selected before.
    factor = nullptr;
    if (!report) {
        LogAssist::Error("====== Error - ScoutPopupMenu - (the mail holds no scout report)");
        return;
    }
    // Set before the tile section is drawn, which reads it.
    scoutType = report->ScoutType();
    UpdateTileInformation();
    UpdateUserList();
    if (IsCityReport()) {
        // The strip has already marked its first row, and that row is the city. Drawing the city
        // here keeps the mark and the sections in step; without one, UpdateUserInfo hides the
        // participant's sections.
        if (const auto& city = report->ScoutedCity())
            SelectUser(*city);
        else
            UpdateUserInfo();
    } else {
        // The first participant matches the strip's first row here too. This also serves the lone
        // participant, who gets no strip at all.
        const auto users = GetScoutedUsers();
        if (!users.empty())
            SelectUser(*users.front());
        else
            UpdateUserInfo();
    }
    ShowNode(allianceShareTransform.Get(), !Shared());
    LayOutSections();
}

void ScoutPopupMenu::UpdateTileInformation() {
    if (ReportPopupTileInfo* tile = tileInfo.Get(); tile != nullptr && report)
        tile->Set(scoutType, *report, SendTime());
}

void ScoutPopupMenu::UpdateUserList() {
    ReportPopupUserList* strip = userList.Get();
    // Unknown reinforcements keep the strip in view with its "not identified" text. That differs
    // from a strip with nothing to choose, which is hidden below.
    if (!CanShowReinforcements()) {
        if (strip != nullptr) {
            strip->SetVisible(true);
            strip->ShowUnidentified();
        }
        return;
    }
    if (strip != nullptr) strip->ShowContents();
    const auto users = GetScoutedUsers();
    const bool city = IsCityReport();
    // A city's owner always takes a row, so one reinforcement already makes two. Elsewhere a
    // single participant needs no strip, as the sections show him anyway.
    const bool shown = city ? !users.empty() : users.size() >= 2;
    if (strip != nullptr) strip->SetVisible(shown);
    if (!shown) return;
    auto rows = std::make_shared<std::vector<DetailReportUserDataPtr>>();
    Motor::Ref<ScoutPopupMenu> self(this);
    auto add = [&](DetailReportUserDataPtr row) {
        // The row holds this action, so the action holds the row only weakly; a strong pointer
        // would make the row keep itself alive. The reference to the popup is tested on the click
        // as well.
        std::weak_ptr<DetailReportUserData> weak = row;
        row->SelectAction = [self, weak] {
            if (self && weak.lock()) self->SelectUser(weak.lock());
        };
        rows->push_back(std::move(row));
    };
    // The owner goes first because UpdateUI draws him first.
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
    // The first row is marked without going through SelectUser, since UpdateUI draws that
    // participant itself. As it is also currentData, a click on it changes nothing.
    if (!rows->empty()) rows->front()->IsSelected = true;
    currentData = rows->empty() ? nullptr : rows->front();
    // Handed over after the mark is set, so the first drawing already shows it.
    SetUserRows(rows);
}

void ScoutPopupMenu::SelectUser(const DetailReportUserDataPtr& data) {
    // A click on the selected row is ignored, which spares rebuilding the sections.
    if (!data || data == currentData) return;
    // The old mark is cleared before currentData moves on, otherwise two rows would show as
    // selected.
    if (currentData) currentData->IsSelected = false;
    currentData = data;
    data->IsSelected = true;
    if (data->ScoutedCity) {
        SelectUser(*data->ScoutedCity);
    } else if (data->ScoutedUser) {
        SelectUser(*data->ScoutedUser);
    } else {
        // A row without a source clears the participant, which hides his sections.
        factor = nullptr;
        UpdateUserInfo();
    }
    RedrawUserRows();
}

void ScoutPopupMenu::SelectUser(const Model::Mails::ScoutedCity& city) {
    // Building the city's type is what makes IsSelectedCityOwner true for the sections drawn next.
    factor = std::make_shared<ScoutedCityUIFactor>(city, SendTime());
    UpdateUserInfo();
}

void ScoutPopupMenu::SelectUser(const Model::Mails::ScoutedUser& user) {
    factor = std::make_shared<ScoutedUserUIFactor>(user, SendTime());
    UpdateUserInfo();
}

// Redraws what depends on the selected participant. With no `factor` each of these sections hides
// itself; the layout comes last because the others change heights.
void ScoutPopupMenu::UpdateUserInfo() {
    UpdateProfile();
    UpdateResources();
    UpdateTroops();
    UpdateHeroes();
    UpdateBuffInfo();
    LayOutSections();
}

void ScoutPopupMenu::UpdateProfile() {
    ReportPopupPlayerInfo* player = playerInfo.Get();
    if (player == nullptr || !report) return;
    const bool owner = IsSelectedCityOwner();
    player->Set(factor.get(), report->Coordinate(), owner,
                owner || !IsCityReport() || CheckStatus(WatchableLevel::ShowLordNameAndCastleLevel),
                CheckStatus(WatchableLevel::ShowDurability));
}

void ScoutPopupMenu::UpdateResources() {
    if (ReportPopupResourceInfo* resources = resourceInfo.Get()) resources->Set(factor.get());
}

void ScoutPopupMenu::UpdateTroops() {
    ReportPopupMilitaryInfo* military = militaryInfo.Get();
    if (military == nullptr || !report) return;
    const bool target = IsTarget();
    // Two thresholds apply. Below the rough one the troops are not identified, from there up to
    // the exact one the rows show bounds, and from the exact one on real counts; the second test
    // is negated because Set asks whether to be rough.
    military->Set(
        *report, factor.get(),
        CheckStatus(target ? WatchableLevel::RoughlyTargetTroop : WatchableLevel::RoughlyReinforcementTroop),
        !CheckStatus(target ? WatchableLevel::ShowTargetTroop : WatchableLevel::ShowReinforcementTroop));
}

void ScoutPopupMenu::UpdateHeroes() {
    ReportPopupHeroList* heroes = heroList.Get();
    if (heroes == nullptr) return;
    heroes->SetVisible(factor != nullptr);
    if (!factor) return;
    // Cleared before the threshold is tested, so an unidentified list holds no rows of the
    // participant shown before.
    heroes->Clear();
    if (!CheckStatus(IsTarget() ? WatchableLevel::ShowTargetHero : WatchableLevel::ShowReinforcementHero)) {
        heroes->ShowUnidentified();
        return;
    }
    heroes->ShowContents();
    // Only the owner has a known number of available heroes. With 0 the bar shows the count alone.
    const int32_t available =
        IsSelectedCityOwner() && report->ScoutedCity() ? report->ScoutedCity()->AvailableHeroCount() : 0;
    heroes->SetHeroCount(static_cast<int32_t>(factor->Heroes.size()), available);
    SetHeroList(std::vector<std::shared_ptr<const Model::World::HeroAppearance>>(factor->Heroes.begin(),
                                                                                 factor->Heroes.end()));
}

void ScoutPopupMenu::UpdateBuffInfo() {
    ReportPopupBuffList* buffs = buffList.Get();
    if (buffs == nullptr) return;
    buffs->SetVisible(factor != nullptr);
    if (!factor) return;
    // Removes ability rows and modifier lines alike, as both are added to the same contents.
    buffs->ClearBuffList();
    if (!CheckStatus(IsTarget() ? WatchableLevel::ShowTargetBuff : WatchableLevel::ShowReinforcementBuff)) {
        buffs->ShowUnidentified();
        return;
    }
    buffs->ShowContents();
    // The ability rows come first and the single modifiers are appended under them, so the two
    // calls keep this order.
    AddBuffRows(&factor->DefaultModifierValues, &factor->AdditionalModifierValues);
    buffs->AddModifierLines(factor->AdditionalModifierValues);
}

void ScoutPopupMenu::OnShareReport() {
    const auto& user = Game().CurrentUser();
    // Sharing goes to the alliance, so a player without one gets a notice, if the presenter can
    // show it, and nothing is sent.
    if (!user || user->Alliance().AllianceID() == 0) {
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::NoJoinAllianceChat, std::string(), std::string(),
                                         0);
        return;
    }
    // Only the mail's id is sent, not the report.
    if (Mail()) Game().Chat().SendShareSoutReport(Mail()->ID());
}

// ---- The detailed battle report ----

void UIPVPDetailBattleReportPopupMenu::LoadComponent() {
    // The base finds the troop blocks that the lookups below start from.
    AbstractReportDetailPopupMenu::LoadComponent();
    if (Motor::Transform* block = totalTroopInfo.Get())
        if (Motor::Transform* contents = block->Find("Contents/Text_Bg/Contents")) {
            auto number = [this, contents](const char* group) -> Label* {
                // Only the labels of this block are wanted here, so the search starts at its own
                // contents.
                Motor::Transform* node = contents->Find(group);
                return node != nullptr ? FindLabel("Num", node) : nullptr;
            };
            // The groups stand in the order total, killed, dead, wounded, which is not the
            // parameter order of SetTotalTroopCountResult.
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

// The reverse of the scout popup: the troop totals, the table per troop and the lost power show,
// while sharing, resources and the scouts' troop list do not.
void UIPVPDetailBattleReportPopupMenu::SetupVisible() {
    ShowNode(totalTroopInfo.Get(), true);
    ShowNode(lostPowerTransform.Get(), true);
    ShowNode(eachTroopInfoTransform.Get(), true);
    ShowNode(allianceShareTransform.Get(), false);
    if (ReportPopupResourceInfo* resources = resourceInfo.Get()) resources->SetVisible(false);
    if (ReportPopupMilitaryInfo* military = militaryInfo.Get()) military->SetVisible(false);
}

void UIPVPDetailBattleReportPopupMenu::UpdateUI(const MailPtr& shown) {
    AbstractReportDetailPopupMenu::UpdateUI(shown);
    if (ReportPopupTileInfo* tile = tileInfo.Get()) tile->SetVisible(false);
    ReportPopupUserList* strip = userList.Get();
    // UserGroup has to be set before this runs. Without it the mail is taken as a fight against a
    // hell gate, which has no participants to list.
    if (!UserGroup) {
        if (strip != nullptr) strip->SetVisible(false);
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
    // The strip is of use only with two or more participants to choose from.
    if (strip != nullptr) strip->SetVisible(users.size() > 1);
    if (users.empty()) {
        LogAssist::Error("====== Error - UIPVPDetailBattleReportPopupMenu - (the side holds no user)");
        return;
    }
    // A lone participant is drawn directly, without rows or a selection.
    if (users.size() == 1) {
        SelectUser(*users.front());
        return;
    }
    if (strip != nullptr) strip->ShowContents();
    auto rows = std::make_shared<std::vector<DetailReportUserDataPtr>>();
    Motor::Ref<UIPVPDetailBattleReportPopupMenu> self(this);
    for (const auto& user : users) {
        auto row = std::make_shared<DetailReportUserData>();
        row->BattleUser = user;
        // Held weakly for the same reason as in the scout popup: the row must not own itself
        // through its action.
        std::weak_ptr<DetailReportUserData> weak = row;
        row->SelectAction = [self, weak] {
            if (self && weak.lock()) self->SelectUser(weak.lock());
        };
        rows->push_back(row);
    }
    // Forgets the row of the side drawn before, so SelectUser has nothing old to unmark.
    currentData = nullptr;
    SetUserRows(rows);
    // The rows are in the strip by now; this marks the first one, fills the sections and redraws
    // the strip.
    SelectUser(rows->front());
}

void UIPVPDetailBattleReportPopupMenu::SelectUser(const DetailReportUserDataPtr& data) {
    if (!data || data == currentData) return;
    if (currentData) currentData->IsSelected = false;
    currentData = data;
    data->IsSelected = true;
    // Resolves to the overload that fills the sections; this one only moves the selection.
    if (data->BattleUser) SelectUser(*data->BattleUser);
    RedrawUserRows();
}

void UIPVPDetailBattleReportPopupMenu::SelectUser(const Model::Mails::BattleUser& user) {
    ReportPopupBuffList* buffs = buffList.Get();
    // Shown again here, because a hell gate's report hides this section.
    if (buffs != nullptr) buffs->SetVisible(true);
    if (ReportPopupPlayerInfo* player = playerInfo.Get()) player->Set(user);
    SetText(lostPowerLabel.Get(), UITextExtension::AsCommaString(user.LostPower()));
    SetTotalTroopCountResult(user.TotalTroopCount(), user.WoundedCount(), user.DeadCount(),
                             user.KilledCount());
    // A battle's sides are known whole: the hero section shows its rows, never the scout's "not identified".
    if (ReportPopupHeroList* heroes = heroList.Get()) {
        heroes->ShowContents();
        heroes->Clear();
        // A battle's report gives no number of available heroes, so the count stands alone.
        heroes->SetHeroCount(user.Heroes() ? user.Heroes()->Count() : 0, 0);
    }
    std::vector<std::shared_ptr<const Model::Hero>> seen;
    if (const auto& heroes = user.Heroes())
        for (const auto& [id, hero] : *heroes)
            seen.push_back(hero);
    SetHeroList(seen);
    // AddTroopInfo only appends, so the former participant's rows have to go first.
    ClearEachTroopInfoList();
    if (const auto& totals = user.TotalTroops()) {
        // Copied into a vector, because the rows are wanted in another order than the table's.
        std::vector<std::pair<int32_t, int32_t>> troops(totals->begin(), totals->end());
        auto key = [](int32_t troopID) {
            const auto troop = Model::Troop::Get(troopID);
            // The tier is negated so that an ascending sort puts the highest first: tier 3 gives
            // -3 and comes before tier 1 with -1. A troop the table lacks gets 0 and follows those
            // with a tier. Equal tiers go by category.
            return std::make_pair(troop ? -troop->Tier() : 0,
                                  troop ? static_cast<int32_t>(troop->Category()) : 0);
        };
        std::stable_sort(troops.begin(), troops.end(),
                         [&](const auto& a, const auto& b) { return key(a.first) < key(b.first); });
        for (const auto& [troopID, total] : troops)
            AddTroopInfo(troopID, total, CountIn(user.Wounded(), troopID, "wounded"),
                         CountIn(user.Dead(), troopID, "dead"), 0);
    }
    if (buffs != nullptr) {
        buffs->ShowContents();
        buffs->ClearBuffList();
    }
    // Either map may be null here; its values then count as 0.
    AddBuffRows(user.DefaultModifierValues().get(), user.AdditionalModifierValues().get());
    LayOutSections();
}

void UIPVPDetailBattleReportPopupMenu::Select(const Model::Mails::HellGateReport& report) {
    if (ReportPopupPlayerInfo* player = playerInfo.Get()) player->Set(report);
    SetText(lostPowerLabel.Get(), UITextExtension::AsCommaString(report.HellGateLostPower()));
    // A gate's troops are counted as dead or surviving only, so the wounded are passed as 0.
    SetTotalTroopCountResult(report.HellGateTotalTroopCount(), 0, report.HellGateDeadCount(),
                             report.HellGateKilledCount());
    if (ReportPopupHeroList* heroes = heroList.Get()) {
        heroes->ShowContents();
        heroes->Clear();
        heroes->SetHeroCount(0, 0);
    }
    // An empty list still has to be set, as this is what brings up the "no heroes" line.
    SetHeroList(std::vector<std::shared_ptr<const Model::World::HeroAppearance>>());
    ClearEachTroopInfoList();
    // The gate's troops come from the table and only the dead from the report, so a gate the table
    // lacks gets no rows.
    if (const auto gate = Model::HellGate::Get(report.HellGateID()))
        for (const auto& troop : gate->Troops()) {
            if (!troop) continue;
            // Stays 0 when the report has no entry for the troop, which here means no losses and
            // is not logged.
            int32_t dead = 0;
            if (report.Dead()) report.Dead()->TryGetValue(troop->TroopID(), dead);
            AddTroopInfo(troop->TroopID(), troop->TroopCount(), 0, dead, 0);
        }
    if (ReportPopupBuffList* buffs = buffList.Get()) {
        // A gate has no bonuses to show: the rows go and the section is hidden until a participant
        // is selected.
        buffs->ClearBuffList();
        buffs->SetVisible(false);
    }
    LayOutSections();
}

void UIPVPDetailBattleReportPopupMenu::SetTotalTroopCountResult(int32_t total, int32_t wounded, int32_t dead,
                                                                int32_t killed) {
    SetText(totalTroopCountLabel.Get(), Number(total));
    SetText(woundedTroopCountLabel.Get(), Number(wounded));
    SetText(deadTroopCountLabel.Get(), Number(dead));
    SetText(killTroopCountLabel.Get(), Number(killed));
    // The survivors are not passed in but worked out: 1000 in all with 200 wounded and 50 dead
    // leave 750.
    SetText(survivedTroopCountLabel.Get(), Number(total - wounded - dead));
}

void UIPVPDetailBattleReportPopupMenu::ClearEachTroopInfoList() {
    Motor::Transform* list = eachTroopListTransform.Get();
    if (list == nullptr) return;
    for (int i = list->childCount() - 1; i >= 0; --i) {
        Motor::Transform* child = list->GetChild(i);
        // Detached at once, so the child count that AddTroopInfo takes its height from covers only
        // the new rows.
        child->SetParent(nullptr);
        Motor::Object::Destroy(child->gameObject());
    }
    // With no rows the least height of 96 remains; there is no header to add.
    FitListHeight(eachTroopInfoTransform.Get(), 0, 90.0f, 0.0f, 96.0f);
}

void UIPVPDetailBattleReportPopupMenu::AddTroopInfo(int32_t troopID, int32_t total, int32_t wounded,
                                                    int32_t dead, int32_t killed) {
    Motor::Transform* list = eachTroopListTransform.Get();
    if (list == nullptr) return;
    Motor::Transform* row = AssetAssist::Instantiate(TroopRowPath, list);
    if (row == nullptr) return;
    // Grows with each row: one needs 1 * 96 + 6 = 102, two need 198. The new row is already among
    // the children.
    FitListHeight(eachTroopInfoTransform.Get(), list->childCount(), 90.0f, 0.0f, 96.0f);
    auto number = [this, row](const char* group, int32_t value) {
        if (Motor::Transform* node = row->Find(group)) SetText(FindLabel("Num", node), Number(value));
    };
    // The columns stand in the order total, killed, dead, survived, wounded, so they must not be
    // matched to the parameters by position.
    number("Text1", total);
    number("Text2", killed);
    number("Text3", dead);
    number("Text4", total - wounded - dead);
    number("Text5", wounded);
    // A troop no longer in the table still gets its numbers, while its name and pictures stay as
    // the prefab has them.
    if (const auto troop = Model::Troop::Get(troopID)) {
        if (Label* name = FindLabel("Name", row)) name->SetLabel(troop->Name());
        // The troop's picture and its tier's mark beside the name, where a blank white square stood.
        if (Motor::Transform* icon = row->Find("Icon")) {
            if (Image* picture = FindImage(icon)) picture->SetImage(AssetAssist::LoadTroopIcon(*troop));
            if (Image* tier = FindImage("Image", icon))
                tier->SetImage(AssetAssist::LoadTierIcon(troop->Tier()));
        }
    }
}

// ---- the scout report's equipment row ----

void UIScoutEquipmentItem::Awake() {
    UIMonoObject::Awake();
    icon = FindImage("Icon", transform());
    if (Motor::Transform* name = FindChild("Name", transform())) {
        // The text may sit on a node below "Name", so the label is looked up from wherever the
        // text is found.
        Motor::Text* text = name->GetComponentInChildren<Motor::Text>(true);
        if (text != nullptr) equipmentName = FindLabel(text->transform());
    }
    description = FindChild("Text_Content", transform());
}

void UIScoutEquipmentItem::Setup(const AssetAssist::Sprite& iconImage, const std::string& name) {
    // The caches are filled in Awake alone, so a Setup before it would find nothing to write to.
    if (Image* image = icon.Get()) image->SetImage(iconImage);
    if (Label* label = equipmentName.Get()) label->SetLabel(name);
}

void ScoutPopupMenu::UpdateLayout() {
    // Both steps work from the report that UpdateUI kept. With none, the tile section is left
    // alone and the strip reads as not identified.
    UpdateTileInformation();
    UpdateUserList();
}

} // namespace Tarnwick::Skarvo::Client
