// Where the time of one item box goes: the Windows calls that building,
// filling, painting and destroying a box make, each timed on its own.
#pragma once

#include <windows.h>

#include "itembox/stored_state.h"

namespace itembox_bench {

// Prints the median cost of each call, in a shown panel inside `host`.
void Breakdown(HWND host, const itembox::ItemBoxState& state);

}  // namespace itembox_bench
