#pragma once

// The parade of the army at home in the city square. Each of the four soldier categories has a block of
// marching figures (one per 50 troops, at most 60), split between two looks by binary tier (tier mod 2:
// the odd tiers 1 to 9 and the even tiers 2 to 10) in the share of their counts; the odd look is rounded
// down and laid out first, the even look rounded up and laid out after it. Each dragon kind the player
// holds rests in its nest. The figures are camera-facing billboards sharing one sprite-sheet animation per
// look. The troop arrival paths ask the parade for the models that walk in and rebuild a block when its
// column has arrived. Main thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/scene/MonoObject.h"
#include "data/TroopCategory.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

// A camera-facing animated quad: every physics step it turns to the camera; all boards of one material
// share one sprite-sheet animation.
class TroopReviewBillBoarder : public MonoObject {
public:
    Motor::Vector2 BoardSize{1.0f, 1.0f};
    int32_t columns = 5;
    int32_t rows = 5;
    float framesPerSecond = 10.0f;
    Motor::Ref<Motor::Camera> mainCamera;

    void Awake() override;
    void FixedUpdate() override;
    // Shares the sprite-sheet animation of the renderer's material (made and registered on first use).
    void ShareAnimation();
};

class TroopReviewFlag : public MonoObject {
public:
    static constexpr int32_t troopKindMaxCount = 10;
    int32_t maximumTroopShowCount = 3000;
    int32_t troopPerModelCount = 50;
    int32_t horizontalCount = 5;
    Motor::Vector2 flagScale{5.0f, 5.0f};
    float verticalSpacerCount = 6.0f;
    float verticalSpacerScale = 3.0f;
    // Set in the scene: the asset name of each look, by binary tier.
    std::vector<std::string> assetNameEachTiers;
    std::array<Motor::Ref<Motor::Transform>, 2> tierParent;
    std::array<int32_t, 2> tierTroopCount{0, 0};

    void Awake() override;
    int32_t TierShowCount() const { return static_cast<int32_t>(assetNameEachTiers.size()); }
    void UpdateTroopCategory(Skarvo::Model::TroopCategory category);
    void UpdateTropBinaryTier(Skarvo::Model::TroopCategory category, int32_t binaryTier, bool rebuild);
    void BuildReview();
    void UpdateTroop(Motor::Transform* model, float x, float z) const;
    // "character_prefab/troop/<look>"; null beyond the looks or without the asset.
    Motor::Transform* GetModelTemplate(int32_t binaryTier) const;
    // "character_prefab/troop_billboard/<look>".
    Motor::Transform* GetBillboard(int32_t binaryTier) const;
    // The shown figures of a look, in slot order (for the parade's checks and the tests).
    std::vector<Motor::Transform*> ShownFigures(int32_t binaryTier) const;

private:
    Motor::Transform* MakeBillboard(int32_t binaryTier, Motor::Transform* parent);
};

class TroopReviewDragonNest : public MonoObject {
public:
    // Set in the scene: the dragon model's asset name ("character_prefab/troop/<name>").
    std::string assetName;

    void UpdateReview(Motor::Transform* targetModel);
    void Remove();
    Motor::Transform* GetModelTemplate() const;
    bool HasDragon() const { return mineDragon.Get() != nullptr; }
    Motor::Transform* Dragon() const { return mineDragon.Get(); }
    bool IsDirection() const { return isDirection; }
    void LateUpdate() override;

private:
    Motor::Ref<Motor::Transform> mineDragon;
    Motor::Ref<AnimationAssist> dragonAnimatorAssist;
    bool isDirection = false;
};

class TroopReviewDirection : public MonoObject {
public:
    Motor::Ref<TroopReviewDragonNest> brassDragonNest;
    Motor::Ref<TroopReviewDragonNest> bronzeDragonNest;
    Motor::Ref<TroopReviewDragonNest> copperDragonNest;
    Motor::Ref<TroopReviewDragonNest> silverDragonNest;
    Motor::Ref<TroopReviewFlag> infantryReviewFlag;
    Motor::Ref<TroopReviewFlag> gunnerReviewFlag;
    Motor::Ref<TroopReviewFlag> cavalryReviewFlag;
    Motor::Ref<TroopReviewFlag> magesReviewFlag;

    int32_t CopperDragonID();
    int32_t BrassDragonID();
    int32_t BronzeDragonID();
    int32_t SilverDragonID();

    TroopReviewDragonNest* GetDragonNest(int32_t targetID);
    TroopReviewFlag* FlagOf(Skarvo::Model::TroopCategory category) const;
    Motor::Transform* GetDragonTemplate(int32_t targetID);
    Motor::Transform* GetModelTemplate(Skarvo::Model::TroopCategory category, int32_t binaryTier) const;
    bool HasDragon(int32_t targetID);
    void InitializeDragonReview(int32_t targetID, Motor::Transform* targetModel);
    void UpdateReview(int32_t targetID, Motor::Transform* targetModel);
    void UpdateDragoinReview(int32_t targetID);
    void RemoveDraogn(int32_t targetID);
    void RefreshTroops(Skarvo::Model::TroopCategory category);
    void RefreshTroopsBinaryTier(Skarvo::Model::TroopCategory category, int32_t binaryTier);
    void BuildTroopsReview(Skarvo::Model::TroopCategory category);
    // Every soldier block recounted and rebuilt, and the dragons refreshed.
    void RefreshAll();
    void RefreshDragon();
    void ClearDragon();

private:
    int32_t DragonID(std::optional<int32_t>& cached, const char* constant);
    std::optional<int32_t> copperID;
    std::optional<int32_t> brassID;
    std::optional<int32_t> bronzeID;
    std::optional<int32_t> silverID;
};

} // namespace Tarnwick::Skarvo::Client
