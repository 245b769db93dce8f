/*
 * Checks a die value against optional limits and words them in three styles. Accepts requires all
 * set limits together, whereas each text names only the first one set, in the order even, odd,
 * max, min, only.
 */
#include "game/cards/CardConstraint.h"

#include <string>

namespace game {

bool CardConstraint::Accepts(int value) const {
    const bool odd = (value & 1) != 0;
    if (odd && evenOnly) return false;
    if (!odd && oddOnly) return false;
    // 0 means no limit, here and for the two limits below.
    if (maxValue != 0 && value > maxValue) return false;
    if (minValue != 0 && value < minValue) return false;
    return onlyValue == 0 || value == onlyValue;
}

std::string CardConstraint::CardText() const {
    if (evenOnly) return "Even only";
    if (oddOnly) return "Odd only";
    // With a maximum of 4 and a minimum of 2, the text is "Max 4", though Accepts also refuses 1.
    if (maxValue != 0) return "Max " + std::to_string(maxValue);
    if (minValue != 0) return "Min " + std::to_string(minValue);
    if (onlyValue != 0) return "Only " + std::to_string(onlyValue);
    return " ";
}

std::string CardConstraint::SpotLabel() const {
    if (evenOnly) return "Even";
    if (oddOnly) return "Odd";
    if (maxValue != 0) return "Max " + std::to_string(maxValue);
    if (minValue != 0) return "Min " + std::to_string(minValue);
    // The number stands alone here, unlike in the other two texts.
    if (onlyValue != 0) return std::to_string(onlyValue);
    return "";
}

std::string CardConstraint::BadgeText() const {
    if (evenOnly) return "EVEN";
    if (oddOnly) return "ODD";
    if (maxValue != 0) return "MAX " + std::to_string(maxValue);
    if (minValue != 0) return "MIN " + std::to_string(minValue);
    if (onlyValue != 0) return "ONLY " + std::to_string(onlyValue);
    return "";
}

}  // namespace game
