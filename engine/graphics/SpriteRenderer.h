#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Ray.h"
#include "engine/Sprite.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "engine/graphics/RenderBackend.h"
#include "engine/graphics/Renderer.h"

namespace Motor {

class Camera;

// An image in the world: the sprite over a rectangle of `size` world units (times the object's scale),
// tinted by `color` and the material's colour. Without a sprite it shows the part of the material's main
// texture that the material's "_MainTex" scale and offset choose (a sprite sheet's current frame). A standing
// image faces the camera that draws it (buildings, figures, markers): its rectangle lies across the camera's
// right and up through the object's position, whatever the object's rotation. A lying one lies on the
// object's own ground plane (its x and z axes: tiles, areas, the ground), turned and scaled with it. `pivot`
// is the point of the image (0, 0 its bottom left, 1, 1 its top right; for a lying one, bottom is towards the
// object's -z) at the object's position.
//
// Every camera draws the images of the layers in its culling mask, in the order cameras were enabled,
// under every canvas: by sorting layer, then sorting order, then lying under standing, then far to near
// (the object's distance along the camera's forward axis), then in the order the renderers were made.
// Images beside the view or behind the near plane are left out; a lying one that crosses the near plane
// is cut at it. Main thread only.
class SpriteRenderer final : public Renderer {
public:
    enum class Facing { Standing = 0, Lying = 1 };

    Facing facing = Facing::Standing;
    Color color = Color::white;
    Vector2 size{1.0f, 1.0f};
    Vector2 pivot{0.5f, 0.5f};
    int sortingLayer = 0;
    bool flipX = false;

    SpriteRenderer();
    SpriteRenderer(const SpriteRenderer& other);
    SpriteRenderer& operator=(const SpriteRenderer&) = delete;
    ~SpriteRenderer() override;

    const std::shared_ptr<const Sprite>& sprite() const noexcept { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    // The sprite the application's sprite store knows by that name (Image::ResolveSprite); a name it
    // does not know leaves a plain rectangle of the colour.
    const std::string& spriteName() const noexcept { return spriteName_; }
    void SetSpriteByName(std::string name);

    // The world corners of the image as the camera sees it: bottom left, top left, top right, bottom
    // right.
    std::array<Vector3, 4> WorldCorners(const Camera& camera) const;
    // The smallest box on the screen, in the camera's screen pixels, holding the corners of the image that
    // lie in front of the camera; none when no corner does.
    std::optional<Rect> ScreenBox(const Camera& camera) const;
    // Whether the camera draws it: enabled, on an active object, of a layer the camera draws.
    bool DrawnBy(const Camera& camera) const;
    // How far along the ray it meets the image as the camera draws it, where the image is drawn at least
    // half opaque (its tint, and its sprite's pixel there); none where the ray misses the image or meets it
    // where its picture lets what lies behind show, and none when the camera does not draw it.
    std::optional<float> DrawnAlong(const Ray& ray, const Camera& camera) const;

    // One layer of images per camera, as above, appended to `out` (its commands reused where it already
    // holds some): one command per run of images of one texture. Returns the number of commands.
    static std::size_t BuildWorld(std::vector<DrawCommand>& out);
    // The same, with the planes of the canvases that cameras draw (CanvasRendering::Build's, in their
    // order) placed among the images: `cuts` gets, for each plane, the number of commands of `out` drawn
    // before it.
    static std::size_t BuildWorld(std::vector<DrawCommand>& out, const std::vector<CameraPlane>& planes,
                                  std::vector<std::size_t>& cuts);
    // The live renderers, in the order they were made.
    static const std::vector<SpriteRenderer*>& All();

private:
    std::shared_ptr<const Sprite> sprite_;
    std::string spriteName_;
};

// Registers the world's renderers with the template type registry ("SpriteRenderer" with its fields:
// sprite, material (the shared material by its asset path, Renderer::SetMaterialByName), color, size, pivot,
// facing 0 standing or 1 lying, sortingLayer, sortingOrder, flipX, enabled) and "LevelLooks"
// (engine/graphics/LevelLooks.h).
void RegisterGraphicsTypes();

} // namespace Motor
