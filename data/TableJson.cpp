#include "data/TableJson.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

namespace Tarnwick::Skarvo::Model::TableJson {

namespace {

struct ParseRefused {
    std::string reason;
};

// Builds the document from the parser's events, refusing nesting beyond `maxDepth` and a name that repeats
// within one object; depth is counted as the library's callback counts it (a value inside n containers is
// at depth n). Linear in the text: the library's callback parser looks for discarded values through the
// whole parent each time an object closes, and the ordered object's own insert looks through every earlier
// name, both quadratic in a long list. Here names are checked in a set per object and the members are
// appended as they come.
class CheckedDom {
public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    CheckedDom(Json& root, int maxDepth) : root(root), maxDepth(maxDepth) {}

    bool null() { return Put(Json(nullptr)) != nullptr; }
    bool boolean(bool v) { return Put(Json(v)) != nullptr; }
    bool number_integer(number_integer_t v) { return Put(Json(v)) != nullptr; }
    bool number_unsigned(number_unsigned_t v) { return Put(Json(v)) != nullptr; }
    bool number_float(number_float_t v, const string_t&) { return Put(Json(v)) != nullptr; }
    bool string(string_t& v) { return Put(Json(std::move(v))) != nullptr; }
    bool binary(binary_t& v) {
        return Put(Json::binary(std::vector<std::uint8_t>(v.begin(), v.end()))) != nullptr;
    }
    bool start_object(std::size_t) {
        open.push_back(Put(Json(Json::value_t::object)));
        names.emplace_back();
        return true;
    }
    bool key(string_t& name) {
        Check(open.size());
        if (!names.back().insert(name).second)
            throw ParseRefused{"the name \"" + name + "\" repeats within one object"};
        pendingKey = std::move(name);
        return true;
    }
    bool end_object() {
        open.pop_back();
        names.pop_back();
        return true;
    }
    bool start_array(std::size_t) {
        open.push_back(Put(Json(Json::value_t::array)));
        return true;
    }
    bool end_array() {
        open.pop_back();
        return true;
    }
    template <class Exception> bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    void Check(std::size_t depth) const {
        if (depth > static_cast<std::size_t>(maxDepth))
            throw ParseRefused{"values nest deeper than " + std::to_string(maxDepth) + " levels"};
    }

    // Places a value in the open container (or as the document); its place stays put while it is open,
    // as nothing is added to its container before it closes.
    Json* Put(Json value) {
        Check(open.size());
        if (open.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open.back();
        if (parent.is_array()) {
            auto& items = parent.get_ref<Json::array_t&>();
            items.push_back(std::move(value));
            return &items.back();
        }
        // The name was checked against the object's set: appended without the ordered insert's search.
        auto& members = parent.get_ref<Json::object_t&>();
        members.emplace_back(std::move(pendingKey), std::move(value));
        return &members.back().second;
    }

    Json& root;
    int maxDepth;
    std::vector<Json*> open;
    // One set of names per open object.
    std::vector<std::set<std::string>> names;
    std::string pendingKey;
};

} // namespace

Json Parse(std::string_view text, int maxDepth) {
    try {
        Json document;
        CheckedDom builder(document, maxDepth);
        Json::sax_parse(text.begin(), text.end(), &builder);
        return document;
    } catch (const ParseRefused& refused) {
        throw InvalidDataException("The JSON text is refused: " + refused.reason + ".");
    } catch (const Json::exception& error) {
        throw InvalidDataException(std::string("The JSON text does not parse: ") + error.what());
    }
}

std::optional<std::string_view> FindFirstArray(std::string_view text) {
    std::size_t i = 0;
    auto skipString = [&] {
        for (++i; i < text.size(); ++i) {
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '"') {
                return;
            }
        }
    };
    for (; i < text.size(); ++i) {
        if (text[i] == '"') {
            skipString();
        } else if (text[i] == '[') {
            break;
        }
    }
    if (i >= text.size()) return std::nullopt;
    const std::size_t start = i;
    int depth = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            skipString();
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0) return text.substr(start, i + 1 - start);
        }
    }
    return text.substr(start);
}

std::optional<std::size_t> LineOf(std::string_view text, std::string_view path) {
    constexpr std::string_view rowPrefix = "row ";
    if (!path.starts_with(rowPrefix)) return std::nullopt;
    std::size_t row = 0;
    const char* digits = path.data() + rowPrefix.size();
    const auto parsed = std::from_chars(digits, path.data() + path.size(), row);
    if (parsed.ec != std::errc() || parsed.ptr == digits) return std::nullopt;
    std::string_view field;
    if (parsed.ptr != path.data() + path.size() && *parsed.ptr == '.') {
        field = std::string_view(parsed.ptr + 1,
                                 static_cast<std::size_t>(path.data() + path.size() - parsed.ptr - 1));
        field = field.substr(0, field.find('.'));
    }
    const auto array = FindFirstArray(text);
    if (!array) return std::nullopt;

    // The start and end of element `row` of the array, skipping strings.
    std::size_t i = static_cast<std::size_t>(array->data() - text.data()) + 1;
    std::size_t index = 0, start = std::string_view::npos, end = text.size();
    int depth = 0;
    bool atElement = true;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (atElement && c != ' ' && c != '\n' && c != '\r' && c != '\t') {
            atElement = false;
            if (index == row) start = i;
        }
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                if (text[i] == '\\') ++i;
            }
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth-- == 0) {
                end = i;
                break;
            }
        } else if (c == ',' && depth == 0) {
            if (index == row) {
                end = i;
                break;
            }
            ++index;
            atElement = true;
        }
    }
    if (start == std::string_view::npos || start >= end) return std::nullopt;
    std::size_t at = start;
    if (!field.empty() && !field.starts_with("[")) {
        const std::string key = "\"" + std::string(field) + "\"";
        const auto found = text.substr(start, end - start).find(key);
        if (found != std::string_view::npos) at = start + found;
    }
    return static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + 1;
}

std::string DumpRows(const Json& rows) {
    const auto dump = [](const Json& value) {
        return value.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    if (!rows.is_array() || rows.empty()) return dump(rows) + "\n";
    std::string out = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        out += "  ";
        out += dump(rows[i]);
        out += i + 1 < rows.size() ? ",\n" : "\n";
    }
    out += "]\n";
    return out;
}

namespace {

constexpr uint32_t QuietNaNBits = 0x7FC00000u;

std::string HexBits(uint32_t bits) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", bits);
    return buffer;
}

} // namespace

Json FloatToJson(float value) {
    // JSON numbers have no form for these: they are written as texts that FloatFromJson reads back to
    // the same bits (a NaN other than the plain quiet one keeps its bits).
    if (std::isnan(value)) {
        const auto bits = std::bit_cast<uint32_t>(value);
        return bits == QuietNaNBits ? std::string("NaN") : "NaN:" + HexBits(bits);
    }
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

} // namespace Tarnwick::Skarvo::Model::TableJson

namespace Tarnwick::Skarvo::Model::TableJson {

float FloatFromJson(const Json& value) {
    if (value.is_number()) {
        const double number = value.get<double>();
        // From 2^128 - 2^103 (half a step above the largest float) on, a double rounds to infinity.
        if (std::isfinite(number) && std::fabs(number) >= std::ldexp(1.0, 128) - std::ldexp(1.0, 103)) {
            throw JsonFieldError("", "the number " + value.dump() + " does not fit a float");
        }
        return static_cast<float>(number);
    }
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text == "NaN") return std::bit_cast<float>(QuietNaNBits);
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        constexpr std::string_view prefix = "NaN:0x";
        if (text.size() == prefix.size() + 8 && text.starts_with(prefix)) {
            uint32_t bits = 0;
            const char* first = text.data() + prefix.size();
            const auto result = std::from_chars(first, text.data() + text.size(), bits, 16);
            const float nan = std::bit_cast<float>(bits);
            if (result.ec == std::errc() && result.ptr == text.data() + text.size() && std::isnan(nan))
                return nan;
        }
    }
    throw JsonFieldError("", "expected a number, \"NaN\", \"Infinity\", \"-Infinity\" or \"NaN:0x<8 hex "
                             "digits of a NaN>\", found " +
                                 value.dump());
}

} // namespace Tarnwick::Skarvo::Model::TableJson
