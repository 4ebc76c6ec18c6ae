#pragma once

#include <cassert>
#include <utility>

namespace muster {

/// The base of an object that the application owns and that static functions stand in front of. The newest living
/// object of the class is the current one, so a test can start a second game in the same process.
template <class T>
class Facade {
public:
    Facade(const Facade&) = delete;
    Facade& operator=(const Facade&) = delete;

    static bool Exists() { return current != nullptr; }

    static T& Current() {
        assert(current && "nothing stands behind this facade");
        return static_cast<T&>(*current);
    }

protected:
    Facade() : previous(std::exchange(current, this)) {}

    ~Facade() {
        Facade** link = &current;
        while (*link != this) link = &(*link)->previous;
        *link = previous;
    }

private:
    static inline Facade* current = nullptr;
    Facade* previous;
};

}  // namespace muster
