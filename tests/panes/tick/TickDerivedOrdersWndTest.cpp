/*
 * Runs the derived orders pane on a key the test owns, so that fields can be set to chosen values
 * and the text, colours and layout read back. OpenTyped opens the pane on a real symbol, swaps in
 * the key with another type, and lets the simulated market fill it before the window is shown. One
 * test goes through column order, derived values, colours and spacing for a future; the other
 * covers a type without columns and the filter on notices.
 */
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickDerivedOrdersWnd.h"
#include "tests/panes/tick/HKModuleDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TickDerivedOrdersWndTest : public CHKModuleDesktop {
protected:
    // The pane's symbol as a key of the test's own of the type given.
    CTickDerivedOrdersWnd* OpenTyped(int nType, int cx = 420, int cy = 80)
    {
        auto* pWnd = Open<CTickDerivedOrdersWnd>("2330.TW", cx, cy);
        if (pWnd == nullptr)
            return nullptr;
        // A copy of the pane's own attributes in which type and subtype alone are replaced; the
        // rest stays as the market describes the symbol.
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        attr.m_nSymbolType = nType;
        attr.m_nSubType = 0;
        EXPECT_TRUE(m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        EXPECT_TRUE(m_key.LoadSnapshot());
        m_pPane->UseKey(&m_key);
        DeliverToKey(&m_key);
        // The book fills with the next book changes.
        ZNSimAdvance(60000);
        DeliverToKey(&m_key);
        pWnd->OnWindowStatus(TRUE);
        return pWnd;
    }
    CValueKey m_key;
};

} // namespace

TEST_F(TickDerivedOrdersWndTest, AFutureShowsItsDerivedVolumesAndPricesInOrder)
{
    // The market derives the fields from its book: the second level, half its volume.
    auto* pWnd = OpenTyped(6);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetColumnCount(), 4);
    const int order[] = {194, 193, 195, 196};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pWnd->GetColumnField(i), order[i]);
    // Without a second ask level this field would be MU_NOVALUE, and the comparison with its half
    // below would mean nothing.
    ASSERT_NE(m_key.GetField(MU_FIELD_ASKVOL1 + 1), MU_NOVALUE);
    EXPECT_EQ(m_key.GetField(193), m_key.GetField(MU_FIELD_BID1 + 1));
    EXPECT_EQ(m_key.GetField(196), m_key.GetField(MU_FIELD_ASKVOL1 + 1) / 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(pWnd->GetColumnWidths()[i], 0) << i;
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-derived-orders.png")), "PNG");

    // Colours: a limit before the reference; no reference, no colour; volumes even; nothing shows "--".
    const int nRef = m_key.GetField(MU_FIELD_REF);
    // Reference and limit are both read before the loop, which overwrites MU_FIELD_REF on each
    // pass, once with 0.
    const int nUp = m_key.GetField(MU_FIELD_LIMITUP);
    // nText and nBack are the colour numbers expected back; a null pszText leaves the text
    // unchecked.
    struct Case {
        int nField;
        int nValue;
        int nRef;
        int nText;
        int nBack;
        const char* pszText;
    };
    const Case cases[] = {
        {193, nUp, nRef, 347, 31, nullptr},
        {195, nRef + 50, nRef, 28, 20, nullptr},
        {195, nRef - 50, nRef, 29, 20, nullptr},
        {193, nRef + 50, 0, 27, 20, nullptr},
        {193, 0, nRef, 27, 20, "--"},
        {194, MU_NOVALUE, nRef, 27, 20, "--"},
        {196, 1234000, nRef, 27, 20, nullptr},
    };
    for (const Case& c : cases) {
        m_key.SetField(c.nField, c.nValue);
        m_key.SetField(MU_FIELD_REF, c.nRef);
        int nText = 0;
        int nBack = 0;
        const CString strText = pWnd->GetValueText(c.nField, &nText, &nBack);
        EXPECT_EQ(nText, c.nText) << c.nField << " " << c.nValue;
        EXPECT_EQ(nBack, c.nBack) << c.nField << " " << c.nValue;
        if (c.pszText != nullptr) {
            EXPECT_STREQ(strText, c.pszText);
        }
    }

    // The gap is held to 70 and both rows move in to centre what is left.
    int nGap = 0;
    int nIndent = 0;
    CClientDC dc(pWnd);
    const CRect rcTitle = pWnd->GetRowRect(&dc, TRUE, FALSE);
    const int nSum = pWnd->GetColumnWidths()[0] + pWnd->GetColumnWidths()[1] + pWnd->GetColumnWidths()[2]
        + pWnd->GetColumnWidths()[3];
    pWnd->CalcGap(rcTitle, &nGap, &nIndent);
    // With a title 420 wide and columns of 150 in all, a third of the rest is 90, held to 70, and
    // the indent is (420 - 210 - 150) / 2 = 30. With columns of 300 the gap is 40 and the indent
    // 0.
    EXPECT_EQ(nGap, std::clamp((rcTitle.Width() - nSum) / 3, 10, 70));
    EXPECT_EQ(nIndent, std::max(0, (rcTitle.Width() - 3 * nGap - nSum) / 2));

    // One row never scrolls: the bar stays hidden, a page key changes nothing.
    pWnd->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_FALSE(pWnd->GetScrollBar()->IsWindowVisible());
}

TEST_F(TickDerivedOrdersWndTest, OtherTypesShowNoColumnsAndOthersNoticesAreIgnored)
{
    auto* pStock = OpenTyped(1);
    ASSERT_NE(pStock, nullptr);
    EXPECT_EQ(pStock->GetColumnCount(), 0);
    EXPECT_FALSE(pStock->RecalcColumnWidths(TRUE, TRUE));

    ZNSymbolNotify record = {};
    strcpy(record.m_szCode, "2317.TW");
    // A notice counts when its kind is 4 and its code matches without regard to case; kinds 2 and
    // 7 fail even with the right code, and a null code is refused.
    EXPECT_FALSE(pStock->IsMyNotify(4, record.m_szCode));
    strcpy(record.m_szCode, "2330.tw");
    EXPECT_TRUE(pStock->IsMyNotify(4, record.m_szCode));
    EXPECT_FALSE(pStock->IsMyNotify(2, record.m_szCode));
    EXPECT_FALSE(pStock->IsMyNotify(7, record.m_szCode));
    EXPECT_FALSE(pStock->IsMyNotify(4, nullptr));
}
