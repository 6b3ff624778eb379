/*
 * Checks how a tick pane takes a symbol or a symbol list, both by direct call and by the messages
 * pages and sync groups send. Two sides have to agree after a change: the symbol in the settings
 * and the one of the loaded key, so many checks read both. What decides an outcome is the lock,
 * whether the change is forced, and whether the pane follows a list of codes, which is list type
 * 5. Neighbour lookup in a list and the pane's answers about itself are tested besides.
 */
#include "panes/tick/TickPaneWnd.h"

#include "base/TextUtil.h"
#include "outside/muSymbol/ListID.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <string>

namespace {

class TickPaneSymbolTest : public CTickPaneHubDesktop {
protected:

    static std::string SymbolOf(CTestTickPane* pPane)
    {
        CString strSymbol;
        pPane->m_data.GetSymbolID(&strSymbol);
        return std::string(strSymbol);
    }

    // A pane without a key gives an empty text, so a caller that must tell no key from an empty ID
    // has to check the key itself.
    static std::string KeyOf(CTickPaneWnd* pPane)
    {
        CString strID;
        if (pPane->GetStockKey() != nullptr)
            pPane->GetStockKey()->GetID(strID, 0);
        return std::string(strID);
    }


    LRESULT Send(UINT nMessage, const char* pszSymbol)
    {
        // The text is passed as a bare pointer. SendMessage returns only when the pane is done
        // with it, so a literal or a local buffer will do.
        return m_pPane->SendMessage(nMessage, reinterpret_cast<WPARAM>(pszSymbol), 0);
    }
};

TEST_F(TickPaneSymbolTest, ChangeSymbolFollowsTheLockTheSameSymbolAndTheListType)
{
    struct Case {
        const char* pszWhat;
        BOOL bLocked;
        BOOL bForce;
        const char* pszSymbol;
        BOOL bAlways;
        int nListType;
        BOOL bResult;
        const char* pszAfter;
        BOOL bReloaded;
        BOOL bModified;
    };
    // Result, reload and page mark are separate outcomes. The same symbol counts as accepted even
    // when nothing is done; forcing it reloads the pane but leaves the page unmarked. In a list of
    // codes force alone does not reload, and it takes bAlways as well. The row in other letters
    // also shows that the settings keep their own spelling.
    const Case kCases[] = {
        {"another symbol", FALSE, FALSE, "2317.TW", FALSE, 1, TRUE, "2317.TW", TRUE, TRUE},
        {"a locked pane refuses", TRUE, FALSE, "2317.TW", FALSE, 1, FALSE, "2330.TW", FALSE, FALSE},
        {"a forced symbol moves a locked pane", TRUE, TRUE, "2317.TW", FALSE, 1, TRUE, "2317.TW", TRUE, TRUE},
        {"the same symbol in other letters", FALSE, FALSE, "2330.tw", FALSE, 1, TRUE, "2330.TW", FALSE, FALSE},
        {"the same symbol forced reloads", FALSE, TRUE, "2330.TW", FALSE, 1, TRUE, "2330.TW", TRUE, FALSE},
        {"forced in a list of codes", FALSE, TRUE, "2330.TW", FALSE, 5, TRUE, "2330.TW", FALSE, FALSE},
        {"always, even in a list of codes", FALSE, TRUE, "2330.TW", TRUE, 5, TRUE, "2330.TW", TRUE, FALSE},
    };
    for (const Case& c : kCases) {
        CTestTickPane* pPane = OpenFresh("2330.TW", 4);
        ASSERT_NE(pPane, nullptr) << c.pszWhat;
        // Only type 5 needs setting up; rows with type 1 keep the list the pane opened with.
        if (c.nListType == 5)
            pPane->m_data.SetListID(CListID(5, "2330.TW,2317.TW"));
        pPane->m_data.PutLockSymbol(c.bLocked);
        // Opening may already have counted symbol changes, so the count is compared with its value
        // before the call.
        const int nChanges = pPane->GetBoard()->m_nSymbolChanges;
        pPane->m_nPageModified = 0;
        EXPECT_EQ(pPane->ChangeSymbol(c.pszSymbol, c.bForce, c.bAlways), c.bResult) << c.pszWhat;
        EXPECT_EQ(SymbolOf(pPane), c.pszAfter) << c.pszWhat;
        EXPECT_EQ(KeyOf(pPane), c.pszAfter) << c.pszWhat;
        EXPECT_EQ(pPane->GetBoard()->m_nSymbolChanges > nChanges, c.bReloaded) << c.pszWhat;
        EXPECT_EQ(pPane->m_nPageModified > 0, c.bModified) << c.pszWhat;
    }
}

TEST_F(TickPaneSymbolTest, ThePagesSymbolNeverForcesExceptForAListOfCodes)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.PutLockSymbol(TRUE);
    EXPECT_EQ(Send(WM_PANE_SYMBOL, "2317.TW"), 0);
    EXPECT_EQ(SymbolOf(pPane), "2330.TW");
    // An empty symbol is no symbol, unless the pane follows a list of codes.
    pPane->m_data.PutLockSymbol(FALSE);
    Send(WM_PANE_SYMBOL, "");
    EXPECT_EQ(KeyOf(pPane), "2330.TW");
    pPane->m_data.SetListID(CListID(5, "2330.TW,2317.TW"));
    Send(WM_PANE_SYMBOL, "");
    EXPECT_EQ(SymbolOf(pPane), "");
    // With a list of codes the empty symbol is taken over, and the pane is left without a key.
    EXPECT_EQ(pPane->GetStockKey(), nullptr);
}

TEST_F(TickPaneSymbolTest, ASyncGroupForcesItsSymbolAndAnEmptyOneIsIgnored)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.PutLockSymbol(TRUE);
    EXPECT_EQ(Send(WM_PAGE_FORCE_SYMBOL, ""), 0);
    EXPECT_EQ(KeyOf(pPane), "2330.TW");
    // The pane is still locked here, yet the sync group's symbol goes through. The page's ordinary
    // symbol message is refused in the same state.
    Send(WM_PAGE_FORCE_SYMBOL, "2317.TW");
    EXPECT_EQ(SymbolOf(pPane), "2317.TW");
    EXPECT_EQ(KeyOf(pPane), "2317.TW");
}

TEST_F(TickPaneSymbolTest, AListChangeTakesANewListOnlyAndThePagesListOnlyMarksThePage)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.SetListID(CListID(5, "2330.TW,2317.TW"));
    auto sendList = [&](CListID* pList) {
        // Clearing the count on each sending makes the next check speak of that one message.
        pPane->m_nPageModified = 0;
        return pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(pList), 0);
    };

    // A list of type 3 is reported to the page as a change, but the pane keeps its own list of
    // codes.
    CListID page(3, "page");
    EXPECT_EQ(sendList(&page), 0);
    EXPECT_EQ(pPane->m_nPageModified, 1);
    EXPECT_EQ(pPane->m_data.GetListID(1)->GetType(), 5);

    // The pane gets the very list its settings hold, so there is nothing to change and the page
    // stays unmarked.
    EXPECT_EQ(sendList(pPane->m_data.GetListID(1)), 0);
    EXPECT_EQ(pPane->m_nPageModified, 0) << "the list the settings hold";

    CListID codes(5, "0050.TW,2317.TW,2330.TW");
    sendList(&codes);
    EXPECT_EQ(pPane->m_nPageModified, 1);
    EXPECT_EQ(std::string(pPane->m_data.GetListID(1)->GetID()), "0050.TW,2317.TW,2330.TW");
    auto* pShown = dynamic_cast<CStockList*>(pPane->GetActiveSymbolList());
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->GetCount(), 3);
    EXPECT_EQ(sendList(nullptr), 0);
    EXPECT_EQ(pPane->m_nPageModified, 0);
}

TEST_F(TickPaneSymbolTest, TheNeighbourOfASymbolWrapsAndAStrangerStartsAtTheFirst)
{
    CListID id(5, "2330.TW,2317.TW,0050.TW");
    CStockList* pList = nullptr;
    ASSERT_TRUE(g_pStockMgr->CreateStockList(&id, &pList, TRUE));
    struct Case {
        const char* pszCurrent;
        BOOL bNext;
        const char* pszAnswer;
    };
    // In the order 2330, 2317, 0050 the step after the last gives the first, and the step before
    // the first gives the last. A symbol not in the list gives the first in both directions. If
    // letter case were ignored, the last row would answer 0050.TW.
    const Case kCases[] = {{"2330.TW", TRUE, "2317.TW"}, {"0050.TW", TRUE, "2330.TW"}, {"2330.TW", FALSE, "0050.TW"},
        {"2317.TW", FALSE, "2330.TW"}, {"1101.TW", TRUE, "2330.TW"}, {"1101.TW", FALSE, "2330.TW"},
        // Entries are matched exactly, letter case too.
        {"2317.tw", TRUE, "2330.TW"}};
    for (const Case& c : kCases)
        EXPECT_EQ(std::string(CTickPaneWnd::GetNeighbourSymbol(pList, c.pszCurrent, c.bNext)), c.pszAnswer)
            << c.pszCurrent << " " << c.bNext;
    // CreateStockList hands over a reference, which has to be released before the pointer is used
    // for the next list.
    pList->Release();

    CListID one(5, "2330.TW");
    ASSERT_TRUE(g_pStockMgr->CreateStockList(&one, &pList, TRUE));
    EXPECT_EQ(std::string(CTickPaneWnd::GetNeighbourSymbol(pList, "2330.TW", TRUE)), "2330.TW");
    EXPECT_EQ(std::string(CTickPaneWnd::GetNeighbourSymbol(pList, "2330.TW", FALSE)), "2330.TW");
    pList->Release();
    // Without a list the current symbol comes back unchanged, so a caller gets an answer it can
    // use in this case too.
    EXPECT_EQ(std::string(CTickPaneWnd::GetNeighbourSymbol(nullptr, "2330.TW", TRUE)), "2330.TW");
}

TEST_F(TickPaneSymbolTest, ThePaneAnswersWhatItShowsAndWhatItAccepts)
{
    CTestTickPane* pPane = OpenFresh("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CString strText;
    EXPECT_TRUE(pPane->GetSymbolText(strText));
    EXPECT_EQ(std::string(strText), "2330.TW");
    CString strOther = "2317.TW";
    EXPECT_TRUE(pPane->AcceptSymbol(&strOther));
    pPane->m_data.PutLockSymbol(TRUE);
    EXPECT_FALSE(pPane->AcceptSymbol(&strOther));
    CString strSame = "2330.TW";
    // A locked pane still accepts the symbol it already shows; the lock turns away only a
    // different one.
    EXPECT_TRUE(pPane->AcceptSymbol(&strSame));
    // Layout 4 is named by the chart; the full title puts the symbol's name first.
    const CString strTitle = pPane->GetPaneTitle(TRUE);
    EXPECT_EQ(pPane->GetPaneTitle(FALSE), LoadResString(36002));
    EXPECT_GT(strTitle.GetLength(), pPane->GetPaneTitle(FALSE).GetLength());
    // The short title must be the tail of the full one, which checks the order of the two parts
    // without knowing the symbol's name.
    EXPECT_EQ(strTitle.Right(pPane->GetPaneTitle(FALSE).GetLength()), pPane->GetPaneTitle(FALSE));
}

} // namespace
