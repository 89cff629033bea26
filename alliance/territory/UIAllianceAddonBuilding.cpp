/*
 * Paints the page through two member-function pointers. Show looks up the family, starts at its
 * built level and picks the pair: updateState for the state panels, which itself calls
 * updateInformationList for the list. The level arrows change showLevel first and repaint through
 * the same pair, so painters compare showLevel with CurrentLevel to tell built levels from
 * previews. Level 0 goes to UpdateEmptyBuildingState instead. List painters refill the shared
 * informations vector and hand it over in RefreshList. Bank actions run from the popup through a
 * confirm method to the territory controller, after which the storage gauge is redrawn.
 */
#include "alliance/territory/UIAllianceAddonBuilding.h"

#include <algorithm>

#include "alliance/AllianceScreenHelpers.h"
#include "alliance/territory/UIAllianceBankPopup.h"
#include "alliance/territory/UIHeroExecution.h"
#include "app/assets/AssetAssist.h"
#include "controllers/AllianceTerritoryController.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceResearch.h"
#include "data/Gacha.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Translator.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LabelButton.h"
#include "ui/controls/LabelSlider.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

using Model::AllianceBuilding;
using Model::ModifierTrait;
using RowPtr = std::shared_ptr<const AllianceBuilding>;

// ---- Traits ----

UIAllianceAddonTrait UIAllianceAddonTraitExtention::GetAddonTrait(int32_t familyID) {
    // Tries each offset in turn: capital family + 500 matches at k = 5 and gives Altar. The
    // capital itself (offset 0), an offset of 150 and one of 800 match nothing and give Invalide.
    // Bank is the loop's upper bound, so a trait added after it is not found until the bound moves
    // too.
    for (int32_t k = 1; k <= static_cast<int32_t>(UIAllianceAddonTrait::Bank); ++k)
        if (familyID == AllianceBuilding::CapitalFamilyID() + 100 * k)
            return static_cast<UIAllianceAddonTrait>(k);
    return UIAllianceAddonTrait::Invalide;
}

// Show builds HelpKey from these strings, so changing one changes the help key of that family. A
// value outside the enum also ends at "Invalide".
const char* UIAllianceAddonTraitExtention::Name(UIAllianceAddonTrait trait) {
    switch (trait) {
    case UIAllianceAddonTrait::Gate:
        return "Gate";
    case UIAllianceAddonTrait::Armory:
        return "Armory";
    case UIAllianceAddonTrait::Library:
        return "Library";
    case UIAllianceAddonTrait::IvoryTower:
        return "IvoryTower";
    case UIAllianceAddonTrait::Altar:
        return "Altar";
    case UIAllianceAddonTrait::Haven:
        return "Haven";
    case UIAllianceAddonTrait::Bank:
        return "Bank";
    case UIAllianceAddonTrait::Invalide:
        break;
    }
    return "Invalide";
}

// ---- Information rows ----

void UIAllianceAddonBuildingInformation::Initialize() {
    // OnEnter calls this for each row it receives; the flag keeps the label lookups to the first
    // call.
    if (found) return;
    found = true;
    name = FindLabel("Text", transform());
    count = FindLabel("Num", transform());
}

void UIAllianceAddonBuildingInformation::OnEnter(const AddonInformationFactorPtr& row) {
    Initialize();
    // A null row leaves the labels with their earlier text.
    if (!row) return;
    // Wraps the text in a rich-text colour tag, for example <color=#DBA03BFF>Name</color>. An
    // empty Count, as the altar's reward rows have, becomes an empty tag pair.
    const auto paint = [&row](const std::string& text) {
        return StringFormat::Format("<color={0}>{1}</color>", {FormatArg(row->TextColor), FormatArg(text)});
    };
    AllianceScreens::SetText(name.Get(), paint(row->Name));
    AllianceScreens::SetText(count.Get(), paint(row->Count));
}

// ---- The screen ----

namespace {
Model::Alliance* Alliance() {
    return AllianceScreens::CurrentAlliance();
}

// Reads the value from the alliance's status, not from the level being paged to. Without an
// alliance it is 0, so capacities and limits then show as 0.
int32_t FinalValue(ModifierTrait trait) {
    const Model::Alliance* alliance = Alliance();
    return alliance != nullptr ? alliance->Status().GetFinalValue(trait, 0) : 0;
}
} // namespace

// Finds the prefab's nodes once and caches them. A missing node leaves its cache empty, and the
// painters test for null before using a control, so that part of the page simply stays unpainted.
void UIAllianceAddonBuilding::Awake() {
    FullPopupBase::Awake();
    using AllianceScreens::Under;
    Motor::Transform* middle = Under(transform(), "Group_Middle");
    Motor::Transform* contents = Under(transform(), "Group_Contents");
    if (middle != nullptr) {
        // Case1 to Case4 match the arguments of ShowPanels in order: empty state, point board,
        // cool-down, storage.
        emptyState = middle->Find("Case1");
        if (Motor::Transform* node = middle->Find("Case2"))
            board = node->gameObject()->GetOrAddComponent<UIHeroExecutionStateBoard>();
        if (Motor::Transform* node = middle->Find("Case3"))
            cooltimer = node->gameObject()->GetOrAddComponent<UIHeroExecutionPointCooltimer>();
        storageState = middle->Find("Case4");
    }
    if (Motor::Transform* empty = emptyState.Get()) description = FindLabel("Text", empty);
    if (Motor::Transform* storage = storageState.Get()) {
        storageSlider = FindSlider<LabelSlider>("Slider", storage);
        // The withdraw button belongs to the bank alone, so its action is set once here. The
        // confirm button is shared between families and gets its action in Show.
        if (Button* withdraw = FindButton("Btn", storage))
            withdraw->SetAction([this](void*, EventArgs<>&) { OnClickWithdrawResourceFromBank(); });
    }
    if (contents != nullptr) {
        confirmArea = contents->Find("Btn_Area");
        if (Motor::Transform* select = Under(contents, "Level_Select")) {
            levelText = FindLabel("Level_Text", select);
            if (Button* left = FindButton("Left", select))
                left->SetAction([this](void*, EventArgs<>&) { ClickPrevLevel(); });
            if (Button* right = FindButton("Right", select))
                right->SetAction([this](void*, EventArgs<>&) { ClickNextLevel(); });
        }
        if (Motor::Transform* list = Under(contents, "Scroll View")) {
            auto* view = list->gameObject()->GetOrAddComponent<UIAllianceAddonInformationList>();
            // The row prefab and row type are set here once, ahead of the first InitData in
            // RefreshList.
            view->SetItemPrefabPath(UIAllianceAddonBuildingInformation::Path);
            view->SetRowType<UIAllianceAddonBuildingInformation>();
            scrollView = view;
            // This label lives under the list's own node; RefreshList shows it when there are no
            // rows to list.
            constructionDescript = FindLabel("Text", list);
        }
    }
    if (Motor::Transform* area = confirmArea.Get())
        if (Motor::Transform* button = Under(area, "button_box/btn"))
            confirmButton = FindButton<LabelButton>(button);
    if (Motor::Transform* picture = Under(transform(), "Building_Layout/Img_Building"))
        buildingImage = FindImage(picture);
    showLevel = 0;
}

// Looks the level up on each call, so a level gained while the page is open counts at the next
// repaint. The result is 0 without a family or an alliance, and also when the territory has no
// entry for the family.
int32_t UIAllianceAddonBuilding::CurrentLevel() const {
    const Model::Alliance* alliance = Alliance();
    if (!family || alliance == nullptr) return 0;
    const int32_t* level = alliance->Territory().BuildingLevels().TryGet(family->ID());
    return level != nullptr ? *level : 0;
}

// Null without a family. ClickNextLevel also takes a null row as the end of the family's levels.
RowPtr UIAllianceAddonBuilding::Row(int32_t level) const {
    return family ? AllianceBuilding::Get(family->ID(), level) : nullptr;
}

void UIAllianceAddonBuilding::Show(int32_t familyID) {
    // Assigned before the check, so after an unknown ID the page has no family: the level arrows
    // return at once and CurrentLevel gives 0.
    family = AllianceBuilding::GetFamily(familyID);
    AllianceScreens::Show(confirmArea.Get(), true);
    if (!family) {
        LogAssist::Error(StringFormat::Format(
            "[UIAllianceAddonBuilding.Show]Failed Access AllianceBuilding Family. ( Family ID:{0} )",
            {FormatArg(familyID)}));
        return;
    }
    OpenPopup(family->Name());
    showLevel = CurrentLevel();
    const UIAllianceAddonTrait trait = UIAllianceAddonTraitExtention::GetAddonTrait(familyID);
    // An altar gets "HelpAllianceAltar"; a family that matches no trait gets
    // "HelpAllianceInvalide".
    HelpKey = StringFormat::Format("HelpAlliance{0}",
                                   {FormatArg(std::string(UIAllianceAddonTraitExtention::Name(trait)))});
    // An unbuilt family has showLevel 0 but borrows the row of level 1, so the page still has a
    // picture and effects to preview. With a built level of 3 this is row 3.
    const RowPtr row = Row(std::max(showLevel, 1));

    LabelButton* confirm = confirmButton.Get();
    // Both pointers are set in every case, because the level arrows reuse them after Show returns
    // and a leftover from the previous family would paint the wrong panels. Text and action of the
    // confirm button are likewise set again for each family that uses it.
    switch (trait) {
    case UIAllianceAddonTrait::Altar:
        updateState = &UIAllianceAddonBuilding::UpdateAlterState;
        updateInformationList = &UIAllianceAddonBuilding::UpdateAlterInformationList;
        AllianceScreens::Show(confirmArea.Get(), true);
        if (confirm != nullptr) {
            confirm->SetText(Localization::Translator::Get("$$처형기록"));
            confirm->SetAction([this](void*, EventArgs<>&) { ClickExcutionHeroList(); });
        }
        break;
    case UIAllianceAddonTrait::Bank:
        updateState = &UIAllianceAddonBuilding::UpdateBankState;
        updateInformationList = &UIAllianceAddonBuilding::UpdateModifierList;
        AllianceScreens::Show(confirmArea.Get(), true);
        if (confirm != nullptr) {
            confirm->SetText(Localization::Translator::Get("$$자원저장"));
            confirm->SetAction([this](void*, EventArgs<>&) { OnClickSavingReouserceToBank(); });
        }
        break;
    // These three list the research a level opens in place of its effects, and have no use for the
    // confirm button.
    case UIAllianceAddonTrait::Armory:
    case UIAllianceAddonTrait::Library:
    case UIAllianceAddonTrait::IvoryTower:
        updateState = &UIAllianceAddonBuilding::UpdateHavenState;
        updateInformationList = &UIAllianceAddonBuilding::UpdatePrerequsiteAllianceResearch;
        AllianceScreens::Show(confirmArea.Get(), false);
        break;
    // Gate and Haven land here, and so does a known family whose ID matches no trait.
    default:
        updateState = &UIAllianceAddonBuilding::UpdateHavenState;
        updateInformationList = &UIAllianceAddonBuilding::UpdateModifierList;
        AllianceScreens::Show(confirmArea.Get(), false);
        break;
    }
    AllianceScreens::SetText(description.Get(), family->Desc());
    AllianceScreens::SetText(constructionDescript.Get(), family->Desc());
    PaintPicture(row);
    // The chosen painter runs only for a built family. At level 0 the empty state is drawn,
    // whatever the trait.
    if (showLevel != 0) {
        (this->*updateState)(row);
        AllianceScreens::Show(constructionDescript.Get(), false);
    } else {
        UpdateEmptyBuildingState(row);
    }
}

// A null row hands SetImage a null sprite, so the previous family's picture does not stay behind.
void UIAllianceAddonBuilding::PaintPicture(const RowPtr& row) {
    if (Image* image = buildingImage.Get())
        image->SetImage(row ? AssetAssist::LoadBuildingSprite(row->ImageKey()) : nullptr);
}

// Unlike ClickNextLevel, paging back can reach level 0, so this has to choose between the family's
// painter and the empty state.
void UIAllianceAddonBuilding::PaintPage(const RowPtr& row) {
    PaintPicture(row);
    if (showLevel != 0 && updateState != nullptr)
        (this->*updateState)(row);
    else
        UpdateEmptyBuildingState(row);
}

void UIAllianceAddonBuilding::ClickPrevLevel() {
    if (!family) return;
    // Level 0 can be reached only while nothing is built. With a built level of 3 the arrow stops
    // at 1; with none built it goes from 1 back to 0, where the row stays that of level 1.
    const int32_t lowest = CurrentLevel() > 0 ? 1 : 0;
    if (showLevel <= lowest) return;
    --showLevel;
    PaintPage(Row(std::max(showLevel, 1)));
}

void UIAllianceAddonBuilding::ClickNextLevel() {
    if (!family) return;
    // The next row is fetched before showLevel moves, so at the last level the click changes
    // nothing.
    const RowPtr row = Row(showLevel + 1);
    if (!row) return;
    // Raised before painting, because the painters read showLevel for the level text, the row
    // colour and the locked status.
    ++showLevel;
    PaintPicture(row);
    if (updateState != nullptr) (this->*updateState)(row);
}

void UIAllianceAddonBuilding::ShowPanels(bool empty, bool boardShown, bool timerShown, bool storage) {
    AllianceScreens::Show(emptyState.Get(), empty);
    AllianceScreens::Show(board.Get(), boardShown);
    AllianceScreens::Show(cooltimer.Get(), timerShown);
    AllianceScreens::Show(storageState.Get(), storage);
}

void UIAllianceAddonBuilding::SetConfirmEnabled(bool enabled) {
    if (LabelButton* confirm = confirmButton.Get()) confirm->SetIsEnabled(enabled);
}

// The level 0 page, common to all families. It calls UpdateModifierList directly, not through
// updateInformationList, so every family lists the effects of the row it is given, normally level
// 1.
void UIAllianceAddonBuilding::UpdateEmptyBuildingState(const RowPtr& row) {
    ShowPanels(true, false, false, false);
    AllianceScreens::Show(constructionDescript.Get(), true);
    if (family) {
        AllianceScreens::SetText(description.Get(), family->Desc());
        AllianceScreens::SetText(constructionDescript.Get(), family->Desc());
    }
    AllianceScreens::SetText(levelText.Get(), "Lv.0");
    SetConfirmEnabled(false);
    // Has to come last: its RefreshList decides whether constructionDescript stays visible, and
    // hides it again when the row has effects to list.
    UpdateModifierList(row);
}

// Serves the families without a panel of their own. It leaves the confirm button alone, since Show
// has hidden its whole area for them.
void UIAllianceAddonBuilding::UpdateHavenState(const RowPtr& row) {
    AllianceScreens::SetText(levelText.Get(), UITextExtension::AsLevelText(showLevel));
    ShowPanels(true, false, false, false);
    if (updateInformationList != nullptr) (this->*updateInformationList)(row);
}

void UIAllianceAddonBuilding::UpdateBankState(const RowPtr& row) {
    AllianceScreens::SetText(levelText.Get(), UITextExtension::AsLevelText(showLevel));
    const int32_t built = CurrentLevel();
    // The panels follow the built level, not the one paged to: with level 3 built, paging to 4
    // still shows the storage gauge.
    ShowPanels(built == 0, false, false, built > 0);
    // Depositing needs a built bank and a shown level that has been reached. With level 3 built
    // the button works on pages 1 to 3 and is disabled on 4.
    SetConfirmEnabled(built >= 1 && built >= showLevel);
    UpdateDepositSlider();
    if (updateInformationList != nullptr) (this->*updateInformationList)(row);
}

// Chooses one of three panels from the built level and the queue: empty when unbuilt, the
// cool-down while a queue runs, otherwise the point board. The storage panel is hidden in each
// case, since the page may have shown the bank before.
void UIAllianceAddonBuilding::UpdateAlterState(const RowPtr& row) {
    AllianceScreens::SetText(levelText.Get(), UITextExtension::AsLevelText(showLevel));
    if (updateInformationList != nullptr) (this->*updateInformationList)(row);
    AllianceScreens::Show(storageState.Get(), false);
    const int32_t built = CurrentLevel();
    // Reached when paging up on an unbuilt altar. The board and the timer need no hiding here,
    // because Show began at level 0 and UpdateEmptyBuildingState has already hidden them.
    if (built == 0) {
        AllianceScreens::Show(emptyState.Get(), true);
        SetConfirmEnabled(false);
        return;
    }
    AllianceScreens::Show(emptyState.Get(), false);
    SetConfirmEnabled(built >= showLevel);
    Model::Alliance* alliance = Alliance();
    // Mixing the queue with nullptr makes the conditional yield a temporary; binding it to a const
    // reference keeps it alive to the end of the method.
    const auto& queue = alliance != nullptr ? alliance->Territory().ActivateExecutionPointQueue() : nullptr;
    // A queue object can still be there after its time is up, so the end time decides. One that
    // ends exactly now counts as finished and the point board is shown.
    if (queue && queue->EndTime() > TimeHelper::Now()) {
        AllianceScreens::Show(board.Get(), false);
        AllianceScreens::Show(cooltimer.Get(), true);
        if (UIHeroExecutionPointCooltimer* timer = cooltimer.Get()) {
            // The bonus grade is the built level: with level 2 built, paging to 5 still gives the
            // timer 2. The point board below follows the same rule.
            timer->SetBonusGrade(built);
            timer->PlayCooltime(queue->StartTime(), queue->EndTime());
        }
        return;
    }
    AllianceScreens::Show(cooltimer.Get(), false);
    AllianceScreens::Show(board.Get(), true);
    if (UIHeroExecutionStateBoard* points = board.Get()) {
        points->SetBonusGrade(built);
        // The points held are set against the alliance's present capacity, not the capacity of the
        // level paged to, which appears in the information list.
        points->SetCount(alliance != nullptr ? alliance->Territory().HeroExecutionPoint() : 0,
                         FinalValue(ModifierTrait::ExecutionPointCapacityValue));
    }
}

void UIAllianceAddonBuilding::UpdateModifierList(const RowPtr& row) {
    informations->clear();
    if (!family) return;
    if (row) {
        // CurrentColor marks only the page of the built level itself: with level 3 built, pages 2
        // and 4 both use OtherColor.
        const std::string color = showLevel == CurrentLevel() ? CurrentColor : OtherColor;
        for (const auto& effect : row->Effects()) {
            // The row's name comes from the modifier, so an effect without one cannot be listed.
            if (!effect.Modifier()) continue;
            informations->push_back(std::make_shared<AddonInformationFactor>(AddonInformationFactor{
                effect.Modifier()->Name(), UITextExtension::AsCommaString(effect.Value()), color}));
        }
    }
    RefreshList();
}

// Lists just two kinds of effect, the point capacity and the execution reward; other effects of an
// altar row are left out without notice.
void UIAllianceAddonBuilding::UpdateAlterInformationList(const RowPtr& row) {
    informations->clear();
    if (!family) return;
    if (row) {
        const std::string color = showLevel == CurrentLevel() ? CurrentColor : OtherColor;
        for (const auto& effect : row->Effects()) {
            if (!effect.Modifier()) continue;
            if (effect.Modifier()->Trait() == ModifierTrait::ExecutionPointCapacityValue)
                informations->push_back(std::make_shared<AddonInformationFactor>(AddonInformationFactor{
                    effect.Modifier()->Name(), UITextExtension::AsCommaString(effect.Value()), color}));
            else if (effect.Modifier()->Trait() == ModifierTrait::ExecutionAltarRewardGachaValue) {
                // For this trait the effect's value is not an amount but the ID of a gacha, so the
                // row shows the gacha's name and no count. An ID that finds nothing still adds a
                // row, with an empty name.
                const auto gacha = Model::Gacha::Get(effect.Value());
                informations->push_back(std::make_shared<AddonInformationFactor>(
                    AddonInformationFactor{gacha ? gacha->Name() : std::string(), std::string(), color}));
            }
        }
    }
    RefreshList();
}

void UIAllianceAddonBuilding::UpdatePrerequsiteAllianceResearch(const RowPtr& row) {
    informations->clear();
    if (!family) return;
    if (row) {
        // Only levels above the built one count as locked. With level 3 built, page 4 is locked
        // while pages 1 to 3 share the available status and CurrentColor, unlike
        // UpdateModifierList, which colours just page 3 that way.
        const bool locked = showLevel > CurrentLevel();
        const std::string status = Localization::Translator::Get(locked ? "$$잠금해제" : "$$연구가능");
        const std::string color = locked ? OtherColor : CurrentColor;
        for (const auto& research : Model::AllianceResearch::All()) {
            const auto& prerequisite = research->Prerequisite();
            // Compares with the ID of the row shown, not with the family's ID. Research without a
            // prerequisite is passed over, since no building opens it.
            if (!prerequisite || prerequisite->AllianceBuildingID() != row->ID()) continue;
            informations->push_back(std::make_shared<AddonInformationFactor>(AddonInformationFactor{
                research->Name(),
                StringFormat::Format("{0} {1}", {FormatArg(UITextExtension::AsLevelText(research->Level())),
                                                 FormatArg(status)}),
                color}));
        }
    }
    RefreshList();
}

// Hands the refilled vector to the list, or clears the list when there is nothing to show. The
// description then takes the place of the rows, so exactly one of the two is visible.
void UIAllianceAddonBuilding::RefreshList() {
    if (UIAllianceAddonInformationList* list = scrollView.Get()) {
        if (informations->empty())
            list->ClearItems();
        else
            list->InitData(informations);
    }
    AllianceScreens::Show(constructionDescript.Get(), informations->empty());
}

void UIAllianceAddonBuilding::UpdateDepositSlider() {
    const int32_t capacity = FinalValue(ModifierTrait::CapacityAllianceBankValue);
    // An unbuilt bank keeps its gauge untouched; UpdateBankState hides the storage panel in that
    // case.
    if (CurrentLevel() <= 0) return;
    Model::User* user = AllianceScreens::Me();
    // The amount is the player's own savings by total weight, while the capacity is a value of the
    // alliance. Without a user it counts as 0.
    const int32_t saved = user != nullptr ? user->Alliance().SavingResource().TotalWeight() : 0;
    if (LabelSlider* slider = storageSlider.Get()) {
        slider->SetMaxValue(static_cast<float>(capacity));
        slider->SetValue(static_cast<float>(saved));
        slider->SetText(UITextExtension::AsCommaString(saved) + "/" +
                        UITextExtension::AsCommaString(capacity));
    }
}

// ---- Bank and altar flows ----

UIAllianceBankPopup* UIAllianceAddonBuilding::BankPopup() {
    // Loaded on first use beside this page, under the same parent. A failed load leaves the cache
    // empty, so the next click tries again.
    if (UIAllianceBankPopup* made = bankPopup.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    bankPopup = UIManager::Instance()->LoadPopupUI<UIAllianceBankPopup>(UIAllianceBankPopup::Path,
                                                                        transform()->parent(), true);
    return bankPopup.Get();
}

// Made in the same lazy way as the bank popup, and null under the same conditions.
UIHeroExecutionLog* UIAllianceAddonBuilding::HeroExecutionLog() {
    if (UIHeroExecutionLog* made = executionLog.Get()) return made;
    if (!UIManager::Verify()) return nullptr;
    executionLog = UIManager::Instance()->LoadPopupUI<UIHeroExecutionLog>(UIHeroExecutionLog::Path,
                                                                          transform()->parent(), true);
    return executionLog.Get();
}

// Common part of both bank flows: limits, title and caption go in first, then the method to run on
// confirm. The popup is shared, so each opening sets the callback of its own flow; otherwise a
// withdrawal could run the deposit left from before.
void UIAllianceAddonBuilding::ShowBankPopup(
    const std::string& title, const std::string& caption,
    void (UIAllianceAddonBuilding::*confirm)(const Model::Resource*)) {
    UIAllianceBankPopup* popup = BankPopup();
    if (popup == nullptr) return;
    popup->Show(title, FinalValue(ModifierTrait::CapacityDailyDepositValue),
                FinalValue(ModifierTrait::CapacityAllianceBankValue), caption);
    // The pointer passed on refers to the popup's own resource and is good only during the call,
    // so a confirm method must not keep it.
    popup->SetOnClickConfirm([this, confirm](const Model::Resource& picked) { (this->*confirm)(&picked); });
}

void UIAllianceAddonBuilding::OnClickSavingReouserceToBank() {
    ShowBankPopup(Localization::Translator::Get("$$자원보관"), Localization::Translator::Get("$$보관하기"),
                  &UIAllianceAddonBuilding::OnClickConfirmDeposit);
    // Puts the popup in deposit mode after Show. It reads the cache, which ShowBankPopup has just
    // filled; if loading failed, it is empty and nothing happens.
    if (UIAllianceBankPopup* popup = bankPopup.Get()) popup->UpdateDeposit();
}

// Started from the storage panel's own button, which is visible only once a bank is built.
void UIAllianceAddonBuilding::OnClickWithdrawResourceFromBank() {
    ShowBankPopup(Localization::Translator::Get("$$자원인출"), Localization::Translator::Get("$$인출하기"),
                  &UIAllianceAddonBuilding::OnClickConfirmWithdraw);
    if (UIAllianceBankPopup* popup = bankPopup.Get()) popup->UpdateWithdraw();
}

void UIAllianceAddonBuilding::OnClickConfirmDeposit(const Model::Resource* resource) {
    // The popup closes before the argument is checked, so it goes away even when there is nothing
    // to deposit.
    if (UIAllianceBankPopup* popup = bankPopup.Get()) popup->ClosePopupMenu();
    if (resource == nullptr) {
        LogAssist::Error("Invalide Event Args (Deposit Resource)");
        return;
    }
    // Without a controller hub nothing is deposited, but the gauge is still redrawn from the
    // savings as they stand.
    if (Controller::GameController* game = AllianceScreens::Hub())
        game->AllianceTerritory().DepositResourceToBank(*resource);
    UpdateDepositSlider();
}

// Follows the same order as the deposit: close the popup, check the argument, tell the controller,
// redraw the gauge. The gauge comes last so that it reads the savings after the controller's call.
void UIAllianceAddonBuilding::OnClickConfirmWithdraw(const Model::Resource* resource) {
    if (UIAllianceBankPopup* popup = bankPopup.Get()) popup->ClosePopupMenu();
    if (resource == nullptr) {
        LogAssist::Error("Invalide Event Args (Deposit Resource)");
        return;
    }
    if (Controller::GameController* game = AllianceScreens::Hub())
        game->AllianceTerritory().WithdrawResourceToBank(*resource);
    UpdateDepositSlider();
}

void UIAllianceAddonBuilding::ClickExcutionHeroList() {
    // The log is loaded at the first click; when it cannot be made, the click does nothing.
    if (UIHeroExecutionLog* log = HeroExecutionLog()) log->OpenPopupMenu();
}

} // namespace Tarnwick::Skarvo::Client
