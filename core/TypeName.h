#pragma once

#include <string_view>

namespace Tarnwick::Skarvo {

namespace Detail {

template <class T> constexpr std::string_view QualifiedTypeName() {
#if defined(__clang__) || defined(__GNUC__)
    // "... [with T = ns::Type; ...]" (gcc) or "... [T = ns::Type]" (clang)
    constexpr std::string_view text = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr std::size_t start = text.find(marker) + marker.size();
    constexpr std::size_t end = text.find_first_of(";]", start);
    return text.substr(start, end - start);
#else
#error "TypeName needs __PRETTY_FUNCTION__"
#endif
}

// Drops the namespaces and enclosing classes of a qualified name; template arguments stay as they are.
constexpr std::string_view SimpleName(std::string_view qualified) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        const char c = qualified[i];
        if (c == '<')
            ++depth;
        else if (c == '>')
            --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return qualified.substr(start);
}

} // namespace Detail

// The simple name of a type ("Scheduler" for Tarnwick::Skarvo::Scheduler), known at compile time and
// without RTTI, so singleton object names and error texts need no demangling.
template <class T> constexpr std::string_view TypeName() {
    return Detail::SimpleName(Detail::QualifiedTypeName<T>());
}

} // namespace Tarnwick::Skarvo
