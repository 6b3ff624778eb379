/*
 * Checks CTradeBookWnd, which turns the TradeBook part of a service's layout text into tabs and
 * makes a view for each. A test builder supplies the text, Open creates the window in a popup
 * host, loads the book and pumps messages, and the tests then look at tabs and views. Views come
 * when their tab is first selected, or all at once if the group has PreCreate set. The last test
 * covers the store of view states alone, without a window.
 */
#include "trade/TradeBookWnd.h"

#include "outside/muTrade/LayoutBuilder.h"
#include "pages/ZULXML.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/viewbase/ViewBase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A view that records what its host tells it.
class CBookProbeView : public CViewBase {
    DECLARE_DYNCREATE(CBookProbeView)
public:
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override
    {
        // Written as the service ID with '+' for connected and '-' for disconnected, so order and
        // number of calls can be compared in one go.
        m_changes.push_back(std::string(pszTSID) + (bConnected ? "+" : "-"));
    }
    std::vector<std::string> m_changes;
    int m_nInitialUpdates = 0;

protected:
    void OnInitialUpdate() override { ++m_nInitialUpdates; }
};

IMPLEMENT_DYNCREATE(CBookProbeView, CViewBase)

namespace {

// A connector's layout text whose trade book has two probe views and one of
// a class nobody registered, beside a securities group of another id.
class CBookBuilder : public CLayoutBuilder {
public:
    // Read each time the text is asked for, so a test can change it between two loads.
    BOOL m_bPreCreate = FALSE;

protected:
    // Group 500 is there to prove that ordinary groups are not taken into the book, and
    // CNoSuchView to prove that an unknown class does no harm to the other tabs.
    CString GetServiceText(LPCTSTR) override
    {
        CString strXml;
        strXml.Format("<?xml version='1.0'?><YQConfig><GroupDocs><GroupDoc ID=\"500\" ViewCount=\"1\">"
                      "<View-0 Class=\"CBookProbeView\" Description=\"Stock\"/></GroupDoc></GroupDocs>"
                      "<TradeBook><GroupDoc ID=\"513\" ViewCount=\"3\" PreCreate=\"%d\" OrderView=\"513,0\">"
                      "<View-0 Class=\"CBookProbeView\" Description=\"Orders\" Footer=\"7\" ViewData=\"2\"/>"
                      "<View-1 Class=\"CBookProbeView\" Description=\"Fills\" NoTitle=\"1\"/>"
                      "<View-2 Class=\"CNoSuchView\" Description=\"Broken\"/></GroupDoc></TradeBook>"
                      "<TradeMenu2007/></YQConfig>",
            m_bPreCreate ? 1 : 0);
        return strXml;
    }
};

class TradeBookWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 500, 400, nullptr, nullptr));
    }
    void TearDown() override
    {
        // Destroys the child windows along with the host while m_pBook still holds its object,
        // which is freed later with the fixture.
        if (m_host.m_hWnd != NULL)
            m_host.DestroyWindow();
        // The group documents are global and would be seen by the next test.
        GetZULXML()->GetGroupDocs()->RemoveAll();
        CLanguagePackDesktop::TearDown();
    }
    CTradeBookWnd* Open(BOOL bPreCreate)
    {
        m_builder.m_bPreCreate = bPreCreate;
        auto* pBook = new CTradeBookWnd;
        // Owned before Create is called, so a failing step cannot leak the object.
        m_pBook.reset(pBook);
        EXPECT_TRUE(pBook->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), &m_host, TRADEBOOK_WND_ID));
        pBook->MoveWindow(0, 0, 480, 360);
        pBook->LoadTradeBook(&m_builder);
        // Lets posted messages run, so the tests see the book in its settled state.
        PumpUntilIdle();
        return pBook;
    }
    // Null both for a tab without a view and for a view of another class.
    CBookProbeView* Probe(int nTab) { return dynamic_cast<CBookProbeView*>(m_pBook->GetTabView(nTab)); }

    CWnd m_host;
    CBookBuilder m_builder;
    std::unique_ptr<CTradeBookWnd> m_pBook;
};

TEST_F(TradeBookWndTest, MakesTheSelectedTabsViewFromItsLayoutEntry)
{
    CTradeBookWnd* pBook = Open(FALSE);
    ASSERT_EQ(pBook->GetTabControl()->GetItemCount(), 3);
    EXPECT_EQ(pBook->GetTabControl()->GetItem(1)->GetCaption(), "Fills");
    // From OrderView="513,0": group 513, tab 0.
    EXPECT_EQ(pBook->m_ptOrderView, CPoint(513, 0));
    CBookProbeView* pFirst = Probe(0);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(Probe(1), nullptr) << "views are made when their tab is first shown";
    EXPECT_EQ(pFirst->GetOwner(), pBook);
    EXPECT_EQ(pFirst->m_nViewID, 7);
    EXPECT_TRUE(pFirst->m_bShowTitle);
    EXPECT_EQ(pFirst->GetTradeType(), 2);
    // Control IDs run from 0xE900 by tab index, which makes the second tab 0xE901.
    EXPECT_EQ(pFirst->GetDlgCtrlID(), 0xE900);
    EXPECT_EQ(pFirst->m_nInitialUpdates, 1);

    // The view is there as soon as SetCurSel returns; no pumping is needed in between.
    pBook->GetTabControl()->SetCurSel(1);
    ASSERT_NE(Probe(1), nullptr);
    EXPECT_FALSE(Probe(1)->m_bShowTitle);
    // View-1 has no ViewData, which gives trade type 0.
    EXPECT_EQ(Probe(1)->GetTradeType(), 0);
    EXPECT_EQ(Probe(1)->GetDlgCtrlID(), 0xE901);

    // A tab whose class is unknown stays without a view and is tried again.
    pBook->GetTabControl()->SetCurSel(2);
    EXPECT_EQ(pBook->GetTabView(2), nullptr);
    pBook->SendMessage(TRADEBOOK_WM_SELECT_FIRST);
    EXPECT_EQ(pBook->GetTabControl()->GetCurSel(), 0);
    // Going back to a tab reuses its view and does not make another, but runs its initial update
    // again, so the count goes from 1 to 2.
    EXPECT_EQ(Probe(0), pFirst);
    EXPECT_EQ(pFirst->m_nInitialUpdates, 2);
}

TEST_F(TradeBookWndTest, TheBookComesFromTheServiceLayoutsTradeBookPartAlone)
{
    CTradeBookWnd* pBook = Open(FALSE);
    EXPECT_EQ(pBook->GetTabControl()->GetItem(0)->GetCaption(), "Orders");
    EXPECT_EQ(GetZULXML()->GetGroupDocs()->Find(500), nullptr) << "the layout's groups are not the book's";
    CString strMenu = CLayoutBuilder::CutMenuXML(CString("<YQConfig><TradeBook/><TradeMenu2007/></YQConfig>"), 1);
    EXPECT_EQ(strMenu, "<TradeMenu><TradeMenu2007/></TradeMenu>") << "the book is no menu part";

    // A second load follows the layout as it now is.
    m_builder.m_bPreCreate = TRUE;
    pBook->LoadTradeBook(&m_builder);
    // The tabs are replaced and not appended: 3 again, not 6. The second view now exists without
    // its tab being selected, because PreCreate is 1 this time.
    EXPECT_EQ(pBook->GetTabControl()->GetItemCount(), 3);
    EXPECT_NE(Probe(1), nullptr);
}

TEST_F(TradeBookWndTest, PreCreateMakesEveryViewAtOnce)
{
    CTradeBookWnd* pBook = Open(TRUE);
    EXPECT_NE(Probe(0), nullptr);
    EXPECT_NE(Probe(1), nullptr);
    EXPECT_NE(Probe(0), Probe(1));
    // Creating ahead does not change the rule for an unknown class: its tab stays, without a view.
    EXPECT_EQ(pBook->GetTabView(2), nullptr);
}

TEST_F(TradeBookWndTest, ALogoutEmptiesTheStoreAndKeepsTheTabs)
{
    CTradeBookWnd* pBook = Open(TRUE);
    pBook->GetViewStates()->Add(CViewState::MakeKey("CViewQuery", 0, 0));
    // A login leaves the stored states alone; only the logout below empties them.
    pBook->OnServiceState(TRUE, "SIM1");
    EXPECT_EQ(pBook->GetViewStates()->GetCount(), 1);
    pBook->OnServiceState(FALSE, "SIM1");
    EXPECT_EQ(pBook->GetViewStates()->GetCount(), 0);
    ASSERT_NE(Probe(1), nullptr);
    // The view of tab 1 was never selected and still hears of both changes, so the book tells
    // hidden views as well.
    EXPECT_EQ(Probe(1)->m_changes, (std::vector<std::string> {"SIM1+", "SIM1-"}));
    EXPECT_EQ(pBook->GetTabControl()->GetItemCount(), 3);
}

TEST_F(TradeBookWndTest, WithoutTheTradeBookGroupTheWindowStaysEmpty)
{
    auto* pBook = new CTradeBookWnd;
    m_pBook.reset(pBook);
    ASSERT_TRUE(pBook->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(), &m_host, TRADEBOOK_WND_ID));
    struct CNoBook : CLayoutBuilder {
        CString GetServiceText(LPCTSTR) override { return "<YQConfig><GroupDocs/></YQConfig>"; }
    } noBook;
    pBook->LoadTradeBook(&noBook);
    EXPECT_EQ(pBook->GetTabControl()->GetItemCount(), 0);
    // The message is answered with 1 even when there is no tab to activate.
    EXPECT_EQ(pBook->SendMessage(TRADEBOOK_WM_ACTIVATE_TAB), 1);
}

TEST(ViewStateStoreTest, FindsByNameAndByKey)
{
    CViewStateStore store;
    CViewState* pFirst = store.Add(CViewState::MakeKey("CViewQuery", 0, 0));
    EXPECT_EQ(store.Add(CViewState::MakeKey("CViewQuery", 0, 0)), pFirst) << "one entry per key";
    store.Add(CViewState::MakeKey("CViewQuery", 1, 2));
    store.Add(CViewState::MakeKey("CViewQueryNext", 0, 0));
    EXPECT_EQ(store.FindAll("CViewQuery").size(), 2u) << "a longer name is another name";
    EXPECT_EQ(store.Find(CViewState::MakeKey("CViewQuery", 1, 2))->GetKey(), CViewState::MakeKey("CViewQuery", 1, 2));
    // The two numbers of a key are not interchangeable: (1, 2) is stored, (2, 1) is not.
    EXPECT_EQ(store.Find(CViewState::MakeKey("CViewQuery", 2, 1)), nullptr);

    pFirst->m_strData = "d";
    pFirst->m_strAccount = "a";
    pFirst->m_nFilter = 5;
    pFirst->m_tmStart.wYear = 2026;
    pFirst->Reset();
    EXPECT_EQ(pFirst->m_strData, "");
    EXPECT_EQ(pFirst->m_strAccount, "");
    // The filter goes back to its own "none" value, while the texts become empty and the time is
    // zeroed.
    EXPECT_EQ(pFirst->m_nFilter, CViewState::kNoFilter);
    EXPECT_EQ(pFirst->m_tmStart.wYear, 0);
}

}
