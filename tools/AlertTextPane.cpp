/*
 * Shows one page of the alert manager's alerts and refetches it whenever the position or the page
 * size calls for it. Two numbers tie the parts together: m_nAlerts, the count last read from the
 * manager, and m_nPage, the rows that fit; row numbers and the scroll range come from them, so the
 * count must be current before rows are filled in. Painting measures the header and hands its
 * columns to the list, which draws its rows by them. The manager and the colour set can both be
 * absent, and the methods that need them then do nothing or fall back.
 */
#include "tools/AlertTextPane.h"

#include "base/TextUtil.h"
#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/tools/ToolPaneBase.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "platform/mfc/ScrollBar.h"
#include "tools/AlertExamineFrame.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CAlertTextPane, CTextPane)

namespace {
const CSize kPaneSize(300, 200);
const int kBandHeight = 24;
const int kTitleIndent = 7;
const int kPaneFontSize = 16;
const int kColorBack = 20;
const int kColorText = 21;
const UINT kTitleText = 64121;
const UINT kNumberCaption = 64122;
const UINT kTimeCaption = 64123;
const UINT kTextCaption = 64124;
const UINT kSecondCaption = 63604;
const UINT kMsgSymbolChanged = 0x601;
const UINT kMsgColorSetChanged = 0x604;
// A frame that would pass the monitor's bottom opens this much higher.
const int kAboveGap = 16;
const UINT kLeftFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_LEFT | DT_NOPREFIX;
const UINT kRightFormat = DT_END_ELLIPSIS | DT_SINGLELINE | DT_BOTTOM | DT_RIGHT | DT_NOPREFIX;

int TextWidth(CDC* pDC, const CString& str)
{
    // DT_CALCRECT only measures, in whatever font the caller has selected into pDC.
    CRect rc;
    pDC->DrawText(str, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    return rc.Width();
}

// An alert's text, or its name when it came without one.
CString AlertText(const SymbolAlertRecord& record)
{
    return record.m_strText.IsEmpty() ? record.m_strAlertName : record.m_strText;
}
} // namespace

BEGIN_MESSAGE_MAP(CAlertTextPane, CTextPane)
    ON_WM_SIZE()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_VSCROLL()
    ON_WM_CTLCOLOR()
    ON_MESSAGE(kMsgSymbolChanged, OnSymbolChanged)
    ON_MESSAGE(kMsgColorSetChanged, OnColorSetChanged)
    ON_MESSAGE(WM_ZUL_ACTIVEPANECHANGE, OnActivePaneChanged)
    ON_UPDATE_COMMAND_UI(ALERT_SCROLL_ID, OnUpdateScroll)
END_MESSAGE_MAP()

CAlertTextPane::~CAlertTextPane()
{
    // The manager must not go on calling a sink that is being destroyed.
    if (IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr())
        pMgr->RemoveSink(this);
}

BOOL CAlertTextPane::Create(CFrameWnd* pFrame, UINT nCaptionID, UINT nBarID, int nColumns, const CFontSetting& font)
{
    // The run-time class decides the kind of frame the pane floats in; Show relies on it when it
    // casts the dock frame.
    if (!CreateIn(pFrame, nCaptionID, nBarID, nColumns, font, RUNTIME_CLASS(CAlertInspectFrame)))
        return FALSE;
    m_pColors = GetColorSetOf(pFrame);
    m_nScrollWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // Every use of the flat scroll bar asks first whether it was made.
    m_scroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, ALERT_SCROLL_ID, 0,
        m_pColors != NULL ? m_pColors->GetStyle() : 0);
    m_sizeDocked = kPaneSize;
    m_sizeCurrent = kPaneSize;
    // No rows fit any layout: the pane falls back to the given font at 15.
    CFontSetting larger = font;
    larger.SetFontSize(kPaneFontSize);
    SetFontAndColumns(larger, 1);
    // Fixed owner drawing gives all rows one height, which lets RowsFor divide by the height of
    // row 0.
    if (m_list.GetSafeHwnd() == NULL
        && !m_list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS, CRect(), this, ALERT_LIST_ID))
        return FALSE;
    // This height replaces the one measured at creation, so rows follow the pane's font size.
    m_list.SetItemHeight(0, static_cast<UINT>(GetFontSize()));
    m_brush.CreateSolidBrush(m_pColors != NULL ? m_pColors->GetColor(kColorBack) : RGB(0, 0, 0));
    return TRUE;
}

int CAlertTextPane::RowsFor(int nHeight)
{
    // Before the list exists, or when it reports no usable height, the font size stands in, which
    // is also the height Create gives the rows.
    int nItem = m_list.GetSafeHwnd() != NULL ? m_list.GetItemHeight(0) : GetFontSize();
    if (nItem <= 0)
        nItem = GetFontSize();
    // Title and header take 48 pixels and one row is held back: a pane 200 high with rows of 16
    // gives 152 / 16 = 9, less 1, so 8. A pane too low for a row gives 0, not a negative count.
    return nItem > 0 ? std::max(0, (nHeight - 2 * kBandHeight) / nItem - 1) : 0;
}

// Adds to what the list already holds, so callers empty it first; m_nAlerts must be read before,
// as Fill numbers the rows from it.
void CAlertTextPane::Fetch(int nFirst, int nCount)
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (pMgr == NULL)
        return;
    SymbolAlertRecordList records;
    pMgr->GetAlerts(this, nFirst, nCount, records);
    Fill(nFirst, records);
}

void CAlertTextPane::Fill(int nFirst, const SymbolAlertRecordList& records)
{
    // Without colours no row could be drawn, so none is added.
    if (m_pColors == NULL || m_list.GetSafeHwnd() == NULL)
        return;
    const COLORREF crText = m_pColors->GetColor(kColorText);
    const COLORREF crBack = m_pColors->GetColor(kColorBack);
    // Each goes on top: the newest ends first, with the highest number.
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i) {
        const SymbolAlertRecord& record = *records[static_cast<size_t>(i)];
        // Position 0 is the newest alert and carries the number m_nAlerts. With 50 alerts and
        // nFirst 10, a page of 8 inserts number 33 first and ends with number 40 on top.
        m_list.AddAlert(m_nAlerts - nFirst - i, record.m_nTime, AlertText(record), record.m_strText2, crText, crBack,
            0);
    }
}

void CAlertTextPane::Refresh()
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (m_pColors == NULL || pMgr == NULL)
        return;
    Clear();
    // The count comes before the fetch, because the row numbers are subtracted from it.
    m_nAlerts = pMgr->GetAlertCount(this);
    Fetch(0, m_nPage);
    AdjustScrollBar(m_sizeCurrent.cx, m_sizeCurrent.cy, m_nAlerts);
}

// Differs from Refresh in reading the new page before the old rows go, and in repainting the whole
// pane, as the header's number column widens with the digits of the count.
void CAlertTextPane::Reload()
{
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (m_pColors == NULL || pMgr == NULL)
        return;
    m_nAlerts = pMgr->GetAlertCount(this);
    SymbolAlertRecordList records;
    pMgr->GetAlerts(this, 0, m_nPage, records);
    Clear();
    Fill(0, records);
    AdjustScrollBar(m_sizeCurrent.cx, m_sizeCurrent.cy, m_nAlerts);
    Invalidate();
}

void CAlertTextPane::MoveTo(const POINT* pt)
{
    CMainFrame* pMain = GetMainFrameOf(m_pDockSite);
    if (pMain == NULL || pt == NULL || m_pDockFrame == NULL || !::IsWindow(m_pDockFrame->GetSafeHwnd()))
        return;
    // Only the first placement sets the default size; later ones keep the size the user has
    // dragged the pane to.
    if (!m_bPlaced) {
        m_sizeDocked = kPaneSize;
        m_sizeCurrent = kPaneSize;
        m_bPlaced = TRUE;
        m_pDockFrame->RecalcLayout();
    }
    CPoint ptFrame(*pt);
    CRect rcMain;
    pMain->GetWindowRect(&rcMain);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    // The limits are those of the monitor the main window is on, not of the point. When the main
    // window touches no monitor this is NULL and the point is used as given.
    HMONITOR hMonitor = ::MonitorFromRect(&rcMain, MONITOR_DEFAULTTONULL);
    if (hMonitor != NULL && ::GetMonitorInfo(hMonitor, &info)) {
        // On a monitor ending at 1080, a pane 200 high asked for at 950 would reach 1150, so it
        // opens at 950 - 216 = 734, above the point.
        if (pt->y + m_sizeCurrent.cy > info.rcMonitor.bottom)
            ptFrame.y = pt->y - (m_sizeCurrent.cy + kAboveGap);
        // Sideways there is no gap: a pane 300 wide asked for at 1800 on a monitor ending at 1920
        // opens at 1500, its right edge on the point.
        if (pt->x + m_sizeCurrent.cx > info.rcMonitor.right)
            ptFrame.x = pt->x - m_sizeCurrent.cx;
    }
    // SWP_NOSIZE makes the two zeros count for nothing, and SWP_NOACTIVATE leaves the focus where
    // the user has it.
    m_pDockFrame->SetWindowPos(NULL, ptFrame.x, ptFrame.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOZORDER);
}

void CAlertTextPane::Show(BOOL bShow)
{
    // The rows go whether the pane is being shown or hidden, so old alerts never flash up when it
    // opens.
    Clear();
    if (m_pDockSite == NULL)
        return;
    if (auto* pFrame = dynamic_cast<CAlertInspectFrame*>(m_pDockFrame))
        pFrame->SetShown(bShow);
    if (!bShow) {
        // Hiding the pane's window reaches OnWindowPosChanged, which drops the symbol and stops
        // the sink.
        m_pDockSite->ShowControlBar(this, FALSE, FALSE);
        return;
    }
    // Shown without delay, so a layout that this sets off has updated m_sizeCurrent before the
    // page size is worked out from it.
    m_pDockSite->ShowControlBar(this, TRUE, FALSE);
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (m_pColors == NULL || pMgr == NULL)
        return;
    m_nPage = RowsFor(m_sizeCurrent.cy);
    m_nAlerts = pMgr->GetAlertCount(this);
    Fetch(0, m_nPage);
    AdjustScrollBar(m_sizeCurrent.cx, m_sizeCurrent.cy, m_nAlerts);
}

// Only the rows go: symbol, title and m_nAlerts stay, so a fetch can refill the list straight
// away.
void CAlertTextPane::Clear()
{
    m_list.ResetAlerts();
}

void CAlertTextPane::SetSymbol(const CString& strSymbol)
{
    m_strSymbol = strSymbol;
    // The exchange is read from the symbol, so the title names it with its code.
    m_strTitle = GetSymbolDisplayNameEx(strSymbol, "", TRUE, TRUE);
    if (::IsWindow(GetSafeHwnd()))
        Invalidate();
}

int CAlertTextPane::AdjustScrollBar(int cx, int cy, int nAlerts)
{
    if (m_scroll.GetSafeHwnd() == NULL)
        return 0;
    // Besides placing the bar this renews m_nPage, which later fetches and scrolling use, so it
    // has to run after a change of height.
    m_nPage = RowsFor(cy);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    // The range includes its end: 50 alerts run from 0 to 49. With none it is still 0 to 0, never
    // negative.
    info.nMax = std::max(nAlerts - 1, 0);
    info.nPage = static_cast<UINT>(m_nPage);
    // The thumb goes back to the top, matching the callers that have just fetched from position 0.
    info.nPos = 0;
    m_scroll.SetScrollInfo(&info, TRUE);
    // With a page of 8, eight alerts give 7 - 0 + 1 = 8 and hide the bar, while nine show it.
    if (info.nMax - info.nMin + 1 <= m_nPage) {
        m_scroll.ShowWindow(SW_HIDE);
        m_scroll.MoveWindow(0, 0, 0, 0);
        return 0;
    }
    const int m = m_nMargin;
    // One and a half margins stay free right, above and below. With a margin of 2 and a height of
    // 200 the bar starts at 51 and is 146 high, ending 3 pixels short of the bottom.
    m_scroll.MoveWindow(cx - m_nScrollWidth - 3 * m / 2, 2 * kBandHeight + 3 * m / 2, m_nScrollWidth,
        cy - 3 * m - 2 * kBandHeight);
    m_scroll.ShowWindow(SW_SHOW);
    Invalidate();
    return m_nScrollWidth;
}

void CAlertTextPane::PlaceBands()
{
    CRect rc;
    GetClientRect(&rc);
    // Title and header are stacked bands of equal height; the header takes its left and right
    // edges from the title, so their texts line up.
    m_rcTitle = CRect(rc.left + kTitleIndent, rc.top, rc.right - 2, rc.top + kBandHeight);
    m_rcHeader = CRect(m_rcTitle.left, m_rcTitle.bottom, m_rcTitle.right, m_rcTitle.bottom + kBandHeight);
    AdjustScrollBar(rc.Width(), rc.Height(), m_nAlerts);
    // The bar's width is left free even while the bar is hidden, so the rows keep their width when
    // it comes and goes.
    if (m_list.GetSafeHwnd() != NULL)
        m_list.MoveWindow(rc.left, m_rcHeader.bottom + 4, rc.right - m_nScrollWidth - 3 * m_nMargin / 2 - rc.left,
            rc.bottom - m_rcHeader.bottom - 4);
    if (m_pColors != NULL && m_scroll.GetSafeHwnd() != NULL)
        m_scroll.ColorSetChange(m_pColors->GetStyle());
    // Paging replaces the rows and does not scroll the list, so the list itself has to stand at
    // its first row.
    if (m_list.GetSafeHwnd() != NULL && m_list.GetCount() > 0)
        m_list.SetTopIndex(0);
    Invalidate();
}

void CAlertTextPane::OnSize(UINT nType, int cx, int cy)
{
    CTextPane::OnSize(nType, cx, cy);
    if (cx > 0 && cy > 0) {
        CClientDC dc(this);
        dc.FillSolidRect(0, 0, cx, cy, ::GetSysColor(COLOR_BTNFACE));
    }
    PlaceBands();
}

void CAlertTextPane::OnWindowPosChanged(WINDOWPOS* pPos)
{
    CTextPane::OnWindowPosChanged(pPos);
    IKWSymbolAlertMgr* pMgr = GetIKWSymbolAlertMgr();
    if (pPos != NULL && (pPos->flags & SWP_HIDEWINDOW) != 0) {
        // Showing again needs the symbol named again.
        m_list.ResetAlerts();
        m_strTitle.Empty();
        m_strSymbol.Empty();
        // Done here and not in Show, so it also happens when the pane's window is hidden by
        // another route.
        if (pMgr != NULL)
            pMgr->StopSink(this);
        return;
    }
    // The count is read again first, since PlaceBands sets the scroll range from it.
    if (pMgr != NULL)
        m_nAlerts = pMgr->GetAlertCount(this);
    PlaceBands();
}

void CAlertTextPane::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    // Only messages from the pane's own bar count; others could carry positions that mean nothing
    // here.
    if (m_scroll.GetSafeHwnd() == NULL || pScrollBar == NULL || pScrollBar->GetSafeHwnd() != m_scroll.GetSafeHwnd())
        return;
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    m_scroll.GetScrollInfo(&info, SIF_ALL);
    const int nOld = info.nPos;
    int p = nOld;
    switch (nSBCode) {
    case SB_THUMBTRACK:
    // While the thumb is dragged nPos is the position itself; the other cases step from the old
    // one.
    case SB_THUMBPOSITION:
        p = static_cast<int>(nPos);
        break;
    case SB_LINEUP:
        p -= 1;
        break;
    case SB_LINEDOWN:
        p += 1;
        break;
    case SB_PAGEUP:
        p -= m_nPage;
        break;
    case SB_PAGEDOWN:
        p += m_nPage;
        break;
    // Codes such as SB_ENDSCROLL ask for no move, so nothing is fetched again.
    default:
        return;
    }
    const int nPage = static_cast<int>(info.nPage);
    int nFirst = p;
    if (p < info.nMin) {
        p = info.nMin;
        nFirst = 0;
    } else if (p + nPage > info.nMax + 1) {
        // Past the end, the last full page is shown: with 50 alerts and a page of 8, a move to 45
        // would need 53, so the thumb goes to 49 - 8 + 1 = 42 and the fetch starts at 50 - 8 = 42.
        p = info.nMax - nPage + 1;
        nFirst = m_nAlerts - m_nPage;
    }
    // Set even when the position is unchanged, so a thumb dragged too far is put back.
    m_scroll.SetScrollPos(p, TRUE);
    // Pushing on at either end would only fetch the same page again and make the list flicker.
    if (p == nOld)
        return;
    m_list.ResetAlerts();
    // The start turns negative when fewer alerts than a page exist, hence the lower bound.
    Fetch(std::max(nFirst, 0), m_nPage);
    m_list.Invalidate();
    // Painting at once keeps the rows in step with the thumb during a drag, instead of waiting for
    // the message queue to empty.
    m_list.UpdateWindow();
}

HBRUSH CAlertTextPane::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    if (nCtlColor != CTLCOLOR_LISTBOX && nCtlColor != CTLCOLOR_DLG && nCtlColor != CTLCOLOR_STATIC)
        return CTextPane::OnCtlColor(pDC, pWnd, nCtlColor);
    // Made anew on each request, so it follows the current colour set. It is a member because the
    // system uses the handle after this returns and does not free it.
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(m_pColors != NULL ? m_pColors->GetColor(kColorBack) : RGB(0, 0, 0));
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

LRESULT CAlertTextPane::OnSymbolChanged(WPARAM, LPARAM)
{
    // The old symbol's rows go at once; this handler fetches nothing in their place.
    Clear();
    return 1;
}

LRESULT CAlertTextPane::OnColorSetChanged(WPARAM, LPARAM)
{
    if (GetParent() == NULL)
        return 0;
    // The pointer is fetched again, not just its colours, as the dock site may now have another
    // set.
    m_pColors = GetColorSetOf(m_pDockSite);
    if (m_pColors == NULL)
        return 0;
    if (m_scroll.GetSafeHwnd() != NULL) {
        m_scroll.ColorSetChange(m_pColors->GetStyle());
        m_scroll.Invalidate();
    }
    // Rows carry their own colours, so those already loaded are recoloured in place without a new
    // fetch.
    m_list.SetAlertColors(m_pColors->GetColor(kColorText), m_pColors->GetColor(kColorBack));
    Invalidate();
    return 0;
}

LRESULT CAlertTextPane::OnActivePaneChanged(WPARAM, LPARAM lParam)
{
    // Goes through the main window, the same way the frame's close does, instead of calling Show
    // directly.
    if (lParam != 0)
        if (CMainFrame* pMain = GetMainFrameOf(m_pDockSite))
            pMain->HideAlertInspector();
    return 0;
}

void CAlertTextPane::OnUpdateScroll(CCmdUI* pCmdUI)
{
    // The bar stays enabled whatever the count; AdjustScrollBar hides it when there is nothing to
    // scroll.
    pCmdUI->Enable(TRUE);
}

CSize CAlertTextPane::CalcDynamicLayout(int nLength, DWORD dwMode)
{
    // Only the floating layout is worked out here; docked ones are left to the base class.
    if ((dwMode & (LM_HORZDOCK | LM_VERTDOCK)) != 0)
        return CTextPane::CalcDynamicLayout(nLength, dwMode);
    if (GetIKWSymbolAlertMgr() == NULL)
        return CSize(0, 0);
    const BOOL bHeight = (dwMode & LM_LENGTHY) != 0;
    if ((dwMode & LM_MRUWIDTH) != 0 || bHeight) {
        // A length within one band, or a negative one, is not a real height and just gets the
        // current size back.
        if (nLength > kBandHeight && m_pColors != NULL && m_scroll.GetSafeHwnd() != NULL
            && m_list.GetSafeHwnd() != NULL) {
            Clear();
            m_nPage = RowsFor(nLength);
            // Rows are fetched while the border is still being dragged, so the list fills as the
            // pane grows; the count is the one last read.
            Fetch(0, m_nPage);
            AdjustScrollBar(m_sizeCurrent.cx, bHeight ? nLength : m_sizeCurrent.cy, m_nAlerts);
            if (bHeight) {
                m_sizeDocked.cy = nLength;
                m_sizeCurrent.cy = nLength;
            }
        }
        return m_sizeCurrent;
    }
    // A new width changes no row count, so it is stored without a fetch.
    if (nLength > 0) {
        m_sizeDocked.cx = nLength;
        m_sizeCurrent.cx = nLength;
    }
    return m_sizeCurrent;
}

void CAlertTextPane::DoPaint(CDC* pDC)
{
    CFont* pFont = GetPaneFont();
    if (pDC == NULL || m_pColors == NULL || pFont == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const COLORREF crBack = m_pColors->GetColor(kColorBack);
    pDC->FillSolidRect(&rc, crBack);
    // The font must be selected before DrawHeader runs, because the column widths are measured in
    // it.
    CFont* pOld = pDC->SelectObject(pFont);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(m_pColors->GetColor(kColorText));
    CString strTitle;
    strTitle.Format("%s \t %s", static_cast<LPCTSTR>(LoadResString(kTitleText)), static_cast<LPCTSTR>(m_strTitle));
    CRect rcTitle = m_rcTitle;
    // The tab between caption and symbol only shows as a gap with DT_EXPANDTABS.
    pDC->DrawText(strTitle, &rcTitle, kLeftFormat | DT_EXPANDTABS);
    DrawHeader(pDC);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
    pDC->SelectObject(pOld);
    // The list gets the font only when it differs, as setting it redraws the list and would do so
    // on every paint.
    if (m_list.GetSafeHwnd() != NULL && m_list.GetFont() != pFont)
        m_list.SetFont(pFont);
}

void CAlertTextPane::DrawHeader(CDC* pDC)
{
    if (m_list.GetSafeHwnd() == NULL || m_scroll.GetSafeHwnd() == NULL || GetIKWSymbolAlertMgr() == NULL)
        return;
    const CRect& band = m_rcHeader;
    const int s = m_nScrollWidth;
    CString strNumber;
    // Four zeros leave room to spare: 50 alerts are measured as 000050, so the column holds
    // numbers of up to six digits.
    strNumber.Format("0000%d", m_nAlerts);
    std::array<CRect, 4> columns;
    CRect& number = columns[0];
    number = CRect(band.left, band.top, band.left + TextWidth(pDC, strNumber), band.bottom);
    // In a very narrow pane the number column is cut off 6 pixels before the space kept for the
    // scroll bar.
    if (band.right - s < number.right)
        number.right = band.right - s - 6;
    columns[1] = CRect(number.right, band.top, number.right + TextWidth(pDC, " 000:00:00"), band.bottom);
    const int nSpace = TextWidth(pDC, " 00");
    const int nTextLeft = columns[1].right + nSpace;
    // The text column is as wide as the longest text loaded since the last reset, so it can change
    // from page to page.
    columns[2] = CRect(nTextLeft, band.top, nTextLeft + TextWidth(pDC, m_list.GetLongestText()), band.bottom);
    // The last column takes what remains up to the scroll bar's space.
    columns[3] = CRect(columns[2].right + nSpace, band.top, band.right - s, band.bottom);
    const UINT captions[] = {kNumberCaption, kTimeCaption, kTextCaption, kSecondCaption};
    for (size_t i = 0; i < columns.size(); ++i) {
        CRect rcCaption = columns[i];
        pDC->DrawText(LoadResString(captions[i]), &rcCaption, i < 2 ? kRightFormat : kLeftFormat);
    }
    pDC->FillSolidRect(band.left, band.bottom - 1, band.Width(), 1, ::GetSysColor(COLOR_BTNSHADOW));
    // The list starts at the pane's left edge, so these horizontal positions hold in its rows
    // unchanged; the list ignores the vertical ones.
    m_list.SetColumns(columns);
}
