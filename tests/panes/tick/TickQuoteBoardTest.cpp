/*
 * Tests the quote board from notification to drawn text. Some tests hand it records directly and
 * look at the return value and the update region; others advance the simulated clock, call Deliver
 * and compare the board's texts with the lists on the quote server. For an index the market mode
 * decides the source of the figures: mode 1 shows the whole day, mode 2 continuous trading from
 * further lists that have to be asked for. The hit map and the figures are filled while drawing,
 * so tests that read them force a paint first. The fixture owns the board, while the pane deletes
 * itself with its window.
 */
#include "panes/tick/TickQuoteWnd.h"
#include "panes/tick/TickQuoteTexts.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>

namespace {

// A trade or quote notification for a symbol. A count of 0 means that no tick list changed, as for
// a plain quote; the tests also pass a count too large for the record.
ZNSymbolNotify Record(const char* pszCode, int nCount, int nFirstList)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    // One byte less than the buffer is copied, so the zero from memset still ends a code that
    // fills it.
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = nCount;
    record.m_lists.m_nLists[0] = static_cast<short>(nFirstList);
    return record;
}

// A notification that one list was rebuilt. It fills m_rebuilt where Record fills m_lists, so it
// belongs with ZNS_SymbolTickListChange only.
ZNSymbolNotify Rebuilt(const char* pszCode, int nList, int nCount)
{
    ZNSymbolNotify record;
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_rebuilt.m_nList = static_cast<short>(nList);
    record.m_rebuilt.m_nCount = nCount;
    return record;
}

// The field of the last record of a symbol's list on the quote server.
int LastOf(const char* pszCode, int nList, int nField)
{
    ZNListRow* pRows = nullptr;
    int nCount = 0;
    int nValue = MU_NOVALUE;
    // A row carries pairs of field number and value for the fields it has, so the field is
    // searched for. MU_NOVALUE stays as the answer when the query fails, the list is empty or the
    // last row lacks the field.
    if (ZNGetTickList(pszCode, nList, &pRows, &nCount) && nCount > 0) {
        const ZNListRow& row = pRows[nCount - 1];
        for (int i = 0; i < row.m_nCount; ++i) {
            if (row.m_nFields[i] == nField)
                nValue = row.m_nValues[i];
        }
    }
    // The row refers into this buffer, so it is freed only after the value has been copied out.
    ZNFreeBuffer(pRows);
    return nValue;
}

class TickQuoteBoardTest : public CTickQuoteBoardDesktop {
protected:
    BOOL ButtonShown(CTickQuoteWnd* pBoard, int nID)
    {
        CMUTwoStateBtn* pButton = pBoard->GetModeButton(nID);
        // A board without the button counts as not showing it. The helpers below use the button
        // directly and need it to exist.
        return pButton != NULL && pButton->IsWindowVisible();
    }
    CRect ButtonRect(CTickQuoteWnd* pBoard, int nID)
    {
        CRect rc;
        // In screen coordinates; a caller that compares it with the board's cells has to convert
        // it first.
        pBoard->GetModeButton(nID)->GetWindowRect(&rc);
        return rc;
    }
    int Checked(CTickQuoteWnd* pBoard, int nID) { return pBoard->GetModeButton(nID)->GetCheck(); }
    void Press(CTickQuoteWnd* pBoard, int nID)
    {
        // Sent straight to the board as the button would send it, so the mode has changed when the
        // call returns.
        pBoard->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED),
            reinterpret_cast<LPARAM>(pBoard->GetModeButton(nID)->GetSafeHwnd()));
    }
};

TEST(TickQuoteBoardKind, TheFactoryMakesTheBoardsByName)
{
    for (const char* pszName : {"CTickQuoteWnd", "CTickOddLotTradeWnd", "CReportTickQuoteWnd"}) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(pszName);
        ASSERT_NE(pClass, nullptr) << pszName;
        // The cast holds for CTickQuoteWnd and for classes derived from it, so the other two names
        // must stand for kinds of this board.
        std::unique_ptr<CObject> pObject(pClass->CreateObject());
        EXPECT_NE(dynamic_cast<CTickQuoteWnd*>(pObject.get()), nullptr) << pszName;
    }
}

TEST_F(TickQuoteBoardTest, DisplayTypesFollowTheSymbolType)
{
    CStockKey probe;
    // A real symbol supplies a complete set of attributes; the loop changes only type and subtype,
    // so nothing else can account for a different display.
    ASSERT_TRUE(probe.Setup("TSE.TW", 0, nullptr, "ZUL", 1, FALSE));
    const struct {
        int nType;
        int nSubType;
        // In these cases the subtype matters for type 15 alone: 1 gives display 3 and 2 gives
        // display 1.
        int nDisplay;
    } cases[] = {{1, 0, 4}, {6, 0, 4}, {9, 0, 4}, {2, 0, 3}, {3, 0, 3}, {11, 0, 3}, {15, 1, 3}, {15, 2, 1}, {7, 0, 1},
        {17, 0, 1}, {13, 0, 2}, {12, 0, 5}, {16, 0, 6}, {27, 0, 7}, {5, 0, 0}, {20, 0, 0}, {0, 0, 0}, {28, 0, 0}};
    CTickQuoteWnd board;
    for (const auto& c : cases) {
        BaseAttr attr = probe.GetBaseAttr();
        attr.m_nSymbolType = c.nType;
        attr.m_nSubType = c.nSubType;
        CStockKey key;
        ASSERT_TRUE(key.Setup("TSE.TW", 0, &attr, "ZUL", 1, FALSE));
        int nDisplay = -1;
        EXPECT_TRUE(board.GetQDTType(&key, &nDisplay));
        EXPECT_EQ(nDisplay, c.nDisplay) << c.nType << "/" << c.nSubType;
        // Display 0 does not mean that the board refuses the symbol: type 0 has display 0 and is
        // still a board symbol, while 5, 20 and 28 are not.
        EXPECT_EQ(board.IsBoardSymbol(&key), c.nType != 5 && c.nType != 20 && c.nType != 28) << c.nType;
    }
    int nDisplay = -1;
    // Without a key the call reports FALSE but still writes the result, turning the -1 into 0.
    EXPECT_FALSE(board.GetQDTType(nullptr, &nDisplay));
    EXPECT_EQ(nDisplay, 0);
}

TEST_F(TickQuoteBoardTest, NotificationsRedrawOnlyForTheBoardsSymbol)
{
    CTickQuoteWnd* pBoard = Open("2330.TW");
    ASSERT_NE(pBoard, nullptr);
    ZNSymbolNotify own = Record("2330.TW", 1, 1);
    ZNSymbolNotify other = Record("2317.TW", 1, 1);
    ZNSymbolNotify quoteOnly = Record("2330.tw", 0, 0);
    ZNSymbolNotify tooMany = Record("2330.TW", 26, 1);
    ZNSymbolNotify emptyList = Rebuilt("2330.TW", 0, 0);
    ZNSymbolNotify tradesList = Rebuilt("2330.TW", 1, 5);
    // The flag matters to some kinds only: an exchange change counts just with it, while a trade
    // or quote change counts without it. Several refused records carry TRUE, which shows that the
    // flag cannot make up for a wrong symbol, a missing record or a bad count.
    const struct {
        const char* pszName;
        int nKind;
        void* pRecord;
        BOOL bFlag;
        BOOL bChanged;
    } cases[] = {
        {"own trade", ZNS_SymbolTick, &own, FALSE, TRUE},
        {"another symbol's trade", ZNS_SymbolTick, &other, FALSE, FALSE},
        {"own quote, any case", ZNS_SymbolTick, &quoteOnly, FALSE, TRUE},
        {"a count past the record", ZNS_SymbolTick, &tooMany, TRUE, FALSE},
        {"no record", ZNS_SymbolTick, nullptr, TRUE, FALSE},
        {"quote change without its flag", ZNS_SymbolChange, nullptr, FALSE, TRUE},
        {"another symbol's quote change", ZNS_SymbolChange, &other, TRUE, FALSE},
        {"an empty rebuilt list", ZNS_SymbolTickListChange, &emptyList, TRUE, FALSE},
        {"the trades rebuilt", ZNS_SymbolTickListChange, &tradesList, TRUE, TRUE},
        {"exchange change without its flag", ZNS_ExchChange, nullptr, FALSE, FALSE},
        {"exchange change", ZNS_ExchChange, nullptr, TRUE, TRUE},
        {"day start of another symbol", ZNS_SymbolDayStart, &other, TRUE, FALSE},
        {"day start", ZNS_SymbolDayStart, &own, TRUE, TRUE},
        {"a kind the board does not read", ZNS_GroupChange, &own, TRUE, FALSE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(pBoard->OnActiveSymbolZNDataNotify(c.nKind, c.pRecord, c.bFlag), c.bChanged) << c.pszName;

    // Only what changed the board invalidates it; the first quote change
    // also takes the limit prices.
    const HWND hBoard = pBoard->GetSafeHwnd();
    // Pending paints are worked off first, so that an update region found afterwards comes from
    // the next notification alone. GetUpdateRect does not clear the region, hence the pump between
    // the checks.
    PumpUntilIdle();
    pBoard->OnZNDataNotify(ZNS_SymbolTick, &other, FALSE);
    EXPECT_FALSE(::GetUpdateRect(hBoard, NULL, FALSE));
    // This record was refused in the table above, so the redraw comes from the limit prices. They
    // are taken once, and the same call after the paint leaves the board clean.
    pBoard->OnZNDataNotify(ZNS_SymbolChange, &other, TRUE);
    EXPECT_TRUE(::GetUpdateRect(hBoard, NULL, FALSE));
    PumpUntilIdle();
    pBoard->OnZNDataNotify(ZNS_SymbolChange, &other, TRUE);
    EXPECT_FALSE(::GetUpdateRect(hBoard, NULL, FALSE));
    pBoard->OnZNDataNotify(ZNS_SymbolTick, &own, FALSE);
    EXPECT_TRUE(::GetUpdateRect(hBoard, NULL, FALSE));

    // While the splitter is dragged the pane is marked instead.
    m_pPane->m_bTracking = TRUE;
    // The mark is cleared so that only the notification can set it. The same trade returned TRUE
    // in the table; now it returns FALSE, and the redraw is left to the pane.
    m_pPane->SetDirty(FALSE);
    EXPECT_FALSE(pBoard->OnActiveSymbolZNDataNotify(ZNS_SymbolTick, &own, FALSE));
    EXPECT_TRUE(m_pPane->IsDirty());
}

TEST_F(TickQuoteBoardTest, FollowsTheMarketOnItsClock)
{
    CTickQuoteWnd* pBoard = Open("2330.TW");
    ASSERT_NE(pBoard, nullptr);
    // The pane's key is the one the board reads, so its trade count shows whether the records
    // arrived before the board is judged.
    CStockKey* pKey = m_pPane->GetStockKey();
    const int nTicks = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    const size_t nMinutes = pBoard->GetMinuteRecs().size();
    ASSERT_GT(nMinutes, 0u);
    ZNSimAdvance(3 * 60000);
    Deliver();
    EXPECT_GT(m_pPane->m_nNotified, 0);
    ASSERT_GT(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), nTicks);
    // The new trades extend the minutes and the board shows the last of them.
    EXPECT_GT(pBoard->GetMinuteRecs().size(), nMinutes);
    // The trade count is one past the last index, so the last minute ends just behind the newest
    // trade.
    EXPECT_EQ(pBoard->GetMinuteRecs().back().nEndTick, pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES));
    CString strShown;
    CString strLast;
    pBoard->FormatFieldValue(MU_FIELD_LAST, strShown);
    pKey->GetFieldString(MU_FIELD_LAST, strLast);
    EXPECT_EQ(strShown, strLast);
    const CRect rcLast = pBoard->GetCells().m_aUpperCell[0].rcValue;
    EXPECT_EQ(pBoard->HitTestField(rcLast.CenterPoint()), std::make_pair(true, MU_FIELD_LAST));
    // A miss still returns a field number, 1, so a caller must look at the flag before using it.
    EXPECT_EQ(pBoard->HitTestField(CPoint(-5, -5)), std::make_pair(false, 1));
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-2330");
}

// A board given the height it asks for draws every level of the book, for
// the fonts a user picks.
TEST_F(TickQuoteBoardTest, TheHeightItAsksForHoldsEveryLevel)
{
    for (int nFontSize : {9, 12, 14, 16, 20}) {
        SCOPED_TRACE(nFontSize);
        // Open passes the size to the pane's settings before the board exists, so it has to be set
        // first.
        m_nFontSize = nFontSize;
        CTickQuoteWnd* pBoard = Open("2330.TW");
        ASSERT_NE(pBoard, nullptr);
        int nHeight = 0;
        {
            // The inner block gives the device context back before the board is moved and painted.
            CClientDC dc(pBoard);
            nHeight = pBoard->CalcBoardHeight(&dc);
        }
        pBoard->MoveWindow(0, 0, 400, nHeight, TRUE);
        // The paint happens inside this call, so the field areas read below belong to the new
        // height.
        pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
        std::set<int> drawn;
        for (const auto& area : pBoard->GetFieldAreas())
            drawn.insert(area.second);
        // The fields of a level are numbered in a row from level 1, so MU_FIELD_BID1 + 4 is the
        // bid of level 5. A level left out for lack of height would be missing from the set.
        for (int i = 0; i < 5; ++i) {
            for (int nField : {MU_FIELD_BID1 + i, MU_FIELD_BIDVOL1 + i, MU_FIELD_ASK1 + i, MU_FIELD_ASKVOL1 + i})
                EXPECT_EQ(drawn.count(nField), 1u) << "level " << i + 1 << ", field " << nField;
        }
        if (nFontSize == 14)
            SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-every-level");
        // The hub is told while the handle is still valid. Destroying the window deletes the pane,
        // so the pointer is cleared, which also makes TearDown skip it after the last pass. The
        // board object goes last, once its window is gone.
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
}

// The index board's breadth, deal and book figures are the market's
// statistics of its members, as their last records say, and follow them.
TEST_F(TickQuoteBoardTest, TheIndexShowsItsMembersLastStatistics)
{
    CTickQuoteWnd* pBoard = Open("TSE.TW", 340, 320, 1);
    ASSERT_NE(pBoard, nullptr);
    CStockKey* pKey = m_pPane->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    auto lastOf = [](int nList, int nField) { return LastOf("TSE.TW", nList, nField); };
    auto text = [pBoard](int nField) {
        CString strText;
        pBoard->FormatFieldValue(nField, strText);
        return strText;
    };
    const struct {
        int nField;
        int nList;
    } cases[] = {{40, 2}, {41, 2}, {42, 2}, {43, 2}, {97, 2}, {98, 2}, {117, 2}, {118, 2}, {54, 4}, {55, 4}, {56, 6},
        {57, 6}, {58, 6}, {59, 6}, {60, 6}, {61, 7}, {62, 7}, {65, 7}, {72, 8}, {73, 8}, {74, 8}, {75, 8}};
    // The second round shows that the figures follow new records and are not just those of the
    // opening.
    for (int nRound = 0; nRound < 2; ++nRound) {
        // Half a minute on: a statistics record or more later.
        ZNSimAdvance(30000);
        Deliver();
        for (const auto& c : cases) {
            // The expected value comes from the server's list, not from the board or its key. The
            // check for MU_NOVALUE keeps two missing values from passing as equal.
            const int nValue = lastOf(c.nList, c.nField);
            ASSERT_NE(nValue, MU_NOVALUE) << "field " << c.nField;
            EXPECT_EQ(pKey->GetField(c.nField), nValue) << "field " << c.nField << " round " << nRound;
        }
        // Field 115 has no list of its own here: it is field 40 less field 42 of the same record.
        const int nNet = lastOf(2, 40) - lastOf(2, 42);
        EXPECT_EQ(pKey->GetField(115), nNet);
        // The difference of the amounts, not of their rounded texts.
        ASSERT_NE(nNet, 0);
        CString strNet;
        // FormatFieldValue returns the raw number and fills in the text, and both are checked.
        EXPECT_EQ(pBoard->FormatFieldValue(115, strNet), nNet);
        EXPECT_EQ(strNet, FormatTenThousandths(nNet));
        CString strUp;
        // One cell shows two fields: 56 is followed by 59 after a slash, and 57 by 60 in the same
        // way.
        strUp.Format("%d/%d", lastOf(6, 56), lastOf(6, 59));
        EXPECT_EQ(text(56), strUp);
        CString strDown;
        strDown.Format("%d/%d", lastOf(6, 57), lastOf(6, 60));
        EXPECT_EQ(text(57), strDown);
        EXPECT_EQ(text(97), FormatTenThousandths(lastOf(2, 97)));
        // The averages are held in hundredths.
        for (int nField : {117, 118}) {
            CString strAverage;
            // A held value of 1234 is shown as 12.34.
            strAverage.Format("%.2f", lastOf(2, nField) / 100.0);
            EXPECT_EQ(text(nField), strAverage) << "field " << nField;
        }
        for (int nField : {58, 40, 42, 115, 117, 118})
            EXPECT_NE(text(nField), "--") << "field " << nField;
    }
    pBoard->Invalidate();
    pBoard->UpdateWindow();
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-index-statistics");
    // Read, not asked for: the lists stay as the windows asked for them.
    for (int nList : {2, 4, 6, 7, 8})
        EXPECT_FALSE(pKey->IsTickSubscribed(nList)) << "list " << nList;
    // A share keeps what its own quote says.
    CStockKey share;
    // A key set up for a share alone: the members' statistics belong to the index and must not
    // turn up here.
    ASSERT_TRUE(share.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
    EXPECT_EQ(share.GetField(56), MU_NOVALUE);
}

TEST_F(TickQuoteBoardTest, TheDefaultModeShowsContinuousTrading)
{
    // The board asks for the second market's lists as it opens.
    m_bDeliverOnOpen = TRUE;
    CTickQuoteWnd* pBoard = Open("TSE.TW", 340, 320, 2);
    ASSERT_NE(pBoard, nullptr);
    // The rest of the test needs mode 2, where the figures come from other lists than in mode 1.
    ASSERT_EQ(pBoard->GetMarketMode(), 2);
    auto lastOf = [](int nList, int nField) { return LastOf("TSE.TW", nList, nField); };
    // The whole day less its opening and closing periods.
    auto continuous = [&lastOf](int nField) { return lastOf(2, nField) - lastOf(36, nField) - lastOf(37, nField); };
    auto text = [pBoard](int nField) {
        CString strText;
        pBoard->FormatFieldValue(nField, strText);
        return strText;
    };
    for (int nRound = 0; nRound < 2; ++nRound) {
        SCOPED_TRACE(nRound);
        ZNSimAdvance(30000);
        Deliver();
        for (int nField : {40, 42, 97}) {
            // A positive amount proves that the subtraction has something to show and that the
            // records have arrived.
            ASSERT_GT(continuous(nField), 0) << "field " << nField;
            EXPECT_EQ(text(nField), FormatTenThousandths(continuous(nField))) << "field " << nField;
        }
        CString strUp;
        // These counts are read from list 45 as they stand; nothing is subtracted as it is for the
        // amounts.
        strUp.Format("%d/%d", lastOf(45, 56), lastOf(45, 59));
        EXPECT_EQ(text(56), strUp);
        CString strDown;
        strDown.Format("%d/%d", lastOf(45, 57), lastOf(45, 60));
        EXPECT_EQ(text(57), strDown);
        CString strSame;
        strSame.Format("%d", lastOf(45, 58));
        EXPECT_EQ(text(58), strSame);
        EXPECT_GT(lastOf(45, 56) + lastOf(45, 57), 0);
        for (int nField : {14, 15}) {
            CString strText;
            // Fields 14 and 15 come from list 44, and the raw value returned is compared with its
            // last record.
            EXPECT_EQ(pBoard->FormatFieldValue(nField, strText), lastOf(44, nField)) << "field " << nField;
            EXPECT_NE(strText, "--") << "field " << nField;
        }
        CString strBid;
        // The average is worked out anew from the reduced amounts of fields 40 and 41, since
        // averages of periods cannot be subtracted from one another. The result is in hundredths.
        strBid.Format("%.2f", static_cast<double>(pBoard->GetStockKey()->CalcVolumeAverage(continuous(40), continuous(41))) / 100.0);
        EXPECT_EQ(text(117), strBid);
        EXPECT_EQ(text(115), FormatTenThousandths(continuous(40) - continuous(42)));
    }
    pBoard->Invalidate();
    pBoard->UpdateWindow();
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-index-continuous");
}

TEST_F(TickQuoteBoardTest, ModeTwoChosenLaterAsksForTheSecondMarket)
{
    m_bDeliverOnOpen = TRUE;
    CTickQuoteWnd* pBoard = Open("TSE.TW", 340, 320, 1);
    ASSERT_NE(pBoard, nullptr);
    Press(pBoard, IDC_MARKET_MODE2);
    ASSERT_EQ(pBoard->GetMarketMode(), 2);
    // The press only asks for the lists; their records have to be delivered before the texts can
    // be compared.
    Deliver();
    CString strUp;
    pBoard->FormatFieldValue(56, strUp);
    CString strExpected;
    strExpected.Format("%d/%d", LastOf("TSE.TW", 45, 56), LastOf("TSE.TW", 45, 59));
    EXPECT_EQ(strUp, strExpected);
    CString strInner;
    EXPECT_EQ(pBoard->FormatFieldValue(14, strInner), LastOf("TSE.TW", 44, 14));
}

TEST_F(TickQuoteBoardTest, MarketModeButtonsSwitchAndSave)
{
    CTickQuoteWnd* pBoard = Open("TSE.TW", 340, 320, 2);
    ASSERT_NE(pBoard, nullptr);
    ASSERT_TRUE(ButtonShown(pBoard, IDC_MARKET_MODE1));
    ASSERT_TRUE(ButtonShown(pBoard, IDC_MARKET_MODE2));
    EXPECT_EQ(pBoard->GetMarketMode(), 2);
    EXPECT_EQ(Checked(pBoard, IDC_MARKET_MODE2), 1);
    EXPECT_EQ(Checked(pBoard, IDC_MARKET_MODE1), 0);
    // The row opens the lower table under the bar.
    const CRect rcRow = pBoard->GetCells().m_rcBar;
    CRect rcButton = ButtonRect(pBoard, IDC_MARKET_MODE1);
    // The cells are in the board's own coordinates, so the button's screen rectangle is converted
    // before the two are compared.
    pBoard->ScreenToClient(&rcButton);
    EXPECT_GT(rcButton.top, rcRow.bottom);
    EXPECT_LT(rcButton.bottom, pBoard->GetCells().m_rcLower.top);
    SaveWindowPng(pBoard->GetSafeHwnd(), "panes/quote-board-index");

    Press(pBoard, IDC_MARKET_MODE1);
    EXPECT_EQ(pBoard->GetMarketMode(), 1);
    EXPECT_EQ(m_pPane->m_data.GetTSEMarket(), 1);
    EXPECT_EQ(Checked(pBoard, IDC_MARKET_MODE1), 1);
    EXPECT_EQ(Checked(pBoard, IDC_MARKET_MODE2), 0);
    // A second press of the current mode writes nothing.
    m_pPane->m_data.SetTSEMarket(7);
    // 7 is a marker that neither button writes. If the press stored the mode again, the setting
    // would read 1.
    Press(pBoard, IDC_MARKET_MODE1);
    EXPECT_EQ(m_pPane->m_data.GetTSEMarket(), 7);
    Press(pBoard, IDC_MARKET_MODE2);
    EXPECT_EQ(pBoard->GetMarketMode(), 2);
    EXPECT_EQ(m_pPane->m_data.GetTSEMarket(), 2);

    // Too low for the button row: the buttons stay where they were.
    const CRect rcBefore = ButtonRect(pBoard, IDC_MARKET_MODE1);
    // Just 8 pixels are left under the bar. The board's corner does not move, so the screen
    // rectangles before and after can be compared directly.
    pBoard->MoveWindow(0, 0, 340, rcRow.bottom + 8, TRUE);
    EXPECT_EQ(ButtonRect(pBoard, IDC_MARKET_MODE1), rcBefore);
    EXPECT_TRUE(ButtonShown(pBoard, IDC_MARKET_MODE1));

    // A new colour set keeps the buttons of an index.
    pBoard->OnColorSetChange();
    EXPECT_TRUE(ButtonShown(pBoard, IDC_MARKET_MODE2));

    // A stock has no market modes.
    ASSERT_TRUE(m_pPane->Open("2330.TW"));
    // The pane has changed its symbol, but the board hides its buttons when told of it.
    pBoard->OnSymbolChange();
    EXPECT_FALSE(ButtonShown(pBoard, IDC_MARKET_MODE1));
    EXPECT_FALSE(ButtonShown(pBoard, IDC_MARKET_MODE2));
}

TEST_F(TickQuoteBoardTest, TheSavedModeIsTheFirst)
{
    // The last argument goes into the pane's settings before the board is made, so the board has
    // to read it there instead of starting in mode 2.
    CTickQuoteWnd* pBoard = Open("TSE.TW", 340, 320, 1);
    ASSERT_NE(pBoard, nullptr);
    EXPECT_EQ(pBoard->GetMarketMode(), 1);
    EXPECT_EQ(Checked(pBoard, IDC_MARKET_MODE1), 1);
}

// A print holds in the hit map and the figures what it drew, as a paint
// does: prints one after another do not pile their records up.
TEST_F(TickQuoteBoardTest, APrintRecordsWhatItDrewOnly)
{
    CTickQuoteWnd* pBoard = Open("2330.TW", 340, 460);
    ASSERT_NE(pBoard, nullptr);
    // A finished paint gives the counts that each print must match.
    pBoard->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
    const size_t nAreas = pBoard->GetFieldAreas().size();
    const size_t nFigures = pBoard->GetDrawnFigures().size();
    ASSERT_GT(nAreas, 0u);
    ASSERT_GT(nFigures, 0u);
    CClientDC screen(pBoard);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // Made from the screen's context, because a new memory context holds a monochrome bitmap and
    // would give another one.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 340, 460));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // Records that were added to the old ones would double the counts on the first print.
    for (int i = 0; i < 3; ++i) {
        pBoard->Print(&dc, 1);
        EXPECT_EQ(pBoard->GetFieldAreas().size(), nAreas) << i;
        EXPECT_EQ(pBoard->GetDrawnFigures().size(), nFigures) << i;
    }
    // The bitmap is destroyed before the context, and a bitmap still selected into one cannot be
    // deleted, so the old one is put back first.
    dc.SelectObject(pOld);
}

} // namespace
