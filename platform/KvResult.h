#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/KvRequestTypeTag.h"
#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client {

// One answer of the account SDK: its request tag, its error code (0 is success) and the whole parsed
// answer, from which the listeners read "result".
class KvResult {
public:
    KvResult() = default;
    virtual ~KvResult() = default;

    KvRequestTypeTag requestTag = static_cast<KvRequestTypeTag>(0);
    int32_t errorCode = 0;
    KvAJson::JSONValue resultJson;

    int32_t Tag() const { return static_cast<int32_t>(requestTag); }
    // Builds the result of an answer JSON node: "requestTag" and "errorCode" read as integers, 0 when
    // missing or not an integer that fits 32 bits.
    static KvResult FromJson(KvAJson::JSONValue node);
    // The integer member of the answer's top level; nothing when missing or not a 32-bit integer.
    static std::optional<int32_t> IntMember(const KvAJson::JSONValue& node, std::string_view name);

    // The answer's text for the log, with the values of the members named "kvToken" and "stampToken" (at
    // any depth) replaced by "***" and the account serial and code ("kvsn", "kvSN", "kvaCode") masked
    // (LogMask), so that no platform token and no whole serial reaches a log; quoted (LogQuote) to at most
    // MaxLogTextSize bytes.
    static constexpr std::size_t MaxLogTextSize = 1024;
    std::string LogText() const;
};

} // namespace Tarnwick::Skarvo::Client
