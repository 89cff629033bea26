#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo::Model {

// A broken invariant of the design data found while a table is indexed: a duplicate id, two currency items
// of one kind. It ends the start-up load; the message names the table's row type or the offending value.
class ApplicationException : public std::runtime_error {
public:
    explicit ApplicationException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo::Model
