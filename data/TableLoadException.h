#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// A table file that could not be read, naming the file: "Table "Item" could not be loaded: <reason>". The
// error that stopped the read is nested inside (std::rethrow_if_nested), so its own type and text are kept.
class TableLoadException : public std::runtime_error {
public:
    TableLoadException(std::string_view fileName, std::string_view reason)
        : std::runtime_error("Table \"" + std::string(fileName) +
                             "\" could not be loaded: " + std::string(reason)),
          fileName_(fileName), reason_(reason) {}

    const std::string& FileName() const { return fileName_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string fileName_;
    std::string reason_;
};

} // namespace Tarnwick::Skarvo::Model
