#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo::Model {

// Table content that cannot be what a writer produced: a damaged or truncated gzip stream, a count or a
// length past the end of the data, nesting deeper than any row type has. Downloaded table files are
// untrusted, so every such case ends in this error and never in a read or an allocation past the data.
class InvalidDataException : public std::runtime_error {
public:
    explicit InvalidDataException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo::Model
