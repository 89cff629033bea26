#pragma once

// The full-screen page of one alliance add-on building family (gate, armory, library, ivory tower, altar,
// haven, bank): its picture, a level selector paging through the family's rows, the information list of the
// level shown, and the family's own panel (a description, the altar's point board or cool-down, the bank's
// storage gauge with deposit and withdraw). It is the one door to the bank popup and the execution log. One
// screen serves every family; each Show repaints it; it never listens to the model.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Resource.h"
#include "ui/lists/ListItem.h"
#include "ui/lists/LoopScrollRect.h"
#include "ui/popups/FullPopupBase.h"

namespace Tarnwick::Skarvo::Model {
class AllianceBuilding;
class AllianceBuildingFamily;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;
class LabelButton;
class LabelSlider;
class UIAllianceBankPopup;
class UIHeroExecutionLog;
class UIHeroExecutionPointCooltimer;
class UIHeroExecutionStateBoard;

// The add-on families in their order after the capital's family (k-th value: capital family + 100 k).
enum class UIAllianceAddonTrait : int32_t {
    Invalide = 0,
    Gate = 1,
    Armory = 2,
    Library = 3,
    IvoryTower = 4,
    Altar = 5,
    Haven = 6,
    Bank = 7
};

struct UIAllianceAddonTraitExtention {
    static UIAllianceAddonTrait GetAddonTrait(int32_t familyID);
    static const char* Name(UIAllianceAddonTrait trait);
};

// One line of the information list.
struct AddonInformationFactor {
    std::string Name;
    std::string Count;
    std::string TextColor;
};
using AddonInformationFactorPtr = std::shared_ptr<AddonInformationFactor>;

class UIAllianceAddonBuildingInformation : public ListItem<AddonInformationFactorPtr> {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceBuilding_Info_Item";
    UIAllianceAddonBuildingInformation() = default;
    UIAllianceAddonBuildingInformation(const UIAllianceAddonBuildingInformation& other) : ListItem(other) {}
    void Initialize() override;
    void OnEnter(const AddonInformationFactorPtr& row) override;

private:
    bool found = false;
    UICache<Label> name, count;
};

using UIAllianceAddonInformationList = LoopScrollRect<AddonInformationFactorPtr>;

class UIAllianceAddonBuilding : public FullPopupBase {
public:
    static constexpr const char* Path = "UI_Prefabs/Alliance/AllianceBuilding_Info";
    static constexpr const char* CurrentColor = "#DBA03BFF";
    static constexpr const char* OtherColor = "#D1C9BBFF";
    UIAllianceAddonBuilding() = default;
    UIAllianceAddonBuilding(const UIAllianceAddonBuilding& other) : FullPopupBase(other) {}

    void Awake() override;
    // Opens (or repaints) the page of a family on its built level; an unknown family logs and opens nothing.
    void Show(int32_t familyID);
    void ClickPrevLevel();
    void ClickNextLevel();

    // The bank's flows: the popup in deposit or withdraw mode, its confirm carried to the controller.
    void OnClickSavingReouserceToBank();
    void OnClickWithdrawResourceFromBank();
    void OnClickConfirmDeposit(const Model::Resource* resource);
    void OnClickConfirmWithdraw(const Model::Resource* resource);
    // The altar's log.
    void ClickExcutionHeroList();

    int32_t ShowLevel() const { return showLevel; }
    int32_t CurrentLevel() const;
    const std::shared_ptr<const Model::AllianceBuildingFamily>& CurrentBuildingFamily() const {
        return family;
    }
    const std::vector<AddonInformationFactorPtr>& Informations() const { return *informations; }
    Motor::Transform* EmptyState() const { return emptyState.Get(); }
    Motor::Transform* StorageSliderState() const { return storageState.Get(); }
    Motor::Transform* ConfirmButtonArea() const { return confirmArea.Get(); }
    UIHeroExecutionStateBoard* HeroExcutionStateBoard() const { return board.Get(); }
    UIHeroExecutionPointCooltimer* HeroExecutionPointCooltimer() const { return cooltimer.Get(); }
    Label* Description() const { return description.Get(); }
    Label* LevelText() const { return levelText.Get(); }
    Label* ConstructionDescript() const { return constructionDescript.Get(); }
    LabelButton* ConfirmButton() const { return confirmButton.Get(); }
    LabelSlider* StorageSlider() const { return storageSlider.Get(); }
    Image* BuildingImage() const { return buildingImage.Get(); }
    UIAllianceBankPopup* BankPopup();
    UIHeroExecutionLog* HeroExecutionLog();

private:
    using Painter = void (UIAllianceAddonBuilding::*)(const std::shared_ptr<const Model::AllianceBuilding>&);
    std::shared_ptr<const Model::AllianceBuilding> Row(int32_t level) const;
    void PaintPicture(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void PaintPage(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateEmptyBuildingState(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateHavenState(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateBankState(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateAlterState(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateModifierList(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdateAlterInformationList(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void UpdatePrerequsiteAllianceResearch(const std::shared_ptr<const Model::AllianceBuilding>& row);
    void RefreshList();
    void UpdateDepositSlider();
    void ShowPanels(bool empty, bool boardShown, bool timerShown, bool storage);
    void SetConfirmEnabled(bool enabled);
    void ShowBankPopup(const std::string& title, const std::string& caption,
                       void (UIAllianceAddonBuilding::*confirm)(const Model::Resource*));

    std::shared_ptr<std::vector<AddonInformationFactorPtr>> informations =
        std::make_shared<std::vector<AddonInformationFactorPtr>>();
    std::shared_ptr<const Model::AllianceBuildingFamily> family;
    UICache<Motor::Transform> emptyState, storageState, confirmArea;
    UICache<UIHeroExecutionStateBoard> board;
    UICache<UIHeroExecutionPointCooltimer> cooltimer;
    UICache<Label> description, levelText, constructionDescript;
    UICache<LabelButton> confirmButton;
    UICache<Image> buildingImage;
    UICache<UIAllianceAddonInformationList> scrollView;
    UICache<LabelSlider> storageSlider;
    UICache<UIAllianceBankPopup> bankPopup;
    UICache<UIHeroExecutionLog> executionLog;
    Painter updateState = nullptr;
    Painter updateInformationList = nullptr;
    int32_t showLevel = 0;
};

} // namespace Tarnwick::Skarvo::Client
