#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Motor {

// A bundle file that is damaged, truncated or not a bundle at all.
class BundleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The asset-bundle container: a header, a table of entries, then the entries' bytes.
//
//   header  "SKBN" (4 bytes), format version (u32 = 1), entry count (u32)
//   table   per entry: name length (u16), name (UTF-8, no NUL), offset (u64, from the start of the data
//           area), size (u64)
//   data    the entries' bytes
// All integers little-endian. Entry names are asset names ("Assets/Bundles/UI_Prefabs/Common/CI.prefab"),
// unique within a bundle. Parse checks every count, length and range against the bytes before it
// allocates and refuses anything that does not add up.
class BundleFile {
public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kMaxEntries = 1u << 16;
    static constexpr std::size_t kMaxNameLength = 1024;

    BundleFile() = default;

    // Throws BundleFormatError naming the fault.
    static BundleFile Parse(std::vector<std::uint8_t> bytes);
    // The container of these entries, in name order. Throws std::invalid_argument for a bad name or too
    // many entries.
    static std::vector<std::uint8_t> Write(const std::map<std::string, std::vector<std::uint8_t>>& entries);

    bool Contains(std::string_view name) const { return index_.find(name) != index_.end(); }
    // The stored name equal to `name`, or null.
    const std::string* Find(std::string_view name) const {
        auto it = index_.find(name);
        return it != index_.end() ? &it->first : nullptr;
    }
    // The bytes of an entry; empty span when there is no such entry.
    std::span<const std::uint8_t> Get(std::string_view name) const;
    // Entry names in table order.
    const std::vector<std::string>& Names() const noexcept { return names_; }
    std::size_t size() const noexcept { return bytes_.size(); }

private:
    struct Range {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    std::vector<std::uint8_t> bytes_;
    std::vector<std::string> names_;
    std::map<std::string, Range, std::less<>> index_;
};

} // namespace Motor
