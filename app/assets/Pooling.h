#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "app/assets/IPoolingObject.h"
#include "core/Logger.h"
#include "core/TypeName.h"

// A pool of plain objects: an idle stack (the last put back on top) and the objects in use, in hand-out
// order. Objects are made by the creation function the caller passes; nothing limits the pool's size and
// nothing is ever destroyed by it. Main thread only.
template <class T> class Pooling {
    static_assert(std::is_base_of_v<IPoolingObject, T>, "Pooling: T must implement IPoolingObject");

public:
    using CreateFunction = std::function<std::shared_ptr<T>()>;

    // `count` new objects, each told IntoPool and pushed; nothing for a count of 0 or less.
    void Ready(int count, const CreateFunction& createNew) {
        for (int i = 0; i < count; ++i) {
            std::shared_ptr<T> item = createNew();
            if (item) item->IntoPool();
            stack.push_back(std::move(item));
        }
    }

    // The top of the stack, or a new object when the stack is empty or its top is null; told OutofPool and
    // listed as in use.
    std::shared_ptr<T> Pop(const CreateFunction& createNew) {
        std::shared_ptr<T> item;
        if (!stack.empty()) {
            item = std::move(stack.back());
            stack.pop_back();
        }
        if (!item) item = createNew();
        if (!item) return nullptr;
        item->OutofPool();
        auto next = UsingPool;
        next.push_back(item);
        UsingPool = std::move(next);
        return item;
    }

    // Puts an object back (also one the pool never handed out); nothing when it is already idle.
    void Push(const std::shared_ptr<T>& instance) {
        if (!instance || std::find(stack.begin(), stack.end(), instance) != stack.end()) return;
        if (std::find(UsingPool.begin(), UsingPool.end(), instance) != UsingPool.end()) {
            std::vector<std::shared_ptr<T>> next;
            for (const auto& used : UsingPool)
                if (used != instance) next.push_back(used);
            UsingPool = std::move(next);
        }
        instance->IntoPool();
        stack.push_back(instance);
    }

    void PushAll() {
        const auto used = UsingPool;
        for (const auto& item : used)
            Push(item);
        UsingPool.clear();
    }

    // Forgets an object in use: neither told nor put back.
    void Remove(const std::shared_ptr<T>& instance) {
        auto it = std::find(UsingPool.begin(), UsingPool.end(), instance);
        if (it == UsingPool.end()) return;
        std::vector<std::shared_ptr<T>> next;
        for (const auto& used : UsingPool)
            if (used != instance) next.push_back(used);
        UsingPool = std::move(next);
        Tarnwick::Skarvo::Logger::Info(std::string(Tarnwick::Skarvo::TypeName<T>()) + " removed.", {});
    }

    // Idle objects, bottom first.
    const std::vector<std::shared_ptr<T>>& Stack() const noexcept { return stack; }

    std::vector<std::shared_ptr<T>> UsingPool;

private:
    std::vector<std::shared_ptr<T>> stack;
};
