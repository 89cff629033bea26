#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ReadOnlyFile.h"

namespace Motor {

// A bundle file that is damaged, truncated or not a bundle at all.
class BundleFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The bytes of one bundle entry: a view of a bundle held in memory, or a copy of its own read from the
// bundle's file. Move-only, so a view never outlives the copy it may point into.
class BundleEntry {
public:
    BundleEntry() = default;
    BundleEntry(BundleEntry&&) noexcept = default;
    BundleEntry& operator=(BundleEntry&&) noexcept = default;
    BundleEntry(const BundleEntry&) = delete;
    BundleEntry& operator=(const BundleEntry&) = delete;

    std::span<const std::uint8_t> bytes() const noexcept { return view_; }

private:
    friend class BundleFile;
    std::vector<std::uint8_t> read_;
    std::span<const std::uint8_t> view_;
};

// The asset-bundle container: a header, a table of entries, then the entries' bytes.
//
//   header  "SKBN" (4 bytes), format version (u32 = 1), entry count (u32)
//   table   per entry: name length (u16), name (UTF-8, no NUL), offset (u64, from the start of the data
//           area), size (u64)
//   data    the entries' bytes
// All integers little-endian. Entry names are asset names ("Assets/Bundles/UI_Prefabs/Common/CI.prefab"),
// unique within a bundle. Parse and Open check every count, length and range against the bytes before
// they allocate and refuse anything that does not add up.
//
// A bundle is either held in memory (Parse) or read from its file (Open): then only the table is kept
// and each entry is read when it is asked for.
class BundleFile {
public:
    static constexpr std::uint32_t kVersion = 1;
    static constexpr std::uint32_t kMaxEntries = 1u << 16;
    static constexpr std::size_t kMaxNameLength = 1024;

    BundleFile() = default;

    // Throws BundleFormatError naming the fault.
    static BundleFile Parse(std::vector<std::uint8_t> bytes);
    // The bundle in this file, its table read and checked now, its entries read on demand. Throws
    // BundleFormatError naming the fault.
    static BundleFile Open(ReadOnlyFile file);
    // The container of these entries, in name order. Throws std::invalid_argument for a bad name or too
    // many entries.
    static std::vector<std::uint8_t> Write(const std::map<std::string, std::vector<std::uint8_t>>& entries);

    bool Contains(std::string_view name) const { return index_.find(name) != index_.end(); }
    // The stored name equal to `name`, or null.
    const std::string* Find(std::string_view name) const {
        auto it = index_.find(name);
        return it != index_.end() ? &it->first : nullptr;
    }
    // The bytes of an entry; nothing when there is no such entry, or (logged) when its file can no longer
    // give them.
    std::optional<BundleEntry> Get(std::string_view name) const;
    // For a bundle read from its file: what reads this entry's bytes again from the file (nothing then
    // when the file can no longer give them, logged), valid after this object is gone. Empty for a bundle
    // held in memory, or when there is no such entry.
    std::function<std::optional<std::vector<std::uint8_t>>()> Reread(std::string_view name) const;
    // Entry names in table order.
    const std::vector<std::string>& Names() const noexcept { return names_; }
    // The size of the whole container.
    std::size_t size() const noexcept { return size_; }

private:
    struct Range {
        std::size_t offset = 0;
        std::size_t size = 0;
    };
    template <class Source> static BundleFile ReadTable(Source& source);

    std::vector<std::uint8_t> bytes_;
    // Set for a bundle read from its file (bytes_ stays empty); shared so copies read the same file.
    std::shared_ptr<const ReadOnlyFile> file_;
    std::size_t size_ = 0;
    std::vector<std::string> names_;
    std::map<std::string, Range, std::less<>> index_;
};

} // namespace Motor
