#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Motor {

// A decoded image: width x height RGBA pixels, 8 bits a channel, rows from the top. Drawing is the
// rendering backend's business; assets only decode. An image read from a PNG file keeps the file and
// decodes its pixels the first time they are asked for (a headless client never draws its sprites).
class Texture2D {
public:
    static constexpr int kMaxSide = 4096;
    // Reads the PNG file again (from where it is stored, e.g. its bundle's file); nothing when it can no
    // longer be read.
    using PngSource = std::function<std::optional<std::vector<std::uint8_t>>()>;

    Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba);
    // A PNG file decoded through libpng; nothing (with an error naming the asset) when the bytes are not
    // a PNG or the image is larger than kMaxSide on a side. The pixels are decoded on first use; a file
    // whose image data turns out damaged then gives transparent pixels (with an error naming the asset).
    // With a `source`, the image keeps only its size and reads the file again from the source when its
    // pixels are first asked for (an image that is never drawn then holds no copy of its file); a file the
    // source can no longer give is drawn transparent (with an error naming the asset).
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> png, std::string name,
                                                PngSource source = {});

    // The image as a PNG file (the sample-content tools write their sprites with it).
    std::vector<std::uint8_t> EncodePng() const;

    const std::string& name() const noexcept { return name_; }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    const std::vector<std::uint8_t>& pixels() const;
    // RGBA of one pixel (x from the left, y from the top); throws std::out_of_range outside the image.
    std::uint32_t GetPixel(int x, int y) const;

private:
    Texture2D(std::span<const std::uint8_t> png, std::string name, int width, int height, PngSource source);
    void Decode() const;

    std::string name_;
    int width_;
    int height_;
    // The PNG file until its pixels are decoded: kept, or read again from source_.
    mutable std::vector<std::uint8_t> png_;
    mutable PngSource source_;
    mutable std::vector<std::uint8_t> rgba_;
    mutable std::once_flag decoded_;
};

} // namespace Motor
