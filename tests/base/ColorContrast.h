// How well one colour reads on another: the contrast ratio of their relative
// luminances (1 to 21; text reads from 4.5).
#pragma once

#include "platform/mfc.h"

#include <algorithm>
#include <cmath>

inline double ColorLuminance(COLORREF cr)
{
    const auto Linear = [](int c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(GetRValue(cr)) + 0.7152 * Linear(GetGValue(cr)) + 0.0722 * Linear(GetBValue(cr));
}

inline double ColorContrast(COLORREF a, COLORREF b)
{
    const double la = ColorLuminance(a);
    const double lb = ColorLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
