// The inventory report on its page: a row per holding of the query
// server's answer with its quantities under their groups, the two-level
// header, and a symbol of the credit positions alone that the account
// block follows though no row shows it.
#include "trade/reports/ReportStoreQueryView.h"

#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecords.h"
#include "tests/trade/reports/FakeTDF.h"
#include "tests/trade/reports/ReportPageFixture.h"
#include "trade/reports/StoreQueryData.h"
#include "trade/reports/TreeReportHeader.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Loads F011 records into the inventory window of a logged-in page and reads the grid back by row
// and item number. The records come from Holding, whose quantities count upwards, so a cell's text
// tells which quantity it shows. Credit positions take another path: they are put into the
// window's order helper and are seen only through the report's data kind, not in the grid.
const char kAccount[] = "0012345";

// Quantity i is nPrevious + i, so with 1000 a cell showing 1,005 must come from index 5. The
// zeroed record and the copy limited to size - 1 keep the symbol terminated.
TDFRecord_F011 Holding(const char* pszSymbol, int nPrevious)
{
    TDFRecord_F011 record {};
    std::strncpy(record.szSymbol, pszSymbol, sizeof(record.szSymbol) - 1);
    for (int i = 0; i < 16; ++i)
        record.anQuantities[i] = nPrevious + i;
    return record;
}

class ReportStoreQueryWndTest : public CReportPageFixture {
protected:
    void SetUp() override
    {
        CReportPageFixture::SetUp();
        m_pFrame->SetQueryAccount(kAccount, "");
        m_pView = OpenPage<CReportStoreQueryView>(RUNTIME_CLASS(CReportStoreQueryView), 900, 600);
        ASSERT_NE(m_pView, nullptr);
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    }
    CReportStoreQueryWnd& Window() { return m_pView->GetReportWnd(); }
    // Nothing is checked on the way to the caption, so the row must exist; assert the record count
    // before calling this.
    CString Cell(int nRow, int nItem)
    {
        return Window().GetReport().GetRecords()->GetAt(nRow)->GetItem(nItem)->GetCaption(nullptr);
    }

    CReportStoreQueryView* m_pView = nullptr;
};

} // namespace

TEST_F(ReportStoreQueryWndTest, EachHoldingIsARowUnderTheGroupsHeader)
{
    // The window asks for three record kinds, but an answer with F011 alone is enough to fill the
    // rows.
    EXPECT_STREQ(Window().GetRequest().szCodes, "F031,F040,F011");
    auto* pHeader = dynamic_cast<CTreeReportHeader*>(Window().GetReport().GetReportHeader());
    ASSERT_NE(pHeader, nullptr);
    EXPECT_EQ(pHeader->GetLevels(), 2);
    EXPECT_EQ(pHeader->GetNodes().size(), 23u);

    // The holding without a symbol stands in the middle on purpose: 2,004 in the second row shows
    // that reading went on to the third holding instead of stopping at the gap.
    const TDFRecord_F011 holdings[] = { Holding("2330.TW", 1000), Holding("", 5), Holding("2317.TW", 2000) };
    std::string records;
    for (const TDFRecord_F011& holding : holdings)
        records += Bytes(holding);
    CFakeTDF answer;
    answer.m_blocks.push_back(std::make_unique<CFakeBlock>("F011", std::string(), records, sizeof(TDFRecord_F011)));
    Window().LoadAnswer(&answer);
    ASSERT_EQ(Window().GetReport().GetRecords()->GetCount(), 2) << "a holding without a symbol is left out";
    // Quantity i stands in item i + 3: item 3 shows index 0, item 8 index 5 and item 18 index 15.
    EXPECT_EQ(Cell(0, 3), "1,000") << "the cash group's previous shares";
    EXPECT_EQ(Cell(0, 8), "1,005") << "the financed group's first";
    EXPECT_EQ(Cell(0, 18), "1,015") << "the day-trade shares";
    EXPECT_EQ(Cell(1, 7), "2,004");

    // An answer with no block clears the grid, unlike the transaction report, which keeps its page
    // on an empty answer.
    CFakeTDF none;
    Window().LoadAnswer(&none);
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 0) << "an answer without holdings holds none";
}

TEST_F(ReportStoreQueryWndTest, ACreditSymbolAloneIsFollowedWithoutARow)
{
    CFakeTDF answer;
    answer.m_blocks.push_back(
        std::make_unique<CFakeBlock>("F011", std::string(), Bytes(Holding("2330.TW", 1000)), sizeof(TDFRecord_F011)));
    Window().LoadAnswer(&answer);
    CCredit credit;
    credit.strSymbol = "2603.TW";
    credit.nKind = 5;
    credit.nQuantity = 1000;
    // The position goes to the helper after the grid was filled, so the symbol can only be found
    // if ContainsSymbol looks at the helper's credit list as well as at the holdings.
    Window().GetHelper().SetCredit(CBookReport(), { credit });
    CReportDataBase* pKind = Window().GetDataKind();
    ASSERT_NE(pKind, nullptr);
    EXPECT_TRUE(pKind->ContainsSymbol(&Window().GetHelper(), nullptr, "2330.TW"));
    EXPECT_TRUE(pKind->ContainsSymbol(&Window().GetHelper(), nullptr, "2603.TW")) << "the account block follows it";
    // A symbol in neither place must be refused, or the two matches above would prove nothing.
    EXPECT_FALSE(pKind->ContainsSymbol(&Window().GetHelper(), nullptr, "1101.TW"));
    ASSERT_EQ(Window().GetReport().GetRecords()->GetCount(), 1) << "no row of the credit symbol";
}
