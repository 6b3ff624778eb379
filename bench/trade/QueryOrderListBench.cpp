// 委託查詢 over the brokerage test service on loopback, at the day's order
// counts a desk meets (100, 1,000 and 10,000 orders): an answer taken into
// the virtual list with its first page painted, beside the floor of the
// same page painted over an empty list; a sort of the held orders by each
// of the columns a desk sorts by, with the page painted again, beside the
// same floor; and a reported order merged into the held answer, beside the
// floor of the filter's refill alone.
#include "bench/PumpPending.h"
#include "bench/trade/TradeBenchSession.h"
#include "outside/ZKProxy2/ZKPOrderRecordRead.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/ViewRAVStockQueryOrder.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

const char* const kSymbols[] = {"2330", "2317", "2454", "2882", "2303", "2412"};

// A day's order query answer as the connector gives it: one record of
// fields per order, of six symbols, both sides, some filled.
class CBenchAnswer : public CTSRefCounted<ITSResult> {
public:
    explicit CBenchAnswer(int nOrders)
    {
        for (int i = 0; i < nOrders; ++i) {
            std::vector<CString> fields(36);
            CString text;
            fields[1] = "0";
            fields[2] = kSymbols[i % 6];
            fields[3] = i % 2 == 0 ? "B" : "S";
            text.Format("%d.%d", 500 + i % 50, i % 10);
            fields[6] = text;
            text.Format("%d", 1 + i % 9);
            fields[7] = text;
            fields[22] = text;
            text.Format("%d", i % 3 == 0 ? 1 + i % 9 : 0);
            fields[10] = text;
            text.Format("A%05d", i);
            fields[8] = text;
            text.Format("OID%05d", i);
            fields[17] = text;
            fields[12] = "7";
            fields[13] = "20261231";
            text.Format("%02d%02d%02d", 9 + i / 3600 % 4, i / 60 % 60, i % 60);
            fields[14] = text;
            fields[21] = CTradeBenchSession::kAccount;
            m_records.push_back(fields);
        }
    }
    void GetKind(int* pnKind, int* pnSubKind) override
    {
        *pnKind = ZKP_REQ_QUERYALL;
        if (pnSubKind != nullptr)
            *pnSubKind = 0;
    }
    int GetResultCode() override { return 0; }
    CString GetErrorCode() override { return ""; }
    CString GetErrorText() override { return ""; }
    CString GetTime() override { return "20261231 101500"; }
    CString GetData() override { return ""; }
    CString GetRawText() override { return ""; }
    int GetRecordCount() override { return static_cast<int>(m_records.size()); }
    BOOL GetRecord(int nIndex, CStringArray& fields) override
    {
        if (nIndex < 0 || nIndex >= GetRecordCount())
            return FALSE;
        fields.RemoveAll();
        for (const CString& strField : m_records[static_cast<size_t>(nIndex)])
            fields.Add(strField);
        return TRUE;
    }

private:
    std::vector<std::vector<CString>> m_records;
};

class CQueryOrderFixture {
public:
    CQueryOrderFixture()
    {
        if (!m_desk.m_bStarted)
            return;
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
        m_pView = new CViewRAVStockQueryOrder;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE900))
            return;
        m_pView->SetTradeType(0);
        m_pView->SendMessage(WM_INITIALUPDATE);
        m_pView->ShowWindow(SW_SHOW);
        // The view's own first query is answered before the benchmark's.
        for (int i = 0; i < 200 && !m_pView->HasAnswer(); ++i) {
            PumpPending();
            ::Sleep(10);
        }
        PumpPending();
        m_bReady = m_pView->HasAnswer();
    }
    static CQueryOrderFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CQueryOrderFixture* pFixture = new CQueryOrderFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the order list did not start over the brokerage");
        return nullptr;
    }
    ITSResult* Answer(int nOrders)
    {
        CTSPtr<ITSResult>& answer = m_answers[nOrders];
        if (!answer)
            answer = CTSPtr<ITSResult>::Adopt(new CBenchAnswer(nOrders));
        return answer.Get();
    }
    BOOL Take(int nOrders)
    {
        return m_pView->HandleResult(Answer(nOrders)) && m_pView->GetVirtualRowCount() == nOrders;
    }
    void Paint()
    {
        m_pView->GetReport()->RedrawControl();
        m_pView->GetReport()->UpdateWindow();
    }

    CTradeBenchSession m_desk {1200, 600};
    CViewRAVStockQueryOrder* m_pView = nullptr;
    BOOL m_bReady = FALSE;

private:
    std::map<int, CTSPtr<ITSResult>> m_answers;
};

void BM_OrderListTakeAnswer(benchmark::State& state)
{
    CQueryOrderFixture* pFixture = CQueryOrderFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const int nOrders = static_cast<int>(state.range(0));
    pFixture->Answer(nOrders);
    for (auto _ : state) {
        if (!pFixture->Take(nOrders)) {
            state.SkipWithError("the answer was not listed");
            break;
        }
        pFixture->Paint();
    }
    state.SetItemsProcessed(state.iterations() * nOrders);
}
BENCHMARK(BM_OrderListTakeAnswer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Floor: the same page painted over an empty list.
void BM_OrderListEmptyPageFloor(benchmark::State& state)
{
    CQueryOrderFixture* pFixture = CQueryOrderFixture::Get(state);
    if (pFixture == nullptr || !pFixture->Take(0))
        return;
    for (auto _ : state)
        pFixture->Paint();
}
BENCHMARK(BM_OrderListEmptyPageFloor)->Unit(benchmark::kMillisecond);

// The held orders sorted by a header's column (the first argument), and
// the page painted in the new order: the price at each day's size, and the
// other columns a desk sorts by at 10,000.
void BM_OrderListSortBy(benchmark::State& state)
{
    CQueryOrderFixture* pFixture = CQueryOrderFixture::Get(state);
    const int nOrders = static_cast<int>(state.range(1));
    if (pFixture == nullptr || !pFixture->Take(nOrders))
        return;
    CMutReportCtrl* pReport = pFixture->m_pView->GetReport();
    pReport->UpdateWindow();
    const auto* pColumn = pReport->GetColumns()->Find(static_cast<int>(state.range(0)));
    if (pColumn == nullptr) {
        state.SkipWithError("the column is not shown");
        return;
    }
    const CRect rc = pColumn->GetRect();
    const LPARAM point = MAKELPARAM(rc.CenterPoint().x, pReport->GetHeaderRect().CenterPoint().y);
    pReport->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
    pReport->SendMessage(WM_LBUTTONUP, 0, point);
    PumpPending();
    if (pFixture->m_pView->GetSortDirection() == 0) {
        state.SkipWithError("the header did not sort");
        return;
    }
    for (auto _ : state) {
        pFixture->m_pView->SortRows();
        pFixture->Paint();
    }
    state.SetItemsProcessed(state.iterations() * nOrders);
}
BENCHMARK(BM_OrderListSortBy)
    ->ArgNames({"column", "orders"})
    ->Args({RAVQO_PRICE, 100})
    ->Args({RAVQO_PRICE, 1000})
    ->Args({RAVQO_PRICE, 10000})
    ->Args({RAVQO_ORDERNO, 10000})
    ->Args({RAVQO_SYMBOL, 10000})
    ->Args({RAVQO_QTY, 10000})
    ->Args({RAVQO_MATCHED, 10000})
    ->Args({RAVQO_TIME, 10000})
    ->Unit(benchmark::kMillisecond);

// A reported change of one order merged into the held answer: the list
// from the top, sorted again and painted.
void BM_OrderListMergeReport(benchmark::State& state)
{
    CQueryOrderFixture* pFixture = CQueryOrderFixture::Get(state);
    const int nOrders = static_cast<int>(state.range(0));
    if (pFixture == nullptr || !pFixture->Take(nOrders))
        return;
    CStringArray fields;
    pFixture->Answer(nOrders)->GetRecord(nOrders / 2, fields);
    ZKP_QUERYORDER_RECORD record {};
    if (!ZKPReadOrderRecord(fields, record)) {
        state.SkipWithError("no record to report");
        return;
    }
    int nMatched = 0;
    for (auto _ : state) {
        ZKPPutInt(record.data, ZKP_QO_QTYMATCHED_OFFSET, nMatched++ % 2);
        pFixture->m_pView->AddOrderRecord(&record);
        pFixture->Paint();
    }
}
BENCHMARK(BM_OrderListMergeReport)->Arg(10000)->Unit(benchmark::kMillisecond);

// Floor: the same list refilled from its held answer by the state filter.
void BM_OrderListRefillFloor(benchmark::State& state)
{
    CQueryOrderFixture* pFixture = CQueryOrderFixture::Get(state);
    const int nOrders = static_cast<int>(state.range(0));
    if (pFixture == nullptr || !pFixture->Take(nOrders))
        return;
    CComboBox& combo = pFixture->m_pView->GetStateCombo();
    const LPARAM hCombo = reinterpret_cast<LPARAM>(combo.m_hWnd);
    for (auto _ : state) {
        pFixture->m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(ORDERSTATE_FILTER_COMBO_ID, CBN_SELCHANGE), hCombo);
        pFixture->Paint();
    }
}
BENCHMARK(BM_OrderListRefillFloor)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
