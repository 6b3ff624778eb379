// The colour entries of the band overlays: each distinct offset from the
// middle line gets the next entry after the middle's, so an upper and a
// lower band at the same offset share a colour.
#pragma once

// nLine of 2k + 1 shown lines, k bands on each side; the middle line k has nBase.
int GetBandColorEntry(int nBase, int k, int nUpper, int nLower, int nLine);
