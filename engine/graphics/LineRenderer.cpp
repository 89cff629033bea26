/*
 * Turns polylines in world space into flat screen triangles and lends them to a frame for the time
 * it is drawn. AppendLines walks the scene from its roots, has BuildScreenTriangles fill one
 * command per visible line, and swaps those commands into the front of the frame. TakeBackLines
 * must run after the frame is presented, with nothing inserted before the lines in between, to
 * swap the vertex buffers back. Both work on one static pool, so they belong to a single thread.
 */
#include "engine/graphics/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Motor {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast: a negative int would turn into a huge size_t and the resize would
    // throw.
    positions_.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<std::size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3{};
    return positions_[static_cast<std::size_t>(index)];
}

namespace {

// Left and right as seen when travelling along the line, with y pointing up the screen.
struct Corner {
    Vector2 left, right;
};

// The screen corners of the band at a world point: half the width either side, across the screen
// direction of the line.
Corner CornersAt(const Camera& camera, Vector3 world, Vector2 screen, Vector2 across, float width) {
    // The width is measured by projecting a second point, one width to the camera's right, so
    // under perspective a farther point gets a narrower band. If the two land 20 pixels apart,
    // each corner lies 10 pixels from the centre.
    const Vector3 side = camera.WorldToScreenPoint(world + camera.transform()->right() * width);
    const float pixels = Vector2(side.x - screen.x, side.y - screen.y).magnitude();
    const Vector2 half = across * (pixels * 0.5f);
    return Corner{screen + half, screen - half};
}

} // namespace

// Works segment by segment, cutting each where the texture repeats, and emits six vertices per
// piece. Colour, width and texture position all follow t, the share of the line's whole world
// length covered so far, so uneven point spacing does not distort them.
std::size_t LineRenderer::BuildScreenTriangles(const Camera& camera, std::vector<DrawVertex>& out) const {
    const std::size_t before = out.size();
    const int count = positionCount();
    if (count < 2) return 0;
    float total = 0.0f;
    for (int i = 1; i < count; ++i)
        total += Vector3::Distance(GetPosition(i - 1), GetPosition(i));
    // All points in one place: there is no direction to draw, and total is a divisor below.
    if (total <= 0.0f) return 0;
    const Material* mat = sharedMaterial().get();
    const Color tint = mat != nullptr ? mat->color : Color::white;
    const Vector2 offset = mat != nullptr ? mat->mainTextureOffset() : Vector2(0.0f, 0.0f);
    const Vector2 scale = mat != nullptr ? mat->mainTextureScale() : Vector2(1.0f, 1.0f);
    const float width = std::max((startWidth + endWidth) * 0.5f, 1e-4f);
    float tiles = textureMode == TextureMode::Tile ? total / width : 1.0f;
    // The limit counts repeats after the material's scale: 200 tiles at scale 2 make 400, over
    // 256, so the line falls back to one stretch and uSpan becomes 2.
    if (tiles * std::fabs(scale.x) > static_cast<float>(MaxTilesPerLine)) tiles = 1.0f;
    const float uSpan = tiles * scale.x;
    // Across the band the texture never repeats; v is only cropped to 0..1.
    const float v0 = std::clamp(offset.y, 0.0f, 1.0f), v1 = std::clamp(offset.y + scale.y, 0.0f, 1.0f);

    float walked = 0.0f;
    for (int i = 1; i < count; ++i) {
        const Vector3 a = GetPosition(i - 1), b = GetPosition(i);
        const float length = Vector3::Distance(a, b);
        if (length <= 0.0f) continue;
        const Vector3 sa = camera.WorldToScreenPoint(a), sb = camera.WorldToScreenPoint(b);
        const float t0 = walked / total, t1 = (walked + length) / total;
        // Advanced before the skips below, so a segment that is not drawn still uses up its share
        // of colour and texture and the rest of the line does not shift.
        walked += length;
        if (sa.z <= 0.0f || sb.z <= 0.0f) continue;
        const Vector2 pa(sa.x, sa.y), pb(sb.x, sb.y);
        const Vector2 dir = pb - pa;
        // A segment seen end-on covers no distance on the screen, so it has no direction to widen
        // across.
        if (dir.magnitude() <= 0.0f) continue;
        const Vector2 along = dir.normalized();
        const Vector2 across(-along.y, along.x);
        // Pieces of the segment that each stay inside one repeat of the texture.
        const float u0 = offset.x + t0 * uSpan, u1 = offset.x + t1 * uSpan;
        float from = 0.0f;
        while (from < 1.0f) {
            const float uFrom = u0 + (u1 - u0) * from;
            // The nudge makes a cut that rounded to 0.9999999 count as 1, so the next piece starts
            // in the new repeat.
            const float base = std::floor(uFrom + 1e-6f);
            float to = 1.0f;
            if (u1 != u0) {
                const float next = (u1 > u0 ? base + 1.0f : base) - u0;
                const float share = next / (u1 - u0);
                // Only a cut beyond `from` is taken, so each pass moves forward and the loop ends.
                // With u from 0 to 2.5 the cuts fall at 0.4 and 0.8, giving three pieces.
                if (share > from + 1e-6f && share < 1.0f) to = share;
            }
            const float uTo = u0 + (u1 - u0) * to;
            const auto at = [&](float s) {
                const Vector3 w = Vector3::LerpUnclamped(a, b, s);
                const Vector2 p = pa + dir * s;
                const float t = t0 + (t1 - t0) * s;
                const float wd = startWidth + (endWidth - startWidth) * t;
                return std::pair{CornersAt(camera, w, p, across, wd),
                                 Color::Lerp(startColor, endColor, t) * tint};
            };
            const auto [c0, k0] = at(from);
            const auto [c1, k1] = at(to);
            const float fu0 = std::clamp(uFrom - base, 0.0f, 1.0f);
            // Measured from the same base as the start, so a piece ending on a repeat's edge gets
            // 1 and does not wrap to 0.
            const float fu1 = std::clamp(uTo - base, 0.0f, 1.0f);
            out.push_back(DrawVertex{c0.left, k0, Vector2(fu0, v0)});
            out.push_back(DrawVertex{c0.right, k0, Vector2(fu0, v1)});
            out.push_back(DrawVertex{c1.right, k1, Vector2(fu1, v1)});
            out.push_back(DrawVertex{c0.left, k0, Vector2(fu0, v0)});
            out.push_back(DrawVertex{c1.right, k1, Vector2(fu1, v1)});
            out.push_back(DrawVertex{c1.left, k1, Vector2(fu1, v0)});
            from = to;
        }
    }
    return out.size() - before;
}

namespace {

// The lines' commands between frames: lent to the frame while it is drawn, their buffers kept.
struct LinePool {
    std::vector<DrawCommand> commands;
    std::vector<const Object*> lent; // the sources of the commands at the front of the frame
    std::vector<LineRenderer*> found;
    std::vector<LineRenderer*> own; // one object's
};

LinePool& Pool() {
    static LinePool pool;
    return pool;
}

// The line renderers of the object and below it, in hierarchy order (as FindObjectsOfType finds them,
// without a new list each frame); objects inactive in the hierarchy are skipped with their children.
void Collect(const GameObject& object, std::vector<LineRenderer*>& out, std::vector<LineRenderer*>& own) {
    if (!object.activeInHierarchy()) return;
    object.GetComponents(own);
    // Copied out before the recursion, which reuses `own` for the children.
    out.insert(out.end(), own.begin(), own.end());
    const Transform& t = *object.transform();
    for (int i = 0; i < t.childCount(); ++i)
        Collect(*t.GetChild(i)->gameObject(), out, own);
}

} // namespace

void LineRenderer::AppendLines(RenderFrame& frame) {
    LinePool& pool = Pool();
    // Cleared before the early return, so without a camera TakeBackLines finds nothing to swap.
    pool.lent.clear();
    const Camera* camera = Camera::main();
    if (camera == nullptr) return;
    pool.found.clear();
    for (Transform* root : Internal::RootTransforms())
        Collect(*root->gameObject(), pool.found, pool.own);
    std::size_t used = 0;
    for (LineRenderer* line : pool.found) {
        if (!line->enabled) continue;
        if (used == pool.commands.size()) pool.commands.emplace_back();
        DrawCommand& cmd = pool.commands[used];
        // The buffer is moved out while the command is reset to its defaults, then put back;
        // clear() keeps its capacity.
        std::vector<DrawVertex> vertices = std::move(cmd.vertices);
        vertices.clear();
        cmd = DrawCommand{};
        cmd.vertices = std::move(vertices);
        cmd.kind = DrawCommand::Kind::Triangles;
        cmd.source = line;
        cmd.sortingOrder = line->sortingOrder;
        if (const Material* mat = line->sharedMaterial().get()) cmd.texture = mat->mainTexture;
        // `used` does not advance here, so the next line overwrites this slot.
        if (line->BuildScreenTriangles(*camera, cmd.vertices) == 0) continue;
        ++used;
    }
    // Lent to the frame by swapping: the frame's new front commands are empty ones.
    frame.commands.insert(frame.commands.begin(), used, DrawCommand{});
    for (std::size_t i = 0; i < used; ++i) {
        std::swap(frame.commands[i], pool.commands[i]);
        pool.lent.push_back(frame.commands[i].source);
    }
}

void LineRenderer::TakeBackLines(RenderFrame& frame) {
    LinePool& pool = Pool();
    const std::size_t lent = std::min({pool.lent.size(), frame.commands.size(), pool.commands.size()});
    for (std::size_t i = 0; i < lent; ++i) {
        // The pointers are only compared, never followed, so a source destroyed meanwhile does no
        // harm here.
        if (frame.commands[i].source != pool.lent[i]) break; // not the frame they were lent to
        std::swap(frame.commands[i], pool.commands[i]);
    }
    // Makes a second call for the same frame do nothing.
    pool.lent.clear();
}

} // namespace Motor
