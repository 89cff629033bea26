/*
 * Expands a composite format in one pass from left to right. Each round of the outer loop copies
 * literal text up to an item, parses the item's index, alignment and format, and appends the
 * argument. The steps share the cursor pos and the last character read, c, and each relies on
 * where the one before left them. The result grows in a local string, which an exception discards.
 */
#include "core/StringFormat.h"

#include "core/Utf16.h"

namespace Tarnwick::Skarvo {

namespace {

[[noreturn]] void BadFormat() {
    throw FormatException(FormatException::BadFormat);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::string StringFormat::Format(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(format.size() + 16 * args.size());
    const size_t length = format.size();
    size_t pos = 0;
    char c = '\0';
    while (true) {
        // Literal text up to the next item.
        while (pos < length) {
            c = format[pos++];
            if (c == '}') {
                if (pos < length && format[pos] == '}') {
                    ++pos;
                } else {
                    BadFormat();
                }
            } else if (c == '{') {
                if (pos < length && format[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the brace, so that pos equals length only when the text is
                    // used up. In "a{" pos returns to 1, the item is entered, and the missing
                    // index is reported instead of being taken for the end.
                    --pos;
                    break;
                }
            }
            out += c;
        }
        if (pos == length) break;

        // "{index"
        ++pos;
        if (pos == length || !IsDigit(c = format[pos])) BadFormat();
        size_t index = 0;
        do {
            index = index * 10 + static_cast<size_t>(c - '0');
            if (++pos == length) BadFormat();
            c = format[pos];
        } while (IsDigit(c) && index < 1'000'000);
        // Comes before the rest of the item is parsed: with two arguments, "{5,x}" reports the
        // index and not the bad alignment.
        if (index >= args.size()) throw FormatException(FormatException::IndexOutOfRange);

        // ",alignment"
        while (pos < length && (c = format[pos]) == ' ')
            ++pos;
        bool leftJustify = false;
        size_t width = 0;
        if (c == ',') {
            ++pos;
            while (pos < length && format[pos] == ' ')
                ++pos;
            if (pos == length) BadFormat();
            c = format[pos];
            if (c == '-') {
                leftJustify = true;
                if (++pos == length) BadFormat();
                c = format[pos];
            }
            if (!IsDigit(c)) BadFormat();
            do {
                width = width * 10 + static_cast<size_t>(c - '0');
                if (++pos == length) BadFormat();
                c = format[pos];
            } while (IsDigit(c) && width < 1'000'000);
        }
        while (pos < length && (c = format[pos]) == ' ')
            ++pos;

        // ":format}"
        std::string itemFormat;
        if (c == ':') {
            ++pos;
            // Doubled braces put a single one into the item's format; a lone '}' ends it. Stepping
            // back there leaves c and pos on the closing brace, just as for an item without a
            // format.
            while (true) {
                if (pos == length) BadFormat();
                c = format[pos++];
                if (c == '{') {
                    if (pos < length && format[pos] == '{') {
                        ++pos;
                    } else {
                        BadFormat();
                    }
                } else if (c == '}') {
                    if (pos < length && format[pos] == '}') {
                        ++pos;
                    } else {
                        --pos;
                        break;
                    }
                }
                itemFormat += c;
            }
        }
        // Also catches a text that ends in spaces, such as "{0 ", where c is still the last space.
        if (c != '}') BadFormat();
        ++pos;

        // No alignment and an alignment of 0 are treated alike, and the text needs no measuring.
        if (width == 0) {
            args[index].AppendTo(out, itemFormat);
            continue;
        }
        std::string text;
        args[index].AppendTo(text, itemFormat);
        const size_t units = Utf16::Length(text);
        // With width 5, "abc" gets two spaces, in front for "{0,5}" and behind for "{0,-5}". A
        // text longer than the width is kept whole; the test prevents the unsigned subtraction
        // from wrapping.
        const size_t padding = units < width ? width - units : 0;
        if (!leftJustify) out.append(padding, ' ');
        out += text;
        if (leftJustify) out.append(padding, ' ');
    }
    return out;
}

} // namespace Tarnwick::Skarvo
