/*
 * Handles the footer, scrolling, presses, focus and font of the variant-3 ladder grid. What
 * concerns the ladder goes to the parent as a message: sent when the grid needs the effect before
 * it goes on, posted when it can wait. Whether the ladder is locked is asked of the parent each
 * time, and that answer decides both which row a place shows and whether a scroll must first
 * report to the parent.
 */
#include "trade/quicktrade/QTMutReportCtrl3.h"

#include "trade/quicktrade/QTLadderHost.h"
#include "trade/viewbase/QTReportItemText.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CQTMutReportCtrl3, CQTMutReportCtrl)

namespace {

// SetLockButton and OnLock reach the lock as button 2, so it must stay third.
const QTFOOTERBUTTON kFooterButtons[5] = {
    {QT_IDC_CANCELBUYS, 60510}, {QT_IDC_BUYMARKET, 60525}, {QT_IDC_LOCK, 59687}, {QT_IDC_SELLMARKET, 60526},
    {QT_IDC_CANCELSELLS, 60513}};
const int kRowsPerNotch = 3;

const COLUMNDESC kColumns[QT_LADDER_COLUMNS] = {CQTLadderHost::LadderColumn(0, 60500, 38),
    CQTLadderHost::LadderColumn(1, 60501, 52), CQTLadderHost::LadderColumn(2, 60507, 52),
    CQTLadderHost::LadderColumn(3, 60503, 61), CQTLadderHost::LadderColumn(4, 60508, 52),
    CQTLadderHost::LadderColumn(5, 60505, 52), CQTLadderHost::LadderColumn(6, 60506, 38)};

} // namespace

BEGIN_MESSAGE_MAP(CQTMutReportCtrl3, CQTMutReportCtrl)
    ON_WM_VSCROLL()
    ON_WM_MOUSEWHEEL()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_COMMAND(QT_IDC_LOCK, OnLock)
    ON_COMMAND_RANGE(QT_IDC_BUYATPRICE, QT_IDC_SELLATPRICE, OnTypedPrice)
    ON_MESSAGE(WM_SETFONT, OnSetFont)
END_MESSAGE_MAP()

const COLUMNDESC* CQTMutReportCtrl3::GetColumnTable()
{
    return kColumns;
}

int CQTMutReportCtrl3::FooterButtons(const QTFOOTERBUTTON** ppButtons) const
{
    *ppButtons = kFooterButtons;
    return 5;
}

void CQTMutReportCtrl3::FooterCellRights(int* pRights)
{
    CXTPReportColumns* pColumns = GetColumns();
    // Buttons 0 to 3 end where columns 1 to 4 end, which puts the lock under column 3; the last
    // button runs on to the edge of the footer.
    for (int i = 0; i < 4; ++i)
        pRights[i] = pColumns->GetAt(i + 1)->GetRect().right;
    pRights[4] = m_rcFooterArea.right;
}

void CQTMutReportCtrl3::FitColumns(int nWidth)
{
    int widths[QT_LADDER_COLUMNS];
    for (int i = 0; i < QT_LADDER_COLUMNS; ++i)
        widths[i] = kColumns[i].nWidth;
    ShareColumnWidths(widths, 0, QT_LADDER_COLUMNS - 1, nWidth);
}

int CQTMutReportCtrl3::RowAtPlace(int nPlace, int nTop, int k)
{
    return IsParentLocked() ? PinnedRowAtPlace(nPlace, nTop, k) : nPlace;
}

int CQTMutReportCtrl3::LevelStep(int nColumn) const
{
    // Columns 1 and 2 step the opposite way to the rest: a level step of 2 gives 2 there and -2
    // elsewhere.
    return nColumn == 1 || nColumn == 2 ? m_nLevelStep : -m_nLevelStep;
}

BOOL CQTMutReportCtrl3::IsParentLocked()
{
    auto* pHost = GetSafeHwnd() != NULL ? dynamic_cast<CQTLadderHost*>(GetParent()) : NULL;
    return pHost != NULL && pHost->GetLock();
}

void CQTMutReportCtrl3::SetLockButton(int nState)
{
    CXTButton& lock = GetFooterButton(2);
    // Without a button window the state is dropped.
    if (lock.GetSafeHwnd() != NULL)
        lock.SetStateX(nState != 0);
}

int CQTMutReportCtrl3::PageUpTop(int t)
{
    // The old top row becomes the last whole one: from top 20 with 8 rows fitting, the new top is
    // 13 and rows 13 to 20 show.
    const int f = CountFittingRows(t, FALSE);
    return t >= f ? t - f + 1 : 0;
}

int CQTMutReportCtrl3::PageDownTop(int t)
{
    // The last whole row becomes the top: from 20 with 8 rows fitting, 27.
    return t + CountFittingRows(t, TRUE) - 1;
}

int CQTMutReportCtrl3::CountFittingRows(int nFirst, BOOL bDown)
{
    CXTPReportRows* pRows = GetRows();
    const int nCount = pRows->GetCount();
    const int nWidth = GetReportHeader() != NULL ? GetReportHeader()->GetWidth() : 0;
    int y = m_rcReportArea.top;
    for (int s = nFirst; s >= 0 && s < nCount; s += bDown ? 1 : -1) {
        y += pRows->GetAt(s)->GetHeight(NULL, nWidth);
        // A row ending exactly on the bottom edge still fits, and a first row too high for the
        // area counts as one.
        if (y > m_rcReportArea.bottom)
            return s == nFirst ? 1 : std::abs(s - nFirst);
    }
    return bDown ? nCount - nFirst : nFirst;
}

void CQTMutReportCtrl3::Scroll(UINT nSBCode, BOOL bWheel)
{
    // Sent, not posted, so that the parent has handled the command before the top row is read
    // below.
    if (IsParentLocked() && GetParent() != NULL)
        GetParent()->SendMessage(WM_QT_LADDER_COMMAND, QT_IDC_LOCK, 0);
    const int t = GetTopRowIndex();
    int nWanted = t;
    const int n = ScrollTarget(nSBCode, t, &nWanted);
    if (n < 0)
        return;
    SetTopRow(n);
    // The parent gets the signed distance asked for: a scroll from 10 to 7 passes -3.
    if (!bWheel)
        PostToParent(WM_QT_LADDER_REFRESH, static_cast<WPARAM>(n - t));
}

void CQTMutReportCtrl3::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    Scroll(nSBCode, FALSE);
}

BOOL CQTMutReportCtrl3::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (!m_bScrollEnabled)
        return FALSE;
    if (!m_bVScrollBarVisible)
        return static_cast<BOOL>(Default());
    // One notch of 120 gives three rows, and 40 is the smallest delta that moves a row. Each row
    // is a scroll step of its own.
    const int n = zDelta * kRowsPerNotch / WHEEL_DELTA;
    for (int i = 0; i < std::abs(n); ++i)
        Scroll(n > 0 ? SB_LINEUP : SB_LINEDOWN, TRUE);
    CPoint ptClient = pt;
    ScreenToClient(&ptClient);
    // The rows have moved under a still pointer, so the hover is worked out again at once, and
    // once more from the message queue.
    CQTLadderGrid::OnMouseMove(nFlags, ptClient);
    PostToParent(WM_QT_LADDER_REFRESH, 0);
    PostMessage(WM_MOUSEMOVE, 0, MAKELPARAM(ptClient.x, ptClient.y));
    return TRUE;
}

void CQTMutReportCtrl3::OnLButtonDown(UINT nFlags, CPoint point)
{
    CXTPReportRow* pRow = HitTestDrawn(point);
    CXTPReportColumn* pColumn = NULL;
    CXTPReportRecordItem* pItem = pRow != NULL ? pRow->HitTest(point, NULL, &pColumn) : NULL;
    // A press on any text cell of the row fills the box, not just one on the price; the summary
    // row leaves it as it was.
    if (pItem != NULL && pItem->IsKindOf(RUNTIME_CLASS(CQTReportItemText)) && !IsSummaryRow(pRow->GetIndex())) {
        CXTPReportRecordItem* pPrice = pRow->GetRecord()->GetItem(QT_PRICE_COLUMN);
        if (pPrice != NULL && m_editPrice.GetSafeHwnd() != NULL)
            m_editPrice.SetWindowText(pPrice->GetCaption(NULL));
    }
    CQTLadderGrid::OnLButtonDown(nFlags, point);
    m_bButtonDown = TRUE;
    // With the capture held, a release outside the grid still arrives here.
    SetCapture();
}

void CQTMutReportCtrl3::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetCapture() == this)
        ReleaseCapture();
    // A release whose press did not reach this grid must not go on to the base handler.
    if (!m_bButtonDown)
        return;
    m_bButtonDown = FALSE;
    CQTLadderGrid::OnLButtonUp(nFlags, point);
}

void CQTMutReportCtrl3::OnSetFocus(CWnd* pOldWnd)
{
    CQTMutReportCtrl::OnSetFocus(pOldWnd);
    if (GetParent() != NULL)
        GetParent()->Invalidate();
}

void CQTMutReportCtrl3::OnKillFocus(CWnd* pNewWnd)
{
    CQTLadderGrid::OnKillFocus(pNewWnd);
    if (GetParent() != NULL)
        GetParent()->Invalidate();
}

void CQTMutReportCtrl3::OnLock()
{
    CXTButton& lock = GetFooterButton(2);
    // The button shows its new state at once; the parent handles the command later.
    lock.SetStateX(!lock.GetStateX());
    PostToParent(WM_QT_LADDER_COMMAND, QT_IDC_LOCK);
}

void CQTMutReportCtrl3::OnTypedPrice(UINT nID)
{
    OrderAtTypedPrice(nID == QT_IDC_BUYATPRICE ? 0 : 1);
    SetFocus();
}

LRESULT CQTMutReportCtrl3::OnSetFont(WPARAM wParam, LPARAM)
{
    CFont* pFont = CFont::FromHandle(reinterpret_cast<HFONT>(wParam));
    LOGFONT lf;
    if (pFont == NULL || pFont->GetSafeHandle() == NULL || pFont->GetLogFont(&lf) == 0)
        return 0;
    CXTPReportPaintManager* pPaint = GetPaintManager();
    pPaint->SetCaptionFont(lf);
    pPaint->SetTextFont(lf);
    // The caption font must be set before this, since the strips take the header height that
    // follows from it. The layout and the footer are then placed with the new height.
    SetStripHeight(pPaint->GetHeaderHeight());
    AdjustLayout();
    PlaceFooter();
    RedrawControl();
    return 0;
}
