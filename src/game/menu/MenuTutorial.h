#pragma once
// MenuTutorial: the pieces the steps of the menu tutorial are made of (MenuPagesManager.h lists
// the steps). The steps themselves stay with the menu, the shop and the card chest, which run them
// at their moments; these helpers only show, hide and place the tutorial's objects
// (TutorialController) and switch the menu's play control. A scene without the tutorial or the
// screens skips what it lacks.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class MenuTutorial {
public:
    /// Whether the tutorial is at the menu visit `nbTimesInMenu` ("FirstTimePlaying" 1 and
    /// "NbTimesInMenu" at that value).
    static bool AtVisit(int nbTimesInMenu);

    /// Where the guidance points: the pointing hand turned by `handDegrees` about the screen's
    /// normal at `target` + `handOffset` (scale 1), the ring at `target` + `maskOffset` scaled by
    /// `maskScale`; both shown. z is 0.
    struct Pointer {
        engine::Vector3 handOffset;
        float handDegrees = 0.0f;
        engine::Vector3 maskOffset;
        float maskScale = 1.0f;
    };
    static void PointAt(engine::Vector3 target, const Pointer& pointer);
    /// The world position of `object`, or the origin without one.
    static engine::Vector3 WorldPosition(const engine::GameObject* object);

    /// The tutorial objects, by their fields of TutorialController.
    enum class Object { HandImagePointing, BlackImage, BlockImageBottom, BlockImageTop, Mask };
    static void Show(Object object, bool shown);
    /// The menu's play control accepts input iff `interactable`.
    static void SetPlayInteractable(bool interactable);
};

}  // namespace game
