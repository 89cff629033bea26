#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace Motor {

// A regular file opened for reading at any offset, closed with the object. Reads go to the file each
// time (nothing is held in memory), so a large file costs only what a reader asks of it. Move-only;
// reads may come from several threads at once.
class ReadOnlyFile {
public:
    // Nothing when the file cannot be opened or is not a regular file.
    static std::optional<ReadOnlyFile> Open(const std::filesystem::path& file);

    ReadOnlyFile(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile& operator=(ReadOnlyFile&& other) noexcept;
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    ~ReadOnlyFile();

    // The size when it was opened.
    std::uint64_t size() const noexcept { return size_; }
    // Fills `out` with the bytes from `offset` on; false when they are not all there (the file shrank)
    // or the read fails.
    bool ReadAt(std::uint64_t offset, std::span<std::uint8_t> out) const;

private:
    ReadOnlyFile(int descriptor, std::uint64_t size) noexcept : descriptor_(descriptor), size_(size) {}

    int descriptor_ = -1;
    std::uint64_t size_ = 0;
};

} // namespace Motor
