/*
 * Checks how the quick report of stock fills turns an order into column texts, and which cells and
 * order its row holds. The fixture keeps one row and hands it a separate order for each text, so
 * the texts come from the order passed in and not from the row's own one. Tests change that
 * order's fields between calls and read the same column again, which requires the row to format
 * afresh each time.
 */
#include "base/TextUtil.h"
#include "outside/muTrade/Order.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"
#include "trade/records/QuickStockMatchQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class QuickStockMatchQueryTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_pApp = zultest::MakeLoadedApp();
    }

    std::string Text(COrder& order, int nColumn) { return std::string(m_row.FormatColumnText(&order, nColumn)); }

    std::unique_ptr<CWinApp> m_pApp;
    CQuickStockMatchQuery m_row { std::make_unique<COrder>(), FALSE };
};

} // namespace

TEST_F(QuickStockMatchQueryTest, AStockFillsColumnsShowItsNumberSymbolSidePriceVolumeAndTime)
{
    COrder fill;
    fill.m_strOrderSeq = "S01";
    fill.m_nBS = 'B';
    fill.m_dPrice = 15.5;
    fill.m_nPriceDecimals = 2;
    fill.m_nQty = 300;
    fill.m_tmTime3 = CTimeMs(2026, 12, 28, 9, 1, 2, 7);
    EXPECT_EQ(Text(fill, 0), "S01") << "the sequence without an order number";
    fill.m_strOrderNo = "A0001";
    EXPECT_EQ(Text(fill, 0), "A0001");
    EXPECT_EQ(Text(fill, 2), "") << "no symbol text, whatever the long form says";
    // Compared with the string resource and not with a literal, so the check holds whatever
    // language is loaded.
    EXPECT_EQ(Text(fill, 3), std::string(LoadResString(37201)));
    EXPECT_EQ(Text(fill, 4), "15.50");
    fill.m_nPriceDecimals = -1;
    EXPECT_EQ(Text(fill, 4), "15.50") << "a fill without a decimal count shows two";
    EXPECT_EQ(Text(fill, 6), "09:01:02.007");
    EXPECT_EQ(Text(fill, 7), "");
    EXPECT_EQ(m_row.FormatColumnText(NULL, 0), CString());

    // A default CTimeMs counts as no time, which must give an empty cell and not a midnight.
    fill.m_tmTime3 = CTimeMs();
    EXPECT_EQ(Text(fill, 6), "") << "no millisecond time";
}

TEST_F(QuickStockMatchQueryTest, TheTemplateHasSevenEmptyCellsAndOwnsItsScratchOrder)
{
    EXPECT_EQ(m_row.GetItemCount(), 7);
    ASSERT_NE(m_row.GetOrder(), nullptr);
    // The default constructor lays out the same seven cells but creates no order, so callers of
    // GetOrder must expect NULL.
    CQuickStockMatchQuery plain;
    EXPECT_EQ(plain.GetItemCount(), 7);
    EXPECT_EQ(plain.GetOrder(), nullptr);
    EXPECT_EQ(plain.GetQuickReportColumnText(NULL, NULL, 0), CString());
}
