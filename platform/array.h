// A fixed array with the upper bound the system declares (indexes 0 to Upper). Reads and writes
// outside it throw, so a fault becomes an error report instead of touching memory.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

template <class T, std::int64_t Upper>
class CheckedArray {
public:
    static constexpr std::int64_t kUpperBound = Upper;
    static constexpr std::int64_t Ubound() { return Upper; }

    T& operator[](std::int64_t i) { return items_[checked(i)]; }
    const T& operator[](std::int64_t i) const { return items_[checked(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t checked(std::int64_t i) {
        if (i < 0 || i > Upper)
            throw std::out_of_range("array index " + std::to_string(i) + " outside 0 to " +
                                    std::to_string(Upper));
        return static_cast<std::size_t>(i);
    }
    std::array<T, static_cast<std::size_t>(Upper) + 1> items_{};
};

// Index check for growable arrays (std::vector) that the system indexes with Integer.
template <class Vector>
auto& At(Vector& v, std::int64_t i) {
    if (i < 0 || static_cast<std::uint64_t>(i) >= v.size())
        throw std::out_of_range("array index " + std::to_string(i) + " outside 0 to " +
                                std::to_string(static_cast<std::int64_t>(v.size()) - 1));
    return v[static_cast<std::size_t>(i)];
}
