/*
 * Paints the broker queue in its two displays and answers the tooltips of the grid. DrawContent
 * and Print both end in DrawWindow, which draws the two side titles, then the grid or the list,
 * then the frame. While the grid is drawn, DrawSide leaves one record in m_tips for each cell that
 * has a name entry, and the tip methods find a cell again by its rectangle. Tips therefore depend
 * on the last grid drawing: change the cells or the records and the two must stay in step.
 */
#include "panes/tick/TickHKBrokerWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "pages/windows/ToolTipText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Slots of the colour set, resolved through GetColor; they are not colour values themselves.
const int kBackColor = 20;
const int kTextColor = 21;
const int kBidColor = 365;
const int kAskColor = 366;
const UINT kBidTitle = 42155;
const UINT kAskTitle = 42156;

} // namespace

void CTickHKBrokerWnd::DrawContent(CDC* pDC)
{
    PaintClipBox(pDC, [this](CDC* pDraw) {
        // Both displays add this offset to a row number to find their entry, so it is fetched
        // before DrawWindow runs.
        m_nScrollPos = m_wndScrollBar.GetScrollPos();
        // A reload shows the rows from the top.
        if (IsDataChanged()) {
            UpdateScrollBar();
            PositionButton();
            ClearDataChanged();
        }
        DrawWindow(pDraw);
    });
}

void CTickHKBrokerWnd::DrawWindow(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    DrawHeader(pDC);
    if (m_nDisplayMode == kGridDisplay)
        DrawData(pDC);
    else
        DrawListData(pDC);
    // Drawn last, so the frame lies over whatever the titles and cells have painted.
    DrawTabFrame(pDC, &rcClient);
}

void CTickHKBrokerWnd::Print(CDC* pDC, int nScale)
{
    if (!PrintBackground(pDC))
        return;
    DrawWindow(pDC);
    // Moves the viewport origin to the control's place, lets it print from its own 0,0 and puts
    // the origin back. The first SetViewportOrg is there for its return value, the old origin.
    // With an old x of 50, a control at 200 and a scale of 3, the control prints from 650.
    const auto printAt = [&](CWnd& wnd, const auto& print) {
        if (!::IsWindow(wnd.GetSafeHwnd()))
            return;
        CRect rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        const CPoint org = pDC->SetViewportOrg(0, 0);
        pDC->SetViewportOrg(org.x + rc.left * nScale, org.y + rc.top * nScale);
        print();
        pDC->SetViewportOrg(org.x, org.y);
    };
    printAt(m_btnMenu, [&] { m_btnMenu.Printing(pDC, kButtonBitmap, kIconSize, kIconSize, 0); });
    if (NeedScrollBar())
        printAt(m_wndScrollBar, [&] { m_wndScrollBar.Printing(pDC); });
}

void CTickHKBrokerWnd::DrawTitleCell(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText,
    COLORREF crBack, UINT nFormat)
{
    // DT_NOPREFIX keeps an ampersand in a firm's name as a character instead of underlining the
    // letter after it.
    DrawCellText(pDC, strText, rc, crText, crBack, nFormat | DT_NOPREFIX);
}

void CTickHKBrokerWnd::DrawHeader(CDC* pDC)
{
    CRect rcBid;
    CRect rcAsk;
    GetSideRects(pDC, &rcBid, &rcAsk);
    CColorSet* pColors = GetColorSetOf(this);
    CFont* pFont = GetFontOfType(0);
    if (pColors == NULL || pFont == NULL)
        return;
    CFontSelectGuard font(pDC, pFont);
    const COLORREF crText = pColors->GetColor(kTextColor);
    DrawTitleCell(pDC, LoadResString(kBidTitle), rcBid, crText, pColors->GetColor(kBidColor), DT_CENTER);
    DrawTitleCell(pDC, LoadResString(kAskTitle), rcAsk, crText, pColors->GetColor(kAskColor), DT_CENTER);
}

void CTickHKBrokerWnd::DrawData(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    pDC->SetBkColor(pColors->GetColor(kBackColor));
    CFont* pFont = GetFontOfType(1);
    if (pFont == NULL)
        return;
    // The cells are laid out on demand, when at least one of them is still empty.
    if (HasEmptyCell())
        LayoutGridCells(pDC);
    CFontSelectGuard font(pDC, pFont);
    if (GetRows(0).IsEmpty() && GetRows(1).IsEmpty())
        return;
    // Cleared once before both sides, because a tip id is a position in this list: the bid side's
    // records come first and the ask side's continue the count.
    m_tips.clear();
    const int nLines = GetScrollLineCount();
    DrawSide(pDC, 0, nLines);
    DrawSide(pDC, 1, nLines);
}

void CTickHKBrokerWnd::DrawSide(CDC* pDC, int nSide, int nLines)
{
    const CStringArray& rows = GetRows(nSide);
    const CStringArray& names = GetNames(nSide);
    const CCellGrid& cells = nSide == 0 ? m_aBidCells : m_aAskCells;
    const COLORREF crMarker = GetSetColor(nSide == 0 ? kBidColor : kAskColor);
    const COLORREF crText = GetSetColor(kTextColor);
    for (int c = 0; c < std::min(m_nColumns, static_cast<int>(kColumns)); ++c) {
        for (int r = 0; r < std::min(m_nShownRows, static_cast<int>(kRows)); ++r) {
            // Each column starts nLines entries after the one before it, and the scroll offset
            // moves all columns together. With 12 lines, an offset of 2, column 1 and row 3 the
            // entry is 12 + 2 + 3 = 17. An index past the end finishes the whole side, not just
            // the column.
            const INT_PTR i = static_cast<INT_PTR>(nLines) * c + m_nScrollPos + r;
            if (i >= rows.GetSize())
                return;
            const CString& strRow = rows[i];
            const BOOL bMarker = IsMarkerRow(nSide, i);
            DrawTitleCell(pDC, strRow, cells[r][c], bMarker ? crMarker : crText, 0, DT_LEFT);
            // An entry without a name is drawn all the same but leaves no record, so it has no
            // tip.
            if (i >= names.GetSize())
                continue;
            BrokerTipRecord record;
            record.m_rcCell = cells[r][c];
            // Must be taken before push_back, so that it equals the record's position;
            // OnToolTipText indexes m_tips with it.
            record.m_nIndex = static_cast<int>(m_tips.size());
            record.m_nSide = nSide;
            record.m_nBroker = atoi(strRow);
            record.m_bMarker = bMarker;
            // Copies at most 259 characters; the record starts zeroed, so the last byte still ends
            // a longer name.
            strncpy(record.m_szName, names[i], sizeof(record.m_szName) - 1);
            m_tips.push_back(record);
        }
    }
}

void CTickHKBrokerWnd::DrawListData(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL)
        return;
    pDC->SetBkColor(pColors->GetColor(kBackColor));
    CFont* pDigitFont = GetFontOfType(1);
    CFont* pTextFont = GetFontOfType(0);
    if (pDigitFont == NULL || pTextFont == NULL || (GetRows(0).IsEmpty() && GetRows(1).IsEmpty()))
        return;
    CFontSelectGuard font(pDC, pDigitFont);
    DrawListSide(pDC, 0, pDigitFont, pTextFont);
    DrawListSide(pDC, 1, pDigitFont, pTextFont);
}

void CTickHKBrokerWnd::DrawListSide(CDC* pDC, int nSide, CFont* pDigitFont, CFont* pTextFont)
{
    const CStringArray& rows = GetRows(nSide);
    const CStringArray& names = GetNames(nSide);
    const CCellGrid& cells = nSide == 0 ? m_aBidCells : m_aAskCells;
    const COLORREF crMarker = GetSetColor(nSide == 0 ? kBidColor : kAskColor);
    const COLORREF crText = GetSetColor(kTextColor);
    for (int r = 0; r < std::min(m_nShownRows, static_cast<int>(kRows)); ++r) {
        // The list has one entry a row, so the index is just the row plus the offset. No tip
        // records are made here, since the name stands beside the number.
        const INT_PTR i = static_cast<INT_PTR>(r) + m_nScrollPos;
        if (i >= rows.GetSize())
            continue;
        const BOOL bMarker = IsMarkerRow(nSide, i);
        pDC->SelectObject(pDigitFont);
        DrawTitleCell(pDC, rows[i], cells[r][0], bMarker ? crMarker : crText, 0, DT_LEFT);
        pDC->SelectObject(pTextFont);
        // A marker, or an entry past the end of the names, gets an empty name, but its cell is
        // still passed on for drawing.
        const CString strName = !bMarker && i < names.GetSize() ? names[i] : CString();
        DrawTitleCell(pDC, strName, cells[r][1], crText, 0, DT_LEFT);
    }
}

// Returns the cell's rectangle as the key for the tip lookups, or an empty one for a miss. Cells
// not laid out are empty and contain no point.
CRect CTickHKBrokerWnd::HitTestCell(CPoint point, const CRect& rcClient) const
{
    if (!rcClient.PtInRect(point))
        return CRect();
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            for (const CCellGrid* pCells : {&m_aBidCells, &m_aAskCells})
                if ((*pCells)[r][c].PtInRect(point))
                    return (*pCells)[r][c];
    return CRect();
}

CString CTickHKBrokerWnd::GetTipText(const CRect& rc) const
{
    for (const BrokerTipRecord& record : m_tips)
        if (record.m_rcCell == rc)
            return record.m_szName;
    return CString();
}

// Gives -1 when no record has this rectangle, which is also MFC's answer for "no tool here" in
// OnToolHitTest.
int CTickHKBrokerWnd::GetTipId(const CRect& rc) const
{
    int nId = -1;
    for (const BrokerTipRecord& record : m_tips)
        if (record.m_rcCell == rc)
            nId = record.m_nIndex;
    return nId;
}

BOOL CTickHKBrokerWnd::IsTipShown(const BrokerTipRecord& record) const
{
    return (record.m_nSide == 0 || record.m_nSide == 1) && !record.m_bMarker && record.m_szName[0] != '\0';
}

INT_PTR CTickHKBrokerWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    CRect rcClient;
    GetClientRect(&rcClient);
    const CRect rcCell = HitTestCell(point, rcClient);
    const int nId = GetTipId(rcCell);
    if (nId >= 0 && !GetTipText(rcCell).IsEmpty() && pTI != NULL) {
        pTI->hwnd = m_hWnd;
        pTI->rect = rcCell;
        pTI->uId = static_cast<UINT_PTR>(nId);
        // The text is not handed over now: the tip control asks for it with a need-text
        // notification, which OnToolTipText answers from the id set above.
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return nId;
}

BOOL CTickHKBrokerWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    if (pNMHDR == NULL)
        return FALSE;
    UINT_PTR nId = pNMHDR->idFrom;
    // The text buffer in front of uFlags is twice as large in the wide structure, so the field
    // lies at another offset and the cast must follow the code.
    const UINT uFlags = pNMHDR->code == TTN_NEEDTEXTW ? reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR)->uFlags
                                                      : reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR)->uFlags;
    // With this flag idFrom holds a window handle, which has to become a control id before it can
    // be compared.
    if ((uFlags & TTF_IDISHWND) != 0)
        nId = static_cast<UINT_PTR>(::GetDlgCtrlID(reinterpret_cast<HWND>(nId)));
    // Checked again here because m_tips may have been rebuilt since the hit test; markers and
    // empty names are turned away too.
    if (nId >= m_tips.size() || !IsTipShown(m_tips[nId]))
        return FALSE;
    FillToolTipText(pNMHDR, m_tips[nId].m_szName);
    *pResult = 0;
    // Brings the tip to the top without moving, sizing or activating it.
    if (pNMHDR->hwndFrom != NULL)
        ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0,
            SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    return TRUE;
}
