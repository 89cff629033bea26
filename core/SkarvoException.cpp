/*
 * Fixes the exception's message at construction and builds its report text on demand. The
 * constructors that take a text set customMessage, which makes ToString append what(); otherwise
 * the report names the code alone.
 */
#include "core/SkarvoException.h"

namespace Tarnwick::Skarvo {

namespace {
// The platform's default text of an application-defined error.
const char* const kDefaultMessage = "Error in the application.";
} // namespace

SkarvoException::SkarvoException() : std::runtime_error(kDefaultMessage) {}

SkarvoException::SkarvoException(const std::string& message)
    : std::runtime_error(message), customMessage(true) {}

SkarvoException::SkarvoException(ExceptionCode code)
    : std::runtime_error(Skarvo::ToString(code)), code(code) {}

SkarvoException::SkarvoException(ExceptionCode code, const std::string& message)
    : std::runtime_error(message), customMessage(true), code(code) {}

std::string SkarvoException::ToString(std::string_view stack) const {
    // Qualified, since the member ToString hides the free function here.
    std::string text = "ErrorCode " + Skarvo::ToString(code);
    if (customMessage) {
        text += ": ";
        text += what();
    }
    text += '\n';

    size_t position = 0;
    while (position < stack.size()) {
        const size_t end = stack.find_first_of("\r\n", position);
        const std::string_view line =
            stack.substr(position, end == std::string_view::npos ? end : end - position);
        // Steps over one character, so "\r\n" yields an empty line that the next check drops.
        position = end == std::string_view::npos ? stack.size() : end + 1;
        if (line.empty()) continue;
        text += line;
        text += '\n';
        // The marker line itself is already in the text; the note ends the report without a line
        // break.
        if (line.starts_with(RoutingMarker)) {
            text += "   .. from network packet";
            break;
        }
    }
    return text;
}

} // namespace Tarnwick::Skarvo
