/*
 * Settles whether the shared text code reads markup or plain letters.
 */
#include "engine/ui/Text.h"

namespace engine {

bool Text::richText() const { return false; }
bool RichText::richText() const { return true; }

}  // namespace engine
