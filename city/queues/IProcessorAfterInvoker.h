#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Client {

// The view of a building's job (its slot or building model): told when the job starts, is cancelled,
// finishes, completes or receives alliance help. The queue manager only refers to it: each invoker carries
// a life mark of its own, so a manager entry that outlives the view (the city scene was left and its models
// destroyed) finds it gone and skips the call.
class IProcessorAfterInvoker {
public:
    IProcessorAfterInvoker() = default;
    // A copy is another view with a life of its own.
    IProcessorAfterInvoker(const IProcessorAfterInvoker&) {}
    IProcessorAfterInvoker& operator=(const IProcessorAfterInvoker&) { return *this; }
    virtual ~IProcessorAfterInvoker() = default;

    virtual int32_t GetBuildingKey() const = 0;
    virtual void ProcessAfterStart() = 0;
    virtual void ProcessAfterStartDemolition() = 0;
    virtual void ProcessAfterCancel() = 0;
    virtual void ProcessAfterFinish() = 0;
    virtual void ProcessAfterComplete() = 0;
    virtual void ProcessAfterSupported(const std::string& supportName) = 0;

    // False while the view cannot take calls although the object still exists (an engine object that has
    // been destroyed but not yet freed overrides this with its own alive test).
    virtual bool IsAfterInvokerAlive() const { return true; }

private:
    friend class AfterInvokerRef;
    std::shared_ptr<const int> life = std::make_shared<const int>(0);
};

// A weak reference to an after-processor: Get gives it only while it lives.
class AfterInvokerRef {
public:
    AfterInvokerRef() = default;
    AfterInvokerRef(IProcessorAfterInvoker* invoker) // NOLINT: a plain pointer converts
        : life(invoker != nullptr ? std::weak_ptr<const int>(invoker->life) : std::weak_ptr<const int>()),
          invoker(invoker) {}

    IProcessorAfterInvoker* Get() const {
        if (invoker == nullptr || life.expired()) return nullptr;
        return invoker->IsAfterInvokerAlive() ? invoker : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    std::weak_ptr<const int> life;
    IProcessorAfterInvoker* invoker = nullptr;
};

} // namespace Tarnwick::Skarvo::Client
