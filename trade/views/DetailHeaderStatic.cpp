/*
 * Paints a side badge at the left and up to four text lines beside it. SetContent and SetLastLine
 * store the side and the texts, and OnPaint reads them afresh each time. Each line is placed
 * relative to the last one drawn, so empty lines take no room.
 */
#include "trade/views/DetailHeaderStatic.h"

#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"

BEGIN_MESSAGE_MAP(CDetailHeaderStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
const int kBadgeWidth = 32;
const int kGap = 6;
const UINT kBadgeFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
}

void CDetailHeaderStatic::SetContent(int nSide, CString strLine0, CString strLine1, CString strLine2,
    CString strLine3, BOOL bClearEmpty)
{
    if (nSide != 'N' || bClearEmpty)
        m_nSide = nSide;
    const CString* pLines[] = { &strLine0, &strLine1, &strLine2, &strLine3 };
    for (int i = 0; i < 4; ++i)
        if (!pLines[i]->IsEmpty() || bClearEmpty)
            m_strLine[i] = *pLines[i];
}

void CDetailHeaderStatic::SetLastLine(CString strText)
{
    m_strLine[3] = strText;
    // Before the window exists the text is just stored, and the first paint picks it up.
    if (GetSafeHwnd() != NULL)
        Invalidate(TRUE);
}

void CDetailHeaderStatic::PaintBadge(CDC& dc, const CRect& rcBadge)
{
    const int nOuter = m_nSide == 'B' ? 0 : m_nSide == 'S' ? 1 : 5;
    const int nInner = m_nSide == 'B' ? 2 : m_nSide == 'S' ? 3 : 6;
    const COLORREF clrOuter = GetColor(nOuter);
    const COLORREF clrOldText = dc.SetTextColor(clrOuter);
    // FillSolidRect changes the DC's background colour, so it is saved here and put back at the
    // end.
    const COLORREF clrOldBack = dc.GetBkColor();
    const CString strWord = CStrUtil::LoadResourceString(m_nSide == 'B' ? 37143 : m_nSide == 'S' ? 37144 : 37142);
    LOGFONT lf {};
    // Starting from the current font keeps its face and character set; only the size and weight
    // are replaced.
    if (CFont* pCurrent = dc.GetCurrentFont())
        pCurrent->GetLogFont(&lf);
    lf.lfHeight = -27;
    lf.lfWidth = -14;
    lf.lfWeight = 800;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* pOld = dc.SelectObject(&font);
    // One wide character sets the box's width, so the badge follows the font actually chosen.
    const int nWidth = dc.GetTextExtent("國").cx;
    CRect rcBox(rcBadge.left, rcBadge.top, rcBadge.left + nWidth + kGap, rcBadge.bottom);
    dc.FillSolidRect(&rcBox, clrOuter);
    // The second fill is 2 pixels smaller on each side, which leaves the first one visible as a
    // frame.
    rcBox.DeflateRect(2, 2);
    dc.FillSolidRect(&rcBox, GetColor(nInner));
    dc.SetBkMode(TRANSPARENT);
    // The word's two characters, one above the other.
    const int nHalf = rcBox.Height() / 2;
    CRect rcHalf(rcBox.left, rcBox.top, rcBox.right, rcBox.top + nHalf);
    // Counted in bytes, three to a character as in UTF-8: a six-byte word splits 3 + 3, and one of
    // three bytes or fewer goes wholly into the upper half.
    const int nFirst = strWord.GetLength() >= 3 ? 3 : strWord.GetLength();
    dc.DrawText(strWord.Left(nFirst), &rcHalf, kBadgeFormat);
    rcHalf.OffsetRect(0, nHalf);
    dc.DrawText(strWord.Mid(nFirst), &rcHalf, kBadgeFormat);
    // The local font must leave the DC before its destructor deletes it.
    dc.SelectObject(pOld);
    dc.SetTextColor(clrOldText);
    dc.SetBkColor(clrOldBack);
}

void CDetailHeaderStatic::OnPaint()
{
    CPaintDC paint(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    CXTMemDC dc(&paint, rcClient);
    CFont* pOldFont = dc.SelectObject(GetParent() != NULL ? GetParent()->GetFont() : GetFont());
    dc.SetBkMode(TRANSPARENT);
    PaintBadge(dc, CRect(rcClient.left, rcClient.top, rcClient.left + kBadgeWidth, rcClient.bottom));
    const CRect rcText(rcClient.left + kBadgeWidth, rcClient.top, rcClient.right, rcClient.bottom);
    // An empty rectangle at the text's top left, so the first line drawn has something to be
    // placed against.
    CRect rcLast(rcText.left, rcText.top, rcText.left, rcText.top);
    for (int i = 0; i < 4; ++i) {
        if (m_strLine[i].IsEmpty())
            continue;
        const CSize size = dc.GetTextExtent(m_strLine[i]);
        CRect rc;
        UINT nFormat = DT_SINGLELINE | DT_VCENTER;
        if (i == 0) {
            rc = CRect(rcText.left + kGap, rcText.top, rcText.left + kGap + size.cx, rcText.top + size.cy);
        } else if (i == 1) {
            rc = CRect(rcLast.right + kGap, rcText.top, rcText.right, rcText.top + size.cy);
            nFormat |= DT_RIGHT;
        } else {
            rc = CRect(rcText.left + kGap, rcLast.bottom + kGap, rcText.left + kGap + size.cx,
                rcLast.bottom + kGap + size.cy);
        }
        dc.DrawText(m_strLine[i], &rc, nFormat);
        rcLast = rc;
    }
    dc.SelectObject(pOldFont);
}
