#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

#include "core/StandardThrow.h"

namespace Tarnwick::Skarvo {

// A value computed on first use by a factory, exactly once even when several threads ask at the same time
// (the others wait for the first). A factory that throws leaves the value uncreated and the exception goes
// to that caller; the next Value tries again. Not copyable.
//
//   Lazy<std::shared_ptr<Popup>> popup([] { return Popup::Create(); });
//   if (popup.IsValueCreated()) popup.Value()->Refresh();
template <class T> class Lazy {
public:
    // Computes T{}.
    Lazy() : factory([] { return T{}; }) {}
    // An absent factory throws NullReferenceException at the first Value.
    explicit Lazy(std::function<T()> valueFactory) : factory(std::move(valueFactory)) {}
    Lazy(const Lazy&) = delete;
    Lazy& operator=(const Lazy&) = delete;

    bool IsValueCreated() const noexcept { return created.load(std::memory_order_acquire); }

    T& Value() {
        Compute();
        return *value;
    }
    const T& Value() const {
        Compute();
        return *value;
    }

private:
    // Computing is not a visible change: a const Lazy computes on first read as well.
    void Compute() const {
        if (created.load(std::memory_order_acquire)) return;
        // A factory that reads its own Lazy would wait on itself.
        if (computing.load(std::memory_order_relaxed) == std::this_thread::get_id())
            Detail::ThrowInvalidOperation(
                "ValueFactory attempted to access the Value property of this instance.");
        std::lock_guard lock(mutex);
        if (created.load(std::memory_order_relaxed)) return;
        if (!factory) Detail::ThrowNullReference();
        computing.store(std::this_thread::get_id(), std::memory_order_relaxed);
        struct Done {
            std::atomic<std::thread::id>& id;
            ~Done() { id.store(std::thread::id(), std::memory_order_relaxed); }
        } done{computing};
        value.emplace(factory());
        factory = nullptr; // let go of what it captured
        created.store(true, std::memory_order_release);
    }

    mutable std::function<T()> factory;
    mutable std::mutex mutex;
    mutable std::atomic<std::thread::id> computing{};
    mutable std::optional<T> value;
    mutable std::atomic<bool> created{false};
};

} // namespace Tarnwick::Skarvo
