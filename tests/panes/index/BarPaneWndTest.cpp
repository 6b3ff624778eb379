/*
 * Checks the bar pane at three depths: its static code and share arithmetic with no window, its
 * drawing over scripted records in a plain parent window, and its commands and notifications
 * inside the main window over a simulated market. Where a scripted test sets the two code lists,
 * it then calls AllocCells and RequestTicks and paints, in that order. Bar rectangles, the layout
 * and the tips are read after a paint. Scripted rows are keyed by list and field number, so the
 * expected tip texts can be worked out by hand.
 */
#include "base/TextUtil.h"
#include "base/FontRef.h"
#include "panes/BarModeData.h"
#include "panes/index/BarPaneWnd.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/panes/index/IndexPaneDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <initializer_list>

namespace {

// A bar pane over its own settings; a symbol index given a scripted key
// reads that key instead of the pool's.
class CTestBarPane : public CBarPaneWnd {
public:
    CTestBarPane() { m_data.SetFontSize(14); }
    CBarModeData* GetBarModeData() override { return &m_data; }
    // Falls back to the base lookup for an index without a script, so the same pane class serves
    // both the scripted tests and the market tests, which leave m_keys empty.
    CStockKey* GetSymbolKey(int nSymbol) const override
    {
        auto it = m_keys.find(nSymbol);
        return it != m_keys.end() ? it->second : CBarPaneWnd::GetSymbolKey(nSymbol);
    }
    CBarModeData m_data;
    // The map does not own its keys; a key put here has to outlive the pane's window.
    std::map<int, CStockKey*> m_keys;
};

void SetCodes(CUIntArray& array, std::initializer_list<UINT> codes)
{
    array.RemoveAll();
    for (UINT nCode : codes)
        array.Add(nCode);
}

std::vector<UINT> Codes(const CUIntArray& array)
{
    std::vector<UINT> codes;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        codes.push_back(array[i]);
    return codes;
}

CString Tip(CBarPaneWnd* pPane, int n)
{
    // A missing cell gives an empty tip, so a search for text in it returns -1 and the expectation
    // fails instead of a null pointer being read.
    const BarCell* pCell = pPane->GetCell(n);
    return pCell != NULL ? CString(pCell->szTip) : CString();
}

// Seconds of a time of day.
int At(int nHour, int nMinute, int nSecond = 0)
{
    // For example 9:16 is (9 * 60 + 16) * 60 = 33360.
    return (nHour * 60 + nMinute) * 60 + nSecond;
}

class BarPaneWndTest : public CIndexPaneDesktop {};

// Panes over scripted keys only: the language pack's texts, no market.
class BarPaneCellsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 300);
        m_pPane = new CTestBarPane;
        ASSERT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_hParent), 1));
        // Symbol index 0 reads the scripted key; codes of other symbols still go through the base
        // lookup.
        m_pPane->m_keys[0] = &m_key;
    }
    void TearDown() override
    {
        // The pane deletes itself with its window, so there is no delete here, and m_pPane dangles
        // after this call.
        m_pPane->DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }
    // The tip of the one cell of a code, drawn over the scripted key.
    CString DrawOne(UINT nCode)
    {
        // The code must be in both lists: the first gives the items and their order, the second
        // those that are shown.
        SetCodes(m_pPane->m_data.GetBarIDs(), {nCode});
        SetCodes(m_pPane->m_data.GetSelect(), {nCode});
        m_pPane->AllocCells();
        m_pPane->RequestTicks();
        m_pPane->Invalidate();
        // UpdateWindow paints before it returns, so the tip read next belongs to this drawing and
        // not to the previous one.
        m_pPane->UpdateWindow();
        return Tip(m_pPane, 0);
    }
    HWND m_hParent = NULL;
    CTestBarPane* m_pPane = NULL;
    CScriptedKey m_key;
};

} // namespace

TEST(BarPaneWndItems, EachCodeNamesItsSymbolTitleAndTickList)
{
    // Apart from codes 0 and 500, the titles here follow 43000 + 20 * (code / 100) + code % 100:
    // code 209 gives 43000 + 40 + 9 = 43049. A kind of 0 goes with a tick list of -1, even where
    // the item has a title, as with codes 14, 500 and 606.
    struct Case {
        UINT nCode;
        const char* pszSymbol;
        UINT nTitle;
        int nKind;
        int nTickList;
    } cases[] = {
        {0, "TSE.TW", 0, 0, -1},
        {1, "TSE.TW", 43001, 1, 4},
        {13, "TSE.TW", 43013, 13, 1},
        {14, "TSE.TW", 43014, 0, -1},
        {103, "OTC.TW", 43023, 3, 2},
        {203, "TSE23.TW", 43043, 5, 8},
        {209, "TSE23.TW", 43049, 11, 6},
        {306, "TSE28.TW", 43066, 8, 19},
        {407, "TW50.TW", 43087, 11, 6},
        {500, "TW50.TW", 43180, 0, -1},
        {602, "QVEI.TE", 43122, 4, 2},
        {606, "QVEI.TE", 43126, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CBarPaneWnd::GetIndexSymbol(CBarPaneWnd::GetItemSymbolIndex(c.nCode)), c.pszSymbol) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemTitleID(c.nCode), c.nTitle) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemKind(c.nCode), c.nKind) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemTickList(c.nCode), c.nTickList) << c.nCode;
    }
}

TEST(BarPaneWndShares, RowsSplitInHundredthsOfAPercentWithTheRoundingOnAMiddlePart)
{
    // With five values the outer two are also counted inside their neighbours. For {1, 2, 3, 4, 5}
    // the total is 15: the second share is (1 + 2) / 15 = 2000 and the fourth (4 + 5) / 15 = 6000,
    // with 667 and 3333 as the outer portions of them. The three middle shares therefore add up to
    // 10000. Three equal values give 3333 each, and the missing 1 goes to the second. A total of
    // zero gives zero shares.
    struct Case {
        UINT values[5];
        BOOL bFive;
        int shares[5];
    } cases[] = {
        {{1, 2, 0, 0, 0}, FALSE, {3333, 6667, 0, 0, 0}},
        {{0, 1, 1, 1, 0}, TRUE, {0, 3334, 3333, 3333, 0}},
        {{1, 2, 3, 4, 5}, TRUE, {667, 2000, 2000, 6000, 3333}},
        {{0, 0, 0, 0, 0}, TRUE, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        int shares[5];
        CBarPaneWnd::CalcShares(c.values, c.bFive, shares);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(shares[i], c.shares[i]) << c.values[0] << c.values[1] << c.values[2] << " at " << i;
    }
}

TEST_F(BarPaneWndTest, ANewPaneShowsItemThreeOfTseAndSubscribesOnlyIt)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(2), RUNTIME_CLASS(CBarPaneWnd));
    CTestBarPane* pPane = Open<CTestBarPane>(500, 200);
    ASSERT_NE(pPane, nullptr);
    // Nothing was put in the settings, so this is the selection the pane starts with.
    EXPECT_EQ(Codes(pPane->m_data.GetSelect()), (std::vector<UINT> {3}));
    EXPECT_NE(pPane->GetKeyPool().GetPoolStockKey("TSE.TW"), nullptr);
    EXPECT_EQ(pPane->GetKeyPool().GetPoolStockKey("OTC.TW"), nullptr);
    PaintPane(pPane);
    ASSERT_EQ(pPane->GetCellCount(), 1);
    EXPECT_FALSE(pPane->GetCell(0)->rcBar.IsRectEmpty());
    // Position 0 means that the tip begins with the item's title.
    EXPECT_EQ(Tip(pPane, 0).Find(LoadResString(43003)), 0) << Tip(pPane, 0).GetString();
}

TEST_F(BarPaneWndTest, MenuCommandsToggleItemsInBarIDOrderButNeverTheLast)
{
    CTestBarPane* pPane = Open<CTestBarPane>(500, 200);
    ASSERT_NE(pPane, nullptr);
    // A menu command is the first item command plus a position in this list, so here +0 is code 3,
    // +1 is 103 and +2 is 11.
    SetCodes(pPane->m_data.GetBarIDs(), {3, 103, 11});
    pPane->SendMessage(WM_COMMAND, BAR_FIRST_ITEM_COMMAND);
    EXPECT_EQ(Codes(pPane->m_data.GetSelect()), (std::vector<UINT> {3})) << "the last shown item stays";
    pPane->SendMessage(WM_COMMAND, BAR_FIRST_ITEM_COMMAND + 2);
    pPane->SendMessage(WM_COMMAND, BAR_FIRST_ITEM_COMMAND + 1);
    // The selection keeps the order in which items were switched on, while the drawn codes follow
    // the bar ID list. Cells are numbered in drawn order, so cell 1 is code 103 and cell 2 is code
    // 11.
    EXPECT_EQ(Codes(pPane->m_data.GetSelect()), (std::vector<UINT> {3, 11, 103}));
    EXPECT_EQ(pPane->GetDrawnCodes(), (std::vector<UINT> {3, 103, 11}));
    // Switching 103 on by command is enough to request its symbol; the test makes no rebuild call
    // of its own.
    EXPECT_NE(pPane->GetKeyPool().GetPoolStockKey("OTC.TW"), nullptr);
    PaintPane(pPane);
    ASSERT_EQ(pPane->GetCellCount(), 3);
    EXPECT_EQ(Tip(pPane, 1).Find(LoadResString(43023)), 0) << "each tip names the item of its cell";
    EXPECT_EQ(Tip(pPane, 2).Find(LoadResString(43011)), 0);
    // The same command that was refused above now removes code 3, because two other items are
    // still shown.
    pPane->SendMessage(WM_COMMAND, BAR_FIRST_ITEM_COMMAND);
    EXPECT_EQ(Codes(pPane->m_data.GetSelect()), (std::vector<UINT> {11, 103}));
    pPane->SendMessage(WM_COMMAND, 7502);
    EXPECT_EQ(pPane->m_data.GetShowTitle(), 0);
    pPane->SendMessage(WM_COMMAND, 7502);
    EXPECT_EQ(pPane->m_data.GetShowTitle(), 1);
}

TEST_F(BarPaneWndTest, ACellReadsTheOrderBookListTheMarketTellsOf)
{
    CTestBarPane* pPane = Open<CTestBarPane>(500, 200);
    ASSERT_NE(pPane, nullptr);
    // The change row compares 9:16 with the 9:00 record, the latest one at least 15 minutes older:
    // 420 - 300 = 120 for field 42 and 800 - 500 = 300 for field 40.
    const ZNListRow rows[] = {MakeListRow(At(9, 0), {{40, 500}, {42, 300}}), MakeListRow(At(9, 16), {{40, 800}, {42, 420}})};
    ASSERT_TRUE(ZNSimSetTickList("TSE.TW", 2, rows, 2, TRUE));
    // The new list has to pass through the notification queue before the key and the pane are
    // looked at.
    Deliver();
    CStockKey* pKey = pPane->GetKeyPool().GetPoolStockKey("TSE.TW");
    ASSERT_NE(pKey, nullptr);
    // The value is a count, so the latest record has index 1.
    ASSERT_EQ(pKey->GetTickCurrentIndex(2), 2);
    PaintPane(pPane);
    const CString strTip = Tip(pPane, 0);
    EXPECT_GE(strTip.Find("現在 賣:420 買:800"), 0) << strTip.GetString();
    EXPECT_GE(strTip.Find("15分變化 賣:120 買:300"), 0) << strTip.GetString();
}

TEST_F(BarPaneWndTest, AListNotificationRepaintsOnlyTheCellsOfItsSymbolAndList)
{
    CTestBarPane* pPane = Open<CTestBarPane>(500, 300);
    ASSERT_NE(pPane, nullptr);
    SetCodes(pPane->m_data.GetBarIDs(), {3, 105, 106, 107, 5});
    SetCodes(pPane->m_data.GetSelect(), {3, 105, 106, 107, 5});
    // The lists were changed behind the pane's back, so it has to rebuild its cells and request
    // the second symbol before the market can deliver for it.
    pPane->Rebuild();
    Deliver();
    PaintPane(pPane);
    ASSERT_EQ(pPane->GetCellCount(), 5);
    // The rectangles are copied here and so have to come after the paint that sets them. Codes 105
    // and 106 read list 8 of OTC.TW and code 5 reads list 8 of TSE.TW; code 107 has the same
    // symbol as the first two but another list, and has to stay out. The union works as an
    // expected value because cells 1 and 2 are neighbours.
    struct Case {
        const char* pszSymbol;
        CRect rcExpected;
    } cases[] = {
        {"OTC.TW", pPane->GetCell(1)->rcBar | pPane->GetCell(2)->rcBar},
        {"TSE.TW", pPane->GetCell(4)->rcBar},
    };
    for (Case& c : cases) {
        ASSERT_FALSE(c.rcExpected.IsRectEmpty());
        // PaintPane draws into a bitmap and leaves the window's update region alone. Clearing it
        // in each round makes the rectangle read below the work of this one message.
        pPane->ValidateRect(NULL);
        CNotifyRecord record(c.pszSymbol, 4, {8});
        // The message is handled before SendMessage returns, and no queued paint can run in
        // between to empty the update region.
        pPane->SendMessage(WM_ZUL_QUOTEDATA, 4, record.Get());
        CRect rcUpdate;
        ::GetUpdateRect(pPane->GetSafeHwnd(), &rcUpdate, FALSE);
        EXPECT_EQ(rcUpdate, c.rcExpected) << c.pszSymbol;
    }
}

TEST_F(BarPaneWndTest, AHiddenPaneRebuildsOnlyWhenItIsShownAgain)
{
    CTestBarPane* pPane = Open<CTestBarPane>(500, 200);
    ASSERT_NE(pPane, nullptr);
    pPane->ShowWindow(SW_HIDE);
    SetCodes(pPane->m_data.GetBarIDs(), {3, 103});
    SetCodes(pPane->m_data.GetSelect(), {3, 103});
    CNotifyRecord record("", 1, {});
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 1, record.Get());
    // The record only marks the hidden pane; the new code lists take effect once it is shown and
    // active again.
    EXPECT_TRUE(pPane->IsDirty());
    EXPECT_EQ(pPane->GetKeyPool().GetPoolStockKey("OTC.TW"), nullptr) << "nothing rebuilt while hidden";
    pPane->SetPaneActive(FALSE);
    EXPECT_EQ(pPane->GetKeyPool().GetPoolStockKey("TSE.TW"), nullptr) << "an inactive pane holds no keys";
    pPane->ShowWindow(SW_SHOW);
    // Activation after showing does the postponed rebuild: the mark is gone, the second symbol is
    // requested and both cells exist.
    pPane->SetPaneActive(TRUE);
    EXPECT_FALSE(pPane->IsDirty());
    EXPECT_NE(pPane->GetKeyPool().GetPoolStockKey("OTC.TW"), nullptr);
    EXPECT_EQ(pPane->GetCellCount(), 2);
}

TEST_F(BarPaneCellsTest, TitlesTakeALineOfTheirOwnWhenTheBarLeavesLessThanElevenCharacters)
{
    SetCodes(m_pPane->m_data.GetBarIDs(), {3, 11});
    SetCodes(m_pPane->m_data.GetSelect(), {3, 11});
    m_pPane->AllocCells();
    m_pPane->RequestTicks();
    CFontRef* pFont = CFontRef::FromFont(m_pPane->m_data.GetFont(0));
    ASSERT_NE(pFont, nullptr);
    CClientDC dc(m_pPane);
    // Half of a wide character is one column, so 22 * u below is the width of eleven wide
    // characters.
    const int u = pFont->CalcTextSizeCached(&dc, "國").cx / 2;
    const int h = pFont->GetHeight();
    const int nTitle = m_pPane->CalcTitleWidth(&dc);
    ASSERT_GT(nTitle, 0);
    // The two widths lie one pixel apart on either side of the limit. With h = 16 the second bar
    // starts at 20 + 2 = 22 when titles share the line of their bar, and at 36 + 2 + 16 + 2 = 56
    // when each title has its own line: a whole cell of two lines, then the second cell's title.
    struct Case {
        int nWidth;
        int nLayout;
        int nSecondTop;
    } cases[] = {
        {nTitle + 22 * u, CBarPaneWnd::LAYOUT_ONE_LINE, (h + 4) + 2},
        {nTitle + 22 * u - 1, CBarPaneWnd::LAYOUT_TWO_LINE, 2 * (h + 2) + 2 + h + 2},
    };
    for (const Case& c : cases) {
        m_pPane->MoveWindow(0, 0, c.nWidth, 300);
        m_pPane->Invalidate();
        // The layout is read after this paint at the new width.
        m_pPane->UpdateWindow();
        EXPECT_EQ(m_pPane->GetLayout(), c.nLayout) << c.nWidth;
        EXPECT_EQ(m_pPane->GetCell(1)->rcBar.top, c.nSecondTop) << c.nWidth;
    }
}

TEST_F(BarPaneCellsTest, ABarSplitsItsRowsIntoPartsOnePixelApart)
{
    CClientDC screen(m_pPane);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 400, 60);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    CFontRef* pFont = CFontRef::FromFont(m_pPane->m_data.GetFont(0));
    const CRect rcBar(40, 10, 340, 40);
    // The inside of the bar without its one-pixel frame, 298 pixels wide; the shares are measured
    // on this width.
    const CRect d(41, 11, 339, 39);
    // The ends are running sums of the drawn parts in hundredths of a percent. For five values the
    // parts are 667, 2000 - 667, 2000, 6000 - 3333 and 3333, which gives 667, 2000, 4000, 6667 and
    // 10000.
    struct Case {
        std::vector<UINT> now;
        BOOL bFive;
        std::vector<int> ends;
    } cases[] = {
        {{1, 2, 0, 0, 0}, FALSE, {3333, 10000}},
        {{1, 2, 3, 4, 5}, TRUE, {667, 2000, 4000, 6667, 10000}},
    };
    for (const Case& c : cases) {
        CUIntArray now;
        CUIntArray cmp;
        // SetSize fills new elements with zero, so the comparison row stays empty.
        now.SetSize(5);
        cmp.SetSize(5);
        for (int i = 0; i < 5; ++i)
            now[i] = c.now[static_cast<size_t>(i)];
        m_pPane->DrawRatioBar(&dc, pFont, rcBar, now, cmp, c.bFive, FALSE, "L", "R", "", "", c.bFive ? 11 : 1);
        // The first gap gives the colour for all the others. For {1, 2} it lies at 41 + 298 * 3333
        // / 10000 = 41 + 99 = 140.
        const COLORREF crGap = dc.GetPixel(d.left + d.Width() * c.ends[0] / 10000, d.top + 1);
        // The last end is left out, because no part follows it.
        for (size_t i = 0; i + 1 < c.ends.size(); ++i) {
            const int nEnd = d.left + d.Width() * c.ends[i] / 10000;
            EXPECT_NE(dc.GetPixel(nEnd - 1, d.top + 1), crGap) << "part " << i << " fills up to its share";
            EXPECT_EQ(dc.GetPixel(nEnd, d.top + 1), crGap) << "one pixel of the bar between parts " << i;
            EXPECT_NE(dc.GetPixel(nEnd + 1, d.top + 1), crGap) << "the next part starts one pixel later";
        }
    }
    // A bitmap cannot be deleted while it is selected in a device context, and the bitmap here is
    // destroyed before dc.
    dc.SelectObject(pOld);
}

TEST_F(BarPaneCellsTest, KindsReadTheirRowsFromTheLatestRecordAndFifteenMinutesBack)
{
    using Row = CScriptedKey::Row;
    // Field 47 holds the time of a record. In the last case the 9:16 record is compared with 9:00:
    // 75 - 70 = 5 and 80 - 50 = 30. Averages are stored in hundredths, so 1100 in field 117 reads
    // 11.00. In the case for code 11 a fall count of 0 is shown as 3, raised to its limit count.
    struct Case {
        UINT nCode;
        int nList;
        std::vector<Row> rows;
        std::vector<const char*> texts;
    } cases[] = {
        // The day's first record: the change row is the row now.
        {2, 5, {{{47, At(9, 0)}, {14, 100}, {15, 300}}}, {"15分變化 內:100 外:300", "現在 內:100 外:300"}},
        {12, 7, {{{47, At(9, 0)}, {61, 9}, {62, 7}, {63, 2}, {64, 1}, {65, 3}}},
            {"15分變化 跌停:1 跌:7 平:3 漲:9 漲停:2", "現在 跌停:1 跌:7 平:3 漲:9 漲停:2"}},
        // Nothing 15 minutes back: the first record with volume.
        {1, 4, {{{47, At(9, 0)}, {54, 0}, {55, 0}}, {{47, At(9, 1)}, {54, 10}, {55, 20}}, {{47, At(9, 5)}, {54, 40}, {55, 60}}},
            {"現在 內:40 外:60", "15分前 內:10 外:20"}},
        // No new orders since then: the averages at the latest record.
        {4, 2, {{{47, At(9, 0)}, {40, 100}, {41, 10}, {42, 200}, {43, 20}, {117, 1000}, {118, 1000}},
                   {{47, At(9, 20)}, {40, 100}, {41, 10}, {42, 200}, {43, 20}, {117, 1100}, {118, 1200}}},
            {"15分變化 賣:12.00 買:11.00", "現在 賣:12.00 買:11.00"}},
        // Limit moves beyond their whole count none, not a huge part.
        {11, 6, {{{47, At(9, 0)}, {56, 10}, {57, 0}, {58, 3}, {59, 2}, {60, 3}}}, {"現在 跌停:3 跌:3 平:3 漲:10 漲停:2"}},
        {3, 2, {{{47, At(9, 0)}, {40, 50}, {42, 70}}, {{47, At(9, 16)}, {40, 80}, {42, 75}}},
            {"15分變化 賣:5 買:30", "現在 賣:75 買:80"}},
    };
    for (const Case& c : cases) {
        // SetList replaces the whole list, so codes 4 and 3, which both use list 2, do not see
        // each other's rows.
        m_key.SetList(c.nList, c.rows);
        const CString strTip = DrawOne(c.nCode);
        for (const char* pszText : c.texts)
            EXPECT_GE(strTip.Find(pszText), 0) << c.nCode << ": " << strTip.GetString();
    }
}

TEST_F(BarPaneCellsTest, PaintsTwoAndFivePartBarsWithTheirTitles)
{
    using Row = CScriptedKey::Row;
    m_key.SetList(2, {Row {{47, At(9, 0)}, {40, 500}, {42, 300}}, Row {{47, At(9, 20)}, {40, 900}, {42, 700}}});
    m_key.SetList(6, {Row {{47, At(9, 0)}, {56, 300}, {57, 200}, {58, 80}, {59, 20}, {60, 10}},
                         Row {{47, At(9, 20)}, {56, 420}, {57, 260}, {58, 60}, {59, 35}, {60, 25}}});
    SetCodes(m_pPane->m_data.GetBarIDs(), {3, 11, 103});
    SetCodes(m_pPane->m_data.GetSelect(), {3, 11, 103});
    m_pPane->AllocCells();
    m_pPane->RequestTicks();
    m_pPane->Invalidate();
    m_pPane->UpdateWindow();
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(m_pPane->GetCell(n)->rcBar.IsRectEmpty()) << n;
    // Code 103 belongs to a symbol that has no scripted key.
    EXPECT_GE(Tip(m_pPane, 2).Find("0.00%"), 0) << "a symbol without data draws an empty bar";
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/index-bar-pane");
}

TEST_F(BarPaneCellsTest, TheSettingsSheetEditsACopyThatOkAppliesAndCancelDrops)
{
    zultest::CDialogRun run;
    // Cancel has to come first: it must leave the flag at 1, which is also the state the OK round
    // starts from before its click turns the flag to 0.
    for (int nButton : {IDCANCEL, IDOK}) {
        run.Run([&] { return m_pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                ::SendMessage(::GetDlgItem(hPage, 1182), BM_CLICK, 0, 0);
                ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        EXPECT_EQ(m_pPane->m_data.GetShowTitle(), nButton == IDOK ? 0 : 1) << nButton;
    }
}

TEST_F(BarPaneCellsTest, TheTipOfACellIsItsUtf8TextInEitherForm)
{
    m_key.SetList(2, {CScriptedKey::Row {{47, At(9, 0)}, {40, 500}, {42, 300}}});
    const CString strTip = DrawOne(3);
    ASSERT_FALSE(strTip.IsEmpty());
    AFX_MODULE_THREAD_STATE* pState = AfxGetModuleThreadState();
    // The requests below name this control as their sender, so it has to exist as the thread's
    // tooltip first.
    pState->m_pToolTip = new CToolTipCtrl;
    ASSERT_TRUE(pState->m_pToolTip->Create(m_pPane));
    TOOLTIPTEXTW wide = {};
    wide.hdr.hwndFrom = pState->m_pToolTip->m_hWnd;
    // For the pane's tips the id is the index of the cell.
    wide.hdr.idFrom = 0;
    wide.hdr.code = TTN_NEEDTEXTW;
    m_pPane->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&wide));
    ASSERT_NE(wide.lpszText, nullptr);
    // UTF-16 text never needs more units than its UTF-8 form has bytes, so the byte length plus
    // the terminator is enough room.
    std::vector<WCHAR> expected(static_cast<size_t>(strTip.GetLength()) + 1, 0);
    ::MultiByteToWideChar(CP_UTF8, 0, strTip, -1, expected.data(), static_cast<int>(expected.size()));
    EXPECT_EQ(std::u16string(wide.lpszText), std::u16string(expected.data())) << "read as UTF-8";
    TOOLTIPTEXTA narrow = {};
    narrow.hdr = wide.hdr;
    narrow.hdr.code = TTN_NEEDTEXTA;
    m_pPane->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
    ASSERT_NE(narrow.lpszText, nullptr);
    EXPECT_STREQ(narrow.lpszText, strTip);
    narrow.hdr.idFrom = 1;
    // The pointer still holds the previous answer and has to be cleared, or an unanswered request
    // would look like an answered one.
    narrow.lpszText = nullptr;
    m_pPane->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&narrow));
    EXPECT_EQ(narrow.lpszText, nullptr) << "no cell, no tip";
    // Destroys the thread's tooltip, so that later tests do not inherit it.
    AfxTermThread();
}

TEST(BarPaneWndTicks, TradesAddToRisingOrFallingVolumeOnlyWhenThePriceMoved)
{
    CScriptedKey key;
    key.SetList(1, {{{47, At(9, 0)}, {48, 100}, {51, 1}}, {{47, At(9, 1)}, {48, 101}, {51, 5}},
                       {{47, At(9, 2)}, {48, 101}, {51, 7}}, {{47, At(9, 3)}, {48, 100}, {51, 3}},
                       {{47, At(9, 4)}, {48, 99}, {51, -1}}});
    // Starting at -1 shows that the sums are set and not added to: adding would give 4 and 2.
    int nUp = -1;
    int nDown = -1;
    CBarPaneWnd::SumTickVolumeByDirection(0, 4, &key, &nUp, &nDown);
    // Only the 9:01 trade rose, with volume 5. The 7 at an unchanged price counts for neither
    // side, and the -1 at 9:04 takes nothing from the falling 3.
    EXPECT_EQ(nUp, 5);
    EXPECT_EQ(nDown, 3);
    // Past the list's end the walks read records without time.
    EXPECT_EQ(CBarPaneWnd::FindTickMinutesBack(&key, 4, 1, 3), 1);
    // No record has field 99, so the walk ends at 4, one past the index it was given. In the line
    // above, three minutes before 9:04 is 9:01, which is record 1.
    EXPECT_EQ(CBarPaneWnd::FindFirstTickWithData(&key, 3, 1, {99}), 4);
}
