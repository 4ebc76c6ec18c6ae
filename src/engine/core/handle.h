#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <utility>

namespace muster {

/// The base of whatever a Handle may refer to. Main thread only.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() {
        life->isAlive = false;
        life->Release();
    }

private:
    template <class T>
    friend class Handle;

    /// Outlives the object for as long as a handle asks after it.
    struct Life {
        int users = 1;
        bool isAlive = true;

        // Out of line, where the compiler's use-after-free warning cannot misread the counting.
        void Release();
    };

    Life* life = new Life;
};

/// A pointer that turns null when its target is deleted. Whatever can outlive its target holds one.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target(target), life(target ? static_cast<const Tracked*>(target)->life : nullptr) { Retain(); }
    Handle(const Handle& other) : target(other.target), life(other.life) { Retain(); }
    Handle(Handle&& other) noexcept
        : target(std::exchange(other.target, nullptr)), life(std::exchange(other.life, nullptr)) {}

    Handle& operator=(Handle other) noexcept {
        std::swap(target, other.target);
        std::swap(life, other.life);
        return *this;
    }

    ~Handle() {
        if (life) life->Release();
    }

    /// The target, or null when there is none or it is gone.
    T* Get() const { return life && life->isAlive ? target : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }

    T* operator->() const {
        assert(Get() && "the handle's target is gone");
        return target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    void Retain() {
        if (life) ++life->users;
    }

    T* target = nullptr;
    Tracked::Life* life = nullptr;
};

}  // namespace muster
