#include "engine/Texture2D.h"

#include <png.h>

#include <stdexcept>

#include "engine/Debug.h"

namespace Motor {

Texture2D::Texture2D(std::string name, int width, int height, std::vector<std::uint8_t> rgba)
    : name_(std::move(name)), width_(width), height_(height), rgba_(std::move(rgba)) {
    if (width < 0 || height < 0 ||
        rgba_.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        throw std::invalid_argument("Texture2D: the pixels do not match the size");
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> png, std::string name) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Debug::LogError("Texture " + name + " refused: not a PNG image");
        png_image_free(&image);
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        Debug::LogError("Texture " + name + " refused: size " + std::to_string(image.width) + "x" +
                        std::to_string(image.height) + " out of range");
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        Debug::LogError("Texture " + name + " refused: damaged PNG data");
        png_image_free(&image);
        return nullptr;
    }
    const int width = static_cast<int>(image.width);
    const int height = static_cast<int>(image.height);
    png_image_free(&image);
    return std::make_shared<Texture2D>(std::move(name), width, height, std::move(pixels));
}

std::vector<std::uint8_t> Texture2D::EncodePng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba_.data(), 0, nullptr))
        throw std::runtime_error("Texture2D::EncodePng: " + std::string(image.message));
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgba_.data(), 0, nullptr))
        throw std::runtime_error("Texture2D::EncodePng: " + std::string(image.message));
    out.resize(size);
    return out;
}

std::uint32_t Texture2D::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("Texture2D::GetPixel");
    const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x) * 4;
    return static_cast<std::uint32_t>(rgba_[i]) << 24 | static_cast<std::uint32_t>(rgba_[i + 1]) << 16 |
           static_cast<std::uint32_t>(rgba_[i + 2]) << 8 | rgba_[i + 3];
}

} // namespace Motor
