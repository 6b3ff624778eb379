// The area a mode pane lays its split window out in: one part, or two one
// above the other shared by weight, inside a margin of 1.
#pragma once

#include "tools/PageArea.h"

class CPaneArea : public CPageArea {
public:
    CPaneArea();
    ~CPaneArea() override = default;

    // One pane unless both parts show; two divided at height × first weight
    // / (first + second), the whole height when that comes out 0.
    void SetSplit(BOOL bFirst, BOOL bSecond, const int* pFirstWeight, const int* pSecondWeight);
};
