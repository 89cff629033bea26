/*
 * Holds RGBA images and converts them from and to PNG through libpng. FromBytes reads just the
 * header, to refuse bad sizes early, and leaves the pixels for later. The first call of pixels()
 * runs Decode once, under decoded_, and EncodePng and GetPixel go through pixels() for that
 * reason. Decode fills the mutable members, which is how const readers can trigger it.
 */
#include "engine/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Debug.h"

namespace Motor {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
    if (width < 0 || height < 0 ||
        rgba_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture2D: the pixels do not match the size");
    // Uses up the flag, so that pixels() never runs Decode here: with no PNG to read, it would
    // replace the given pixels with transparent ones.
    std::call_once(decoded_, [] {});
}

Texture2D::Texture2D(std::span<const std::uint8_t> png, std::string name, int width, int height,
                     PngSource source)
    : name_(std::move(name)), width_(width), height_(height), source_(std::move(source)) {
    // With a source the bytes are not copied; Decode asks the source for them.
    if (!source_) png_.assign(png.begin(), png.end());
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> png, std::string name,
                                                PngSource source) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Debug::LogError("Texture " + name + " refused: not a PNG image");
        png_image_free(&image);
        return nullptr;
    }
    // Width and height stay readable in the struct after this; only libpng's own read state is
    // released.
    png_image_free(&image);
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        Debug::LogError("Texture " + name + " refused: size " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " out of range");
        return nullptr;
    }
    return std::shared_ptr<Texture2D>(new Texture2D(png, std::move(name), static_cast<int>(image.width),
                                                    static_cast<int>(image.height), std::move(source)));
}

void Texture2D::Decode() const {
    if (source_) {
        // When the source gives nothing, png_ stays empty and the read below fails into the
        // transparent image.
        if (std::optional<std::vector<std::uint8_t>> file = source_()) png_ = std::move(*file);
        source_ = nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) *
                                     4);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // The buffer was sized from the first header, and a source may return a different file by now,
    // so the size must match before libpng writes into it.
    bool read = !png_.empty() && png_image_begin_read_from_memory(&image, png_.data(), png_.size()) &&
                static_cast<int>(image.width) == width_ && static_cast<int>(image.height) == height_;
    if (read) {
        image.format = PNG_FORMAT_RGBA;
        read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    }
    png_image_free(&image);
    if (!read) {
        Debug::LogError("Texture " + name_ + ": damaged PNG data, drawn transparent");
        // A failed read may have filled some rows already; clearing them all keeps a half-decoded
        // image from showing.
        std::fill(pixels.begin(), pixels.end(), std::uint8_t{0});
    }
    rgba_ = std::move(pixels);
    png_ = {};
}

const std::vector<std::uint8_t>& Texture2D::pixels() const {
    std::call_once(decoded_, [this] { Decode(); });
    return rgba_;
}

std::vector<std::uint8_t> Texture2D::EncodePng() const {
    const std::vector<std::uint8_t>& rgba = pixels();
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With a null buffer libpng only computes the size needed; the second call does the writing
    // and sets size to the bytes written.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("Texture2D::EncodePng: " + std::string(image.message));
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("Texture2D::EncodePng: " + std::string(image.message));
    out.resize(size);
    return out;
}

std::uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Texture2D::GetPixel");
    const std::vector<std::uint8_t>& rgba = pixels();
    // In an image 2 wide, pixel (1, 1) starts at byte (1 * 2 + 1) * 4 = 12. Red lands in the top
    // byte and alpha in the lowest, so opaque red reads 0xFF0000FF.
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
    return static_cast<std::uint32_t>(rgba[i]) << 24 | static_cast<std::uint32_t>(rgba[i + 1]) << 16 |
           static_cast<std::uint32_t>(rgba[i + 2]) << 8 | rgba[i + 3];
}

} // namespace Motor
