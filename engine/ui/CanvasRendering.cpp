/*
 * Gathers the graphics of the live hierarchy, sorts them into drawing order and writes a draw
 * command for those that show. Build drives it: Collect walks the trees and records candidates
 * with their sort keys, PlaceOf finds where their canvases fall among the cameras, and after the
 * sort the survivors of MaskClip and the alpha test go to AddText or AddTriangles. Masks, text and
 * meshes reach pixels through the same WorldToScreen, so they agree on where things lie. Build
 * keeps its working lists in statics, so calls must not overlap.
 */
#include "engine/ui/CanvasRendering.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace Motor {

namespace {

constexpr std::string_view kGreyShader = "UI/Unlit/UIGray";
constexpr std::string_view kTextGreyShader = "UI/Unlit/UITextGray";
constexpr std::string_view kGradientShader = "UI/Unlit/UITextGradientByTexture";
constexpr std::string_view kGradientSlot = "_GradientTex";

// Collect fills the first six fields by position in a braced list, so their order matters; the
// camera, rank and distance are added by Build in a second pass. The canvas is the nearest enabled
// one, not the one whose space is drawn in.
struct Pending {
    const Graphic* graphic;
    const Canvas* canvas;
    int order;
    int depth;
    bool masks;  // a mask on the graphic's object or above it
    bool groups; // a canvas group there
    // Drawn by a camera on a plane in front of it: the camera, its place among the cameras drawing (the
    // number of cameras for the canvases after all of them) and the plane's distance.
    const Camera* camera = nullptr;
    std::size_t rank = 0;
    float distance = 0.0f;
};

// What the walk down the hierarchy carries: the graphics' canvas (the nearest enabled one at or above,
// as Graphic::canvas finds it), and whether masks or canvas groups stand above, so that the graphics
// below none skip looking for them.
struct Above {
    const Canvas* canvas = nullptr;
    bool masks = false;
    bool groups = false;
};

// What one object adds to `above` reaches its children but not its siblings, as it is passed by
// value. `depth` is a reference and runs on through the whole walk.
void Collect(Transform* t, Above above, int& depth, std::vector<Pending>& out) {
    GameObject* g = t->gameObject();
    if (!g->activeInHierarchy()) return;
    // One buffer serves the whole recursion. That works because the loop over it ends before the
    // first child is visited and clears it.
    static std::vector<Graphic*> graphics;
    graphics.clear();
    bool canvasSeen = false;
    for (int i = 0; i < g->componentCount(); ++i) {
        Component* c = g->GetComponentAtIndex(i);
        if (c == t) continue; // the object's transform is none of them
        if (auto* graphic = dynamic_cast<Graphic*>(c)) {
            graphics.push_back(graphic);
        } else if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            // The object's first canvas decides, as GetComponent finds it.
            if (!canvasSeen && canvas->enabled()) above.canvas = canvas;
            // Set for a disabled canvas too: an enabled canvas after a disabled one on the same
            // object is ignored, and the canvas from above stays in force.
            canvasSeen = true;
        } else if (dynamic_cast<Mask*>(c) != nullptr) {
            // Raised without asking whether the mask is enabled, as for groups below; MaskClip and
            // GroupAlpha check that themselves.
            above.masks = true;
        } else if (dynamic_cast<CanvasGroup*>(c) != nullptr) {
            above.groups = true;
        }
    }
    for (Graphic* graphic : graphics) {
        ++depth;
        if (!graphic->enabled() || above.canvas == nullptr || !above.canvas->inView()) continue;
        out.push_back({graphic, above.canvas, above.canvas->renderOrder(), depth, above.masks, above.groups});
    }
    for (int i = 0; i < t->childCount(); ++i)
        Collect(t->GetChild(i), above, depth, out);
}

Color Times(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

// The alpha of the canvas groups above the graphic (up to one that ignores its parents).
float GroupAlpha(const Transform* t) {
    float alpha = 1.0f;
    for (; t != nullptr; t = t->parent()) {
        for (CanvasGroup* group : t->gameObject()->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            alpha *= group->alpha;
            // The ignoring group's own alpha still counts. With 0.5 here and 0.8 on a parent the
            // result is 0.4, or 0.5 when this group ignores its parents.
            if (group->ignoreParentGroups) return alpha;
        }
    }
    return alpha;
}

// The screen rectangle of a transform's rectangle (the box around its four corners).
Rect ScreenRect(const Canvas* root, const RectTransform& rt) {
    const Rect r = RectTransformUtility::LocalRect(rt);
    const Vector3 corners[4] = {
        {r.xMin(), r.yMin(), 0}, {r.xMin(), r.yMax(), 0}, {r.xMax(), r.yMax(), 0}, {r.xMax(), r.yMin(), 0}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        const Vector2 p =
            CanvasRendering::WorldToScreen(root, RectTransformUtility::LocalToWorld(rt, corners[i]));
        // The first corner seeds the box; starting from the zeros would stretch it to the screen's
        // origin. A rotated rectangle yields its upright bounding box, so clips made from it are
        // upright too.
        x0 = i == 0 ? p.x : std::min(x0, p.x);
        y0 = i == 0 ? p.y : std::min(y0, p.y);
        x1 = i == 0 ? p.x : std::max(x1, p.x);
        y1 = i == 0 ? p.y : std::max(y1, p.y);
    }
    return Rect::MinMaxRect(x0, y0, x1, y1);
}

// Intersects the rectangles of the enabled masks on the graphic's object and above it. False when a mask
// hides the graphic altogether.
bool MaskClip(const Canvas* root, const Graphic& graphic, DrawCommand& cmd) {
    cmd.clipped = false;
    for (const Transform* t = graphic.transform(); t != nullptr; t = t->parent()) {
        for (Mask* mask : t->gameObject()->GetComponents<Mask>()) {
            if (!mask->isActiveAndEnabled()) continue;
            // A mask that hides its own graphic does so just for graphics on its object: those
            // below it are still drawn, clipped to it.
            if (t == graphic.transform() && !mask->showMaskGraphic) return false;
            const auto* rt = dynamic_cast<const RectTransform*>(t);
            if (rt == nullptr) continue;
            const Rect r = ScreenRect(root, *rt);
            if (!cmd.clipped) {
                cmd.clip = r;
                cmd.clipped = true;
            } else {
                // The overlap runs from the larger minimum to the smaller maximum. Spans 0 to 100
                // and 60 to 200 leave 60 to 100, width 40; 0 to 100 and 150 to 200 give 150 to
                // 100, width -50, which the test below takes as hidden.
                cmd.clip = Rect::MinMaxRect(
                    std::max(cmd.clip.xMin(), r.xMin()), std::max(cmd.clip.yMin(), r.yMin()),
                    std::min(cmd.clip.xMax(), r.xMax()), std::min(cmd.clip.yMax(), r.yMax()));
            }
            if (cmd.clip.width <= 0.0f || cmd.clip.height <= 0.0f) return false;
        }
    }
    return true;
}

// Maps a place within the sprite to one within its texture, turning y over: uv.y 1 lands on sr.y.
// For a 32 by 32 sprite at (64, 0) in a 128 by 64 texture, uv (0.5, 0.25) gives (64 + 16) / 128 =
// 0.625 and (0 + 24) / 64 = 0.375.
Vector2 SpriteUV(const Sprite& sprite, Vector2 uv) {
    const auto& texture = *sprite.texture();
    const Rect sr = sprite.rect();
    const float w = static_cast<float>(std::max(texture.width(), 1)),
                h = static_cast<float>(std::max(texture.height(), 1));
    return Vector2((sr.x + uv.x * sr.width) / w, (sr.y + (1.0f - uv.y) * sr.height) / h);
}

void AddTriangles(const Canvas* root, const Graphic& graphic, VertexHelper& vh, Color tint,
                  const std::shared_ptr<const Texture2D>& gradient, DrawCommand& cmd) {
    graphic.PopulateMesh(vh);
    const auto* image = dynamic_cast<const Image*>(&graphic);
    const Sprite* sprite =
        image != nullptr && image->sprite() != nullptr && image->sprite()->texture() != nullptr
            ? image->sprite().get()
            : nullptr;
    if (sprite != nullptr) cmd.texture = sprite->texture();
    const RectTransform* rt = graphic.rectTransform();
    const Rect local = rt != nullptr ? RectTransformUtility::LocalRect(*rt) : Rect();
    const Transform& t = *graphic.transform();
    const auto& vertices = vh.vertices();
    cmd.vertices.reserve(vh.indices().size());
    for (int index : vh.indices()) {
        if (index < 0 || index >= static_cast<int>(vertices.size())) continue;
        const UIVertex& v = vertices[static_cast<std::size_t>(index)];
        DrawVertex d;
        d.position = CanvasRendering::WorldToScreen(root, RectTransformUtility::LocalToWorld(t, v.position));
        // Tint and gradient are multiplied in before the grey conversion, so the grey is taken
        // from the finished colour.
        Color c = Times(v.color, tint);
        if (gradient != nullptr) c = Times(c, RenderBackend::SampleGradient(*gradient, v.uv1));
        d.color = cmd.grey ? RenderBackend::Grey(c) : c;
        if (sprite != nullptr) {
            // Across the graphic's rectangle, so a filled image shows the cut part of its sprite.
            const Vector2 across(local.width > 0 ? (v.position.x - local.xMin()) / local.width : 0.0f,
                                 local.height > 0 ? (v.position.y - local.yMin()) / local.height : 0.0f);
            d.uv = SpriteUV(*sprite,
                            Vector2(std::clamp(across.x, 0.0f, 1.0f), std::clamp(across.y, 0.0f, 1.0f)));
        }
        cmd.vertices.push_back(d);
    }
}

// The gradient's colours at the corners of each character quad of the text's mesh (after its modifiers).
void GlyphGradient(const Text& text, VertexHelper& vh, const Texture2D& gradient, DrawCommand& cmd) {
    text.PopulateMesh(vh);
    const auto& vertices = vh.vertices();
    const auto& indices = vh.indices();
    // Six indices make one character. A remainder shorter than six is ignored, and the first index
    // outside the mesh ends the loop, keeping the characters already added.
    for (std::size_t q = 0; q + 6 <= indices.size(); q += 6) {
        const UIVertex* quad[6];
        bool ok = true;
        for (std::size_t k = 0; k < 6; ++k) {
            const int i = indices[q + k];
            ok = ok && i >= 0 && i < static_cast<int>(vertices.size());
            quad[k] = ok ? &vertices[static_cast<std::size_t>(i)] : nullptr;
        }
        if (!ok) break;
        float x0 = quad[0]->position.x, x1 = x0, y0 = quad[0]->position.y, y1 = y0;
        for (const UIVertex* v : quad) {
            x0 = std::min(x0, v->position.x), x1 = std::max(x1, v->position.x);
            y0 = std::min(y0, v->position.y), y1 = std::max(y1, v->position.y);
        }
        // The colours are stored in this corner order. Looking up the vertex nearest to each
        // corner makes the result independent of the order in which the mesh lists the quad's
        // vertices.
        const Vector2 targets[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
        std::array<Color, 4> corners{};
        for (int c = 0; c < 4; ++c) {
            const UIVertex* best = quad[0];
            float bestDistance = -1.0f;
            for (const UIVertex* v : quad) {
                const float dx = v->position.x - targets[c].x, dy = v->position.y - targets[c].y;
                if (bestDistance < 0.0f || dx * dx + dy * dy < bestDistance)
                    best = v, bestDistance = dx * dx + dy * dy;
            }
            corners[static_cast<std::size_t>(c)] = RenderBackend::SampleGradient(gradient, best->uv1);
        }
        cmd.glyphCorners.push_back(corners);
    }
}

void AddText(const Canvas* root, const Text& text, VertexHelper& vh, Color tint,
             const std::shared_ptr<const Texture2D>& gradient, DrawCommand& cmd) {
    const RectTransform* rt = text.rectTransform();
    if (rt == nullptr) return;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.rect = ScreenRect(root, *rt);
    const Vector2 a =
        CanvasRendering::WorldToScreen(root, RectTransformUtility::LocalToWorld(*rt, Vector3(0, 0, 0)));
    const Vector2 b =
        CanvasRendering::WorldToScreen(root, RectTransformUtility::LocalToWorld(*rt, Vector3(0, 1, 0)));
    // The screen length of one local unit upwards, whatever the rotation. If the two points land
    // at (100, 100) and (100, 102), the scale is 2 and a layout font size of 14 is drawn at 28
    // pixels.
    const float scale = std::hypot(b.x - a.x, b.y - a.y);
    // The lines as laid out in the text's box, measured at the size they are drawn.
    const TextLayout& layout = text.Layout(scale);
    std::vector<std::size_t> sources;
    cmd.text = layout.Joined(&sources);
    cmd.fontSize = static_cast<float>(layout.fontSize) * scale;
    cmd.lineHeight = layout.lineHeight * scale;
    cmd.alignment = text.alignment;
    const Color c = Times(text.color, tint);
    cmd.color = cmd.grey ? RenderBackend::Grey(c) : c;
    // Colours per character are worked out just for rich text that holds a colour tag; other text
    // keeps the single cmd.color. For a character of the joined text, `sources` gives the index of
    // its colour, and an index past the end falls back to the text's own colour.
    if (text.supportRichText && text.text().find("<color") != std::string::npos) {
        const std::vector<Color> colors = text.VisibleColors();
        cmd.charColors.reserve(sources.size());
        for (std::size_t source : sources) {
            Color each = Times(source < colors.size() ? colors[source] : text.color, tint);
            if (cmd.grey) each = RenderBackend::Grey(each);
            cmd.charColors.push_back(each);
        }
    }
    if (gradient != nullptr && !cmd.grey) GlyphGradient(text, vh, *gradient, cmd);
}

} // namespace

namespace {
// The centre of a camera canvas's rectangle in its own space.
Vector2 CanvasCentre(const Canvas& canvas) {
    const auto* rt = dynamic_cast<const RectTransform*>(canvas.transform());
    return rt != nullptr ? RectTransformUtility::LocalRect(*rt).center() : Vector2();
}
} // namespace

// Through a camera, the offset from the canvas's centre is scaled and added to the centre of the
// view; the camera's position and projection play no part. With a view centre of (400, 300), scale
// factor 2 and canvas centre (0, 0), local (50, -10) is drawn at (500, 280).
Vector2 CanvasRendering::WorldToScreen(const Canvas* root, Vector3 world) {
    if (root != nullptr && root->drawsThroughCamera()) {
        const Vector3 local = RectTransformUtility::WorldToLocal(*root->transform(), world);
        const Vector2 centre = CanvasCentre(*root);
        const Vector2 view = root->worldCamera()->pixelRect().center();
        const float scale = root->scaleFactor();
        return Vector2(view.x + (local.x - centre.x) * scale, view.y + (local.y - centre.y) * scale);
    }
    // The main camera stands in for a world-space root alone. A canvas in screen-space camera mode
    // with no camera set falls through to the last line and is mapped like an overlay.
    if (root != nullptr && root->renderMode != RenderMode::ScreenSpaceOverlay) {
        const Camera* camera = root->worldCamera();
        if (camera == nullptr && root->renderMode == RenderMode::WorldSpace) camera = Camera::main();
        if (camera != nullptr) {
            const Vector3 s = camera->WorldToScreenPoint(world);
            return Vector2(s.x, s.y);
        }
    }
    return Vector2(world.x, world.y);
}

// Undoes the camera branch of WorldToScreen, so (500, 280) in the example there gives local (50,
// -10) again; the two must change together. The division relies on SetScaleFactor ignoring factors
// that are not above zero.
Vector3 CanvasRendering::ScreenToWorld(const Canvas* root, Vector2 screen) {
    if (root == nullptr || !root->drawsThroughCamera()) return Vector3(screen.x, screen.y, 0.0f);
    const Vector2 centre = CanvasCentre(*root);
    const Vector2 view = root->worldCamera()->pixelRect().center();
    const float scale = root->scaleFactor();
    const Vector3 local(centre.x + (screen.x - view.x) / scale, centre.y + (screen.y - view.y) / scale, 0.0f);
    return RectTransformUtility::LocalToWorld(*root->transform(), local);
}

CanvasRendering::CameraPlace CanvasRendering::PlaceOf(const Canvas& canvas,
                                                      const std::vector<Camera*>& cameras) {
    const Canvas* space = canvas.drawingCanvas();
    // A canvas in the world (a mark lying on the map) is part of what its camera sees: it is drawn in that
    // camera's turn, in front of its images, and so under a later camera's picture (a model view's
    // background) and under every overlay, as the world it lies in is.
    const Camera* camera = nullptr;
    if (space->drawsThroughCamera())
        camera = space->worldCamera();
    else if (space->renderMode == RenderMode::WorldSpace)
        camera = space->worldCamera() != nullptr ? space->worldCamera() : Camera::main();
    if (camera == nullptr) return {nullptr, cameras.size(), 0.0f};
    const auto at = std::find(cameras.begin(), cameras.end(), camera);
    // A camera absent from the drawing order counts as no camera: with 3 cameras the canvas gets
    // rank 3 and comes after them all.
    if (at == cameras.end()) return {nullptr, cameras.size(), 0.0f};
    // World canvases report distance 0, so they sort after the planes of the same camera and order
    // that lie farther away.
    return {*at, static_cast<std::size_t>(at - cameras.begin()),
            space->drawsThroughCamera() ? space->planeDistance : 0.0f};
}

void CanvasRendering::Build(RenderFrame& frame) {
    static std::vector<CameraPlane> planes;
    Build(frame, planes);
}

void CanvasRendering::Build(RenderFrame& frame, std::vector<CameraPlane>& planes) {
    static std::vector<Pending> pending;
    static VertexHelper vh;
    pending.clear();
    planes.clear();
    int depth = 0;
    for (Transform* root : Internal::RootTransforms())
        Collect(root, Above{}, depth, pending);
    const std::vector<Camera*>& cameras = Camera::DrawingOrder();
    for (Pending& p : pending) {
        const CameraPlace place = PlaceOf(*p.canvas, cameras);
        p.camera = place.camera;
        p.rank = place.rank;
        p.distance = place.distance;
    }
    // Rank outweighs order: with two cameras, an overlay canvas of order 0 has rank 2 and is drawn
    // after a canvas of order 10 on the first camera, rank 0. Larger distances come first so that
    // nearer planes cover them, and depth differs for each graphic, so no two entries tie.
    std::stable_sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.order != b.order) return a.order < b.order;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.depth < b.depth;
    });
    frame.commands.clear();
    for (const Pending& p : pending) {
        const Graphic& graphic = *p.graphic;
        const Canvas* root = p.canvas->drawingCanvas();
        DrawCommand cmd;
        cmd.sortingOrder = p.order;
        cmd.source = &graphic;
        if (p.masks && !MaskClip(root, graphic, cmd)) continue;
        const float alpha = graphic.canvasAlpha() * (p.groups ? GroupAlpha(graphic.transform()) : 1.0f);
        if (alpha <= 0.0f) continue;
        const Color tint(1.0f, 1.0f, 1.0f, alpha);
        std::shared_ptr<const Texture2D> gradient;
        if (const std::shared_ptr<Material> m = graphic.material(); m != nullptr && m->shader() != nullptr) {
            const std::string& shader = m->shader()->name();
            cmd.grey = shader == kGreyShader || shader == kTextGreyShader;
            if (shader == kGradientShader) gradient = m->GetTexture(kGradientSlot);
        }
        if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
            AddText(root, *text, vh, tint, gradient, cmd);
            if (cmd.text.empty() || cmd.fontSize < 1.0f) continue;
        } else {
            AddTriangles(root, graphic, vh, tint, gradient, cmd);
            if (cmd.vertices.empty()) continue;
        }
        // Extends the current run or opens a new one. The end is one past the command about to be
        // added, so this must stay after the last `continue` and before push_back. Commands 0 and
        // 1 on one plane and 2 on another give the runs [0, 2) and [2, 3).
        if (p.camera != nullptr) {
            const bool same = !planes.empty() && planes.back().camera == p.camera &&
                              planes.back().order == p.order && planes.back().distance == p.distance;
            if (!same) planes.push_back(CameraPlane{p.camera, p.order, p.distance, frame.commands.size(), 0});
            planes.back().end = frame.commands.size() + 1;
        }
        frame.commands.push_back(std::move(cmd));
    }
}

} // namespace Motor
