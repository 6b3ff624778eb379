#include "panes/index/MarqueeData.h"

namespace {
// Not monotonic: speeds 1 and 2 step less than the default 3.
const int kSteps[7] = {4, 1, 1, 2, 1, 1, 1};
const int kIntervals[7] = {1, 1, 1, 1, 1, 1, 1};
}

CMarqueeData::CMarqueeData() : m_nSpeed(3), m_nFontSize(12) {}

CMarqueeData::~CMarqueeData() {}

int CMarqueeData::SetSpeed(int nSpeed)
{
    if (nSpeed < 0 || nSpeed > 6)
        return -1;
    const int nOld = m_nSpeed;
    m_nSpeed = nSpeed;
    return nOld;
}

void CMarqueeData::SetFontSize(int nFontSize)
{
    if (nFontSize >= 8 && nFontSize <= 28)
        m_nFontSize = nFontSize;
}

int CMarqueeData::GetStep() const
{
    int nStep = kSteps[m_nSpeed];
    if (m_nFontSize > 12)
        nStep = nStep * m_nFontSize / 12;
    return nStep < 1 ? 1 : nStep;
}

int CMarqueeData::GetInterval() const
{
    return kIntervals[m_nSpeed];
}
