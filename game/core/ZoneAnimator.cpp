// The animator of a zone is named in zone templates: this unit makes its type known to the loader.
#include "game/core/ZoneAnimator.h"
