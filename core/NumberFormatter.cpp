#include "core/NumberFormatter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "core/FormatException.h"

namespace Tarnwick::Skarvo {

namespace {

// A decimal number as the formatting works on it: value = 0.digits x 10^scale.
struct Number {
    std::string digits; // significant digits, no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    int precision = 0; // significant digits of the source type, the default of "G"
};

constexpr std::string_view kPerMille = "\u2030";
constexpr std::string_view kCurrency = "\u00a4";

char DigitAt(const Number& number, size_t index) {
    return index < number.digits.size() ? number.digits[index] : '\0';
}

void Normalize(Number& number) {
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

Number FromMagnitude(uint64_t magnitude, bool negative, int precision) {
    Number number;
    if (magnitude != 0) number.digits = std::to_string(magnitude);
    number.scale = static_cast<int>(number.digits.size());
    number.negative = negative;
    number.precision = precision;
    Normalize(number);
    return number;
}

// Significant digits of a finite value: `digits` of them, or the shortest that read back when 0.
Number FromFloating(double value, bool single, int digits, int precision) {
    char buffer[64];
    const double magnitude = std::fabs(value);
    std::to_chars_result result{};
    if (digits == 0) {
        result =
            single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(magnitude),
                                   std::chars_format::scientific)
                   : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                               digits - 1);
    }
    Number number;
    number.negative = std::signbit(value);
    number.precision = precision;
    const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
    const size_t exponentAt = text.find('e');
    for (char c : text.substr(0, exponentAt)) {
        if (c != '.') number.digits += c;
    }
    number.scale = std::atoi(std::string(text.substr(exponentAt + 1)).c_str()) + 1;
    if (number.digits == "0") number.digits.clear();
    Normalize(number);
    return number;
}

// Keeps `position` digits, rounding half away from zero on the next one.
void RoundNumber(Number& number, int position) {
    std::string& digits = number.digits;
    int i = 0;
    while (i < position && i < static_cast<int>(digits.size()))
        ++i;
    if (i == position && i < static_cast<int>(digits.size()) && digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '9')
            --i;
        if (i > 0) {
            ++digits[static_cast<size_t>(i - 1)];
        } else {
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[static_cast<size_t>(i - 1)] == '0')
            --i;
    }
    digits.resize(static_cast<size_t>(i));
    if (i == 0) {
        number.scale = 0;
        number.negative = false;
    }
}

// A letter with up to two digits of precision is a standard specifier; anything else is a custom pattern.
bool ParseStandard(std::string_view format, char& letter, int& precision) {
    precision = -1;
    if (format.empty()) {
        letter = 'G';
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    const auto isDigit = [](char d) { return d >= '0' && d <= '9'; };
    if (format.size() == 1) {
        letter = c;
        return true;
    }
    if (format.size() == 2 && isDigit(format[1])) {
        letter = c;
        precision = format[1] - '0';
        return true;
    }
    if (format.size() == 3 && isDigit(format[1]) && isDigit(format[2])) {
        letter = c;
        precision = (format[1] - '0') * 10 + (format[2] - '0');
        return true;
    }
    return false;
}

void AppendExponent(std::string& out, int value, char exponentChar, int minDigits, bool positiveSign) {
    out += exponentChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

void AppendFixed(std::string& out, const Number& number, int decimals, bool grouping) {
    int digitPosition = number.scale;
    size_t next = 0;
    const auto take = [&]() {
        const char c = DigitAt(number, next);
        if (c == '\0') return '0';
        ++next;
        return c;
    };
    if (digitPosition > 0) {
        std::string integerPart;
        for (int i = 0; i < digitPosition; ++i)
            integerPart += take();
        if (grouping) {
            const size_t first = integerPart.size() % 3 == 0 ? 3 : integerPart.size() % 3;
            out.append(integerPart, 0, first);
            for (size_t i = first; i < integerPart.size(); i += 3) {
                out += ',';
                out.append(integerPart, i, 3);
            }
        } else {
            out += integerPart;
        }
        digitPosition = 0;
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        if (digitPosition < 0) {
            const int zeros = std::min(-digitPosition, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        while (decimals-- > 0)
            out += take();
    }
}

void AppendScientific(std::string& out, const Number& number, int digits, char exponentChar) {
    size_t next = 0;
    const auto take = [&]() {
        const char c = DigitAt(number, next);
        if (c == '\0') return '0';
        ++next;
        return c;
    };
    out += take();
    if (digits != 1) out += '.'; // "E0" has no decimal point
    while (--digits > 0)
        out += take();
    AppendExponent(out, number.digits.empty() ? 0 : number.scale - 1, exponentChar, 3, true);
}

void AppendGeneral(std::string& out, const Number& number, int maxDigits, char exponentChar) {
    int digitPosition = number.scale;
    bool scientific = false;
    if (digitPosition > maxDigits || digitPosition < -3) {
        digitPosition = 1;
        scientific = true;
    }
    size_t next = 0;
    if (digitPosition > 0) {
        do {
            const char c = DigitAt(number, next);
            out += c != '\0' ? c : '0';
            if (c != '\0') ++next;
        } while (--digitPosition > 0);
    } else {
        out += '0';
    }
    if (next < number.digits.size() || digitPosition < 0) {
        out += '.';
        while (digitPosition < 0) {
            out += '0';
            ++digitPosition;
        }
        out.append(number.digits, next);
    }
    if (scientific) AppendExponent(out, number.scale - 1, exponentChar, 2, true);
}

void NumberToString(std::string& out, Number number, char letter, int precision) {
    switch (letter) {
    case 'C':
    case 'c': {
        if (precision < 0) precision = 2;
        RoundNumber(number, number.scale + precision);
        if (number.negative) out += '(';
        out += kCurrency;
        AppendFixed(out, number, precision, true);
        if (number.negative) out += ')';
        return;
    }
    case 'F':
    case 'f':
    case 'N':
    case 'n': {
        if (precision < 0) precision = 2;
        RoundNumber(number, number.scale + precision);
        if (number.negative) out += '-';
        AppendFixed(out, number, precision, letter == 'N' || letter == 'n');
        return;
    }
    case 'E':
    case 'e': {
        if (precision < 0) precision = 6;
        ++precision;
        RoundNumber(number, precision);
        if (number.negative) out += '-';
        AppendScientific(out, number, precision, letter);
        return;
    }
    case 'G':
    case 'g': {
        if (precision < 1) precision = number.precision;
        RoundNumber(number, precision);
        if (number.negative) out += '-';
        AppendGeneral(out, number, precision, letter == 'g' ? 'e' : 'E');
        return;
    }
    case 'P':
    case 'p': {
        if (precision < 0) precision = 2;
        number.scale += 2;
        RoundNumber(number, number.scale + precision);
        if (number.negative) out += '-';
        AppendFixed(out, number, precision, true);
        out += " %";
        return;
    }
    default:
        throw FormatException(FormatException::BadFormatSpecifier);
    }
}

size_t Utf8Length(char lead) {
    const auto byte = static_cast<unsigned char>(lead);
    if (byte >= 0xF0) return 4;
    if (byte >= 0xE0) return 3;
    if (byte >= 0xC0) return 2;
    return 1;
}

bool IsPerMille(std::string_view format, size_t at) {
    return format.substr(at, kPerMille.size()) == kPerMille;
}

// Start of the section for positive (0), negative (1) or zero (2) values; 0 when that section is absent or
// empty.
size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char c = format[src++];
        if (c == '\'' || c == '"') {
            while (src < format.size() && format[src++] != c) {
            }
        } else if (c == '\\') {
            if (src < format.size()) ++src;
        } else if (c == ';') {
            if (--section != 0) continue;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

void NumberToStringFormat(std::string& out, Number number, std::string_view format) {
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = 0x7FFFFFFF;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;

    size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char c = format[src++];
            switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src++] != c) {
                }
                break;
            case '\\':
                if (src < format.size()) ++src;
                break;
            case 'E':
            case 'e':
                if ((src < format.size() && format[src] == '0') ||
                    (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                     format[src + 1] == '0')) {
                    while (++src < format.size() && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default:
                if (IsPerMille(format, src - 1)) {
                    scaleAdjust += 3;
                    src += kPerMille.size() - 1;
                }
                break;
            }
        }

        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3; // "0," divides by a thousand
            } else {
                thousandSeps = true;
            }
        }

        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            const int position = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, position);
            if (number.digits.empty()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            number.negative = false;
            number.scale = 0;
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digitPosition = 0;
    int adjust = 0;
    if (scientific) {
        digitPosition = decimalPos;
        adjust = 0;
    } else {
        digitPosition = number.scale > decimalPos ? number.scale : decimalPos;
        adjust = number.scale - decimalPos;
    }

    // Positions (counted from the decimal point) after which a group separator goes, nearest last.
    std::vector<int> separatorPositions;
    if (thousandSeps) {
        const int totalDigits = digitPosition + (adjust < 0 ? adjust : 0);
        const int digitsShown = firstDigit > totalDigits ? firstDigit : totalDigits;
        for (int group = 3; digitsShown > group; group += 3)
            separatorPositions.push_back(group);
    }
    const auto appendSeparator = [&]() {
        if (thousandSeps && digitPosition > 1 && !separatorPositions.empty() &&
            digitPosition == separatorPositions.back() + 1) {
            out += ',';
            separatorPositions.pop_back();
        }
    };

    if (number.negative && section == 0) out += '-';

    bool decimalWritten = false;
    size_t next = 0;
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char c = format[src++];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            while (adjust > 0) {
                const char d = DigitAt(number, next);
                out += d != '\0' ? d : '0';
                if (d != '\0') ++next;
                appendSeparator();
                --digitPosition;
                --adjust;
            }
        }
        switch (c) {
        case '#':
        case '0': {
            char d = '\0';
            if (adjust < 0) {
                ++adjust;
                d = digitPosition <= firstDigit ? '0' : '\0';
            } else {
                d = DigitAt(number, next);
                if (d != '\0') {
                    ++next;
                } else {
                    d = digitPosition > lastDigit ? '0' : '\0';
                }
            }
            if (d != '\0') {
                out += d;
                appendSeparator();
            }
            --digitPosition;
            break;
        }
        case '.':
            if (digitPosition != 0 || decimalWritten) break; // only the first decimal point counts
            if (lastDigit < 0 || (decimalPos < digitCount && next < number.digits.size())) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%':
            out += '%';
            break;
        case ',':
            break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != c)
                out += format[src++];
            if (src < format.size()) ++src;
            break;
        case '\\':
            if (src < format.size()) {
                const size_t length = std::min(Utf8Length(format[src]), format.size() - src);
                out.append(format.substr(src, length));
                src += length;
            }
            break;
        case 'E':
        case 'e': {
            if (!scientific) {
                out += c;
                if (src < format.size() && (format[src] == '+' || format[src] == '-')) out += format[src++];
                while (src < format.size() && format[src] == '0')
                    out += format[src++];
                break;
            }
            bool positiveSign = false;
            int zeros = 0;
            if (src < format.size() && format[src] == '0') {
                ++zeros;
            } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                positiveSign = true;
            } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                out += c;
                break;
            }
            while (++src < format.size() && format[src] == '0')
                ++zeros;
            zeros = std::min(zeros, 10);
            const int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
            AppendExponent(out, exponent, c, zeros, positiveSign);
            scientific = false;
            break;
        }
        default:
            if (IsPerMille(format, src - 1)) {
                out += kPerMille;
                src += kPerMille.size() - 1;
            } else {
                out += c;
            }
            break;
        }
    }
}

int DecimalDigitsOf(int bits, bool isSigned) {
    switch (bits) {
    case 8:
        return 3;
    case 16:
        return 5;
    case 32:
        return 10;
    default:
        return isSigned ? 19 : 20;
    }
}

void AppendInteger(std::string& out, uint64_t magnitude, bool negative, uint64_t pattern, int bits,
                   bool isSigned, std::string_view format) {
    char letter = 0;
    int precision = -1;
    const Number number = FromMagnitude(magnitude, negative, DecimalDigitsOf(bits, isSigned));
    if (!ParseStandard(format, letter, precision)) {
        NumberToStringFormat(out, number, format);
        return;
    }
    switch (letter) {
    case 'G':
    case 'g':
        if (precision >= 1) break;
        [[fallthrough]];
    case 'D':
    case 'd': {
        const std::string digits = std::to_string(magnitude);
        if (negative) out += '-';
        if (static_cast<int>(digits.size()) < precision)
            out.append(static_cast<size_t>(precision) - digits.size(), '0');
        out += digits;
        return;
    }
    case 'X':
    case 'x': {
        // Negative values print their two's complement at the type's width.
        const uint64_t value = bits >= 64 ? pattern : pattern & ((uint64_t{1} << bits) - 1);
        char buffer[24];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
        std::string digits(buffer, result.ptr);
        if (letter == 'X')
            std::transform(digits.begin(), digits.end(), digits.begin(), [](char c) {
                return static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
            });
        if (static_cast<int>(digits.size()) < precision)
            out.append(static_cast<size_t>(precision) - digits.size(), '0');
        out += digits;
        return;
    }
    default:
        break;
    }
    NumberToString(out, number, letter, precision);
}

void AppendFloating(std::string& out, double value, bool single, std::string_view format) {
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    const int defaultDigits = single ? 7 : 15;
    const int extendedDigits = single ? 9 : 17;
    char letter = 0;
    int precision = -1;
    if (!ParseStandard(format, letter, precision)) {
        NumberToStringFormat(out, FromFloating(value, single, defaultDigits, defaultDigits), format);
        return;
    }
    if (letter == 'R' || letter == 'r') {
        Number number = FromFloating(value, single, 0, defaultDigits);
        const int threshold =
            static_cast<int>(number.digits.size()) > defaultDigits ? extendedDigits : defaultDigits;
        if (number.negative) out += '-';
        AppendGeneral(out, number, threshold, letter == 'r' ? 'e' : 'E');
        return;
    }
    int digits = defaultDigits;
    if ((letter == 'E' || letter == 'e') && precision > defaultDigits - 1) digits = extendedDigits;
    if ((letter == 'G' || letter == 'g') && precision > defaultDigits) digits = extendedDigits;
    NumberToString(out, FromFloating(value, single, digits, defaultDigits), letter, precision);
}

} // namespace

void NumberFormatter::AppendSigned(std::string& out, int64_t value, int bits, std::string_view format) {
    const bool negative = value < 0;
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    AppendInteger(out, magnitude, negative, static_cast<uint64_t>(value), bits, true, format);
}

void NumberFormatter::AppendUnsigned(std::string& out, uint64_t value, int bits, std::string_view format) {
    AppendInteger(out, value, false, value, bits, false, format);
}

void NumberFormatter::AppendDouble(std::string& out, double value, std::string_view format) {
    AppendFloating(out, value, false, format);
}

void NumberFormatter::AppendSingle(std::string& out, float value, std::string_view format) {
    AppendFloating(out, value, true, format);
}

} // namespace Tarnwick::Skarvo
