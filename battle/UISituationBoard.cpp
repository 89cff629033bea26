/*
 * Shows who takes part in the replayed battle as a tree: an item per side, a row per player in it,
 * and an element per troop kind in the row. AddedUnitCount passes a count down that tree and
 * creates what is lacking on the way; SubtractUnitCount takes the same path but creates nothing.
 * Each new node needs its LoadUI call before it is filled, since that finds the labels and icons.
 * Totals change at once, while an element's number runs toward its target in Update. Additions
 * only flag the layout, which LateUpdate rebuilds.
 */
#include "battle/UISituationBoard.h"

#include "battle/ReplayModel.h"

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/TextKey.h"
#include "data/Troop.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UIPrefabInstantiator.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::string Grouped(int64_t value) {
    return CultureNumber::Format(value, "N0");
}
} // namespace

// ---- UITroopInformationElement ----

void UITroopInformationElement::LoadUI() {
    // The shown number starts at 0, so the first count of a new element runs up from there.
    TroopCount = 0;
    CategoryIcon = FindImage("Icon", transform());
    TierIcon = FindImage("Grade", transform());
    Count = FindLabel("Num", transform());
}

void UITroopInformationElement::UpdateTroopInformation(int32_t troopID, const std::string& iconName) {
    // Set before the troop lookup, so an unknown id still gets its category icon and lacks only
    // the tier icon.
    if (Image* icon = CategoryIcon.Get()) icon->SetImage(AssetAssist::LoadIcon(iconName));
    const auto troop = Model::Troop::Get(troopID);
    if (!troop) {
        LogAssist::Error(StringFormat::Format("Faild Get Troop Data. (ID : {0})", {troopID}));
        return;
    }
    if (Image* tier = TierIcon.Get()) tier->SetImage(AssetAssist::LoadTierIcon(troop->Tier()));
}

void UITroopInformationElement::Update() {
    Label* label = Count.Get();
    if (label == nullptr) return;
    // TroopCount is the number on show and LerpCount the one it steps toward, by a factor of ten
    // times the frame time.
    TroopCount = StepCountToward(TroopCount, LerpCount, Motor::Time::deltaTime() * 10.0f);
    label->SetLabel(Grouped(TroopCount));
}

// ---- UIUserItem ----

void UIUserItem::LoadUI() {
    Motor::Transform* profile = FindChild("Profile_Group", transform());
    // Without the profile group the labels stay unset; the methods that write them test each one
    // first.
    if (profile != nullptr) {
        UserName = FindLabel("UserName", profile);
        TroopCount = FindLabel("Num", profile);
        if (Motor::Transform* location = FindChild("Location", profile))
            Location = FindLabel("Text_Location", location);
    }
    TroopListParent = FindChild("TroopList", transform());
    CurrentTroopCount = 0;
}

// Adds count to the player's total and to the element of this troop kind, which is created on its
// first use.
void UIUserItem::AddUnitCount(const std::string& userName, const std::string& iconName, int32_t troopID,
                              int32_t count, Model::World::Coordinate location) {
    UITroopInformationElement* element = nullptr;
    if (auto found = troopInformations.find(troopID); found != troopInformations.end())
        element = found->second.Get();
    // Also covers an entry whose element no longer exists: the new one takes its place under the
    // same id.
    if (element == nullptr) {
        Motor::Transform* parent = TroopListParent.Get() != nullptr ? TroopListParent.Get() : transform();
        element = AssetAssist::Instantiate<UITroopInformationElement>(ElementPath, parent);
        if (element != nullptr) {
            // Must precede UpdateTroopInformation, which writes to the icons found here.
            element->LoadUI();
            troopInformations[troopID] = element;
            element->UpdateTroopInformation(troopID, iconName);
        }
    }
    if (Label* name = UserName.Get()) name->SetLabel(userName);
    // The total grows even when no element could be created, so it still covers that troop kind.
    CurrentTroopCount += count;
    if (Label* total = TroopCount.Get()) total->SetLabel(Grouped(CurrentTroopCount));
    // The replay knows no place for its players (the board is given none): the location row then stays
    // hidden rather than reading "(-1, -1)".
    if (Label* where = Location.Get()) {
        const bool known = location != Model::World::Coordinate::Invalid();
        // The label's parent is switched, so whatever else stands in the location row goes with
        // it.
        if (Motor::Transform* row = where->transform()->parent()) row->gameObject()->SetActive(known);
        if (known) where->SetLabel(StringFormat::Format("({0}, {1})", {location.X, location.Y}));
    }
    // Reached by new and existing elements alike, so creating an element must not count the troops
    // itself.
    if (element != nullptr) element->Inclease(count);
}

// A troop kind that was never added is ignored before the total is touched, so losses only come
// off kinds that were counted in.
void UIUserItem::SubtractUnitCount(int32_t troopID, int32_t count) {
    auto found = troopInformations.find(troopID);
    if (found == troopInformations.end()) return;
    CurrentTroopCount -= count;
    if (Label* total = TroopCount.Get()) total->SetLabel(Grouped(CurrentTroopCount));
    if (UITroopInformationElement* element = found->second.Get()) element->Declease(count);
}

// ---- UISituationItem ----

void UISituationItem::LoadUI() {
    if (Motor::Transform* title = FindChild("TitleBar", transform())) {
        Description = FindLabel("GuildName", title);
        Count = FindLabel("Num", title);
    }
    Motor::GameObject* row = nullptr;
    // The row template comes from the placeholder's instance, or else from a UserItem node laid
    // out in place.
    if (auto* placeholder = gameObject()->GetComponent<UIPrefabInstantiator>()) row = placeholder->Instance();
    if (row == nullptr)
        if (Motor::Transform* inPlace = FindChild("UserItem", transform())) row = inPlace->gameObject();
    if (row != nullptr) {
        ItemPrefab = row->GetOrAddComponent<UIUserItem>();
        // The template is only copied, so it stays hidden; AddUnitCount activates each copy.
        row->SetActive(false);
    }
}

// Keeps one row per user id. Without a template no row is made, but the title and the player count
// are still written.
void UISituationItem::AddUnitCount(int32_t userID, const std::string& userName, const std::string& iconName,
                                   int32_t troopID, int32_t count, const std::string& guildName,
                                   Model::World::Coordinate location) {
    UIUserItem* row = nullptr;
    if (auto found = userItems.find(userID); found != userItems.end()) row = found->second.Get();
    if (row == nullptr && ItemPrefab.Get() != nullptr) {
        row = Motor::Object::Instantiate(ItemPrefab.Get(), transform());
        row->LoadUI();
        userItems[userID] = row;
        // The size is read after the row was stored and so includes it: user 7 named Ann in the
        // first row gives 7_Ann_1_.
        row->gameObject()->SetName(
            StringFormat::Format("{0}_{1}_{2}_", {userID, userName, static_cast<int32_t>(userItems.size())}));
        row->gameObject()->SetActive(true);
    }
    if (row != nullptr) row->AddUnitCount(userName, iconName, troopID, count, location);
    if (Label* title = Description.Get()) title->SetLabel(guildName);
    // Counts players, not troops. Subtracting removes no row, so a player who has lost everything
    // is still counted.
    if (Label* players = Count.Get()) players->SetLabel(Grouped(static_cast<int64_t>(userItems.size())));
}

// The result tells whether this side has a row for the player; it is true even if the row does not
// know the troop kind.
bool UISituationItem::SubtractUnitCount(int32_t userID, int32_t troopID, int32_t count) {
    auto found = userItems.find(userID);
    if (found == userItems.end() || found->second.Get() == nullptr) return false;
    found->second.Get()->SubtractUnitCount(troopID, count);
    return true;
}

// ---- UISituationBoard ----

void UISituationBoard::LoadUI() {
    if (Motor::Transform* contents = FindChild("02_Contents", transform())) {
        if (Motor::Transform* textBg = FindChild("Text_bg", contents)) {
            JoinusCount = FindLabel("Num", textBg);
            // Reads 0 until the first AddedUnitCount writes the number of players.
            if (Label* count = JoinusCount.Get()) count->SetLabel("0");
        }
        ScrollView = FindChild("Scroll View", contents);
        if (ScrollView.Get() != nullptr) ScrollItemParent = FindChild("Content", ScrollView.Get());
    }
    // The confirm button and the close button do the same thing.
    if (Motor::Transform* buttons = FindChild("03_Btn", transform()))
        if (Button* confirm = FindButton("01_Confirm", buttons))
            confirm->SetAction([this](void*, EventArgs<>&) { OnClickClose(); });
    if (Button* close = FindButton("btn_Close", transform()))
        close->SetAction([this](void*, EventArgs<>&) { OnClickClose(); });
}

// Null means that the side has had no troops added yet, or that its item is gone.
UISituationItem* UISituationBoard::Item(bool isOffense) const {
    auto found = items.find(isOffense);
    return found != items.end() ? found->second.Get() : nullptr;
}

void UISituationBoard::AddedUnitCount(bool isOffense, int32_t userID, const std::string& userName,
                                      const std::string& iconName, int32_t troopID, int32_t count,
                                      const std::string& guildName) {
    UISituationItem* item = Item(isOffense);
    if (item == nullptr) {
        // Falls back to the board itself when the scroll content was not found.
        Motor::Transform* parent = ScrollItemParent.Get() != nullptr ? ScrollItemParent.Get() : transform();
        item = AssetAssist::Instantiate<UISituationItem>(situationItemPath, parent);
        // Leaves before anything is counted or flagged, so a failed load changes nothing on the
        // board.
        if (item == nullptr) return;
        item->LoadUI();
        items[isOffense] = item;
    }
    // A side without a guild name is titled by its part in the battle.
    const std::string title =
        guildName.empty() ? TextKey::Get(isOffense ? "BattleReplayAttackers" : "BattleReplayDefenders")
                          : guildName;
    item->AddUnitCount(userID, userName, iconName, troopID, count, title,
                       Model::World::Coordinate::Invalid());
    // Only flagged here, so many additions in one frame cost a single rebuild.
    layoutDirty = true;
    // The board's head counts the players of both sides.
    size_t players = 0;
    // Adds up the rows of each side: 3 attackers and 2 defenders give 5. Someone with a row on
    // both sides counts twice.
    for (auto& [side, held] : items)
        if (UISituationItem* i = held.Get()) players += i->userItems.size();
    if (Label* joined = JoinusCount.Get())
        joined->SetLabel(TextKey::Get("BattleReplayPlayers", {FormatArg(static_cast<int64_t>(players))}));
}

void UISituationBoard::LateUpdate() {
    // While the board is hidden the flag stays set, so additions made in the meantime are laid out
    // once it is shown.
    if (!layoutDirty || !gameObject()->activeInHierarchy()) return;
    // The sides stack down the board, each its players' rows, each row its troop kinds side by side.
    if (auto* content = dynamic_cast<Motor::RectTransform*>(ScrollItemParent.Get()))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    layoutDirty = false;
}

// Takes from one side only and does nothing if that side has no item. No row comes or goes, so the
// layout is not flagged.
void UISituationBoard::SubtractUnitCount(bool isOffense, int32_t userID, int32_t troopID, int32_t count,
                                         const std::string&) {
    if (UISituationItem* item = Item(isOffense)) item->SubtractUnitCount(userID, troopID, count);
}

// For callers that do not know the side: each item is asked, and one without a row for the player
// ignores the call.
void UISituationBoard::SubtractUnitCount(int32_t userID, int32_t troopID, int32_t count, const std::string&) {
    for (auto& [side, item] : items)
        if (UISituationItem* i = item.Get()) i->SubtractUnitCount(userID, troopID, count);
}

} // namespace Tarnwick::Skarvo::Client
