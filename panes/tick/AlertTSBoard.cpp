/*
 * Shows arriving tick alerts in up to five list windows side by side, which together form one ring
 * of rows. OnAlertTSEvent queues an alert under m_queueLock and asks for a notification;
 * OnZNDataNotify then lets ProcessPendingEvents move the queue through m_processing into m_store
 * and repaints the rows that changed. m_display maps each row to a store slot, with -1 for a blank
 * row, and window i shows page i of it. m_nWrite is the place in m_display, while the head window
 * and row say where the next mark goes. These have no lock, so they belong to the thread that
 * handles the notification.
 */
#include "panes/tick/AlertTSBoard.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "panes/index/TickAlertListWnd.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

const int kCaptionText = 63595;
const int kNameTitles[] = {42003, 42014, 42015, 42016, 42017};
const int kMaxWindows = 5;
// The blank row that separates the newest alert from the oldest is kept only in windows with more
// rows than this, as it would take too much of a smaller one.
const int kBlankRowMinimum = 3;

// A title's characters: its UTF-8 lead bytes.
int CharacterCount(const CString& str)
{
    int n = 0;
    for (int i = 0; i < str.GetLength(); ++i)
        n += (static_cast<unsigned char>(str[i]) & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The result is above the total even on a round number: 250 gives 300, and 300 gives 400.
int RoundedCapacity(int nTotal)
{
    return nTotal / 100 * 100 + 100;
}

} // namespace

CAlertTSBoard::~CAlertTSBoard()
{
    Destroy();
}

// An owner that is no RUVPaneWnd gives 0, so the board then has no columns.
int CAlertTSBoard::GetColumnCount() const
{
    auto* pPane = dynamic_cast<RUVPaneWnd*>(m_pOwner);
    return pPane != NULL ? pPane->GetFieldColumnCount() : 0;
}

CString CAlertTSBoard::GetColumnTitle(int nCode) const
{
    // Codes -1 to -9 map to the texts 63597 to 63605.
    if (nCode >= -9 && nCode <= -1)
        return LoadResString(static_cast<UINT>(63596 - nCode));
    // The title of column 1 follows the name field chosen in the data; a value outside 0 to 4
    // falls back to the first title. The other codes from 0 to 11 map straight to 42002 to 42013.
    if (nCode == 1) {
        const int nName = m_pData != NULL ? m_pData->GetNameField() : 0;
        return LoadResString(static_cast<UINT>(kNameTitles[nName >= 0 && nName <= 4 ? nName : 0]));
    }
    return nCode >= 0 && nCode <= 11 ? LoadResString(static_cast<UINT>(42002 + nCode)) : CString();
}

BOOL CAlertTSBoard::Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int nColumns)
{
    if (pParent == NULL || pParent->GetSafeHwnd() == NULL)
        return FALSE;
    m_pOwner = pParent;
    m_windows.clear();
    const int nWindows = std::min(std::max(nColumns, 1), kMaxWindows);
    for (int i = 0; i < nWindows; ++i) {
        auto* pWnd = new (std::nothrow) CTickAlertListWnd;
        if (pWnd == NULL)
            return FALSE;
        // Here 0 means success. A window that failed is deleted at once, while those made before
        // it stay in m_windows for Destroy to free.
        if (pWnd->Create(pParent, CRect(0, 0, 0, 0), kFirstListID + static_cast<UINT>(i)) != 0) {
            delete pWnd;
            return FALSE;
        }
        pWnd->RecalcFonts();
        m_windows.push_back(pWnd);
    }
    Layout(rcClient, rcTitle, 2);
    // The board joins the hub last, when its windows exist; m_bSink records this so that Destroy
    // leaves the hub only if it joined.
    CAlertTSEventHub::GetInstance().AddSink(this);
    m_bSink = TRUE;
    return TRUE;
}

BOOL CAlertTSBoard::Destroy()
{
    // Leaving the hub comes first, so that no new alert is queued after the queue is emptied. A
    // second call finds no sink and no windows and returns TRUE, which lets the destructor call
    // this again.
    if (m_bSink) {
        CAlertTSEventHub::GetInstance().RemoveSink(this);
        m_bSink = FALSE;
    }
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_incoming.clear();
    }
    m_processing.SetLimit(0);
    BOOL bAll = TRUE;
    for (CTickAlertListWnd* pWnd : m_windows) {
        if (pWnd->GetSafeHwnd() != NULL) {
            pWnd->RemoveAllColumns();
            // DestroyWindow stands on the left of the "and" so that it still runs for the
            // remaining windows after one has failed.
            bAll = pWnd->DestroyWindow() && bAll;
        }
        delete pWnd;
    }
    m_windows.clear();
    m_store.Clear();
    m_display.RemoveAll();
    m_cxText = m_cxDigit = 0;
    m_digitWidths.Reset();
    m_titleWidths.clear();
    m_textWidths.clear();
    m_nHeadWnd = m_nHeadRow = m_nMarkWnd = m_nWrite = 0;
    // A mark row of -1 means that no row is highlighted.
    m_nMarkRow = -1;
    return bAll;
}

// The holder must be set before this call. The order matters: the store needs its source and
// capacity before it can fill m_display, and the column widths set in SetUpColumns need both the
// font metrics and the filled rows.
BOOL CAlertTSBoard::SetData(CListID* pListID, RUVModeData* pData)
{
    if (pListID == NULL || pData == NULL || g_pStockMgr == NULL || m_pHolder == nullptr)
        return FALSE;
    m_pData = pData;
    m_processing.SetLimit(kQueueLimit);
    m_processing.SetSource(m_pHolder);
    m_store.SetSource(m_pHolder);
    m_store.SetCapacity(m_nCapacity);
    MeasureMetrics();
    m_nWrite = m_store.FillRowIndices(&m_display, m_nWrite);
    m_nHeadWnd = m_nHeadRow = 0;
    SetUpColumns();
    m_pHolder->BuildSymbolIndex();
    return TRUE;
}

// The text cell is as wide as one full-width character and the digit cell as wide as "8". The
// cached widths belong to the old fonts and are dropped here, so this must run after each
// RecalcFonts that changes a font.
void CAlertTSBoard::MeasureMetrics()
{
    if (m_pOwner == NULL || m_pOwner->GetSafeHwnd() == NULL || m_windows.empty())
        return;
    CClientDC dc(m_pOwner);
    CFontRef* pText = m_windows.front()->GetTextFont();
    CFontRef* pDigit = m_windows.front()->GetDigitFont();
    m_cxText = pText != NULL ? pText->DoCalcTextSize(&dc, "國").cx : 0;
    m_cxDigit = pDigit != NULL ? pDigit->DoCalcTextSize(&dc, "8").cx : 0;
    m_digitWidths.Build(&dc, pDigit);
    m_titleWidths.clear();
    m_textWidths.clear();
}

// Three ways are tried, cheapest first: adding up digit widths, where a negative result means that
// the text cannot be added up, then the cache, then measuring with a device context.
int CAlertTSBoard::TextWidth(CFontRef* pDigit, const CString& text)
{
    const int nAdded = m_digitWidths.Width(text);
    if (nAdded >= 0)
        return nAdded;
    const auto found = m_textWidths.find(text);
    if (found != m_textWidths.end())
        return found->second;
    // A full cache is emptied as a whole, which bounds its size without tracking the age of
    // entries.
    if (m_textWidths.size() >= kTextWidthsKept)
        m_textWidths.clear();
    CClientDC dc(m_pOwner);
    const int nWidth = pDigit->DoCalcTextSize(&dc, text).cx;
    m_textWidths.emplace(text, nWidth);
    return nWidth;
}

// The width is cached by column code, not by title text, and stays until MeasureMetrics clears it.
int CAlertTSBoard::TitleWidth(CFontRef* pText, int nCode)
{
    const auto found = m_titleWidths.find(nCode);
    if (found != m_titleWidths.end())
        return found->second;
    CClientDC dc(m_pOwner);
    const int nWidth = pText->DoCalcTextSize(&dc, GetColumnTitle(nCode)).cx;
    m_titleWidths.emplace(nCode, nWidth);
    return nWidth;
}

void CAlertTSBoard::SetUpColumns()
{
    auto* pPane = dynamic_cast<RUVPaneWnd*>(m_pOwner);
    if (pPane == NULL || m_pData == NULL)
        return;
    const int nColumns = GetColumnCount();
    for (size_t i = 0; i < m_windows.size(); ++i) {
        CTickAlertListWnd* pWnd = m_windows[i];
        pWnd->RemoveAllColumns();
        // Columns start with width 0 and get their real width from ApplyColumnWidths at the end.
        for (int c = 0; c < nColumns; ++c)
            pWnd->AddColumn(GetColumnTitle(pPane->GetColumnCode(c)), 0, TRUE);
        pWnd->ShowHeader(m_pData->GetShowHeader() != 0);
        pWnd->SetFixedColumnCount(nColumns);
        pWnd->RecalcFonts();
        // All windows share the same rows and store; only the page number makes them show
        // different parts.
        pWnd->SetRows(&m_display);
        pWnd->SetRing(&m_store);
        pWnd->SetPage(static_cast<int>(i));
    }
    ApplyColumnWidths();
}

// Estimates widths by counting characters over all displayed rows. With an 8 pixel digit and a 16
// pixel text cell, a longest text of 6 needs 6 * 8 + 4 = 52, a title of 4 characters (4 / 2 + 1) *
// 16 = 48, so the column gets 52.
void CAlertTSBoard::CalcColumnWidths(std::vector<int>& widths)
{
    auto* pPane = dynamic_cast<RUVPaneWnd*>(m_pOwner);
    const int nColumns = GetColumnCount();
    widths.assign(static_cast<size_t>(std::max(nColumns, 0)), 0);
    if (pPane == NULL)
        return;
    for (int c = 0; c < nColumns; ++c) {
        const int nField = pPane->GetColumnField(c);
        // A column without a field keeps width 0.
        if (nField == ZN_NOVALUE)
            continue;
        int nChars = 0;
        for (INT_PTR i = 0; i < m_display.GetSize(); ++i) {
            CString text;
            m_store.GetFieldText(m_display[i], nField, &text, 0);
            // Field 47 counts as 9 characters whatever its text is.
            nChars = std::max(nChars, nField == 47 ? 9 : text.GetLength());
        }
        const int nMargin = nField == 78 ? 2 * m_cxDigit : m_cxDigit / 2;
        const int nTitle = (CharacterCount(GetColumnTitle(pPane->GetColumnCode(c))) / 2 + 1) * m_cxText;
        widths[static_cast<size_t>(c)] = std::max(nChars * m_cxDigit + nMargin, nTitle);
    }
}

// Sets the estimate even where it is narrower than the present width, unlike WidenColumns.
void CAlertTSBoard::ApplyColumnWidths()
{
    std::vector<int> widths;
    CalcColumnWidths(widths);
    for (CTickAlertListWnd* pWnd : m_windows) {
        for (size_t c = 0; c < widths.size(); ++c)
            pWnd->SetColumnWidth(static_cast<int>(c), widths[c], FALSE);
        pWnd->RecalcLayout();
        pWnd->Invalidate();
    }
}

// Checks just the newly stored record, with measured widths, so that an arriving alert does not
// cost a pass over all rows. Columns only grow here.
void CAlertTSBoard::WidenColumns(int nSlot)
{
    auto* pPane = dynamic_cast<RUVPaneWnd*>(m_pOwner);
    if (pPane == NULL || m_windows.empty() || m_pOwner->GetSafeHwnd() == NULL)
        return;
    CFontRef* pText = m_windows.front()->GetTextFont();
    CFontRef* pDigit = m_windows.front()->GetDigitFont();
    if (pText == NULL || pDigit == NULL)
        return;
    BOOL bWider = FALSE;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int nField = pPane->GetColumnField(c);
        if (nField == ZN_NOVALUE)
            continue;
        CString text;
        m_store.GetFieldText(nSlot, nField, &text, 0);
        const int nMargin = nField == 78 ? 2 * m_cxDigit : m_cxDigit / 2;
        const int nTitle = TitleWidth(pText, pPane->GetColumnCode(c)) + m_cxText;
        const int nWidth = std::max(TextWidth(pDigit, text) + nMargin, nTitle);
        // The first window can speak for all, because widths are set in every window alike.
        const CTableColumn* pColumn = m_windows.front()->GetColumn(c);
        if (pColumn == NULL || pColumn->nWidth >= nWidth)
            continue;
        for (CTickAlertListWnd* pWnd : m_windows)
            pWnd->SetColumnWidth(c, nWidth, FALSE);
        bWider = TRUE;
    }
    if (!bWider)
        return;
    for (CTickAlertListWnd* pWnd : m_windows) {
        pWnd->RecalcLayout();
        pWnd->Invalidate();
    }
}

void CAlertTSBoard::LayoutWindows(const CRect& rcClient, const CRect& rcTitle)
{
    const int N = static_cast<int>(m_windows.size());
    if (N == 0)
        return;
    CRect rc = rcClient;
    rc.top = std::max(rcClient.top, rcTitle.bottom);
    // N windows need 2 pixels at the left and N - 1 gaps of 1 pixel. A width of 403 with 2 windows
    // gives (403 - 3) / 2 = 200, placed at x = 2 and x = 203, the second ending exactly at 403.
    const int nWidth = std::max((rc.Width() - N - 1) / N, 0);
    int x = 2;
    for (CTickAlertListWnd* pWnd : m_windows) {
        pWnd->MoveWindow(x, rc.top, nWidth, std::max(rc.Height(), 0));
        pWnd->RecalcLayout();
        pWnd->Invalidate();
        x += nWidth + 1;
    }
}

void CAlertTSBoard::Layout(const CRect& rcClient, const CRect& rcTitle, int nMode)
{
    LayoutWindows(rcClient, rcTitle);
    RebuildDisplay(nMode);
}

void CAlertTSBoard::Refresh(const CRect& rcClient, const CRect& rcTitle)
{
    ApplyColumnWidths();
    LayoutWindows(rcClient, rcTitle);
    RebuildDisplay(2);
}

// The windows take the new fonts first, since MeasureMetrics reads the fonts from the first window
// and the widths build on its metrics.
void CAlertTSBoard::OnFontChange()
{
    for (CTickAlertListWnd* pWnd : m_windows)
        pWnd->RecalcFonts();
    MeasureMetrics();
    ApplyColumnWidths();
}

void CAlertTSBoard::OnColorSetChange()
{
    for (CTickAlertListWnd* pWnd : m_windows)
        pWnd->Invalidate();
}

// RowFromY(0) serves as the number of rows a window holds, and the first window stands for all of
// them.
int CAlertTSBoard::RowsPerWindow() const
{
    return m_windows.empty() ? 0 : m_windows.front()->RowFromY(0);
}

// Fits the store and m_display to the present number of rows, then finds the write position, blank
// row and mark again. Needed whenever the windows change size.
BOOL CAlertTSBoard::RebuildDisplay(int)
{
    const int nRows = RowsPerWindow();
    int nTotal = 0;
    for (const CTickAlertListWnd* pWnd : m_windows)
        nTotal += std::max(pWnd->RowFromY(0), 1);
    int nStart = 0;
    const int nWanted = RoundedCapacity(nTotal);
    // The store grows as soon as it is too small but shrinks only when less than half is wanted,
    // so small size changes do not resize it. With capacity 300, 120 rows want 200 and change
    // nothing, while 80 rows want 100 and shrink it.
    if (m_store.GetCapacity() < nTotal
        || (nTotal < m_nCapacity && m_nCapacity > 100 && nWanted < m_nCapacity / 2)) {
        m_nCapacity = nWanted;
        m_store.Resize(m_nCapacity);
    } else {
        const int nShown = std::min(nTotal, m_nCapacity);
        nStart = m_nWrite != 0 ? m_nWrite : std::min(nShown, static_cast<int>(m_display.GetSize()));
        // A position beyond the rows now shown cannot be kept, so filling starts from the top, as
        // it does after a resize.
        if (nStart > nShown)
            nStart = 0;
    }
    const int n = std::min(nTotal, m_nCapacity);
    // The old mark must go while its window and row are still known; MarkNewest overwrites both.
    if (m_nMarkRow >= 0 && m_nMarkWnd < GetWindowCount())
        m_windows[static_cast<size_t>(m_nMarkWnd)]->ClearHighlight();
    m_display.SetSize(n);
    m_nWrite = m_store.FillRowIndices(&m_display, nStart);
    LocateHead();
    // The remainder is needed because the write position may equal n, and the blank then belongs
    // in row 0.
    if (n > 0 && nRows > kBlankRowMinimum)
        m_display[m_nWrite % n] = -1;
    MarkNewest();
    for (CTickAlertListWnd* pWnd : m_windows)
        pWnd->Invalidate();
    return TRUE;
}

void CAlertTSBoard::LocateHead()
{
    // The next write's row: the blank row after the newest when rows are kept
    // blank, and row 0 of a board without records (not the first blank after it).
    const int nRows = std::max(RowsPerWindow(), 1);
    const int nWindows = std::max(GetWindowCount(), 1);
    // With 10 rows and 3 windows, position 25 is window 2, row 5, and position 30 wraps to window
    // 0, row 0.
    m_nHeadWnd = m_nWrite / nRows % nWindows;
    m_nHeadRow = m_nWrite % nRows;
}

// The newest alert is in the row before the head. From row 0 that is the last row of the window to
// the left, and from the very first row the last row of the last window, provided the board shows
// any record at all.
void CAlertTSBoard::MarkNewest()
{
    const int nRows = RowsPerWindow();
    if (m_windows.empty() || nRows <= 0)
        return;
    BOOL bAny = FALSE;
    for (INT_PTR i = 0; i < m_display.GetSize() && !bAny; ++i)
        bAny = m_display[i] >= 0;
    if (m_nHeadRow > 0) {
        m_nMarkWnd = m_nHeadWnd, m_nMarkRow = m_nHeadRow - 1;
    } else if (m_nHeadWnd > 0) {
        m_nMarkWnd = m_nHeadWnd - 1, m_nMarkRow = nRows - 1;
    } else if (bAny) {
        m_nMarkWnd = GetWindowCount() - 1, m_nMarkRow = nRows - 1;
    } else {
        m_nMarkRow = -1;
        return;
    }
    m_windows[static_cast<size_t>(m_nMarkWnd)]->SetHighlight(m_nMarkRow);
}

// Only queues the alert and touches no window, so it may run on another thread than the painting.
// An alert whose symbol the holder does not know is dropped.
void CAlertTSBoard::OnAlertTSEvent(const void* pRecord)
{
    int nIndex = -1;
    if (!FindAlertTSSymbol(pRecord, m_pHolder, &nIndex))
        return;
    const AlertTickData& tick = static_cast<const ZNAlertTSRecord*>(pRecord)->m_tick;
    bool bAsk = false;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // The oldest alert makes room for the new one. The test comes before the insertion, so the
        // queue can hold kQueueLimit + 1 alerts.
        if (static_cast<int>(m_incoming.size()) > kQueueLimit)
            m_incoming.erase(m_incoming.begin());
        m_incoming.emplace_back(nIndex, tick);
        // One notification covers all alerts queued until ProcessPendingEvents clears the flag, so
        // a burst of 50 alerts asks once.
        bAsk = !m_bNotifyAsked;
        m_bNotifyAsked = true;
    }
    // Asking happens outside the lock, which the handler of the notification needs itself.
    if (bAsk)
        ZNAddMsgDataNotify(ZN_MSGDATA_ALERTTS, 0);
}

int CAlertTSBoard::GetWaitingCount()
{
    std::lock_guard<std::mutex> lock(m_queueLock);
    return static_cast<int>(m_incoming.size());
}

void CAlertTSBoard::ProcessPendingEvents()
{
    {
        // Alerts from here on ask again, also while the board is frozen.
        std::lock_guard<std::mutex> lock(m_queueLock);
        // This must come before the queue is taken. An alert in between then costs one needless
        // notification; the other way round it would wait unannounced for the next alert.
        m_bNotifyAsked = false;
    }
    {
        std::lock_guard<std::mutex> state(m_stateLock);
        // The alerts stay in m_incoming while frozen, within its limit.
        if (m_bPaused)
            return;
    }
    std::vector<std::pair<int, AlertTickData>> arrived;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        // Swapping holds the lock only for a moment, so arriving alerts do not wait for the
        // placing and painting.
        arrived.swap(m_incoming);
    }
    for (const auto& arrival : arrived)
        m_processing.AddTick(arrival.first, &arrival.second, 1);
    const int nSize = static_cast<int>(m_display.GetSize());
    const int nRows = RowsPerWindow();
    const int nWindows = GetWindowCount();
    // Without rows to show them in, the arrived alerts go.
    const BOOL bPlace = nSize > 0 && nWindows > 0 && nRows > 0 && m_store.GetCapacity() > 0;
    CTickAlertItem* pItem = NULL;
    for (int i = 0; bPlace && m_processing.GetAt(i, pItem); ++i) {
        const int nSlot = m_store.Add(pItem);
        // Filling the display may leave the write position at its very end, one past the last row.
        m_nWrite %= nSize;
        // With 20 entries, 10 rows a window and the blank at 4, the record goes to 4 and the blank
        // moves to 5, overwriting the oldest row there. In windows of 3 rows or fewer no blank
        // exists, and the position just moves on by one.
        const BOOL bOnBlank = m_display[m_nWrite] == -1 && nRows > kBlankRowMinimum;
        m_display[m_nWrite] = nSlot;
        NoteChangedEntry(m_nWrite, nRows);
        if (!bOnBlank)
            m_nWrite = (m_nWrite + 1) % nSize;
        if (nRows > kBlankRowMinimum) {
            m_nWrite = (m_nWrite + 1) % nSize;
            m_display[m_nWrite] = -1;
            NoteChangedEntry(m_nWrite, nRows);
        }
        WidenColumns(nSlot);
        // The mark moves from the previous alert to this one. Both rows are noted, because each
        // looks different afterwards.
        if (m_nMarkRow >= 0 && m_nMarkWnd < nWindows) {
            m_windows[static_cast<size_t>(m_nMarkWnd)]->ClearHighlight(FALSE);
            NoteChangedRow(m_nMarkWnd, m_nMarkRow);
        }
        m_windows[static_cast<size_t>(m_nHeadWnd)]->SetHighlight(m_nHeadRow, FALSE);
        NoteChangedRow(m_nHeadWnd, m_nHeadRow);
        m_nMarkWnd = m_nHeadWnd;
        m_nMarkRow = m_nHeadRow;
        // The head runs down a window, then on to the next, and returns to the first window after
        // the last.
        if (++m_nHeadRow >= nRows) {
            m_nHeadRow = 0;
            m_nHeadWnd = (m_nHeadWnd + 1) % nWindows;
        }
        if (nRows * m_nHeadWnd + m_nHeadRow >= m_nCapacity)
            m_nHeadWnd = m_nHeadRow = 0;
    }
    if (bPlace)
        m_processing.DetachAll();
    m_processing.SetLimit(kQueueLimit);
}

void CAlertTSBoard::NoteChangedRow(int nWnd, int nRow)
{
    // InvalidateChangedRows uses the window number as an index without a further test, so pairs
    // out of range are kept out here.
    if (nWnd >= 0 && nRow >= 0 && nWnd < GetWindowCount())
        m_changedRows.emplace_back(nWnd, nRow);
}

// Window I shows page I of the display, a window's rows long.
void CAlertTSBoard::NoteChangedEntry(int nEntry, int nRows)
{
    NoteChangedRow(nEntry / nRows, nEntry % nRows);
}

void CAlertTSBoard::InvalidateChangedRows()
{
    std::vector<std::pair<int, int>> changed;
    // Taking the list leaves it empty for the next batch.
    changed.swap(m_changedRows);
    const int nRows = RowsPerWindow();
    // Past half the board, one paint of each window costs less than the rows.
    if (static_cast<int>(changed.size()) * 2 > nRows * GetWindowCount()) {
        for (CTickAlertListWnd* pWnd : m_windows)
            pWnd->Invalidate();
        return;
    }
    for (const auto& [nWnd, nRow] : changed) {
        CTickAlertListWnd* pWnd = m_windows[static_cast<size_t>(nWnd)];
        CRect rcRow;
        if (pWnd->GetSafeHwnd() != NULL && pWnd->GetRowRect(nRow, &rcRow))
            pWnd->InvalidateRect(&rcRow, FALSE);
    }
}

LRESULT CAlertTSBoard::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind == ZNS_ExchAlert && pRecord != NULL) {
        short nMsgKind = 0;
        // The record begins with its kind as a short; copying the bytes makes no demand on the
        // alignment of the pointer.
        memcpy(&nMsgKind, pRecord, sizeof(nMsgKind));
        if (nMsgKind == ZN_MSGDATA_ALERTTS) {
            ProcessPendingEvents();
            InvalidateChangedRows();
            return 0;
        }
    }
    return m_pHolder != nullptr ? 1 : 0;
}

// Returns the previous state so that a caller can restore it. Alerts queued meanwhile are placed
// by the next ProcessPendingEvents after the freeze ends.
BOOL CAlertTSBoard::Freeze(BOOL bFreeze)
{
    std::lock_guard<std::mutex> state(m_stateLock);
    const BOOL bOld = m_bPaused;
    m_bPaused = bFreeze;
    return bOld;
}

void CAlertTSBoard::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_pOwner == NULL)
        return;
    for (CTickAlertListWnd* pWnd : m_windows) {
        CRect rc;
        pWnd->GetWindowRect(&rc);
        m_pOwner->ScreenToClient(&rc);
        CPoint ptOld;
        ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
        // The window's place in the owner is scaled and added to the present origin: at scale 3, a
        // window at x = 203 is drawn 609 units to the right. The origin is put back after each
        // window, or the offsets would add up.
        pDC->SetViewportOrg(ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale);
        pWnd->DrawTo(pDC);
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    }
}

CString CAlertTSBoard::GetListName() const
{
    CListID* pID = m_pData != NULL ? m_pData->GetListID(1) : NULL;
    if (pID == NULL)
        return CString();
    const CString strCode = pID->GetString();
    // The first character is the number of the list's kind, the second is skipped and the rest is
    // the code, so "3:ABC" asks for 3 and "ABC".
    return RUVPaneWnd::GetListName(atoi(strCode.Left(1)), strCode.Mid(2));
}

void CAlertTSBoard::DrawTitle(CDC* pDC, const CRect& rect, CFont* pFont)
{
    CColorSet* pColors = m_pOwner != NULL ? GetColorSetOf(m_pOwner) : NULL;
    if (pDC == NULL || rect.IsRectEmpty() || pFont == NULL || pColors == NULL)
        return;
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(pColors->GetColor(21));
    CFont* pOld = pDC->SelectObject(pFont);
    CString strCaption;
    strCaption.Format("%s  %s", GetListName().GetString(), LoadResString(kCaptionText).GetString());
    CRect rc = rect;
    pDC->DrawText(strCaption, &rc, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    // The caller owns the font and could not delete it while it is selected, so the old one goes
    // back along with the colour and the background mode.
    pDC->SelectObject(pOld);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Walks the store by slot, so the symbols come in slot order and not as the rows show them. Empty
// slots are passed over, and a store without records gives an empty text and 0.
int CAlertTSBoard::GetSymbolText(CString* pText)
{
    if (pText == NULL)
        return 0;
    pText->Empty();
    int nCount = 0;
    for (int nSlot = 0; nSlot < m_store.GetCapacity(); ++nSlot) {
        const CTickAlertItem* pItem = m_store.RecordAt(nSlot);
        if (pItem == NULL || pItem->strSymbol.IsEmpty() || pText->Find(pItem->strSymbol) >= 0)
            continue;
        *pText += pItem->strSymbol + ",";
        ++nCount;
    }
    // Each symbol is added with a comma behind it, so the last comma has to go.
    pText->TrimRight(',');
    return nCount;
}
