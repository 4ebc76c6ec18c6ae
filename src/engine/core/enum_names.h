#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string_view>

// Member names of enumerations that are declared with BOOST_DESCRIBE_ENUM.
namespace muster {

namespace detail {

template <template <class...> class List, class... Members>
constexpr auto ValuesOf(List<Members...>) {
    return std::array{Members::value...};
}

template <template <class...> class List, class... Members>
constexpr auto NamesOf(List<Members...>) {
    return std::array{std::string_view(Members::name)...};
}

template <class E>
inline constexpr auto kEnumValues = ValuesOf(boost::describe::describe_enumerators<E>());

template <class E>
inline constexpr auto kEnumNames = NamesOf(boost::describe::describe_enumerators<E>());

}  // namespace detail

/// Every member of E, in the order described.
template <class E>
constexpr const auto& EnumValues() {
    return detail::kEnumValues<E>;
}

/// The name of every member of E, in the order described.
template <class E>
constexpr const auto& EnumNames() {
    return detail::kEnumNames<E>;
}

/// The member's name, or the empty text for a value that is no member.
template <class E>
constexpr std::string_view EnumName(E value) {
    for (std::size_t i = 0; i < EnumValues<E>().size(); ++i) {
        if (EnumValues<E>()[i] == value) return EnumNames<E>()[i];
    }
    return {};
}

/// The member with exactly this name.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<E>().size(); ++i) {
        if (EnumNames<E>()[i] == name) return EnumValues<E>()[i];
    }
    return std::nullopt;
}

}  // namespace muster
