/*
 * Runs the alert marquee's window and carries alerts from the hub's thread to the scrolling items.
 * OnAlertTSEvent only queues raw ticks in m_arrived; TakeArrivals later turns them into store
 * records, and FillItem pulls one record, or the login placeholder, into each new item. m_lock
 * guards both the queue and the store. A click goes the other way: SymbolAt finds the item under
 * the point and the parent pane broadcasts its symbol.
 */
#include "panes/index/TickMarqueeWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "panes/index/TickMarqueeItem.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockListHolder.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTickMarqueeWnd, CMarqueeWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
const int kBarMargin = 4;

} // namespace

CTickMarqueeWnd::~CTickMarqueeWnd()
{
    Destroy();
}

BOOL CTickMarqueeWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without CS_DBLCLKS Windows would send no WM_LBUTTONDBLCLK. The class has no background
    // brush; DrawBackground fills the bar.
    if (cs.lpszClass == NULL)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(NULL, IDC_ARROW), NULL, NULL);
    return CMarqueeWnd::PreCreateWindow(cs);
}

BOOL CTickMarqueeWnd::Create(CWnd* pParent, const CRect& rcClient, const CRect& rcTitle, int)
{
    if (!CMarqueeWnd::Create(pParent, kWindowID))
        return FALSE;
    // Registered only once the window exists; m_bSink records it so that Destroy removes the sink
    // exactly once.
    CAlertTSEventHub::GetInstance().AddSink(this);
    m_bSink = TRUE;
    Layout(rcClient, rcTitle, 2);
    return TRUE;
}

// Can be called again, and the destructor does so: the flag and the handle check turn a second
// call into a no-op that returns TRUE. The sink goes first, so the hub lets go of this object
// before its window is destroyed.
BOOL CTickMarqueeWnd::Destroy()
{
    if (m_bSink) {
        CAlertTSEventHub::GetInstance().RemoveSink(this);
        m_bSink = FALSE;
    }
    return GetSafeHwnd() != NULL ? DestroyWindow() : TRUE;
}

BOOL CTickMarqueeWnd::SetData(CListID*, RUVModeData* pData)
{
    if (pData == NULL)
        return FALSE;
    m_pModeData = pData;
    SetStoreLimit(kStoreLimit);
    ResetData();
    const CMarqueeSetting setting = pData->GetMarqueeSetting();
    m_data.SetFontSize(setting.GetScale());
    m_data.SetSpeed(setting.GetLevel());
    SetSpeed(pData->GetMarqueeData());
    if (m_pSource != nullptr) {
        // BuildRecord gives up without a source, so the store needs this before it can resolve a
        // key to a symbol.
        std::lock_guard<std::mutex> lock(m_lock);
        m_store.SetSource(m_pSource);
    }
    return TRUE;
}

void CTickMarqueeWnd::RemeasureRows()
{
    if (GetSafeHwnd() == NULL)
        return;
    // The bound is inclusive: a row count of 1 visits rows 0 and 1, with MARQUEE_ROWS as the cap.
    for (int i = 0; i <= m_nRowCount && i < MARQUEE_ROWS; ++i)
        if (m_arRows[i].GetSize() > 0)
            MeasureRow(i);
}

void CTickMarqueeWnd::Relayout()
{
    RemeasureRows();
    Redraw();
}

void CTickMarqueeWnd::Redraw()
{
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

// Fonts 16 and 14 high give 16 + 2 * 4 = 24; with no fonts the minimum of 12 gives 20.
int CTickMarqueeWnd::GetBarHeight()
{
    CFontRef* pText = GetFontRef(0);
    CFontRef* pDigit = GetFontRef(1);
    const int nFont = std::max(pText != NULL ? pText->GetHeight() : 0, pDigit != NULL ? pDigit->GetHeight() : 0);
    return std::max(nFont, 12) + 2 * kBarMargin;
}

void CTickMarqueeWnd::Layout(const CRect& rcClient, const CRect& rcTitle, int)
{
    if (GetSafeHwnd() == NULL)
        return;
    if (GetRunState() == 0)
        SetRunState(1);
    // The bar sits under the title and is cut to the space left, never below zero: a client bottom
    // of 15 and a title bottom of 10 leave a 24 high bar just 5.
    const int nTop = std::max(rcClient.top, static_cast<int>(rcTitle.bottom));
    MoveWindow(rcClient.left, nTop, rcClient.Width(), std::min(GetBarHeight(), std::max(rcClient.bottom - nTop, 0)));
}

void CTickMarqueeWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetWindowRect(&rc);
    GetParent()->ScreenToClient(&rc);
    CPoint ptOld;
    ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
    // The bar draws from its own (0, 0), so the origin moves by its place in the parent, added to
    // the origin already set. With origin (100, 50), the bar at (0, 20) and scale 2, it becomes
    // (100, 90).
    pDC->SetViewportOrg(ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale);
    CMarqueeWnd::Print(pDC);
    pDC->SetViewportOrg(ptOld.x, ptOld.y);
}

int CTickMarqueeWnd::GetSymbolText(CString* pText)
{
    if (pText == NULL)
        return 0;
    // Must come before the lock: TakeArrivals locks m_lock itself, and a std::mutex cannot be
    // locked twice by one thread.
    TakeArrivals();
    std::lock_guard<std::mutex> lock(m_lock);
    return m_store.JoinSymbols(*pText);
}

void CTickMarqueeWnd::OnAlertTSEvent(const void* pRecord)
{
    int nIndex = -1;
    if (!FindAlertTSSymbol(pRecord, m_pSource, &nIndex))
        return;
    const AlertTickData& tick = static_cast<const ZNAlertTSRecord*>(pRecord)->m_tick;
    std::lock_guard<std::mutex> lock(m_lock);
    // Drops the oldest arrival when the queue is full. The minimum of 1 keeps a limit of 0 from
    // erasing from an empty vector.
    if (static_cast<int>(m_arrived.size()) >= std::max(m_store.GetLimit(), 1))
        m_arrived.erase(m_arrived.begin());
    m_arrived.emplace_back(nIndex, tick);
}

void CTickMarqueeWnd::TakeArrivals()
{
    std::lock_guard<std::mutex> lock(m_lock);
    // Runs from oldest to newest, replacing a key's earlier record. Arrivals with keys 5, 7, 5
    // leave 5 at the head with its second tick, then 7.
    for (const auto& arrival : m_arrived) {
        m_store.RemoveByKey(arrival.first);
        m_store.AddRecord(arrival.first, &arrival.second, 1);
    }
    m_arrived.clear();
}

void CTickMarqueeWnd::ResetData()
{
    // Keeps the marquee held while its rows are emptied, then puts back the hold state it had
    // before.
    const BOOL bHold = SetHold(TRUE);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_arrived.clear();
        m_store.ClearPending();
        m_store.ClearRecent();
    }
    for (int i = 0; i <= m_nRowCount && i < MARQUEE_ROWS; ++i) {
        DeleteItems(m_arRows[i]);
        m_arRows[i].RemoveAll();
    }
    m_nRowCount = 1;
    m_nOffset = -GetClientWidth();
    Redraw();
    SetHold(bHold);
}

void CTickMarqueeWnd::SetStoreLimit(int n)
{
    if (n < 0)
        return;
    std::lock_guard<std::mutex> lock(m_lock);
    // Hold drops at most one record per add, so a list longer than a lowered limit would never
    // shrink to it; both start empty instead.
    m_store.ClearPending();
    m_store.ClearRecent();
    m_store.SetLimit(n);
}

int CTickMarqueeWnd::GetStoreLimit()
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_store.GetLimit();
}

BOOL CTickMarqueeWnd::CreateItems(CMarqueeItemArray& arr, int nCount)
{
    return MakeItems<CTickMarqueeItem>(arr, nCount);
}

BOOL CTickMarqueeWnd::FillItem(CMarqueeItemArray& arr)
{
    if (!CreateItems(arr, 1))
        return FALSE;
    TakeArrivals();
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_store.FillItems(arr))
        m_store.FillLoginState(arr);
    return TRUE;
}

BOOL CTickMarqueeWnd::InitItems(CMarqueeItemArray& arr)
{
    if (m_pSource == nullptr)
        return FALSE;
    CMarqueeItemArray made;
    // The new item is made in a separate array, so a failure leaves arr as it was. Append then
    // passes the item pointers on to arr.
    if (!FillItem(made))
        return FALSE;
    DeleteItems(arr);
    arr.RemoveAll();
    arr.Append(made);
    return TRUE;
}

void CTickMarqueeWnd::AppendItems(CMarqueeItemArray& arr)
{
    CMarqueeItemArray made;
    if (m_pSource != nullptr && FillItem(made))
        arr.Append(made);
}

void CTickMarqueeWnd::OnBarContextMenu(CWnd* pWnd, int x, int y)
{
    if (auto* pPane = dynamic_cast<RUVPaneWnd*>(pWnd))
        pPane->ShowPaneMenu(x, y);
}

CFontRef* CTickMarqueeWnd::GetFontRef(int nType)
{
    return m_pModeData != NULL ? m_pModeData->GetFontSetting().GetFont(nType, FALSE) : CMarqueeWnd::GetFontRef(nType);
}

CFont* CTickMarqueeWnd::GetFont(int nType)
{
    return m_pModeData != NULL ? m_pModeData->GetFont(nType) : CMarqueeWnd::GetFont(nType);
}

HCURSOR CTickMarqueeWnd::LoadCursor(UINT nID)
{
    return ::LoadCursor(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
}

void CTickMarqueeWnd::DrawBackground(CDC* pDC)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
}

BOOL CTickMarqueeWnd::SymbolAt(CPoint point, CString& strSymbol)
{
    // The hit code is row * 10000 + index * 10 + part: 10031 is row 1, item 3, part 1, the name. A
    // negative code never leaves a remainder of 1, so it is refused before any row is indexed.
    const int nCode = HitTest(point);
    const int nRow = nCode / 10000;
    const int nIndex = (nCode % 10000) / 10;
    if (nCode % 10 != 1 || nRow >= MARQUEE_ROWS || nIndex >= m_arRows[nRow].GetSize())
        return FALSE;
    auto* pItem = dynamic_cast<CTickMarqueeItem*>(m_arRows[nRow][nIndex]);
    if (pItem == NULL || pItem->GetSymbol().IsEmpty())
        return FALSE;
    strSymbol = pItem->GetSymbol();
    return TRUE;
}

void CTickMarqueeWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    CString strSymbol;
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    if (pPane != NULL && SymbolAt(point, strSymbol))
        pPane->BroadcastSymbol(&strSymbol, 0, TRUE, CString(), TRUE, 0);
    CMarqueeWnd::OnLButtonDown(nFlags, point);
}

void CTickMarqueeWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    CString strSymbol;
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    if (pPane != NULL && SymbolAt(point, strSymbol)) {
        // Windows sends WM_LBUTTONDOWN for the first press, so a double click on a name broadcasts
        // with 0 first and then with 1.
        pPane->BroadcastSymbol(&strSymbol, 1, TRUE, CString(), TRUE, 0);
        return;
    }
    CWnd::OnLButtonDblClk(nFlags, point);
}

void CTickMarqueeWnd::OnSize(UINT nType, int cx, int cy)
{
    CMarqueeWnd::OnSize(nType, cx, cy);
    RemeasureRows();
}
