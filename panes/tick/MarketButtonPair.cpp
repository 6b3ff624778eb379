/*
 * Keeps two buttons acting as one choice: Create makes them, InitBitmaps and Place give them their
 * look and position, and Show and Press keep exactly one checked. The mode itself lives with the
 * caller, who passes it in.
 */
#include "panes/tick/MarketButtonPair.h"

#include "base/ColorSet.h"

#include <algorithm>

namespace {

const UINT kBitmaps[2] = {7620, 7686};
const int kWidths[2] = {32, 64};
const int kGap = 4;
const int kHeight = 16;

} // namespace

BOOL CMarketButtonPair::Create(CWnd* pParent, UINT nFirstID)
{
    const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_GROUP | BS_CENTER;
    for (int i = 0; i < 2; ++i) {
        // The rectangle is empty, so even with WS_VISIBLE nothing can be seen before Place gives
        // the button a size.
        if (!m_btn[i].Create("", dwStyle, CRect(), pParent, nFirstID + static_cast<UINT>(i)))
            return FALSE;
        m_btn[i].SetXButtonStyle(2, TRUE);
    }
    return TRUE;
}

void CMarketButtonPair::InitBitmaps(CColorSet* pColors)
{
    int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    // The style is an offset from each base bitmap: style 2 loads 7622 and 7688, style 7 falls
    // back to 7623 and 7689, and a negative style counts as 0.
    if (nStyle > 5)
        nStyle = 3;
    nStyle = std::max(nStyle, 0);
    for (int i = 0; i < 2; ++i)
        if (m_btn[i].GetSafeHwnd() != NULL)
            m_btn[i].InitBitmap(kBitmaps[i] + static_cast<UINT>(nStyle), CSize(kWidths[i], kHeight), 0);
}

void CMarketButtonPair::Show(BOOL bShow, int nMode)
{
    for (CMUTwoStateBtn& button : m_btn)
        if (button.GetSafeHwnd() != NULL)
            button.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    if (bShow) {
        m_btn[0].SetCheck(nMode != 2 ? 1 : 0);
        m_btn[1].SetCheck(nMode == 2 ? 1 : 0);
    }
}

void CMarketButtonPair::Place(int x, int nTop, int nHeight)
{
    for (int i = 0; i < 2; ++i) {
        if (m_btn[i].GetSafeHwnd() != NULL)
            m_btn[i].MoveWindow(x, nTop, kWidths[i], nHeight, FALSE);
        // From x = 10 the buttons start at 10 and 46.
        x += kWidths[i] + kGap;
    }
}

BOOL CMarketButtonPair::Press(int* pnMode, int nMode)
{
    if (!Exists() || *pnMode == nMode)
        return FALSE;
    *pnMode = nMode;
    Show(TRUE, nMode);
    return TRUE;
}
