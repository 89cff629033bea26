// The login reply with the whole player, the player alone, and the other records of the login road: the
// first byte picks the contract. A body that reads must write and read back to a fixed point: after one
// write the bytes no longer change (a start value such as a preset level may first replace a zero that the
// body carried explicitly).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "net/codec/LoginCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/UserComponentCodecs.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net;

namespace {

template <class T> void FixedPoint(std::span<const uint8_t> body) {
    std::shared_ptr<T> record;
    try {
        record = SkarvoSerializer::DeserializeRecord<T>(body);
    } catch (const ProtocolException&) {
        return;
    }
    const auto first = SkarvoSerializer::SerializeRecord(*record);
    const auto second = SkarvoSerializer::SerializeRecord(*SkarvoSerializer::DeserializeRecord<T>(first));
    const auto third = SkarvoSerializer::SerializeRecord(*SkarvoSerializer::DeserializeRecord<T>(second));
    if (second != third) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> body(data + 1, size - 1);
    switch (data[0] % 6) {
    case 0:
        FixedPoint<Model::LoginResult>(body);
        break;
    case 1:
        FixedPoint<Model::User>(body);
        break;
    case 2:
        FixedPoint<Model::GameStates>(body);
        break;
    case 3:
        FixedPoint<Model::ServerInfo>(body);
        break;
    case 4:
        FixedPoint<Model::LoginParameter>(body);
        break;
    default:
        FixedPoint<Model::UserComponents::UserWorldComponent>(body);
        break;
    }
    return 0;
}
