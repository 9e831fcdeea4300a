#pragma once

#include "platform/Surface.h"

namespace quarnell {

// Scales the whole of src onto the whole of dst, each axis on its own: shrinking averages the
// pixels covered, enlarging blends between neighbours. An empty src paints nothing.
void StretchBlt(Surface& dst, const Surface& src);

}  // namespace quarnell
