/*
 * Splits the area's height between two panes by weight, or gives it all to one.
 */
#include "panes/PaneArea.h"

CPaneArea::CPaneArea()
{
    SetBorder(1);
    SetPaneCount(0);
}

void CPaneArea::SetSplit(BOOL bFirst, BOOL bSecond, const int* pFirstWeight, const int* pSecondWeight)
{
    const int cx = m_size.cx;
    const int cy = m_size.cy;
    const int m = GetBorder();
    if (!bFirst || !bSecond) {
        SetPaneCount(1);
        SetPaneRect(0, CRect(m, m, cx - m, cy - m));
        return;
    }
    const long long nFirst = pFirstWeight != NULL ? *pFirstWeight : 0;
    const long long nSecond = pSecondWeight != NULL ? *pSecondWeight : 0;
    const long long nSum = nFirst + nSecond;
    // With cy 300 and weights 1 and 2, h is 300 * 1 / 3 = 100; the long long weights keep the
    // product from overflowing an int.
    int h = nSum != 0 ? static_cast<int>(cy * nFirst / nSum) : 0;
    if (h == 0)
        h = cy;
    SetPaneCount(2);
    SetPaneRect(0, CRect(m, m, cx - m, h - m));
    SetPaneRect(1, CRect(m, h + m, cx - m, cy - m));
}
