#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Model {

// Which serialisation of a record a parameter belongs to. All parameters go into every serialisation.
enum class TrailPurpose : int32_t {
    All = 0,
    UserTrack = 1,
    Analysis = 2,
};

inline std::string ToString(TrailPurpose value) {
    switch (value) {
    case TrailPurpose::All:
        return "All";
    case TrailPurpose::UserTrack:
        return "UserTrack";
    case TrailPurpose::Analysis:
        return "Analysis";
    }
    return std::to_string(static_cast<int32_t>(value));
}

} // namespace Tarnwick::Skarvo::Model
