#pragma once

// The zlib inflate stream that the gzip readers share; included by their .cpp files only.

#include <new>

#include <zlib.h>

namespace Tarnwick::Skarvo::Model {

// 32 KiB window, gzip wrapper only.
inline constexpr int GzipWindowBits = 15 + 16;

// An inflate stream set up for gzip input and ended with its owner.
class GzipInflater {
public:
    GzipInflater() {
        if (inflateInit2(&stream_, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    }
    ~GzipInflater() { inflateEnd(&stream_); }
    GzipInflater(const GzipInflater&) = delete;
    GzipInflater& operator=(const GzipInflater&) = delete;

    z_stream& Stream() { return stream_; }

private:
    z_stream stream_{};
};

} // namespace Tarnwick::Skarvo::Model
