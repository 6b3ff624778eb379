// The time-and-sales lists and the bid/ask table under load: at a whole day
// of 100,000 deals (30 rows shown), one new deal at the end from its
// notification to the painted row, the shown rows painted again, the thumb
// dragged to the first deal and a page down; the row of a deal among 200,000
// entries of a Hong Kong symbol's list 52, and one book change of the
// bid/ask table reloaded and drawn with bars; each beside its floor of plain
// DrawText (or std::lower_bound) on the same texts (or times).
//
// The lists' many rows are the day's trades of 2330.TW over again: row r
// reads trade r modulo their count, so every cell reads and formats a real
// trade as it would.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/FlatScrollbar.h"
#include "panes/ModeData.h"
#include "panes/tick/RUVBaseWnd.h"
#include "panes/tick/TickBATableWnd.h"
#include "panes/tick/TickTSWnd.h"

#include "tests/panes/tick/BoardTestPane.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kWidth = 420;
const int kShownRows = 30;
// A day of 2330.TW.
const int kDayDeals = 100000;

// The base list over nRows rows of the day's trades repeated.
class CRepeatedRUV : public RUVBaseWnd {
public:
    void RebuildRows(BOOL bReset) override
    {
        if (bReset)
            m_aryDisplayRows.clear();
        m_aryDisplayRows.reserve(static_cast<size_t>(m_nRows));
        for (int i = static_cast<int>(m_aryDisplayRows.size()); i < m_nRows; ++i)
            m_aryDisplayRows.push_back(i);
    }
    int GetRowField(int nRow, int nField) override { return RUVBaseWnd::GetRowField(nRow % m_nTrades, nField); }
    int GetRowFieldString(int nRow, int nField, CString& strText, int nOption) override
    {
        return RUVBaseWnd::GetRowFieldString(nRow % m_nTrades, nField, strText, nOption);
    }

    int m_nRows = 0;
    int m_nTrades = 1;
};

// The older list over the same repeated trades.
class CRepeatedTS : public CTickTSWnd {
public:
    int GetTickCount() override { return m_nRows; }
    long GetTickField(int nIndex, int nField) override { return CTickTSWnd::GetTickField(nIndex % m_nTrades, nField); }
    long GetTickFieldString(int nIndex, int nField, CString& strText, int nOption) override
    {
        return CTickTSWnd::GetTickFieldString(nIndex % m_nTrades, nField, strText, nOption);
    }

    int m_nRows = 0;
    int m_nTrades = 1;
};

struct CListProgram : CTickBenchProgram {
    // A sub-window of one symbol in a pane of the main window; nHeight 0
    // takes the height that shows kShownRows rows.
    template <class TWnd>
    TWnd* Open(const char* pszSymbol, int nHeight, CStockKey* pOwnKey = nullptr)
    {
        auto* pPane = new CBoardTestPane;
        pPane->m_data.SetFontSize(14);
        pPane->m_data.SetLayoutOverride(1);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, 800), m_pFrame, 0x7F00)
            || !pPane->Open(pszSymbol))
            return nullptr;
        if (pOwnKey != nullptr)
            pPane->UseKey(pOwnKey);
        auto pNew = std::make_unique<TWnd>();
        TWnd* pWnd = pNew.get();
        m_windows.push_back(std::move(pNew));
        pWnd->SetOwnerPane(pPane);
        if (!pWnd->CreateSubWnd(pPane, 1))
            return nullptr;
        pPane->m_pBoard = pWnd;
        if (nHeight == 0) {
            CClientDC dc(pWnd);
            nHeight = 2 + pWnd->GetTextHeight(&dc, 0, FALSE, TRUE)
                + kShownRows * std::max(pWnd->GetTextHeight(&dc, 0, TRUE, TRUE), pWnd->GetTextHeight(&dc, 1, TRUE, TRUE));
        }
        pWnd->MoveWindow(0, 0, kWidth, nHeight, TRUE);
        pWnd->OnSymbolChange();
        PumpPending();
        return pWnd;
    }

    std::vector<std::unique_ptr<CTickChildWnd>> m_windows;
};

CListProgram& Program()
{
    static CListProgram* s_pProgram = new CListProgram;
    return *s_pProgram;
}

ZNSymbolNotify TickRecord(const char* pszCode, int nList)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = static_cast<short>(nList);
    return record;
}

// The six texts of the newest row, each in its own column, or a whole page of
// rows: DrawText into the pane's buffer in the digit font.
void DrawPlainRows(CTickChildWnd* pWnd, int nFirstTrade, int nRows)
{
    CStockKey* pKey = pWnd->GetStockKey();
    const int nTrades = std::max(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), 1);
    CRect rcClient;
    pWnd->GetClientRect(&rcClient);
    CDC* pDC = pWnd->GetBufferDC(rcClient.Width(), nRows * 16, FALSE);
    CFont* pOld = pDC->SelectObject(pWnd->GetModeData()->GetSmallerFont(1));
    const int fields[6] = {MU_FIELD_TIME, MU_FIELD_BID, MU_FIELD_ASK, MU_FIELD_LAST, MU_FIELD_TICKVOL, MU_FIELD_TOTALVOL};
    for (int r = 0; r < nRows; ++r) {
        for (int c = 0; c < 6; ++c) {
            CString strText;
            pKey->GetTickFieldString(MU_TICKLIST_TRADES, (nFirstTrade + r) % nTrades, fields[c], strText);
            CRect rc(c * 70, r * 16, c * 70 + 66, r * 16 + 16);
            pDC->DrawText(strText, &rc, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        }
    }
    pDC->SelectObject(pOld);
}

// One deal more at the end of a day's 100,000, the view at the end: the notification,
// the rows moved up and the new row painted (the base list), or the list
// invalidated and painted again (the older one).
// A list over nRows rows of the day's trades; NULL, the run skipped, without one.
template <class TList>
TList* OpenRepeated(benchmark::State& state, int nRows)
{
    TList* pList = Program().m_bReady ? Program().Open<TList>("2330.TW", 0) : nullptr;
    if (pList == nullptr) {
        state.SkipWithError("the list was not made");
        return nullptr;
    }
    pList->m_nTrades = std::max(pList->GetStockKey()->GetTickCurrentIndex(MU_TICKLIST_TRADES), 1);
    pList->m_nRows = nRows;
    pList->OnSymbolChange();
    pList->UpdateWindow();
    return pList;
}

template <class TList>
void RunNewDeals(benchmark::State& state, BOOL bPaint)
{
    TList* pList = OpenRepeated<TList>(state, kDayDeals);
    if (pList == nullptr)
        return;
    ZNSymbolNotify record = TickRecord("2330.TW", MU_TICKLIST_TRADES);
    for (auto _ : state) {
        ++pList->m_nRows;
        pList->OnZNDataNotify(ZNS_SymbolTick, &record, FALSE);
        if (bPaint)
            pList->UpdateWindow();
    }
    state.counters["rows"] = pList->m_nRows;
}

void BM_NewDealAtTheEnd(benchmark::State& state)
{
    if (state.range(0) == 0)
        RunNewDeals<CRepeatedRUV>(state, FALSE);
    else
        RunNewDeals<CRepeatedTS>(state, TRUE);
}
BENCHMARK(BM_NewDealAtTheEnd)->ArgName("older")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NewDealFloor(benchmark::State& state)
{
    CRepeatedRUV* pList = OpenRepeated<CRepeatedRUV>(state, kDayDeals);
    if (pList == nullptr)
        return;
    for (auto _ : state)
        DrawPlainRows(pList, 0, 1);
}
BENCHMARK(BM_NewDealFloor)->Unit(benchmark::kMicrosecond);

// The shown rows painted again over the day, the view at the end: the
// whole list invalidated and painted (the floor is BM_PageFloor).
template <class TList>
void RunRepaint(benchmark::State& state)
{
    TList* pList = OpenRepeated<TList>(state, kDayDeals);
    if (pList == nullptr)
        return;
    for (auto _ : state)
        pList->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}

void BM_RepaintTheShownRows(benchmark::State& state)
{
    if (state.range(0) == 0)
        RunRepaint<CRepeatedRUV>(state);
    else
        RunRepaint<CRepeatedTS>(state);
}
BENCHMARK(BM_RepaintTheShownRows)->ArgName("older")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The list's thumb pressed at nFromY, moved to nToY and let go, as a mouse
// would drag it.
void DragThumb(CFlatScrollbar* pBar, int nFromY, int nToY)
{
    CRect rc;
    pBar->GetClientRect(&rc);
    const int x = rc.CenterPoint().x;
    pBar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, nFromY));
    pBar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, nToY));
    pBar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, nToY));
}

// From the newest deal of the day to the first: the thumb dragged from the
// bottom to the top and the rows painted; only that drag is timed, the
// drag back to the end is not (the floor is BM_PageFloor).
template <class TList>
void RunScrollToFirst(benchmark::State& state)
{
    TList* pList = OpenRepeated<TList>(state, kDayDeals);
    if (pList == nullptr)
        return;
    CFlatScrollbar* pBar = pList->GetScrollBar();
    CRect rc;
    pBar->GetClientRect(&rc);
    // Just inside each end's arrow, where the thumb stands at that end.
    const int nNearTop = rc.Width() + 2;
    const int nNearBottom = rc.Height() - rc.Width() - 3;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        DragThumb(pBar, nNearBottom, 0);
        pList->UpdateWindow();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (pBar->GetScrollPos() != 0) {
            state.SkipWithError("the thumb did not reach the first deal");
            break;
        }
        DragThumb(pBar, nNearTop, rc.Height());
        pList->UpdateWindow();
    }
}

void BM_ScrollToTheFirstDeal(benchmark::State& state)
{
    if (state.range(0) == 0)
        RunScrollToFirst<CRepeatedRUV>(state);
    else
        RunScrollToFirst<CRepeatedTS>(state);
}
BENCHMARK(BM_ScrollToTheFirstDeal)->ArgName("older")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Page down over 100,000 deals, away from both ends: 30 rows painted.
void BM_PageDown(benchmark::State& state)
{
    CRepeatedRUV* pList = OpenRepeated<CRepeatedRUV>(state, kDayDeals);
    if (pList == nullptr)
        return;
    UINT nKey = VK_PRIOR;
    int nPresses = 0;
    for (auto _ : state) {
        // Up the list and back, never to an end.
        if (++nPresses % 1000 == 0)
            nKey = nKey == VK_PRIOR ? VK_NEXT : VK_PRIOR;
        pList->SendMessage(WM_KEYDOWN, nKey, 0);
    }
    state.counters["rows"] = pList->GetRowCount();
}
BENCHMARK(BM_PageDown)->Unit(benchmark::kMicrosecond);

void BM_PageFloor(benchmark::State& state)
{
    CRepeatedRUV* pList = OpenRepeated<CRepeatedRUV>(state, kDayDeals);
    if (pList == nullptr)
        return;
    for (auto _ : state)
        DrawPlainRows(pList, 0, kShownRows);
    state.counters["texts"] = 6 * kShownRows;
}
BENCHMARK(BM_PageFloor)->Unit(benchmark::kMicrosecond);

// A Hong Kong symbol's list 52: each deal of the day among entries of its
// time, one linked to it, 200,000 in all, sorted by time.
struct CSeries52 {
    std::unique_ptr<CStockKey> pKey;
    CRepeatedTS* pList = nullptr;
    std::vector<int> times;
    int nDeals = 0;
};

CSeries52& Series52()
{
    static CSeries52 s_series;
    if (s_series.pList != nullptr || !Program().m_bReady)
        return s_series;
    CStockKey probe;
    if (!probe.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE) || !probe.LoadSnapshot())
        return s_series;
    const int nDeals = probe.GetTickCurrentIndex(MU_TICKLIST_TRADES);
    if (nDeals <= 0)
        return s_series;
    // Every second from the first deal to the last holds the same share of
    // the entries; a deal's own entry stands first among those of its second.
    const int nFirstTime = probe.GetTickField(MU_TICKLIST_TRADES, 0, MU_FIELD_TIME);
    const int nLastTime = probe.GetTickField(MU_TICKLIST_TRADES, nDeals - 1, MU_FIELD_TIME);
    const int nSeconds = std::max(nLastTime - nFirstTime + 1, 1);
    const int nPerSecond = (200000 + nSeconds - 1) / nSeconds;
    std::vector<ZNListRow> rows;
    rows.reserve(static_cast<size_t>(nSeconds) * static_cast<size_t>(nPerSecond + 1));
    auto add = [&](int t, int nLink) {
        ZNListRow row = {};
        row.m_nCount = 2;
        row.m_nFields[0] = MU_FIELD_TIME;
        row.m_nValues[0] = t;
        row.m_nFields[1] = MU_FIELD_TICKLINK;
        row.m_nValues[1] = nLink;
        rows.push_back(row);
        s_series.times.push_back(t);
    };
    int d = 0;
    for (int t = nFirstTime; t <= nLastTime; ++t) {
        int nOwn = 0;
        for (; d < nDeals && probe.GetTickField(MU_TICKLIST_TRADES, d, MU_FIELD_TIME) == t; ++d, ++nOwn)
            add(t, d + 1);
        for (int k = nOwn; k < nPerSecond; ++k)
            add(t, 0);
    }
    if (!ZNSimSetTickList("2330.TW", 52, rows.data(), static_cast<int>(rows.size()), TRUE))
        return s_series;
    BaseAttr attr = probe.GetBaseAttr();
    attr.m_nSymbolType = 16;
    attr.m_nSubType = 2;
    s_series.pKey = std::make_unique<CStockKey>();
    if (!s_series.pKey->Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE) || !s_series.pKey->LoadSnapshot())
        return s_series;
    s_series.pKey->UpdateTick(52, 0, 0);
    ZNSymbolNotify record = TickRecord("2330.TW", 52);
    s_series.pKey->OnZNSDataNotify(ZNS_SymbolChange, &record);
    s_series.pList = Program().Open<CRepeatedTS>("2330.TW", 0, s_series.pKey.get());
    if (s_series.pList != nullptr) {
        s_series.pList->m_nTrades = s_series.pKey->GetTickCurrentIndex(52);
        s_series.pList->m_nRows = s_series.pList->m_nTrades;
        s_series.pList->RebuildBlockTimes(TRUE);
    }
    s_series.nDeals = nDeals;
    return s_series;
}

void BM_DealToRow(benchmark::State& state)
{
    CSeries52& series = Series52();
    if (series.pList == nullptr || series.pKey->GetTickCurrentIndex(52) < 200000)
        return state.SkipWithError("list 52 was not scripted");
    int nDeal = 0;
    int nFound = 0;
    for (auto _ : state) {
        nDeal = (nDeal + 7919) % series.nDeals;
        nFound += series.pList->DealToRow(nDeal) >= 0 ? 1 : 0;
    }
    state.counters["entries"] = series.pKey->GetTickCurrentIndex(52);
    state.counters["found"] = benchmark::Counter(nFound, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DealToRow);

void BM_DealToRowFloor(benchmark::State& state)
{
    CSeries52& series = Series52();
    if (series.pList == nullptr)
        return state.SkipWithError("list 52 was not scripted");
    int nDeal = 0;
    for (auto _ : state) {
        nDeal = (nDeal + 7919) % series.nDeals;
        const int t = series.pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME);
        benchmark::DoNotOptimize(std::lower_bound(series.times.begin(), series.times.end(), t));
    }
}
BENCHMARK(BM_DealToRowFloor);

// The bid/ask table of 2330.TW with its book in depth loaded.
CTickBATableWnd* OpenTable(benchmark::State& state)
{
    CTickBATableWnd* pTable = Program().m_bReady ? Program().Open<CTickBATableWnd>("2330.TW", 300) : nullptr;
    if (pTable == nullptr) {
        state.SkipWithError("the table was not made");
        return nullptr;
    }
    CStockKey* pKey = pTable->GetStockKey();
    pKey->UpdateTick(MU_TICKLIST_DEPTH, 0, 0);
    ZNSymbolNotify record = TickRecord("2330.TW", MU_TICKLIST_DEPTH);
    pKey->OnZNSDataNotify(ZNS_SymbolChange, &record);
    pTable->OnZNDataNotify(ZNS_SymbolChange, &record, FALSE);
    return pTable;
}

// Kind 7, one book change: the key takes list 3 again, the table reloads its
// two sides and draws the five levels with bars and the book below.
void BM_BookChange(benchmark::State& state)
{
    CTickBATableWnd* pTable = OpenTable(state);
    if (pTable == nullptr)
        return;
    CStockKey* pKey = pTable->GetStockKey();
    ZNSymbolNotify record = TickRecord("2330.TW", MU_TICKLIST_DEPTH);
    CDC* pDC = pTable->GetBufferDC(kWidth, 300, FALSE);
    const CRect rc(1, 1, kWidth - 1, 299);
    for (auto _ : state) {
        pKey->OnZNSDataNotify(ZNS_SymbolChange, &record);
        pTable->OnZNDataNotify(ZNS_SymbolChange, &record, FALSE);
        pTable->DrawStockTablesWithBars(pDC, rc);
    }
    PumpPending();
    state.counters["depth"] = pKey->GetTickCurrentIndex(MU_TICKLIST_DEPTH);
}
BENCHMARK(BM_BookChange)->Unit(benchmark::kMicrosecond);

// The floor: the depth list's prices and volumes, the five levels' four
// texts a row and the eight titles, each with one DrawText.
void BM_BookFloor(benchmark::State& state)
{
    CTickBATableWnd* pTable = OpenTable(state);
    if (pTable == nullptr)
        return;
    CStockKey* pKey = pTable->GetStockKey();
    CDC* pDC = pTable->GetBufferDC(kWidth, 300, FALSE);
    CFont* pOld = pDC->SelectObject(pTable->GetModeData()->GetFont(1));
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_DEPTH);
    for (auto _ : state) {
        int nTexts = 0;
        auto draw = [&](const CString& strText) {
            CRect rcText(nTexts % 4 * 100, nTexts / 4 * 16, nTexts % 4 * 100 + 96, nTexts / 4 * 16 + 16);
            pDC->DrawText(strText, &rcText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
            ++nTexts;
        };
        for (int i = 0; i < n; ++i) {
            CString strText;
            pKey->GetTickFieldString(MU_TICKLIST_DEPTH, i, MU_FIELD_LAST, strText);
            draw(strText);
            pKey->GetTickFieldString(MU_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL, strText);
            draw(strText);
        }
        for (int level = 0; level < 5; ++level) {
            for (int nField : {MU_FIELD_BIDVOL1 + level, MU_FIELD_BID1 + level, MU_FIELD_ASK1 + level,
                     MU_FIELD_ASKVOL1 + level}) {
                CString strText;
                pKey->GetFieldString(nField, strText);
                draw(strText);
            }
        }
        for (int t = 0; t < 8; ++t)
            draw("委買");
    }
    pDC->SelectObject(pOld);
    state.counters["depth"] = n;
}
BENCHMARK(BM_BookFloor)->Unit(benchmark::kMicrosecond);

} // namespace
