#pragma once

#include "platform/Surface.h"

namespace quarnell {

// These work within the surface's own memory, as a photo is too large to hold twice.
void MirrorLeftToRight(Surface& surface);
void MirrorTopToBottom(Surface& surface);
void TurnClockwise(Surface& surface);

}  // namespace quarnell
