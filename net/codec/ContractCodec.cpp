/*
 * Holds the parts of the codec that need no template parameter: it turns C++ type names into
 * dotted names and raises the errors that the header's templates report.
 */
#include "net/codec/ContractCodec.h"

#include <cxxabi.h>

#include <cstdlib>

namespace Tarnwick::Skarvo::Net::Codec {

// A pair of colons becomes one dot, so "A::B" gives "A.B"; a lone colon is copied as it is.
std::string DottedName(std::string_view qualified) {
    std::string name;
    name.reserve(qualified.size());
    for (std::size_t i = 0; i < qualified.size(); ++i) {
        if (qualified[i] == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') {
            name += '.';
            ++i;
        } else {
            name += qualified[i];
        }
    }
    return name;
}

std::string DynamicTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // When demangling fails, the raw type name serves as the text.
    std::string name = status == 0 && demangled != nullptr ? DottedName(demangled) : type.name();
    // The demangler allocates its result with malloc; name already holds a copy, and free accepts
    // null.
    std::free(demangled);
    return name;
}

void FailSubType(const std::type_info& type) {
    throw ProtocolException("Unexpected sub-type: " + DynamicTypeName(type));
}

void FailNull(std::string_view what) {
    throw ProtocolException("A null " + std::string(what) + " cannot be written");
}

void FailEnumWrite(std::string_view enumName, int64_t value, std::size_t position) {
    throw ProtocolException("No wire-value is mapped to the enum " + std::string(enumName) + "." +
                            std::to_string(value) + " at position " + std::to_string(position));
}

// Raised through the reader, not thrown here; Fail must not return.
void FailEnumRead(ProtoReader& reader, std::string_view enumName, int64_t value) {
    reader.Fail("No " + std::string(enumName) + " enum is mapped to the wire-value " + std::to_string(value));
}

} // namespace Tarnwick::Skarvo::Net::Codec
