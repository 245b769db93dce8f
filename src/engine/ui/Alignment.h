#pragma once
// Alignment: where content sits inside a rectangle (text in its label, children in a layout group).
namespace engine {

enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

/// 0 for left, 0.5 for centre, 1 for right.
constexpr float HorizontalFraction(Alignment a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
/// 0 for lower, 0.5 for middle, 1 for upper (measured upward, like every y here).
constexpr float VerticalFraction(Alignment a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

}  // namespace engine
