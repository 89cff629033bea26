#pragma once

// The castle: the one building whose look changes at run time. It is not made from the building's asset:
// its slot gets an empty object "[Buildings]" with this component, which loads as a child the look of the
// running castle skin or the castle's own, keeps skin looks it has shown in a pool by skin family, and
// goes back to its own look at the end of the first frame after the skin has run out. It also offers the
// fixed camera values with which the skin screen frames it. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "city/buildings/BuildingModel.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

// A building whose look a skin can replace.
class IBuildingSkinModel {
public:
    virtual ~IBuildingSkinModel() = default;
    virtual void AppearSkin() = 0;
    virtual void DisappearSkin() = 0;
};

// A building the skin screen frames with fixed camera values.
class IBuildingPreviewModel {
public:
    virtual ~IBuildingPreviewModel() = default;
    virtual float PreviewAngle() const = 0;
    virtual float PreviewHeight() const = 0;
    virtual float PreviewDistance() const = 0;
    virtual Motor::Transform* PreviewTarget() const = 0;
};

class CastleModel : public BuildingModel, public IBuildingSkinModel, public IBuildingPreviewModel {
public:
    // The name of the castle's own object in its slot.
    static constexpr std::string_view ObjectName = "[Buildings]";

    CastleModel() = default;
    CastleModel(const CastleModel& other) : BuildingModel(other) {}

    // The look shown now holds the level tag root.
    Motor::Transform* RenderingModelTransform() const override;
    // The running skin's scaffold, else the castle's.
    std::string UpgradeScaffold() const override;
    // Shows the right look, then initializes the building around it.
    void OnInitialize() override;

    void AppearSkin() override;
    void DisappearSkin() override;

    // The named constants "magic.initValue.CastleSkinCamera*" in hundredths.
    float PreviewAngle() const override;
    float PreviewHeight() const override;
    float PreviewDistance() const override;
    // The slot's node; null without a slot.
    Motor::Transform* PreviewTarget() const override;

    Motor::Transform* SkinModel() const { return skinModel.Get(); }
    const std::string& PrefabName() const { return prefabName; }
    // The look pooled for a skin family, or null.
    Motor::Transform* PooledSkin(std::int32_t familyID) const;
    bool IsWatchingSkin() const { return static_cast<bool>(watcher); }

private:
    std::int32_t ActiveCastleSkinID() const;
    Motor::Transform* GetSkin();
    Motor::Transform* NewLook(const std::string& assetName);
    void StopWatcher();
    Motor::Routine UpdateSkin();

    std::unique_ptr<std::map<std::int32_t, Motor::Ref<Motor::Transform>>> skinModelPool;
    Motor::Ref<Motor::Transform> skinModel;
    std::string prefabName;
    Motor::Coroutine watcher;
};

} // namespace Tarnwick::Skarvo::Client
