#include "panes/news/NewsListWndBase.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "base/ScrollParams.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/ModeData.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

const UINT kHoverTimerMs = 300;
const int kTipLength = 79;

CString TrimmedTitle(const NewsHeadline& headline, BOOL bLeft)
{
    CString strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle));
    strTitle.TrimRight();
    if (bLeft)
        strTitle.TrimLeft();
    return strTitle;
}

} // namespace

BEGIN_MESSAGE_MAP(CNewsListWndBase, CTableWndBase)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_SHOWWINDOW()
    ON_WM_MOUSEMOVE()
    ON_WM_SETCURSOR()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CNewsListWndBase::CNewsListWndBase()
{
    memset(&m_remSelected, 0, sizeof(m_remSelected));
    memset(&m_remTop, 0, sizeof(m_remTop));
}

CNewsListWndBase::~CNewsListWndBase() = default;

int CNewsListWndBase::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (!CTableWndBase::Create(pParent, rect, nID))
        return -1;
    ShowHeader(FALSE);
    return 0;
}

int CNewsListWndBase::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTableWndBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetTimer(TIMER_ID, kHoverTimerMs, NULL);
    EnableToolTips(TRUE);
    return 0;
}

void CNewsListWndBase::OnDestroy()
{
    KillTimer(TIMER_ID);
    CTableWndBase::OnDestroy();
}

void CNewsListWndBase::AddColumn(const CString& strTitle, int nWidth)
{
    CTableWndBase::AddColumn(strTitle, nWidth, TRUE);
}

void CNewsListWndBase::SetColumnWidths(const CUIntArray& arWidth)
{
    for (int i = 0; i < arWidth.GetSize() && i < GetColumnCount(); ++i)
        SetColumnWidth(i, static_cast<int>(arWidth[i]), FALSE);
    RecalcLayout();
}

int CNewsListWndBase::GetTextHeight()
{
    CFont* pFont = TextFontOf(GetSettings(), FALSE);
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return nHeight;
}

void CNewsListWndBase::UpdateRowHeight()
{
    SetRowHeight(GetTextHeight());
}

COLORREF CNewsListWndBase::GetColor(int nIndex, COLORREF crDefault)
{
    CColorSet* pColors = GetColorSetOf(this);
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

BOOL CNewsListWndBase::HasListAndSettings()
{
    return GetNewsList() != NULL && GetSettings() != NULL;
}

void CNewsListWndBase::DrawBackground(CDC* pDC, const RECT* pRect)
{
    pDC->FillSolidRect(pRect, GetColor(20, RGB(0, 0, 0)));
}

void CNewsListWndBase::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    CNewsList* pList = GetNewsList();
    if (nRow < 0 || nRow >= VisibleRows())
        return;
    const int nIndex = m_nTop + nRow;
    const BOOL bExists = pList != NULL && nIndex < pList->GetCount();
    if (!bExists && !StripesEmptyRows())
        return;
    pDC->FillSolidRect(pRowRect, GetColor(StripeColorOf(nIndex), RGB(0, 0, 0)));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

void CNewsListWndBase::DrawCell(int nRow, int nCol, CRect* pCell, CDC* pDC)
{
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(GetColor(21, RGB(192, 192, 192)));
    if (m_nActive == 1 && nRow == m_nSelected - m_nTop)
        pDC->FillSolidRect(pCell, GetColor(204, RGB(0, 0, 128)));
    CNewsList* pList = GetNewsList();
    CModeData* pSettings = GetSettings();
    if (pList == NULL || pSettings == NULL) {
        pDC->SetTextColor(crOld);
        pDC->SetBkMode(nOldMode);
        return;
    }
    CFont* pFont = TextFontOf(pSettings, FALSE);
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const BOOL bHover = nRow == m_nHover;
    if (bHover)
        pDC->SetTextColor(GetColor(202, RGB(255, 255, 0)));
    const int nIndex = m_nTop + nRow;
    NewsHeadline headline;
    const BOOL bExists = pList->GetHeadline(nIndex, &headline);
    const size_t nSlot = static_cast<size_t>(nRow);
    if (nCol == 1 && bExists) {
        pDC->DrawText(FormatDateTime(headline), pCell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
        if (bHover && !TrimmedTitle(headline, TRUE).IsEmpty())
            pDC->FillSolidRect(pCell->left, pCell->bottom - 1, pCell->Width(), 1, GetColor(21, RGB(192, 192, 192)));
        if (nSlot < m_rcTime.size())
            m_rcTime[nSlot] = *pCell;
    } else if (nCol == 2 && bExists) {
        const CString strTitle = TrimmedTitle(headline, TRUE);
        pDC->DrawText(strTitle, pCell, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        CRect rcCalc(*pCell);
        pDC->DrawText(strTitle, &rcCalc, DT_SINGLELINE | DT_CALCRECT | DT_NOPREFIX);
        const int nWidth = std::min(rcCalc.Width(), pCell->Width());
        if (bHover)
            pDC->FillSolidRect(pCell->left, pCell->bottom - 1, nWidth, 1, GetColor(21, RGB(192, 192, 192)));
        if (nSlot < m_rcTitle.size())
            m_rcTitle[nSlot] = CRect(pCell->left, pCell->top, pCell->left + nWidth, pCell->bottom);
    } else {
        if (nCol == 0 && nIndex == m_nSelected && DrawsMarker())
            pDC->DrawText(">>", pCell, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        if (nSlot < m_rcMarker.size())
            m_rcMarker[nSlot].SetRectEmpty();
    }
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

CString CNewsListWndBase::FormatDateTime(const NewsHeadline& headline)
{
    CString strText = "--/-- --:--";
    const CString strDate = NewsFieldText(headline.m_szDate, sizeof(headline.m_szDate));
    const CString strTime = NewsFieldText(headline.m_szTime, sizeof(headline.m_szTime));
    if (strDate.GetLength() >= 8) {
        strText.SetAt(0, strDate[4]);
        strText.SetAt(1, strDate[5]);
        strText.SetAt(3, strDate[6]);
        strText.SetAt(4, strDate[7]);
    }
    if (strTime.GetLength() >= 4) {
        strText.SetAt(6, strTime[0]);
        strText.SetAt(7, strTime[1]);
        strText.SetAt(9, strTime[2]);
        strText.SetAt(10, strTime[3]);
    }
    return strText;
}

void CNewsListWndBase::Repaint(BOOL bNow)
{
    if (GetSafeHwnd() == NULL)
        return;
    Invalidate(TRUE);
    if (bNow) {
        UpdateWindow();
        PopToolTip();
    }
}

void CNewsListWndBase::PopToolTip()
{
    CancelToolTips(FALSE);
}

void CNewsListWndBase::SetSelected(int nIndex)
{
    if (nIndex >= 0)
        m_nSelected = nIndex;
}

void CNewsListWndBase::SetTop(int nIndex)
{
    if (nIndex < 0)
        return;
    m_nTop = nIndex;
    CNewsList* pList = GetNewsList();
    if (pList == NULL)
        memset(&m_remTop, 0, sizeof(m_remTop));
    else
        pList->GetHeadline(nIndex, &m_remTop);
}

void CNewsListWndBase::RememberSelection()
{
    if (CNewsList* pList = GetNewsList())
        pList->GetHeadline(m_nSelected, &m_remSelected);
}

void CNewsListWndBase::SetActive(BOOL bActive)
{
    m_nActive = bActive ? 1 : 0;
    InvalidateRow(m_nSelected - m_nTop, TRUE);
}

int CNewsListWndBase::GetSelectedIndex()
{
    CNewsList* pList = GetNewsList();
    return pList != NULL ? pList->FindHeadline(&m_remSelected) : 0;
}

void CNewsListWndBase::Resync()
{
    CNewsList* pList = GetNewsList();
    if (pList == NULL)
        return;
    if (m_nSelected != 0)
        m_nSelected = std::max(0, pList->FindHeadline(&m_remSelected));
    if (m_nTop != 0)
        m_nTop = std::max(0, pList->FindHeadline(&m_remTop));
}

void CNewsListWndBase::Reset()
{
    m_nSelected = 0;
    m_nTop = 0;
    m_nHover = -1;
    memset(&m_remSelected, 0, sizeof(m_remSelected));
    memset(&m_remTop, 0, sizeof(m_remTop));
    ClearHitRects();
    Repaint(FALSE);
}

void CNewsListWndBase::ForgetHeadlines()
{
    memset(&m_remSelected, 0, sizeof(m_remSelected));
    memset(&m_remTop, 0, sizeof(m_remTop));
    Repaint(FALSE);
}

void CNewsListWndBase::ClearHitRects()
{
    const size_t nRows = static_cast<size_t>(VisibleRows());
    for (std::vector<CRect>* pRects : {&m_rcMarker, &m_rcTime, &m_rcTitle})
        pRects->assign(nRows, CRect(0, 0, 0, 0));
}

void CNewsListWndBase::ResetHitRects()
{
    ClearHitRects();
    Repaint(FALSE);
}

int CNewsListWndBase::HitTestHeadline(CPoint pt) const
{
    for (const std::vector<CRect>* pRects : {&m_rcMarker, &m_rcTime, &m_rcTitle}) {
        for (size_t r = 0; r < pRects->size(); ++r)
            if ((*pRects)[r].PtInRect(pt))
                return m_nTop + static_cast<int>(r);
    }
    return -1;
}

int CNewsListWndBase::HitTestRow(CPoint pt) const
{
    if (GetColumnCount() < 3)
        return -1;
    const CRect rcFirst = GetColumnRect(1);
    const CRect rcLast = GetColumnRect(2);
    const int nHeight = GetRowHeight();
    if (pt.x < rcFirst.left || pt.x >= rcLast.right || pt.y < 0 || nHeight <= 0)
        return -1;
    const int nRow = pt.y / nHeight;
    return nRow < VisibleRows() ? nRow : -1;
}

BOOL CNewsListWndBase::Navigate(int nCommand, int nPos)
{
    CNewsList* pList = GetNewsList();
    if (pList == NULL || GetSettings() == NULL)
        return TRUE;
    const int rows = VisibleRows();
    const int count = pList->GetCount();
    const int nOldSel = m_nSelected;
    const int sel = m_nSelected;
    const int top = m_nTop;
    BOOL bResult = TRUE;
    switch (nCommand) {
    case 1:
        if (sel == 0 && top > 0) {
            SetTop(0);
            Repaint(TRUE);
        } else if (sel > 0) {
            SetSelected(sel - 1);
            if (sel < top) {
                SetTop(sel - 1);
                Repaint(TRUE);
            } else if (sel >= top + rows) {
                SetTop(std::max(0, sel - rows));
                Repaint(TRUE);
            } else if (sel == top) {
                InvalidateRow(sel - top, TRUE);
                if (top > 0)
                    SetTop(top - 1);
                Repaint(TRUE);
            } else {
                InvalidateRow(sel - top, TRUE);
                InvalidateRow(sel - 1 - top, TRUE);
                PopToolTip();
            }
        }
        break;
    case 2:
        if (sel == count - 1 && sel > top + rows) {
            SetTop(std::max(0, count - rows));
            Repaint(TRUE);
        } else if (sel < count - 1) {
            SetSelected(sel + 1);
            if (sel < top) {
                SetTop(sel + 1);
                Repaint(TRUE);
            } else if (sel >= top + rows) {
                SetTop(std::max(0, sel - rows + 2));
                Repaint(TRUE);
            } else if (sel == top + rows - 1) {
                InvalidateRow(sel - top, TRUE);
                SetTop(top + 1);
                Repaint(TRUE);
            } else {
                InvalidateRow(sel - top, TRUE);
                InvalidateRow(sel + 1 - top, TRUE);
                PopToolTip();
            }
        }
        break;
    case 3:
        SetTop(std::max(0, top - rows));
        Repaint(FALSE);
        break;
    case 4:
        if (count - (top + rows) >= rows)
            SetTop(top + rows);
        else
            SetTop(count < rows ? 0 : count - rows);
        Repaint(FALSE);
        break;
    case 5: {
        const int c = sel - rows;
        SetTop(std::max(0, c));
        SetSelected(std::max(0, c));
        Repaint(FALSE);
        break;
    }
    case 6: {
        const int c = sel + rows;
        if (count - c >= rows) {
            SetTop(c);
            SetSelected(c);
        } else if (count < rows) {
            SetTop(0);
            SetSelected(std::max(0, count - 1));
        } else {
            SetTop(count - rows);
            SetSelected(c < count ? c : count - 1);
        }
        Repaint(FALSE);
        break;
    }
    case 7:
        if (top > 0) {
            SetTop(top - 1);
            Repaint(TRUE);
        } else {
            SetTop(0);
        }
        break;
    case 8:
        if (count - (top + 1) >= rows) {
            SetTop(top + 1);
            Repaint(TRUE);
        } else {
            SetTop(count < rows ? 0 : count - rows);
        }
        break;
    case 9:
        if (nPos >= 0) {
            int t = nPos;
            if (count - rows > 0 && t > count - rows)
                t = count - rows;
            SetTop(t);
            PopToolTip();
            Repaint(FALSE);
        }
        break;
    case 10:
        if (top > 0) {
            SetTop(top + 1);
            bResult = FALSE;
        } else if (sel == 0) {
            Repaint(TRUE);
        } else if (count > rows) {
            SetTop(1);
            bResult = FALSE;
        } else if (sel < rows - 1) {
            InvalidateRow(sel, TRUE);
            SetSelected(sel + 1);
            InvalidateRow(sel + 1, TRUE);
            Repaint(FALSE);
        } else {
            SetTop(1);
            bResult = FALSE;
        }
        break;
    case 11:
        SetTop(0);
        SetSelected(0);
        Repaint(FALSE);
        PopToolTip();
        break;
    default:
        break;
    }
    AfterNavigate(nCommand, nOldSel);
    RememberSelection();
    return bResult;
}

void CNewsListWndBase::OnHeadlinesAdded(CNewsList*)
{
    if (!Navigate(10, 0))
        return;
    UpdateWindow();
    CNewsList* pList = GetNewsList();
    if (m_nTop == 0 || (pList != NULL && pList->GetCount() < VisibleRows()))
        PopToolTip();
}

void CNewsListWndBase::FitTopToHeight(int, int cy)
{
    CNewsList* pList = GetNewsList();
    const int count = pList != NULL ? pList->GetCount() : 0;
    const int rows = RowFromY(cy);
    if (count - m_nTop < rows)
        SetTop(count < rows ? 0 : count - rows);
    else if (rows > 0 && m_nSelected - m_nTop >= rows)
        SetTop(m_nSelected - rows + 1);
    Repaint(FALSE);
}

void CNewsListWndBase::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    Repaint(FALSE);
    FitTopToHeight(cx, cy);
    ClearHitRects();
}

void CNewsListWndBase::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CTableWndBase::OnShowWindow(bShow, nStatus);
    if (bShow)
        ClearHitRects();
}

void CNewsListWndBase::UpdateHover(CPoint point)
{
    const int nHit = HitTestHeadline(point);
    const int nHover = nHit >= 0 ? nHit - m_nTop : -1;
    if (nHover == m_nHover)
        return;
    const int nOld = m_nHover;
    m_nHover = nHover;
    if (nOld >= 0)
        InvalidateRow(nOld, TRUE);
    if (nHover >= 0)
        InvalidateRow(nHover, TRUE);
    UpdateWindow();
}

void CNewsListWndBase::OnMouseMove(UINT nFlags, CPoint point)
{
    UpdateHover(point);
    CTableWndBase::OnMouseMove(nFlags, point);
}

BOOL CNewsListWndBase::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UpdateHover(point);
    return CTableWndBase::OnSetCursor(pWnd, nHitTest, message);
}

void CNewsListWndBase::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TIMER_ID) {
        CTableWndBase::OnTimer(nIDEvent);
        return;
    }
    if (m_nHover < 0)
        return;
    CPoint point;
    ::GetCursorPos(&point);
    if (::WindowFromPoint(point) == m_hWnd)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int h = GetRowHeight();
    InvalidateRect(CRect(0, h * m_nHover, rcClient.right, h * (m_nHover + 1)), TRUE);
    m_nHover = -1;
}

void CNewsListWndBase::OnLButtonDown(UINT nFlags, CPoint point)
{
    CNewsList* pList = GetNewsList();
    const int r = HitTestRow(point);
    if (pList != NULL && r >= 0 && m_nTop + r < pList->GetCount()) {
        SetSelected(m_nTop + r);
        Repaint(FALSE);
        OnHeadlineClicked(m_nTop + r);
        AfterClick();
    }
    CTableWndBase::OnLButtonDown(nFlags, point);
}

void CNewsListWndBase::OpenInPopup(int nIndex)
{
    CNewsList* pList = GetNewsList();
    if (pList == NULL || !pList->GetHeadline(nIndex, &m_remSelected))
        return;
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (pBar != NULL && pBar->ShowNewsItem(m_remSelected, BuildSymbolLinks(nIndex)))
        pFrame->ShowBar(pBar, TRUE);
}

CString CNewsListWndBase::BuildSymbolLinks(int nIndex)
{
    CNewsList* pList = GetNewsList();
    const CNewsItem* pItem = pList != NULL ? pList->GetItem(nIndex) : NULL;
    return pItem != NULL ? BuildNewsSymbolLinks(pItem->m_strSymbols) : CString();
}

CString CNewsListWndBase::BuildToolTipText(int nIndex)
{
    NewsHeadline headline;
    CNewsList* pList = GetNewsList();
    if (pList == NULL || !pList->GetHeadline(nIndex, &headline))
        return CString();
    CString strText = FormatDateTime(headline) + " " + TrimmedTitle(headline, FALSE);
    return strText.GetLength() > kTipLength ? strText.Left(kTipLength) : strText;
}

INT_PTR CNewsListWndBase::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    auto* pThis = const_cast<CNewsListWndBase*>(this);
    CNewsList* pList = pThis->GetNewsList();
    const int i = HitTestHeadline(point);
    if (pList == NULL || i < 0 || i >= pList->GetCount())
        return -1;
    if (pTI != NULL) {
        CRect rcClient;
        GetClientRect(&rcClient);
        const int h = GetRowHeight();
        pTI->hwnd = m_hWnd;
        pTI->uId = static_cast<UINT_PTR>(i);
        pTI->rect = CRect(GetColumnRect(1).left, (i - m_nTop) * h, GetColumnRect(2).right, (i - m_nTop + 1) * h);
        pTI->lpszText = LPSTR_TEXTCALLBACK;
    }
    return i;
}

BOOL CNewsListWndBase::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    int nIndex = static_cast<int>(pNMHDR->idFrom);
    if (pNMHDR->code == TTN_NEEDTEXTA) {
        auto* pTip = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        if ((pTip->uFlags & TTF_IDISHWND) != 0)
            nIndex = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
        strncpy(pTip->szText, BuildToolTipText(nIndex), sizeof(pTip->szText) - 1);
        pTip->szText[sizeof(pTip->szText) - 1] = '\0';
    } else {
        auto* pTip = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        if ((pTip->uFlags & TTF_IDISHWND) != 0)
            nIndex = ::GetDlgCtrlID(reinterpret_cast<HWND>(pNMHDR->idFrom));
        ::MultiByteToWideChar(CP_ACP, 0, BuildToolTipText(nIndex), -1, pTip->szText, 80);
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

void CNewsListWndBase::SetScrollBarInfo(CFlatScrollbar& bar, int nMin, int nMax, int nPos, int nPage)
{
    SCROLLINFO info = ScrollParamsInfo(nMin, nMax, nPos, nPage);
    if (bar.GetSafeHwnd() != NULL)
        bar.SetScrollInfo(&info, TRUE);
}

void CNewsListWndBase::SyncScrollBar(CFlatScrollbar& bar)
{
    if (CNewsList* pList = GetNewsList())
        SetScrollBarInfo(bar, 0, pList->GetCount() - 1, m_nTop, VisibleRows());
}

void CNewsListWndBase::WheelToLines(CWnd* pOwner, short zDelta)
{
    CNewsList* pList = GetNewsList();
    if (pList == NULL || pList->GetCount() < VisibleRows())
        return;
    const int n = zDelta / WHEEL_DELTA;
    for (int i = 0; i < std::abs(n); ++i)
        pOwner->SendMessage(WM_VSCROLL, n > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

int CNewsListWndBase::ColorStyleOf(CWnd* pWnd)
{
    CColorSet* pColors = GetColorSetOf(pWnd);
    return pColors != NULL ? pColors->GetStyle() : 0;
}

CFont* CNewsListWndBase::TextFontOf(CModeData* pSettings, BOOL bLarger)
{
    if (pSettings == NULL)
        return NULL;
    if (CFont* pFont = bLarger ? pSettings->GetLargerFont(0) : pSettings->GetFont(0))
        return pFont;
    CFontRef* pRef = NULL;
    CFontMgr2* pFonts = GetFontMgr2();
    return pFonts != NULL && pFonts->GetFontRef(0, "", 0, &pRef) && pRef != NULL ? pRef->GetFont() : NULL;
}

void CNewsListWndBase::PlaceWindow(CWnd* pWnd, int x, int y, int cx, int cy)
{
    if (pWnd == NULL || pWnd->GetSafeHwnd() == NULL)
        return;
    CRect rc;
    pWnd->GetWindowRect(&rc);
    if (CWnd* pParent = pWnd->GetParent())
        pParent->ScreenToClient(&rc);
    if (rc != CRect(x, y, x + cx, y + cy))
        pWnd->MoveWindow(x, y, cx, cy);
}
