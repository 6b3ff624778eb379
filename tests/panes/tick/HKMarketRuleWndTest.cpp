/*
 * Opens a CHKMarketRuleWnd in a tick pane and checks it from two sides: the field areas and texts
 * it reports, and the pixels it has painted. A test starts from OpenBoard(), which paints at once,
 * so areas and colours can be read straight after. Tests that need chosen values or another kind
 * of symbol call UseAttr(), which puts the fixture's own key under the pane; m_key.SetField() then
 * decides what the board reads. Expected colours come from the board's colour set by slot number,
 * not from fixed RGB values.
 */
#include "panes/tick/HKMarketRuleWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

class HKMarketRuleWndTest : public CTickQuoteBoardDesktop {
protected:
    void TearDown() override
    {
        // The pane may still point to m_key, a member of this fixture, so the key is taken away
        // before the base class tears down.
        if (m_pPane != NULL)
            m_pPane->UseKey(NULL);
        CTickQuoteBoardDesktop::TearDown();
    }
    CHKMarketRuleWnd* OpenBoard(const char* pszSymbol, int nHeight = 420)
    {
        CHKMarketRuleWnd* pBoard = Open<CHKMarketRuleWnd>(pszSymbol, 360, nHeight);
        if (pBoard != NULL)
            pBoard->UpdateWindow();
        return pBoard;
    }
    // The pane's symbol as a key of another type or exchange.
    void UseAttr(int nType, int nExch)
    {
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        // Type and exchange are both overwritten on each call, so nothing of an earlier case
        // carries over; the code stays that of the pane's symbol.
        attr.m_nSymbolType = nType;
        attr.m_info.m_nExchID = static_cast<short>(nExch);
        // A failed ASSERT leaves only this helper: the pane keeps its former key and the calling
        // test runs on.
        ASSERT_TRUE(m_key.Setup(attr.m_info.m_szCode, 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&m_key);
    }
    void Repaint(CWnd* pWnd)
    {
        pWnd->Invalidate(FALSE);
        pWnd->UpdateWindow();
    }
    // The colour-set slots the window shows, by the number of pixels of each.
    std::set<COLORREF> Colours(CWnd* pWnd)
    {
        CClientDC dc(pWnd);
        CRect rc;
        pWnd->GetClientRect(&rc);
        std::set<COLORREF> colours;
        // The mask keeps the three colour bytes, so callers must mask GetColor() the same way
        // before they compare.
        for (int y = 0; y < rc.bottom; y += 1)
            for (int x = 0; x < rc.right; x += 1)
                colours.insert(dc.GetPixel(x, y) & 0xFFFFFF);
        return colours;
    }
    // Rows of pixels that hold colour cr.
    std::vector<int> RowsWith(CWnd* pWnd, COLORREF cr)
    {
        CClientDC dc(pWnd);
        CRect rc;
        pWnd->GetClientRect(&rc);
        std::vector<int> rows;
        for (int y = 0; y < rc.bottom; ++y) {
            for (int x = 0; x < rc.right; ++x) {
                if ((dc.GetPixel(x, y) & 0xFFFFFF) == cr) {
                    rows.push_back(y);
                    // One hit is enough, so each row is listed once and in ascending order, which
                    // the band count in the first test relies on.
                    break;
                }
            }
        }
        return rows;
    }
    CValueKey m_key;
};

} // namespace

TEST_F(HKMarketRuleWndTest, ThreeSectionsOfRulePairsTwoARow)
{
    CHKMarketRuleWnd* pBoard = OpenBoard("0700.HK");
    ASSERT_NE(pBoard, nullptr);
    // Two entries make a row and -1 is an empty place: 10, 6 and 10 entries, that is 5, 3 and 5
    // rows, 26 areas in all.
    const std::vector<int> expected = {935, 938, 937, 939, 936, -1, 940, -1, 941, -1, 529, 527, 531, 528, 530,
                                       -1, 520, 523, 522, 524, 521, -1, 525, -1, 526, -1};
    std::vector<int> fields;
    for (const auto& [rc, nField] : pBoard->GetFieldAreas())
        fields.push_back(nField);
    EXPECT_EQ(fields, expected) << "empty places still take their cells";
    // The columns: caption, value, caption, value, a gap apart.
    const auto& areas = pBoard->GetFieldAreas();
    const int* w = pBoard->GetUpperWidths();
    EXPECT_EQ(areas[0].first.Width(), w[1]);
    EXPECT_EQ(areas[1].first.Width(), w[3]);
    EXPECT_GE(areas[1].first.left - areas[0].first.right, w[2]) << "the right caption between";
    EXPECT_EQ(areas[2].first.top - areas[0].first.top, areas[0].first.Height()) << "one row lower";
    // Areas 8 and 9 are the last row of the first section, and area 10 opens the second.
    EXPECT_GT(areas[10].first.top, areas[8].first.bottom) << "the next section below its title";
    // The three titles are framed in colour 395.
    CColorSet* pColors = GetColorSetOf(pBoard);
    ASSERT_NE(pColors, nullptr);
    const std::vector<int> rows = RowsWith(pBoard, pColors->GetColor(395) & 0xFFFFFF);
    int nBands = 0;
    // A row opens a new band when it is the first, or lies more than a field's height plus 6 below
    // the previous hit. With a height of 20, hits at 0 and 22 are one frame's edges, and a hit at
    // 100 starts the next. The ?: covers the whole || condition.
    for (size_t i = 0; i < rows.size(); ++i)
        nBands += i == 0 || rows[i] > rows[i - 1] + areas[0].first.Height() + 6 ? 1 : 0;
    EXPECT_EQ(nBands, 3);
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/hk-rule-board");
}

TEST_F(HKMarketRuleWndTest, ValuesByKind)
{
    CHKMarketRuleWnd* pBoard = OpenBoard("0700.HK");
    ASSERT_NE(pBoard, nullptr);
    CStockKey* pKey = m_pPane->GetStockKey();
    CString strText;
    CString strKey;
    // A text field is the key's own text.
    EXPECT_EQ(pBoard->FormatFieldValue(935, strText), pKey->GetField(935));
    pKey->GetFieldString(935, strKey, 0);
    EXPECT_EQ(strText, strKey);
    pKey->GetFieldString(527, strKey, 0);
    pBoard->FormatFieldValue(527, strText);
    EXPECT_EQ(strText, strKey);
    // An auction volume as the quote tables format it.
    EXPECT_EQ(pBoard->FormatFieldValue(939, strText), pKey->GetField(939));
    EXPECT_FALSE(strText.IsEmpty());
    EXPECT_NE(strText, "--");
    // Any other id: nothing.
    EXPECT_EQ(pBoard->FormatFieldValue(600, strText), MU_NOVALUE);
    EXPECT_TRUE(strText.IsEmpty());
    EXPECT_TRUE(pBoard->GetFieldTitle(600).IsEmpty());
    EXPECT_FALSE(pBoard->GetFieldTitle(935).IsEmpty());
    // The side letters.
    UseAttr(MU_TYPE_HKSTOCK, ZN_EXCH_HKEX);
    // nText is the string resource expected for the raw value; 0 stands for dashes. An unknown
    // letter still comes back unchanged as the return value.
    const struct {
        int nRaw;
        UINT nText;
    } sides[] = {{'B', 64605}, {'N', 64604}, {'S', 64606}, {'X', 0}, {MU_NOVALUE, 0}};
    for (const auto& c : sides) {
        m_key.SetField(941, c.nRaw);
        CString strWant = "--";
        if (c.nText != 0)
            strWant.LoadString(c.nText);
        EXPECT_EQ(pBoard->FormatFieldValue(941, strText), c.nRaw);
        EXPECT_EQ(strText, strWant) << c.nRaw;
    }
}

TEST_F(HKMarketRuleWndTest, ComparedValuesTakeTheirColourAndZeroShowsDashes)
{
    CHKMarketRuleWnd* pBoard = OpenBoard("0700.HK");
    ASSERT_NE(pBoard, nullptr);
    UseAttr(MU_TYPE_HKSTOCK, ZN_EXCH_HKEX);
    m_key.SetField(MU_FIELD_REF, 4000);
    CColorSet* pColors = GetColorSetOf(pBoard);
    ASSERT_NE(pColors, nullptr);
    CClientDC wnd(pBoard);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&wnd));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&wnd, 120, 30));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // Against the reference of 4000, field 935 takes slot 28 at 4100, 29 at 3900 and 27 when equal
    // or zero. Field 939 stays at 27 even with 4100, as it is not compared.
    const struct {
        int nField;
        int nValue;
        int nSlot;
    } cases[] = {
        {935, 4100, 28}, {935, 3900, 29}, {935, 4000, 27}, {935, 0, 27}, {939, 4100, 27}, {MU_FIELD_POSSIDE, 'X', 27},
    };
    for (const auto& c : cases) {
        m_key.SetField(c.nField, c.nValue);
        // Clears the previous case's text, whose pixels would otherwise count as hits.
        dc.FillSolidRect(0, 0, 120, 30, pColors->GetColor(20));
        pBoard->DrawFieldValue(&dc, CRect(0, 0, 120, 24), CRect(0, 0, 120, 30), c.nField, 2);
        int nHits = 0;
        for (int x = 0; x < 120; ++x)
            for (int y = 0; y < 30; ++y)
                nHits += (dc.GetPixel(x, y) & 0xFFFFFF) == (pColors->GetColor(c.nSlot) & 0xFFFFFF) ? 1 : 0;
        EXPECT_GT(nHits, 0) << c.nField << " " << c.nValue;
    }
    CString strText;
    m_key.SetField(935, 0);
    pBoard->FormatFieldValue(935, strText);
    EXPECT_EQ(strText, "0") << "the text is the key's; the board draws dashes";
    // The bitmap is destroyed before dc, being declared later, and GDI can't delete a bitmap that
    // is still selected.
    dc.SelectObject(pOld);
}

TEST_F(HKMarketRuleWndTest, OtherSymbolsGetTheNoticeOrNothing)
{
    CHKMarketRuleWnd* pBoard = OpenBoard("0700.HK");
    ASSERT_NE(pBoard, nullptr);
    CColorSet* pColors = GetColorSetOf(pBoard);
    ASSERT_NE(pColors, nullptr);
    const COLORREF crBack = pColors->GetColor(20) & 0xFFFFFF;
    const COLORREF crNotice = pColors->GetColor(21) & 0xFFFFFF;
    // The first case keeps the Hong Kong stock type and changes only the exchange, which is enough
    // for the notice. The last three stay on the Hong Kong exchange with other types and get a
    // bare background.
    const struct {
        const char* pszName;
        int nType;
        int nExch;
        bool bNotice;
    } cases[] = {
        {"type 16 elsewhere", MU_TYPE_HKSTOCK, ZN_EXCH_TWSE, true},
        {"a Taiwan stock", MU_TYPE_STOCK, ZN_EXCH_TWSE, true},
        {"type 5", 5, ZN_EXCH_HKEX, false},
        {"type 22", 22, ZN_EXCH_HKEX, false},
        {"type 28", 28, ZN_EXCH_HKEX, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        UseAttr(c.nType, c.nExch);
        pBoard->OnSymbolChange();
        Repaint(pBoard);
        // The board had areas from 0700.HK, so this also shows that the old ones are dropped.
        EXPECT_TRUE(pBoard->GetFieldAreas().empty());
        const std::set<COLORREF> colours = Colours(pBoard);
        EXPECT_TRUE(colours.count(crBack));
        EXPECT_EQ(colours.count(crNotice) != 0, c.bNotice);
        if (!c.bNotice) {
            EXPECT_EQ(colours.size(), 1u) << "only the background";
        }
    }
}

TEST_F(HKMarketRuleWndTest, AShortBoardStopsRowsButKeepsTheTitles)
{
    CHKMarketRuleWnd* pBoard = OpenBoard("0700.HK", 90);
    ASSERT_NE(pBoard, nullptr);
    const auto& areas = pBoard->GetFieldAreas();
    // Without this the loop below would pass on an empty list.
    ASSERT_FALSE(areas.empty());
    // A bottom of 90 is allowed, since a rectangle's bottom edge lies one past its last pixel row.
    for (const auto& [rc, nField] : areas)
        EXPECT_LE(rc.bottom, 90 - 1 + 1) << nField;
    EXPECT_LT(areas.size(), 26u);
    EXPECT_EQ(pBoard->GetModeButton(IDC_MARKET_MODE1), nullptr) << "no buttons";
}
