// Big blocks of memory (rasters of art, sound buffers, pixels being converted) go straight back
// to the system when freed. Left to itself glibc raises its threshold for that after the first
// big block is freed and serves the later ones from the heap, where the holes they leave stay
// resident: about a fifth of the window's memory after the first minute of play.
#pragma once

namespace zb {

void returnBigBlocksWhenFreed();

}  // namespace zb
