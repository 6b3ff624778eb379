/*
 * Measures and draws a caption through the paint manager and ignores clicks, so pressing it runs
 * nothing.
 */
#include "platform/kit/XTPControlStatic.h"

#include "platform/kit/XTPPaintManager.h"
#include "platform/mfc/DC.h"

IMPLEMENT_DYNCREATE(CXTPControlStatic, CXTPControl)

CXTPControlStatic::CXTPControlStatic()
{
    m_controlType = xtpControlLabel;
}

CSize CXTPControlStatic::GetSize(CDC* pDC)
{
    CSize size = GetPaintManager()->DrawControlText(pDC, this, CRect(0, 0, 0, 0), FALSE, FALSE, FALSE, FALSE);
    // Text of 40 by 13 gives 46 by 22: the margin makes 19, raised to the least height.
    return CSize(size.cx + 6, std::max<int>(size.cy + 6, 22));
}

void CXTPControlStatic::Draw(CDC* pDC)
{
    CRect rc = GetRect();
    GetPaintManager()->DrawControlText(pDC, this, rc, TRUE, FALSE, TRUE, FALSE);
}

void CXTPControlStatic::OnClick(BOOL bKeyboard, CPoint pt)
{
    (void)bKeyboard;
    (void)pt;
}
