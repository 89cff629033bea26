#include "engine/graphics/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/RuntimeState.h"
#include "engine/Texture2D.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "engine/graphics/LevelLooks.h"
#include "engine/ui/Image.h"

namespace Motor {

namespace {

std::vector<SpriteRenderer*>& Live() {
    static std::vector<SpriteRenderer*> live;
    return live;
}

// A camera's view taken once per frame: world points to screen pixels without walking its transform
// for every point (the same conversion as Camera::WorldToScreenPoint).
struct View {
    const Camera* camera = nullptr;
    Vector3 position, right, up, forward;
    Rect pixels;
    bool orthographic = false;
    float halfHeight = 1.0f; // orthographic: world units; perspective: per unit of depth
    float aspect = 1.0f;
    float nearPlane = 0.3f, farPlane = 1000.0f;

    explicit View(const Camera& camera) : camera(&camera) {
        const Transform& t = *camera.transform();
        position = t.position();
        const Quaternion r = t.rotation();
        right = r * Vector3::right;
        up = r * Vector3::up;
        forward = r * Vector3::forward;
        pixels = camera.pixelRect();
        orthographic = camera.orthographic;
        halfHeight =
            orthographic ? camera.orthographicSize : std::tan(camera.fieldOfView * Mathf::Deg2Rad * 0.5f);
        aspect = camera.aspect();
        nearPlane = camera.nearClipPlane;
        farPlane = camera.farClipPlane;
    }

    float Depth(Vector3 world) const { return Vector3::Dot(world - position, forward); }

    // Screen pixels (bottom-left origin) of a point in front of the camera.
    Vector2 Screen(Vector3 world) const {
        const Vector3 d = world - position;
        const float z = Vector3::Dot(d, forward);
        float half = orthographic ? halfHeight : halfHeight * z;
        if (std::fabs(half) < 1e-12f) half = half < 0.0f ? -1e-12f : 1e-12f;
        const float vx = 0.5f + Vector3::Dot(d, right) / (2.0f * half * aspect);
        const float vy = 0.5f + Vector3::Dot(d, up) / (2.0f * half);
        return Vector2(pixels.x + vx * pixels.width, pixels.y + vy * pixels.height);
    }
};

// A corner of an image on its way to the screen: world point, its depth and its place on the sprite.
struct Corner {
    Vector3 world;
    float depth = 0.0f;
    Vector2 uv; // across the image: 0, 0 bottom left
};

// The polygon's part at or beyond the near plane (Sutherland-Hodgman against one plane): at most one
// more corner than it had.
int CutAtNear(const Corner* in, int count, float nearPlane, Corner* out) {
    int made = 0;
    for (int i = 0; i < count; ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % count];
        const bool aIn = a.depth >= nearPlane, bIn = b.depth >= nearPlane;
        if (aIn) out[made++] = a;
        if (aIn != bIn) {
            const float t = (nearPlane - a.depth) / (b.depth - a.depth);
            out[made++] =
                Corner{Vector3::LerpUnclamped(a.world, b.world, t), nearPlane, a.uv + (b.uv - a.uv) * t};
        }
    }
    return made;
}

// A corner on the screen with its place on the picture and the inverse of its depth (1 under an
// orthographic camera): a point cut between two corners on the screen takes its place on the picture over
// the depth, as the projection spreads it (the place divided by the depth runs linearly across the
// screen, the place itself only where the depth does not change).
struct Flat {
    Vector2 position;
    Vector2 uv;
    float inverseDepth = 1.0f;
};

// The polygon's part inside the rectangle (Sutherland-Hodgman against its four sides), in place; `points`
// holds room for four more corners than `count`. Returns the new count.
int CutToRect(Flat* points, int count, const Rect& r) {
    Flat scratch[9];
    for (int side = 0; side < 4 && count >= 3; ++side) {
        const auto inside = [&](const Flat& f) {
            switch (side) {
            case 0:
                return f.position.x >= r.xMin();
            case 1:
                return f.position.x <= r.xMax();
            case 2:
                return f.position.y >= r.yMin();
            default:
                return f.position.y <= r.yMax();
            }
        };
        const auto cross = [&](const Flat& a, const Flat& b) {
            const float edge = side == 0 ? r.xMin() : side == 1 ? r.xMax() : side == 2 ? r.yMin() : r.yMax();
            const float from = side < 2 ? a.position.x : a.position.y,
                        to = side < 2 ? b.position.x : b.position.y;
            const float t = (edge - from) / (to - from);
            const float inverse = a.inverseDepth + (b.inverseDepth - a.inverseDepth) * t;
            const Vector2 over = a.uv * a.inverseDepth + (b.uv * b.inverseDepth - a.uv * a.inverseDepth) * t;
            return Flat{a.position + (b.position - a.position) * t, over / inverse, inverse};
        };
        int made = 0;
        for (int i = 0; i < count && made < 8; ++i) {
            const Flat& a = points[i];
            const Flat& b = points[(i + 1) % count];
            const bool aIn = inside(a), bIn = inside(b);
            if (aIn) scratch[made++] = a;
            if (aIn != bIn && made < 9) scratch[made++] = cross(a, b);
        }
        std::copy(scratch, scratch + made, points);
        count = made;
    }
    return count;
}

// Screen pixels within which an image's corners count as one upright rectangle (projection leaves a
// rounding error of a thousandth of a pixel or so).
constexpr float kUprightSlack = 0.02f;

// An upright rectangle on the screen with its place on the picture at its sides: what a standing image
// under an unrolled camera, or a lying one under an orthographic camera without yaw, projects to.
struct Upright {
    float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f; // left, bottom, right, top
    float u0 = 0.0f, v0 = 0.0f, u1 = 0.0f, v1 = 0.0f; // across the image at the left, bottom, right, top
};

bool Near(float a, float b) {
    return std::fabs(a - b) <= kUprightSlack;
}

// Whether the corners, in order, are bottom left, top left, top right, bottom right of an upright
// rectangle (any of them first) whose picture runs along its sides; the rectangle with its corners made
// exact.
bool UprightOf(const Flat* flat, int count, Upright& out) {
    if (count != 4) return false;
    int first = 0;
    for (int i = 1; i < 4; ++i)
        if (flat[i].position.x + flat[i].position.y < flat[first].position.x + flat[first].position.y)
            first = i;
    const Flat& bl = flat[first];
    const Flat& tl = flat[(first + 1) % 4];
    const Flat& tr = flat[(first + 2) % 4];
    const Flat& br = flat[(first + 3) % 4];
    if (!Near(bl.position.x, tl.position.x) || !Near(tl.position.y, tr.position.y) ||
        !Near(tr.position.x, br.position.x) || !Near(br.position.y, bl.position.y))
        return false;
    // The picture along the sides (not turned a quarter against the screen).
    constexpr float kSlack = 1e-4f;
    if (std::fabs(bl.uv.x - tl.uv.x) > kSlack || std::fabs(tr.uv.x - br.uv.x) > kSlack ||
        std::fabs(bl.uv.y - br.uv.y) > kSlack || std::fabs(tl.uv.y - tr.uv.y) > kSlack)
        return false;
    out.x0 = bl.position.x, out.x1 = tr.position.x, out.y0 = bl.position.y, out.y1 = tr.position.y;
    if (out.x1 - out.x0 <= kUprightSlack || out.y1 - out.y0 <= kUprightSlack) return false;
    out.u0 = bl.uv.x, out.u1 = tr.uv.x, out.v0 = bl.uv.y, out.v1 = tr.uv.y;
    return true;
}

// The rectangle's part inside `r`, its picture cut with it. False when nothing is left.
bool CutUpright(Upright& q, const Rect& r) {
    const float spanX = q.x1 - q.x0, spanY = q.y1 - q.y0;
    const float du = (q.u1 - q.u0) / spanX, dv = (q.v1 - q.v0) / spanY;
    const float x0 = std::max(q.x0, r.xMin()), x1 = std::min(q.x1, r.xMax());
    const float y0 = std::max(q.y0, r.yMin()), y1 = std::min(q.y1, r.yMax());
    if (x1 <= x0 || y1 <= y0) return false;
    const float u0 = q.u0 + du * (x0 - q.x0), u1 = q.u0 + du * (x1 - q.x0);
    const float v0 = q.v0 + dv * (y0 - q.y0), v1 = q.v0 + dv * (y1 - q.y0);
    q = Upright{x0, y0, x1, y1, u0, v0, u1, v1};
    return true;
}

// One image to draw by one camera, with what orders it.
struct Pending {
    const SpriteRenderer* renderer = nullptr;
    std::size_t camera = 0;
    int layer = 0;
    int order = 0;
    bool standing = false;
    float depth = 0.0f;
    std::size_t made = 0;
};

Color Times(Color a, Color b) {
    return Color(a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a);
}

} // namespace

SpriteRenderer::SpriteRenderer() {
    Live().push_back(this);
}

SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Renderer(other), facing(other.facing), color(other.color), size(other.size), pivot(other.pivot),
      sortingLayer(other.sortingLayer), flipX(other.flipX), sprite_(other.sprite_),
      spriteName_(other.spriteName_) {
    Live().push_back(this);
}

SpriteRenderer::~SpriteRenderer() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

const std::vector<SpriteRenderer*>& SpriteRenderer::All() {
    return Live();
}

void SpriteRenderer::SetSpriteByName(std::string name) {
    spriteName_ = std::move(name);
    sprite_ = Image::ResolveSprite(spriteName_);
}

bool SpriteRenderer::DrawnBy(const Camera& camera) const {
    const GameObject* object = gameObject();
    if (!enabled || object == nullptr || !object->activeInHierarchy()) return false;
    const int layer = object->layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners(const Camera& camera) const {
    const Transform& t = *transform();
    const Vector2 at[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
    std::array<Vector3, 4> corners{};
    if (facing == Facing::Lying) {
        for (int i = 0; i < 4; ++i)
            corners[static_cast<std::size_t>(i)] =
                t.TransformPoint(Vector3((at[i].x - pivot.x) * size.x, 0.0f, (at[i].y - pivot.y) * size.y));
        return corners;
    }
    const Transform& eye = *camera.transform();
    const Vector3 scale = t.lossyScale();
    const Vector3 right = eye.right() * (size.x * std::fabs(scale.x));
    const Vector3 up = eye.up() * (size.y * std::fabs(scale.y));
    const Vector3 origin = t.position();
    for (int i = 0; i < 4; ++i)
        corners[static_cast<std::size_t>(i)] =
            origin + right * (at[i].x - pivot.x) + up * (at[i].y - pivot.y);
    return corners;
}

std::optional<Rect> SpriteRenderer::ScreenBox(const Camera& camera) const {
    std::optional<Rect> box;
    for (const Vector3& corner : WorldCorners(camera)) {
        const Vector3 at = camera.WorldToScreenPoint(corner);
        if (!(at.z > 0.0f)) continue;
        box = box ? Rect::MinMaxRect(std::min(box->xMin(), at.x), std::min(box->yMin(), at.y),
                                     std::max(box->xMax(), at.x), std::max(box->yMax(), at.y))
                  : Rect::MinMaxRect(at.x, at.y, at.x, at.y);
    }
    return box;
}

std::optional<float> SpriteRenderer::DrawnAlong(const Ray& ray, const Camera& camera) const {
    if (!DrawnBy(camera)) return std::nullopt;
    const Material* material = sharedMaterial().get();
    const Color tint = material != nullptr ? Times(color, material->color) : color;
    if (tint.a < 0.5f) return std::nullopt;
    // Where the ray crosses the image's parallelogram (bottom left, with its sides to the bottom right and
    // the top left), as a place across the image: 0, 0 its bottom left.
    const std::array<Vector3, 4> c = WorldCorners(camera);
    const Vector3 across = c[3] - c[0], up = c[1] - c[0];
    const Vector3 p = Vector3::Cross(ray.direction, up);
    const float det = Vector3::Dot(across, p);
    if (std::fabs(det) < 1e-9f) return std::nullopt;
    const Vector3 from = ray.origin - c[0];
    const float u = Vector3::Dot(from, p) / det;
    if (u < 0.0f || u > 1.0f) return std::nullopt;
    const Vector3 q = Vector3::Cross(from, across);
    const float v = Vector3::Dot(ray.direction, q) / det;
    if (v < 0.0f || v > 1.0f) return std::nullopt;
    const float along = Vector3::Dot(up, q) / det;
    if (!(along >= 0.0f)) return std::nullopt;
    const Sprite* picture = sprite_ != nullptr && sprite_->texture() != nullptr ? sprite_.get() : nullptr;
    if (picture == nullptr) return along;
    // The sprite's rectangle counts from its texture's top left; the image's v from its bottom.
    const Texture2D& texture = *picture->texture();
    const Rect cell = picture->rect();
    const float s = flipX ? 1.0f - u : u;
    const int x = std::clamp(static_cast<int>(cell.x + s * cell.width), 0, std::max(texture.width() - 1, 0));
    const int y =
        std::clamp(static_cast<int>(cell.y + (1.0f - v) * cell.height), 0, std::max(texture.height() - 1, 0));
    if (texture.width() <= 0 || texture.height() <= 0) return along;
    const float alpha = static_cast<float>(texture.GetPixel(x, y) & 0xFFu) / 255.0f;
    if (alpha * tint.a < 0.5f) return std::nullopt;
    return along;
}

std::size_t SpriteRenderer::BuildWorld(std::vector<DrawCommand>& out) {
    static const std::vector<CameraPlane> none;
    static std::vector<std::size_t> cuts;
    return BuildWorld(out, none, cuts);
}

std::size_t SpriteRenderer::BuildWorld(std::vector<DrawCommand>& out, const std::vector<CameraPlane>& planes,
                                       std::vector<std::size_t>& cuts) {
    // Kept between frames, so that a steady scene draws without allocating.
    static std::vector<Pending> pending;
    static std::vector<View> views;
    static std::vector<int> viewOf; // for each camera in drawing order, its view (-1: it draws no images)
    pending.clear();
    views.clear();
    viewOf.clear();
    cuts.assign(planes.size(), 0);
    const auto& live = Live();
    std::size_t used = 0;
    if (live.empty()) {
        out.clear();
        return 0;
    }
    const std::vector<Camera*>& cameras = Camera::DrawingOrder();
    for (std::size_t rank = 0; rank < cameras.size(); ++rank) {
        const Camera* camera = cameras[rank];
        viewOf.push_back(-1);
        if (camera->cullingMask == 0) continue;
        const View view(*camera);
        if (view.pixels.width <= 0.0f || view.pixels.height <= 0.0f) continue;
        viewOf.back() = static_cast<int>(views.size());
        views.push_back(view);
        for (std::size_t i = 0; i < live.size(); ++i) {
            const SpriteRenderer* r = live[i];
            if (!r->DrawnBy(*camera)) continue;
            const float depth = view.Depth(r->transform()->position());
            pending.push_back(
                Pending{r, rank, r->sortingLayer, r->sortingOrder, r->facing == Facing::Standing, depth, i});
        }
    }
    // A canvas plane stands upright at its distance, on the default sorting layer; of one place, the
    // images were there first.
    for (std::size_t k = 0; k < planes.size(); ++k) {
        const auto at = std::find(cameras.begin(), cameras.end(), planes[k].camera);
        const std::size_t rank = static_cast<std::size_t>(at - cameras.begin());
        pending.push_back(
            Pending{nullptr, rank, 0, planes[k].order, true, planes[k].distance, live.size() + k});
    }
    std::sort(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
        if (a.camera != b.camera) return a.camera < b.camera;
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.standing != b.standing) return !a.standing;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.made < b.made;
    });

    DrawCommand* batch = nullptr;
    std::size_t batchCamera = 0;
    for (const Pending& p : pending) {
        if (p.renderer == nullptr) {
            // A plane: the images after it go out in commands of their own.
            cuts[p.made - live.size()] = used;
            batch = nullptr;
            continue;
        }
        const SpriteRenderer& r = *p.renderer;
        const View& view = views[static_cast<std::size_t>(viewOf[p.camera])];
        const Camera* camera = view.camera;
        const std::array<Vector3, 4> world = r.WorldCorners(*camera);
        const Vector2 across[4] = {{0.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}};
        Corner corners[4];
        bool beyond = true;
        for (int i = 0; i < 4; ++i) {
            corners[i] = Corner{world[static_cast<std::size_t>(i)],
                                view.Depth(world[static_cast<std::size_t>(i)]), across[i]};
            beyond = beyond && corners[i].depth > view.farPlane;
        }
        if (beyond) continue;
        Corner cut[5];
        int count = 4;
        const Corner* shape = corners;
        if (p.standing) {
            bool behind = false;
            for (const Corner& c : corners)
                behind = behind || c.depth < view.nearPlane;
            if (behind) continue;
        } else {
            count = CutAtNear(corners, 4, view.nearPlane, cut);
            shape = cut;
            if (count < 3) continue;
        }
        // On the screen: each corner with its place on the picture.
        Flat flat[9];
        float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
        for (int i = 0; i < count; ++i) {
            flat[i] = Flat{view.Screen(shape[i].world), shape[i].uv,
                           view.orthographic ? 1.0f : 1.0f / shape[i].depth};
            const Vector2 q = flat[i].position;
            if (i == 0) x0 = x1 = q.x, y0 = y1 = q.y;
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        const Rect& px = view.pixels;
        if (x1 < px.xMin() || x0 > px.xMax() || y1 < px.yMin() || y0 > px.yMax()) continue;
        // One that reaches past the view (the ground, a large area) is cut to it: the window's triangles
        // stay within a few screens' size, and the cut's corners take their places on the picture as the
        // projection puts them there.
        const Rect view1 =
            Rect::MinMaxRect(px.xMin() - 1.0f, px.yMin() - 1.0f, px.xMax() + 1.0f, px.yMax() + 1.0f);
        const bool beyondView =
            x0 < view1.xMin() || x1 > view1.xMax() || y0 < view1.yMin() || y1 > view1.yMax();
        // An upright rectangle goes out as one with exact corners (the window copies those itself,
        // scaled, instead of filling two triangles), cut to the view as a rectangle.
        Upright upright;
        const bool isUpright = UprightOf(flat, count, upright);
        if (isUpright) {
            if (beyondView && !CutUpright(upright, view1)) continue;
            flat[0] = Flat{{upright.x0, upright.y0}, {upright.u0, upright.v0}};
            flat[1] = Flat{{upright.x0, upright.y1}, {upright.u0, upright.v1}};
            flat[2] = Flat{{upright.x1, upright.y1}, {upright.u1, upright.v1}};
            flat[3] = Flat{{upright.x1, upright.y0}, {upright.u1, upright.v0}};
        } else if (beyondView) {
            count = CutToRect(flat, count, view1);
            if (count < 3) continue;
        }

        const Material* material = r.sharedMaterial().get();
        const Sprite* sprite =
            r.sprite_ != nullptr && r.sprite_->texture() != nullptr ? r.sprite_.get() : nullptr;
        const std::shared_ptr<const Texture2D>* texture =
            sprite != nullptr                                         ? &sprite->texture()
            : material != nullptr && material->mainTexture != nullptr ? &material->mainTexture
                                                                      : nullptr;
        const Texture2D* raw = texture != nullptr ? texture->get() : nullptr;
        if (batch == nullptr || batch->texture.get() != raw || batchCamera != p.camera) {
            if (used == out.size()) out.emplace_back();
            batch = &out[used++];
            batch->kind = DrawCommand::Kind::Triangles;
            batch->sortingOrder = p.order;
            batch->source = &r;
            batch->grey = false;
            batch->texture = texture != nullptr ? *texture : nullptr;
            batch->vertices.clear();
            // A camera that shows part of the screen keeps its images inside its part.
            const Rect& part = camera->rect;
            batch->clipped = part.x > 0.0f || part.y > 0.0f || part.width < 1.0f || part.height < 1.0f;
            batch->clip = px;
            batchCamera = p.camera;
        }
        const Color tint = material != nullptr ? Times(r.color, material->color) : r.color;
        // Texture coordinates of the image's corners on its sprite (or across the whole texture).
        Rect region(0.0f, 0.0f, 1.0f, 1.0f);
        if (sprite != nullptr && raw != nullptr) {
            const float w = static_cast<float>(std::max(raw->width(), 1)),
                        h = static_cast<float>(std::max(raw->height(), 1));
            const Rect sr = sprite->rect();
            region = Rect(sr.x / w, sr.y / h, sr.width / w, sr.height / h);
        } else if (raw != nullptr) {
            // The material's main texture as its "_MainTex" scale and offset place it (one frame of a
            // sprite sheet): the offset counts from the texture's bottom left, the region from its top.
            const Vector2 scale = material->mainTextureScale(), offset = material->mainTextureOffset();
            region = Rect(offset.x, 1.0f - offset.y - scale.y, scale.x, scale.y);
        }
        const auto vertex = [&](int i) {
            Vector2 uv = flat[i].uv;
            if (r.flipX) uv.x = 1.0f - uv.x;
            return DrawVertex{
                flat[i].position, tint,
                Vector2(region.x + uv.x * region.width, region.y + (1.0f - uv.y) * region.height)};
        };
        if (isUpright) {
            // Two triangles as the canvases make a quad: bottom left, top left, top right; top right,
            // bottom right, bottom left.
            const int quad[6] = {0, 1, 2, 2, 3, 0};
            for (int i : quad)
                batch->vertices.push_back(vertex(i));
            continue;
        }
        for (int i = 1; i + 1 < count; ++i) {
            batch->vertices.push_back(vertex(0));
            batch->vertices.push_back(vertex(i));
            batch->vertices.push_back(vertex(i + 1));
        }
    }
    out.resize(used);
    return used;
}

void RegisterGraphicsTypes() {
    using R = TypeRegistry;
    FieldInfo sprite;
    sprite.name = "sprite";
    sprite.set = [](Component& c, const FieldValue& value) {
        auto* r = dynamic_cast<SpriteRenderer*>(&c);
        std::string name;
        if (r == nullptr || !Internal::AssignField(name, value)) return false;
        r->SetSpriteByName(std::move(name));
        return true;
    };
    sprite.get = [](const Component& c) -> FieldValue {
        auto* r = dynamic_cast<const SpriteRenderer*>(&c);
        return r != nullptr ? Internal::ReadField(r->spriteName()) : FieldValue{};
    };
    FieldInfo material;
    material.name = "material";
    material.set = [](Component& c, const FieldValue& value) {
        auto* r = dynamic_cast<SpriteRenderer*>(&c);
        std::string path;
        if (r == nullptr || !Internal::AssignField(path, value)) return false;
        r->SetMaterialByName(std::move(path));
        return true;
    };
    material.get = [](const Component& c) -> FieldValue {
        auto* r = dynamic_cast<const SpriteRenderer*>(&c);
        return r != nullptr ? Internal::ReadField(r->materialName()) : FieldValue{};
    };
    FieldInfo facing;
    facing.name = "facing";
    facing.set = [](Component& c, const FieldValue& value) {
        auto* r = dynamic_cast<SpriteRenderer*>(&c);
        int v = 0;
        if (r == nullptr || !Internal::AssignField(v, value) || v < 0 || v > 1) return false;
        r->facing = static_cast<SpriteRenderer::Facing>(v);
        return true;
    };
    facing.get = [](const Component& c) -> FieldValue {
        auto* r = dynamic_cast<const SpriteRenderer*>(&c);
        return r != nullptr ? FieldValue{static_cast<std::int64_t>(r->facing)} : FieldValue{};
    };
    R::Register<SpriteRenderer>(
        "SpriteRenderer",
        {sprite, material, facing, R::Field("color", &SpriteRenderer::color),
         R::Field("size", &SpriteRenderer::size), R::Field("pivot", &SpriteRenderer::pivot),
         R::Field("sortingLayer", &SpriteRenderer::sortingLayer),
         R::Field("sortingOrder", &SpriteRenderer::sortingOrder), R::Field("flipX", &SpriteRenderer::flipX),
         R::Field("enabled", &SpriteRenderer::enabled)});
    RegisterLevelLooksType();
}

} // namespace Motor
