/*
 * Turns a stored argument into text by switching on the kind its constructor set along with the
 * matching value; ToString runs the same switch into an empty string.
 */
#include "core/FormatArg.h"

#include "core/DateTimeFormatter.h"
#include "core/NumberFormatter.h"

namespace Tarnwick::Skarvo {

void FormatArg::AppendTo(std::string& out, std::string_view format) const {
    switch (kind) {
    case Kind::Signed:
        // An int16_t of -1 arrives as integer -1 with bits 16, which tells it apart from a 64-bit
        // -1.
        NumberFormatter::AppendSigned(out, integer, bits, format);
        break;
    case Kind::Unsigned:
        NumberFormatter::AppendUnsigned(out, unsignedInteger, bits, format);
        break;
    case Kind::Single:
        // The constructor widened the float to double without loss, so this cast restores the
        // exact original.
        NumberFormatter::AppendSingle(out, static_cast<float>(floating), format);
        break;
    case Kind::Double:
        NumberFormatter::AppendDouble(out, floating, format);
        break;
    case Kind::Boolean:
        out += boolean ? "True" : "False";
        break;
    case Kind::Text:
        out += text;
        break;
    case Kind::Date:
        DateTimeFormatter::AppendDate(out, date, format);
        break;
    case Kind::Duration:
        DateTimeFormatter::AppendDuration(out, duration, format);
        break;
    }
}

std::string FormatArg::ToString(std::string_view format) const {
    std::string out;
    AppendTo(out, format);
    return out;
}

} // namespace Tarnwick::Skarvo
