/*
 * Sends notification records and login commands to an open tick pane and checks what they set off.
 * The effects are read in two places: the update region of the pane and its board, which shows
 * whether a repaint was asked for, and counters in the test board, which show what was passed on.
 * Repaints are paced by frames, so a test has to end running frames and validate the windows
 * before it can credit an invalid area to its own record.
 */
#include "panes/tick/TickPaneWnd.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "pages/controls/CheckSymbolList.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <vector>

namespace {

class TickPaneNotifyTest : public CTickPaneDesktop {
protected:
    void SetUp() override
    {
        CTickPaneDesktop::SetUp();
        m_pTick = Open("2330.TW", 4);
        ASSERT_NE(m_pTick, nullptr);
        ASSERT_NE(m_pTick->GetBoard(), nullptr);
        // Opening the pane leaves areas to be painted. They are validated here, so that what a
        // test later finds invalid was caused by the test.
        m_pTick->ValidateRect(NULL);
    }

    BOOL TitleInvalid()
    {
        CRect rcUpdate;
        const BOOL bAny = ::GetUpdateRect(m_pTick->GetSafeHwnd(), &rcUpdate, FALSE);
        const CRect rcTitle = m_pTick->GetCachedTitleRect();
        CRect rcMeet;
        // The title counts as invalid when it shares at least some area with the update rectangle.
        // An empty title rectangle has no intersection and so gives FALSE.
        return bAny && rcMeet.IntersectRect(&rcUpdate, &rcTitle);
    }

    std::vector<BYTE> LoginRecord(int nCode, const char* pszText)
    {
        // The zero fill also ends the text, so a null pszText leaves an empty one. A text given
        // must fit with its terminator between the text offset and the end of the record.
        std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
        memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
        if (pszText != nullptr)
            strcpy(reinterpret_cast<char*>(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET), pszText);
        return record;
    }

    LRESULT SendLogin(std::vector<BYTE>& record)
    {
        // SendMessage returns after the pane has handled the record, so the buffer has to live
        // only for this call.
        return m_pTick->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    }

    CTestTickPane* m_pTick = nullptr;
};

TEST_F(TickPaneNotifyTest, SymbolRecordsRepaintTheTitleOnlyForThePanesSymbolAndLists)
{
    struct Case {
        const char* pszWhat;
        int nKind;
        const char* pszCode;
        std::initializer_list<short> lists;
        BOOL bTitle;
    };
    // The last two rows differ in what they name besides list 3: with list 2 the title stays as it
    // is, with list 50 it is repainted. A quote record (kind 4) repaints the title without naming
    // a list.
    const Case kCases[] = {
        {"another symbol", 4, "2317.TW", {1}, FALSE},
        {"the quote alone", 4, "2330.TW", {}, TRUE},
        {"other lists only", 5, "2330.TW", {2, 3}, FALSE},
        {"the minutes", 5, "2330.TW", {3, 50}, TRUE},
    };
    for (const Case& c : kCases) {
        // A repaint held back from the previous case would otherwise be counted for this one.
        // Frames are ended first and the window validated after that, since the end of a frame can
        // itself invalidate.
        EndFrames();
        m_pTick->ValidateRect(NULL);
        const int nBefore = m_pTick->GetBoard()->m_nNotified;
        ZNSymbolNotify record = SymbolRecord(c.pszCode, c.lists);
        const LRESULT nAnswer = Notify(c.nKind, &record);
        EXPECT_EQ(TitleInvalid(), c.bTitle) << c.pszWhat;
        // Shown sub-windows hear of every record, told what the key made of it.
        EXPECT_EQ(m_pTick->GetBoard()->m_nNotified, nBefore + 1) << c.pszWhat;
        EXPECT_EQ(m_pTick->GetBoard()->m_bLastRelevant, nAnswer != 0) << c.pszWhat;
    }
}

TEST_F(TickPaneNotifyTest, RecordsWithinAFrameRepaintOnceAtItsEnd)
{
    const HWND hBoard = m_pTick->GetBoard()->GetSafeHwnd();
    // The board is a window with an update region of its own, so validating the pane does not
    // cover it.
    auto validate = [&] {
        m_pTick->ValidateRect(NULL);
        ::ValidateRect(hBoard, NULL);
    };
    auto boardInvalid = [&] {
        CRect rc;
        return ::GetUpdateRect(hBoard, &rc, FALSE);
    };
    const ZNSymbolNotify record = SymbolRecord("2330.TW", {1});
    EndFrames();
    validate();
    Notify(5, &record);
    EXPECT_TRUE(TitleInvalid()) << "the first record after quiet frames";
    EXPECT_TRUE(boardInvalid());
    validate();
    // The record above was painted at once and started a frame. These two fall within that frame,
    // so both are held and come out as one repaint when it passes.
    Notify(5, &record);
    Notify(4, &record);
    EXPECT_FALSE(TitleInvalid()) << "held for the frame";
    EXPECT_FALSE(boardInvalid());
    PassFrame();
    EXPECT_TRUE(TitleInvalid()) << "the frame's end";
    EXPECT_TRUE(boardInvalid());
    validate();
    PassFrame();
    EXPECT_FALSE(TitleInvalid()) << "nothing held, nothing repainted";
    Notify(5, &record);
    EXPECT_TRUE(TitleInvalid()) << "a quiet frame ends the pacing";
}

TEST_F(TickPaneNotifyTest, ARecordNamingMoreListsThanItHoldsIsRefused)
{
    ZNSymbolNotify record = SymbolRecord("2330.TW", {1});
    // Only the count is raised, to one more than the record can hold. The record must be turned
    // down before it is passed on, so even the board does not hear of it.
    record.m_lists.m_nCount = ZN_TICKLIST_MAX + 1;
    EXPECT_EQ(Notify(5, &record), 0);
    EXPECT_EQ(m_pTick->GetBoard()->m_nNotified, 0);
    EXPECT_FALSE(TitleInvalid());
}

TEST_F(TickPaneNotifyTest, ABenchmarkSymbolsRebuiltListConcernsThePane)
{
    ZNSymbolNotify record = SymbolRecord("2317.TW", {});
    record.m_rebuilt.m_nList = 1;
    Notify(6, &record);
    EXPECT_FALSE(m_pTick->GetBoard()->m_bLastRelevant);
    // The same record is sent twice. It concerns the pane only after its symbol is in the first
    // benchmark list and benchmarks are shown; both are set before the second sending.
    m_pTick->m_data.GetBenchmarkList(0)->Add("2317.TW", TRUE);
    m_pTick->m_data.SetShowBenchmark(TRUE);
    Notify(6, &record);
    EXPECT_TRUE(m_pTick->GetBoard()->m_bLastRelevant);
}

TEST_F(TickPaneNotifyTest, AnExchangeReloadWaitsForAHiddenPanesActivation)
{
    m_pTick->ShowWindow(SW_HIDE);
    CStockKey* pKey = m_pTick->GetStockKey();
    Notify(1, nullptr);
    EXPECT_TRUE(m_pTick->IsReloadPending());
    // While the pane is hidden the reload is only noted, so the key is still the same object.
    // After activation the test asks just for a key, not for the old one.
    EXPECT_EQ(m_pTick->GetStockKey(), pKey);
    m_pTick->ShowWindow(SW_SHOW);
    m_pTick->SetPaneActive(TRUE);
    EXPECT_FALSE(m_pTick->IsReloadPending());
    EXPECT_NE(m_pTick->GetStockKey(), nullptr);
}

TEST_F(TickPaneNotifyTest, LoginCommandsReachTheSubWindowsAndTwoRebuildsTheTabs)
{
    auto forwarded = [&](int nCode, const char* pszText) {
        const int nBefore = m_pTick->GetBoard()->m_nLoginCommands;
        std::vector<BYTE> record = LoginRecord(nCode, pszText);
        SendLogin(record);
        return m_pTick->GetBoard()->m_nLoginCommands - nBefore;
    };
    // No selection serves as a marker. Text "1" leaves it at -1, while text "2" rebuilds the tabs
    // and so selects one again, provided there are any.
    m_pTick->GetTabCtrl()->SetCurSel(-1);
    EXPECT_EQ(forwarded(18, "1"), 1);
    EXPECT_EQ(m_pTick->GetTabCtrl()->GetCurSel(), -1);
    EXPECT_EQ(forwarded(18, "2"), 1);
    EXPECT_EQ(m_pTick->GetTabCtrl()->GetTabCount() > 0, m_pTick->GetTabCtrl()->GetCurSel() >= 0);
    EXPECT_EQ(forwarded(27, ""), 1);
    EXPECT_EQ(forwarded(36, ""), 1);
    EXPECT_EQ(forwarded(99, ""), 0);

    // A parameter text that runs to the record's end is no command.
    std::vector<BYTE> record = LoginRecord(18, nullptr);
    memset(record.data() + MUS_NOTIFY_CMD_TEXT_OFFSET, '2', MUS_NOTIFY_RECORD_SIZE - MUS_NOTIFY_CMD_TEXT_OFFSET);
    const int nBefore = m_pTick->GetBoard()->m_nLoginCommands;
    SendLogin(record);
    EXPECT_EQ(m_pTick->GetBoard()->m_nLoginCommands, nBefore);
}

TEST_F(TickPaneNotifyTest, ADirtyPaneRepaintsOnceRedrawsNoLongerWait)
{
    m_pTick->SetDirty(TRUE);
    // TRUE means that redraws still wait: the pane stays dirty. The call with FALSE clears the
    // flag and invalidates the window.
    m_pTick->RedrawIfDirty(TRUE);
    EXPECT_TRUE(m_pTick->IsDirty());
    m_pTick->RedrawIfDirty(FALSE);
    EXPECT_FALSE(m_pTick->IsDirty());
    CRect rcUpdate;
    EXPECT_TRUE(::GetUpdateRect(m_pTick->GetSafeHwnd(), &rcUpdate, FALSE));
}

} // namespace
