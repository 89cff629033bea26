#include "app/animation/AnimationTypes.h"

#include "app/animation/AnimationAssist.h"
#include "app/animation/EffectAnimation.h"
#include "app/animation/MeshRendererToCanvasRenderer.h"
#include "app/animation/SpriteSheet.h"
#include "app/animation/UISkeletonAssist.h"
#include "engine/Animator.h"
#include "engine/TypeRegistry.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/Renderer.h"
#include "engine/ui/CanvasRenderer.h"

namespace Tarnwick::Skarvo::Client {

void AnimationTypes::Register() {
    using Motor::TypeRegistry;
    TypeRegistry::Register<AnimationAssist>("AnimationAssist");
    TypeRegistry::Register<EffectAnimation>("EffectAnimation");
    TypeRegistry::Register<SpriteSheet>(
        "SpriteSheet", {TypeRegistry::Field("Columns", &SpriteSheet::Columns),
                        TypeRegistry::Field("Rows", &SpriteSheet::Rows),
                        TypeRegistry::Field("FramesPerSecond", &SpriteSheet::FramesPerSecond)});
    TypeRegistry::Register<UISkeletonAssist>("UISkeletonAssist");
    TypeRegistry::Register<MeshRendererToCanvasRenderer>("MeshRendererToCanvasRenderer");
    Motor::RegisterAnimatorType();
    TypeRegistry::Register<Motor::MeshRenderer>(
        "MeshRenderer", {TypeRegistry::Field("sortingOrder", &Motor::MeshRenderer::sortingOrder)});
    TypeRegistry::Register<Motor::MeshFilter>("MeshFilter");
    TypeRegistry::Register<Motor::CanvasRenderer>("CanvasRenderer");
    TypeRegistry::Register<Motor::ParticleSystem>("ParticleSystem");
    TypeRegistry::Register<Motor::ParticleSystemRenderer>(
        "ParticleSystemRenderer",
        {TypeRegistry::Field("sortingOrder", &Motor::ParticleSystemRenderer::sortingOrder)});
    TypeRegistry::Register<Motor::SkeletonAnimation>(
        "SkeletonAnimation", {TypeRegistry::Field("timeScale", &Motor::SkeletonAnimation::timeScale)});
}

} // namespace Tarnwick::Skarvo::Client
