// A frame of the world map's marches: 2,000 march views (each figure group moved to its place on the path,
// each line's band built for the camera) with 10,000 troop figures sharing their sheet animations, and the
// shared animations advanced once.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/animation/MaterialAnimationManager.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/RenderBackend.h"
#include "model/world/MarchAppearance.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/marches/MarchFigures.h"
#include "world/marches/MarchLineIndicator.h"

using namespace Tarnwick::Skarvo;
namespace W = Tarnwick::Skarvo::Model::World;

namespace {

constexpr int Views = 2000;
// Ticks per second; the DateTime values and the frame step below are built from it.
constexpr int64_t Second = 10'000'000;

// Sets up the scene in engine-wide state (runtime, animation manager, viewer source) and clears it
// again on destruction. Two fields must not exist at once, because building or destroying one
// resets the state the other relies on.
struct MarchField {
    std::vector<Client::MarchAppearanceModel*> views;
    std::size_t figures = 0;

    MarchField() {
        Motor::Runtime::Reset();
        Client::MaterialAnimationManager::Instance().Clear();
        Motor::Screen::SetResolution(1080, 1920);
        Motor::GameObject* eye = Motor::GameObject::Create("camera");
        // BM_MarchFrame looks the camera up through Camera::main() instead of getting it from this
        // struct.
        eye->SetTag("MainCamera");
        auto* camera = eye->AddComponent<Motor::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 40.0f;
        camera->transform()->SetPosition({0, 50, 0});
        camera->transform()->SetEulerAngles({90, 0, 0});
        Client::MarchAppearanceModel::SetViewerSource([] {
            return Client::MarchAppearanceModel::Viewer{1, 1, 600, 600};
        });
        for (int i = 0; i < Views; ++i) {
            auto a = std::make_shared<W::MarchAppearance>();
            // The lower half is i, so IDs are unique although the upper half only runs from 2 to
            // 8. March 130 has 6 in the upper half and goes from (610, 562) to (590, 630).
            a->ID = (static_cast<int64_t>(2 + i % 7) << 32) | i;
            a->Trait = W::MarchTrait::AttackMonster;
            a->Status = W::MarchStatus::Marching;
            a->Origin = W::Coordinate(560 + i % 80, 560 + i / 50);
            a->Destination = W::Coordinate(600 - i % 40, 640 - i % 60);
            a->UpdateTime = DateTime(1000 * Second);
            a->EndTime = DateTime(1600 * Second);
            a->EvenInfantryCount = 500;               // one row of four figures
            if (i % 4 == 0) a->OddCavalryCount = 500; // and a second row on every fourth march
            auto* view = Motor::GameObject::Create("Marching" + std::to_string(i))
                             ->AddComponent<Client::MarchAppearanceModel>();
            view->Initialize(a);
            view->UpdateModel(a);
            view->UpdateData(a);
            // Counted once the view has its data: 2,000 rows of four plus 500 second rows of four
            // make the expected 10,000 figures.
            figures += view->MarchMarkers()->Markers().size();
            views.push_back(view);
        }
    }
    ~MarchField() {
        Client::MarchAppearanceModel::SetViewerSource({});
        Client::MaterialAnimationManager::Instance().Clear();
        Motor::Runtime::Reset();
    }
};

void BM_MarchFrame(benchmark::State& state) {
    MarchField field;
    const Motor::Camera* camera = Motor::Camera::main();
    std::vector<Motor::DrawVertex> vertices;
    // Room for 96,000 vertices is taken before timing starts, and clear() keeps the capacity, so
    // frames within that size do not reallocate.
    vertices.reserve(Views * 6 * 8);
    int64_t t = 1000 * Second;
    for (auto _ : state) {
        // One frame is 166,666 ticks after integer division. The clock starts at the marches'
        // UpdateTime, and their 600 seconds last about 36,000 frames.
        t += Second / 60;
        const DateTime now(t);
        vertices.clear();
        for (Client::MarchAppearanceModel* view : field.views) {
            view->Place(now);
            view->MarchMarkers()->RevealNext();
            // A view may have no line and is then skipped. The bands of all the others are
            // collected in the one vertex list.
            if (auto* line = view->LineIndicator()) line->Renderer()->BuildScreenTriangles(*camera, vertices);
        }
        // Runs once per frame, outside the view loop, so its cost follows the number of shared
        // animations and not the number of figures.
        Client::MaterialAnimationManager::Instance().Update();
        benchmark::DoNotOptimize(vertices.data());
    }
    state.counters["views"] = Views;
    state.counters["figures"] = static_cast<double>(field.figures);
    state.counters["shared_animations"] =
        static_cast<double>(Client::MaterialAnimationManager::Instance().Animations.size());
    // The list is cleared at the start of each frame, so this is the vertex count of the last
    // frame, not a sum.
    state.counters["line_vertices"] = static_cast<double>(vertices.size());
}
BENCHMARK(BM_MarchFrame)->Unit(benchmark::kMillisecond);

} // namespace
