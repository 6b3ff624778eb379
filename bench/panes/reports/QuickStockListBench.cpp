// The quick report's stock order list in virtual mode over 10,000 orders:
// one page of 30 rows drawn (each cell importing its row's order), beside
// the same page of plain text records; the rows sorted by price, beside the
// stable sort of the same keys computed beforehand.
#include "bench/BenchDesk.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportProviders.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

const int kOrders = 10000;
const int kPageRows = 30;

class CHeldOrders : public CTSRefCounted<ITSResultQueryOrder> {
public:
    explicit CHeldOrders(int nCount)
    {
        m_records.resize(static_cast<size_t>(nCount));
        for (int i = 0; i < nCount; ++i) {
            BYTE* p = m_records[static_cast<size_t>(i)].data;
            CString strID;
            strID.Format("O%07d", i);
            ZKPPutText(p, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE, strID);
            ZKPPutText(p, ZKP_QO_ORDERNO_OFFSET, ZKP_QO_ID_SIZE, strID);
            ZKPPutText(p, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE, "2330.TW");
            ZKPPutText(p, ZKP_QO_ACCOUNT_OFFSET, ZKP_QO_ID_SIZE, "9801234");
            ZKPPutInt(p, ZKP_QO_SIDE_OFFSET, 1 + i % 2);
            ZKPPutInt(p, ZKP_QO_QTY_OFFSET, 1000 * (1 + i % 5));
            ZKPPutInt(p, ZKP_QO_FLAGS_OFFSET, 7);
            ZKPPutInt(p, ZKP_QO_STATE_OFFSET, 1);
            ZKPPutInt(p, ZKP_QO_SVCSTATE_OFFSET, 10);
            ZKPPutInt(p, ZKP_QO_CREATEDATE_OFFSET, 20261230);
            ZKPPutInt(p, ZKP_QO_CREATETIME_OFFSET, 90000 + i % 3600);
            const double dPrice = 500 + (i * 7919 % 1000) / 2.0;
            std::memcpy(p + ZKP_QO_PRICE_OFFSET, &dPrice, sizeof(dPrice));
        }
    }
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_QUERYORDER_RECORD* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }
    int MergeRecord(const ZKP_QUERYORDER_RECORD*, BOOL* pbNew) override
    {
        if (pbNew != nullptr)
            *pbNew = FALSE;
        return -1;
    }

private:
    std::vector<ZKP_QUERYORDER_RECORD> m_records;
};

// A quick report pane's dialog, made without its template, and its stock
// order list of 10,000 orders: the list's template row reads each cell from
// the pane's order provider and the pane answers its cells' questions.
struct CStockListFixture {
    CStockListFixture()
    {
        pane.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 800), desk.Parent(), 1);
        CMutReportCtrl& orders = pane.GetImpl()->GetOrderList();
        orders.CreateReport(&pane, QUICKREPORT_ID_ORDERS, CRect(0, 0, 1200, 800), 76, WS_CHILD | WS_VISIBLE | 0x115);
        const CQuickReportColumnTable table = QuickReportColumns(0, FALSE);
        InitReportColumns(&orders, table.pColumns, table.nCount);
        provider = dynamic_cast<CQuickStockAuthProvider*>(pane.GetImpl()->GetOrderProvider());
        CTSPtr<ITSResultQueryOrder> held(new CHeldOrders(kOrders));
        provider->HoldResult(held.Get());
        provider->RebuildList();
        orders.Populate();
    }
    ~CStockListFixture()
    {
        list.SetVirtualMode(nullptr, 0);
        list.DestroyWindow();
        pane.DestroyWindow();
    }
    CBenchDesk desk;
    CQuickReportPane pane;
    CMutReportCtrl& list = pane.GetImpl()->GetOrderList();
    CQuickStockAuthProvider* provider = nullptr;
};

void DrawPage(CMutReportCtrl& list)
{
    CClientDC dc(&list);
    list.OnDraw(&dc);
}

void BM_StockOrderPageVirtual(benchmark::State& state)
{
    CStockListFixture fixture;
    for (auto _ : state)
        DrawPage(fixture.list);
    state.SetLabel(std::to_string(fixture.list.GetRows()->GetCount()) + " rows");
}
BENCHMARK(BM_StockOrderPageVirtual)->Unit(benchmark::kMillisecond);

// The same with each page's orders imported again: the list shows two pages
// in turn whose records the provider holds in the same places.
void BM_StockOrderPageVirtualImported(benchmark::State& state)
{
    CStockListFixture fixture;
    bool bSecond = false;
    for (auto _ : state) {
        fixture.list.SetTopRow(bSecond ? 64 : 0);
        bSecond = !bSecond;
        DrawPage(fixture.list);
    }
    state.SetLabel(std::to_string(fixture.list.GetRows()->GetCount()) + " rows");
}
BENCHMARK(BM_StockOrderPageVirtualImported)->Unit(benchmark::kMillisecond);

// Floor: the same page of plain text records.
void BM_StockOrderPageFloor(benchmark::State& state)
{
    CBenchDesk desk;
    CMutReportCtrl list;
    list.CreateReport(desk.Parent(), QUICKREPORT_ID_ORDERS, CRect(0, 0, 1200, 800), 76, WS_CHILD | WS_VISIBLE | 0x115);
    const CQuickReportColumnTable table = QuickReportColumns(0, FALSE);
    InitReportColumns(&list, table.pColumns, table.nCount);
    for (int i = 0; i < kPageRows; ++i) {
        auto* pRecord = new CXTPReportRecord;
        for (int j = 0; j < table.nCount; ++j)
            pRecord->AddItem(new CXTPReportRecordItemText("2330.TW 1000"));
        list.AddRecord(pRecord);
    }
    list.Populate();
    for (auto _ : state)
        DrawPage(list);
    list.DestroyWindow();
}
BENCHMARK(BM_StockOrderPageFloor)->Unit(benchmark::kMillisecond);

// By price (state.range(0) 7, read from the records) and by order time (13,
// each record imported).
void BM_StockOrderSortRows(benchmark::State& state)
{
    CStockListFixture fixture;
    NMHDR header {};
    header.idFrom = QUICKREPORT_ID_ORDERS;
    CXTPReportColumn* pColumn = fixture.list.GetColumns()->Find(static_cast<int>(state.range(0)));
    fixture.list.GetColumns()->SetSortColumn(pColumn, TRUE);
    fixture.provider->SetSortItem(pColumn, 0);
    for (auto _ : state) {
        LRESULT nResult = 0;
        fixture.provider->SortRows(&header, &nResult);
    }
}
BENCHMARK(BM_StockOrderSortRows)->Arg(7)->Arg(13)->Unit(benchmark::kMillisecond);

// Floor: the stable sort of the same keys, computed beforehand.
void BM_StockOrderSortFloor(benchmark::State& state)
{
    CTSPtr<ITSResultQueryOrder> held(new CHeldOrders(kOrders));
    std::vector<std::pair<CQuickReportSortKey, int>> keys;
    for (int i = 0; i < kOrders; ++i) {
        double dPrice = 0;
        std::memcpy(&dPrice, held->GetRecord(i)->data + ZKP_QO_PRICE_OFFSET, sizeof(dPrice));
        keys.push_back({{CQuickReportSortValue {2, CString(), dPrice}, CQuickReportSortValue {2, CString(), 0}}, i});
    }
    for (auto _ : state) {
        std::vector<std::pair<CQuickReportSortKey, int>> entries = keys;
        SortQuickReportEntries(entries, 1);
        benchmark::DoNotOptimize(entries.data());
    }
}
BENCHMARK(BM_StockOrderSortFloor)->Unit(benchmark::kMillisecond);

}
