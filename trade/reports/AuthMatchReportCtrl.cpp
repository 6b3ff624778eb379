/*
 * Draws and scrolls a report grid and sizes its columns to their contents. The public fitting
 * calls go through Fit, which measures and places the visible columns, lays the control out, and
 * does so once more if the header's width then differs from the report area's. Arrow and paging
 * keys are sent back to the window as scroll messages, so the keyboard and the window's scroll bar
 * share one handler for moving the top row. The parent learns of scrolling through a posted
 * message and of header clicks through a notification.
 */
#include "trade/reports/AuthMatchReportCtrl.h"

#include "outside/muTrade/OrderUtil.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutReportRow.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CAuthMatchReportCtrl, CXTPReportControl)

BEGIN_MESSAGE_MAP(CAuthMatchReportCtrl, CXTPReportControl)
    ON_WM_KEYDOWN()
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

namespace {

// Pixels added to the caption's width when a column has a sort triangle, so that caption and
// triangle fit side by side.
const int kSortTriangleWidth = 27;
const int kResizableMargin = 6;

}

CXTPReportRow* CAuthMatchReportCtrl::CreateRow()
{
    return new CMutReportRow();
}

// Measures in the order given, so result.first[i] belongs to columns[i]. Without columns, records
// or a paint manager the list comes back empty, which FitOnce takes as nothing to do.
std::pair<std::vector<int>, int> CAuthMatchReportCtrl::CalcBestFitWidths(const std::vector<CXTPReportColumn*>& columns)
{
    std::pair<std::vector<int>, int> result { {}, 0 };
    CXTPReportRecords* pRecords = GetRecords();
    CXTPReportPaintManager* pPaintManager = GetPaintManager();
    if (columns.empty() || pRecords == NULL || pPaintManager == NULL)
        return result;
    CClientDC dc(this);
    // Text extents depend on the selected font, so the cells' font has to be in the DC before
    // measuring starts. The old font goes back in before dc is destroyed.
    CFont* pOldFont = dc.SelectObject(pPaintManager->GetTextFont());
    for (CXTPReportColumn* pColumn : columns) {
        int w = pColumn->GetCaptionWidth(&dc);
        if (pColumn->GetIconID() != -1)
            w += pPaintManager->DrawBitmap(NULL, this, CRect(), pColumn->GetIconID()).cx + 2;
        if (pColumn->HasSortTriangle())
            w += kSortTriangleWidth;
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            CXTPReportRecordItem* pItem = pRecords->GetAt(i)->GetItem(pColumn);
            if (pItem == NULL)
                continue;
            const CString strCaption = pItem->GetCaption(pColumn);
            if (!strCaption.IsEmpty())
                w = std::max(w, static_cast<int>(dc.GetTextExtent(COrderUtil::ConvertNumber(strCaption, -1)).cx));
        }
        // A fixed column never reports less than its present width, and a resizable one with
        // nothing to measure keeps its present width instead of shrinking to the bare margin. A
        // fixed column 80 wide whose widest text takes 55 reports 80.
        if (!pColumn->IsResizable() || w == 0)
            w = std::max(w, pColumn->GetWidth());
        if (pColumn->IsResizable()) {
            w += kResizableMargin;
            ++result.second;
        }
        result.first.push_back(w);
    }
    dc.SelectObject(pOldFont);
    return result;
}

void CAuthMatchReportCtrl::FitOnce(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList, BOOL bList)
{
    // Hidden columns stay out of the sum. From here on widths and columns share their indexes, so
    // neither may be reordered alone.
    std::vector<CXTPReportColumn*> columns;
    for (int i = 0; i < GetColumns()->GetCount(); ++i)
        if (GetColumns()->GetAt(i)->IsVisible())
            columns.push_back(GetColumns()->GetAt(i));
    if (columns.empty())
        return;
    auto [widths, nResizable] = CalcBestFitWidths(columns);
    if (widths.empty())
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int nSpare = rcClient.Width();
    for (int w : widths)
        nSpare -= w;
    // Turns an item index into a position in columns; -1 stands for hidden columns and unknown
    // indexes alike.
    auto placeOf = [&](int nItem) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i]->GetItemIndex() == nItem)
                return static_cast<int>(i);
        return -1;
    };
    if (nSpare <= 0) {
        int nOverflow = nSpare;
        for (const auto& [nItem, nMinimum] : shrinkList) {
            const int nPlace = placeOf(nItem);
            if (nPlace < 0) {
                if (!bList)
                    break;
                continue;
            }
            // nOverflow is zero or negative here. With a width of 100, an overflow of -30 and a
            // minimum of 80, r is 70, the column stops at 80 and -10 is carried to the next listed
            // column. With a minimum of 60 the column becomes 70 and the loop ends.
            const int r = widths[static_cast<size_t>(nPlace)] + nOverflow;
            widths[static_cast<size_t>(nPlace)] = std::max(r, nMinimum);
            nOverflow = r - nMinimum;
            if (!bList || nOverflow >= 0)
                break;
        }
    } else if (bSpread && nResizable > 0) {
        // The remainder goes out one pixel at a time from the left, so the shares add up exactly:
        // 11 spare pixels over three columns become 4, 4 and 3.
        const int q = nSpare / nResizable;
        int nRest = nSpare % nResizable;
        for (size_t i = 0; i < columns.size(); ++i) {
            if (!columns[i]->IsResizable())
                continue;
            widths[i] += q + (nRest > 0 ? 1 : 0);
            if (nRest > 0)
                --nRest;
        }
    }
    BeginUpdate();
    // Fixed columns were counted in the sum but are not set.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i]->IsResizable())
            columns[i]->SetWidth(widths[i]);
    // nSpare still holds the width left before any spreading. Both bars are dropped together, and
    // only if the contents leave at least a vertical bar's width free.
    if (m_bVScrollBarVisible && m_bHScrollBarVisible && nSpare >= ::GetSystemMetrics(SM_CXVSCROLL)) {
        EnableScrollBarCtrl(SB_VERT, FALSE);
        EnableScrollBar(SB_VERT, ESB_DISABLE_BOTH);
        m_bVScrollBarVisible = FALSE;
        EnableScrollBarCtrl(SB_HORZ, FALSE);
        EnableScrollBar(SB_HORZ, ESB_DISABLE_BOTH);
        m_bHScrollBarVisible = FALSE;
    }
    EndUpdate();
}

void CAuthMatchReportCtrl::Fit(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList, BOOL bList)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // With an empty client area the whole column width would count as overflow and push the listed
    // columns down to their minimums.
    if (rcClient.IsRectEmpty())
        return;
    FitOnce(bSpread, shrinkList, bList);
    AdjustLayout();
    // A scroll bar that came or went changed the width to fill.
    if (GetReportHeader() != NULL && GetReportHeader()->GetWidth() != GetReportRectangle().Width()) {
        // The second pass is the last one, so a bar that keeps coming and going cannot cause an
        // endless loop.
        FitOnce(bSpread, shrinkList, bList);
        AdjustLayout();
    }
}

void CAuthMatchReportCtrl::AutoFitColumnsList(BOOL bSpread, const std::vector<std::pair<int, int>>& shrinkList)
{
    Fit(bSpread, shrinkList, TRUE);
}

void CAuthMatchReportCtrl::AutoFitColumns(BOOL bSpread, const std::pair<int, int>& shrink)
{
    Fit(bSpread, { shrink }, FALSE);
}

void CAuthMatchReportCtrl::ClearReport()
{
    GetRecords()->RemoveAll();
    GetColumns()->Clear();
    // Everything but size and mask stays zero, so SIF_ALL resets range, page and position
    // together.
    SCROLLINFO info {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    SetScrollInfo(SB_VERT, &info, TRUE);
}

void CAuthMatchReportCtrl::OnDraw(CDC* pDC)
{
    if ((GetExStyle() & WS_EX_RTLREADING) != 0)
        ::SetTextAlign(pDC->GetSafeHdc(), TA_RTLREADING);
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetPaintManager()->GetControlBackColor(this));
    // With any other header type the cast gives NULL, and header, group box and footer are not
    // drawn; the rows still are.
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(GetReportHeader());
    const CRect rcHeaderArea = GetHeaderRect();
    if (pHeader != NULL) {
        // The header is drawn at its full width, shifted by the horizontal scroll offset. With the
        // area at 0, an offset of 120 and a width of 800, it spans -120 to 680.
        const int nLeft = rcHeaderArea.left - GetLeftOffset();
        pHeader->Draw(pDC, CRect(nLeft, rcHeaderArea.top, nLeft + pHeader->GetWidth(), rcHeaderArea.bottom), 0);
        pHeader->DrawGroupByControl(pDC, GetGroupByRect());
    }
    CRect rcRows = GetReportRectangle();
    DrawRows(pDC, rcRows);
    if (pHeader != NULL && GetFooterRect().Height() > 0)
        pHeader->DrawFooter(pDC, GetFooterRect(), GetLeftOffset());
    if (m_nDropPos != -1)
        DrawDropMarker(pDC);
    SetChanged(FALSE);
}

void CAuthMatchReportCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    struct CKeyScroll {
        UINT nKey;
        UINT nMessage;
        UINT nCode;
    };
    static const CKeyScroll s_keys[] = {
        { VK_PRIOR, WM_VSCROLL, SB_PAGEUP },
        { VK_NEXT, WM_VSCROLL, SB_PAGEDOWN },
        { VK_END, WM_VSCROLL, SB_BOTTOM },
        { VK_HOME, WM_VSCROLL, SB_TOP },
        { VK_LEFT, WM_HSCROLL, SB_LINELEFT },
        { VK_UP, WM_VSCROLL, SB_LINEUP },
        { VK_RIGHT, WM_HSCROLL, SB_LINERIGHT },
        { VK_DOWN, WM_VSCROLL, SB_LINEDOWN },
    };
    // The zero last argument reaches OnVScroll as a NULL scroll bar, which selects its own row
    // arithmetic. A key not in the table only gets the default handling.
    for (const CKeyScroll& key : s_keys)
        if (key.nKey == nChar)
            SendMessage(key.nMessage, key.nCode, 0);
    // Not the kit's key handling: the focused row stays.
    Default();
}

// The message is posted, not sent, so the parent handles it after the scroll handler has returned.
void CAuthMatchReportCtrl::TellParentScrolled()
{
    CWnd* pParent = GetParent();
    if (pParent == NULL)
        return;
    pParent->Invalidate(TRUE);
    pParent->PostMessage(WM_REPORT_SCROLLED, 0, 0);
}

void CAuthMatchReportCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // The window's own bar and the key messages arrive with NULL; a separate scroll bar control is
    // left to the kit.
    if (pScrollBar != NULL) {
        CXTPReportControl::OnVScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    SCROLLINFO info {};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(SB_VERT, &info))
        return;
    // Positions are row indexes. With top 95, page 10 and limit 100, a page down stops at 100 and
    // a page up goes to 85.
    const int nTop = GetTopRowIndex();
    const int nPage = static_cast<int>(info.nPage);
    const int nLimit = GetScrollLimit();
    int nNewTop = nTop;
    switch (nSBCode) {
    case SB_LINEUP: nNewTop = std::max(nTop - 1, 0); break;
    case SB_LINEDOWN: nNewTop = std::min(nTop + 1, nLimit); break;
    case SB_PAGEUP: nNewTop = std::max(nTop - nPage, 0); break;
    case SB_PAGEDOWN: nNewTop = std::min(nTop + nPage, nLimit); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: nNewTop = static_cast<int>(nPos); break;
    case SB_TOP: nNewTop = 0; break;
    case SB_BOTTOM: nNewTop = nLimit; break;
    // Other codes, such as the end of a scroll, set the same top row again and still tell the
    // parent.
    default: break;
    }
    SetTopRow(nNewTop);
    TellParentScrolled();
    // Calls CWnd and not the kit's class, whose handler would process the scroll a second time.
    CWnd::OnVScroll(nSBCode, nPos, pScrollBar);
}

BOOL CAuthMatchReportCtrl::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    // The kit scrolls first, so the parent is told once the new position is in place.
    const BOOL bResult = CXTPReportControl::OnMouseWheel(nFlags, zDelta, pt);
    TellParentScrolled();
    return bResult;
}

void CAuthMatchReportCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetSafeHwnd() == NULL)
        return;
    CXTPReportControl::OnLButtonUp(nFlags, point);
    CXTPReportHeader* pHeader = GetReportHeader();
    // The column test uses the button-up point. The code is cast because notification codes are
    // unsigned: -56 travels as 0xFFFFFFC8.
    if (dynamic_cast<CCustomReportHeader*>(pHeader) != NULL && pHeader->HitTest(point) != NULL)
        SendMessageToParent(NULL, NULL, NULL, static_cast<UINT>(NM_REPORT_HEADERCLICKED), NULL);
}
