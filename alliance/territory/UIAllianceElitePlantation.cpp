/*
 * Sorts the alliance's elite sites into three states, shows the three counts and builds list rows
 * for the open ones. UpdateData drives it: it takes the site summaries from the alliance's
 * territory, asks StateOf for each state, and hands a fresh vector of row factors to the scroll
 * list, whose items fill their labels in OnEnter. A click travels back the other way, from the
 * item through the factor's GotoBuilding callback to the tab, which raises OnClickGotoBuilding.
 * Bind must have prepared the list before data reaches it, so UpdateData calls it too.
 */
#include "alliance/territory/UIAllianceElitePlantation.h"

#include <cmath>

#include "alliance/AllianceScreenHelpers.h"
#include "app/assets/AssetAssist.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/TileFamily.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client {

using Model::World::Coordinate;
using Model::World::TileDetails::ElitePlantationTileDetail;

// ---- Rows ----

ElitePlantationState UIAllianceElitePlantationFactor::StateOf(const ElitePlantationTileDetail* detail) {
    // A site without detail counts as open, so it is listed with zero gatherers.
    if (detail == nullptr) return ElitePlantationState::Open;
    // Idle is tested before the slots, so an idle site with all 5 slots taken is Exhausted, not
    // Full. A site that is not idle is Full at 5 gatherers and Open at 4.
    if (detail->IsIdle()) return ElitePlantationState::Exhausted;
    if (detail->Gatherings().Count() == GathererSlots) return ElitePlantationState::Full;
    return ElitePlantationState::Open;
}

int32_t UIAllianceElitePlantationFactor::Distance(Coordinate from, Coordinate to) {
    // Widened to double before subtracting, so neither the difference nor its square can overflow
    // an int32_t. Offsets of 3 and 5 give the root of 34, about 5.83, which becomes 5.
    const double dx = static_cast<double>(to.X) - from.X;
    const double dy = static_cast<double>(to.Y) - from.Y;
    return static_cast<int32_t>(std::trunc(std::sqrt(dx * dx + dy * dy)));
}

// The found flag makes this run once per item, since OnEnter calls it on each entry. The flag is
// set before the search, so nodes missing from the prefab are not looked for again.
void UIAllianceElitePlantationItem::Initialize() {
    if (found) return;
    found = true;
    if (Motor::Transform* group = FindChild("Group", transform())) {
        levelLabel = FindLabel("Lv_Name/Lv", group);
        nameLabel = FindLabel("Lv_Name/Name", group);
        if (Motor::Transform* icon = AllianceScreens::Under(group, "Text_Resources/Icon"))
            resourceIcon = FindImage(icon);
        remainingLabel = FindLabel("Text_Resources/Num", group);
        distanceLabel = FindLabel("Text_Distance/Num", group);
        gatherersLabel = FindLabel("LoadGroup_Icon/Num", group);
    }
    if (Motor::Transform* location = FindChild("Location", transform())) {
        if (Motor::Transform* icon = AllianceScreens::Under(location, "Icon_Node"))
            buildingIcon = FindImage(icon);
        locationLabel = FindLabel("IconBg/Icon/Text_Location", location);
        if (Button* button = FindButton(location))
            button->SetAction([this](void*, EventArgs<>&) { ClickLocation(); });
    }
}

void UIAllianceElitePlantationItem::OnEnter(const UIAllianceElitePlantationFactorPtr& row) {
    Initialize();
    // Stored before the null check, so that after an empty row LateUpdate and ClickLocation see no
    // data and do nothing, instead of acting on the previous site.
    Data = row;
    if (!row) return;
    AllianceScreens::SetText(levelLabel.Get(), UITextExtension::AsLevelText(row->Level));
    AllianceScreens::SetText(nameLabel.Get(), row->Name);
    AllianceScreens::SetText(
        locationLabel.Get(),
        StringFormat::Format("({0}, {1})", {FormatArg(row->Location.X), FormatArg(row->Location.Y)}));
    if (Image* icon = resourceIcon.Get())
        icon->SetImage(AssetAssist::LoadPlantationResourceIcon(row->PlantationTrait));
    if (Image* icon = buildingIcon.Get())
        icon->SetImage(AssetAssist::LoadElitePlantationSprite(row->PlantationTrait));
    Model::User* user = AllianceScreens::Me();
    // Without a user the distance is measured from a default Coordinate.
    const Coordinate city = user != nullptr ? user->World().CityLocation() : Coordinate();
    AllianceScreens::SetText(
        distanceLabel.Get(),
        UITextExtension::AsCommaString(UIAllianceElitePlantationFactor::Distance(city, row->Location)));
    const int32_t gatherers = row->ElitePlantation ? row->ElitePlantation->Gatherings().Count() : 0;
    AllianceScreens::SetText(
        gatherersLabel.Get(),
        StringFormat::Format(
            "{0}/{1}", {FormatArg(gatherers), FormatArg(UIAllianceElitePlantationFactor::GathererSlots)}));
    // Fills the remaining amount at once instead of leaving it to the next frame.
    LateUpdate();
}

// Asks the site for its amount at the present time on each call, so the label follows the
// gathering without a new UpdateData.
void UIAllianceElitePlantationItem::LateUpdate() {
    if (!Data || !Data->ElitePlantation) return;
    AllianceScreens::SetText(
        remainingLabel.Get(),
        UITextExtension::AsCommaString(Data->ElitePlantation->GetCurrentAmount(TimeHelper::Now())));
}

void UIAllianceElitePlantationItem::ClickLocation() {
    if (Data && Data->GotoBuilding) Data->GotoBuilding(Data->Location);
}

// ---- The tab ----

void UIAllianceElitePlantation::Awake() {
    UIMonoObject::Awake();
    Bind();
}

// Runs its body once, from Awake or from the first UpdateData, whichever comes first. The prefab
// path and row type are set here, ahead of InitData, because the list needs both to make its rows.
void UIAllianceElitePlantation::Bind() {
    if (bound) return;
    bound = true;
    auto* list = gameObject()->GetOrAddComponent<UIAllianceElitePlantationList>();
    list->SetItemPrefabPath(UIAllianceElitePlantationItem::Path);
    list->SetRowType<UIAllianceElitePlantationItem>();
    scrollRect = list;
    // The counters are not below this tab but below its parent, so they have to be shown
    // explicitly in UpdateData.
    if (Motor::Transform* parent = transform()->parent())
        if (Motor::Transform* counters = AllianceScreens::Under(parent, "SuperResources_Contents")) {
            statusCount = counters;
            exhaustedCount = FindLabel("Text1/Num", counters);
            fullCount = FindLabel("Text2/Num", counters);
            openCount = FindLabel("Text3/Num", counters);
        }
}

// Only the flag construction is looked at; without an alliance the queue counts as empty.
bool UIAllianceElitePlantation::IsEmptyConstructQueue() const {
    const Model::Alliance* alliance = AllianceScreens::CurrentAlliance();
    return alliance == nullptr || !alliance->Territory().FlagConstruction();
}

void UIAllianceElitePlantation::GotoBuilding(Coordinate location) {
    EventArgs<Coordinate> args(location);
    OnClickGotoBuilding.Raise(this, args);
}

void UIAllianceElitePlantation::UpdateData() {
    Bind();
    if (Motor::Transform* counters = statusCount.Get()) counters->gameObject()->SetActive(true);
    // A new vector is made instead of clearing the old one, because the list was handed a shared
    // pointer to the old rows and would see them vanish.
    factors = std::make_shared<std::vector<UIAllianceElitePlantationFactorPtr>>();
    int32_t exhausted = 0, full = 0, open = 0;
    if (const Model::Alliance* alliance = AllianceScreens::CurrentAlliance()) {
        for (const auto& summary : alliance->Territory().ElitePlantations()) {
            const auto& detail = summary.Detail();
            // One idle site, one with 5 gatherers and one with 2 give counts of 1, 1 and 1, and a
            // single row for the last.
            switch (UIAllianceElitePlantationFactor::StateOf(detail.get())) {
            case ElitePlantationState::Exhausted:
                ++exhausted;
                break;
            case ElitePlantationState::Full:
                ++full;
                break;
            case ElitePlantationState::Open: {
                ++open;
                auto row = std::make_shared<UIAllianceElitePlantationFactor>();
                // An unknown tile family still gets its row, with an empty name, level 0 and the
                // Invalid trait, so the number of rows matches the open count.
                if (const auto family = Model::TileFamily::Get(summary.TileFamilyID())) {
                    row->Name = family->Name();
                    row->Level = family->Level();
                    row->PlantationTrait = family->PlantationTrait();
                }
                row->Location = summary.Coordinate();
                row->ElitePlantation = detail;
                // The callback holds a bare pointer to this tab, so rows must not be used after
                // the tab is destroyed.
                row->GotoBuilding = [this](Coordinate location) { GotoBuilding(location); };
                factors->push_back(std::move(row));
                break;
            }
            }
        }
    }
    // Written outside the alliance check, so leaving an alliance resets the three counts to 0 and
    // clears the list below.
    AllianceScreens::SetText(exhaustedCount.Get(), std::to_string(exhausted));
    AllianceScreens::SetText(fullCount.Get(), std::to_string(full));
    AllianceScreens::SetText(openCount.Get(), std::to_string(open));
    if (UIAllianceElitePlantationList* list = scrollRect.Get()) {
        if (factors->empty())
            list->ClearItems();
        else
            list->InitData(factors);
    }
}

} // namespace Tarnwick::Skarvo::Client
