/*
 * Turns bundle bytes into a checked name index, and entries back into bundle bytes. Parse and Open
 * both run ReadTable, which pulls the header and rows through a Reader over memory or a file
 * window and stores ranges measured from the start of the container. Get and Reread use those
 * ranges directly, on bytes_ when file_ is null and on the file otherwise. The table must be read
 * before the bytes or file move into the result, because the source only refers to them.
 */
#include "engine/BundleFile.h"

#include <algorithm>
#include <cstring>

#include "engine/Debug.h"

namespace Motor {

namespace {

constexpr char kMagic[4] = {'S', 'K', 'B', 'N'};

// Where the header and table are read from: a bundle held in memory, or its file through a window.
class MemorySource {
public:
    explicit MemorySource(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    std::uint64_t size() const noexcept { return bytes_.size(); }
    // `length` bytes at `at`, which the caller has checked lie within the source.
    const std::uint8_t* At(std::uint64_t at, std::size_t) { return bytes_.data() + at; }

private:
    const std::vector<std::uint8_t>& bytes_;
};

// Keeps one window of the file loaded, so the table's small reads cost few file reads. A pointer
// from At holds only until the next call, which may refill the window.
class FileSource {
public:
    explicit FileSource(const ReadOnlyFile& file) : file_(file) {}
    std::uint64_t size() const noexcept { return file_.size(); }
    const std::uint8_t* At(std::uint64_t at, std::size_t length) {
        // A request that straddles the window's end also reloads, starting at the request itself:
        // with bytes 0 to 65535 loaded, 8 bytes at 65532 would end at 65540, so the window
        // restarts at 65532.
        if (at < start_ || at + length > start_ + window_.size()) {
            constexpr std::size_t kWindow = 64u << 10;
            window_.resize(static_cast<std::size_t>(
                std::min<std::uint64_t>(std::max(length, kWindow), file_.size() - at)));
            start_ = at;
            if (!file_.ReadAt(at, window_)) throw BundleFormatError("the file could not be read");
        }
        return window_.data() + (at - start_);
    }

private:
    const ReadOnlyFile& file_;
    std::vector<std::uint8_t> window_;
    std::uint64_t start_ = 0;
};

// A forward cursor over a source. position_ advances only after a bounds check has passed, so it
// never exceeds size() and the subtractions in those checks cannot wrap.
template <class Source> class Reader {
public:
    explicit Reader(Source& source) : source_(source) {}

    std::uint64_t Uint(std::size_t width, const char* what) {
        if (source_.size() - position_ < width) throw BundleFormatError(std::string("truncated ") + what);
        const std::uint8_t* at = source_.At(position_, width);
        std::uint64_t value = 0;
        // Lowest byte first: the bytes 0x34, 0x12 give 0x34 + (0x12 << 8) = 0x1234.
        for (std::size_t i = 0; i < width; ++i)
            value |= static_cast<std::uint64_t>(at[i]) << (8 * i);
        position_ += width;
        return value;
    }
    std::string Text(std::size_t length) {
        if (source_.size() - position_ < length) throw BundleFormatError("truncated entry name");
        std::string text(reinterpret_cast<const char*>(source_.At(position_, length)), length);
        position_ += length;
        return text;
    }
    std::uint64_t position() const noexcept { return position_; }

private:
    Source& source_;
    std::uint64_t position_ = 0;
};

void Put(std::vector<std::uint8_t>& out, std::uint64_t value, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Shared by ReadTable and Write, so both accept the same names. The limit is in bytes and fits the
// 2-byte length field.
bool ValidName(std::string_view name) {
    return !name.empty() && name.size() <= BundleFile::kMaxNameLength && name.find('\0') == std::string::npos;
}

} // namespace

template <class Source> BundleFile BundleFile::ReadTable(Source& source) {
    BundleFile file;
    Reader reader(source);
    if (source.size() < 12 || std::memcmp(source.At(0, 4), kMagic, 4) != 0)
        throw BundleFormatError("not a bundle (bad header)");
    reader.Uint(4, "header");
    const std::uint64_t version = reader.Uint(4, "header");
    if (version != kVersion) throw BundleFormatError("unsupported bundle version " + std::to_string(version));
    const std::uint64_t count = reader.Uint(4, "header");
    if (count > kMaxEntries) throw BundleFormatError("too many entries (" + std::to_string(count) + ")");
    // Each table row takes at least 19 bytes: refuse a count the file cannot hold before reserving.
    if (count * 19 > source.size() - reader.position()) throw BundleFormatError("truncated entry table");

    struct Row {
        std::string name;
        std::uint64_t offset;
        std::uint64_t size;
    };
    // Rows are collected first because the data area begins where the last row ends, so no range
    // can be checked until all are read.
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
    const std::uint64_t dataStart = reader.position();
    const std::uint64_t dataSize = source.size() - dataStart;
    file.names_.reserve(rows.size());
    for (Row& row : rows) {
        // Testing the offset first keeps the subtraction from wrapping. With 100 data bytes,
        // offset 90 and size 20 fail because only 10 remain, while offset 100 with size 0 passes.
        if (row.offset > dataSize || row.size > dataSize - row.offset)
            throw BundleFormatError("entry '" + row.name + "' lies outside the file");
        // Without this test, emplace would silently keep the first of two equal names while names_
        // listed both.
        if (file.index_.find(row.name) != file.index_.end())
            throw BundleFormatError("entry '" + row.name + "' appears twice");
        file.index_.emplace(row.name, Range{static_cast<std::size_t>(dataStart + row.offset),
                                            static_cast<std::size_t>(row.size)});
        file.names_.push_back(std::move(row.name));
    }
    file.size_ = static_cast<std::size_t>(source.size());
    return file;
}

BundleFile BundleFile::Parse(std::vector<std::uint8_t> bytes) {
    MemorySource source(bytes);
    BundleFile file = ReadTable(source);
    file.bytes_ = std::move(bytes);
    return file;
}

BundleFile BundleFile::Open(ReadOnlyFile opened) {
    FileSource source(opened);
    BundleFile file = ReadTable(source);
    file.file_ = std::make_shared<const ReadOnlyFile>(std::move(opened));
    return file;
}

std::vector<std::uint8_t> BundleFile::Write(const std::map<std::string, std::vector<std::uint8_t>>& entries) {
    if (entries.size() > kMaxEntries) throw std::invalid_argument("BundleFile::Write: too many entries");
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    Put(out, kVersion, 4);
    Put(out, entries.size(), 4);
    std::uint64_t offset = 0;
    // Offsets are handed out in map order, and the second loop appends the data in that same order
    // so that they match: entries of 10 and 5 bytes get offsets 0 and 10.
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

std::function<std::optional<std::vector<std::uint8_t>>()> BundleFile::Reread(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end() || !file_) return {};
    // The captured shared pointer keeps the file object alive, and the range and name are copies,
    // so nothing refers back to this bundle.
    return
        [file = file_, range = it->second, entry = it->first]() -> std::optional<std::vector<std::uint8_t>> {
            std::vector<std::uint8_t> bytes(range.size);
            if (!file->ReadAt(range.offset, bytes)) {
                Debug::LogError("BundleFile: the entry '" + entry + "' could not be read from its file");
                return std::nullopt;
            }
            return bytes;
        };
}

std::optional<BundleEntry> BundleFile::Get(std::string_view name) const {
    auto it = index_.find(name);
    if (it == index_.end()) return std::nullopt;
    BundleEntry entry;
    const Range range = it->second;
    if (!file_) {
        // This view points into bytes_, so the entry must not be used after the bundle holding
        // them is destroyed.
        entry.view_ = {bytes_.data() + range.offset, range.size};
        return entry;
    }
    entry.read_.resize(range.size);
    if (!file_->ReadAt(range.offset, entry.read_)) {
        Debug::LogError("BundleFile: the entry '" + it->first + "' could not be read from its file");
        return std::nullopt;
    }
    // Set only after the resize, which may reallocate. Moving the entry keeps the view valid,
    // because a moved vector hands over its buffer.
    entry.view_ = entry.read_;
    return entry;
}

} // namespace Motor
