/*
 * Shows the tick chart of one past day by giving the base chart the key's past-day data. A new
 * symbol, a shown window or a picked day settles m_nDate, and RequestDay asks the key for it;
 * notifications then refill the trading-day list or rebuild the chart. The list in m_arTradeDates
 * supplies the default day and the picker's range, so LoadTradeDates has to run before ResetDate.
 * IsDateAvailable checks m_nDate against the same list and so decides between the chart and the
 * no-data notice.
 */
#include "panes/tick/HistTickChartWnd.h"

#include "base/TextUtil.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/HistDateButton.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CHistTickChartWnd, CTickChartWnd)

BEGIN_MESSAGE_MAP(CHistTickChartWnd, CTickChartWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_MESSAGE(WM_HISTCHART_DATESELECTED, OnDateSelected)
END_MESSAGE_MAP()

namespace {

const int kDeals = 1;
const int kDealPrice = 514;
const int kDealVolume = 515;
const int kIconSize = 16;
const int kIconStyles = 4;
const COLORREF kIconMask = RGB(127, 127, 127);
const DWORD kButtonStyle = 0x54000402;
const UINT kNoDataNotice = 63749;
const int kInspectorTool = 13;
// The first month a trading-day request may name.
const int kFirstRangeMonth = 201100;

// Packs a day into one integer, 15 March 2024 as 20240315, so that comparing the integers puts
// days in order.
int DateOf(const CTime& time)
{
    return time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
}

// Midnight of a packed day: for 20240315 the month is 202403 % 100 = 3.
CTime TimeOf(int nDate)
{
    return CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0);
}

} // namespace

CHistTickChartWnd::CHistTickChartWnd() : m_pModeData(std::make_unique<CTickModeData>())
{
    // The past day's deals name their price and volume fields of their own; a past day shows no odd lots.
    m_nDealPriceField = kDealPrice;
    m_nDealVolumeField = kDealVolume;
    m_bOddLotRows = FALSE;
}

CHistTickChartWnd::~CHistTickChartWnd() = default;

int CHistTickChartWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Before the base's OnCreate, so that the mode data is already filled if it is asked for
    // there.
    InitModeData();
    if (CTickChartWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto pButton = std::make_unique<CHistDateButton>(this);
    if (!pButton->Create("", kButtonStyle, CRect(), this, HIST_DATE_BUTTON_ID))
        return -1;
    // The member takes the button only once its window exists; until then the methods that use it
    // find NULL and return.
    m_pDateButton = std::move(pButton);
    m_pDateButton->SetBorderGap(0);
    m_pDateButton->SetXButtonStyle(2, TRUE);
    LoadDateIcon();
    PlaceDateButton(FALSE);
    return 0;
}

void CHistTickChartWnd::OnDestroy()
{
    CTickChartWnd::OnDestroy();
    m_pDateButton.reset();
}

void CHistTickChartWnd::OnSize(UINT nType, int cx, int cy)
{
    // An unsupported symbol shows a notice and no chart, so the base chart's size handling is left
    // out.
    if (IsSupportedSymbol())
        CTickChartWnd::OnSize(nType, cx, cy);
    else
        CWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        PlaceDateButton(TRUE);
}

void CHistTickChartWnd::LoadDateIcon()
{
    CColorSet* pColors = GetColorSet();
    if (m_pDateButton == NULL || pColors == NULL)
        return;
    // A style outside 0 to 3 takes the nearest icon: 6 becomes 3.
    const int nStyle = std::clamp(pColors->GetStyle(), 0, kIconStyles - 1);
    m_pDateButton->SetBitmap(HIST_DATE_ICONS, kIconSize, kIconSize, nStyle, kIconMask);
}

// The button sits at the left end of the title band, in the 20 pixels DrawBands keeps free of
// text. For an unsupported symbol it is hidden even when bShow is TRUE.
void CHistTickChartWnd::PlaceDateButton(BOOL bShow)
{
    if (m_pDateButton == NULL || m_pDateButton->GetSafeHwnd() == NULL)
        return;
    if (!bShow || !IsSupportedSymbol()) {
        m_pDateButton->MoveWindow(0, 0, 0, 0);
        m_pDateButton->ShowWindow(SW_HIDE);
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcTitle;
    CRect rcInfo;
    // A null window gives the screen's DC, which is enough to measure the bands' text.
    CClientDC dc(NULL);
    CalcBandRects(&dc, &rcTitle, &rcInfo, &rcClient);
    m_pDateButton->MoveWindow(rcTitle.left, rcTitle.top, kIconSize, kIconSize);
    m_pDateButton->ShowWindow(SW_SHOW);
}

// The layout settings are fixed for this chart. The key may still be missing here; OnSymbolChange
// checks the symbol again when one comes.
void CHistTickChartWnd::InitModeData()
{
    if (CStockKey* pKey = GetStockKey()) {
        CString strID;
        pKey->GetID(strID, 0);
        m_pModeData->CheckSymbol(strID, TRUE, FALSE);
    }
    m_pModeData->SetLayout(1);
    m_pModeData->SetSubchart(TICK_KIND_HISTTICKCHARTWND);
    m_pModeData->SetShowTab(0);
    m_pModeData->SetShowInd(0);
    m_pModeData->SetShowBenchmark(FALSE);
    m_pModeData->SetChart(2);
    CopyPaneFonts(m_pModeData.get(), TRUE);
}

CTickModeData* CHistTickChartWnd::GetModeData()
{
    return m_pModeData.get();
}

// Types 1 to 19 except 4, 8, 12, 13, 14 and 18. No key counts as unsupported, so callers that pass
// this test have a key.
BOOL CHistTickChartWnd::IsSupportedSymbol()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    return nType >= 1 && nType <= 19 && nType != 4 && nType != 8 && nType != 12 && nType != 13 && nType != 14
        && nType != 18;
}

// An unset day and an empty list count as available, so the notice does not replace the chart
// before the list has come. Only a filled list can refuse a day.
BOOL CHistTickChartWnd::IsDateAvailable(int* pDate)
{
    if (pDate == NULL || *pDate <= 0 || m_arTradeDates.empty())
        return TRUE;
    return std::find(m_arTradeDates.begin(), m_arTradeDates.end(), *pDate) != m_arTradeDates.end();
}

int CHistTickChartWnd::GetReferenceDate()
{
    // The quote's date is the market's own day, which the process's time zone may not share.
    CStockKey* pKey = GetStockKey();
    const int nQuoteDate = pKey != NULL ? pKey->GetTradingDate() : MU_NOVALUE;
    if (nQuoteDate > 19700101 && nQuoteDate != MU_NOVALUE)
        return nQuoteDate;
    return DateOf(CTime::GetCurrentTime());
}

// Names up to twelve months, ending with the reference month: a day in March 2024 gives
// "202304,202403". One month alone is named without a comma, and a month not after
// kFirstRangeMonth gives an empty text, on which LoadTradeDates asks for nothing. The same text is
// also the key under which the answer is looked up.
CString CHistTickChartWnd::GetTradeDateRange()
{
    const int nDate = GetReferenceDate();
    int nMonth = nDate / 100;
    CString strRange;
    if (nMonth <= kFirstRangeMonth)
        return strRange;
    int nOldest = nMonth;
    for (int i = 0; i < 11; ++i) {
        // January steps back to December of the year before: 202401 gives 2023 * 100 + 12 =
        // 202312.
        const int nPrev = nMonth % 100 == 1 ? (nMonth / 100 - 1) * 100 + 12 : nMonth - 1;
        if (nPrev <= kFirstRangeMonth)
            break;
        nMonth = nPrev;
        nOldest = nPrev;
    }
    if (nOldest == nDate / 100)
        strRange.Format("%d", nOldest);
    else
        strRange.Format("%d,%d", nOldest, nDate / 100);
    return strRange;
}

// Reads whatever the key holds for the range right after asking, so the list can stay empty at
// first; HandleHistData calls this again when the trading days change.
void CHistTickChartWnd::LoadTradeDates()
{
    m_arTradeDates.clear();
    CStockKey* pKey = GetStockKey();
    const CString strRange = GetTradeDateRange();
    if (pKey == NULL || strRange.IsEmpty())
        return;
    pKey->UpdateDBData(MU_DB_TRADEDATES, strRange);
    for (int i = 0; i < pKey->GetDBItemCount(MU_DB_TRADEDATES, strRange); ++i) {
        const CStringArray* pItem = pKey->GetDBItemStringArrayAt(MU_DB_TRADEDATES, i, strRange);
        if (pItem == NULL || pItem->GetSize() == 0 || pItem->GetAt(0).IsEmpty())
            continue;
        const CString& strDays = pItem->GetAt(0);
        int nStart = 0;
        // One text holds several days: "20240314,20240315" gives two. The last needs no comma
        // after it, and a piece that reads as 0 is dropped.
        while (nStart < strDays.GetLength()) {
            int nComma = strDays.Find(',', nStart);
            if (nComma < 0)
                nComma = strDays.GetLength();
            const int nDay = atoi(strDays.Mid(nStart, nComma - nStart));
            if (nDay > 0)
                m_arTradeDates.push_back(nDay);
            nStart = nComma + 1;
        }
    }
}

// The reference day itself is never taken. If the list has no earlier day, the calendar day before
// serves, trading day or not: 20240301 gives 20240229.
int CHistTickChartWnd::GetDefaultDate()
{
    const int nReference = GetReferenceDate();
    // The list's order is the server's: the latest day before the reference, wherever it stands.
    int nLatest = 0;
    for (int nDay : m_arTradeDates) {
        if (nDay < nReference)
            nLatest = std::max(nLatest, nDay);
    }
    return nLatest > 0 ? nLatest : DateOf(TimeOf(nReference) - CTimeSpan(1, 0, 0, 0));
}

// The picker runs from the first day of the oldest month asked for to the default day. atoi stops
// at the comma, so "202304,202403" gives 202304 and the range starts at 20230401.
void CHistTickChartWnd::UpdatePickerRange()
{
    const int nDefault = GetDefaultDate();
    const int nOldestMonth = atoi(GetTradeDateRange());
    if (m_pDateButton == NULL || nDefault <= 0 || nOldestMonth <= 0)
        return;
    m_pDateButton->SetDateRange(TimeOf(nOldestMonth * 100 + 1), TimeOf(nDefault));
}

void CHistTickChartWnd::SelectDefaultDate()
{
    m_nDate = GetDefaultDate();
    if (m_pDateButton != NULL)
        m_pDateButton->SetCurDate(TimeOf(m_nDate));
}

void CHistTickChartWnd::ResetDate()
{
    UpdatePickerRange();
    SelectDefaultDate();
}

void CHistTickChartWnd::ResetChartView()
{
    ResetChartState(TRUE);
    ResetDrawExtents();
    ResetLastValues();
}

// Needs a settled m_nDate and does nothing while it is 0. Asking again for the day already loaded
// keeps its data on show.
void CHistTickChartWnd::RequestDay()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || m_nDate <= 0)
        return;
    // Another day's data is not shown while this one's is on its way.
    if (pKey->GetHistDailyDate() != m_nDate)
        pKey->ClearHistDailyData();
    pKey->AddHistDailyDataRequest(kDeals, m_nDate);
    pKey->UpdateHistDailyData();
    pKey->UpdateHistDailyTAData();
}

// Old view state goes before the deals are read again, so nothing from the former day reaches the
// new scales. RescaleForKey fills prc, the part to repaint.
BOOL CHistTickChartWnd::ReloadChart(CStockKey* pKey, CRect* prc)
{
    ResetChartView();
    RebuildForKey(pKey);
    m_redrawAnchors.Reset();
    return RescaleForKey(pKey, prc);
}

// The inspector needs a deal to point at, so it is hidden while the day is refused or has none.
void CHistTickChartWnd::FollowDay()
{
    CStockKey* pKey = GetStockKey();
    ShowInspector(pKey != NULL && IsSupportedSymbol() && IsDateAvailable(&m_nDate)
        && pKey->GetHistDailyTickCurrentIndex(kDeals) > 0);
    PlaceToolAtLastDeal();
}

void CHistTickChartWnd::PlaceToolAtLastDeal()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr != NULL && pMgr->IsToolWnd(this))
        AnchorToolToLastTick(FALSE);
}

// Acts only while the inspector tool is the current one and belongs to this window, so the bar is
// left alone when another window has the tool.
void CHistTickChartWnd::ShowInspector(BOOL bShow)
{
    CToolMgr* pMgr = GetToolMgr();
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pMgr == NULL || pMain == NULL || pMgr->GetCurrentToolID() != kInspectorTool || !pMgr->IsToolWnd(this))
        return;
    if (bShow)
        pMain->ShowBar(pMain->GetInspectPane(), TRUE);
    else
        pMain->HideInspectBar();
}

// From here to GetQuoteFieldString the chart's reads go to the key's past-day data. A null key
// answers like missing data: -1 as an index, MU_NOVALUE as a field.
const CStockKey* CHistTickChartWnd::GetSeriesKey(CStockKey* pKey)
{
    return pKey != NULL ? pKey->GetHistDailyKey() : NULL;
}

int CHistTickChartWnd::GetTickCurrentIndex(CStockKey* pKey, int nTickKind)
{
    return pKey != NULL ? pKey->GetHistDailyTickCurrentIndex(nTickKind) : -1;
}

int CHistTickChartWnd::GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID)
{
    return pKey != NULL ? pKey->GetHistDailyTickField(nTickKind, nIndex, nFieldID) : MU_NOVALUE;
}

int CHistTickChartWnd::GetTickFieldString(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID, CString* pText,
    int nFlag)
{
    if (pText != NULL)
        *pText = "--";
    if (pKey == NULL || pText == NULL)
        return MU_NOVALUE;
    return pKey->GetHistDailyTickFieldString(nTickKind, nIndex, nFieldID, *pText, nFlag);
}

int CHistTickChartWnd::GetQuoteField(CStockKey* pKey, int nFieldID)
{
    return pKey != NULL ? pKey->GetHistDailyField(nFieldID) : MU_NOVALUE;
}

int CHistTickChartWnd::GetQuoteFieldString(CStockKey* pKey, int nFieldID, CString* pText, int nFlag)
{
    if (pText != NULL)
        *pText = "--";
    if (pKey == NULL || pText == NULL)
        return MU_NOVALUE;
    return pKey->GetHistDailyFieldString(nFieldID, *pText, nFlag);
}

// Turns up to four sessions into seconds of the day, stopping at the first unset one. A session
// packs its open and close as HHMM: 9301200 gives 930 and 1200, so 34200 and 43200 seconds. The
// last close is extended by nTail minutes.
BOOL CHistTickChartWnd::LoadTradeSessions(CStockKey* pKey, CTickModeData* pData)
{
    if (pData == NULL)
        pData = m_pModeData.get();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    m_arrTradeStart.RemoveAll();
    m_arrTradeEnd.RemoveAll();
    // Only the day's last session carries the tail.
    const int nTail = GetCloseExtension(pKey, pData);
    for (int i = 0; i < 4; ++i) {
        const int v = pKey->GetTradeTime(i);
        if (v < 1 || v == MU_NOVALUE)
            break;
        // The session before was given the tail as if it were the last; now that another follows,
        // it is taken off. With a tail of 5, a close at 1200 goes from 43500 back to 43200.
        if (m_arrTradeEnd.GetSize() > 0)
            m_arrTradeEnd[m_arrTradeEnd.GetSize() - 1] -= static_cast<UINT>(nTail * 60);
        const int nOpen = v / 10000;
        const int nClose = v % 10000;
        m_arrTradeStart.Add(static_cast<UINT>(nOpen / 100 * 3600 + nOpen % 100 * 60));
        m_arrTradeEnd.Add(static_cast<UINT>((nTail + nClose / 100 * 60 + nClose % 100) * 60));
    }
    return TRUE;
}

// TRUE means the notice stands in place of the chart, and the caller draws nothing over it.
BOOL CHistTickChartWnd::DrawNotice(CDC* pDC)
{
    if (GetOwnerTickPane() == NULL || IsSupportedSymbol())
        return FALSE;
    return DrawKindNotice(pDC);
}

void CHistTickChartWnd::DrawNoDataNotice(CDC* pDC)
{
    DrawPaneNotice(pDC, LoadResString(kNoDataNotice));
}

void CHistTickChartWnd::DrawContent(CDC* pDC)
{
    if (dynamic_cast<CPaintDC*>(pDC) == NULL)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CDC* pBuffer = NULL;
    CDC* pDraw = GetPaintTarget(pDC, &pBuffer);
    if (!DrawNotice(pDraw)) {
        if (!IsDateAvailable(&m_nDate)) {
            DrawNoDataNotice(pDraw);
        } else {
            // A window lower than the bands has no chart: the bands still show.
            const BOOL bChart = DrawChart(pDraw, rcClient, FALSE);
            if (GetStockKey() != NULL)
                DrawBands(pDraw, rcClient);
            // Drawn after the bands so that the tool lies on top of them.
            if (bChart)
                DrawCurrentTool(pDraw);
        }
    }
    CopyFromBuffer(pDC, pBuffer, rcClient);
}

// Follows the choices of DrawContent, but straight onto the given DC without a buffer. The date
// button is a child window that the chart does not draw, so its icon is printed separately at the
// end.
void CHistTickChartWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || DrawNotice(pDC))
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    if (!IsDateAvailable(&m_nDate)) {
        DrawNoDataNotice(pDC);
        return;
    }
    DrawChart(pDC, rcClient, TRUE);
    if (GetStockKey() != NULL)
        DrawBands(pDC, rcClient);
    CRect rcButton;
    if (m_pDateButton == NULL || m_pDateButton->GetSafeHwnd() == NULL || !m_pDateButton->IsWindowVisible())
        return;
    m_pDateButton->GetWindowRect(&rcButton);
    ScreenToClient(&rcButton);
    CColorSet* pColors = GetColorSet();
    const int nStyle = pColors != NULL ? std::clamp(pColors->GetStyle(), 0, kIconStyles - 1) : 0;
    // SetViewportOrg returns the old origin, and this call is made only to learn it. The icon's
    // place is added in scaled units: a button at 10 with a scale of 4 moves the origin by 40. The
    // old origin is put back afterwards.
    const CPoint origin = pDC->SetViewportOrg(0, 0);
    pDC->SetViewportOrg(origin.x + nScale * rcButton.left, origin.y + nScale * rcButton.top);
    m_pDateButton->Printing(pDC, HIST_DATE_ICONS, rcButton.Width(), rcButton.Width(), nStyle);
    pDC->SetViewportOrg(origin.x, origin.y);
}

void CHistTickChartWnd::OnSymbolChange()
{
    ResetChartView();
    PlaceDateButton(TRUE);
    if (!IsSupportedSymbol()) {
        ShowInspector(FALSE);
        Invalidate();
        return;
    }
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        CString strID;
        pKey->GetID(strID, 0);
        m_pModeData->CheckSymbol(strID, TRUE, FALSE);
        // A day picked for the former symbol does not carry over: the flag lets the next day start
        // choose again, and 0 marks the day as unset until ResetDate.
        m_bDateSettled = FALSE;
        m_nDate = 0;
        LoadTradeDates();
        ResetDate();
        RequestDay();
    }
    RebuildForKey(pKey);
    LoadDealMarks();
    LoadAlertPrices();
    m_redrawAnchors.Reset();
    if (pKey != NULL)
        RecalcScales(NULL, pKey, TRUE);
    ShowInspector(TRUE);
    PlaceToolAtLastDeal();
    Invalidate();
}

// Hiding gives up the notifications and deals, and showing takes them up again before the scales
// are worked out.
void CHistTickChartWnd::OnWindowStatus(BOOL bShown)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    if (!bShown) {
        RemoveBenchKeys();
        RemoveTradeCenterNotify();
        ClearDeals();
        ShowInspector(FALSE);
        return;
    }
    if (!IsSupportedSymbol()) {
        ShowInspector(FALSE);
        Invalidate();
        return;
    }
    LoadTradeDates();
    // A day picked before the window was hidden stays; only an unset one gets the default.
    if (m_nDate == 0)
        ResetDate();
    if (!IsDateAvailable(&m_nDate)) {
        ShowInspector(FALSE);
        Invalidate();
        return;
    }
    RequestDay();
    ResetChartView();
    RebuildForKey(pKey);
    AddTradeCenterNotify();
    LoadDealMarks();
    LoadAlertPrices();
    m_redrawAnchors.Reset();
    RecalcScales(NULL, pKey, TRUE);
    ShowInspector(TRUE);
    Invalidate();
}

void CHistTickChartWnd::OnRefresh()
{
    if (!IsSupportedSymbol())
        return;
    ResetChartView();
    UpdateChartMode();
    CStockKey* pKey = GetStockKey();
    if (pKey != NULL) {
        // Both the day's data and the stored list are dropped, so the requests below fetch them
        // anew. m_nDate stays, and UpdateWindow paints the emptied chart before the requests go
        // out.
        pKey->ClearHistDailyData();
        pKey->RemoveDBDataType(MU_DB_TRADEDATES);
        RecalcScales(NULL, pKey, TRUE);
    }
    Invalidate();
    UpdateWindow();
    if (pKey != NULL) {
        // The list and the day come back with the notifications that follow.
        LoadTradeDates();
        pKey->AddHistDailyDataRequest(kDeals, m_nDate);
        pKey->UpdateHistDailyData();
    }
}

void CHistTickChartWnd::OnChangeFontSize()
{
    CopyPaneFonts(m_pModeData.get(), FALSE);
    CTickChartWnd::OnChangeFontSize();
}

void CHistTickChartWnd::OnColorSetChange()
{
    Invalidate();
    LoadDateIcon();
}

void CHistTickChartWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    // The pane hands notifications to the windows its layout shows; the
    // record names its symbol, so the key's answer is not needed.
    if (!IsSupportedSymbol())
        return;
    CRect rc;
    HandleHistData(nKind, pData, &rc);
    if (rc.IsRectEmpty())
        return;
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        InvalidateRect(&rc, FALSE);
}

// Only new deals of the day shown fill prc; the day start and the trading-day list repaint the
// whole window themselves and leave it empty.
BOOL CHistTickChartWnd::HandleHistData(int nKind, void* pData, CRect* prc)
{
    prc->SetRectEmpty();
    CStockKey* pKey = GetStockKey();
    const char* pRecord = static_cast<const char*>(pData);
    if (pKey == NULL || pRecord == NULL)
        return 0;
    if (nKind == ZNS_SymbolDayStart) {
        // The first day start after a symbol change sets the day. Later ones, or one after a day
        // was picked, leave it as it is.
        if (m_bDateSettled)
            return 0;
        m_bDateSettled = TRUE;
        LoadTradeDates();
        ResetDate();
        RequestDay();
        FollowDay();
        Invalidate();
        return 0;
    }
    if (nKind != ZNS_DBDataChange && nKind != ZNS_HistDailyChange)
        return 1;
    if (!IsRecordOfKey(pRecord))
        return 0;
    short nType = 0;
    // The type is copied from offset 20 and the date from offset 24, as the record need not be
    // aligned for direct reads.
    memcpy(&nType, pRecord + 20, sizeof(nType));
    if (nKind == ZNS_DBDataChange) {
        if (nType != MU_DB_TRADEDATES)
            return 0;
        LoadTradeDates();
        // The day falls back only when the list's default is earlier. On Monday 20240318 without a
        // list the default is Sunday 20240317; the list then gives Friday 20240315, which replaces
        // it. Otherwise only the picker's range follows the list.
        if (m_nDate == 0 || GetDefaultDate() < m_nDate)
            ResetDate();
        else
            UpdatePickerRange();
        RequestDay();
        FollowDay();
        Invalidate();
        return 0;
    }
    int nDate = 0;
    memcpy(&nDate, pRecord + 24, sizeof(nDate));
    // An answer for a day that has since been left is dropped.
    if (nType != kDeals || nDate != m_nDate)
        return 0;
    pKey->UpdateHistDailyData();
    const BOOL bRedraw = ReloadChart(pKey, prc);
    FollowDay();
    return bRedraw;
}

// Returns 1 when the day is taken or already shown, and 0 without a usable day or a key.
LRESULT CHistTickChartWnd::OnDateSelected(WPARAM, LPARAM lParam)
{
    const CTime* pTime = reinterpret_cast<const CTime*>(lParam);
    if (pTime == NULL)
        return 0;
    // Set even when the same day is picked again, so that a later day start does not replace the
    // user's choice.
    m_bDateSettled = TRUE;
    const int nDay = DateOf(*pTime);
    if (nDay <= 0)
        return 0;
    if (nDay == m_nDate)
        return 1;
    ResetChartView();
    m_nDate = nDay;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return 0;
    // A day outside the list is kept as the current one, but its data is not requested; the
    // repaint shows the no-data notice.
    if (!IsDateAvailable(&m_nDate)) {
        pKey->ClearHistDailyData();
        ShowInspector(FALSE);
        Invalidate();
        return 1;
    }
    RequestDay();
    PlaceToolAtLastDeal();
    Invalidate();
    if (CWnd* pPane = GetOwnerPane())
        pPane->SetFocus();
    return 1;
}
