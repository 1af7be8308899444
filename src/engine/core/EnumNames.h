#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <optional>
#include <string_view>

namespace qv {

/// The member's name, for an enumeration declared with BOOST_DESCRIBE_ENUM; empty for a value that has none.
template <class Enum>
std::string_view EnumName(Enum value) {
    std::string_view name;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (member.value == value) name = member.name;
    });
    return name;
}

template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    std::optional<Enum> value;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
        if (member.name == name) value = member.value;
    });
    return value;
}

}  // namespace qv
