#pragma once

namespace pastorion {

// Sets the text cursor back to its normal shape: scan lines 12..13 on a
// monochrome text screen, 6..7 on any other.
void RestoreNormalCursor();

}  // namespace pastorion
