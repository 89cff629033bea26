/*
 * Fills and runs the celebration popup of one hero. Awake caches the child nodes and hides the
 * five stars, so it must run before Initialize, which writes the texts and sprites for the chosen
 * effect and hooks up the tap. SetRankActive then uncovers the stars one by one, judged by the
 * hero that Initialize stored. An accepted tap turns the stored effect into a dialogue id, hands
 * it to the handler shared by all instances, and destroys the object.
 */
#include "heroes/hall/HeroCollectorEffectUI.h"

#include <string>

#include "app/assets/AssetAssist.h"
#include "core/LogAssist.h"
#include "data/HeroFamily.h"
#include "data/HeroRankData.h"
#include "data/SkillData.h"
#include "data/Translator.h"
#include "engine/Animator.h"
#include "heroes/hall/HeroUI.h"
#include "model/user/Hero.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/UISound.h"

namespace Tarnwick::Skarvo::Client {

using Localization::Translator;

// One handler serves all instances. It is returned by reference so that other code can assign it,
// and it is empty until then.
std::function<void(std::int32_t)>& HeroCollectorEffectUI::OpenDialogue() {
    static std::function<void(std::int32_t)> open;
    return open;
}

void HeroCollectorEffectUI::Awake() {
    PopupMenuBase::Awake();
    heroNameLabel = FindLabel("Text", transform());
    if (Motor::Transform* group = FindChild("Group/Hero_Img", transform())) {
        heroThumbnailImage = FindImage("Hero_Face/Face_Img", group);
        rareBg = FindChild("Hero_Face/Bg_Rare", group);
        normalBg = FindChild("Hero_Face/Bg", group);
        heroRareFrame = FindChild("Frame_Rare", group);
        heroNormalFrame = FindChild("Frame_Normal", group);
    }
    // Nodes are named from 1 and the array counts from 0, so img_1 is heroRankStars[0]. All start
    // hidden and wait for SetRankActive.
    for (int i = 0; i < 5; ++i) {
        heroRankStars[i] = FindChild("img_" + std::to_string(i + 1), transform());
        HeroUI::Show(heroRankStars[i].Get(), false);
    }
    skillBox = FindChild("Skill_Box", transform());
    if (skillBox) {
        skillImage = FindImage("Icon_Skill", skillBox.Get());
        skillNameLabel = FindLabel("Text_Title", skillBox.Get());
        skillEffectLabel = FindLabel("Text_Contents", skillBox.Get());
    }
}

void HeroCollectorEffectUI::Initialize(EffectType effect, std::int32_t heroFamilyID) {
    type = effect;
    // Null when the player doesn't own the hero. The name then comes from the family, and the rank
    // counts as 0, which keeps the skill box hidden.
    hero = HeroUI::OwnedHero(heroFamilyID);
    const auto family = Model::HeroFamily::Get(heroFamilyID);
    const char* done = effect == EffectType::Summoned
                           ? "$$소환됨"
                           : (effect == EffectType::RankUp ? "$$강화됨" : "$$부활됨");
    if (Label* name = heroNameLabel.Get())
        name->SetLabel((hero ? hero->Name() : (family ? family->Name() : std::string())) + " " +
                       Translator::Get(done));
    if (Image* face = heroThumbnailImage.Get()) {
        auto sprite = family ? AssetAssist::LoadHeroSprite(family->Icon()) : nullptr;
        face->SetImage(sprite ? sprite : Image::Blank());
    }
    // A missing family counts as not rare, so exactly one background and frame pair is switched
    // on.
    const bool rare = family && family->IsRareHero();
    HeroUI::Show(rareBg.Get(), rare);
    HeroUI::Show(heroRareFrame.Get(), rare);
    HeroUI::Show(normalBg.Get(), !rare);
    HeroUI::Show(heroNormalFrame.Get(), !rare);
    const std::int32_t rank = hero ? hero->Rank() : 0;
    // The box needs a rank of 1 to 4, since the rank picks the skill at rank - 1: a hero of rank 3
    // shows Skills()[2]. Rank 5 and revivals show none.
    const bool skillShown = effect != EffectType::Revived && rank < 5 && family && rank >= 1;
    HeroUI::Show(skillBox.Get(), skillShown);
    if (skillShown)
        if (const auto skill = Model::SkillData::Get(family->Skills()[rank - 1])) {
            if (Label* title = skillNameLabel.Get()) title->SetLabel(skill->Name());
            if (Image* icon = skillImage.Get())
                icon->SetImage(AssetAssist::LoadHeroSkillSprite(skill->Icon()));
            if (Label* text = skillEffectLabel.Get()) text->SetLabel(skill->GetDescription(hero.get()));
        }
    for (auto& star : heroRankStars) {
        if (Motor::Transform* node = star.Get())
            HeroUI::Show(node->Find("effect"), effect != EffectType::Revived);
        UISound::PlayPopEffect("UI_HeroStar");
    }
    // The click handler holds a Ref and not a bare this, and does nothing once Get() yields null.
    Motor::Ref<HeroCollectorEffectUI> self(this);
    HeroUI::OnClick(FindButton("blankButton", transform()), [self] {
        if (HeroCollectorEffectUI* screen = self.Get()) screen->OnTap();
    });
}

// Ranks count from 1. For a hero of rank 3, calls with 1 to 3 show a star, while 4 and 5 are
// ignored. Stars are only ever shown here, not hidden again.
void HeroCollectorEffectUI::SetRankActive(std::int32_t rank) {
    if (rank < 1 || rank > 5 || !hero || hero->Rank() < rank) return;
    HeroUI::Show(heroRankStars[rank - 1].Get(), true);
}

float HeroCollectorEffectUI::NormalizedTime() const {
    if (const auto* animator = transform()->GetComponent<Motor::Animator>())
        if (!animator->currentStateName().empty()) return animator->normalizedTime();
    // Reached without an animator or a named state; whoever sets AnimationTime then decides when
    // taps count.
    return AnimationTime;
}

void HeroCollectorEffectUI::OnTap() {
    // An early tap is dropped, not remembered: at 0.79 nothing happens, at 0.8 the dialogue opens.
    if (NormalizedTime() < TapThreshold) return;
    const EffectType shown = type;
    OpenDialogueUI(shown);
    Motor::Object::Destroy(gameObject());
}

// Returns 0 when there is no owned hero, family or rank entry. Otherwise rank 2 reads entry 1 of
// the rank data.
std::int32_t HeroCollectorEffectUI::DialogueID(EffectType effect) const {
    if (!hero) return 0;
    const auto family = hero->Family();
    if (!family) return 0;
    if (effect == EffectType::Revived) return family->ReviveDesc();
    const auto& ranks = family->RankData();
    const std::int32_t index = hero->Rank() - 1;
    if (!ranks || index < 0 || index >= static_cast<std::int32_t>(ranks->size()) || !(*ranks)[index])
        return 0;
    return (*ranks)[index]->UpgradeDesc();
}

// The id is passed on even when it is 0, so the handler must cope with that value.
void HeroCollectorEffectUI::OpenDialogueUI(EffectType effect) {
    const std::int32_t id = DialogueID(effect);
    if (auto& open = OpenDialogue())
        open(id);
    else
        LogAssist::Info("Hero: dialogue " + std::to_string(id));
}

bool HeroCollectorEffectUI::SkillBoxShown() const {
    return skillBox && skillBox->gameObject()->activeSelf();
}
// The index counts from 0 to 4 and isn't checked, unlike the 1 to 5 of SetRankActive.
bool HeroCollectorEffectUI::StarShown(int index) const {
    return heroRankStars[index] && heroRankStars[index]->gameObject()->activeSelf();
}
bool HeroCollectorEffectUI::StarEffectShown(int index) const {
    Motor::Transform* star = heroRankStars[index].Get();
    Motor::Transform* effect = star != nullptr ? star->Find("effect") : nullptr;
    return effect != nullptr && effect->gameObject()->activeSelf();
}
std::string HeroCollectorEffectUI::NameText() const {
    return heroNameLabel ? heroNameLabel->Text().value_or(std::string()) : std::string();
}

} // namespace Tarnwick::Skarvo::Client
