#include "platform/KvArgumentText.h"

#include <charconv>
#include <cmath>

#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo::Client {

KvArgumentText& KvArgumentText::Add(const std::optional<std::string>& text, std::string_view name) {
    if (!text) throw ArgumentException("Value cannot be null. (Parameter '" + std::string(name) + "')");
    elements_.push_back(Quote(*text));
    return *this;
}

KvArgumentText& KvArgumentText::AddArray(const std::vector<std::string>& texts) {
    KvArgumentText inner;
    for (const auto& text : texts)
        inner.Add(std::optional<std::string>(text));
    elements_.push_back(inner.ToString());
    return *this;
}

KvArgumentText& KvArgumentText::AddRaw(std::string json) {
    elements_.push_back(std::move(json));
    return *this;
}

std::string KvArgumentText::ToString() const {
    std::string text = "[ ";
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (i > 0) text += ", ";
        text += elements_[i];
    }
    text += " ]";
    return text;
}

std::string KvArgumentText::Quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                static const char* hex = "0123456789abcdef";
                out += "\\u00";
                out += hex[(c >> 4) & 0xF];
                out += hex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string KvArgumentText::Object(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string text = "{";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (i > 0) text += ", ";
        text += Quote(entries[i].first);
        text += ':';
        text += entries[i].second;
    }
    text += '}';
    return text;
}

std::string KvArgumentText::DecimalText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

} // namespace Tarnwick::Skarvo::Client
