#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace toolkit {

class UIUtils {
public:
    // Puts a UI element over a world point as the main camera sees it. Its local position is
    // set relative to the centre of its canvas, so it should sit directly under the canvas,
    // anchored at the centre. A point behind the camera leaves it where it is.
    static void AlignToWorldPosition(engine::Vector3 worldPosition, engine::RectTransform* uiObjectToAlign);
    static void AlignToWorldObject(const engine::Transform* worldObject, engine::RectTransform* uiObjectToAlign);

    // Whether a touch at this screen point lands on a button or a UIInputBlocker and so must not
    // reach the game.
    static bool IsInputBlocked(engine::Vector2 inputPos);

    // Empties a list: its children are switched off now, so its layout already skips them, and
    // destroyed at the end of the frame.
    static void DestroyChildren(engine::Transform& parent);
};

}  // namespace toolkit
