// The order-detail dialog over results of four entries (new, a partial
// fill, a cancel, the last fill): a row per entry from a copy of the
// detailed order, the volume each entry left open, a spread's leg rows
// shown, and a second fill freeing the first one's rows.
#include "trade/views/ViewDetailDlg.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/records/DetailRec.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <vector>

namespace {

// A typed result holding the records it is given.
template <class Record>
class CFakeDetailResult : public ITSResultTyped<Record> {
public:
    explicit CFakeDetailResult(std::vector<Record> records) : m_records(std::move(records)) { }
    virtual ~CFakeDetailResult() = default;
    // The count starts at 0, so the object belongs to no one until the first AddRef; the smart
    // pointer in Result takes that reference.
    long AddRef() override { return ++m_nRefs; }
    long Release() override
    {
        // The new count is kept in a local variable, because the member is gone once the object
        // has deleted itself.
        const long nRefs = --m_nRefs;
        if (nRefs == 0)
            delete this;
        return nRefs;
    }
    int GetCount() override { return static_cast<int>(m_records.size()); }
    // The index is not checked, so callers must stay below GetCount. The records do not change
    // after construction, and the pointer is good for as long as the result lives.
    const Record* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }

private:
    std::vector<Record> m_records;
    std::atomic<long> m_nRefs{0};
};

// One step in the life of an order: kind 1 is the new order, 3 a cancel and 5 a fill. The ordered,
// cancelled and filled volumes belong to that step alone, while nOpen is what remains after it: 5,
// then 5 - 2 = 3, then 3 - 1 = 2, then 2 - 2 = 0.
struct Entry {
    int nKind;
    int nOrdered;
    int nCancelled;
    int nFilled;
    int nOpen;
};
// New for 5, 2 filled, 1 cancelled, the last 2 filled.
const Entry kEntries[] = {{1, 5, 0, 0, 5}, {5, 0, 0, 2, 3}, {3, 0, 1, 0, 2}, {5, 0, 0, 2, 0}};

template <class Record>
CTSPtr<ITSResultTyped<Record>> Result(std::vector<Record> records)
{
    return CTSPtr<ITSResultTyped<Record>>(new CFakeDetailResult<Record>(std::move(records)));
}

// The stock service counts the order's volumes in lots.
std::vector<ZKP_QUERYORDERDETAIL_RECORD> StockRecords()
{
    std::vector<ZKP_QUERYORDERDETAIL_RECORD> records;
    int nTime = 90000;
    for (const Entry& e : kEntries) {
        ZKP_QUERYORDERDETAIL_RECORD record {};
        BYTE* p = record.data;
        ZKPPutInt(p, ZKP_QD_DEAL_OFFSET, 0);
        ZKPPutInt(p, ZKP_QD_TRADETYPE_OFFSET, 0);
        ZKPPutText(p, ZKP_QD_SYMBOL_OFFSET, ZKP_QD_SYMBOL_SIZE, "2330");
        ZKPPutInt(p, ZKP_QD_SIDE_OFFSET, 1);
        ZKPPutInt(p, ZKP_QD_KIND_OFFSET, e.nKind);
        // Fills are priced at 601 and other entries at 600, so a row's fill price can be told
        // apart from the order's price and from the 599 the test puts into the order.
        const double dPrice = e.nKind == 5 ? 601 : 600;
        std::memcpy(p + ZKP_QD_PRICE_OFFSET, &dPrice, sizeof dPrice);
        ZKPPutInt(p, ZKP_QD_QTYORDER_OFFSET, e.nOrdered);
        ZKPPutInt(p, ZKP_QD_QTYCANCEL_OFFSET, e.nCancelled);
        ZKPPutInt(p, ZKP_QD_QTYMATCHED_OFFSET, e.nFilled);
        // The record says 5 open in all four entries. The falling figures the test expects can
        // therefore not be copied from this field; they have to be worked out from the volumes of
        // the entries so far.
        ZKPPutInt(p, ZKP_QD_QTYOPEN_OFFSET, 5);
        ZKPPutInt(p, ZKP_QD_DATE_OFFSET, 20270105);
        // The time moves on before it is stored, so the entries carry 90100, 90200, 90300 and
        // 90400.
        ZKPPutInt(p, ZKP_QD_TIME_OFFSET, nTime += 100);
        ZKPPutInt(p, ZKP_QD_RESULT_OFFSET, 1);
        records.push_back(record);
    }
    return records;
}

// The same four steps for an order with two legs: two symbols, bought and sold sides 1 and 2, and
// a single set of volumes that both legs share.
std::vector<ZKP_TFX_QUERYORDERDETAIL_RECORD> SpreadRecords()
{
    std::vector<ZKP_TFX_QUERYORDERDETAIL_RECORD> records;
    for (const Entry& e : kEntries) {
        ZKP_TFX_QUERYORDERDETAIL_RECORD record {};
        BYTE* p = record.data;
        ZKPPutInt(p, ZKP_TFD_TRADETYPE_OFFSET, 10);
        ZKPPutText(p, ZKP_TFD_SYMBOL_OFFSET, ZKP_TFD_SYMBOL_SIZE, "FITX202701.TF");
        ZKPPutText(p, ZKP_TFD_SYMBOL2_OFFSET, ZKP_TFD_SYMBOL_SIZE, "FITX202702.TF");
        ZKPPutInt(p, ZKP_TFD_SIDE_OFFSET, 1);
        ZKPPutInt(p, ZKP_TFD_SIDE2_OFFSET, 2);
        ZKPPutInt(p, ZKP_TFD_KIND_OFFSET, e.nKind);
        ZKPPutInt(p, ZKP_TFD_QTYORDER_OFFSET, e.nOrdered);
        ZKPPutInt(p, ZKP_TFD_QTYCANCEL_OFFSET, e.nCancelled);
        ZKPPutInt(p, ZKP_TFD_QTYMATCHED_OFFSET, e.nFilled);
        // Again 5 throughout, so the open volume has to be worked out from the entries.
        ZKPPutInt(p, ZKP_TFD_QTYOPEN_OFFSET, 5);
        // Only entries with a filled volume carry a fill price; the others have 0.
        const double dFill = e.nFilled > 0 ? 45.5 : 0;
        std::memcpy(p + ZKP_TFD_MATCHPRICE_OFFSET, &dFill, sizeof dFill);
        records.push_back(record);
    }
    return records;
}

class ViewDetailDlgTest : public CLanguagePackDesktop {
protected:
    void TearDown() override
    {
        // The window is destroyed while its dialog object still exists. The pointer is null if a
        // test stopped before Open, so both are checked.
        if (m_pDialog != nullptr && m_pDialog->GetSafeHwnd() != NULL)
            m_pDialog->DestroyWindow();
        m_pDialog.reset();
        // Released after the dialog with its report is gone, and before the desktop underneath is
        // taken down.
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }
    void Open(const COrder& order)
    {
        m_pDialog = std::make_unique<CViewDetailDlg>(order, nullptr);
        // Created modeless, so the call returns and the test can fill and read the dialog while it
        // is open.
        ASSERT_TRUE(m_pDialog->Create(IDD_VIEW_DETAIL, nullptr));
        m_pDialog->ShowWindow(SW_SHOW);
        PumpUntilIdle();
    }
    CXTPReportRecords* Records() { return m_pDialog->GetReport()->GetRecords(); }
    CString Caption(CXTPReportRecord* pRecord, int nItem) { return pRecord->GetItem(nItem)->GetCaption(nullptr); }
    // Reads the number behind the open column, not its formatted text. An item of another type
    // gives -1, which matches none of the expected volumes and so fails the comparison.
    static double OpenOf(CXTPReportRecord* pRecord)
    {
        auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pRecord->GetItem(DETAIL_COL_OPEN));
        return pNumber != nullptr ? pNumber->GetValue() : -1;
    }

    std::unique_ptr<CViewDetailDlg> m_pDialog;
};

TEST_F(ViewDetailDlgTest, AStockOrdersEntriesShowWhatEachLeftOpenFromCopiesOfTheOrder)
{
    COrder order;
    order.SetSymbol("2330");
    order.SetQuantity(5000);
    // 1000 shares to the lot: the order's 5000 shares are the 5 lots of the records.
    order.SetVolUnit(1000);
    // The order already has a fill price, a matched quantity and a cancel flag. They are set so
    // the test can see that the rows' copies do not simply carry the order's fills over.
    order.m_dMatchPrice = 599;
    order.m_nMatchQty = 4000;
    order.m_dwFlags2 = MUT_OA_CANCEL;
    Open(order);
    // The result is a temporary that lives until the end of this statement. The rows are read
    // afterwards, so they must not depend on the test still holding it.
    ASSERT_TRUE(m_pDialog->FillStock(Result(StockRecords()).Get()));
    ASSERT_EQ(Records()->GetCount(), 4);
    const double dOpen[] = {5, 3, 2, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        auto* pRow = dynamic_cast<CDetailRec*>(Records()->GetAt(i));
        ASSERT_NE(pRow, nullptr);
        ASSERT_NE(pRow->GetOrder(), nullptr);
        EXPECT_NE(pRow->GetOrder(), &m_pDialog->GetOrder()) << "each row has a copy of its own";
        EXPECT_EQ(pRow->GetChilds()->GetCount(), 0);
        // m_nQty2 holds the open volume in shares, while the column shows lots. After the third
        // entry 2 + 1 lots are gone, so it is (5 - 3) x 1000 = 2000, shown as 2.
        EXPECT_EQ(pRow->GetOrder()->m_nQty2, (5 - (i == 0 ? 0 : i == 1 ? 2 : i == 2 ? 3 : 5)) * 1000);
        EXPECT_EQ(OpenOf(pRow), dOpen[i]) << "in lots";
        EXPECT_EQ(Caption(pRow, DETAIL_COL_ENTRY), CDetailRec::GetEntryText(kEntries[i].nKind));
    }
    // The cancel entry: nothing filled came over from the order.
    const COrder& cancel = *dynamic_cast<CDetailRec*>(Records()->GetAt(2))->GetOrder();
    EXPECT_EQ(cancel.m_nMatchQty, 0);
    EXPECT_EQ(cancel.m_dMatchPrice, 0);
    // One cancelled lot in the record becomes 1000 shares in the copy.
    EXPECT_EQ(cancel.m_nCancelQty, 1000);
    EXPECT_EQ(Caption(Records()->GetAt(1), DETAIL_COL_FILLPRICE), "601.00");
    // An entry that filled nothing shows dashes, not the price of the fill before it and not the
    // order's 599.
    EXPECT_EQ(Caption(Records()->GetAt(2), DETAIL_COL_FILLPRICE), "--");
    EXPECT_FALSE(m_pDialog->FillStock(nullptr));
    EXPECT_EQ(Records()->GetCount(), 4) << "no result leaves the rows";
}

TEST_F(ViewDetailDlgTest, ASpreadsEntriesShowTheirLegRowsAndASecondFillFreesTheFirst)
{
    COrder order;
    order.m_nDeal = 6;
    // Trade type 10 and a second symbol make this the spread that the records describe.
    order.SetTradeType(10);
    order.SetSymbol("FITX202701.TF");
    order.SetSymbol2("FITX202702.TF");
    order.SetQuantity(5);
    Open(order);
    // The second pass fills the same dialog again. There must still be four records, not eight, so
    // the rows of the first fill have to be gone.
    for (int nFill = 0; nFill < 2; ++nFill) {
        SCOPED_TRACE(nFill);
        ASSERT_TRUE(m_pDialog->FillFutOpt(Result(SpreadRecords()).Get()));
        ASSERT_EQ(Records()->GetCount(), 4);
        // Four entries with one leg row each. The report's rows count only what is expanded, so 8
        // also means no entry is folded.
        EXPECT_EQ(m_pDialog->GetReport()->GetRows()->GetCount(), 8) << "every leg row shows";
        const double dOpen[] = {5, 3, 2, 0};
        for (int i = 0; i < 4; ++i) {
            CXTPReportRecord* pRow = Records()->GetAt(i);
            ASSERT_EQ(pRow->GetChilds()->GetCount(), 1);
            // The second leg hangs below its entry as a child record; the entry itself stands for
            // the first.
            CXTPReportRecord* pLeg = pRow->GetChilds()->GetAt(0);
            EXPECT_EQ(Caption(pLeg, DETAIL_COL_SIDE), CStrUtil::LoadResourceString(37144));
            EXPECT_EQ(OpenOf(pRow), dOpen[i]);
            EXPECT_EQ(OpenOf(pLeg), dOpen[i]) << "the legs fill together";
        }
    }
    m_pDialog->UpdateWindow();
    SaveWindowPng(m_pDialog->GetSafeHwnd(), "trade/detail-dlg");
}

}
