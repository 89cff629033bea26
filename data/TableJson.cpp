#include "data/TableJson.h"

#include <set>

namespace Tarnwick::Skarvo::Model::TableJson {

namespace {

struct ParseRefused {
    std::string reason;
};

} // namespace

Json Parse(std::string_view text, int maxDepth) {
    // One set of names per open object, to refuse a name that repeats within it.
    std::vector<std::set<std::string>> names;
    auto callback = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth > maxDepth)
            throw ParseRefused{"values nest deeper than " + std::to_string(maxDepth) + " levels"};
        switch (event) {
        case Event::object_start:
            names.emplace_back();
            break;
        case Event::object_end:
            if (!names.empty()) names.pop_back();
            break;
        case Event::key:
            if (!names.empty() && !names.back().insert(parsed.get<std::string>()).second) {
                throw ParseRefused{"the name \"" + parsed.get<std::string>() +
                                   "\" repeats within one object"};
            }
            break;
        default:
            break;
        }
        return true;
    };
    try {
        return Json::parse(text.begin(), text.end(), callback);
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

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return nullptr; // JSON has no form for these; tables never hold them
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    const std::string_view shortest(buffer, static_cast<std::size_t>(result.ptr - buffer));
    double widened = 0;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
}

} // namespace Tarnwick::Skarvo::Model::TableJson
