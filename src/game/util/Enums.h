#pragma once
// Enums: every value of an enumeration, in the order of its values. C++ cannot list an
// enumeration's values by itself, so each enumeration that wants listing declares them once, in a
// specialisation of EnumValues next to its definition:
//   template <> struct EnumValues<ENUM_Device_Type> { static constexpr std::array values{...}; };
#include <vector>

namespace game {

template <class T>
struct EnumValues;

class Enums {
public:
    template <class T>
    static std::vector<T> AllValues() {
        const auto& values = EnumValues<T>::values;
        return std::vector<T>(values.begin(), values.end());
    }
};

}  // namespace game
