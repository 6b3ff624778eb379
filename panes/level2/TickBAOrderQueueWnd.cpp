/*
 * Keeps a symbol's bid and ask order queues as lists of cells, with recent changes marked until
 * they settle. A notification or reload fetches a side and runs BuildCells, which marks cells as
 * added, changed or removed and starts that side's clock. m_timer has the clocks checked, and once
 * kSettleMs has passed a posted message makes OnSettleQueue drop the removed cells and clear the
 * other marks. Scroll ranges are recomputed after each such step, since the number of cells
 * decides the rows. The stacked and book settings live in the mode data and are written back on
 * each toggle.
 */
#include "panes/level2/TickBAOrderQueueWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/MULog/MULog.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/SymbolTextUtil.h"

#include <cstdlib>

// Creation by runtime class needs the default constructor. The two ON_MESSAGE entries carry the
// settling cycle: the timer message looks at the clocks, the settle message changes the cells.
IMPLEMENT_DYNCREATE(CTickBAOrderQueueWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickBAOrderQueueWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
    ON_COMMAND(ORDERQUEUE_VERTICAL_ID, OnToggleVertical)
    ON_COMMAND(ORDERQUEUE_BOOK_ID, OnToggleBook)
    ON_MESSAGE(WM_ORDERQUEUE_TIMER, OnQueueTimer)
    ON_MESSAGE(WM_ORDERQUEUE_SETTLE, OnSettleQueue)
END_MESSAGE_MAP()

namespace {

// The same kind must be used to request a side with UpdateTick, test it with IsTickUpdated and
// fetch it with Load.
const int kBidKind = 30;
const int kAskKind = 31;
const UINT kButtonBitmap = 57;
const UINT kTipStacked = 62631;
const UINT kTipSideBySide = 62632;
const UINT kTipBookShown = 62633;
const UINT kTipBookHidden = 62634;

} // namespace

CTickBAOrderQueueWnd::CTickBAOrderQueueWnd() = default;

CTickBAOrderQueueWnd::~CTickBAOrderQueueWnd() = default;

// The tick count wraps after about 49.7 days, so times are compared by unsigned subtraction, never
// by which one is larger.
DWORD CTickBAOrderQueueWnd::Now() const
{
    return ::GetTickCount();
}

BOOL CTickBAOrderQueueWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the pane's own painting from drawing over the buttons and scroll containers.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

// Returning -1 makes window creation fail. The children start with empty rectangles, and the
// buttons stay hidden until OnSize gives them a place.
int CTickBAOrderQueueWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const DWORD dwButton = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER;
    if (!m_btnVertical.Create("", dwButton, CRect(), this, ORDERQUEUE_VERTICAL_ID)
        || !m_btnBook.Create("", dwButton, CRect(), this, ORDERQUEUE_BOOK_ID))
        return -1;
    m_containerA.SetScrollBarID(28000);
    if (!m_containerA.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, 1000)) {
        TRACE0("vscontainera:fail to create window.\n");
        return -1;
    }
    m_containerB.SetScrollBarID(28001);
    if (!m_containerB.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), this, 1001)) {
        TRACE0("vscontainerb:fail to create window.\n");
        return -1;
    }
    if (!m_buttonTips.Create(this, 0))
        return -1;
    m_btnVertical.InitBitmap(kButtonBitmap, CSize(16, 16), 11);
    m_btnVertical.ShowWindow(SW_HIDE);
    AddCtrlToolTip(&m_buttonTips, &m_btnVertical, LoadResString(m_nStacked ? kTipStacked : kTipSideBySide));
    m_btnBook.InitBitmap(kButtonBitmap, CSize(16, 16), 12);
    m_btnBook.ShowWindow(SW_HIDE);
    AddCtrlToolTip(&m_buttonTips, &m_btnBook, LoadResString(m_nShowBook ? kTipBookShown : kTipBookHidden));
    if (!::IsWindow(m_balloon.GetSafeHwnd())) {
        if (!m_balloon.Create(this, TTS_BALLOON))
            return -1;
        TOOLINFO ti = {};
        ti.cbSize = 44;
        ti.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_TRANSPARENT;
        ti.hwnd = m_hWnd;
        // The tooltip control finds a tool by hwnd and uId together, so OnLButtonDown has to fill
        // in this same pair to reach it. With TTF_TRACK the balloon appears on TTM_TRACKACTIVATE
        // and not by hovering.
        ti.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
        ti.hinst = AfxGetInstanceHandle();
        ti.lpszText = LPSTR_TEXTCALLBACK;
        if (!m_balloon.SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti))) {
            MessageBox("Couldn't create the ToolTip control.", "Error", MB_OK);
            return 0;
        }
        m_balloon.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
        m_nBalloonActive = 0;
    }
    return m_timer.Start(this, WM_ORDERQUEUE_TIMER, 100) ? 0 : -1;
}

void CTickBAOrderQueueWnd::OnDestroy()
{
    CTickChildWnd::OnDestroy();
    if (::IsWindow(m_btnVertical.GetSafeHwnd()))
        m_btnVertical.DestroyWindow();
    if (::IsWindow(m_balloon.GetSafeHwnd()))
        m_balloon.DestroyWindow();
    // No post may reach the window once it is gone.
    m_timer.Stop();
}

BOOL CTickBAOrderQueueWnd::IsTickUpdated(int nKind)
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && pKey->IsTickUpdated(nKind);
}

// Replaces the held queue and rebuilds its cells without comparing, so the marks and the settling
// clock start afresh even for equal data. Callers make sure there is a symbol first.
void CTickBAOrderQueueWnd::LoadSide(BOOL bBid)
{
    COrderQueueData fresh;
    fresh.Load(GetStockKey(), bBid ? kBidKind : kAskKind);
    (bBid ? m_strBidPrice : m_strAskPrice) = fresh.GetPrice();
    if (bBid) {
        m_bidQueue = fresh;
        BuildCells(m_bidQueue, m_bidCells, &m_nBidPending, &m_dwBidBuilt, &m_nBidTotal);
    } else {
        m_askQueue = fresh;
        BuildCells(m_askQueue, m_askCells, &m_nAskPending, &m_dwAskBuilt, &m_nAskTotal);
    }
}

void CTickBAOrderQueueWnd::ReloadBothSides()
{
    if (GetStockKey() == NULL)
        return;
    m_askCells.clear();
    m_bidCells.clear();
    LoadSide(FALSE);
    LoadSide(TRUE);
}

void CTickBAOrderQueueWnd::OnSymbolChange()
{
    ReloadBothSides();
    // Reason 1 puts the scroll position back to the top, as the old one belonged to another list.
    UpdateScrollRanges(1);
    Invalidate();
    UpdateWindow();
}

// Asks for both ticks, then shows what is held right now. m_nWaiting stays set until
// CheckBestPrices finds its prices, and until then each notification of kind 4 to 6 repaints even
// if nothing changed.
void CTickBAOrderQueueWnd::OnRefresh()
{
    m_nWaiting = 1;
    if (CStockKey* pKey = GetStockKey()) {
        pKey->UpdateTick(kBidKind, 0, 0);
        pKey->UpdateTick(kAskKind, 0, 0);
        ReloadBothSides();
    }
    UpdateScrollRanges(5);
    Invalidate();
    UpdateWindow();
}

// Kinds 1 to 3 reload both sides in full. Kinds 4 to 6 touch a side only if its tick was updated,
// and other kinds are ignored once a symbol is set.
void CTickBAOrderQueueWnd::OnZNDataNotify(int nKind, void*, BOOL bForKey)
{
    if (!bForKey)
        return;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        TRACE0("no stockkey==ticktsnotify\n");
        if (IsRedrawDeferred())
            SetOwnerPaneDirty(TRUE);
        else
            Invalidate();
        return;
    }
    if (nKind >= 1 && nKind <= 3) {
        LoadSide(FALSE);
        LoadSide(TRUE);
        UpdateScrollRanges(3);
        Invalidate();
        UpdateWindow();
        return;
    }
    if (nKind < 4 || nKind > 6)
        return;
    BOOL bChanged = FALSE;
    for (const BOOL bBid : {TRUE, FALSE}) {
        if (!IsTickUpdated(bBid ? kBidKind : kAskKind))
            continue;
        COrderQueueData fresh;
        fresh.Load(pKey, bBid ? kBidKind : kAskKind);
        (bBid ? m_strBidPrice : m_strAskPrice) = fresh.GetPrice();
        COrderQueueData& held = bBid ? m_bidQueue : m_askQueue;
        // An equal queue is not rebuilt: BuildCells would restart the settling clock and bring
        // back marks that have already been cleared.
        if (fresh != held) {
            held = fresh;
            if (bBid)
                BuildCells(m_bidQueue, m_bidCells, &m_nBidPending, &m_dwBidBuilt, &m_nBidTotal);
            else
                BuildCells(m_askQueue, m_askCells, &m_nAskPending, &m_dwAskBuilt, &m_nAskTotal);
            bChanged = TRUE;
        }
    }
    if (pKey->IsQuoteUpdated())
        bChanged = TRUE;
    if (bChanged || m_nWaiting) {
        CheckBestPrices();
        UpdateScrollRanges(3);
        Invalidate();
        UpdateWindow();
    }
}

// Ends the wait begun by OnRefresh once all four fields are above 0; a single missing one keeps it
// going.
void CTickBAOrderQueueWnd::CheckBestPrices()
{
    CStockKey* pKey = GetStockKey();
    if (!m_nWaiting || pKey == NULL)
        return;
    for (const int nField : {17, 22, 27, 32}) {
        const int v = pKey->GetField(nField);
        if (v <= 0 || v == static_cast<int>(0x80000000))
            return;
    }
    m_nWaiting = 0;
}

// Starts from the plain volumes and applies the update commands in order. Kinds left in the cells
// are 0 for unchanged, 1 for added, 2 for changed, 3 for removed in an unbroken run from the head
// and 4 for removed elsewhere. Removed cells stay in the list until OnSettleQueue, so the indexes
// in later commands still point at the same cells.
BOOL CTickBAOrderQueueWnd::BuildCells(COrderQueueData& q, COrderQueueCells& cells, int* pPending, DWORD* pTime,
    int* pTotal)
{
    INT_PTR nChanges = 0;
    for (int i = 0; i < q.GetTotalUpdateCnt(); ++i) {
        if (q.GetCmdType(i) == 3)
            nChanges += q.GetCmd(i)->GetDataCount();
    }
    // The log is written only when the type 3 commands hold more than one entry between them.
    if (nChanges > 1) {
        CString strLog;
        CString strVols;
        for (int i = 0; i < q.GetVolCount(); ++i) {
            CString strVol;
            strVol.Format("%d,", q.GetVol(i));
            strVols += strVol;
        }
        strLog.Format("Orderqueue Price = %s, TotalVolCnt = %d, Vols = %s,  TotalUpdateCnt = %d\n  ",
            static_cast<LPCTSTR>(q.GetPrice()), q.GetTotalVolCnt(), static_cast<LPCTSTR>(strVols),
            q.GetTotalUpdateCnt());
        for (int i = 0; i < q.GetTotalUpdateCnt(); ++i) {
            CString strCmd;
            strCmd.Format("UpdateCmd : Idx = %d Type = %d Cnt = %d\n    ", i, q.GetCmdType(i), q.GetCmdCount(i));
            strLog += strCmd;
            for (INT_PTR j = 0; j < q.GetCmd(i)->GetDataCount(); ++j) {
                CString strData;
                strData.Format("-- Data = %s\n   ", static_cast<LPCTSTR>(q.GetCmdData(i, static_cast<int>(j))));
                strLog += strData;
            }
        }
        CMULog()(64).Write("%s", static_cast<LPCTSTR>(strLog));
    }
    *pTotal = 0;
    cells.clear();
    // The volume list is the state before the commands, so each cell begins with kind 0 and no
    // difference.
    for (int i = 0; i < q.GetVolCount(); ++i)
        cells.push_back({q.GetVol(i), 0, 0});
    for (int i = 0; i < q.GetTotalUpdateCnt(); ++i) {
        const COrderQueueUpdateCmd* pCmd = q.GetCmd(i);
        const int nData = static_cast<int>(pCmd->GetDataCount());
        switch (pCmd->GetType()) {
        case 4: {
            // Listed last first: the head's removals run 0, 1, 2, ...
            int k = 0;
            for (int j = nData - 1; j >= 0; --j, ++k) {
                const long x = std::atol(pCmd->GetData(j));
                // Indexes must rise from the end of the list, so x can't be less than k; a bad one
                // ends this command. For data 4, 1, 0 the walk sees 0, 1, 4 against k = 0, 1, 2:
                // cells 0 and 1 get kind 3 and cell 4 gets kind 4.
                if (x < 0 || x >= static_cast<long>(cells.size()) || x < k)
                    break;
                cells[static_cast<size_t>(x)].nKind = x == k ? 3 : 4;
            }
            break;
        }
        case 1:
            // New volumes join at the tail, which leaves the existing indexes as they are.
            for (int j = 0; j < nData; ++j)
                cells.push_back({static_cast<int>(std::atol(pCmd->GetData(j))), 1, 0});
            break;
        case 3:
            for (int j = 0; j < nData; ++j) {
                const CString strPair = pCmd->GetData(j);
                const int nComma = strPair.Find(',');
                if (nComma < 0)
                    continue;
                // Each entry is "index,volume". With 50 in cell 2, "2,30" stores 30 and a
                // difference of 20, while "2,70" stores 70 and -20. If the new volume is negative
                // and the old one positive, the difference is the whole old volume. Entries
                // without a comma or with an index out of range are skipped.
                const long b = std::atol(strPair.Mid(nComma + 1));
                const long a = std::atol(strPair.Left(nComma));
                if (a < 0 || a >= static_cast<long>(cells.size()))
                    continue;
                COrderQueueCell& cell = cells[static_cast<size_t>(a)];
                const int nOld = cell.nVol;
                cell.nExtra = nOld > 0 && b < 0 ? nOld : static_cast<int>(nOld - b);
                cell.nVol = static_cast<int>(b);
                cell.nKind = 2;
            }
            break;
        case 5: {
            // A negative total counts as 0, the same value that stands when no such command comes.
            const long nTotal = std::atol(pCmd->GetData(0));
            *pTotal = nTotal < 0 ? 0 : static_cast<int>(nTotal);
            break;
        }
        default:
            break;
        }
    }
    *pTime = Now();
    *pPending = cells.empty() ? 0 : 1;
    return TRUE;
}

LRESULT CTickBAOrderQueueWnd::OnQueueTimer(WPARAM, LPARAM)
{
    // A backlog of ticks collapses into one look at the clocks.
    MSG msg;
    while (::PeekMessage(&msg, m_hWnd, WM_ORDERQUEUE_TIMER, WM_ORDERQUEUE_TIMER, PM_REMOVE)) {
    }
    CheckSettleDue(111);
    return 1;
}

// The pending flags stay set here, so a side may be posted more than once before it is handled;
// OnSettleQueue sorts that out. Unsigned subtraction holds across the wrap: built at 0xFFFFFFF0
// and now 0x10 gives 32 ms.
void CTickBAOrderQueueWnd::CheckSettleDue(int nCode)
{
    if (nCode != 111)
        return;
    const DWORD dwNow = Now();
    if (m_nAskPending && dwNow - m_dwAskBuilt >= kSettleMs)
        PostMessage(WM_ORDERQUEUE_SETTLE, 0, 0);
    if (m_nBidPending && dwNow - m_dwBidBuilt >= kSettleMs)
        PostMessage(WM_ORDERQUEUE_SETTLE, 1, 0);
}

// wParam 0 is the ask side, anything else the bid side, matching the posts in CheckSettleDue.
LRESULT CTickBAOrderQueueWnd::OnSettleQueue(WPARAM wParam, LPARAM)
{
    const BOOL bBid = wParam != 0;
    int& nPending = bBid ? m_nBidPending : m_nAskPending;
    const DWORD dwBuilt = bBid ? m_dwBidBuilt : m_dwAskBuilt;
    // Checked again because BuildCells may have restarted the clock after the message was posted,
    // and a repeated post finds the flag already cleared. Without this, fresh marks would vanish
    // too early.
    if (!nPending || Now() - dwBuilt < kSettleMs) {
        TRACE1("update the new order queue, time = %ld!\n", static_cast<long>(Now() - dwBuilt));
        return 1;
    }
    COrderQueueCells& cells = bBid ? m_bidCells : m_askCells;
    // Runs from the back so that erasing a cell doesn't shift those still to be visited.
    for (size_t i = cells.size(); i-- > 0;) {
        if (cells[i].nKind == 3 || cells[i].nKind == 4)
            cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(i));
        else if (cells[i].nKind == 1 || cells[i].nKind == 2)
            cells[i].nKind = 0;
    }
    nPending = 0;
    // Fewer cells can mean fewer rows; reason 3 keeps the scroll position where the new range
    // allows it.
    UpdateScrollRanges(3);
    InvalidateRect(bBid ? &m_rcBid : &m_rcAsk);
    return 1;
}

// Without mode data the setting reads as 0, side by side, and SaveVertical does nothing.
int CTickBAOrderQueueWnd::LoadVertical()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetBAVertical() : 0;
}

void CTickBAOrderQueueWnd::SaveVertical(int nVertical)
{
    if (CTickModeData* pData = GetModeData())
        pData->SetBAVertical(nVertical);
}

// Without mode data this reads as 0, so the book rows are left out.
int CTickBAOrderQueueWnd::LoadShowBook()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetBAShow() : 0;
}

void CTickBAOrderQueueWnd::SaveShowBook(int nShow)
{
    if (CTickModeData* pData = GetModeData())
        pData->SetBAShow(nShow);
}

// The tips describe the current state, so this has to follow each change of m_nStacked or
// m_nShowBook.
void CTickBAOrderQueueWnd::SetTips()
{
    if (!::IsWindow(m_buttonTips.GetSafeHwnd()))
        return;
    m_buttonTips.UpdateTipText(LoadResString(m_nStacked ? kTipStacked : kTipSideBySide), &m_btnVertical);
    m_buttonTips.UpdateTipText(LoadResString(m_nShowBook ? kTipBookShown : kTipBookHidden), &m_btnBook);
}

// The flag flips first because CalcLayout and the scroll code both branch on it. Reason 5 sends
// the strips to the top, since the containers now stand for different sides than before.
void CTickBAOrderQueueWnd::OnToggleVertical()
{
    m_nStacked = !m_nStacked;
    SaveVertical(m_nStacked);
    m_btnVertical.SetCheck(m_nStacked);
    SetTips();
    CRect rc;
    GetClientRect(&rc);
    CalcLayout(rc);
    UpdateScrollRanges(5);
    Invalidate();
}

// The side rectangles don't depend on the book, so no new layout is needed; the row count changes
// by kBookRows. The button is checked while the book is hidden.
void CTickBAOrderQueueWnd::OnToggleBook()
{
    m_nShowBook = !m_nShowBook;
    SaveShowBook(m_nShowBook);
    m_btnBook.SetCheck(!m_nShowBook);
    SetTips();
    UpdateScrollRanges(4);
    Invalidate();
}

void CTickBAOrderQueueWnd::OnWindowStatus(BOOL bShown)
{
    if (bShown)
        OnSymbolChange();
    m_nStacked = LoadVertical();
    m_nShowBook = LoadShowBook();
    SetTips();
}

void CTickBAOrderQueueWnd::OnChangeFontSize()
{
    CRect rc;
    GetClientRect(&rc);
    // The time strip is measured from a font, so the sides are cut again before rows are counted
    // with the new heights.
    CalcLayout(rc);
    UpdateScrollRanges(2);
    Invalidate();
}

void CTickBAOrderQueueWnd::OnColorSetChange()
{
    if (GetColorSet() == NULL)
        return;
    m_containerA.OnColorSetChange();
    m_containerB.OnColorSetChange();
    Invalidate();
}

void CTickBAOrderQueueWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CTickChildWnd::OnLButtonDown(nFlags, point);
    if (!::IsWindow(m_balloon.GetSafeHwnd()))
        return;
    TOOLINFO ti = {};
    ti.cbSize = 44;
    ti.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_TRANSPARENT;
    ti.hwnd = m_hWnd;
    ti.uId = reinterpret_cast<UINT_PTR>(m_hWnd);
    if (!m_nBalloonActive) {
        m_balloon.SendMessage(TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
        m_nBalloonActive = 1;
    }
    // TTM_TRACKPOSITION takes screen coordinates packed into one value, while the click arrives in
    // client coordinates.
    CPoint screen = point;
    ClientToScreen(&screen);
    m_balloon.SendMessage(TTM_TRACKPOSITION, 0, MAKELONG(screen.x, screen.y));
    ::Sleep(300);
    m_balloon.SendMessage(TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&ti));
    m_nBalloonActive = 0;
}

// TRUE marks the notification as handled, so MFC routes it no further.
BOOL CTickBAOrderQueueWnd::OnToolTipText(UINT, NMHDR*, LRESULT* pResult)
{
    if (pResult != NULL)
        *pResult = 0;
    return TRUE;
}

// Children draw from their own origin, so the viewport is moved to each one's place and back by
// the same amount; a shift not undone would displace all that follows.
void CTickBAOrderQueueWnd::Print(CDC* pDC, int nScale)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pColors == NULL || pDC == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(20));
    // The background is already filled, so a pane that isn't ready prints as an empty area.
    if (!IsPaneReady())
        return;
    DrawAll(pDC);
    CRect strip = GetScrollStripRect();
    strip.left = std::max<int>(strip.left, strip.right - kStripWidth);
    for (CVSContainer* pContainer : {&m_containerA, &m_containerB}) {
        if (!HasExtent(*pContainer))
            continue;
        CVSContainer::OffsetViewport(pDC, strip.left * nScale, strip.top * nScale);
        pContainer->Print(pDC, nScale);
        CVSContainer::OffsetViewport(pDC, -strip.left * nScale, -strip.top * nScale);
    }
    for (CMUTwoStateBtn* pButton : {&m_btnVertical, &m_btnBook}) {
        if (!::IsWindow(pButton->GetSafeHwnd()))
            continue;
        CRect rcButton;
        pButton->GetWindowRect(&rcButton);
        ScreenToClient(&rcButton);
        if (rcButton.IsRectEmpty())
            continue;
        // Offsets are in scaled units: a button at left 184 with nScale 4 moves the origin by 736.
        CVSContainer::OffsetViewport(pDC, rcButton.left * nScale, rcButton.top * nScale);
        pButton->Printing(pDC);
        CVSContainer::OffsetViewport(pDC, -rcButton.left * nScale, -rcButton.top * nScale);
    }
}

// A container hidden by PlaceContainer is still a window but has zero size, so testing the handle
// alone would not tell it apart.
BOOL CTickBAOrderQueueWnd::HasExtent(CWnd& wnd)
{
    if (!::IsWindow(wnd.GetSafeHwnd()))
        return FALSE;
    CRect rc;
    wnd.GetWindowRect(&rc);
    return !rc.IsRectEmpty();
}
