/*
 * Drives three popups that share one layout and differ in costs, texts and actions. Each
 * InitializeUI first loads the family and its costs, then calls InitializeBaseUI, which reads them
 * back through the virtual getters to fill the labels and wire both buttons. A left tap passes
 * FreeHall and an item check, then asks for confirmation before HeroController acts. A right tap
 * goes through StartQueued, which starts a job in the hall. Both routes end in Succeeded, while a
 * refusal leaves the popup open.
 */
#include "heroes/hall/HeroCommonPopups.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/HeroController.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "heroes/forge/GemInventory.h"
#include "heroes/hall/HeroThumbnail.h"
#include "heroes/hall/HeroUI.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

namespace {

std::string Text(const Label* label) {
    return label != nullptr ? label->Text().value_or(std::string()) : std::string();
}

// The gold price of the cost for what the user holds now, so it can change between two calls.
// Without a user it is 0.
std::int32_t InstantCash(const Model::Cost& cost) {
    Model::User* user = HeroUI::User();
    return user != nullptr ? cost.GetInstantCash(user->Inventory().Resource(), 0) : 0;
}

// Every listed item must be held in full: with 4 of 5 the answer is false. A cost without items
// passes as long as there is a user.
bool ItemsHeld(const Model::Cost& cost) {
    Model::User* user = HeroUI::User();
    if (user == nullptr) return false;
    for (const auto& [itemID, count] : cost.Items())
        if (user->Inventory().GetItemCount(itemID) < count) return false;
    return true;
}

std::int32_t StatusValue(Model::ModifierTrait trait) {
    Model::User* user = HeroUI::User();
    return user != nullptr ? user->Status().Item(trait) : 0;
}

// The left button of the summon and the rank-up: the cost's items held, gold for the rest, then the
// instant confirmation runs `instant`.
void InstantForGold(IHeroHall& hall, std::int32_t familyID, const std::shared_ptr<const Model::Cost>& cost,
                    std::function<void()> instant) {
    // A null cost ends here silently, so the left button of a popup without a cost does nothing.
    if (!cost || !UIManager::Verify()) return;
    // Items are checked before gold because the gold price doesn't stand in for them; a shortage
    // ends in the cost popup, whatever gold the user has.
    if (!ItemsHeld(*cost)) {
        UIManager::Instance()->ShowNotEnoughCostPopup(*cost);
        return;
    }
    // Worked out again at the tap instead of being read from the label, as the user's resources
    // may have changed since the label was set.
    const std::int32_t price = InstantCash(*cost);
    Model::User* user = HeroUI::User();
    // Gold equal to the price is enough: at a price of 120, 119 brings the toast and 120 goes on
    // to the confirmation.
    if (user == nullptr || user->Inventory().Gold() < price) {
        HeroUI::Toast(Model::ToastTrait::NoResource, Translator::Get("$$Cash"));
        return;
    }
    // Nothing is bought yet. `instant` is moved into the callback, as it must outlive this call
    // until the user confirms.
    UIManager::Instance()->CreateInstantPopup(
        "GetNow", hall.GetShortenName(familyID, 0), hall.GetShortenDesc(familyID, 0), cost, price, 0, nullptr,
        [instant = std::move(instant)](void*, EventArgs<CommonPopupBase*>&) { instant(); }, nullptr, nullptr);
}

} // namespace

// ---- the shared layout ----

void HeroAbstractCommonPopup::Awake() {
    // Only looks up the nodes; texts and click handlers come later with InitializeBaseUI. Labels
    // inside a button are searched only if the button was found, and the setters below skip
    // whatever stayed empty.
    SemiPopupBase::Awake();
    requirementList = FindChild("Scroll View/Viewport/Content", transform());
    titleLabel = FindLabel("01_Title/Text", transform());
    heroNameLabel = FindLabel("Text_HeroName", transform());
    for (int i = 0; i < DescriptionMaxCount; ++i)
        if (Motor::Transform* row = FindChild("Description/Row" + std::to_string(i + 1), transform())) {
            descriptionLabels[i] = FindLabel("Text", row);
            valueLabels[i] = FindLabel("Value", row);
        }
    leftButton = FindButton("Btn_Left", transform());
    if (leftButton) {
        leftLabel = FindLabel("Text", leftButton->transform());
        leftTimeLabel = FindLabel("Text_Time", leftButton->transform());
        leftIcon = FindImage("Icon", leftButton->transform());
    }
    rightButton = FindButton("Btn_Right", transform());
    if (rightButton) {
        rightLabel = FindLabel("Text", rightButton->transform());
        rightTimeLabel = FindLabel("Text_Time", rightButton->transform());
    }
}

// Dismissal destroys the object without going through Succeeded, so the owner's callback isn't
// told of a success.
void HeroAbstractCommonPopup::ClosePopupMenu() {
    SemiPopupBase::ClosePopupMenu();
    Motor::Object::Destroy(gameObject());
}

// Rows count from 1. An empty text tells InitializeBaseUI to leave that row as it is.
std::string HeroAbstractCommonPopup::GetDescription(int row) const {
    switch (row) {
    case 1:
        return TextKey::Get("UITextHeroRankUpLeaderShip");
    case 2:
        return TextKey::Get("UITextHeroRankUpJewelSlot");
    case 3:
        return TextKey::Get("UITextHeroRankUpSkillSlot");
    default:
        return {};
    }
}

// Supplies the values common to the popups: "+1" for row 2, blank for the others. Subclasses
// answer row 1 themselves and pass the rest on to this method.
std::string HeroAbstractCommonPopup::GetDescriptionValue(int row) const {
    return row == 2 ? "+1" : std::string();
}

std::string HeroAbstractCommonPopup::GetLeftButtonTimeText() const {
    return Translator::Get("$$Get Now!");
}

// Refreshes just the left button, whose price depends on what the user holds. The right button's
// texts are set once, in InitializeBaseUI.
void HeroAbstractCommonPopup::UpdatedCost() {
    if (Label* left = leftLabel.Get()) left->SetLabel(GetLeftButtonText());
    if (Label* time = leftTimeLabel.Get()) time->SetLabel(GetLeftButtonTimeText());
}

// Call this last in InitializeUI: the getters used here read heroFamily, hero and the cost
// members, and would otherwise yield zeros and blanks. `listed` is the cost shown as requirement
// rows, which for a revival is only part of the whole.
void HeroAbstractCommonPopup::InitializeBaseUI(const std::shared_ptr<const Model::Cost>& listed) {
    FillCostRows(requirementList.Get(), listed);
    if (Label* title = titleLabel.Get()) title->SetLabel(GetTitle());
    for (int i = 0; i < DescriptionMaxCount; ++i) {
        // The array index counts from 0 and the getters from 1, so i = 1 asks for row 2.
        const std::string text = GetDescription(i + 1);
        if (text.empty()) continue;
        if (Label* label = descriptionLabels[i].Get()) label->SetLabel(text);
        if (Label* value = valueLabels[i].Get()) value->SetLabel(GetDescriptionValue(i + 1));
    }
    UpdatedCost();
    // If the icon can't be loaded, the image already in the layout stays.
    if (Image* icon = leftIcon.Get())
        if (auto sprite = AssetAssist::LoadIcon(GetLeftButtonIcon())) icon->SetImage(sprite);
    Motor::Ref<HeroAbstractCommonPopup> self(this);
    HeroUI::OnClick(leftButton.Get(), [self] {
        if (HeroAbstractCommonPopup* popup = self.Get()) popup->OnLeftButtonClick();
    });
    if (Label* right = rightLabel.Get()) right->SetLabel(GetRightButtonText());
    if (Label* time = rightTimeLabel.Get()) time->SetLabel(GetRightButtonTimeText());
    HeroUI::OnClick(rightButton.Get(), [self] {
        if (HeroAbstractCommonPopup* popup = self.Get()) popup->OnRightButtonClick();
    });
    // A hero not yet owned, as in a summon, has no Hero object, so the family's name is used.
    const auto hero = HeroUI::OwnedHero(FamilyID());
    if (Label* name = heroNameLabel.Get())
        name->SetLabel(hero ? hero->Name() : (heroFamily ? heroFamily->Name() : std::string()));
    for (HeroThumbnail* face : FindChildren<HeroThumbnail>(transform()))
        face->SetData(heroFamily);
}

// Returns null if there is no current hall, if it doesn't exist for the player, or if it is
// queueing. Both buttons ask at the moment of the tap, so a job started while the popup was open
// still blocks them.
IHeroHall* HeroAbstractCommonPopup::FreeHall() {
    IHeroHall* hall = CurrentHeroHall();
    if (hall == nullptr || !hall->Exists() || hall->IsQueueing()) return nullptr;
    return hall;
}

std::int32_t HeroAbstractCommonPopup::FamilyID() const {
    return heroFamily ? heroFamily->ID() : 0;
}

// OnClose runs before the destroy call, while the popup is still there for the callback to use.
void HeroAbstractCommonPopup::Succeeded() {
    if (OnClose) OnClose();
    Motor::Object::Destroy(gameObject());
}

// The checks run in order: free hall, user and cost, uncollected hero, then means to pay. The
// first two refuse silently, the others tell the user why. StartJob gets only the kind and the
// family, not the cost checked here.
void HeroAbstractCommonPopup::StartQueued(HeroJobKind kind,
                                          const std::shared_ptr<const Model::Cost>& listed) {
    IHeroHall* hall = FreeHall();
    Model::User* user = HeroUI::User();
    if (hall == nullptr || user == nullptr || !listed) return;
    // The finished job's hero is still to be collected: the hall takes no new job until then.
    if (hall->HasUncollectedJob()) {
        if (UIManager::Verify()) UIManager::Instance()->Show(Translator::Get("$$Collect the hero first"));
        return;
    }
    if (!user->Inventory().Available(*listed)) {
        if (UIManager::Verify()) UIManager::Instance()->ShowNotEnoughCostPopup(*listed);
        return;
    }
    hall->StartJob(kind, FamilyID());
    Succeeded();
}

std::string HeroAbstractCommonPopup::LeftText() const {
    return Text(leftLabel.Get());
}
std::string HeroAbstractCommonPopup::RightTimeText() const {
    return Text(rightTimeLabel.Get());
}
// Rows 1 to 3 map to entries 0 to 2; any other row gives an empty string instead of reading past
// the array.
std::string HeroAbstractCommonPopup::RowValue(int row) const {
    return row >= 1 && row <= DescriptionMaxCount ? Text(valueLabels[row - 1].Get()) : std::string();
}
std::string HeroAbstractCommonPopup::HeroName() const {
    return Text(heroNameLabel.Get());
}

// ---- summon ----

void HeroSummonPopup::InitializeUI(std::int32_t heroFamilyID) {
    heroFamily = Model::HeroFamily::Get(heroFamilyID);
    // Cleared first, so a family without usable rank data leaves it null. The left button then
    // shows 0, the time is blank, and both taps do nothing.
    cost.reset();
    if (heroFamily && heroFamily->RankData()) {
        const auto& ranks = *heroFamily->RankData();
        // Ranks count from 1: a family starting at rank 3 takes its cost from ranks[2]. The bounds
        // and null checks cover a starting rank that has no entry.
        const std::int32_t index = heroFamily->StartingRank() - 1;
        if (index >= 0 && index < static_cast<std::int32_t>(ranks.size()) && ranks[index])
            cost = ranks[index]->Cost();
    }
    InitializeBaseUI(cost);
}

std::string HeroSummonPopup::GetTitle() const {
    return TextKey::Get("UITextTitleHeroSummon");
}
std::string HeroSummonPopup::GetDescriptionValue(int row) const {
    if (row == 1) return "+" + std::to_string(heroFamily ? heroFamily->Leadership() : 0);
    return HeroAbstractCommonPopup::GetDescriptionValue(row);
}
std::string HeroSummonPopup::GetLeftButtonText() const {
    return std::to_string(cost ? InstantCash(*cost) : 0);
}
std::string HeroSummonPopup::GetRightButtonText() const {
    return TextKey::Get("UITextBtnHeroSummon");
}
std::string HeroSummonPopup::GetRightButtonTimeText() const {
    if (!cost) return {};
    // The speed-up status shortens only the time shown here; `cost` itself stays unreduced and is
    // what StartQueued receives.
    const auto reduced = cost->AsReduced(StatusValue(Model::ModifierTrait::SpeedupHeroRate));
    return UITextExtension::AsSimpleTime(reduced->Time());
}
void HeroSummonPopup::OnLeftButtonClick() {
    IHeroHall* hall = FreeHall();
    if (hall == nullptr) return;
    // The confirmation may come after this popup is gone. The id is therefore captured by value
    // and the summon doesn't need the popup, while the Ref decides whether there is still one to
    // close.
    Motor::Ref<HeroSummonPopup> self(this);
    const std::int32_t id = FamilyID();
    InstantForGold(*hall, id, cost, [self, id] {
        if (auto* heroes = HeroUI::Heroes()) heroes->InstantSummon(id);
        if (HeroSummonPopup* popup = self.Get()) popup->Succeeded();
    });
}
void HeroSummonPopup::OnRightButtonClick() {
    StartQueued(HeroJobKind::Summon, cost);
}

// ---- rank-up ----

void HeroRankUpPopup::InitializeUI(std::int32_t heroFamilyID) {
    heroFamily = Model::HeroFamily::Get(heroFamilyID);
    hero = HeroUI::OwnedHero(heroFamilyID);
    // Null for a hero that isn't owned, which makes the price 0, the time blank and both buttons
    // idle.
    cost = hero ? hero->GetRankUpCost() : nullptr;
    InitializeBaseUI(cost);
}

std::string HeroRankUpPopup::GetTitle() const {
    return TextKey::Get("UITextTitleHeroRankUp");
}
std::string HeroRankUpPopup::GetDescriptionValue(int row) const {
    if (row == 1) return "+" + std::to_string(hero ? hero->NextRankLeadership() : 0);
    return HeroAbstractCommonPopup::GetDescriptionValue(row);
}
std::string HeroRankUpPopup::GetLeftButtonText() const {
    return std::to_string(cost ? InstantCash(*cost) : 0);
}
std::string HeroRankUpPopup::GetRightButtonText() const {
    return TextKey::Get("UITextBtnHeroRankUp");
}
std::string HeroRankUpPopup::GetRightButtonTimeText() const {
    return cost ? UITextExtension::AsSimpleTime(cost->Time()) : std::string();
}
void HeroRankUpPopup::OnLeftButtonClick() {
    IHeroHall* hall = FreeHall();
    if (hall == nullptr) return;
    // Same capture pattern as in the summon: the id travels by value and the popup is reached only
    // through the Ref.
    Motor::Ref<HeroRankUpPopup> self(this);
    const std::int32_t id = FamilyID();
    InstantForGold(*hall, id, cost, [self, id] {
        if (auto* heroes = HeroUI::Heroes()) heroes->InstantRankUp(id);
        if (HeroRankUpPopup* popup = self.Get()) popup->Succeeded();
    });
}
void HeroRankUpPopup::OnRightButtonClick() {
    StartQueued(HeroJobKind::RankUp, cost);
}

// ---- revive ----

void HeroRevivePopup::InitializeUI(std::int32_t heroFamilyID) {
    heroFamily = Model::HeroFamily::Get(heroFamilyID);
    hero = HeroUI::OwnedHero(heroFamilyID);
    normalCost.reset();
    instantCost.reset();
    // Splits one revive cost between the two buttons. With 5 of an item and 1000 food, instantCost
    // gets the 5 items and normalCost the 1000 food plus the reduced time. Without a hero or a
    // revive cost both stay null.
    if (const auto revive = hero ? hero->GetReviveCost() : nullptr) {
        const auto reduced =
            revive->AsReduced(StatusValue(Model::ModifierTrait::SpeedupHeroResurrectionRate));
        auto items = std::make_shared<Model::Cost>();
        for (const auto& [itemID, count] : revive->Items())
            items->AddItem(itemID, count);
        instantCost = items;
        // Resource amounts come from the original cost; only the time is taken from the reduced
        // one. A missing resource part counts as four zeros.
        const auto resource = revive->Resource();
        normalCost = std::make_shared<Model::Cost>(
            reduced->Time(), resource ? resource->Food() : 0, resource ? resource->Wood() : 0,
            resource ? resource->Iron() : 0, resource ? resource->Mana() : 0);
    }
    // Only the resources and time are listed as requirement rows; the item price appears on the
    // left button.
    InitializeBaseUI(normalCost);
}

std::string HeroRevivePopup::GetTitle() const {
    return TextKey::Get("UITextTitleHeroRevive");
}
std::string HeroRevivePopup::GetDescriptionValue(int row) const {
    if (row == 1) return "+" + std::to_string(hero ? hero->NextRankLeadership() : 0);
    return HeroAbstractCommonPopup::GetDescriptionValue(row);
}
// Returns from the first pass of the loop, so the button shows the count of the first item only: 5
// of it gives "5". No cost or no items gives "0".
std::string HeroRevivePopup::GetLeftButtonText() const {
    if (!instantCost) return "0";
    for (const auto& [itemID, count] : instantCost->Items())
        return std::to_string(count);
    return "0";
}
std::string HeroRevivePopup::GetRightButtonText() const {
    return TextKey::Get("UITextBtnHeroRevive");
}
std::string HeroRevivePopup::GetRightButtonTimeText() const {
    return normalCost ? UITextExtension::AsSimpleTime(normalCost->Time()) : std::string();
}
// Doesn't use InstantForGold, because the price is items and no gold is compared. ItemsHeld tests
// all items before the confirmation opens.
void HeroRevivePopup::OnLeftButtonClick() {
    IHeroHall* hall = FreeHall();
    if (hall == nullptr || !instantCost || !UIManager::Verify()) return;
    if (!ItemsHeld(*instantCost)) {
        UIManager::Instance()->ShowNotEnoughCostPopup(*instantCost);
        return;
    }
    // The same first count that the button shows is passed as the price of the confirmation, with
    // a null cost and an icon of its own in place of the gold defaults.
    std::int32_t first = 0;
    for (const auto& [itemID, count] : instantCost->Items()) {
        first = count;
        break;
    }
    Motor::Ref<HeroRevivePopup> self(this);
    const std::int32_t id = FamilyID();
    UIManager::Instance()->CreateInstantPopup(
        "GetNow", hall->GetShortenName(id, 0), hall->GetShortenDesc(id, 0), nullptr, first, 0,
        AssetAssist::LoadIcon("iCON_128_SoulShard"),
        [self, id](void*, EventArgs<CommonPopupBase*>&) {
            if (auto* heroes = HeroUI::Heroes()) heroes->InstantRevive(id);
            if (HeroRevivePopup* popup = self.Get()) popup->Succeeded();
        },
        nullptr, nullptr);
}
// Passes normalCost, so the items of the instant choice aren't needed to start the timed job.
void HeroRevivePopup::OnRightButtonClick() {
    StartQueued(HeroJobKind::Revive, normalCost);
}

} // namespace Tarnwick::Skarvo::Client
