/*
 * Holds a named asset as its own copy of the bytes, readable raw or as text over the same storage.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Motor {

// A text or binary asset (design tables, JSON lists): its name and raw bytes.
class TextAsset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes)
        : name_(std::move(name)), bytes_(std::move(bytes)) {}
    static std::shared_ptr<TextAsset> FromBytes(std::span<const std::uint8_t> bytes, std::string name) {
        return std::make_shared<TextAsset>(std::move(name),
                                           std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    }

    const std::string& name() const noexcept { return name_; }
    const std::vector<std::uint8_t>& bytes() const noexcept { return bytes_; }
    // The view points into bytes_, so it must not outlive the asset. No encoding is checked and no
    // terminating zero is added: rely on its size.
    std::string_view text() const noexcept {
        return {reinterpret_cast<const char*>(bytes_.data()), bytes_.size()};
    }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace Motor
