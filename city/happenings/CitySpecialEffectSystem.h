#pragma once

// The city's two watching effects, each a step function of the scene from the special-effects set-up until
// the scene ends: the lord's health (fire while it bleeds, smoke while it recovers, with its bleeding and
// recovering forms) and the guards at the castle (the guards and golems out, the wall closed and the lord in
// dragon form while enemies stand at the castle). Main thread only.

#include <functional>
#include <memory>

#include "city/scene/CityScene.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
class UserGeneralComponent;
}

namespace Tarnwick::Skarvo::Client {

class CitySceneResources;

class CityScene::CitySpecialEffectSystem {
public:
    // Starts both effects; the system keeps no reference to them.
    explicit CitySpecialEffectSystem(CityScene& scene);
    CitySpecialEffectSystem(const CitySpecialEffectSystem&) = delete;
    CitySpecialEffectSystem& operator=(const CitySpecialEffectSystem&) = delete;

    CityScene* Scene() const { return cityScene; }

    class CitySpecialEffect {
    public:
        explicit CitySpecialEffect(CityScene& scene) : cityScene(&scene) {}
        virtual ~CitySpecialEffect() = default;
        CitySpecialEffect(const CitySpecialEffect&) = delete;
        CitySpecialEffect& operator=(const CitySpecialEffect&) = delete;

        // Waits one frame.
        virtual Motor::Routine Start();
        virtual Motor::Routine Execute() = 0;
        virtual Motor::Routine End() = 0;

        CityScene* Scene() const { return cityScene; }
        // Initially the one shared empty action.
        std::shared_ptr<const std::function<void()>> Canceler;

    protected:
        CityScene* cityScene;
    };

    // Watching, bleeding and recovering, tested once a frame.
    class LordHpEffect : public CitySpecialEffect {
    public:
        static void Start(CityScene& scene);
        explicit LordHpEffect(CityScene& scene) : CitySpecialEffect(scene) {}
        Motor::Routine Execute() override;
        // Waits one frame; not part of the effect's own flow.
        Motor::Routine End() override;
        Model::UserComponents::UserGeneralComponent* UserGeneral() const;

    private:
        Motor::Routine Bleeding();
        Motor::Routine Recovery();
    };

    // Waits for enemies at the castle, guards it while they stand there, then stands down.
    class GuardCastleEffect : public CitySpecialEffect {
    public:
        static void Start(CityScene& scene);
        explicit GuardCastleEffect(CityScene& scene) : CitySpecialEffect(scene) {}
        Motor::Routine Execute() override;
        // Waits one frame; not part of the effect's own flow.
        Motor::Routine End() override;
        CitySceneResources* CitySceneResource() const;

    private:
        Motor::Routine GuardState();
    };

private:
    CityScene* cityScene;
};

} // namespace Tarnwick::Skarvo::Client
