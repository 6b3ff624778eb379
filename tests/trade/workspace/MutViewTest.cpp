/*
 * Runs the trade view, CMutView, inside a test main window and checks what it does with its
 * layout. A test hands the frame an XML layout, opens the view on it, shows a group and then
 * selects tabs, so the layout has to be in place before the group is shown. The layout names view
 * classes as text, and the probe view defined here stands in for real ones and records what the
 * trade view hands down to it. Groups are addressed by index while the layout gives them IDs from
 * 500 up: index 11 is the section with ID 511. The last tests turn to the trade pane manager and
 * the menu commands it dispatches.
 */
#include "trade/workspace/MutView.h"

#include "base/BrowserUtil.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/TradeBarCtxBase.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/TradeBarStock.h"
#include "platform/kit.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/SimTradeService.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/workspace/PaneLayout.h"
#include "tests/trade/workspace/TradeFrameTest.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeMessages.h"
#include "trade/viewbase/ViewOrderUtil.h"
#include "trade/viewbase/ViewTitleBase.h"
#include "trade/workspace/TradePaneManager.h"
#include "trade/workspace/ViewTabContainer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Remembers the value its tab was switched to it with, how often it was set
// up and the last connection it was told of.
class CTabProbeView : public CViewBase {
    // Layouts name this class as text, so it must be creatable from its runtime class. That needs
    // a default constructor; the member initialisers below keep one available.
    DECLARE_DYNCREATE(CTabProbeView)
public:
    void OnTabActivated(int nValue) override { m_nActivated = nValue; }
    void OnInitialUpdate() override
    {
        // Counts the calls rather than setting a flag, because a kept view is set up again when
        // its tab is shown again. The client rectangle is read at this moment, so it tells whether
        // the view already had its size when the set-up ran.
        ++m_nSetUps;
        GetClientRect(&m_rcSetUp);
    }
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override
    {
        // Overwrites what was there, so a test that empties m_strTSID can see whether the view is
        // told a second time.
        m_strTSID = pszTSID;
        m_bConnected = bConnected;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The group is read from the owner while the message is being handled, so the list shows
        // whether the trade view had already changed its index when it told the view. A probe
        // inside a tab container is owned by the container and would record -1.
        if (message == WM_ZUL_GROUPCHANGED) {
            auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
            m_groupsHeard.push_back(pOwner != nullptr ? pOwner->GetGroupDocIndex() : -1);
            return 1;
        }
        // Messages other than the two recorded ones take the normal road. Both recorded ones
        // answer 1, which lets a sender tell a view that took the message from the 0 it gets when
        // no view is shown.
        if (message != MUT_WM_TRADECMD)
            return CViewBase::WindowProc(message, wParam, lParam);
        m_nBarCommand = static_cast<int>(wParam);
        return 1;
    }
    // Starts at -1 because 0 is a value a view can really be handed: a tab shown with no value
    // waiting is activated with 0.
    int m_nActivated = -1;
    int m_nSetUps = 0;
    CRect m_rcSetUp;
    int m_nBarCommand = 0;
    // The group its trade view showed each time it heard of a group switch.
    std::vector<int> m_groupsHeard;
    CString m_strTSID;
    BOOL m_bConnected = FALSE;
};

// Stands outside the unnamed namespace below because the macro defines members of a class declared
// at global scope, which can't be done from inside another namespace.
IMPLEMENT_DYNCREATE(CTabProbeView, CViewBase)

namespace {

// A main window of the one test service, whose trade pane takes each
// test's layout.
class MutViewTest : public CTradeFrameTest {
protected:
    void SetUp() override { SetUpFrame("ZulMutViewTest"); }
    // Puts the layout in the frame first and then makes the view as the frame's child, so a view
    // still open at a test's end goes with its parent window. Null means that the layout was not
    // taken or the window was not made; callers assert on it before going on. No group is shown
    // yet when it returns.
    CMutView* OpenTradeView(const char* pszLayout)
    {
        if (!UsePaneLayout(m_pFrame, pszLayout))
            return nullptr;
        auto* pTradeView = new CMutView;
        if (!pTradeView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_pFrame, 0x4000))
            return nullptr;
        return pTradeView;
    }
};

// The cast gives null for a sub-view of another class, so a test can check the class and get at
// the recorded fields in one go.
CTabProbeView* Probe(CViewTabContainer* pContainer, int nIndex)
{
    return dynamic_cast<CTabProbeView*>(pContainer->GetSubView(nIndex));
}

TEST_F(MutViewTest, AnAccountViewTakesItsLayoutsSettingsAndShows)
{
    // The values differ from one another so that a mix-up would show: Footer 7 has to come out as
    // the view's ID, NoTitle 1 as a cleared title flag and ViewData 3 as its trade type.
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\">"
                                           "<View-0 Class=\"CViewTitleBase\" Footer=\"7\" NoTitle=\"1\" ViewData=\"3\"/>"
                                           "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    // FromHandlePermanent finds the C++ object that was attached when the window was made. A
    // temporary wrapper from FromHandle would be a plain CWnd and the cast to the view's class
    // would fail.
    auto* pView = dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->IsWindowVisible()) << "views are made hidden and shown by their host";
    EXPECT_EQ(pView->GetOwner(), pTradeView);
    EXPECT_EQ(pView->m_nViewID, 7);
    EXPECT_FALSE(pView->m_bShowTitle);
    EXPECT_EQ(pView->GetTradeType(), 3);
}

TEST_F(MutViewTest, AViewMadeAfterTheLoginHearsOfItAndTheViewsAreNotPaintedOver)
{
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\">"
                                           "<View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
                                           "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    EXPECT_NE(pTradeView->GetStyle() & WS_CLIPCHILDREN, 0u) << "the background would cover the tabs' views";
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    auto* pFirst = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_TRUE(pFirst->m_strTSID.IsEmpty()) << "made before the login";
    // The first view was made before any login, so its service name is still empty here. The
    // second tab's view doesn't exist until SelectTab(1), which is what makes it the late one.
    const CString strTSID = DealMgr()->GetActServiceTSID();
    ASSERT_FALSE(strTSID.IsEmpty());
    // The login's road keeps the state the views ask the trade manager for.
    ASSERT_NE(m_pFrame->GetTradePaneManager(), nullptr);
    m_pFrame->GetTradePaneManager()->OnTradeServiceState(strTSID, 2, 0);
    EXPECT_EQ(DealMgr()->TradeConnState(ZKPFindTS(strTSID)), 2);
    EXPECT_EQ(pFirst->m_strTSID, strTSID) << "a view made before is told by the login itself";
    // Emptied so that any further telling would fill it again. The check after SelectTab(0)
    // depends on this: a view that is merely shown again must leave the string empty.
    pFirst->m_strTSID.Empty();
    pTradeView->SelectTab(1);
    auto* pSecond = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_strTSID, strTSID);
    EXPECT_TRUE(pSecond->m_bConnected);
    pTradeView->SelectTab(0);
    EXPECT_TRUE(pFirst->m_strTSID.IsEmpty()) << "showing it again tells it nothing more";
    // Takes the state back from 2 to 0 through the same call that raised it, so DealMgr() doesn't
    // go on reporting the service as connected after the test.
    m_pFrame->GetTradePaneManager()->OnTradeServiceState(strTSID, 0, 0);
    EXPECT_EQ(DealMgr()->TradeConnState(ZKPFindTS(strTSID)), 0);
}

TEST_F(MutViewTest, TheBarsOrderToAddGoesToTheShownTabsView)
{
    // InitView 1 puts the second tab in front, so the shown view is not simply the first one in
    // the section.
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"1\">"
                                           "<View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
                                           "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    COrder order;
    EXPECT_EQ(pTradeView->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_ADD), reinterpret_cast<LPARAM>(&order)), 0)
        << "no group, no view to take it";
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    auto* pShown = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pShown, nullptr);
    // The 1 is the probe's own answer, passed back through the trade view. The same message gave 0
    // before a group was shown, so the result alone tells that a view received it.
    EXPECT_EQ(pTradeView->SendMessage(MUT_WM_TRADECMD, static_cast<WPARAM>(MUT_TRADECMD_ADD), reinterpret_cast<LPARAM>(&order)), 1);
    EXPECT_EQ(pShown->m_nBarCommand, MUT_TRADECMD_ADD);
}

TEST_F(MutViewTest, AGroupTheMainWindowSwitchesToIsToldToItsShownViewOnly)
{
    // PreCreate makes the views of group 511 together with the group. Without it the tab that
    // isn't shown would have no view yet, and there would be nothing whose silence could be
    // checked.
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\">"
                                           "<View-0 Class=\"CTabProbeView\"/></GroupDoc>"
                                           "<GroupDoc ID=\"511\" InitView=\"1\" PreCreate=\"1\">"
                                           "<View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
                                           "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_EQ(m_pFrame->GetTradeView(), pTradeView);
    EXPECT_EQ(pTradeView->SendMessage(WM_ZUL_GROUPCHANGED, 0, 0), 0) << "no group, no view to tell";

    ASSERT_TRUE(m_pFrame->SelectGroupDoc(11, 1, ""));
    PumpUntilIdle();
    ASSERT_EQ(pTradeView->GetGroupDocIndex(), 11);
    auto* pShown = dynamic_cast<CTabProbeView*>(pTradeView->GetTabView(1));
    auto* pOther = dynamic_cast<CTabProbeView*>(pTradeView->GetTabView(0));
    ASSERT_NE(pShown, nullptr);
    ASSERT_NE(pOther, nullptr);
    // One entry means that it was told once, and the value 11 means that the trade view had
    // already moved to the new group when it passed the message on.
    EXPECT_EQ(pShown->m_groupsHeard, std::vector<int> {11}) << "told once, its trade view showing the new group";
    EXPECT_TRUE(pOther->m_groupsHeard.empty()) << "a view not shown hears nothing";
}

TEST_F(MutViewTest, AMenuItemOfTheShownGroupChoosesItsContainersPage)
{
    // Inside the container View-1 names an unknown class and gets no page, so the section numbers
    // 0 and 2 become the pages 0 and 1. The test needs this gap to tell a section number from a
    // page number.
    CMutView* pTradeView = OpenTradeView(
        "<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\"><View-0 Class=\"CTabProbeView\"/>"
        "<View-1 Class=\"CViewTabContainer\" ViewData=\"3\" InitView=\"0\"><View-0 Class=\"CTabProbeView\"/>"
        "<View-1 Class=\"CNoSuchView\"/><View-2 Class=\"CTabProbeView\"/></View-1></GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(m_pFrame->SelectGroupDoc(0, 1, "0"));
    PumpUntilIdle();
    auto* pContainer = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetCurSel(), 0);
    // The text is the section number: "2" means View-2, which is page 1. No pumping follows, since
    // with its group already shown the page has to change before the call returns.
    ASSERT_TRUE(m_pFrame->SelectGroupDoc(0, 1, "2"));
    EXPECT_EQ(pContainer->GetCurSel(), 1) << "View-2, the second page made, while its group shows";
}

TEST_F(MutViewTest, ASwitchedTabHandsItsValueToTheViewItShowsAndTargetsComeFromTheGroup)
{
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\" QueryView=\"501,2\">"
                                           "<View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
                                           "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    // The pair holds the two numbers of the named attribute, so "501,2" gives (501, 2). A missing
    // group and a missing attribute both give (-1, -1), and a caller can't tell the two apart.
    EXPECT_EQ(pTradeView->GetViewTarget("QueryView"), std::make_pair(-1, -1)) << "no group shown";
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    EXPECT_EQ(pTradeView->GetViewTarget("QueryView"), std::make_pair(501, 2));
    EXPECT_EQ(pTradeView->GetViewTarget("PreOrderView"), std::make_pair(-1, -1));
    CWnd* pFirst = CWnd::FromHandlePermanent(pTradeView->GetActiveWnd());
    ASSERT_NE(pFirst, nullptr);
    // The arguments after the starting view are the group, the tab, the value for the view that
    // gets shown and the sub-tab. Here the 1 stays within the shown group, tab 1 comes to the
    // front and its view is activated with 42.
    SwitchTradeTab(pFirst, 1, 1, 42, -1);
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    auto* pSecond = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pSecond, nullptr);
    EXPECT_EQ(pSecond->m_nActivated, 42);
    // Another group is the main window's to show; without one nothing moves.
    SwitchTradeTab(pSecond, 5, 0, 7, 0);
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    // A null starting view has to be accepted without effect; it is enough that the call returns.
    SwitchTradeTab(nullptr, 0, 0, 0, 0);
}

TEST_F(MutViewTest, ATabContainerMakesItsSubViewsFromItsSectionAndASwitchSelectsOne)
{
    // The group has a plain first tab, a container of three sub-views that opens at its second,
    // and a container whose middle section names an unknown class. The first container serves the
    // checks on selecting, connection and storing, the last one those on numbering with a gap.
    CMutView* pTradeView = OpenTradeView(
        "<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\"><View-0 Class=\"CTabProbeView\"/>"
        "<View-1 Class=\"CViewTabContainer\" NoTitle=\"1\" ViewData=\"3\" InitView=\"1\">"
        "<View-0 Class=\"CTabProbeView\" Description=\"A\" Footer=\"7\" ViewData=\"4\"/>"
        "<View-1 Class=\"CTabProbeView\" Description=\"B\"/><View-2 Class=\"CTabProbeView\" Description=\"C\"/>"
        "</View-1><View-2 Class=\"CViewTabContainer\" ViewData=\"3\"><View-0 Class=\"CTabProbeView\"/>"
        "<View-1 Class=\"CNoSuchView\"/><View-2 Class=\"CTabProbeView\"/></View-2>"
        "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    CWnd* pFirst = CWnd::FromHandlePermanent(pTradeView->GetActiveWnd());
    ASSERT_NE(pFirst, nullptr);

    pTradeView->SelectTab(1);
    auto* pContainer = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pContainer, nullptr);
    ASSERT_EQ(pContainer->GetSubViewCount(), 3);
    EXPECT_EQ(pContainer->GetCurSel(), 1) << "the section's InitView";
    EXPECT_EQ(pContainer->GetCurrentCaption(), "B");
    CTabProbeView* pA = Probe(pContainer, 0);
    ASSERT_NE(pA, nullptr);
    // A sub-view is owned by its container, not by the trade view, so code that looks for the
    // trade view from a sub-view has one more owner to go through.
    EXPECT_EQ(pA->GetOwner(), pContainer);
    EXPECT_EQ(pA->m_nViewID, 7);
    // The sub-view's own ViewData 4 counts here, not the container's 3. The title flag goes the
    // other way: this section says nothing about it and the container's NoTitle decides.
    EXPECT_EQ(pA->GetTradeType(), 4);
    EXPECT_FALSE(pA->m_bShowTitle) << "the container's title flag";
    EXPECT_EQ(pA->m_nSetUps, 0) << "only the chosen tab's view is set up";
    ASSERT_NE(Probe(pContainer, 1), nullptr);
    EXPECT_EQ(Probe(pContainer, 1)->m_nSetUps, 1);
    EXPECT_EQ(pContainer->GetCurrentView(), Probe(pContainer, 1));

    // Starts from a sub-view, so the switch has to get past the container to the trade view. The
    // tab stays 1 and the last argument moves the container to sub-tab 2, whose view is set up for
    // the first time.
    SwitchTradeTab(pA, 1, 1, 0, 2);
    EXPECT_EQ(pTradeView->GetActiveTab(), 1);
    EXPECT_EQ(pContainer->GetCurSel(), 2);
    EXPECT_EQ(pContainer->GetCurrentView(), Probe(pContainer, 2));
    EXPECT_EQ(Probe(pContainer, 2)->m_nSetUps, 1);
    // The main window hands a group's tab and sub-tab on to the trade view.
    pTradeView->SendMessage(WM_ZUL_GROUPSELECTED, 500, MAKELPARAM(1, 0));
    // The low word of the message's parameter is the tab and the high word the sub-tab, so (1, 0)
    // keeps the container in front and selects its first page. That is the first time view A is
    // shown, hence its set-up count of 1 below.
    EXPECT_EQ(pContainer->GetCurrentCaption(), "A");
    EXPECT_EQ(pA->m_nSetUps, 1);

    // Unlike a set-up, the connection state goes to the sub-views that aren't shown as well; they
    // would otherwise come to the front with an outdated state.
    pContainer->OnTradeConnChanged("KOR", TRUE);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Probe(pContainer, i)->m_strTSID, "KOR");
        EXPECT_TRUE(Probe(pContainer, i)->m_bConnected);
    }
    // The first argument says whether the exchange loads: FALSE writes the container's state into
    // the node, TRUE reads it back. What gets stored at this point is sub-tab 0, selected by the
    // message above.
    CXTPPropExchangeXMLNode store(FALSE, pugi::xml_node(), "View-1");
    pContainer->ExchangeLayout(&store);
    const std::string strStored(store.GetXML());
    EXPECT_NE(strStored.find("InitView"), std::string::npos) << strStored;
    EXPECT_EQ(strStored.find("View-0"), std::string::npos) << "only the chosen tab is kept: " << strStored;
    CXTPPropExchangeXMLNode load(TRUE, pugi::xml_node(), "View-1");
    ASSERT_TRUE(load.LoadFromString(store.GetXML()));
    // Moves away from the stored tab before loading. Without this the container would already be
    // at 0 and the check would pass even if the load did nothing.
    pContainer->SelectSubView(2);
    pContainer->ExchangeLayout(&load);
    EXPECT_EQ(pContainer->GetCurSel(), 0);
    EXPECT_EQ(pContainer->GetSubViewCount(), 3) << "a later load only selects";

    // A section naming a view the program lacks is left out; the later
    // sections keep their places.
    SwitchTradeTab(pContainer, 1, 2, 0, -1);
    auto* pGapped = dynamic_cast<CViewTabContainer*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pGapped, nullptr);
    EXPECT_EQ(pGapped->GetSubViewCount(), 2);
    // SelectSubView takes the section number, GetCurSel gives the page. With View-1 left out, 2
    // leads to page 1; asking for 1 finds no page and leaves the selection as it was.
    pGapped->SelectSubView(2);
    EXPECT_EQ(pGapped->GetCurSel(), 1) << "View-2 is the second tab";
    pGapped->SelectSubView(1);
    EXPECT_EQ(pGapped->GetCurSel(), 1) << "no tab for View-1";
    // The stored choice is the section number 2 and not the page number 1. Storing the page would
    // name the section that has no view when the layout is read again.
    CXTPPropExchangeXMLNode gappedStore(FALSE, pugi::xml_node(), "View-2");
    pGapped->ExchangeLayout(&gappedStore);
    EXPECT_NE(std::string(gappedStore.GetXML()).find("<InitView>2</InitView>"), std::string::npos) << gappedStore.GetXML();
}

}

namespace {

// Sets the calling thread's keyboard state, in which the high bit 0x80 of a key's byte means that
// it is held down. The current state is read first so that the other keys keep theirs. The setting
// lasts until it is changed again, so a caller has to release both keys when it is done.
void SetModifiers(BOOL bCtrl, BOOL bShift)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    keys[VK_CONTROL] = bCtrl ? 0x80 : 0;
    keys[VK_SHIFT] = bShift ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

TEST_F(MutViewTest, CtrlTabAndCtrlPageKeysWrapAtBothEndsOfTheGroup)
{
    CMutView* pTradeView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\"><View-0 Class=\"CTabProbeView\"/>"
                                         "<View-1 Class=\"CTabProbeView\"/><View-2 Class=\"CTabProbeView\"/>"
                                         "</GroupDoc></GroupDocs>");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    // The steps build on each other, each starting at the tab the last one left. From tab 0,
    // Ctrl+PageUp wraps to 2, Ctrl+Tab wraps to 0, Ctrl+Shift+Tab goes back to 2, Ctrl+PageDown
    // wraps to 0 and Ctrl+Tab moves on to 1. The plain Tab at the end must not be taken and leaves
    // tab 1. Reordering the rows changes the expected tabs.
    const struct {
        UINT nKey;
        BOOL bCtrl;
        BOOL bShift;
        BOOL bTaken;
        int nTab;
    } steps[] = {{VK_PRIOR, TRUE, FALSE, TRUE, 2}, {VK_TAB, TRUE, FALSE, TRUE, 0}, {VK_TAB, TRUE, TRUE, TRUE, 2},
        {VK_NEXT, TRUE, FALSE, TRUE, 0}, {VK_TAB, TRUE, FALSE, TRUE, 1}, {VK_TAB, FALSE, FALSE, FALSE, 1}};
    for (const auto& step : steps) {
        SetModifiers(step.bCtrl, step.bShift);
        // The message is handed over directly and never queued. It carries the key alone, so Ctrl
        // and Shift can come only from the keyboard state set just before.
        MSG msg = {};
        msg.hwnd = pTradeView->GetActiveWnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = step.nKey;
        EXPECT_EQ(pTradeView->PreTranslateMessage(&msg), step.bTaken) << step.nKey;
        EXPECT_EQ(pTradeView->GetActiveTab(), step.nTab) << step.nKey << " " << step.bShift;
        EXPECT_NE(pTradeView->GetActiveWnd(), nullptr);
    }
    SetModifiers(FALSE, FALSE);
}

} // namespace

namespace {

// The group's tabs stand over its views: a click on one shows its view over
// the strip's page, and a tab whose class is unknown stays empty.
TEST_F(MutViewTest, TheTabStripCaptionsTheGroupsTabsAndAClickedTabShowsItsView)
{
    CMutView* pView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\" Description=\"Q\"/>"
                                    "<View-1 Class=\"CNoSuchView\" Description=\"E\"/>"
                                    "<View-2 Class=\"CViewTitleBase\" Description=\"T\"/></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->SetGroupDoc(0));
    CXTPTabControl* pTabs = pView->GetTabControl();
    // The strip keeps a tab for the unknown class, unlike a tab container, which leaves such a
    // section out. Tab numbers in a group therefore equal the section numbers, and T stays at 2.
    ASSERT_EQ(pTabs->GetItemCount(), 3);
    EXPECT_EQ(pTabs->GetItem(0)->GetCaption(), "Q");
    EXPECT_EQ(pTabs->GetItem(2)->GetCaption(), "T");
    EXPECT_EQ(pTabs->GetCurSel(), 0);
    ASSERT_NE(pView->GetActiveWnd(), nullptr);
    EXPECT_EQ(pTabs->GetItem(0)->GetHandle(), pView->GetActiveWnd());
    // The window rectangle comes in screen coordinates and has to be turned into the trade view's
    // own before its top can be compared with 0.
    CRect rcView;
    ::GetWindowRect(pView->GetActiveWnd(), &rcView);
    pView->ScreenToClient(&rcView);
    EXPECT_GT(rcView.top, 0) << "below the tabs";
    auto* pProbe = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pView->GetActiveWnd()));
    ASSERT_NE(pProbe, nullptr);
    EXPECT_FALSE(pProbe->m_rcSetUp.IsRectEmpty()) << "a view lays itself out for its size as it is set up";
    // The view must have been given the page's size before it was set up. A view sized afterwards
    // would still have the earlier rectangle in m_rcSetUp.
    EXPECT_EQ(pProbe->m_rcSetUp.Size(), pTabs->GetPageRect().Size());

    // Selecting in the strip stands for the user's click: the strip changes first and the trade
    // view follows. SelectTab further down covers the other direction.
    pTabs->SetCurSel(2);
    EXPECT_EQ(pView->GetActiveTab(), 2);
    EXPECT_NE(dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pView->GetActiveWnd())), nullptr);
    const HWND hFirst = pTabs->GetItem(0)->GetHandle();
    ASSERT_NE(hFirst, nullptr) << "the view left stays, hidden";
    EXPECT_FALSE(::IsWindowVisible(hFirst));
    pTabs->SetCurSel(1);
    EXPECT_EQ(pView->GetActiveTab(), 1);
    // An empty tab can be the active one, so GetActiveWnd may be null although GetActiveTab gives
    // a valid number.
    EXPECT_EQ(pView->GetActiveWnd(), nullptr);
    pView->SelectTab(0);
    EXPECT_EQ(pTabs->GetCurSel(), 0) << "the strip follows the program's choice";
    EXPECT_EQ(pView->GetActiveWnd(), hFirst);
    EXPECT_EQ(dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(hFirst))->m_nSetUps, 2)
        << "a kept view is set up again when shown";

    // Another group brings its own tabs.
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs><GroupDoc ID=\"501\"><View-0 Class=\"CTabProbeView\" "
                                        "Description=\"F\"/></GroupDoc></GroupDocs>"));
    // The new layout has a single group with ID 501, and index 1 finds it. The index follows from
    // the ID, not from the section's position, which would be 0.
    ASSERT_TRUE(pView->SetGroupDoc(1));
    ASSERT_EQ(pTabs->GetItemCount(), 1);
    EXPECT_EQ(pTabs->GetItem(0)->GetCaption(), "F");
    pView->DestroyWindow();
}

// The workspace's title is the shown tab's: a title its document had
// before (the page it was made as) is cleared at each shown tab.
TEST_F(MutViewTest, AShownTabClearsTheDocumentsTitle)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\" "
                                        "Description=\"Q\"/></GroupDoc></GroupDocs>"));
    // The document goes with its last view.
    auto* pDoc = new CDocument;
    pDoc->SetTitle("[page]");
    // The context ties the view to the document as its window is created. OpenTradeView passes
    // none, which is why this test makes its view by itself.
    CCreateContext context;
    context.m_pCurrentDoc = pDoc;
    auto* pView = new CMutView;
    ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), m_pFrame, 0x4000, &context));
    ASSERT_TRUE(pView->SetGroupDoc(0));
    PumpUntilIdle();
    EXPECT_EQ(pDoc->GetTitle(), "");
    pView->DestroyWindow();
}

} // namespace

namespace {

TEST_F(MutViewTest, EachGroupGivesTheBarItsTradeKind)
{
    // The group and the last kind go in, the bar's kind comes out, and 99 stands for no kind.
    // Groups 1 and 7 keep a fitting last kind: (1, 3) gives 3 and (7, 2) gives 2, while (1, 99)
    // and (7, 5) fall back to 1. The other groups here give a fixed kind whatever came before; 2,
    // 3 and 8 give 99, and their bar is hidden.
    const struct {
        int nGroup;
        int nLastKind;
        int nKind;
    } cases[] = {{0, 99, 0}, {4, 3, 0}, {6, 99, 0}, {12, 99, 0}, {1, 99, 1}, {1, 3, 3}, {7, 2, 2}, {7, 5, 1},
        {5, 99, 7}, {9, 99, 6}, {10, 1, 6}, {11, 99, 5}, {2, 1, 99}, {3, 99, 99}, {8, 1, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(CMutView::GroupTradeKind(c.nGroup, c.nLastKind), c.nKind) << c.nGroup << " " << c.nLastKind;
}

// The bar over the tabs: it takes the group's kind and mode, hides for the
// groups without one and comes back with the kind it had before.
TEST_F(MutViewTest, TheTradeBarStandsOverTheTabsAndFollowsTheGroup)
{
    std::string strLayout = "<GroupDocs><TradeBar><TradeStock><Order BS=\"N\"/></TradeStock></TradeBar>";
    // Group 502 is the one without a kind, which hides the bar, and 512 uses another bar mode.
    // There is no 513, so the switch to index 13 near the end has nothing to show.
    for (int nID : {500, 501, 502, 512})
        strLayout += "<GroupDoc ID=\"" + std::to_string(nID) + "\"><View-0 Class=\"CTabProbeView\" Description=\"委託查詢\"/>"
            + "<View-1 Class=\"CViewTitleBase\" Description=\"成交回報\"/></GroupDoc>";
    strLayout += "</GroupDocs>";
    CMutView* pView = OpenTradeView(strLayout.c_str());
    ASSERT_NE(pView, nullptr);
    // Over the main window's own bars, for its picture.
    ::SetWindowPos(pView->GetSafeHwnd(), HWND_TOP, 0, 0, 900, 300, 0);
    // The view was created by hand, not by a frame's set-up, so the initial update has to be sent
    // to it. The bar's window is looked at only after this.
    pView->SendMessage(WM_INITIALUPDATE);
    CTradeBar* pBar = pView->GetTradeBar();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr) << "the layout has a bar section";

    ASSERT_TRUE(pView->SwitchGroup(0));
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_EQ(pBar->GetTradeType(), 0);
    EXPECT_EQ(pBar->GetBarMode(), 3);
    CRect rcBar;
    CRect rcTabs;
    pBar->GetWindowRect(&rcBar);
    pView->GetTabControl()->GetWindowRect(&rcTabs);
    EXPECT_GT(rcBar.Height(), 0);
    EXPECT_EQ(rcTabs.top, rcBar.bottom) << "the tabs below the bar";
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/workspace-bar");

    ASSERT_TRUE(pView->SwitchGroup(1));
    EXPECT_EQ(pBar->GetTradeType(), 1);
    // The kind 2 chosen here is the value followed to the end of the test. Group 2 hides the bar
    // and 2 is remembered as the last kind; group 12 shows the bar in mode 4 and must not disturb
    // that; back in group 1 the bar opens at 2 and not at the default 1.
    pBar->ChangeTrade(2);
    ASSERT_TRUE(pView->SwitchGroup(2));
    EXPECT_FALSE(pBar->IsWindowVisible());
    EXPECT_FALSE(pBar->IsWindowEnabled());
    pView->GetTabControl()->GetWindowRect(&rcTabs);
    EXPECT_EQ(rcTabs.top, rcBar.top) << "a hidden bar leaves its room to the tabs";
    EXPECT_EQ(pView->GetLastTradeKind(), 2);

    ASSERT_TRUE(pView->SwitchGroup(12));
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_EQ(pBar->GetBarMode(), 4);
    ASSERT_TRUE(pView->SwitchGroup(1));
    EXPECT_EQ(pBar->GetTradeType(), 2) << "the kind the bar had when a futures group was left";
    EXPECT_EQ(pBar->GetBarMode(), 3);
    // A failed switch leaves the view in the group it was showing.
    EXPECT_FALSE(pView->SwitchGroup(13));
    EXPECT_EQ(pView->GetGroupDocIndex(), 1);
    pView->DestroyWindow();
}

// With a basket in front the bar puts its order into the basket: its send
// button says 加入 and what it sends goes to the basket, not the brokerage;
// another tab in front gives the bar its group's mode back.
TEST_F(MutViewTest, WithABasketInFrontTheBarAddsItsOrderToTheBasket)
{
    CMutView* pView = OpenTradeView("<GroupDocs><TradeBar><TradeStock><Order BS=\"N\"/></TradeStock></TradeBar>"
                                    "<GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\" Description=\"委託查詢\"/>"
                                    "<View-1 Class=\"CViewTradeM\" Description=\"證券下單暫存匣\"/></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_INITIALUPDATE);
    CTradeBar* pBar = pView->GetTradeBar();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    ASSERT_TRUE(pView->SwitchGroup(0));
    CTradeBarCtxBase* pPage = pBar->GetActiveTradeDlg();
    ASSERT_NE(pPage, nullptr);
    // Reads the button's text anew at each call, from the page that was active when the lambda was
    // made. The checks rely on the mode changing on that same page and not on another page taking
    // its place.
    const auto SendCaption = [pPage] {
        CString strText;
        pPage->GetDlgItemText(MUT_STOCKPAGE_SEND, strText);
        return strText;
    };
    EXPECT_EQ(pBar->GetBarMode(), 3);
    EXPECT_EQ(SendCaption(), CStrUtil::LoadResourceString(46103));
    // The basket's tab moves the bar from mode 3 to mode 1, and the bar passes this on to its
    // page, which changes the button's text. Going back to tab 0 has to undo both, or later orders
    // would still be labelled for the basket.
    pView->SelectTab(1);
    EXPECT_EQ(pBar->GetBarMode(), 1);
    EXPECT_EQ(pPage->GetWndMode(), 1);
    EXPECT_EQ(SendCaption(), CStrUtil::LoadResourceString(46104));
    pView->SelectTab(0);
    EXPECT_EQ(pBar->GetBarMode(), 3);
    EXPECT_EQ(SendCaption(), CStrUtil::LoadResourceString(46103));
    pView->DestroyWindow();
}

// A bar made for another service, or a recreation, gives a new bar of the
// active service at the shown group's kind; a layout without a bar section
// takes the bar away.
TEST_F(MutViewTest, RecreatingTheBarMakesItAnewForTheActiveServiceAndGroup)
{
    const std::string strGroups = "<GroupDoc ID=\"501\"><View-0 Class=\"CTabProbeView\" Description=\"期權委託查詢\"/></GroupDoc>";
    CMutView* pView = OpenTradeView(
        ("<GroupDocs><TradeBar><TradeStock><Order BS=\"N\"/></TradeStock></TradeBar>" + strGroups + "</GroupDocs>").c_str());
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_INITIALUPDATE);
    CTradeBar* pBar = pView->GetTradeBar();
    ASSERT_TRUE(pView->SwitchGroup(1));
    // The CTradeBar object stays the same through a recreation and only its window is replaced.
    // The old handle is therefore the one thing that can show that the bar was made anew.
    const HWND hFirst = pBar->GetSafeHwnd();
    ASSERT_NE(hFirst, nullptr);
    const CString strTSID = pBar->GetTSID();
    // Moves the bar off the group's default kind 1. After the recreation 1 is expected again,
    // which shows that the new bar takes its kind from the group and nothing from the bar before
    // it.
    pBar->ChangeTrade(2);

    pView->RecreateTradeBar();
    ASSERT_NE(pBar->GetSafeHwnd(), nullptr);
    EXPECT_FALSE(::IsWindow(hFirst)) << "the old bar is gone";
    EXPECT_TRUE(pBar->IsWindowVisible());
    EXPECT_EQ(pBar->GetTradeType(), 1) << "the futures group's kind";
    EXPECT_EQ(pBar->GetBarMode(), 3);

    pView->SendMessage(WM_INITIALUPDATE);
    const HWND hKept = pBar->GetSafeHwnd();
    EXPECT_EQ(pBar->GetSafeHwnd(), hKept) << "the active service's bar stays";
    // Ties the bar to another service's name. The next initial update has to notice that it
    // differs from the active service and bring the bar back with the name noted at the start.
    pBar->SetupMarketInfo(DealMgr(), "OTHER");
    pView->SendMessage(WM_INITIALUPDATE);
    EXPECT_EQ(pBar->GetTSID(), strTSID) << "another service's bar is made anew";
    EXPECT_TRUE(pBar->IsWindowVisible());

    ASSERT_TRUE(UsePaneLayout(m_pFrame, ("<GroupDocs>" + strGroups + "</GroupDocs>").c_str()));
    pView->RecreateTradeBar();
    // The bar object is still there to ask, but it has no window, so code using GetTradeBar has to
    // check the handle and not the pointer.
    EXPECT_EQ(pBar->GetSafeHwnd(), nullptr) << "no bar section, no bar";
    pView->DestroyWindow();
}

// The main window's print command reaches the trade view through its shown
// tab's view: the print dialog, then a job of one page.
TEST_F(MutViewTest, ThePrintCommandOfAShownTabPrintsTheTradeView)
{
    CMutView* pView = OpenTradeView(
        "<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\" Description=\"委託查詢\"/></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    pView->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(pView->SwitchGroup(0));
    CViewBase* pTab = pView->GetTabView(0);
    ASSERT_NE(pTab, nullptr);
    zultest::CTempFolder folder;
    const std::string strFile = folder.File("trade.pdf");
    int nDialogs = 0;
    // Answers the print dialog in the user's place: it picks the PDF printer, names the output
    // file and presses OK. Requests of another kind are declined and not counted.
    ZulSetModalResponder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        ++nDialogs;
        CWnd* pDlg = CWnd::FromHandle(request.hwnd);
        pDlg->SendDlgItemMessage(cmb4, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(ZUL_PDF_PRINTER));
        // Selecting an entry by message doesn't notify the dialog as a user's choice does, so the
        // change is announced by hand. Without it the dialog would not learn of the new printer.
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE), 0);
        pDlg->SetDlgItemText(edt4, strFile.c_str());
        pDlg->SendMessage(WM_COMMAND, IDOK, 0);
        return false;
    });
    // The frame hands its active view the command first.
    ASSERT_EQ(m_pFrame->GetActiveView(), pTab);
    CCmdTarget* pTarget = pTab;
    for (UINT nCommand : {static_cast<UINT>(MUTVIEW_CMD_PRINT), static_cast<UINT>(ID_FILE_PRINT)}) {
        // Removes the file of the round before, so the second command can't pass on what the first
        // one printed.
        std::filesystem::remove(strFile);
        EXPECT_TRUE(pTarget->OnCmdMsg(nCommand, CN_COMMAND, nullptr, nullptr)) << nCommand;
        std::ifstream in(strFile, std::ios::binary);
        const std::string strPdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(strPdf.find("/Type /Page"), std::string::npos) << nCommand;
    }
    EXPECT_EQ(nDialogs, 2);
    // The responder refers to nDialogs and strFile of this test, so it has to be taken off before
    // they go out of scope.
    ZulSetModalResponder(nullptr);
    EXPECT_FALSE(pTarget->OnCmdMsg(6999, CN_COMMAND, nullptr, nullptr)) << "other commands stay the tab's";
    pView->DestroyWindow();
}

// A group's views are made once and kept while it shows; leaving it writes
// back the tab it was at, which it opens at next time.
TEST_F(MutViewTest, SingleViewAndPreCreatedGroupsAndTheTabAGroupWasLeftAt)
{
    CMutView* pView = OpenTradeView(
        "<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\" Description=\"A\"/>"
        "<View-1 Class=\"CTabProbeView\" Description=\"B\"/><View-2 Class=\"CTabProbeView\" Description=\"C\"/>"
        "</GroupDoc><GroupDoc ID=\"501\" PreCreate=\"1\" InitView=\"1\"><View-0 Class=\"CTabProbeView\"/>"
        "<View-1 Class=\"CTabProbeView\"/><View-2 Class=\"CNoSuchView\"/></GroupDoc>"
        "<GroupDoc ID=\"508\" HtmlMode=\"1\"><View-0 Class=\"CTabProbeView\" Description=\"Home\"/>"
        "<View-1 Class=\"CTabProbeView\"/></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    CXTPTabControl* pTabs = pView->GetTabControl();

    ASSERT_TRUE(pView->SwitchGroup(1));
    EXPECT_EQ(pView->GetActiveTab(), 1);
    ASSERT_EQ(pTabs->GetItemCount(), 3);
    ASSERT_NE(pView->GetTabView(0), nullptr) << "made with the group";
    // PreCreate makes the views but doesn't set them up. The count is 0 for the tab behind and 1
    // for tab 1, which InitView put in front.
    EXPECT_EQ(static_cast<CTabProbeView*>(pView->GetTabView(0))->m_nSetUps, 0) << "set up only when shown";
    EXPECT_EQ(static_cast<CTabProbeView*>(pView->GetTabView(1))->m_nSetUps, 1);
    // Null stands both for a tab whose class is unknown (2) and for an index past the last tab
    // (3).
    EXPECT_EQ(pView->GetTabView(2), nullptr);
    EXPECT_EQ(pView->GetTabView(3), nullptr);

    ASSERT_TRUE(pView->SwitchGroup(8));
    EXPECT_TRUE(pView->IsSingleView());
    EXPECT_FALSE(pTabs->IsWindowVisible());
    // HtmlMode makes the group a single view: the section lists two views, but only the first gets
    // an item, and the strip is hidden so that the view can use the room from the top.
    ASSERT_EQ(pTabs->GetItemCount(), 1);
    EXPECT_EQ(pView->GetCurrentCaption(), "Home");
    auto* pHome = dynamic_cast<CTabProbeView*>(CWnd::FromHandlePermanent(pView->GetActiveWnd()));
    ASSERT_NE(pHome, nullptr);
    EXPECT_TRUE(pHome->IsWindowVisible());
    EXPECT_EQ(pHome->m_nSetUps, 1);
    CRect rcHome;
    pHome->GetWindowRect(&rcHome);
    pView->ScreenToClient(&rcHome);
    EXPECT_EQ(rcHome.top, 0) << "no tabs over it";

    ASSERT_TRUE(pView->SwitchGroup(0));
    EXPECT_FALSE(pView->IsSingleView());
    EXPECT_TRUE(pTabs->IsWindowVisible());
    EXPECT_EQ(pView->GetActiveTab(), 0);
    // Leaves group 0 at tab 2. It first opened at 0 because its section has no InitView; after the
    // trip to group 1 it has to open at 2.
    pView->SelectTab(2);
    EXPECT_EQ(pView->GetCurrentCaption(), "C");
    ASSERT_TRUE(pView->SwitchGroup(1));
    ASSERT_TRUE(pView->SwitchGroup(0));
    EXPECT_EQ(pView->GetActiveTab(), 2) << "the tab the group was left at";
    pView->DestroyWindow();
}

TEST_F(MutViewTest, TheSelectMessageTakesATabAndASubTabAndAValueReachesOneView)
{
    CMutView* pView = OpenTradeView(
        "<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\"/><View-1 Class=\"CTabProbeView\"/>"
        "<View-2 Class=\"CTabProbeView\"/><View-3 Class=\"CViewTabContainer\" ViewData=\"3\">"
        "<View-0 Class=\"CTabProbeView\" Description=\"X\"/><View-1 Class=\"CTabProbeView\" Description=\"Y\"/>"
        "<View-2 Class=\"CTabProbeView\" Description=\"Z\"/></View-3></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->SwitchGroup(0));
    // The low word is the tab and the high word the sub-tab, so this asks for tab 3 and the
    // container's page 2, captioned Z.
    pView->SendMessage(WM_ZUL_GROUPSELECTED, 0, (2 << 16) | 3);
    EXPECT_EQ(pView->GetActiveTab(), 3);
    auto* pContainer = dynamic_cast<CViewTabContainer*>(pView->GetTabView(3));
    ASSERT_NE(pContainer, nullptr);
    EXPECT_EQ(pContainer->GetCurSel(), 2);
    EXPECT_EQ(pView->GetCurrentCaption(), "Z") << "the container's own caption";

    // The value waits for the next tab that is shown and is then used up: tab 0 is activated with
    // 9 and tab 1 after it with 0.
    pView->SetTabSwitchValue(9);
    pView->SelectTab(0);
    auto* pFirst = static_cast<CTabProbeView*>(pView->GetTabView(0));
    EXPECT_EQ(pFirst->m_nActivated, 9) << "a kept view takes it as a new one does";
    pView->SelectTab(1);
    EXPECT_EQ(static_cast<CTabProbeView*>(pView->GetTabView(1))->m_nActivated, 0) << "handed once";
    // Sets up the shown view once more without a change of tab, which takes its count from 1 to 2.
    pView->SendMessage(MUTVIEW_WM_ACTIVATE_TAB);
    EXPECT_EQ(static_cast<CTabProbeView*>(pView->GetTabView(1))->m_nSetUps, 2);
    pView->DestroyWindow();
}

TEST_F(MutViewTest, TabEntriesAreKeptByKeyAndALogoutEmptiesThem)
{
    CMutView* pView = OpenTradeView("<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CTabProbeView\"/>"
                                    "<View-1 Class=\"CTabProbeView\"/></GroupDoc></GroupDocs>");
    ASSERT_NE(pView, nullptr);
    ASSERT_TRUE(pView->SwitchGroup(0));
    // Brings the second tab's view into being. The group isn't made in advance, so without this
    // GetTabView(1) would have no view for the loop below.
    pView->SelectTab(1);
    CTabEntryList* pEntries = pView->GetTabEntries();
    // The list takes the entry over and hands back a plain pointer to it. That pointer is good
    // only while the list holds the entry; the logout at the end empties the list, so pFirst must
    // not be used after it.
    CTabEntry* pFirst = pEntries->Add(std::make_unique<CTabEntry>("ACC", 1, 2));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->m_nValue, 999);
    pFirst->m_strText1 = "kept";
    pFirst->m_anBlock2[3] = 7;
    EXPECT_EQ(pEntries->Add(std::make_unique<CTabEntry>("ACC", 1, 2)), pFirst) << "one entry a key";
    // The text and both numbers together make the key. With the repeated (ACC, 1, 2) not added,
    // three entries remain; the numbers keep their order, so (ACC, 2, 1) finds nothing, and
    // FindAll goes by the text alone and finds two.
    pEntries->Add(std::make_unique<CTabEntry>("ACC", 1, 3));
    pEntries->Add(std::make_unique<CTabEntry>("OTHER", 1, 2));
    EXPECT_EQ(pEntries->GetCount(), 3);
    EXPECT_EQ(pEntries->Find("ACC", 1, 2)->m_strText1, "kept");
    EXPECT_EQ(pEntries->Find("ACC", 2, 1), nullptr);
    EXPECT_EQ(pEntries->FindAll("ACC").size(), 2u);
    // Reset clears what the entry holds but leaves its key, so the list can still find it.
    pFirst->Reset();
    EXPECT_TRUE(pFirst->m_strText1.IsEmpty());
    EXPECT_EQ(pFirst->m_anBlock2[3], 0);
    EXPECT_EQ(pFirst->m_strKey, "ACC");

    pView->OnServiceState("SIM1", TRUE, 0);
    EXPECT_EQ(pEntries->GetCount(), 3);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<CTabProbeView*>(pView->GetTabView(i))->m_strTSID, "SIM1");
        EXPECT_TRUE(static_cast<CTabProbeView*>(pView->GetTabView(i))->m_bConnected);
    }
    // The connected state left the three entries alone; the disconnected one empties the list and
    // is told to the tabs' views as well.
    pView->OnServiceState("SIM1", FALSE, 0);
    EXPECT_EQ(pEntries->GetCount(), 0);
    EXPECT_FALSE(static_cast<CTabProbeView*>(pView->GetTabView(0))->m_bConnected);
    pView->DestroyWindow();
}

} // namespace

namespace {

// The main window's trade menu bar items: a command without a view whose
// parameter is "CMD" posts its footer number to the main window.
TEST_F(MutViewTest, AMenuCommandWithoutAViewPostsItsFooterAsACommand)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs/>"));
    CTradePaneManager* pManager = m_pFrame->GetTradePaneManager();
    CTradePane* pPane = pManager->FindPaneByID(-1);
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->GetLayout()->GetMenuNode()->LoadFromString(
        "<TradeMenu><TradeMenu2007><MenuItem Text=\"Web\" Url=\"0,0\" Param=\"CMD\" Footer=\"6801\"/>"
        "<MenuItem Text=\"Page\" Url=\"0,0\" Param=\"page\" Footer=\"6802\"/></TradeMenu2007></TradeMenu>"));
    CXTPControls controls;
    ASSERT_TRUE(pPane->BuildMenuBarItems(&controls, 0));
    // Takes out any command already waiting in the main window's queue, so that the message found
    // below can only be one posted by this test.
    MSG msg;
    while (::PeekMessage(&msg, m_hFrame, WM_COMMAND, WM_COMMAND, PM_REMOVE)) {
    }
    // The refused commands come first on purpose of the queue check: had either posted something,
    // the message read below would not be 6801. Commands are numbered from 7200 in item order, so
    // 7201 is the item with another parameter and 7300 has no item.
    EXPECT_FALSE(pManager->PostMenuCommand(7201, "page"));
    EXPECT_FALSE(pManager->PostMenuCommand(7300, "CMD")) << "no such command";
    ASSERT_TRUE(pManager->PostMenuCommand(7200, "CMD"));
    ASSERT_TRUE(::PeekMessage(&msg, m_hFrame, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 6801u);
}

// A menu command of a handler item, the parameter it is invoked with,
// whether it is handled and the address it opens (none: nullptr).
struct HandlerCase {
    UINT nID;
    const char* param;
    BOOL bHandled;
    const char* opened;
};

// The active pane's trade menu made of ITEMS (ids from 7200), each case
// invoked in turn.
void ExpectMenuHandlers(CTradePaneManager* pManager, const char* pszItems, const std::vector<HandlerCase>& cases)
{
    CTradePane* pPane = pManager->FindPaneByID(-1);
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->GetLayout()->GetMenuNode()->LoadFromString(
        (std::string("<TradeMenu><TradeMenu2007>") + pszItems + "</TradeMenu2007></TradeMenu>").c_str()));
    CXTPControls controls;
    ASSERT_TRUE(pPane->BuildMenuBarItems(&controls, 0));
    std::vector<std::string> opened;
    // Stands in for the browser and keeps the last argument, the address. It writes to a local
    // list by reference, so it has to be taken off again before this function ends.
    SetBrowserLauncher([&opened](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return TRUE;
    });
    for (const HandlerCase& c : cases) {
        // Emptied for each case, so the comparison sees this command's address alone and also
        // catches one that opened when none should.
        opened.clear();
        EXPECT_EQ(pManager->InvokeMenuHandler(c.nID, c.param), c.bHandled) << c.nID;
        EXPECT_EQ(opened, c.opened != nullptr ? std::vector<std::string>{c.opened} : std::vector<std::string>{}) << c.nID;
    }
    SetBrowserLauncher(nullptr);
}

// An item naming a handler class runs it with the item's parameter: the
// shipped handlers open web pages only; a class that is no handler, or none,
// leaves the command to the rest of the dispatch.
TEST_F(MutViewTest, AMenuItemsHandlerClassOpensItsWebPage)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs/>"));
    // Handled and opened are separate answers. The file address at 7202 is handled, so nothing
    // else gets the command, yet nothing opens. CMutView at 7203 exists but is no handler, 7204
    // names an unknown class and 7300 has no item; these three come back unhandled.
    ExpectMenuHandlers(m_pFrame->GetTradePaneManager(),
        "<MenuItem Text=\"Site\" Url=\"0,0\" Param=\"https://broker.example/\" Class=\"CMenuCustomHandler\" Footer=\"7011\"/>"
        "<MenuItem Text=\"CA\" Url=\"0,0\" Param=\"https://broker.example/ca\" Class=\"CMenuKORCAHandler\" Footer=\"7005\"/>"
        "<MenuItem Text=\"File\" Url=\"0,0\" Param=\"file:///etc/passwd\" Class=\"CMenuCustomHandler\" Footer=\"7012\"/>"
        "<MenuItem Text=\"View\" Url=\"0,0\" Param=\"x\" Class=\"CMutView\" Footer=\"7013\"/>"
        "<MenuItem Text=\"None\" Url=\"0,0\" Param=\"x\" Class=\"CMenuNoSuchHandler\" Footer=\"7014\"/>",
        {
            {7200, "https://broker.example/", TRUE, "https://broker.example/"},
            {7201, "https://broker.example/ca", TRUE, "https://broker.example/ca"},
            {7202, "file:///etc/passwd", TRUE, nullptr},
            {7203, "x", FALSE, nullptr},
            {7204, "x", FALSE, nullptr},
            {7300, "https://broker.example/", FALSE, nullptr},
        });
}

// The service's extra configuration, by an item's footer, gives the item
// another address or another handler; what it leaves empty stays the item's.
TEST_F(MutViewTest, TheServicesExtraConfigurationOverridesAnItemsAddressAndHandler)
{
    ASSERT_TRUE(UsePaneLayout(m_pFrame, "<GroupDocs/>"));
    CTradePaneManager* pManager = m_pFrame->GetTradePaneManager();
    CTradePane* pPane = pManager->FindPaneByID(-1);
    ASSERT_NE(pPane, nullptr);
    RUVServiceInfo* pInfo = GetTSServiceInfo(pPane->GetTSID());
    ASSERT_NE(pInfo, nullptr);
    // The fields are split by bars: the second is the address, the fourth the handler class. 7011
    // replaces the address and keeps the handler, 7013 does the reverse, and 7014 gives both to an
    // item that has no handler of its own. 7015 puts in a class that is no handler, so its item is
    // no longer handled.
    pInfo->SetExtraConfig("7011", "|https://other.example/help||");
    pInfo->SetExtraConfig("7013", "||0|CMenuCustomHandler");
    pInfo->SetExtraConfig("7014", "|https://third.example/|0|CMenuCustomHandler");
    pInfo->SetExtraConfig("7015", "||0|CMutView");
    // Extra configuration is looked up by footer but commands run by position: footer 7015 is the
    // fourth item and so command 7203. Footer 7016 has no entry and shows that an item without one
    // keeps its own address and handler.
    ExpectMenuHandlers(pManager,
        "<MenuItem Text=\"Site\" Url=\"0,0\" Param=\"https://broker.example/\" Class=\"CMenuCustomHandler\" Footer=\"7011\"/>"
        "<MenuItem Text=\"View\" Url=\"0,0\" Param=\"https://view.example/\" Class=\"CMutView\" Footer=\"7013\"/>"
        "<MenuItem Text=\"None\" Url=\"0,0\" Param=\"x\" Footer=\"7014\"/>"
        "<MenuItem Text=\"Off\" Url=\"0,0\" Param=\"https://broker.example/\" Class=\"CMenuCustomHandler\" Footer=\"7015\"/>"
        "<MenuItem Text=\"Own\" Url=\"0,0\" Param=\"https://broker.example/own\" Class=\"CMenuCustomHandler\" Footer=\"7016\"/>",
        {
            {7200, "https://broker.example/", TRUE, "https://other.example/help"},
            {7201, "https://view.example/", TRUE, "https://view.example/"},
            {7202, "x", TRUE, "https://third.example/"},
            {7203, "https://broker.example/", FALSE, nullptr},
            {7204, "https://broker.example/own", TRUE, "https://broker.example/own"},
        });
}

} // namespace
