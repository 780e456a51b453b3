#include "game/core/CoreController.h"

// The calls of the game flow into the creature, its tongue and the camera. Those parts are not in
// the game yet: until they are, warm-up builds no creature, so every call here does nothing and
// there is never an idle creature.

namespace game {

void CoreController::CreateEater() {}
void CoreController::StartEat(engine::Vector3) {}
void CoreController::StopEat() {}
bool CoreController::CreatureIdle() const { return false; }
void CoreController::UpdateZonesAligned() {}
void CoreController::KeepCreatureOnFire() {}
void CoreController::PassRankToCreature() {}
void CoreController::ResetCamera() {}
void CoreController::CameraVictory() {}
void CoreController::OnEat(Eatable&) {}
void CoreController::JumpCreatureTo(Zone&) {}
float CoreController::FireModeAddLenght() const { return 0; }

}  // namespace game
