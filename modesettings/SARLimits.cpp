/*
 * Checks the SAR start against its maximum after scaling each spin's integer by its own decimals,
 * so spins of different precision compare correctly.
 */
#include "modesettings/SARLimits.h"

namespace {

double ShownValue(const CMUSpinBox& spin)
{
    int nMin = 0;
    int nMax = 0;
    int nDecimals = 0;
    spin.GetRange(nMin, nMax, nDecimals);
    const int nBase = CMUSpinBox::GetDpBase(nDecimals);
    // With a base of 100, a spin value of 2 reads as 0.02; a zero base gives 0.0 instead of a
    // division by zero.
    return nBase != 0 ? static_cast<double>(spin.GetValue()) / nBase : 0.0;
}

} // namespace

BOOL CheckSARLimits(BOOL bSAROn, const CMUSpinBox& start, const CMUSpinBox& maximum)
{
    return !bSAROn || ShownValue(start) < ShownValue(maximum);
}
