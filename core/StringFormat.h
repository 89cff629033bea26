#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "core/FormatArg.h"
#include "core/FormatException.h"

namespace Tarnwick::Skarvo {

// Composite formatting as the platform does it, in the invariant culture: "{index[,alignment][:format]}",
// "{{" and "}}" for literal braces. A negative alignment pads on the right; widths count UTF-16 code units.
// A malformed format or an index past the arguments throws FormatException; nothing is partly returned.
struct StringFormat {
    static std::string Format(std::string_view format, std::span<const FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<FormatArg> args) {
        return Format(format, std::span<const FormatArg>(args.begin(), args.size()));
    }
    // Format("{0} of {1}", current, total)
    template <class... Args>
    requires(sizeof...(Args) > 0 &&
             (std::constructible_from<FormatArg, const Args&> && ...)) static std::string
        Format(std::string_view format, const Args&... args) {
        const FormatArg list[] = {FormatArg(args)...};
        return Format(format, std::span<const FormatArg>(list));
    }
};

} // namespace Tarnwick::Skarvo
