#pragma once
// CardConstraint: the rule a card sets on a die's value, and the two texts that describe it. The
// catalogue entry (Card), the card on the battlefield (CardController) and its spot's label
// (WorlCardSpotController) all read a card's five constraint fields through this one record, so the
// rule and its wording live in one place.
//
// A value passes when it meets every field that is set (bounds inclusive); the texts name only the
// first field that is set, in the order even, odd, maximum, minimum, exact value.
#include <string>

namespace game {

struct CardConstraint {
    bool evenOnly = false;
    bool oddOnly = false;
    /// 0 means "no such constraint" for the three numbers.
    int maxValue = 0;
    int minValue = 0;
    int onlyValue = 0;

    /// Whether a die showing `value` may be played on the card.
    bool Accepts(int value) const;
    /// The card's own wording: "Even only", "Odd only", "Max n", "Min n", "Only n", or " " when free.
    std::string CardText() const;
    /// The spot's shorter label: "Even", "Odd", "Max n", "Min n", the bare number, or "" (no label).
    std::string SpotLabel() const;
    /// The card's badge, read at a glance: "EVEN", "ODD", "MAX n", "MIN n", "ONLY n", or "" (no badge).
    std::string BadgeText() const;
};

}  // namespace game
