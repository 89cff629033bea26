#pragma once

// The celebration after a hero is summoned, ranked up or revived: portrait on its frame, the stars its
// animation reveals (SetRankActive), the skill the new rank opens, and, tapped once the animation has
// reached 0.8 of its time, the hero's dialogue line. Made anew for every hero gained from
// "UI_Prefabs/Hero/Hero_UpGradeAni"; it destroys itself on the accepted tap.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Ref.h"
#include "ui/popups/PopupMenuBase.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
}

namespace Motor {
class Animator;
}

namespace Tarnwick::Skarvo::Client {

class Image;
class Label;

class HeroCollectorEffectUI : public PopupMenuBase {
public:
    enum class EffectType : std::int32_t { Summoned = 0, RankUp = 1, Revived = 2 };
    static constexpr const char* AssetPath = "UI_Prefabs/Hero/Hero_UpGradeAni";
    static constexpr float TapThreshold = 0.8f;

    void Awake() override;
    void Initialize(EffectType type, std::int32_t heroFamilyID);
    void SetRankActive(std::int32_t rank);
    // The dialogue id of the effect (the family's revive line, or the current rank's upgrade line); the
    // dialogue opens through OpenDialogue when it is set.
    std::int32_t DialogueID(EffectType type) const;
    void OpenDialogueUI(EffectType type);
    void OnTap();
    // Where the animation stands (0 to 1); the first layer's current state, else AnimationTime.
    float NormalizedTime() const;
    float AnimationTime = 0.0f;
    static std::function<void(std::int32_t dialogueID)>& OpenDialogue();

    bool SkillBoxShown() const;
    bool StarEffectShown(int index) const;
    bool StarShown(int index) const;
    std::string NameText() const;

private:
    std::shared_ptr<Model::Hero> hero;
    EffectType type = EffectType::Summoned;
    UICache<Label> heroNameLabel, skillNameLabel, skillEffectLabel;
    UICache<Image> heroThumbnailImage, skillImage;
    UICache<Motor::Transform> rareBg, normalBg, heroRareFrame, heroNormalFrame, skillBox;
    std::array<UICache<Motor::Transform>, 5> heroRankStars;
};

} // namespace Tarnwick::Skarvo::Client
