#pragma once

// A developer's check of the outline walk: outlines of rectangles given in world units, each group of
// touching rectangles one closed line. Nothing in the client creates it and it is not in the type registry,
// so no scene or template of the content can hold one; a developer adds it by hand.

#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "world/territory/AllianceArea.h"

namespace Motor {
class LineRenderer;
}

namespace Tarnwick::Skarvo::Client {

class AllianceTerritoryLineTest : public MonoObject {
public:
    // A rectangle in world units: its lower left corner and its size.
    struct Rect {
        float X = 0.0f;
        float Y = 0.0f;
        float Width = 0.0f;
        float Height = 0.0f;
    };

    AllianceTerritoryLineTest() = default;
    AllianceTerritoryLineTest(const AllianceTerritoryLineTest& other)
        : MonoObject(other), RectList(other.RectList) {}

    std::vector<Rect> RectList;

    // Rebuilds every area and line from RectList (the editor's change hook).
    void Refresh();
    // Its lines go with it.
    void Destroy() override;

    struct Drawn {
        AllianceArea Area;
        Motor::Ref<Motor::LineRenderer> Line;
    };
    const std::vector<Drawn>& Areas() const { return areas; }

private:
    void AddToArea(const Rect& rect);
    void Draw();
    void DestroyLines();

    std::vector<Drawn> areas;
};

} // namespace Tarnwick::Skarvo::Client
