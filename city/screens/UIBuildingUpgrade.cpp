/*
 * Fills one reusable screen from the building model installed on it and turns button clicks into
 * events. Bind picks between two fillings: BindNextLevel with BindConstructMaterials while a
 * further level exists, BindMaxLevel otherwise; both send their effect records through
 * InitBuildingEffectScroll, which shows one of two lists. No building data is kept in the screen's
 * own fields: binds, clicks and frames read InstalledModel again, so a model must be installed
 * before OpenPopupMenu. A click passes through Check, which looks the cost up afresh, and then
 * through Raise. LateUpdate takes over the time label only while the building upgrades.
 */
#include "city/screens/UIBuildingUpgrade.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "city/buildings/BuildingModel.h"
#include "city/buildings/CityQueueAccess.h"
#include "core/Logger.h"
#include "data/Building.h"
#include "data/BuildingInfoDesc.h"
#include "data/Cost.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "ui/controls/Button.h"
#include "ui/controls/Label.h"
#include "ui/effects/CultureNumber.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Accepts null because a widget field stays empty when Awake does not find its node.
void SetShown(UIMonoObject* widget, bool shown) {
    if (widget != nullptr) widget->gameObject()->SetActive(shown);
}

void SetShown(Motor::Transform* node, bool shown) {
    if (node != nullptr) node->gameObject()->SetActive(shown);
}

std::string LevelText(int32_t level) {
    return "Lv." + std::to_string(level);
}

} // namespace

// The level described is `next` when given, else `current`, and an info description takes
// precedence over effects. Otherwise effects are paired by trait in the next level's order: with A
// 10 now and A 15, B 5 next, the records are A 10 to 15, then B 5 with a default current side. An
// effect that only the current level has gets no record.
std::vector<BuildingPassiveListItemData> BuildingPassiveRecords(const Model::Building& current,
                                                                const Model::Building* next) {
    std::vector<BuildingPassiveListItemData> records;
    const Model::Building& described = next != nullptr ? *next : current;
    if (!described.InfoDesc().empty()) {
        // A named description that cannot be found gives an empty list; the effects are not used
        // in its place.
        if (const auto desc = Model::BuildingInfoDesc::Get(described.InfoDesc()))
            for (const auto& keySet : desc->DescKey())
                records.emplace_back(keySet);
        return records;
    }
    if (next == nullptr) {
        for (const auto& effect : current.Effects())
            records.emplace_back(effect.Modifier(), effect.Value());
        return records;
    }
    const auto currentEffects = current.Effects();
    for (const auto& n : next->Effects()) {
        // Stays default when nothing matches. An effect with a null modifier never matches, which
        // also keeps Trait() from being called on null. If the current level has a trait twice,
        // the first one counts.
        Model::ModifierValue now;
        for (const auto& c : currentEffects)
            if (c.Modifier() && n.Modifier() && c.Modifier()->Trait() == n.Modifier()->Trait()) {
                now = c;
                break;
            }
        records.emplace_back(now.Modifier(), now.Value(), n.Modifier(), n.Value());
    }
    return records;
}

// Prefers the content node that the scroll component names and falls back on the fixed path when
// there is no component or it names none. Callers must expect null, which a null scroll returns.
Motor::Transform* UIBuildingUpgrade::ContentOf(Motor::Transform* scroll) {
    if (scroll == nullptr) return nullptr;
    if (auto* rect = scroll->gameObject()->GetComponent<Motor::ScrollRect>())
        if (Motor::RectTransform* content = rect->content()) return content;
    return scroll->Find("Viewport/Content");
}

// Widgets are looked up group by group, so a group missing from the layout leaves its fields empty
// and the null checks elsewhere skip them.
void UIBuildingUpgrade::Awake() {
    ConstructBase::Awake();
    if (Motor::Transform* contents = FindChild("Group_Contents", transform())) {
        if (Motor::Transform* box = FindChild("Btn_Area/Button_box", contents)) {
            instantUpgradeButton = FindButton("01_btn", box);
            upgradeButton = FindButton("02_btn", box);
            freeButton = FindButton("Free_btn", box);
        }
        requirementScrollRect = FindChild("RequirementScrollRect", contents);
    }
    if (Motor::Transform* middle = FindChild("Group_Middle", transform())) {
        upgradeEffectsVerticalScroll = FindChild("UpgradeEffectVerticalScroll", middle);
        upgradeEffectsGrid = FindChild("UpgradeEffectGridScroll", middle);
        if (Motor::Transform* vertical = upgradeEffectsVerticalScroll.Get())
            verticalTitleLabel = FindLabel("Viewport/Content/Title_Text", vertical);
        if (Motor::Transform* grid = upgradeEffectsGrid.Get())
            gridTitleLabel = FindLabel("Viewport/Content/Title_Text", grid);
    }
    // Both stay hidden until a bind chooses: InitBuildingEffectScroll shows one of the two effect
    // lists, BindConstructMaterials the free or the instant button.
    SetShown(upgradeEffectsGrid.Get(), false);
    SetShown(freeButton.Get(), false);
    if (Button* b = instantUpgradeButton.Get()) {
        instantPriceLabel = FindLabel("Group/Text", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickInstantUpgrade(); });
    }
    if (Button* b = upgradeButton.Get()) {
        timerLabel = FindLabel("Label_Timer", b->transform());
        b->SetAction([this](void*, EventArgs<>&) { OnClickUpgrade(); });
    }
    if (Button* b = freeButton.Get()) b->SetAction([this](void*, EventArgs<>&) { OnClickFreeUpgrade(); });
    if (Label* timer = timerLabel.Get()) timer->SetLabel("0");
}

int32_t UIBuildingUpgrade::BuildingLevel() const {
    BuildingModel* model = InstalledModel();
    const auto row = model != nullptr ? model->Building() : nullptr;
    return row ? row->Level() : 0;
}

// Without an installed model it logs a warning and does not open, since there would be nothing to
// bind. Bind runs after the base has opened the screen.
void UIBuildingUpgrade::OpenPopupMenu() {
    if (InstalledModel() == nullptr) {
        Logger::Warning("BuildingMenuBase.InstallPopupMenu() first.");
        return;
    }
    ConstructBase::OpenPopupMenu();
    Bind();
}

// Also runs from RefreshConstructionMaterial, so it has to bear repetition on an open screen. Both
// conditions matter: at level 4 of 5 with a row for level 5 the next level is bound, at 5 of 5 the
// highest-level view. A building below its maximum without a next row also gets the highest-level
// view, because the other path dereferences that row.
void UIBuildingUpgrade::Bind() {
    BuildingModel* model = InstalledModel();
    const auto current = model != nullptr ? model->Building() : nullptr;
    if (!current) return;
    const auto next = current->NextBuilding();
    if (current->Level() < current->MaxLevel() && next) {
        BindNextLevel(*current, *next);
        BindConstructMaterials(*current);
    } else {
        BindMaxLevel(*current);
    }
}

void UIBuildingUpgrade::BindNextLevel(const Model::Building& current, const Model::Building& next) {
    // A level 4 building reads "Next Lv.5 Effect", with only "Lv.5" painted. The number is the
    // installed building's level plus one, not read from `next`.
    const std::string heading =
        "Next " + UITextExtension::AsPaintedString(LevelText(BuildingLevel() + 1), "#4DAA15FF") + " Effect";
    InitBuildingEffectScroll(BuildingPassiveRecords(current, &next), heading, next.UpgradeEffectCategory());
}

void UIBuildingUpgrade::BindMaxLevel(const Model::Building& current) {
    const std::string heading =
        UITextExtension::AsPaintedString(LevelText(BuildingLevel()), "#f31005ff") + " Effect";
    InitBuildingEffectScroll(BuildingPassiveRecords(current, nullptr), heading,
                             current.UpgradeEffectCategory());
    // The single row from CreateMax takes the place of the requirement rows, as no further cost
    // exists to list.
    FillRequirementList(RequirementContent(), {ConstructionMaterialListItemData::CreateMax()});
}

// Rows, time and price all come from one cost lookup, so they agree with each other. Without a
// current user the widgets keep what they showed.
void UIBuildingUpgrade::BindConstructMaterials(const Model::Building& current) {
    Model::User* user = CurrentUser();
    if (user == nullptr) return;
    const auto cost = user->City().GetUpgradeCost(current);
    const auto next = current.NextBuilding();
    bool enough = true;
    const auto rows = GetConstructionMaterialListItemData(next.get(), cost.get(), enough);
    if (Label* timer = timerLabel.Get())
        timer->SetLabel(UITextExtension::AsSimpleTime(cost ? cost->Time() : 0));
    const int32_t cash =
        cost ? cost->GetInstantCash(user->Inventory().Resource(), user->City().GetFreeConstructionSecond())
             : 0;
    // A price of exactly 0 shows the free button and a positive one the instant button, so the two
    // are never visible together.
    SetShown(freeButton.Get(), cash == 0);
    SetShown(instantUpgradeButton.Get(), cash > 0);
    if (cash > 0) {
        if (Label* price = instantPriceLabel.Get())
            price->SetLabel(CultureNumber::Format(static_cast<int64_t>(cash), "N0"));
        // The gray look does not replace the rule check: a click that arrives still goes through
        // Check(true).
        if (Button* instant = instantUpgradeButton.Get()) instant->SetIsGrayScaled(!enough);
    }
    FillRequirementList(RequirementContent(), rows);
}

// The category "case2" selects the grid; any other text, an empty one included, selects the
// vertical list. Each list has its own title label, so heading and rows must follow the same
// choice.
void UIBuildingUpgrade::InitBuildingEffectScroll(const std::vector<BuildingPassiveListItemData>& records,
                                                 std::string_view heading, std::string_view category) {
    const bool grid = category == "case2";
    Motor::Transform* shown = grid ? upgradeEffectsGrid.Get() : upgradeEffectsVerticalScroll.Get();
    SetShown(grid ? upgradeEffectsVerticalScroll.Get() : upgradeEffectsGrid.Get(), false);
    if (Label* title = grid ? gridTitleLabel.Get() : verticalTitleLabel.Get()) title->SetLabel(heading);
    if (shown == nullptr) return;
    SetShown(shown, true);
    Motor::Transform* content = ContentOf(shown);
    // The title label cached by Awake lies inside this same content, so its node name is passed
    // along to spare it while the rows of the previous bind go.
    ClearListContent(content, "Title_Text");
    if (content == nullptr || !UIManager::Verify()) return;
    for (const auto& record : records) {
        auto* row = UIManager::Instance()->LoadUI<BuildingPassiveListItem>(BuildingPassiveListItem::AssetPath,
                                                                           content);
        // A row that fails to load is left out and the rest are still listed.
        if (row == nullptr) continue;
        row->Bind(record);
        AddListRow(content, row->transform());
    }
    // Done once after the loop, when the rows are bound and in place.
    LayOutList(content);
}

// Tests the requirements again at the click with a fresh cost, because the user's resources may
// have changed since the rows were bound. It is false without a building, a user or a next level.
// The start button passes false, the instant and free buttons true.
bool UIBuildingUpgrade::Check(bool isInstantly) const {
    BuildingModel* model = InstalledModel();
    Model::User* user = CurrentUser();
    const auto current = model != nullptr ? model->Building() : nullptr;
    if (!current || user == nullptr) return false;
    const auto next = current->NextBuilding();
    if (!next) return false;
    const auto cost = user->City().GetUpgradeCost(*current);
    return CheckConstruction(cost.get(), next->Prerequisite().get(), isInstantly);
}

// Takes the model installed at the moment of the call, so it has to run before the menu is closed.
void UIBuildingUpgrade::Raise(UpgradeEvent& event) {
    EventArgs<BuildingModel*> args(InstalledModel());
    event.Invoke(this, args);
}

// A failed check leaves the screen open. The event goes out before the close, while the model is
// still installed for Raise to read.
void UIBuildingUpgrade::OnClickUpgrade() {
    if (!Check(false)) return;
    Raise(RequestStartUpgrade);
    ClosePopupMenu();
}

// Unlike the start button, the instant and free buttons do not close the screen here.
void UIBuildingUpgrade::OnClickInstantUpgrade() {
    if (Check(true)) Raise(RequestInstantlyUpgrade);
}

void UIBuildingUpgrade::OnClickFreeUpgrade() {
    if (Check(true)) Raise(RequestFreeUpgrade);
}

// Writes over the time that Bind put on the same label, but only while the building upgrades. If
// no queue access or job is found, the label keeps its last text.
void UIBuildingUpgrade::LateUpdate() {
    ConstructBase::LateUpdate();
    BuildingModel* model = InstalledModel();
    if (model == nullptr || !IsOpen || !model->IsUpgrading()) return;
    ICityQueueAccess* queues = CityQueueAccess::Current();
    const auto job = queues != nullptr ? queues->GetJob(model->BuildingKey()) : nullptr;
    if (!job) return;
    if (Label* timer = timerLabel.Get()) {
        const int32_t remaining = job->RemainTime();
        // With 1 second left the time is still shown; at 0 or below the label goes blank.
        timer->SetLabel(remaining < 1 ? std::string() : UITextExtension::AsSimpleTime(remaining));
    }
}

} // namespace Tarnwick::Skarvo::Client
