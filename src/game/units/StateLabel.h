#pragma once
// StateLabel: the name of a fighting unit's last state, for tests and debugging. It is always one
// of a few literals, so a unit keeps only the literal's index: one byte instead of a view. An
// unknown name does not compile.
#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace game {

class StateLabel {
public:
    StateLabel() = default;
    consteval StateLabel(const char* name) : _index(IndexOf(name)) {}  // NOLINT: set from literals

    std::string_view view() const { return kNames[_index]; }

    friend bool operator==(const StateLabel& label, std::string_view name) { return label.view() == name; }
    friend std::ostream& operator<<(std::ostream& out, const StateLabel& label) { return out << label.view(); }

private:
    static constexpr std::array<std::string_view, 5> kNames{"", "Moving", "Chasing", "Attacking", "Stuned"};

    static consteval std::uint8_t IndexOf(std::string_view name) {
        for (std::size_t i = 0; i < kNames.size(); ++i)
            if (kNames[i] == name) return static_cast<std::uint8_t>(i);
        throw "not a state label";  // only reached at compile time: the name is a typo
    }

    std::uint8_t _index = 0;  // into kNames; 0: no state set yet
};

}  // namespace game
