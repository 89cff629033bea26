#pragma once

// The rows of the research tree: a category tab (name, progress, icon, a glow when selected and a dim
// when not), a tier row (its number on an active or inactive plate, its frame, and up to four research
// nodes) and one research node (the family's icon, its level over its level count painted beige at the
// last level, green when the next level can start now and red when not, and a mark while the academy
// studies the family). Every binding rewrites all it shows, so a reused row keeps nothing of its previous
// data. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/AssetAssist.h"
#include "city/screens/research/ResearchFactor.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Ref.h"
#include "ui/lists/ListItem.h"

namespace Tarnwick::Skarvo::Client {

class Button;
class Image;
class Label;

class UIAcademyCategoryTabItem : public ListItem<std::shared_ptr<AcademyCategoryTabData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_SkillTree_Tab_Item";

    UIAcademyCategoryTabItem() = default;
    UIAcademyCategoryTabItem(const UIAcademyCategoryTabItem& other) : ListItem(other) {}

    void Awake() override;
    void OnEnter(const std::shared_ptr<AcademyCategoryTabData>& data) override;
    // The glow shown and the dim hidden when checked, the reverse when not.
    void UpdateCheck(bool isChecked);

    Label* NameLabel() const { return categoryName.Get(); }
    Label* ProgressLabel() const { return progress.Get(); }
    bool EffectShown() const;
    bool DimmedShown() const;

private:
    UICache<Label> categoryName, progress;
    UICache<Image> icon;
    UICache<Button> button;
    Motor::Ref<Motor::GameObject> effect, dimmed;
};

// One node; its button is the child "Icon_Skill".
class AcademyResearchItem : public UIMonoObject {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_SkillTree_Icon";
    using Handler = std::function<void(AcademyResearchItem*, const std::shared_ptr<ResearchFactor>&)>;

    AcademyResearchItem() = default;
    AcademyResearchItem(const AcademyResearchItem& other) : UIMonoObject(other) {}

    void Awake() override;
    // `runningTargetID`: the research the academy studies now, 0 when none.
    void UpdateItem(const std::shared_ptr<ResearchFactor>& factor, int32_t runningTargetID,
                    Handler openPopup);
    // Raises the open-popup handler with this node and its family.
    void OnClick();

    const std::shared_ptr<ResearchFactor>& Factor() const { return factor; }
    Label* Achievement() const { return achievement.Get(); }
    bool EffectShown() const;
    // The name the guidance finds the node by.
    const std::string& TrackerName() const { return trackerName; }

private:
    std::shared_ptr<ResearchFactor> factor;
    Handler openPopup;
    UICache<Image> icon;
    UICache<Label> achievement;
    Motor::Ref<Motor::GameObject> effect;
    std::string trackerName;
};

class UIAcademyTierListItem : public ListItem<std::shared_ptr<AcademyTierListData>> {
public:
    static constexpr const char* AssetPath = "UI_Prefabs/Academy/Academy_SkillTree_Item";

    UIAcademyTierListItem() = default;
    UIAcademyTierListItem(const UIAcademyTierListItem& other) : ListItem(other) {}

    // Finds the controls, loads the four sprites and makes the four nodes under "Horizontal_Group".
    void Awake() override;
    void OnEnter(const std::shared_ptr<AcademyTierListData>& data) override;
    // Whether a shown node carries the guidance name.
    bool IncludeGuidianceTarget(const std::string& name) const;

    const std::vector<AcademyResearchItem*>& ItemList() const { return itemList; }
    Label* Number() const { return number.Get(); }
    Image* Frame() const { return frame.Get(); }
    Image* NumberIcon() const { return numberIcon.Get(); }
    bool Locked() const { return locked; }

    static constexpr const char* FrameDeactive = "UI_Img/00_BasicFrame/box_frame_Academy_01";
    static constexpr const char* FrameActive = "UI_Img/00_BasicFrame/box_frame_Academy_02";
    static constexpr const char* NumberDeactive = "UI_Img/00_BasicFrame/button_number_01";
    static constexpr const char* NumberActive = "UI_Img/00_BasicFrame/button_number_02";

private:
    Motor::Ref<Motor::Transform> listGroup;
    UICache<Image> frame, numberIcon;
    UICache<Label> number;
    std::vector<AcademyResearchItem*> itemList;
    std::map<std::string, AssetAssist::Sprite> cachedSprite;
    bool locked = false;
};

} // namespace Tarnwick::Skarvo::Client
