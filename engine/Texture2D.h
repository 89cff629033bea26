#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Motor {

// A decoded image: width x height RGBA pixels, 8 bits a channel, rows from the top. Drawing is the
// rendering backend's business; assets only decode.
class Texture2D {
public:
    static constexpr int kMaxSide = 4096;

    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // A PNG file decoded through libpng; nothing (with an error naming the asset) when the bytes are not
    // a PNG or the image is larger than kMaxSide on a side.
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> png, std::string name);

    // The image as a PNG file (the sample-content tools write their sprites with it).
    std::vector<std::uint8_t> EncodePng() const;

    const std::string& name() const noexcept { return name_; }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    const std::vector<std::uint8_t>& pixels() const noexcept { return rgba_; }
    // RGBA of one pixel (x from the left, y from the top); throws std::out_of_range outside the image.
    std::uint32_t GetPixel(int x, int y) const;

private:
    std::string name_;
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

} // namespace Motor
