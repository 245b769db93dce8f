#include "game/economy/UpgradesDataList.h"

#include <array>
#include <cstddef>

namespace game {

namespace {

/// One step of a die: from a face count to the next, and the price field that pays for it.
struct FaceStep {
    int from;
    int to;
    int DiceUpgrade::*price;
};

constexpr std::array<FaceStep, 6> kSteps{{
    {0, 4, &DiceUpgrade::unlockPrice},
    {4, 6, &DiceUpgrade::upgrade6Price},
    {6, 8, &DiceUpgrade::upgrade8Price},
    {8, 10, &DiceUpgrade::upgrade10Price},
    {10, 12, &DiceUpgrade::upgrade12Price},
    {12, 20, &DiceUpgrade::upgrade20Price},
}};

const FaceStep* StepFrom(int faceCount) {
    for (const FaceStep& step : kSteps)
        if (step.from == faceCount) return &step;
    return nullptr;
}

}  // namespace

int UpgradesDataList::NextFaceCount(int current) {
    const FaceStep* step = StepFrom(current);
    return step ? step->to : 0;
}

bool UpgradesDataList::IsFaceCount(int faceCount) {
    for (const FaceStep& step : kSteps)
        if (step.to == faceCount) return true;
    return false;
}

std::string UpgradesDataList::FaceCountsText() {
    std::string text;
    for (const FaceStep& step : kSteps)
        if (step.to > 0) text += (text.empty() ? "" : ", ") + std::to_string(step.to);
    return text;
}

int UpgradesDataList::GetUpgradePrice(int diceIndex, int currentDiceValue) const {
    // The unlock is no upgrade: a locked slot's price is its unlockPrice, read on its own.
    const FaceStep* step = currentDiceValue > 0 ? StepFrom(currentDiceValue) : nullptr;
    if (!step || diceIndex < 0 || diceIndex >= static_cast<int>(diceUpgrade.size())) return -1;
    return diceUpgrade[static_cast<size_t>(diceIndex)].*(step->price);
}

int UpgradesDataList::GetUnlockPrice(int diceIndex) const {
    if (diceIndex < 0 || diceIndex >= static_cast<int>(diceUpgrade.size())) return -1;
    return diceUpgrade[static_cast<size_t>(diceIndex)].unlockPrice;
}

int UpgradesDataList::GetNextCardPrice(int cardId) const {
    if (cardId < 0 || cardId >= static_cast<int>(cardUpgrade.size())) return -1;
    return cardUpgrade[static_cast<size_t>(cardId)];
}

}  // namespace game
