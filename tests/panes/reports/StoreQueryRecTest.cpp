// The inventory rows: the symbol, the live price and change ratio without a
// quote, the sixteen quantities from their slots as the server gives them,
// and the colours.
#include "panes/reports/StoreQueryRec.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

// Builds inventory rows straight from an order, with or without a quote key, and reads back their
// captions and colours. No window or server is involved: the order supplies the symbol and the
// quantity slots, the key supplies the live price and its limits, and the colour scheme shared by
// the fixture supplies the expected colours.
class StoreQueryRecTest : public CLanguagePackDesktop {
protected:
    static CString Caption(CXTPReportRecord& record, int nItem)
    {
        return record.GetItem(nItem)->GetCaption(NULL);
    }

    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(StoreQueryRecTest, AHoldingShowsItsQuantitiesFromTheirSlots)
{
    COrder order;
    order.SetSymbol("2330");
    order.SetVolUnit(1000);
    // Every figure tells its slot, so a wrong slot shows.
    for (int i = 0; i < MUT_ORDER_EXT_INTS; ++i)
        order.m_anExt[i] = i * 7;
    CStoreQueryRec row(&order, NULL, m_pColors);
    // Three leading columns and sixteen quantities make nineteen items.
    ASSERT_EQ(row.GetItemCount(), 19);
    EXPECT_EQ(Caption(row, 0), "2330") << "an ID without an exchange part";
    EXPECT_EQ(Caption(row, 1), "--");
    EXPECT_EQ(Caption(row, 2), "--");
    // The caption shows dashes while the number behind it stays 0, so the item still has a usable
    // value without a quote.
    EXPECT_EQ(static_cast<CXTPReportRecordItemNumber*>(row.GetItem(2))->GetValue(), 0);
    EXPECT_EQ(std::get<double>(row.GetOrder()->m_vExtValue1), 0);
    // Slots 5, 11 and 17 have no column. Column 8, for example, takes entry 5 of this table, which
    // is slot 6, and must show 6 * 7 = 42. Divided by the volume unit of 1000 it would not.
    const int slots[] = { 0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18 };
    for (int i = 0; i < 16; ++i) {
        CString strExpected;
        strExpected.Format("%d", slots[i] * 7);
        EXPECT_EQ(Caption(row, 3 + i), strExpected) << "column " << 3 + i << ", never in lots";
    }
    EXPECT_EQ(Caption(row, 3), "0") << "a zero shows";

    CXTPReportRow display;
    // This is the colour the caller offers. Getting it back means the record left the choice to
    // the kit.
    const COLORREF clrKit = RGB(1, 2, 3);
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(0), &display, clrKit), m_pColors->GetColor(144));
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(18), &display, clrKit), m_pColors->GetColor(144));
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(1), &display, clrKit), m_pColors->GetColor(1)) << "no quote";
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(1), NULL, clrKit), clrKit);
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(1), clrKit), clrKit);
    EXPECT_EQ(row.GetRowBackColor(TRUE), m_pColors->GetColor(142));
    EXPECT_EQ(row.GetRowBackColor(FALSE), m_pColors->GetColor(143));
}

TEST_F(StoreQueryRecTest, ALivePriceAtTheUpperLimitStandsOutOnItsBackground)
{
    CStockKey key;
    int values[ZNF_COUNT];
    // Each field starts as having no value, so that a field not set below cannot pass for a price
    // of 0.
    for (int& value : values)
        value = ZN_NOVALUE;
    values[ZNF_LIMITUP] = 110;
    values[ZNF_LIMITDOWN] = 90;
    // The price equals the upper limit exactly, which is enough for the highlighted background.
    values[ZNF_PRICE] = 110;
    BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
    memcpy(pData, values, sizeof(values));
    ASSERT_TRUE(key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    COrder order;
    order.SetSymbol("2330");
    CStoreQueryRec row(&order, &key, m_pColors);
    EXPECT_EQ(Caption(row, 1), "110");
    EXPECT_EQ(row.GetOrder()->GetCurrentPrice(), 110);
    CXTPReportRow display;
    const COLORREF clrKit = RGB(1, 2, 3);
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(1), clrKit), m_pColors->GetColor(3));
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(1), &display, clrKit), m_pColors->GetColor(1));
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(3), clrKit), clrKit) << "a quantity is no price";
}
