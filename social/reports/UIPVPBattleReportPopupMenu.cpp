/*
 * Fills the popup from a battle report, turning its winner and loser into an own side and an other
 * side as seen by the report's owner. LoadComponent looks up the nodes and wires the buttons;
 * UpdateUI passes the mail's report to ShowBattleReport, which first lets SetBattleResult set ally
 * and opponent and then picks panels, buttons and visible sections from them. The layout depends
 * on the tile: a throne, an alliance building or anything else, where a large power gap hides
 * details from an attacker. Button handlers run later and read the stored sides, battle id and
 * Mail(). Update keeps the bleeding countdown moving.
 */
#include "social/reports/UIPVPBattleReportPopupMenu.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/ChatController.h"
#include "controllers/GameController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Monster.h"
#include "data/TextKey.h"
#include "data/TileFamily.h"
#include "data/ToastTrait.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "model/records/BattleReport.h"
#include "model/records/BattleUserGroup.h"
#include "model/records/Mail.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/HeroAppearance.h"
#include "social/reports/ReportReplay.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::Mails::BattleReport;
using Model::Mails::BattleUserGroup;

namespace {

// Accepts null so that callers can pass the result of a label lookup straight in; a prefab without
// that label simply shows nothing.
void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

// A missing group or a group without a user table counts as not containing the user, which sends
// SetBattleResult on to its next test.
bool Contains(const UIPVPBattleReportPopupMenu::GroupPtr& group, int32_t userID) {
    return group && group->Users() && group->Users()->ContainsKey(userID);
}

std::shared_ptr<PVPBattleInformationFactor> PlayerPanel(const BattleUserGroup& group, bool known) {
    const auto& user = group.RepresentativeUser();
    const int32_t users = group.Users() ? static_cast<int32_t>(group.Users()->Count()) : 0;
    auto count = [known](int32_t value) { return known ? value : -1; };
    return std::make_shared<PVPBattleInformationFactor>(
        user ? user->Name().value_or(std::string()) : std::string("???"), user ? user->AllianceID() : 0,
        user ? user->IconIndex() : 0, user ? user->CastleLevel() : 0,
        user ? user->Coordinate() : Model::World::Coordinate(), users, count(group.HeroCount()),
        count(group.TotalTroopCount()), count(group.DeadCount()), count(group.WounedCount()),
        count(group.RemainCount()), known ? group.LostPower() : -1, 0, 0, 0);
}

// The side's panel when its group is missing: every count unknown.
std::shared_ptr<PVPBattleInformationFactor> UnknownPanel() {
    return std::make_shared<PVPBattleInformationFactor>("???", 0, 0, 0, Model::World::Coordinate(), -1, -1,
                                                        -1, -1, -1, -1, -1, 0, 0, 0);
}

// Stands between the nullable sides and PlayerPanel, which takes a reference: a missing side is
// logged and drawn from UnknownPanel instead of being dereferenced.
std::shared_ptr<PVPBattleInformationFactor> PanelOf(const UIPVPBattleReportPopupMenu::GroupPtr& group,
                                                    bool known) {
    if (!group) {
        LogAssist::Error("====== Error - UIPVPBattleReportPopupMenu - (a side of the report is missing)");
        return UnknownPanel();
    }
    return PlayerPanel(*group, known);
}

// Puts the building where a player would stand: its name, its level in the castle level argument,
// the defeated alliance's id and the flag ids from the report. A null counts group means nobody
// defended, so the figures are 0 and not the -1 used for unknown ones.
std::shared_ptr<PVPBattleInformationFactor>
BuildingPanel(const BattleReport& report, const Model::AllianceBuilding& building,
              const UIPVPBattleReportPopupMenu::GroupPtr& counts) {
    const int32_t users = counts && counts->Users() ? static_cast<int32_t>(counts->Users()->Count()) : 0;
    return std::make_shared<PVPBattleInformationFactor>(
        building.Name(), report.DefeatAllianceID(), 0, building.Level(), report.AllianceBuildingCoordinate(),
        counts ? users : 0, counts ? counts->HeroCount() : 0, counts ? counts->TotalTroopCount() : 0,
        counts ? counts->DeadCount() : 0, counts ? counts->WounedCount() : 0,
        counts ? counts->RemainCount() : 0, counts ? counts->LostPower() : 0, report.FlagShapeID(),
        report.FlagColorID(), report.FlagMarkID());
}

} // namespace

// Gives null for a node the prefab lacks, so each caller tests the result before switching it on
// or off.
Motor::GameObject* UIPVPBattleReportPopupMenu::Node(const UICache<Motor::Transform>& node) const {
    return node.Get() != nullptr ? node.Get()->gameObject() : nullptr;
}

// Every lookup may fail without stopping the rest: children are searched only under a parent that
// was found, and the display code tests each cached node again before use.
void UIPVPBattleReportPopupMenu::LoadComponent() {
    AbstractMailUI::LoadComponent();
    victoryTitle = FindChild("Victory_Icon", transform());
    defeatTitle = FindChild("Defeat_Icon", transform());
    if (Motor::Transform* content = FindChild("Content", transform())) {
        if (Motor::Transform* me = FindChild("Me", content))
            allyInformation = me->gameObject()->GetOrAddComponent<UIPVPBattleReportInformation>();
        if (Motor::Transform* other = FindChild("Opposite", content))
            opponentInformation = other->gameObject()->GetOrAddComponent<UIPVPBattleReportInformation>();
    }
    if (Motor::Transform* dragon = FindChild("Group_Dragon", transform())) {
        spiritMaximumTransform = FindChild("Text2", dragon);
        spiritCountLabel = FindLabel("Text", dragon);
        // Clears the prefab's placeholder text, since ShowBattleReport writes this label only when
        // the report holds a record for the owner.
        SetText(spiritCountLabel.Get(), "");
    }
    if (Motor::Transform* resource = FindChild("Resource", transform())) {
        resourceInformationTransform = resource;
        auto row = [resource](const char* name) -> UIPVPTakeResorce* {
            Motor::Transform* node = resource->Find(name);
            return node != nullptr ? node->gameObject()->GetOrAddComponent<UIPVPTakeResorce>() : nullptr;
        };
        // The rows follow the prefab's order of food, iron, wood, mana. Swapping two names here
        // would put one resource's amounts beside another's icon.
        takeFoodInformation = row("Group_1");
        takeIronInformation = row("Group_2");
        takeWoodInformation = row("Group_3");
        takeManaInformation = row("Group_4");
    }
    if (Motor::Transform* buttons = FindChild("Buttons", transform())) {
        if (Motor::Transform* left = FindChild("01_Btn", buttons)) {
            leftRedButton = FindChild("Btn1", left);
            leftBlueButton = FindChild("Btn2", left);
        }
        if (Motor::Transform* right = FindChild("02_Btn", buttons)) {
            rightRedButton = FindChild("Btn1", right);
            rightBlueButton = FindChild("Btn2", right);
        }
    }
    // The handler captures this and picks the side when clicked, not when wired, so it opens the
    // group of whichever report was shown last. Both colours of a side get the same action because
    // SetButtons shows one or the other.
    auto detail = [this](const UICache<Motor::Transform>& node, bool left) {
        if (node.Get() == nullptr) return;
        if (Button* button = FindButton(node.Get())) {
            button->SetAction([this, left](void*, EventArgs<>&) {
                if (DetailOpen) DetailOpen(Mail(), left ? ally : opponent);
            });
        }
    };
    detail(leftRedButton, true);
    detail(leftBlueButton, true);
    detail(rightRedButton, false);
    detail(rightBlueButton, false);
    if (Motor::Transform* scroll = FindChild("Scroll View", transform())) {
        if (Button* share = FindButton("Btn_1", scroll)) {
            worldShareButton = share->transform();
            share->SetAction([this](void*, EventArgs<>&) { TryWorldSharing(); });
        }
        if (Button* share = FindButton("Btn_2", scroll)) {
            allianceShareButton = share->transform();
            share->SetAction([this](void*, EventArgs<>&) { OnShareAlliance(); });
        }
        if (Button* replay = FindButton("Btn_3", scroll)) {
            replayButton = replay->transform();
            replay->SetAction([this](void*, EventArgs<>&) { OnClickReplay(); });
        }
    }
    if (Motor::Transform* heroes = FindChild("Group_Hero", transform())) {
        captivesParentTransform = heroes;
        captivesTransform = FindChild("Content", heroes);
    }
    if (Motor::Transform* life = FindChild("Group_LordLife", transform())) {
        targetHPTransform = life;
        targetHPTitleLabel = FindLabel("LordStaminaTitle", life);
        targetHPLabel = FindLabel("Life_Num", life);
        if (Motor::Transform* hemorrhage = FindChild("Hemorrhage", life)) {
            lordBleedingHPTransform = hemorrhage;
            lordBleedingHPLabel = FindLabel("Text", hemorrhage);
        }
    }
    groupText = FindChild("GroupText", transform());
}

// The mail must not be null. One that carries no battle report leaves the popup's contents as they
// were.
void UIPVPBattleReportPopupMenu::UpdateUI(const MailPtr& shown) {
    if (const auto& report = shown->BattleReport()) ShowBattleReport(*report);
}

// Integer division rounds the larger side down. With ratio 3, powers 100 and 301 give 301 / 3 =
// 100, so there is a gap; 100 and 299 give 99, so there is none. A ratio of 0 turns the rule off
// and also avoids dividing by zero. Two sides of power 0 count as a gap, since 0 <= 0.
bool UIPVPBattleReportPopupMenu::HasPowerGap(int32_t attackerPower, int32_t defenderPower, int32_t ratio) {
    if (ratio == 0) return false;
    return attackerPower <= defenderPower / ratio || defenderPower <= attackerPower / ratio;
}

// Must run before anything that reads ally or opponent, because it assigns both. The id it writes
// to reportOwner also selects the dragon spirit record in ShowBattleReport.
bool UIPVPBattleReportPopupMenu::SetBattleResult(const BattleReport& report, int32_t& reportOwner) {
    const auto& user = Game().CurrentUser();
    const int32_t me = user ? user->ID() : 0;
    // A shared report is told from the point of view of the mail's receiver, so a reader sees that
    // player's victory or defeat and not their own. Without a current user the id is 0.
    reportOwner = Shared() && Mail() ? Mail()->ReceiverID() : me;
    // Someone else's shared report cannot be passed on, so both share buttons are hidden for it.
    const bool canShare = me == reportOwner && !Shared();
    if (Motor::GameObject* node = Node(worldShareButton)) node->SetActive(canShare);
    if (Motor::GameObject* node = Node(allianceShareButton)) node->SetActive(canShare);
    bool victory;
    // Membership of a group decides first. An owner found in neither is treated as the defender:
    // if the attacker won, this gives defeat, ally becomes the loser and the method returns false;
    // if the attacker lost, it gives victory, ally becomes the winner and the result is false
    // again.
    if (Contains(report.Winner(), reportOwner))
        victory = true;
    else if (Contains(report.Loser(), reportOwner))
        victory = false;
    else
        victory = !report.AttackerWon();
    if (Motor::GameObject* node = Node(victoryTitle)) node->SetActive(victory);
    if (Motor::GameObject* node = Node(defeatTitle)) node->SetActive(!victory);
    // A winning owner attacked exactly when the attacker won, and a losing owner exactly when the
    // attacker did not, hence the two opposite return values. Either side may be null here if the
    // report lacks that group.
    if (victory) {
        ally = report.Winner();
        opponent = report.Loser();
        return report.AttackerWon();
    }
    ally = report.Loser();
    opponent = report.Winner();
    return !report.AttackerWon();
}

void UIPVPBattleReportPopupMenu::ShowBattleReport(const BattleReport& report) {
    // Kept for OnClickReplay, which runs after the report reference is gone.
    battleID = report.BattleID();
    int32_t owner = 0;
    const bool isOffense = SetBattleResult(report, owner);

    // The gap is judged only when the other side is known; a missing opponent would otherwise
    // count as power 0 and look like a huge gap.
    bool gap = false;
    if (opponent) {
        const GroupPtr& attacker = isOffense ? ally : opponent;
        const GroupPtr& defender = isOffense ? opponent : ally;
        gap = HasPowerGap(attacker ? attacker->TotalPower() : 0, defender ? defender->TotalPower() : 0,
                          Model::MagicValue::Get("magic.InitValue.PowerRatioValue"));
    }
    const auto tile = Model::TileFamily::Get(report.TileFamilyID());
    const bool throne = tile && tile->Trait() == Model::TileTrait::Throne;
    int32_t guardID = 0;
    // On a throne the defender's representative user id is used as a Monster row id, which names
    // the health bar here and builds the guard's panel below. Clearing gap keeps the replay
    // available and the group text hidden, however uneven the powers are.
    if (throne) {
        const GroupPtr& defender = isOffense ? opponent : ally;
        guardID = defender ? defender->RepresentativeUserID() : 0;
        const auto guard = Model::Monster::Get(guardID);
        SetText(targetHPTitleLabel.Get(), guard ? guard->Name() : std::string("???"));
        gap = false;
    }
    // A gap hides the replay from both sides, but hides details only from an owner who attacked.
    // With a gap on an ordinary tile, a defender still sees full figures without a replay, while
    // an attacker loses both.
    const bool showReplay = throne || !gap;
    const bool detailsKnown = throne || !isOffense || !gap;

    // Resources and captives are shown only for tile family 0, so the throne and building layouts
    // go without them.
    const bool plainTile = report.TileFamilyID() == 0;
    if (Motor::GameObject* node = Node(resourceInformationTransform))
        node->SetActive(detailsKnown && plainTile);
    if (detailsKnown && plainTile) {
        // The own amount comes from the owner's side and the total from the winning side,
        // whichever that is. A missing group contributes a default Resource.
        const Model::Resource mine = ally ? ally->Resource() : Model::Resource();
        const Model::Resource total = report.Winner() ? report.Winner()->Resource() : Model::Resource();
        SetMineTakeResourceCount(mine.Food(), mine.Iron(), mine.Wood(), mine.Mana());
        SetTotalTakeResourceCount(total.Food(), total.Iron(), total.Wood(), total.Mana());
    }

    const auto building = Model::AllianceBuilding::Get(report.TileFamilyID());
    if (building)
        SetText(targetHPTitleLabel.Get(), Localization::Translator::Get("$$혈맹") + building->Name());

    // The order of the branches matters: throne and building are tested before detailsKnown, so
    // the power gap never blanks their panels.
    if (throne) {
        if (isOffense) {
            SetAllyInformation(PanelOf(ally, true), true);
            // The first argument says whether the defence held. A guard id without a row gives no
            // panel data, so the unknown panel stands in.
            auto guard = PVPBattleInformationFactor::ThroneDefender(!report.AttackerWon(), guardID);
            if (!guard) {
                LogAssist::Error("====== Error - UIPVPBattleReportPopupMenu - (no Monster row " +
                                 std::to_string(guardID) + ")");
                guard = UnknownPanel();
            }
            SetOpponentInformation(guard, false);
            // SetButtons switches on one button for each side, so a Hide call has to come after it
            // or the button would reappear.
            SetButtons(true);
            HideRightButton();
        } else {
            SetOpponentInformation(PanelOf(opponent, true), true);
            SetButtons(false);
        }
    } else if (building) {
        if (isOffense) {
            SetAllyInformation(PanelOf(ally, true), true);
            // A report without a loser means the building fell undefended: its panel gets zeros
            // and its detail button is hidden, as there is no group to open. The defending branch
            // does the same on the left.
            SetOpponentInformation(BuildingPanel(report, *building, report.Loser() ? opponent : nullptr),
                                   false);
            SetButtons(true);
            if (!report.Loser()) HideRightButton();
        } else {
            SetAllyInformation(BuildingPanel(report, *building, report.Loser() ? ally : nullptr), false);
            SetOpponentInformation(PanelOf(opponent, true), true);
            SetButtons(false);
            if (!report.Loser()) HideLeftButton();
        }
    } else if (detailsKnown) {
        SetAllyInformation(PanelOf(ally, true), isOffense);
        SetOpponentInformation(PanelOf(opponent, true), !isOffense);
        SetButtons(isOffense);
        if (!opponent) HideRightButton();
    } else {
        SetAllyInformation(PanelOf(ally, true), true);
        // An attacker across a gap still learns who the opponent is, but the figures are passed as
        // -1 and the right detail button is hidden.
        SetOpponentInformation(opponent ? PlayerPanel(*opponent, false) : UnknownPanel(), false);
        SetButtons(true);
        HideRightButton();
    }
    if (Motor::GameObject* node = Node(replayButton)) node->SetActive(showReplay);

    // Removes the heroes of the report shown before. Counting down keeps the remaining indexes
    // valid even if a destroyed child leaves the list at once.
    if (Motor::Transform* container = captivesTransform.Get())
        for (int i = container->childCount() - 1; i >= 0; --i)
            Motor::Object::Destroy(container->GetChild(i)->gameObject());
    if (Motor::GameObject* node = Node(captivesParentTransform)) node->SetActive(detailsKnown && plainTile);
    if (detailsKnown && plainTile && report.Captives() && captivesTransform.Get() != nullptr)
        for (const auto& captive : *report.Captives()) {
            if (!captive) continue;
            Motor::Transform* item =
                AssetAssist::Instantiate("UI_Prefabs/Hero/Hero_Item", captivesTransform.Get());
            // Every captive uses the same prefab, so after one failure the others are not tried.
            if (item == nullptr) break;
            // The hero row's own level label (the hero screens' template).
            if (Label* level = FindLabel("Hero_Thumbnail/Text_Lv/Text", item))
                level->SetLabel("Lv." + std::to_string(captive->Level()));
        }
    // A battle that took no hero says so rather than leaving the captives' box bare.
    const bool captured =
        report.Captives() && std::any_of(report.Captives()->begin(), report.Captives()->end(),
                                         [](const auto& captive) { return captive != nullptr; });
    // Null captives are skipped above and ignored by captured too, so a list holding only nulls
    // still shows the text.
    if (Motor::Transform* heroes = captivesParentTransform.Get())
        if (Motor::Transform* none = FindChild("Text_None", heroes)) none->gameObject()->SetActive(!captured);

    if (const auto user = report.GetUser(owner)) {
        if (Motor::GameObject* node = Node(spiritMaximumTransform)) node->SetActive(user->SpiritMaximum());
        SetText(spiritCountLabel.Get(), UITextExtension::AsCommaString(user->Spirit()));
    } else if (Motor::GameObject* node = Node(spiritMaximumTransform)) {
        node->SetActive(false);
    }

    // A maximum of 0 means the target has no health to show, and the whole box is hidden.
    if (Motor::GameObject* node = Node(targetHPTransform)) node->SetActive(report.DefenderMaxHP() > 0);
    if (report.DefenderMaxHP() > 0)
        SetText(targetHPLabel.Get(), UITextExtension::AsCommaString(report.DefenderHP()) + "/" +
                                         UITextExtension::AsCommaString(report.DefenderMaxHP()));
    bleedingEndTime = report.DefenderBleedingEndTime();
    // Set before the refresh, which clears it again if the end time has already passed; in the
    // other order an expired countdown would be left marked as running.
    bleeding = true;
    RefreshBleedingLabel();
    if (Motor::GameObject* node = Node(groupText)) node->SetActive(gap);
}

void UIPVPBattleReportPopupMenu::Update() {
    AbstractMailUI::Update();
    // While the popup is closed the flag stays set, and the label catches up on the first update
    // after it opens, because the time left is computed from the clock and not counted down.
    if (bleeding && IsOpen) RefreshBleedingLabel();
}

// Shows the time left, or hides the node and clears bleeding once nothing is left, which stops the
// calls from Update. Exactly 0 ticks already counts as over.
void UIPVPBattleReportPopupMenu::RefreshBleedingLabel() {
    const TimeSpan remaining = bleedingEndTime - TimeHelper::Now();
    const bool running = remaining.Ticks() > 0;
    if (Motor::GameObject* node = Node(lordBleedingHPTransform)) node->SetActive(running);
    if (!running) {
        bleeding = false;
        return;
    }
    SetText(lordBleedingHPLabel.Get(), UITextExtension::AsSimpleTime(remaining));
}

// isOffense marks this panel as the attacker's. Where ShowBattleReport fills both panels it passes
// opposite values to the two setters.
void UIPVPBattleReportPopupMenu::SetAllyInformation(const std::shared_ptr<PVPBattleInformationFactor>& factor,
                                                    bool isOffense) {
    if (UIPVPBattleReportInformation* panel = allyInformation.Get()) {
        panel->SetOffense(isOffense);
        panel->SetInformation(factor);
    }
}

void UIPVPBattleReportPopupMenu::SetOpponentInformation(
    const std::shared_ptr<PVPBattleInformationFactor>& factor, bool isOffense) {
    if (UIPVPBattleReportInformation* panel = opponentInformation.Get()) {
        panel->SetOffense(isOffense);
        panel->SetInformation(factor);
    }
}

// All four amounts have the same type, so a call in another order than food, iron, wood, mana
// would compile and show wrong rows.
void UIPVPBattleReportPopupMenu::SetMineTakeResourceCount(int32_t food, int32_t iron, int32_t wood,
                                                          int32_t mana) {
    if (auto* row = takeFoodInformation.Get()) row->SetMine(food);
    if (auto* row = takeIronInformation.Get()) row->SetMine(iron);
    if (auto* row = takeWoodInformation.Get()) row->SetMine(wood);
    if (auto* row = takeManaInformation.Get()) row->SetMine(mana);
}

void UIPVPBattleReportPopupMenu::SetTotalTakeResourceCount(int32_t food, int32_t iron, int32_t wood,
                                                           int32_t mana) {
    if (auto* row = takeFoodInformation.Get()) row->SetTotal(food);
    if (auto* row = takeIronInformation.Get()) row->SetTotal(iron);
    if (auto* row = takeWoodInformation.Get()) row->SetTotal(wood);
    if (auto* row = takeManaInformation.Get()) row->SetTotal(mana);
}

// Leaves one button per side, in opposite colours. ShowBattleReport passes true when the owner
// attacked, so red marks the attacker: an owner who defended gets blue on the left and red on the
// right.
void UIPVPBattleReportPopupMenu::SetButtons(bool isLeftRed) {
    if (Motor::GameObject* node = Node(leftRedButton)) node->SetActive(isLeftRed);
    if (Motor::GameObject* node = Node(leftBlueButton)) node->SetActive(!isLeftRed);
    if (Motor::GameObject* node = Node(rightRedButton)) node->SetActive(!isLeftRed);
    if (Motor::GameObject* node = Node(rightBlueButton)) node->SetActive(isLeftRed);
}

// Both colours are switched off, so it works whichever one SetButtons chose.
void UIPVPBattleReportPopupMenu::HideLeftButton() {
    if (Motor::GameObject* node = Node(leftRedButton)) node->SetActive(false);
    if (Motor::GameObject* node = Node(leftBlueButton)) node->SetActive(false);
}

void UIPVPBattleReportPopupMenu::HideRightButton() {
    if (Motor::GameObject* node = Node(rightRedButton)) node->SetActive(false);
    if (Motor::GameObject* node = Node(rightBlueButton)) node->SetActive(false);
}

void UIPVPBattleReportPopupMenu::OnClickReplay() {
    if (!Mail()) return;
    // The outcome is read back from the title image that SetBattleResult switched on.
    // activeInHierarchy also needs every parent to be active, so this holds only while the popup
    // is visible.
    const bool won = Node(victoryTitle) != nullptr && Node(victoryTitle)->activeInHierarchy();
    ReportReplay::Open(Mail()->SendTime(), battleID, won);
}

// Sends nothing itself: it looks up the price of the share item and opens a confirmation, whose ok
// handler calls OnShareWorld.
void UIPVPBattleReportPopupMenu::TryWorldSharing() {
    const auto item = Model::Item::Get(BattleReport::ShareBattleReportItemID());
    if (!item) {
        LogAssist::Error("====== Error - UIPVPBattleReportPopupMenu - (no share item row)");
        return;
    }
    const int32_t price = item->Cash();
    // The confirmation can be answered after this popup is gone, so the handler holds a Ref and
    // tests it instead of capturing this.
    Motor::Ref<UIPVPBattleReportPopupMenu> self(this);
    auto ok = [self](void*, EventArgs<CommonPopupBase*>&) {
        if (self) self->OnShareWorld();
    };
    // Verify is tested first, so Instance is not used without a manager; a missing manager and a
    // popup that fails to open end in the same warning.
    if (!UIManager::Verify() ||
        UIManager::Instance()->CreateBasicPopup("ItemBuyOneUse", std::nullopt,
                                                TextKey::Get("ShareItemBuyOneUse", {price}), price,
                                                AssetAssist::LoadGoldIcon(), std::move(ok)) == nullptr)
        LogAssist::Warning("The share confirmation ItemBuyOneUse could not open");
}

void UIPVPBattleReportPopupMenu::OnShareWorld() {
    // The last argument picks the channel: false for the world chat, true for the alliance chat.
    if (Mail()) Game().Chat().SendShareBattleReport(Mail()->ID(), false);
}

void UIPVPBattleReportPopupMenu::OnShareAlliance() {
    const auto& user = Game().CurrentUser();
    // No user and alliance id 0 are handled alike, with a toast instead of a message. ShowToast
    // may be unset, so it is tested before the call.
    if (!user || user->Alliance().AllianceID() == 0) {
        if (Game().Presenter().ShowToast)
            Game().Presenter().ShowToast(Model::ToastTrait::NoJoinAllianceChat, std::string(), std::string(),
                                         0);
        return;
    }
    if (Mail()) Game().Chat().SendShareBattleReport(Mail()->ID(), true);
}

} // namespace Tarnwick::Skarvo::Client
