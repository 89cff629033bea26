#pragma once

#include <memory>
#include <string>

#include "engine/Rect.h"
#include "engine/Texture2D.h"

namespace Motor {

// A named region of a texture (pixels, origin at the top left of the texture).
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<const Texture2D> texture, Rect rect)
        : name_(std::move(name)), texture_(std::move(texture)), rect_(rect) {}

    const std::string& name() const noexcept { return name_; }
    const std::shared_ptr<const Texture2D>& texture() const noexcept { return texture_; }
    Rect rect() const noexcept { return rect_; }

private:
    std::string name_;
    std::shared_ptr<const Texture2D> texture_;
    Rect rect_;
};

} // namespace Motor
