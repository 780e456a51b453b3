/*
 * Moves the panel and shows its score at once, without counting up.
 */
#include "toolkit/ui/UIBestScorePanel.h"

namespace toolkit {

void UIBestScorePanel::Setup(engine::Vector3 position, int64_t score) {
    transform().SetPosition(position);
    if (scoreCounter) scoreCounter->Init(score);
}

}  // namespace toolkit
