// The page view's tests' desktop: a host window, a page set of test pages and
// the view over it.
#pragma once

#include "pages/windows/PageViewWnd.h"

#include "base/ModuleMgr.h"
#include "frame/FrameMgr.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/dialogs/IntervalDlg.h"
#include "pages/dialogs/ListOrderDlg.h"
#include "pages/dialogs/PasteOptionDlg.h"
#include "pages/dialogs/SyncGroupDlg.h"
#include "pages/windows/ChildFrame.h"
#include "pages/windows/PageSplitWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "pages/windows/TabNameDlg.h"
#include "panes/PaneFrame.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "panes/PaneWnd.h"
#include "panes/ModeDataClassTable.h"
#include "panes/quote/QuoteModeData.h"
#include "platform/core/PathMap.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

namespace {

// One pane of a test page: its rectangle in a 400 by 300 page and its sync group.
struct PaneShape {
    CRect rect;
    // -1 leaves the pane outside any sync group; panes with the same other number share their
    // symbol.
    int nSyncID;
};

const std::vector<PaneShape> kTwoPanes = {{CRect(1, 1, 199, 299), -1}, {CRect(201, 1, 399, 299), -1}};

// Builds a page in memory, without windows. Index -1 appends, so a pane's place in the list is
// also its index in the page and among the view's frames. The active pane is set last, once the
// pane it refers to exists.
CPageLayout* MakePage(const CString& strName, const std::vector<PaneShape>& panes, int nActive = 0)
{
    auto* pPage = new CPageLayout;
    pPage->SetName(strName);
    pPage->SetSize(CSize(400, 300));
    for (const PaneShape& pane : panes) {
        auto* pItem = new CPaneItem;
        pItem->SetRect(pane.rect);
        pItem->SetMode(1);
        pItem->SetSyncID(pane.nSyncID);
        pPage->InsertPane(-1, pItem);
    }
    pPage->SetActive(nActive);
    return pPage;
}

class PageViewWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 400);
        ASSERT_NE(m_hParent, nullptr);
    }

    void TearDown() override
    {
        // Destroying the host takes the child view down with it. That comes before the pages are
        // cleared, because the view works on the page set until it is gone.
        DestroyWindow(m_hParent);
        m_pageSet.Clear(TRUE);
        CHeadlessDesktop::TearDown();
    }

    void AddPage(CPageLayout* pPage) { m_pageSet.InsertPage(-1, pPage); }

    // The view over the page set, its current page built.
    CPageViewWnd* Open(CPageViewWnd* pView = nullptr)
    {
        // A test that overrides the view's virtuals passes its own object; otherwise a plain view
        // is made.
        if (pView == nullptr)
            pView = new CPageViewWnd;
        // The page set has to be in place before Create, which fails without one.
        pView->SetPageSet(&m_pageSet);
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1))
            return nullptr;
        // Builds the panes of the current page; pumping then lets posted messages settle before a
        // test looks.
        pView->InitialUpdate();
        PumpUntilIdle();
        return pView;
    }

    // The view over the page set, its panes not built, given an address's
    // query: what the query keeps.
    CString ApplyQuery(CPageViewWnd* pView, const char* pszQuery)
    {
        // ApplyAddressParams edits strQuery in place. It also changes the active page and tab held
        // in the page set, so a test that compares several queries needs fresh pages for each.
        pView->SetPageSet(&m_pageSet);
        CString strQuery = pszQuery;
        EXPECT_TRUE(pView->Create(NULL, NULL, WS_CHILD, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1));
        pView->ApplyAddressParams(strQuery);
        return strQuery;
    }

    // Sent rather than posted, so the view has handled the symbol when this returns and a test can
    // check the tabs without pumping.
    void SendSymbol(CPageViewWnd* pView, LPCTSTR pszSymbol)
    {
        pView->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(pszSymbol), 0);
    }

    HWND m_hParent = nullptr;
    CPageSet m_pageSet;
};

} // namespace
