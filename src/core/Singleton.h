// Base of the process-wide managers: one instance per type, made at the first use of Instance()
// under the type's lock, stored, and then initialised by Init(). Because the instance is stored
// before Init() runs, an Init() that reaches its own type's Instance() gets that same instance.
// Managers are never destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace Varnok::Base {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    virtual void InstanceCreate() = 0;
};

template <class T>
class Singleton : public ISingleton {
public:
    static T& Instance() {
        T* p = instance_.load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard<std::mutex> lock(mutex_);
            p = instance_.load(std::memory_order_acquire);
            if (!p) {
                p = new T();
                instance_.store(p, std::memory_order_release);
                p->InstanceCreate();  // an exception leaves the stored instance in place
            }
        }
        return *p;
    }

    // Replaces the instance with the given one, after running its Init().
    static void SetInstance(std::unique_ptr<T> replacement) {
        replacement->InstanceCreate();
        std::lock_guard<std::mutex> lock(mutex_);
        delete instance_.exchange(replacement.release(), std::memory_order_acq_rel);
    }

    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

    // For tests only: forgets the instance, so that the next Instance() makes a fresh one.
    static void DestroyInstanceForTests() {
        std::lock_guard<std::mutex> lock(mutex_);
        delete instance_.exchange(nullptr, std::memory_order_acq_rel);
    }

    void InstanceCreate() override { Init(); }
    virtual void Init() {}

protected:
    Singleton() = default;

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex mutex_;
};

}  // namespace Varnok::Base
