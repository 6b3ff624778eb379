/*
 * Lists the records of the SINGLEPRICE_TICKLIST series under one title, with a scroll bar and with
 * pages requested as they come into view. Notifications enter through OnZNDataNotify, which
 * requests data, rebuilds or extends m_aryDisplayRows, and then updates the scroll bar, the column
 * widths and the picture. Rows are held as signed entries that GetRowField decodes, and m_mapRuns
 * numbers neighbouring rows of equal time. It is keyed by those entries, so it has to be rebuilt
 * whenever the rows change. Painting goes from DrawContent or Print through DrawRegion to the
 * table, header and row methods.
 */
#include "panes/level2/TickSingleBAOrderWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontSelectGuard.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/ModeData.h"
#include "panes/level2/TickBAOrderQueueWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

IMPLEMENT_DYNCREATE(CTickSingleBAOrderWnd, RUVBaseWnd)

BEGIN_MESSAGE_MAP(CTickSingleBAOrderWnd, RUVBaseWnd)
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

namespace {

const UINT kTitleString = 62630;
const int kFrameColor = 405;
const int kTitleBack = 399;
const int kTitleText = 406;
const int kBarWidth = 16;
// Taken off the right of the list when room is kept for the scroll bar.
const int kBarReserve = 18;

// A zero price counts as missing too; FindMissingRange uses this to tell which records still have
// to be requested.
BOOL IsMissingPrice(int nPrice)
{
    return nPrice == 0 || nPrice == MU_NOVALUE;
}

// The row entries of array positions nFrom .. nTo - 1 in the order of their sort keys.
std::vector<std::pair<int, int>> SortedPositions(CStockKey* pKey, int nFrom, int nTo)
{
    std::vector<std::pair<int, int>> pairs;
    for (int p = nFrom; p < nTo; ++p)
        pairs.emplace_back(pKey->GetTickField(SINGLEPRICE_TICKLIST, p, MU_FIELD_TICKPOS), p);
    // The pairs compare by sort key first and by array position second, so records with equal keys
    // stay in array order.
    std::stable_sort(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

// Layouts 0 to 4 get time, price and volume in their first three columns, and the remaining places
// are zero. GetLayoutIndex returns 0 throughout, which selects the first of them.
CTickSingleBAOrderWnd::CTickSingleBAOrderWnd()
{
    const int anFields[] = {MU_FIELD_TIME, MU_FIELD_LAST, MU_FIELD_TICKVOL};
    const int anCounts[TS_LAYOUT_COUNT] = {3, 3, 3, 3, 5, 0};
    for (int r = 0; r < TS_LAYOUT_COUNT; ++r) {
        for (int c = 0; c < TS_MAX_COLUMNS; ++c)
            m_aColumnIds[r][c] = r < 5 && c < 3 ? anFields[c] : 0;
        m_anColumnCount[r] = anCounts[r];
    }
}

int CTickSingleBAOrderWnd::GetLayoutIndex(int)
{
    return 0;
}

// Without a symbol the pane stays a candidate; with one, the entitlement for its exchange decides.
BOOL CTickSingleBAOrderWnd::IsRotationCandidate()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return TRUE;
    return CheckExchangeLoginLevel(pKey->GetExchID());
}

BOOL CTickSingleBAOrderWnd::IsTickUpdated(int nKind)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && pKey->IsTickUpdated(nKind);
}

// TRUE says that a request was made, not that new data has arrived.
BOOL CTickSingleBAOrderWnd::UpdateExtraTicks(CStockKey* pKey, BOOL bNeeded)
{
    if (!bNeeded || pKey == NULL)
        return FALSE;
    pKey->UpdateTick(SINGLEPRICE_TICKLIST, 0, 0);
    return TRUE;
}

BOOL CTickSingleBAOrderWnd::HasExtraTicks(CStockAttr*)
{
    return TRUE;
}

// The sign of an entry tells its list. Position p of the single-price list is stored as -(p + 1),
// so that position 0 becomes -1 and differs from entry 0 of the trades list; -5 therefore reads
// position 4.
int CTickSingleBAOrderWnd::GetRowField(int nEntry, int nField)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    return nEntry < 0 ? pKey->GetTickField(SINGLEPRICE_TICKLIST, -nEntry - 1, nField)
                      : pKey->GetTickField(MU_TICKLIST_TRADES, nEntry, nField);
}

int CTickSingleBAOrderWnd::GetRowFieldString(int nEntry, int nField, CString& strText, int nOption)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    return nEntry < 0 ? pKey->GetTickFieldString(SINGLEPRICE_TICKLIST, -nEntry - 1, nField, strText, nOption)
                      : pKey->GetTickFieldString(MU_TICKLIST_TRADES, nEntry, nField, strText, nOption);
}

// Does nothing until OnWindowStatus has set m_nReady.
void CTickSingleBAOrderWnd::RebuildRows(BOOL)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_nReady == 0)
        return;
    m_setMarkA.clear();
    m_setMarkB.clear();
    const std::vector<std::pair<int, int>> pairs =
        SortedPositions(pKey, 0, pKey->GetTickCurrentIndex(SINGLEPRICE_TICKLIST));
    m_aryDisplayRows.clear();
    m_aryDisplayRows.reserve(pairs.size());
    // Walks the sorted records from the back and inserts each at the index given by its sort key.
    // Three records that all have key 0 are visited as positions 2, 1, 0 and each goes to the
    // front, which gives the entries -1, -2, -3, the array order.
    for (auto it = pairs.rbegin(); it != pairs.rend(); ++it) {
        // A position outside the rows so far goes to the end.
        const int nPos = it->first;
        if (nPos < 0 || static_cast<size_t>(nPos) > m_aryDisplayRows.size())
            m_aryDisplayRows.push_back(-(it->second + 1));
        else
            m_aryDisplayRows.insert(m_aryDisplayRows.begin() + nPos, -(it->second + 1));
    }
    RebuildRunMap();
}

// Appends rows for a page announced in a notification record. TRUE means that the record concerns
// this list, even if no row was added; a record of another list or a bad count returns FALSE.
BOOL CTickSingleBAOrderWnd::ExtendTickIndex(void* pRecord)
{
    if (pRecord == NULL)
        return FALSE;
    const BYTE* pBytes = static_cast<const BYTE*>(pRecord);
    short nKind = 0;
    // The fields are copied out byte by byte, so the record needs no particular alignment.
    memcpy(&nKind, pBytes + 0x14, sizeof(nKind));
    if (nKind != SINGLEPRICE_TICKLIST)
        return FALSE;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return TRUE;
    int nStart = 0;
    int nCount = 0;
    memcpy(&nStart, pBytes + 0x18, sizeof(nStart));
    memcpy(&nCount, pBytes + 0x1C, sizeof(nCount));
    // A count of -1 is taken as one record, and other negative counts are refused.
    if (nCount == -1)
        nCount = 1;
    else if (nCount < 0)
        return FALSE;
    // The start counts from 1. Start 11 with count 5 ends at 15, so a list of 10 rows gains the
    // positions 10 to 14. The wider type keeps the sum from overflowing.
    const long long nEnd = static_cast<long long>(nStart) - 1 + nCount;
    const long long nSize = static_cast<long long>(m_aryDisplayRows.size());
    if (nSize <= nEnd) {
        // Only positions the key holds: a notice never makes rows of nothing.
        const int nTo = static_cast<int>(std::min<long long>(nEnd, pKey->GetTickCurrentIndex(SINGLEPRICE_TICKLIST)));
        // Just the new positions are sorted and added at the end; rows already listed keep their
        // places, and so do their indices.
        for (const auto& pair : SortedPositions(pKey, static_cast<int>(nSize), nTo))
            m_aryDisplayRows.push_back(-(pair.second + 1));
        RebuildRunMap();
    }
    return TRUE;
}

// Numbers rows that repeat the time of the row before. For the times 09:30, 09:30, 09:30, 09:31
// the second and third rows get 2 and 3, while the first and the last have no entry in the map.
void CTickSingleBAOrderWnd::RebuildRunMap()
{
    m_mapRuns.clear();
    CString strPrev;
    int nRun = 0;
    for (int nEntry : m_aryDisplayRows) {
        CString strTime;
        GetRowFieldString(nEntry, MU_FIELD_TIME, strTime, 0);
        // A row without a time is passed over and does not break the run around it.
        if (strTime == "--")
            continue;
        if (strTime != strPrev) {
            strPrev = strTime;
            nRun = 0;
        } else if (!strTime.IsEmpty()) {
            nRun = nRun == 0 ? 2 : nRun + 1;
            m_mapRuns[nEntry] = nRun;
        }
    }
}

int CTickSingleBAOrderWnd::GetRunNumber(int nEntry) const
{
    // Zero stands for a row that shows its own time, either the first of a run or one outside any
    // run.
    const auto it = m_mapRuns.find(nEntry);
    return it != m_mapRuns.end() ? it->second : 0;
}

void CTickSingleBAOrderWnd::OnZNDataNotify(int nKind, void* pData, BOOL bForKey)
{
    if (!bForKey)
        return;
    CStockKey* pKey = GetStockKey();
    // With no symbol left there is nothing to update, but the old picture still has to be
    // replaced.
    if (pKey == NULL) {
        DirtyOrInvalidate();
        return;
    }
    switch (nKind) {
    case 1:
    case 2:
    case 3:
        // Kinds 1 to 3 start over: request the ticks, rebuild the rows, forget the last row, then
        // measure and repaint. The rows come before the scroll bar and the widths, which depend on
        // them.
        UpdateExtraTicks(pKey, HasExtraTicks(pKey));
        RebuildRows(FALSE);
        m_nLastRow = -1;
        UpdateScrollBar(3);
        UpdateColumnWidths(1, TRUE);
        DirtyOrInvalidate();
        break;
    case 4:
        if (pKey->IsQuoteUpdated()) {
            if (pKey->GetSymbolType() == 2)
                OnLastTickChanged();
            else
                OnTicksAdded(FALSE);
        }
        break;
    case 5: {
        BOOL bChanged = FALSE;
        if (pData != NULL) {
            const CTickNotifyRecord record(nKind, pData);
            // Looks through up to 25 ids and stops at the first match, so a record naming the list
            // more than once leads to a single request.
            for (int i = 0; i < 25 && !bChanged; ++i)
                bChanged = UpdateExtraTicks(pKey, record.GetID(i) == SINGLEPRICE_TICKLIST);
        }
        if (IsTickUpdated(SINGLEPRICE_TICKLIST) || bChanged)
            OnTicksAdded(pKey->GetSymbolType() == 2);
        break;
    }
    case 6: {
        if (pData == NULL)
            break;
        short nList = 0;
        memcpy(&nList, static_cast<const BYTE*>(pData) + 0x14, sizeof(nList));
        const BOOL bPage = UpdateExtraTicks(pKey, nList == SINGLEPRICE_TICKLIST);
        // The rows of the new page are added before the scroll bar and the column widths are
        // updated, so both take them into account.
        if (bPage)
            ExtendTickIndex(pData);
        if (IsTickUpdated(SINGLEPRICE_TICKLIST) || bPage) {
            UpdateScrollBar(3);
            UpdateColumnWidths(0, TRUE);
            DirtyOrInvalidate();
        }
        break;
    }
    default:
        break;
    }
}

void CTickSingleBAOrderWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown) {
        // Holds RebuildRows back while OnSymbolChange runs; the flag is set again below, also when
        // the window is being hidden.
        m_nReady = 0;
        OnSymbolChange();
    }
    m_nReady = 1;
}

void CTickSingleBAOrderWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    if (!MoveScrollPos(nSBCode))
        return;
    // The request goes out before the repaint, for the rows that have just come into view.
    RequestMissingPages();
    // Unchanged widths allow repainting the list area alone and at once. A changed width moves the
    // columns, so then the whole window is invalidated.
    if (!UpdateColumnWidths(0, TRUE)) {
        CClientDC dc(this);
        const CRect rcList = GetBodyRect(&dc, TRUE);
        InvalidateRect(&rcList, FALSE);
        UpdateWindow();
    } else {
        Invalidate(FALSE);
    }
}

void CTickSingleBAOrderWnd::RequestMissingPages()
{
    CClientDC dc(this);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(NeedsScrollBar(&dc), nFirst, nLast);
    CStockKey* pKey = GetStockKey();
    // TRUE means that nothing is missing. Otherwise nFirst and nLast, row indices until now, have
    // become positions in the key's array.
    if (FindMissingRange(SINGLEPRICE_TICKLIST, &nFirst, &nLast) || pKey == NULL)
        return;
    // Both ends are included, so 12 to 20 asks for 9 records. Sorting can put a higher position in
    // an earlier row, and the lower bound then keeps the count from going negative.
    pKey->UpdatePageupTickData(SINGLEPRICE_TICKLIST, nFirst, std::max(0, nLast - nFirst + 1));
}

BOOL CTickSingleBAOrderWnd::FindMissingRange(int, int* pFirst, int* pLast)
{
    if (*pFirst == -1 || *pLast == -1) {
        *pFirst = *pLast = -1;
        return FALSE;
    }
    // Starts kLookBehind rows above the first visible one, so records just out of sight are also
    // fetched.
    const int nFrom = std::max(0, *pFirst - kLookBehind);
    const int nTo = std::min(*pLast, GetRowCount() - 1);
    int nFirstMissing = -1;
    int nLastMissing = -1;
    for (int r = nFrom; r <= nTo; ++r) {
        const int nEntry = m_aryDisplayRows[static_cast<size_t>(r)];
        if (!IsMissingPrice(GetRowField(nEntry, MU_FIELD_LAST)))
            continue;
        const int nPos = nEntry < 0 ? -nEntry - 1 : nEntry;
        if (nFirstMissing == -1)
            nFirstMissing = nPos;
        // The first and last gap bound one range, which may include records between them that are
        // already loaded.
        nLastMissing = nPos;
    }
    *pFirst = nFirstMissing;
    *pLast = nLastMissing;
    return nFirstMissing == -1;
}

void CTickSingleBAOrderWnd::AdjustForTimeStrip(CDC* pDC, CRect* pRect)
{
    CTickModeData* pData = GetModeData();
    if (pDC == NULL || pRect == NULL || pRect->IsRectEmpty() || pData == NULL)
        return;
    // Takes the bottom edge from the order queue window's calculation, so both end at the same
    // strip. When the mode data is missing, the rectangle stays as it was.
    pRect->bottom = CTickBAOrderQueueWnd::TimeStripBottom(pData, pDC, *pRect);
}

CRect CTickSingleBAOrderWnd::GetHeaderRect(CDC*, BOOL)
{
    CRect rc;
    GetClientRect(&rc);
    // Leaves out the one-pixel frame at the left, top and right; the bottom follows from the
    // header height, and GetBodyRect starts the list exactly there.
    rc.DeflateRect(1, 1, 1, 0);
    rc.bottom = rc.top + m_nHeaderHeight;
    return rc;
}

CRect CTickSingleBAOrderWnd::GetScrollBarRect()
{
    // The list's bar, below the header and above the time strip.
    CRect rc = RUVBaseWnd::GetScrollBarRect();
    rc.top += m_nHeaderHeight;
    CClientDC dc(this);
    AdjustForTimeStrip(&dc, &rc);
    return rc;
}

CRect CTickSingleBAOrderWnd::GetBodyRect(CDC* pDC, BOOL bReserve)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(1, 1);
    rc.top = GetHeaderRect(pDC, bReserve).bottom;
    AdjustForTimeStrip(pDC, &rc);
    // Borderless full screen keeps the full width, even if the caller asks for room for the bar.
    if (bReserve && GetModeData() != NULL && !IsBorderlessFullScreenOf(this))
        rc.right -= kBarReserve;
    return rc;
}

void CTickSingleBAOrderWnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    // Without a buffer the drawing goes straight to the paint DC, and the copy at the end is left
    // out.
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    CClientDC dc(this);
    CRect rcClip;
    ::GetClipBox(dc.GetSafeHdc(), &rcClip);
    CRect rc = rcClient;
    AdjustForTimeStrip(&dc, &rc);
    if (CColorSet* pColors = GetColorSet()) {
        pDraw->FillSolidRect(&rcClip, pColors->GetColor(TS_COLOR_BACK));
        CBrush brush(pColors->GetColor(kFrameColor));
        pDraw->FrameRect(&rc, brush);
    }
    if (!IsPaneReady())
        return;
    rc.DeflateRect(1, 1);
    CRect rcDraw;
    if (rcDraw.IntersectRect(&rcClip, &rc)) {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(&rcDraw);
        // The DC keeps its own copy of the region. The clip is removed after drawing, or it would
        // still limit what is drawn later with the same DC.
        pDraw->SelectClipRgn(&rgn);
        DrawRegion(pDraw, rcDraw.left, rcDraw.top, rcDraw.right, rcDraw.bottom);
        pDraw->SelectClipRgn(NULL);
    }
    if (pBuffer != NULL)
        dc.BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top, SRCCOPY);
}

// Draws straight into the given DC without a buffer. The scroll bar is a window of its own and is
// therefore drawn separately at the end.
void CTickSingleBAOrderWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(TS_COLOR_BACK));
    if (!IsPaneReady())
        return;
    CRect rcFrame = rcClient;
    AdjustForTimeStrip(pDC, &rcFrame);
    CBrush brush(pColors->GetColor(kFrameColor));
    pDC->FrameRect(&rcFrame, brush);
    DrawRegion(pDC, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);
    PrintScrollBar(pDC, nScale, GetTextHeight(pDC, 1, TRUE, TRUE));
}

void CTickSingleBAOrderWnd::DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns,
    const int* pColumnIds, int nFirstRow, int nLastRow)
{
    const int nGap = GetColumnGap(rcBody, rcBody, nColumns);
    int nTotal = nGap * (nColumns - 1);
    for (int c = 0; c < nColumns; ++c)
        nTotal += m_anColumnWidth[static_cast<size_t>(c)];
    // Centres the columns when there is width to spare: a body of 200 with widths 60, 50 and 40
    // and gaps of 10 needs 170, so 15 pixels come off either side. The header rectangle is not
    // narrowed, and the title stays centred over the full width.
    if (rcBody.Width() > nTotal) {
        const int nOff = (rcBody.Width() - nTotal) / 2;
        rcBody.DeflateRect(nOff, 0);
    }
    DrawHeader(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
    DrawRows(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
}

// One title spans all columns in place of separate column heads, which is why the column arguments
// go unused. The text colour and background mode are put back afterwards, since the DC is shared
// with the row drawing.
void CTickSingleBAOrderWnd::DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect, int, const int*, int, int, int)
{
    CTickModeData* pData = GetModeData();
    CRect rcMeet;
    if (pData == NULL || !rcMeet.IntersectRect(&rcClip, &rcHeader) || pDC == NULL || pData->GetFont(0) == NULL)
        return;
    pDC->FillSolidRect(&rcHeader, GetSetColor(kTitleBack));
    CFontSelectGuard font(pDC, pData->GetFont(0));
    const COLORREF crOld = pDC->SetTextColor(GetSetColor(kTitleText));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    CString strTitle = CStrUtil::LoadResourceString(kTitleString);
    FitTextToCell(pDC, strTitle, rcHeader, FALSE);
    pDC->DrawText(strTitle, &rcHeader, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
}

void CTickSingleBAOrderWnd::DrawRows(CDC* pDC, CRect rcClip, CRect, CRect rcBody, int nColumns, const int* pColumnIds,
    int nFirstRow, int nLastRow, int nGap)
{
    CTickModeData* pData = GetModeData();
    CStockKey* pKey = GetStockKey();
    CRect rcMeet;
    if (pData == NULL || pKey == NULL || nFirstRow == -1 || nLastRow == -1 || !rcMeet.IntersectRect(&rcClip, &rcBody))
        return;
    // The taller of the text and digit fonts sets the height, so cells in either font share one
    // row grid.
    const int h = std::max(GetTextHeight(pDC, 0, TRUE, TRUE), GetTextHeight(pDC, 1, TRUE, TRUE));
    CFont* pDigit = pData->GetSmallerFont(1);
    CFont* pText = pData->GetSmallerFont(0);
    const int nType = pKey->GetSymbolType();
    int nTop = rcBody.top;
    // A row is drawn only if it fits whole above the clip's bottom. From top 20 with height 15 and
    // a bottom of 100, five rows are drawn, the last ending at 95.
    for (int r = nFirstRow; r <= nLastRow && nTop + h <= rcClip.bottom; ++r, nTop += h) {
        int nLeft = rcBody.left;
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell(nLeft, nTop, nLeft + m_anColumnWidth[static_cast<size_t>(c)], nTop + h);
            if (!rcMeet.IntersectRect(&rcCell, &rcClip))
                break;
            DrawCell(pDC, pDigit, pText, rcCell, r, pColumnIds[c], rcBody.right, nType);
            nLeft = rcCell.right + nGap;
        }
    }
}

// Rows that repeat a time show their run number instead, such as "3" for the third. The topmost
// visible row is the exception and shows the time itself, since the row that started its run may
// be scrolled out of sight. An index outside the list gives an empty text.
CString CTickSingleBAOrderWnd::GetTimeCellText(int nRowIndex, int nField)
{
    CString strText;
    if (nRowIndex < 0 || nRowIndex >= GetRowListSize())
        return strText;
    const int nEntry = m_aryDisplayRows[static_cast<size_t>(nRowIndex)];
    int nFirst = -1;
    int nLast = -1;
    CClientDC dc(this);
    GetVisibleRowRange(NeedsScrollBar(&dc), nFirst, nLast);
    const int nRun = GetRunNumber(nEntry);
    if (nRun != 0 && nRowIndex != nFirst)
        strText.Format("%d", nRun);
    else
        GetRowFieldString(nEntry, nField, strText, 0);
    return strText;
}

void CTickSingleBAOrderWnd::DrawTimeCell(CDC* pDC, CFont* pDigitFont, CFont*, CRect rcCell, int nRowIndex, int nField,
    int nRightLimit, int)
{
    if (rcCell.left > nRightLimit || pDC == NULL || pDigitFont == NULL)
        return;
    CTickTSColumns::DrawCellText(pDC, pDigitFont, rcCell, nRightLimit, GetTimeCellText(nRowIndex, nField),
        GetSetColor(TS_COLOR_EVEN), GetSetColor(TS_COLOR_BACK), FALSE, TRUE);
}

// nRow counts from the top of the visible list, not from the first record: row 4 with height 15 in
// a list starting at 20 covers 80 to 95.
void CTickSingleBAOrderWnd::InvalidateRow(const CRect& rcList, int nRow, int h, BOOL bUpdate)
{
    const CRect rcRow(rcList.left, rcList.top + nRow * h, rcList.right, rcList.top + (nRow + 1) * h);
    InvalidateRect(&rcRow, FALSE);
    if (bUpdate)
        UpdateWindow();
}

void CTickSingleBAOrderWnd::OnTicksAdded(BOOL)
{
    CClientDC dc(this);
    const int h = GetTextHeight(&dc, 1, TRUE, TRUE);
    if (!NeedsScrollBar(&dc)) {
        UpdateScrollBar(3);
        if (RepaintedWhole())
            return;
        CRect rc = GetBodyRect(&dc, FALSE);
        // Without a scroll bar the rows above the last known one have not moved, so the repaint
        // begins there.
        rc.top = std::min(rc.bottom, rc.top + h * std::max(m_nLastRow, 0));
        InvalidateRect(&rc, FALSE);
        UpdateWindow();
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nOldLast = m_nLastRow;
    const int nPage = static_cast<int>(si.nPage);
    // Both the scroll position and m_nLastRow have to be read before UpdateScrollBar changes them.
    // At position 30 with a page of 10, the list is at its end if the last row was 39.
    const BOOL bAtEnd = nOldLast == si.nPos + nPage - 1;
    UpdateScrollBar(3);
    // A reader who has scrolled back keeps the view unchanged while new rows arrive below.
    if (RepaintedWhole() || !bAtEnd)
        return;
    const CRect rc = GetBodyRect(&dc, TRUE);
    const int n = m_nLastRow - nOldLast;
    // When nearly the whole page is new, moving the old picture would save nothing, so the list is
    // repainted.
    if (n >= nPage - 1) {
        InvalidateRect(&rc, FALSE);
    } else if (n != 0) {
        CRect rcClient;
        GetClientRect(&rcClient);
        // The band holds whole rows of the list alone, which keeps the header from being scrolled.
        // With 3 new rows the picture moves up by three row heights, and Windows invalidates the
        // uncovered strip for UpdateWindow to paint.
        const CRect rcBand(rc.left, rc.top, rc.right, rc.top + nPage * h);
        ScrollWindow(0, -n * h, &rcClient, &rcBand);
        UpdateWindow();
    } else {
        // The last row number has not changed, so repainting the bottom row is enough.
        InvalidateRow(rc, nPage - 1, h, TRUE);
    }
}

void CTickSingleBAOrderWnd::OnLastTickChanged()
{
    if (RepaintedWhole())
        return;
    CClientDC dc(this);
    const int h = GetTextHeight(&dc, 1, TRUE, TRUE);
    if (!NeedsScrollBar(&dc)) {
        InvalidateRow(GetBodyRect(&dc, FALSE), m_nLastRow - 1, h, TRUE);
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndScrollBar.GetScrollInfo(&si, SIF_ALL);
    const int nPage = static_cast<int>(si.nPage);
    // The bottom row is repainted only while the list stands at its end, and here it waits for the
    // next paint message.
    if (m_nLastRow == si.nPos + nPage - 1)
        InvalidateRow(GetBodyRect(&dc, TRUE), nPage - 1, h, FALSE);
}
