#include "engine/BundleFile.h"

#include <cstring>

namespace Motor {

namespace {

constexpr char kMagic[4] = {'S', 'K', 'B', 'N'};

class Reader {
public:
    explicit Reader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

    std::uint64_t Uint(std::size_t width, const char* what) {
        if (bytes_.size() - position_ < width) throw BundleFormatError(std::string("truncated ") + what);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint64_t>(bytes_[position_ + i]) << (8 * i);
        position_ += width;
        return value;
    }
    std::string Text(std::size_t length) {
        if (bytes_.size() - position_ < length) throw BundleFormatError("truncated entry name");
        std::string text(reinterpret_cast<const char*>(bytes_.data() + position_), length);
        position_ += length;
        return text;
    }
    std::size_t position() const noexcept { return position_; }

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t position_ = 0;
};

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

bool ValidName(std::string_view name) {
    return !name.empty() && name.size() <= BundleFile::kMaxNameLength && name.find('\0') == std::string::npos;
}

} // namespace

BundleFile BundleFile::Parse(std::vector<std::uint8_t> bytes) {
    BundleFile file;
    Reader reader(bytes);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), kMagic, 4) != 0)
        throw BundleFormatError("not a bundle (bad header)");
    reader.Uint(4, "header");
    const std::uint64_t version = reader.Uint(4, "header");
    if (version != kVersion) throw BundleFormatError("unsupported bundle version " + std::to_string(version));
    const std::uint64_t count = reader.Uint(4, "header");
    if (count > kMaxEntries) throw BundleFormatError("too many entries (" + std::to_string(count) + ")");
    // Each table row takes at least 19 bytes: refuse a count the file cannot hold before reserving.
    if (count * 19 > bytes.size() - reader.position()) throw BundleFormatError("truncated entry table");

    struct Row {
        std::string name;
        std::uint64_t offset;
        std::uint64_t size;
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::size_t length = static_cast<std::size_t>(reader.Uint(2, "entry table"));
        std::string name = reader.Text(length);
        if (!ValidName(name)) throw BundleFormatError("bad entry name in the table");
        const std::uint64_t offset = reader.Uint(8, "entry table");
        const std::uint64_t size = reader.Uint(8, "entry table");
        rows.push_back(Row{std::move(name), offset, size});
    }
    const std::size_t dataStart = reader.position();
    const std::uint64_t dataSize = bytes.size() - dataStart;
    for (Row& row : rows) {
        if (row.offset > dataSize || row.size > dataSize - row.offset)
            throw BundleFormatError("entry '" + row.name + "' lies outside the file");
        if (file.index_.find(row.name) != file.index_.end())
            throw BundleFormatError("entry '" + row.name + "' appears twice");
        file.index_.emplace(row.name, Range{dataStart + static_cast<std::size_t>(row.offset),
                                            static_cast<std::size_t>(row.size)});
        file.names_.push_back(std::move(row.name));
    }
    file.bytes_ = std::move(bytes);
    return file;
}

std::vector<std::uint8_t> BundleFile::Write(const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    if (entries.size() > kMaxEntries) throw std::invalid_argument("BundleFile::Write: too many entries");
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    Put(out, kVersion, 4);
    Put(out, entries.size(), 4);
    std::uint64_t offset = 0;
    for (const auto& [name, data] : entries) {
        if (!ValidName(name)) throw std::invalid_argument("BundleFile::Write: bad entry name '" + name + "'");
        Put(out, name.size(), 2);
        out.insert(out.end(), name.begin(), name.end());
        Put(out, offset, 8);
        Put(out, data.size(), 8);
        offset += data.size();
    }
    for (const auto& entry : entries)
        out.insert(out.end(), entry.second.begin(), entry.second.end());
    return out;
}

std::span<const std::uint8_t> BundleFile::Get(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return {};
    return {bytes_.data() + it->second.offset, it->second.size};
}

} // namespace Motor
