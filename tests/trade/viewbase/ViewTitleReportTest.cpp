/*
 * Exercises a title view over a report grid: its action pipeline, the collecting and handing back
 * of orders, pooled stock keys, repainting on quotes, renumbering, column sizing and the filter
 * combo. A probe view replaces the pipeline's steps with scripted answers and logs each call, so a
 * test can compare both the result and the path taken. Rows are records with a check cell and a
 * number cell, each tied to its own order. Tests that need quotes or pooled keys start the
 * simulated market first, and TearDown shuts the stock manager down after the windows are gone.
 */
#include "trade/viewbase/ViewTitleReport.h"

#include "outside/muTrade/StockMgr2.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/ColumnFit.h"
#include "trade/viewbase/MutRecItemCheck.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The pipeline's steps answer as the test says and record what reached them.
class CPipelineProbeView : public CViewTitleReport {
public:
    // The defaults let an action run through to the end; a test changes one answer to stop it at
    // that step.
    int m_nConfirm = VIEWACTION_CONFIRMED;
    int m_nBuild = VIEWACTION_BUILT;
    BOOL m_bRowsFollowAnyQuote = TRUE;
    std::vector<std::string> m_steps;

    // With the flag FALSE the base is not called and the answer is FALSE; otherwise the base
    // decides. The quote test uses this to switch between repainting one row and the whole grid.
    BOOL UpdateRowValues(COrder* pOrder, CXTPReportRecord* pRecord, CStockKey* pKey) override
    {
        return m_bRowsFollowAnyQuote && CViewTitleReport::UpdateRowValues(pOrder, pRecord, pKey);
    }

    // Logs before answering, so a step that refuses still appears in the list.
    int ConfirmAction(int, CViewOrderSet& set) override
    {
        m_steps.push_back("confirm " + std::to_string(set.orders.size()));
        return m_nConfirm;
    }
    // Passes the orders on unchanged, so the count logged by the send step equals the count
    // confirmed.
    CViewBuildResult BuildOrders(int, CViewOrderSet& set) override
    {
        m_steps.push_back("build");
        CViewBuildResult result;
        result.orders = set.orders;
        result.nCode = m_nBuild;
        return result;
    }
    std::pair<int, int> SendOrder(int nActionID, const CViewBuildResult& built) override
    {
        m_steps.push_back("send " + std::to_string(nActionID) + " " + std::to_string(built.orders.size()));
        return {1, 0};
    }
    // Folds the send result into the return value: SendOrder's {1, 0} becomes 41, which shows that
    // the pair arrives here and that this value is what the pipeline returns.
    int AfterSend(int, const CViewBuildResult&, std::pair<int, int> sent) override
    {
        m_steps.push_back("after");
        return 40 + sent.first;
    }
};

class ViewTitleReportTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 600, 300, nullptr, nullptr));
        m_pView = new CPipelineProbeView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), &m_host, 0xE900));
        CMutReportCtrl* pReport = m_pView->GetReport();
        // The fixture creates no grid itself, so a valid handle here shows the view made one
        // during Create.
        ASSERT_NE(pReport->GetSafeHwnd(), nullptr);
        // The column indexes 0 and 1 match the two cells AddRow puts in each record.
        pReport->AddColumn(new CXTPReportColumn(0, "Check", 30));
        pReport->AddColumn(new CXTPReportColumn(1, "No", 40));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        // Runs after every test, including those that never started the simulated market.
        StockMgr()->Fini();
        ZNFini();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    // A row whose order the view owns once added.
    CStockTradeRec* AddRow(const char* pszSymbol, BOOL bChecked, int nKind = 0, const char* pszSymbol2 = "")
    {
        auto* pOrder = new COrder;
        pOrder->SetSymbol(pszSymbol);
        pOrder->SetSymbol2(pszSymbol2);
        // Kind 3 together with a second symbol makes the two-leg order of the clearing test; the
        // defaults give a single-leg one.
        pOrder->m_nDeal = nKind;
        auto* pRecord = new CStockTradeRec;
        pRecord->AddItem(new CMutRecItemCheck(bChecked, ""));
        pRecord->AddItem(new CXTPReportRecordItemNumber(0));
        pRecord->SetOrder(pOrder);
        m_pView->GetReport()->AddRecord(pRecord);
        return pRecord;
    }
    // The command number travels in pt.x, not a mouse position. A null record yields a null item,
    // which stands for a click on no row.
    XTP_NM_REPORTRECORDITEM Notice(CStockTradeRec* pRecord, int nCommand)
    {
        XTP_NM_REPORTRECORDITEM notice {};
        notice.pItem = pRecord != nullptr ? pRecord->GetItem(0) : nullptr;
        notice.pt.x = nCommand;
        return notice;
    }

    CWnd m_host;
    CPipelineProbeView* m_pView = nullptr;
};

TEST_F(ViewTitleReportTest, ThePipelineStopsAtTheFirstStepThatSaysNo)
{
    CStockTradeRec* pRow = AddRow("2330.TW", TRUE);
    struct Case {
        const char* pszName;
        CStockTradeRec* pRecord;
        int nCommand;
        int nConfirm;
        int nBuild;
        int nResult;
        std::vector<std::string> steps;
    };
    // Each case changes one thing. "no row" uses 6904, which is sent when a row is present, so the
    // missing row alone stops it. A refused confirmation comes back unchanged, 3 in and 3 out,
    // with "build" never logged.
    const std::vector<Case> cases = {
        {"no row", nullptr, 6904, VIEWACTION_CONFIRMED, VIEWACTION_BUILT, VIEWACTION_NOTHING_SELECTED, {}},
        {"no order action", pRow, 6950, VIEWACTION_CONFIRMED, VIEWACTION_BUILT, VIEWACTION_NOT_AN_ORDER, {}},
        {"not confirmed", pRow, 6901, 3, VIEWACTION_BUILT, 3, {"confirm 1"}},
        {"not built", pRow, 6902, VIEWACTION_CONFIRMED, VIEWACTION_NOT_BUILT, VIEWACTION_NOT_BUILT, {"confirm 1", "build"}},
        {"sent", pRow, 6904, VIEWACTION_CONFIRMED, VIEWACTION_BUILT, 41, {"confirm 1", "build", "send 6904 1", "after"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        // One view serves all cases, so the log must start empty or earlier steps would be
        // compared too.
        m_pView->m_steps.clear();
        m_pView->m_nConfirm = c.nConfirm;
        m_pView->m_nBuild = c.nBuild;
        XTP_NM_REPORTRECORDITEM notice = Notice(c.pRecord, c.nCommand);
        EXPECT_EQ(m_pView->RunNotifyAction(&notice), c.nResult);
        EXPECT_EQ(m_pView->m_steps, c.steps);
    }
}

TEST_F(ViewTitleReportTest, TheCommandActionTakesCopiesOfTheCheckedRows)
{
    AddRow("2330.TW", TRUE);
    AddRow("2317.TW", FALSE);
    CStockTradeRec* pThird = AddRow("1101.TW", TRUE);
    CViewOrderSet set;
    m_pView->CollectCheckedOrders(m_pView->GetReport(), set, 0);
    // Rows one and three are checked, so index 1 of the set is the third row; each copy keeps a
    // pointer to its grid record.
    ASSERT_EQ(set.orders.size(), 2u);
    EXPECT_EQ(set.orders[1].GetSymbol(), "1101.TW");
    EXPECT_EQ(set.orders[1].m_pGridRecord, pThird);
    EXPECT_NE(&set.orders[1], pThird->GetOrder()) << "a copy";
    // The default command key is no order action.
    EXPECT_EQ(m_pView->RunCommandAction(0), VIEWACTION_NOT_AN_ORDER);
}

TEST_F(ViewTitleReportTest, ClearingReleasesThePooledKeysOfEachRowTwoForATwoLegOrder)
{
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    for (BOOL bPooled : {FALSE, TRUE}) {
        SCOPED_TRACE(bPooled);
        m_pView->m_bPooledKeys = bPooled;
        // The keys are added anew in each round, because the round before has removed them, either
        // through the view or by the loop below.
        for (const char* pszSymbol : {"2330.TW", "2317.TW", "1101.TW"})
            ASSERT_TRUE(StockMgr()->AddPoolStockKey(pszSymbol, 0));
        AddRow("2330.TW", FALSE);
        // This row stands for two keys, 2317.TW and 1101.TW, and clearing must release both.
        AddRow("2317.TW", FALSE, 3, "1101.TW");
        m_pView->ClearContent();
        EXPECT_EQ(m_pView->GetReport()->GetRecords()->GetCount(), 0);
        for (const char* pszSymbol : {"2330.TW", "2317.TW", "1101.TW"}) {
            // A key must be gone exactly when the view pools its keys. When it does not, the keys
            // survive the clear and the test removes them itself.
            EXPECT_EQ(StockMgr()->GetPoolStockKey(pszSymbol) == nullptr, bPooled != FALSE) << pszSymbol;
            if (!bPooled)
                StockMgr()->DelPoolStockKey(pszSymbol);
        }
    }
}

// What a quote leaves to repaint, before the grid paints it.
TEST_F(ViewTitleReportTest, AQuoteRepaintsItsSymbolsRowsOrTheWholeGridWhenEveryRowFollowsIt)
{
    ASSERT_TRUE(zultest::StartSimulatedMarket());
    m_pView->m_bPooledKeys = TRUE;
    const char* const symbols[] = {"2317.TW", "2330.TW", "1101.TW"};
    // Filled in the order of the symbols, so rows[1] is the 2330.TW row that the quote addresses.
    std::vector<CStockTradeRec*> rows;
    for (const char* pszSymbol : symbols) {
        ASSERT_TRUE(StockMgr()->AddPoolStockKey(pszSymbol, 0));
        rows.push_back(AddRow(pszSymbol, FALSE));
    }
    CMutReportCtrl* pReport = m_pView->GetReport();
    // Builds the grid's rows from the records; the Find call below needs them to get a row's
    // rectangle.
    pReport->Populate();
    // Windows gathers no update region for a window that is not visible, so host, view and grid
    // must all be shown.
    m_host.ShowWindow(SW_SHOW);
    m_pView->ShowWindow(SW_SHOW);
    pReport->ShowWindow(SW_SHOW);
    CRect rcClient;
    pReport->GetClientRect(&rcClient);
    struct Case {
        const char* pszName;
        BOOL bRowsFollowAnyQuote;
        BOOL bWhole;
    };
    const Case cases[] = {{"its rows only", FALSE, FALSE}, {"every row follows", TRUE, TRUE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_pView->m_bRowsFollowAnyQuote = c.bRowsFollowAnyQuote;
        // Paints whatever is pending at once, so that the region read after the quote comes from
        // the quote alone.
        pReport->UpdateWindow();
        CRect rcUpdate;
        ASSERT_FALSE(::GetUpdateRect(pReport->m_hWnd, &rcUpdate, FALSE));
        EXPECT_TRUE(m_pView->OnQuoteSymbol("2330.TW", 1));
        // Read before any message is pumped, since a paint would empty the region.
        ASSERT_TRUE(::GetUpdateRect(pReport->m_hWnd, &rcUpdate, FALSE));
        const CRect rcRow = pReport->GetRows()->Find(rows[1])->GetRect();
        ASSERT_FALSE(rcRow.IsRectEmpty());
        if (c.bWhole) {
            EXPECT_EQ(rcUpdate, rcClient);
        } else {
            EXPECT_EQ(rcUpdate, rcRow);
        }
        // In both cases the quoted row's number cell is filled while the 2317.TW row stays at 0: a
        // wider repaint does not mean other rows take the values.
        EXPECT_GT(dynamic_cast<CXTPReportRecordItemNumber*>(rows[1]->GetItem(1))->GetValue(), 0);
        EXPECT_EQ(dynamic_cast<CXTPReportRecordItemNumber*>(rows[0]->GetItem(1))->GetValue(), 0);
    }
    // The last case left the whole grid to repaint; without this the check for an empty region
    // would fail.
    pReport->UpdateWindow();
    m_pView->m_bRowsFollowAnyQuote = FALSE;
    EXPECT_FALSE(m_pView->OnQuoteSymbol("2454.TW", 1)) << "no pooled key";
    CRect rcUpdate;
    EXPECT_FALSE(::GetUpdateRect(pReport->m_hWnd, &rcUpdate, FALSE));
    // Lets the view release its pooled keys while the stock manager still runs, before TearDown
    // ends it.
    m_pView->ClearContent();
}

TEST_F(ViewTitleReportTest, RenumberingCountsTopRowsWithNumberCellsFromOne)
{
    AddRow("2330.TW", FALSE);
    // Its cell 1 is a text item, so numbering passes over it: the first row gets 1 and the last
    // gets 2, not 3.
    auto* pText = new CStockTradeRec;
    pText->AddItem(new CXTPReportRecordItemText(""));
    pText->AddItem(new CXTPReportRecordItemText("x"));
    m_pView->GetReport()->AddRecord(pText);
    CStockTradeRec* pLast = AddRow("2317.TW", FALSE);
    m_pView->GetReport()->Populate();
    // The second round shows that counting restarts; a running count would give the last row 4.
    for (int nRound = 0; nRound < 2; ++nRound) {
        m_pView->RenumberRows(1);
        auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pLast->GetItem(1));
        EXPECT_EQ(pNumber->GetValue(), 2);
        EXPECT_EQ(pNumber->GetCaption(nullptr), "2");
    }
    m_pView->ClearContent();
}

TEST_F(ViewTitleReportTest, SentCopiesGoBackToTheirRowsAndARemovedRowIsSkipped)
{
    CStockTradeRec* pFirst = AddRow("2330.TW", TRUE);
    CStockTradeRec* pGone = AddRow("2317.TW", TRUE);
    CPtrArray own;
    // Unlike the view's method of the same name, this fills the array with the rows' own order
    // pointers, so the array does not own them.
    ASSERT_TRUE(CollectCheckedOrders(m_pView->GetReport(), own, 0));
    ASSERT_EQ(own.GetSize(), 2);
    EXPECT_EQ(own[0], pFirst->GetOrder()) << "the rows' own orders";
    CPtrArray copies;
    // From here on results are written to separate orders, and the grid's own orders stay
    // untouched until they are applied.
    ASSERT_TRUE(CopyOrderArray(own, copies));
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        static_cast<COrder*>(copies[i])->SetOrderNo("A000" + CString(static_cast<char>('1' + i)));
    // The second row leaves the grid before the results come back.
    delete pGone->GetOrder();
    // The order was just deleted, so the record must drop its pointer before it is removed.
    pGone->SetOrder(nullptr);
    m_pView->GetReport()->GetRecords()->RemoveAt(pGone->GetIndex());
    // Two copies come back for one remaining row. The call still answers TRUE, empties the array
    // and gives the first row "A0001", the number built from index 0.
    EXPECT_TRUE(ApplyOrdersToRecords(m_pView->GetReport(), copies, TRUE));
    EXPECT_EQ(copies.GetSize(), 0);
    EXPECT_EQ(pFirst->GetOrder()->GetOrderNo(), "A0001");

    CPtrArray none;
    none.Add(new COrder);
    EXPECT_FALSE(ApplyOrdersToRecords(nullptr, none, TRUE));
    EXPECT_EQ(none.GetSize(), 0) << "deleted also when there is no grid";
    m_pView->ClearContent();
}

TEST_F(ViewTitleReportTest, OrderCodesHaveTextsAndOthersNone)
{
    // A known code must yield some text, whatever the language pack says; an unknown one yields an
    // empty string.
    for (char cCode : {'F', 'I', 'R'})
        EXPECT_FALSE(GetTimeInForceText(cCode).IsEmpty()) << cCode;
    EXPECT_TRUE(GetTimeInForceText('X').IsEmpty());
    EXPECT_TRUE(GetPositionCodeText('X').IsEmpty());
    EXPECT_TRUE(CViewTitleBase::GetOrderTypeText(12).IsEmpty());
    EXPECT_TRUE(CViewTitleBase::GetOrderTypeText(-1).IsEmpty());
}

TEST_F(ViewTitleReportTest, ReportColumnsWidenToTheirFormattedCellsAndKeepWiderWidths)
{
    CMutReportCtrl* pReport = m_pView->GetReport();
    CXTPReportColumn* pPlain = pReport->AddColumn(new CXTPReportColumn(2, "Qty", 10));
    CXTPReportColumn* pWide = pReport->AddColumn(new CXTPReportColumn(3, "Wide", 400));
    CXTPReportColumn* pUntitled = pReport->AddColumn(new CXTPReportColumn(4, "", 20));
    // Needs five cells, one for each column index from 0 to 4; the first two are blank fillers for
    // the fixture's columns.
    auto* pRecord = new CXTPReportRecord;
    for (int i = 0; i < 2; ++i)
        pRecord->AddItem(new CXTPReportRecordItemText(""));
    for (int i = 0; i < 3; ++i)
        pRecord->AddItem(new CXTPReportRecordItemText("1234567"));
    pReport->AddRecord(pRecord);
    AutoSizeReportColumns(pReport);
    CClientDC dc(pReport);
    CFont* pOld = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    // The cell holds "1234567", yet the column must have room for it with thousands separators,
    // measured in bold. The check is a lower bound, so padding is allowed.
    const CSize formatted = dc.GetTextExtent("1,234,567");
    dc.SelectObject(pOld);
    EXPECT_GE(pPlain->GetWidth(), formatted.cx);
    EXPECT_EQ(pWide->GetWidth(), 400);
    EXPECT_EQ(pUntitled->GetWidth(), 20) << "a column without caption is never resized";
    // Null is accepted; the test passes if the call returns.
    AutoSizeReportColumns(nullptr);
}

TEST_F(ViewTitleReportTest, TheFilterChoicesFollowTheMarketAndTellTheParent)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | CBS_DROPDOWNLIST, CRect(0, 0, 100, 200), m_pView, 1500));
    struct Case {
        BOOL bFutures;
        BOOL bAlt;
        std::vector<DWORD_PTR> data;
        int nAltIndex;
        UINT nAltText;
    };
    // Item data is listed in display order. The alternative flag changes only the text at index 1,
    // and -1 means no text is compared.
    const Case cases[] = {
        {TRUE, FALSE, {4, 0, 2, 1}, -1, 0},
        {FALSE, FALSE, {7, 5, 10, 6, 8}, 1, 37290},
        {FALSE, TRUE, {7, 5, 10, 6, 8}, 1, 59595},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bFutures * 2 + c.bAlt);
        ASSERT_TRUE(FillFilterCombo(m_pView, &combo, c.bFutures, c.bAlt));
        // The same combo is filled three times, so the count also shows that old items are
        // cleared: appending would give 9 in the second case, 4 plus 5.
        ASSERT_EQ(combo.GetCount(), static_cast<int>(c.data.size()));
        for (int i = 0; i < combo.GetCount(); ++i)
            EXPECT_EQ(combo.GetItemData(i), c.data[static_cast<size_t>(i)]);
        EXPECT_EQ(combo.GetCurSel(), 0);
        if (c.nAltIndex >= 0) {
            CString strText;
            combo.GetLBText(c.nAltIndex, strText);
            CString strExpected;
            strExpected.LoadString(c.nAltText);
            EXPECT_EQ(strText, strExpected);
        }
        MSG msg;
        // Selecting an item from code sends no CBN_SELCHANGE, so the fill has to post one to the
        // parent. Taking it off the queue keeps it from satisfying the next case.
        ASSERT_TRUE(::PeekMessage(&msg, m_pView->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE));
        EXPECT_EQ(msg.wParam, MAKEWPARAM(1500, CBN_SELCHANGE));
    }
    EXPECT_FALSE(FillFilterCombo(m_pView, nullptr, FALSE, FALSE));
}

} // namespace
