#include "net/codec/SkarvoSerializer.h"

#include <exception>
#include <string>

namespace Tarnwick::Skarvo::Net::SkarvoSerializer::Detail {

void RethrowRead(const ProtoReader& reader) {
    try {
        throw;
    } catch (const ProtocolException&) {
        throw;
    } catch (const std::exception& error) {
        // The contract names stay on the reader while an error unwinds, so they still say where it stood.
        const std::string path = reader.ContractPath();
        throw ProtocolException(path.empty() ? std::string(error.what()) : path + ": " + error.what());
    }
}

} // namespace Tarnwick::Skarvo::Net::SkarvoSerializer::Detail
