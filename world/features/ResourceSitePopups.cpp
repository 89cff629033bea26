/*
 * Fills two popups about resource tiles on the world map: a normal site with at most one gatherer,
 * and an elite site that lists its gatherers. Setup stores the site model, opens the popup and
 * fills the labels once; LateUpdate then rewrites the amounts that change with time. The rent
 * shown comes from the owner alliance's base tax scaled by its relation to the player's alliance,
 * and is zero on the player's own land. Troop and gathering figures are shown according to whether
 * the march is the player's own (normal site) or from his alliance (elite site), with placeholders
 * otherwise.
 */
#include "world/features/ResourceSitePopups.h"

#include <algorithm>

#include "app/assets/AssetAssist.h"
#include "controllers/AlliancePreferences.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/MathHelper.h"
#include "data/PlantationTrait.h"
#include "data/PlantationTraitExtension.h"
#include "data/TileFamily.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchGathering.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UIBlocking.h"
#include "ui/effects/UITextExtension.h"
#include "world/objects/SiteModels.h"

namespace Tarnwick::Skarvo::Client {

using FeatureUI::SetText;
using Localization::Translator;
using Model::AllianceDiplomacyTrait;

namespace {

// Returns 0 both when nobody is signed in and when the user's alliance ID is 0. Callers must test
// for 0 before comparing, or a player without an alliance would match an owner ID of 0.
int32_t OwnAlliance() {
    const Model::User* user = Controller::SignedInUser();
    return user != nullptr ? user->Alliance().AllianceID() : 0;
}

// The relation multiplier toward the player's alliance; Neutral without one.
int32_t RelationRate(int32_t ownerAllianceID) {
    Controller::GameController* game = Controller::RunningGame();
    const auto alliance = game != nullptr ? game->CurrentAlliance() : nullptr;
    // Both sources must agree that there is an alliance: the user's ID and the game's loaded
    // alliance object, whose diplomacy is needed for the lookup. If either is absent, every owner
    // gets the same Neutral multiplier.
    if (OwnAlliance() == 0 || !alliance) return Model::Alliance::GetTaxRate(AllianceDiplomacyTrait::Neutral);
    return Model::Alliance::GetTaxRate(alliance->Diplomacy().GetRelationship(ownerAllianceID));
}

std::string Percent(int32_t value) {
    return UITextExtension::AsCommaString(value) + "%";
}

// An empty name gives an empty string, so the label doesn't show a bare "[]".
std::string Bracketed(const std::string& shortName) {
    return shortName.empty() ? std::string() : "[" + shortName + "]";
}

// ID 0 means no alliance and is answered without a request. The null second argument means the
// popup works only with what the call returns at once; the label is written again only when the
// popup is next filled.
std::string ShortNameOf(int32_t allianceID) {
    if (allianceID == 0) return {};
    return AlliancePreferences::Instance()->RequestShortName(allianceID, nullptr);
}

std::string NameOf(int32_t allianceID) {
    if (allianceID == 0) return {};
    return AlliancePreferences::Instance()->RequestName(allianceID, nullptr);
}

// An owner of 0 gives a base rate of 0, so the tax computed from it is 0 too.
int32_t BaseTaxOf(int32_t allianceID) {
    if (allianceID == 0) return 0;
    return AlliancePreferences::Instance()->RequestBaseTaxRate(allianceID, nullptr);
}

Motor::Transform* RowsView(UIMonoObject& owner, std::string_view path) {
    return owner.FindChild(path, owner.transform());
}

} // namespace

// The multiplier counts in ten-thousandths: a base rate of 20 with a multiplier of 5000 gives 20 *
// 5000 / 10000 = 10 percent. The player's own alliance is handled first and pays nothing, whatever
// its base rate is.
int32_t ResourceTax::Of(int32_t ownerAllianceID, int32_t baseTaxRate) {
    if (ownerAllianceID != 0 && ownerAllianceID == OwnAlliance()) return 0;
    return MathHelper::MulDiv(baseTaxRate, RelationRate(ownerAllianceID), 10000);
}

// Picks the foreign owner with the highest relation multiplier; base tax rates play no part. The
// comparison is strict, so the earliest owner in the list wins a tie, and an owner whose
// multiplier is 0 is never picked. Returns 0 when the list is empty or holds just the player's
// alliance, which callers must treat as no tax.
int32_t ResourceTax::ChosenOwner(const std::vector<int32_t>& owners) {
    const int32_t own = OwnAlliance();
    int32_t chosen = 0, best = 0;
    for (int32_t owner : owners) {
        // The test for a nonzero own ID keeps this skip from applying to a player without an
        // alliance.
        if (owner == own && own != 0) continue;
        const int32_t rate = RelationRate(owner);
        if (rate > best) {
            best = rate;
            chosen = owner;
        }
    }
    return chosen;
}

// ---- normal site ----

void UIResourceInformationPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* root = transform();
    title = FindLabel("Title/Text", root);
    coordinate = FindLabel("Title/Coordinate", root);
    ownerAllianceShortName = FindLabel("Owner/ShortName", root);
    ownerAllianceName = FindLabel("Owner/Name", root);
    rent = FindLabel("Owner/Rent", root);
    resourceIcon = FindImage("Owner/ResourceIcon", root);
    resourceAmount = FindLabel("Owner/Amount", root);
    gathererAllianceShortName = FindLabel("Gatherer/ShortName", root);
    gathererUserName = FindLabel("Gatherer/Name", root);
    resourceGatherIcon = FindImage("Gatherer/ResourceIcon", root);
    gatheredAmount = FindLabel("Gatherer/Amount", root);
    if (Motor::Transform* speed = FindChild("Gatherer/Speed", root)) {
        gatherSpeedTransform = speed;
        gatheringSpeed = FindLabel("Text", speed);
        // CityBuffOpen is read at the click, not here, so it may be assigned after Awake; while it
        // is unset the button does nothing.
        if (Button* plus = FindButton("PlusBtn", speed))
            plus->SetAction([this](void*, EventArgs<>&) {
                if (CityBuffOpen) CityBuffOpen();
            });
    }
    troopCount = FindLabel("Troop/Num", root);
    if (Motor::Transform* list = RowsView(*this, "Troop/Scroll View")) {
        // The list component is added if the prefab object lacks it. Its item prefab and row class
        // are set here, ahead of the InitData call in UpdateTroops that builds rows from them.
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<FeatureTroopRowPtr>>();
        view->SetItemPrefabPath(UIFeatureTroopListItem::AssetPath);
        view->SetRowType<UIFeatureTroopListItem>();
        grid = view;
    }
    if (Button* b = FindButton("Group_Btn/Btn_Close", root))
        b->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
}

// True only when the model, its tile and the tile's plantation all exist and a user is stationed
// there. UpdateGatherer, UpdateTroops and LateUpdate dereference that chain without further checks
// once this has returned true, so none of these tests may be dropped.
bool UIResourceInformationPopup::IsStationed() const {
    const NormalResourceModel* site = resourceModel.Get();
    const auto& tile = site != nullptr ? site->Tile() : nullptr;
    return tile && tile->Plantation() && tile->Plantation()->StationedUserID() > 0;
}

// The model is stored first because the four update calls read it from the member, not from the
// argument.
void UIResourceInformationPopup::Setup(NormalResourceModel* site) {
    resourceModel = site;
    OpenPopupMenu();
    UpdateTitle();
    UpdateOwner();
    UpdateGatherer();
    UpdateTroops();
}

void UIResourceInformationPopup::UpdateTitle() {
    const NormalResourceModel* site = resourceModel.Get();
    if (site == nullptr) return;
    SetText(title.Get(), site->Name());
    SetText(coordinate.Get(), FeatureUI::Coordinates(site->Location().X, site->Location().Y));
}

void UIResourceInformationPopup::UpdateOwner() {
    const NormalResourceModel* site = resourceModel.Get();
    Controller::GameController* game = Controller::RunningGame();
    if (site == nullptr || game == nullptr) return;
    const auto owners = game->World().Map().GetOwnerAllianceIDs(site->Location(), site->Size());
    std::string shortName, name;
    int32_t tax = 0;
    if (!owners.empty()) {
        // Just the first owner counts here, for the name as well as the tax, even if the site's
        // area touches the land of several alliances. The elite popup treats that case
        // differently.
        const int32_t owner = owners.front();
        tax = ResourceTax::Of(owner, BaseTaxOf(owner));
        shortName = ShortNameOf(owner);
        name = NameOf(owner);
    } else {
        name = Translator::Get("$$없음");
    }
    SetText(ownerAllianceShortName.Get(), Bracketed(shortName));
    SetText(ownerAllianceName.Get(), name);
    SetText(rent.Get(), Percent(tax));
    // Gold has its own icon loader; the other traits are first converted to a resource type.
    const auto trait = static_cast<Model::PlantationTrait>(site->PlantationTrait());
    if (Image* icon = resourceIcon.Get())
        icon->SetImage(
            trait == Model::PlantationTrait::Gold
                ? AssetAssist::LoadGoldIcon()
                : AssetAssist::LoadResourceIcon(Model::PlantationTraitExtension::ToResourceType(trait)));
    SetText(resourceAmount.Get(), UITextExtension::AsCommaString(site->RemainingAmount()));
}

void UIResourceInformationPopup::UpdateGatherer() {
    const NormalResourceModel* site = resourceModel.Get();
    if (site == nullptr) return;
    const auto trait = static_cast<Model::PlantationTrait>(site->PlantationTrait());
    if (Image* icon = resourceGatherIcon.Get())
        icon->SetImage(AssetAssist::LoadPlantationResourceIcon(trait));
    // Leaving here for an empty site also protects the lines below, which follow the tile and
    // plantation pointers. The speed group is hidden because there is no gathering to describe.
    if (!IsStationed()) {
        FeatureUI::Show(gatherSpeedTransform.Get(), false);
        SetText(gathererAllianceShortName.Get(), "");
        SetText(gathererUserName.Get(), Translator::Get("$$없음"));
        SetText(gatheredAmount.Get(), Translator::Get("$$없음"));
        return;
    }
    const auto& plantation = site->Tile()->Plantation();
    const Model::User* user = Controller::SignedInUser();
    // The speed group with its plus button appears just for the player's own march, since the
    // speed figures below are filled for that case alone.
    const bool mine = user != nullptr && plantation->StationedUserID() == user->ID();
    FeatureUI::Show(gatherSpeedTransform.Get(), mine);
    const auto appearance = plantation->MarchAppearance();
    // A missing appearance becomes alliance 0, which yields an empty short name.
    const std::string shortName = ShortNameOf(appearance ? appearance->AllianceID : 0);
    SetText(gathererAllianceShortName.Get(),
            site->OccupiedAllianceID() != 0 ? Bracketed(shortName) : shortName);
    SetText(gathererUserName.Get(), appearance ? appearance->Name.value_or("") : std::string());
    if (mine && user->World().GetMarch(plantation->StationedMarchID())) {
        const auto family = site->Tile()->Family();
        const int32_t original = family ? family->GatheringSpeed() : 0;
        const auto& gathering = plantation->Gathering();
        const int32_t speed = gathering ? gathering->GetSpeed(user->Now()) : original;
        // Shows the tile's base speed and the difference made by the march: base 1000 and current
        // speed 1250 read "1000+250". If no gathering record exists, the current speed falls back
        // to the base and the text ends in "+0".
        SetText(gatheringSpeed.Get(), std::to_string(original) + "+" + std::to_string(speed - original));
    }
}

void UIResourceInformationPopup::UpdateTroops() {
    // The vector is shared with the list view, so it is emptied in place and handed over again at
    // the end. Clearing before the branches means that an empty site or another player's march
    // leaves no rows from an earlier fill.
    troops->clear();
    const NormalResourceModel* site = resourceModel.Get();
    const Model::User* user = Controller::SignedInUser();
    if (!IsStationed()) {
        SetText(troopCount.Get(), "0");
    } else if (user == nullptr || site->Tile()->Plantation()->StationedUserID() != user->ID()) {
        SetText(troopCount.Get(), Translator::Get("$$???"));
    } else {
        // If the stationed march isn't found among the user's marches, the total stays 0 and the
        // list is empty.
        int32_t total = 0;
        if (const auto march = user->World().GetMarch(site->Tile()->Plantation()->StationedMarchID()))
            for (const auto& [troopID, count] : march->Troops()) {
                troops->push_back(
                    std::make_shared<FeatureTroopRow>(FeatureTroopRow{troopID, count, false, false}));
                total += count;
            }
        SetText(troopCount.Get(), UITextExtension::AsCommaString(total));
    }
    if (auto* view = grid.Get()) view->InitData(troops);
}

void UIResourceInformationPopup::LateUpdate() {
    // IsStationed is asked again each frame because the gatherer can leave while the popup is
    // open. From then on the labels keep their last values until the next Setup.
    if (!IsOpen || !IsStationed()) return;
    const NormalResourceModel* site = resourceModel.Get();
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    const auto& gathering = site->Tile()->Plantation()->Gathering();
    // The running amount is what has been gathered up to now but isn't yet in the stored figures,
    // so it is taken from the site and added to the gatherer. With 5000 remaining, 200 stored and
    // 300 running, the labels show 4700 and 500. The floor at 0 keeps the remaining amount from
    // going negative when the running amount exceeds it.
    const int32_t running = gathering ? gathering->GetGatheredAmount(user->Now()) : 0;
    SetText(resourceAmount.Get(),
            UITextExtension::AsCommaString(std::max(0, site->RemainingAmount() - running)));
    SetText(gatheredAmount.Get(),
            UITextExtension::AsCommaString((gathering ? gathering->GatheredAmount : 0) + running));
}

// ---- elite gatherer row ----

void UIEliteResourceListItem::Initialize() {
    allianceShortName = FindLabel("ShortName", transform());
    userName = FindLabel("Name", transform());
    troopCount = FindLabel("Troop", transform());
    weight = FindLabel("Weight", transform());
    gatheringAmount = FindLabel("Gathered/Text", transform());
    buffSpeed = FindLabel("Speed/Text", transform());
}

// Rows can be bound to new data, so the friendly flag, the visibility of both groups and the texts
// are set again on each valid entry. A row without a gathering returns early and keeps its
// previous state.
void UIEliteResourceListItem::OnEnter(const EliteResourceRowPtr& row) {
    if (!row || !row->Gathering) return;
    const auto& gathering = *row->Gathering;
    const int32_t own = OwnAlliance();
    // Requiring an ID of at least 1 stops a player without an alliance from matching a gatherer
    // whose alliance ID is also 0.
    isFriendly = own >= 1 && own == gathering.GatheringAllianceID();
    const auto& appearance = gathering.MarchAppearance;
    SetText(allianceShortName.Get(), Bracketed(ShortNameOf(appearance ? appearance->AllianceID : 0)));
    SetText(userName.Get(), appearance ? appearance->Name.value_or("") : std::string());
    // The labels are children named "Text", so their parents are switched to hide the whole group
    // along with the number.
    for (Label* l : {gatheringAmount.Get(), buffSpeed.Get()})
        if (l != nullptr) FeatureUI::Show(l->transform()->parent(), isFriendly);
    if (isFriendly && appearance) {
        SetText(troopCount.Get(), UITextExtension::AsCommaString(appearance->TroopCount()));
        // Converts the march's carrying capacity into units of this resource: capacity 12000 at
        // weight 4 per unit shows 3,000. A weight of 0 or less shows 0 and avoids a division by
        // zero.
        const int32_t unit = Model::PlantationTraitExtension::GetWeight(gathering.PlantationTrait());
        SetText(weight.Get(),
                UITextExtension::AsCommaString(unit > 0 ? appearance->ResourceCapacity / unit : 0));
    } else {
        SetText(troopCount.Get(), "???");
        SetText(weight.Get(), "???");
    }
}

void UIEliteResourceListItem::LateUpdate() {
    // Rows of other alliances have these two groups hidden, so they skip the work each frame.
    if (!isFriendly || !Data || !Data->Gathering) return;
    const Model::User* user = Controller::SignedInUser();
    if (user == nullptr) return;
    const auto& gathering = *Data->Gathering;
    SetText(gatheringAmount.Get(), UITextExtension::AsCommaString(gathering.GatheredAmount +
                                                                  gathering.GetGatheredAmount(user->Now())));
    SetText(buffSpeed.Get(),
            Translator::Get("$${0}/h", {UITextExtension::AsCommaString(gathering.GetSpeed(user->Now()))}));
}

// ---- elite site ----

void UIEliteResourceInformationPopup::Awake() {
    SemiPopupBase::Awake();
    Motor::Transform* root = transform();
    title = FindLabel("Title/Text", root);
    coordinate = FindLabel("Title/Coordinate", root);
    ownerAllianceName = FindLabel("Owner/Name", root);
    // The owner's name doubles as a button. It passes the owner list as it stands at the click, so
    // it follows later calls to UpdateLayout.
    if (Button* b = FindButton("Owner/Name", root))
        b->SetAction([this](void*, EventArgs<>&) {
            if (AllianceSimpleListOpen) AllianceSimpleListOpen(ownerAllianceIDs);
        });
    rent = FindLabel("Owner/Rent", root);
    resourceIcon = FindImage("Owner/ResourceIcon", root);
    resourceAmount = FindLabel("Owner/Amount", root);
    gatheringSpeed = FindLabel("Gatherer/Speed/Text", root);
    gatherSpeedBuff = FindButton("Gatherer/Speed/PlusBtn", root);
    if (Button* b = gatherSpeedBuff.Get())
        b->SetAction([this](void*, EventArgs<>&) {
            if (CityBuffOpen) CityBuffOpen();
        });
    memberCount = FindLabel("Members/Num", root);
    if (Motor::Transform* list = RowsView(*this, "Members/Scroll View")) {
        auto* view = list->gameObject()->GetOrAddComponent<LoopScrollRect<EliteResourceRowPtr>>();
        view->SetItemPrefabPath(UIEliteResourceListItem::AssetPath);
        view->SetRowType<UIEliteResourceListItem>();
        scroll = view;
    }
    if (Button* b = FindButton("Group_Btn/Btn_Close", root))
        b->SetAction([this](void*, EventArgs<>&) { OnCloseClick(); });
}

const std::shared_ptr<Model::World::Tile>& UIEliteResourceInformationPopup::Tile() const {
    // The method returns a reference, so the case without a model needs an empty pointer that
    // outlives the call; a local one would dangle.
    static const std::shared_ptr<Model::World::Tile> none;
    const EliteResourceModel* site = resourceModel.Get();
    return site != nullptr ? site->Tile() : none;
}

// Needs both that the player's alliance is among the owners and that the player himself has an
// entry in the site's detail. It reads ownerAllianceIDs, so UpdateLayout must fill that list
// before calling it.
bool UIEliteResourceInformationPopup::IsGathering() const {
    const Model::User* user = Controller::SignedInUser();
    const EliteResourceModel* site = resourceModel.Get();
    const int32_t own = OwnAlliance();
    if (user == nullptr || site == nullptr || own == 0) return false;
    if (std::find(ownerAllianceIDs.begin(), ownerAllianceIDs.end(), own) == ownerAllianceIDs.end())
        return false;
    const auto detail = site->Detail();
    return detail && detail->Contains(user->ID());
}

void UIEliteResourceInformationPopup::Setup(EliteResourceModel* site) {
    HelpKey = "HelpBuildingInfo";
    OpenPopupMenu();
    UpdateLayout(site);
}

void UIEliteResourceInformationPopup::UpdateLayout(EliteResourceModel* site) {
    // Model and owner list are replaced before the early return, so a null site doesn't leave the
    // previous site's owners behind for the name button or IsGathering.
    resourceModel = site;
    ownerAllianceIDs.clear();
    Controller::GameController* game = Controller::RunningGame();
    if (site == nullptr || game == nullptr) return;
    ownerAllianceIDs = game->World().Map().GetOwnerAllianceIDs(site->Location(), site->Size());
    SetText(title.Get(), site->Name());
    SetText(coordinate.Get(), FeatureUI::Coordinates(site->Location().X, site->Location().Y));

    const auto count = static_cast<int32_t>(ownerAllianceIDs.size());
    if (count == 0) {
        SetText(ownerAllianceName.Get(), Translator::Get("$$없음"));
        SetText(rent.Get(), "0%");
    } else {
        const int32_t owner =
            count == 1 ? ownerAllianceIDs.front() : ResourceTax::ChosenOwner(ownerAllianceIDs);
        if (count == 1)
            SetText(ownerAllianceName.Get(),
                    UITextExtension::AsAllianceName(ShortNameOf(owner), NameOf(owner)));
        else
            SetText(ownerAllianceName.Get(), Translator::Get("$$Multiple alliance memberships"));
        // ChosenOwner may return 0 when no foreign owner has a positive multiplier; the tax is
        // then 0 without looking up a rate.
        const int32_t tax = owner != 0 ? ResourceTax::Of(owner, BaseTaxOf(owner)) : 0;
        // The chosen tax is spread over all owners, the player's own alliance included: with three
        // owners and a chosen tax of 30, the label shows 10%. The count can't be 0 in this branch.
        SetText(rent.Get(), Percent(MathHelper::Div(tax, count)));
    }
    const auto trait = static_cast<Model::PlantationTrait>(site->PlantationTrait());
    if (Image* icon = resourceIcon.Get())
        icon->SetImage(AssetAssist::LoadResourceIcon(Model::PlantationTraitExtension::ToResourceType(trait)));
    const Model::User* user = Controller::SignedInUser();
    const DateTime now = user != nullptr ? user->Now() : DateTime();
    SetText(resourceAmount.Get(), UITextExtension::AsCommaString(site->GetCurrentAmount(now)));

    const auto family = site->Tile() ? site->Tile()->Family() : nullptr;
    SetText(gatheringSpeed.Get(), std::to_string(family ? family->GatheringSpeed() : 0));
    if (Button* b = gatherSpeedBuff.Get()) b->SetIsEnabled(IsGathering());

    rows->clear();
    // Empty gathering entries are skipped, and the member count below is taken from the rows, so
    // the number matches the list.
    if (const auto detail = site->Detail())
        for (const auto& [userID, gathering] : detail->Gatherings())
            if (gathering) rows->push_back(std::make_shared<EliteResourceListData>(gathering));
    SetText(memberCount.Get(), std::to_string(rows->size()));
    if (auto* view = scroll.Get()) view->InitData(rows);
}

void UIEliteResourceInformationPopup::LateUpdate() {
    // Without gatherers the amount written by UpdateLayout is left as it is. Only the site's
    // amount is refreshed here; the rows update their own figures, and the member list changes
    // only through UpdateLayout.
    if (!IsOpen || rows->empty()) return;
    const EliteResourceModel* site = resourceModel.Get();
    const Model::User* user = Controller::SignedInUser();
    if (site == nullptr || user == nullptr) return;
    SetText(resourceAmount.Get(), UITextExtension::AsCommaString(site->GetCurrentAmount(user->Now())));
}

} // namespace Tarnwick::Skarvo::Client
