#pragma once

#include <type_traits>

namespace engine {

/// A tag, a z-order or a command: a number that each screen names with enumerations of its own.
class Id {
public:
    constexpr Id(int value) : _value(value) {}
    template <class Enum>
    requires std::is_enum_v<Enum>
    constexpr Id(Enum value) : _value(static_cast<int>(value)) {}

    constexpr int value() const { return _value; }
    /// For a switch over the owner's enumeration.
    template <class Enum>
    constexpr Enum as() const {
        return static_cast<Enum>(_value);
    }

    constexpr bool operator==(const Id&) const = default;

private:
    int _value;
};

constexpr Id kNoTag = -1;

} // namespace engine
