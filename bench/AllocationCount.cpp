// The benchmark process's operator new, counting each allocation; the memory itself is malloc's.

#include "bench/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made by static constructors in other files are counted from
// zero and not wiped later.
std::atomic<std::uint64_t> allocations{0};

void* Take(std::size_t size) {
    // Relaxed order is enough: the count must not lose increments between threads, but no other
    // data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which TakeOrThrow would take for a failure, so an empty request
    // asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

// The throwing forms of new must not return null. A failed attempt is still counted, since Take
// counts before it allocates.
void* TakeOrThrow(std::size_t size) {
    void* p = Take(size);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* TakeAligned(std::size_t size, std::align_val_t align) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t rounded = (size == 0 ? a : (size + a - 1) / a * a);
    // With alignment 32, a size of 40 is rounded up to 64 and a size of 0 to 32.
    return std::aligned_alloc(a, rounded);
}

void* TakeAlignedOrThrow(std::size_t size, std::align_val_t align) {
    void* p = TakeAligned(size, align);
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

} // namespace

namespace SkarvoBench {

// The total never goes down: the delete operators below leave it alone.
std::uint64_t AllocationCount() noexcept {
    return allocations.load(std::memory_order_relaxed);
}

} // namespace SkarvoBench

void* operator new(std::size_t size) {
    return TakeOrThrow(size);
}
void* operator new[](std::size_t size) {
    return TakeOrThrow(size);
}
// The nothrow forms pass a null result straight to the caller.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return TakeAlignedOrThrow(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return TakeAlignedOrThrow(size, align);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return TakeAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return TakeAligned(size, align);
}

// Every delete form ends in free, which accepts memory from both malloc and aligned_alloc, so size
// and alignment can be ignored. A new form that takes memory elsewhere would break this pairing.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(p);
}
