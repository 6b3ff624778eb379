// The mappings between bars, values and pixels that every indicator picture uses.
#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Types.h"

class CTAMapping {
public:
    // x of the centre of bar nBar when bars nFirst to nLast share rc's width.
    static int BarToX(CRect rc, int nBar, int nFirst, int nLast);
    // dMax at rc's top, dMin at its bottom. A flat scale maps to the middle.
    static int ValueToYLinear(double dValue, CRect rc, double dMax, double dMin);
    // Values above 1 in one half of rc, those below in the other, each on its
    // own logarithmic scale; the arguments are the logarithms of the ends.
    static int ValueToYLog(double dValue, CRect rc, double dLogMax, double dLogMin);
    static double YToValueLinear(CRect rc, int y, double dMax, double dMin);
    // Whether a scale has a range to draw in: an empty or flat series has none.
    static BOOL IsScaleUsable(double dMax, double dMin);
};
