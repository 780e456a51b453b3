/*
 * Turns the object by a step scaled to the frame time: 45 degrees per second over 0.02 s is 0.9
 * degrees. The step is multiplied on the right, so `axis` is read in the object's own frame.
 */
#include "engine/render/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Spinner::Update() {
    transform().localRotation = transform().localRotation * Quaternion::AngleAxis(degreesPerSecond * Time::deltaTime, axis);
}

}  // namespace engine
