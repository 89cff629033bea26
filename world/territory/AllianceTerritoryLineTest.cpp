/*
 * Turns the rectangles of RectList into map tiles, gathers touching ones into areas and draws each
 * area's outline with its own line renderer. Refresh runs the whole path: old line objects are
 * destroyed, the list is cleared, every rectangle is added, and only then is anything drawn, since
 * each added rectangle can change an outline.
 */
#include "world/territory/AllianceTerritoryLineTest.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/LineRenderer.h"

namespace Tarnwick::Skarvo::Client {

using Model::World::Coordinate;

void AllianceTerritoryLineTest::Refresh() {
    // Must come before the clear, because the line objects are found through the entries of areas.
    DestroyLines();
    areas.clear();
    for (const Rect& rect : RectList)
        AddToArea(rect);
    Draw();
}

void AllianceTerritoryLineTest::Destroy() {
    DestroyLines();
    areas.clear();
}

void AllianceTerritoryLineTest::DestroyLines() {
    for (Drawn& drawn : areas)
        if (Motor::LineRenderer* line = drawn.Line.Get()) Motor::Object::Destroy(line->gameObject());
}

void AllianceTerritoryLineTest::AddToArea(const Rect& rect) {
    std::vector<Coordinate> tiles;
    // Steps one unit at a time from the lower left corner and floors, so negative positions round
    // down: X -1.5 with Width 2 visits -1.5 and -0.5, giving tiles 598 and 599.
    for (float x = rect.X; x < rect.X + rect.Width; x += 1.0f)
        for (float y = rect.Y; y < rect.Y + rect.Height; y += 1.0f)
            tiles.emplace_back(static_cast<int32_t>(std::floor(x)) + 600,
                               static_cast<int32_t>(std::floor(y)) + 600);
    // A rectangle with zero or negative width or height yields no tiles and gets no line object.
    if (tiles.empty()) return;
    // Looks at each tile and its eight neighbours, so contact at a corner is enough.
    auto touches = [&tiles](const AllianceArea& area) {
        for (const Coordinate& tile : tiles)
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (area.Include(Coordinate(tile.X + dx, tile.Y + dy))) return true;
        return false;
    };
    Drawn* target = nullptr;
    for (Drawn& drawn : areas)
        if (touches(drawn.Area)) {
            target = &drawn;
            break;
        }
    if (target == nullptr) {
        Motor::GameObject* object = Motor::GameObject::Create("[TerritoryLineTest]");
        auto* line = object->AddComponent<Motor::LineRenderer>();
        line->textureMode = Motor::LineRenderer::TextureMode::Tile;
        areas.push_back(Drawn{AllianceArea(), line});
        // Taken after the push, which may move the entries of areas in memory.
        target = &areas.back();
    }
    for (const Coordinate& tile : tiles)
        target->Area.Add(tile);
}

void AllianceTerritoryLineTest::Draw() {
    for (Drawn& drawn : areas) {
        Motor::LineRenderer* line = drawn.Line.Get();
        if (line == nullptr) continue;
        // The walk does not repeat its first vertex; the line closes the loop back to it.
        const auto& points = drawn.Area.Vectors();
        const int32_t count = static_cast<int32_t>(points.size());
        // One extra position repeats the start: 4 points give 5 positions, and index 4 wraps to
        // point 0. With no points the count is 0 and the loop's count test prevents a modulo by
        // zero.
        line->SetPositionCount(count == 0 ? 0 : count + 1);
        for (int32_t i = 0; count > 0 && i <= count; ++i) {
            const OutlinePoint& p = points[static_cast<std::size_t>(i % count)];
            line->SetPosition(i, Motor::Vector3(p.X, p.Y, p.Z));
        }
    }
}

} // namespace Tarnwick::Skarvo::Client
