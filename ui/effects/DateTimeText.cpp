/*
 * Writes a date and time through the formatter's "G" format, with no conversion beforehand.
 */
#include "ui/effects/DateTimeText.h"

#include "core/DateTimeFormatter.h"

namespace Tarnwick::Skarvo::Client {

std::string AsDateTimeText(DateTime value) {
    std::string text;
    DateTimeFormatter::AppendDate(text, value, "G");
    return text;
}

} // namespace Tarnwick::Skarvo::Client
