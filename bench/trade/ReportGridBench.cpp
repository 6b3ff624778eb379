// A basket grid of 5,000 order rows in 14 columns of the program's cells:
// Populate sorted by two columns with the widths fitted, and the repaint
// after a page of scrolling. Floors from the same run: the kit's grid of the
// same size in plain text and number cells, populated by the same two
// columns, and its page repaint.
#include "outside/muTrade/Order.h"
#include "platform/kit.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/DC.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutRecItemRadio.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ReportRecordItemNumber.h"
#include "trade/viewbase/ReportRecordItemProdID.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 5000;
constexpr int kColumns = 14;

// The second field runs from 0 to 13 and matches the order in which BasketRow adds its cells. A
// column moved here needs its cell moved there, or the column class will meet the wrong kind of
// cell.
const COLUMNDESC kBasket[kColumns] = {
    {RUNTIME_CLASS(CMutRepColCheck), 0, 39128, 30, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), 1, 39128, 80, -1, false, 0, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), 2, 39128, 90, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutRepColBS), 3, 39128, 110, -1, true, 0, true, true, false},
    {RUNTIME_CLASS(CMutRepColOT), 4, 39128, 70, -1, true, 0, true, true, true},
    {RUNTIME_CLASS(CMutRepColVol), 5, 39128, 90, -1, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutRepColPrice), 6, 39128, 250, -1, true, 2, true, true, false},
    {RUNTIME_CLASS(CMutReportCol), 7, 39128, 70, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 8, 39128, 70, -1, true, 2, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 9, 39128, 70, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 10, 39128, 70, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 11, 39128, 70, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 12, 39128, 70, -1, true, 0, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), 13, 39128, 70, -1, true, 0, false, true, true},
};

// 997 is prime and does not divide 7919, so the symbols come scattered and repeat only after 997
// rows: row 0 gives 1101.TW, row 1 gives 2041.TW, and row 997 gives 1101.TW again. Over 5,000 rows
// each symbol appears five or six times, which leaves ties for the second sort column to settle.
std::string SymbolOf(int i)
{
    return std::to_string(1101 + (i * 7919) % 997) + ".TW";
}

// Scattered prices from 10.0 to 510.2 in steps of 0.1: row 0 gives 10.0 and row 1 gives 476.9.
// 5003 is prime and larger than the row count, so no two rows share a price. The product stays
// within an int up to the last row.
double PriceOf(int i)
{
    return static_cast<double>((i * 104729) % 5003) / 10 + 10;
}

// A grid with its paint target; the basket's or the kit's cells.
class CBenchBasket {
public:
    // Builds the grid, its rows and its sort order but does not populate it; each benchmark calls
    // Populate itself, before any paint.
    explicit CBenchBasket(BOOL bProgramCells)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The captions and choices come from the language pack, as in the program.
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        m_owner.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP | WS_VISIBLE, 0, 0, 1400, 620, nullptr, nullptr);
        m_grid.CreateReport(&m_owner, 6947, CRect(0, 0, 1400, 600), 74, WS_CHILD | WS_VISIBLE);
        if (bProgramCells) {
            InitReportColumns(&m_grid, kBasket, kColumns);
        } else {
            for (int c = 0; c < kColumns; ++c)
                m_grid.AddColumn(new CXTPReportColumn(c, ("C" + std::to_string(c)).c_str(), 80));
        }
        for (int i = 0; i < kRows; ++i)
            m_grid.AddRecord(bProgramCells ? BasketRow(i) : KitRow(i));
        CXTPReportColumns* pColumns = m_grid.GetColumns();
        // Symbol ascending, then quantity descending. In the kit's rows, rows 0 and 997 share a
        // symbol and have quantities 1 and 8, so row 997 comes first.
        pColumns->SetSortColumn(pColumns->GetAt(2), TRUE);
        pColumns->GetSortOrder()->Add(pColumns->GetAt(5), FALSE);
        CClientDC screen(&m_grid);
        m_dc.CreateCompatibleDC(&screen);
        // Made from the screen's context, not from m_dc: a new memory context holds a one-pixel
        // monochrome bitmap, and a bitmap compatible with it would be monochrome too.
        m_bitmap.CreateCompatibleBitmap(&screen, 1400, 600);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    ~CBenchBasket()
    {
        // The order matters: the bitmap is deselected before its members are destroyed, the
        // windows go before the shared managers, and the resource handle is reset before its
        // library is unloaded.
        m_dc.SelectObject(m_pOld);
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        ReleaseSharedReportManagers();
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
    }
    // Draws into the memory bitmap directly, so no invalidation or paint message is part of the
    // cost.
    void Paint() { m_grid.OnDraw(&m_dc); }
    void PageDownAndPaint()
    {
        // At the end of the list it starts again from the top; otherwise later passes would have
        // nothing left to scroll and would repaint the same page.
        if (m_grid.GetTopRowIndex() >= m_grid.GetScrollLimit())
            m_grid.SetTopRow(0);
        m_grid.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        Paint();
    }

    CWnd m_owner;
    CMutReportCtrl m_grid;

private:
    CXTPReportRecord* BasketRow(int i)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_strSymbol = SymbolOf(i).c_str();
        pOrder->m_nBS = i % 3 == 0 ? 'S' : 'B';
        pOrder->m_nQty = 1 + (i * 31) % 50;
        pOrder->m_dPrice = PriceOf(i);
        auto* pLinks = new CRowCmdLinkArray;
        pLinks->Add(new CRowCmdLink(6905, 5, TRUE));
        pLinks->Add(new CRowCmdLink(6907, 7, TRUE));
        auto* pRow = new CStockTradeRec;
        // Cells are added in column order, so the n-th AddItem fills column n of kBasket.
        pRow->AddItem(new CMutRecItemCheck(i % 2 == 0, ""));
        pRow->AddItem(new CMutRecItemButtons(pLinks));
        pRow->AddItem(new CReportRecordItemProdID(pOrder->m_strSymbol, pOrder->m_strSymbol));
        // The first choice stands for 'B' and the second for 'S'; every third row, from row 0, is
        // an 'S'.
        pRow->AddItem(new CMutRecItemRadio(pOrder->m_nBS == 'B' ? 0 : 1, 0));
        pRow->AddItem(new CMutRecItemComboCond('R'));
        pRow->AddItem(new CMutRecItemComboSpinVol(pOrder->m_nQty, MUT_SPIN_VOLUME));
        pRow->AddItem(new CMutRecItemComboSpinButton(pOrder->m_dPrice, MUT_SPIN_PRICE, 0, 1));
        // Multiplying by the column number gives each column its own values: row 1, at 476.9,
        // shows 3338.30 in column 7.
        for (int c = 7; c < kColumns; ++c)
            pRow->AddItem(new CReportRecordItemNumber(pOrder->m_dPrice * c, 2, "", "", 0));
        // The row gets a plain pointer while m_orders owns the order. Moving the unique_ptr, or
        // growing the vector, does not move the COrder itself, so the pointer stays valid.
        pRow->SetOrder(pOrder.get());
        m_orders.push_back(std::move(pOrder));
        return pRow;
    }
    static CXTPReportRecord* KitRow(int i)
    {
        auto* pRecord = new CXTPReportRecord;
        for (int c = 0; c < kColumns; ++c) {
            // The two sorted columns hold the same quantities and symbols as the basket's rows, so
            // both grids sort the same keys.
            if (c == 5)
                pRecord->AddItem(new CXTPReportRecordItemNumber(1 + (i * 31) % 50, "%.0f"));
            else if (c == 2)
                pRecord->AddItem(new CXTPReportRecordItemText(SymbolOf(i).c_str()));
            else
                pRecord->AddItem(new CXTPReportRecordItemNumber(PriceOf(i) * c, "%.2f"));
        }
        return pRecord;
    }

    HMODULE m_hPack = NULL;
    std::vector<std::unique_ptr<COrder>> m_orders;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

void KitPopulateFloor(benchmark::State& state)
{
    // Adding the 5,000 records happens here, outside the loop. From the second pass on, Populate
    // runs over a grid that is already populated.
    CBenchBasket grid(FALSE);
    for (auto _ : state)
        grid.m_grid.Populate();
}

void BasketPopulateAndFit(benchmark::State& state)
{
    CBenchBasket grid(TRUE);
    for (auto _ : state) {
        grid.m_grid.Populate();
        grid.m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(2, 60));
    }
}

// The two halves of the step above.
void BasketPopulate(benchmark::State& state)
{
    CBenchBasket grid(TRUE);
    for (auto _ : state)
        grid.m_grid.Populate();
}

void BasketFit(benchmark::State& state)
{
    CBenchBasket grid(TRUE);
    // Fitting is timed on rows already in place, so the cost of populating stays out. After the
    // first pass the widths have already been fitted once.
    grid.m_grid.Populate();
    for (auto _ : state)
        grid.m_grid.AdjustColumnWidths(TRUE, std::pair<int, int>(2, 60));
}

void KitPageRepaintFloor(benchmark::State& state)
{
    CBenchBasket grid(FALSE);
    // Needed once before the loop, as paging and painting work on the rows that Populate makes.
    grid.m_grid.Populate();
    for (auto _ : state)
        grid.PageDownAndPaint();
}

void BasketPageRepaint(benchmark::State& state)
{
    CBenchBasket grid(TRUE);
    grid.m_grid.Populate();
    for (auto _ : state)
        grid.PageDownAndPaint();
}

} // namespace

// The library may call each function several times while it settles the iteration count, and each
// call builds and destroys a whole grid. The run therefore takes much longer than the reported
// times suggest.
BENCHMARK(KitPopulateFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BasketPopulateAndFit)->Unit(benchmark::kMillisecond);
BENCHMARK(BasketPopulate)->Unit(benchmark::kMillisecond);
BENCHMARK(BasketFit)->Unit(benchmark::kMillisecond);
BENCHMARK(KitPageRepaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BasketPageRepaint)->Unit(benchmark::kMillisecond);
