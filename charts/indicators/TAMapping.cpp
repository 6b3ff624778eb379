#include "charts/indicators/TAMapping.h"

#include <cmath>

namespace {

// GDI's coordinate space; beyond it a point is off any picture anyway, and
// clamping keeps the conversion to int defined. A value without a place (NaN)
// goes off the picture too.
constexpr double PIXEL_LIMIT = 134217727.0;

int TruncPixel(double d)
{
    if (std::isnan(d))
        return static_cast<int>(PIXEL_LIMIT);
    if (d > PIXEL_LIMIT)
        d = PIXEL_LIMIT;
    else if (d < -PIXEL_LIMIT)
        d = -PIXEL_LIMIT;
    return static_cast<int>(d);
}

} // namespace

int CTAMapping::BarToX(CRect rc, int nBar, int nFirst, int nLast)
{
    if (nFirst < 0 || nLast < 0 || nFirst > nLast)
        return 0;
    long long nSlots = static_cast<long long>(nLast) - nFirst + 1;
    long long w = rc.Width() / nSlots;
    double x = rc.left + static_cast<double>(static_cast<long long>(nBar) - nFirst) * static_cast<double>(w) +
               static_cast<double>(w) / 2.0;
    return TruncPixel(x);
}

int CTAMapping::ValueToYLinear(double dValue, CRect rc, double dMax, double dMin)
{
    double dRange = dMax - dMin;
    if (dRange == 0.0 || !std::isfinite(dRange))
        return rc.top + rc.Height() / 2;
    return TruncPixel(rc.top + rc.Height() * (dMax - dValue) / dRange + 0.5);
}

int CTAMapping::ValueToYLog(double dValue, CRect rc, double dLogMax, double dLogMin)
{
    int h = rc.Height() / 2;
    int mid = rc.top + h;
    if (dValue > 1.0) {
        // A scale whose top is not above 1 has no upper half: the value is above it.
        if (!(dLogMax > 0.0))
            return TruncPixel(-PIXEL_LIMIT);
        return TruncPixel(mid - std::trunc(h * std::log(dValue) / dLogMax));
    }
    // Nothing at or below 0 has a place on a logarithmic scale: below the bottom.
    if (!(dValue > 0.0))
        return TruncPixel(PIXEL_LIMIT);
    double d = std::log(dValue);
    if (!(dLogMin < 0.0))
        return d >= dLogMin ? rc.bottom : TruncPixel(PIXEL_LIMIT);
    return TruncPixel(rc.bottom - std::trunc(h * (d - dLogMin) / -dLogMin));
}

double CTAMapping::YToValueLinear(CRect rc, int y, double dMax, double dMin)
{
    int nHeight = rc.Height();
    if (nHeight == 0)
        return (dMax + dMin) / 2.0;
    return (static_cast<double>(rc.bottom) - y) * (dMax - dMin) / nHeight + dMin;
}

BOOL CTAMapping::IsScaleUsable(double dMax, double dMin)
{
    return std::isfinite(dMax) && std::isfinite(dMin) && dMax > dMin;
}
