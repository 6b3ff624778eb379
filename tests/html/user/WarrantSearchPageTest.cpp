// The shipped page 權證搜尋 in the started program: a user pane with its side
// bar beside a quote pane that takes the lists the bar and the page send.
#include "tests/app/StartedProgram.h"

#include "frame/MainFrame.h"
#include "html/user/UserHtmlSinkEx.h"
#include "html/user/UserPaneModeData.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/HtmlExternalLink.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/UserPaneWnd.h"
#include "panes/quote/QuoteGridWnd.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneWnd.h"
#include "quotedata/StockMgr.h"
#include "servers/MsgWnd.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class WarrantSearchPageTest : public CStartedProgram {
protected:
    CUserHtmlSinkEx* OpenPage()
    {
        if (!Start([this] { return IsHomeShown(); }) || MainFrame()->OpenPage("page://[ZUL.RCFILE]\\WarrantSearch", 0) == nullptr)
            return nullptr;
        PumpUntilIdle();
        m_pPane = PaneOfMode<CUserPaneWnd>(13);
        auto* pSink = m_pPane != nullptr ? dynamic_cast<CUserHtmlSinkEx*>(m_pPane->GetHtml()) : nullptr;
        return pSink;
    }
    int PaneWidth() const
    {
        CRect rc;
        CPaneWnd::GetPaneFrameOf(m_pPane)->GetWindowRect(&rc);
        return rc.Width();
    }

    CUserPaneWnd* m_pPane = nullptr;
};

} // namespace

TEST_F(WarrantSearchPageTest, TheSideBarCollapsesToAStripAndSendsTheChosenListsSymbols)
{
    CUserHtmlSinkEx* pSink = OpenPage();
    ASSERT_NE(pSink, nullptr) << ActiveTitle();
    EXPECT_EQ(ActiveTitle(), "權證搜尋");
    EXPECT_NE(pSink->GetLastAddress().Find("/html/warrant/search.htm"), -1) << pSink->GetLastAddress().GetString();
    CUserShortcutBar& bar = pSink->GetBar();
    ASSERT_EQ(bar.GetItemCount(), 2);
    EXPECT_EQ(bar.GetItem(0)->GetCaption(), "權證搜尋");
    EXPECT_EQ(bar.GetItem(1)->GetCaption(), "自選股");
    EXPECT_EQ(bar.GetSelectedItem()->GetID(), CUserHtmlSinkEx::kPageItem);
    EXPECT_TRUE(pSink->GetHtmlCtrl()->IsWindowVisible());
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "html/user-pane-bar");

    const int nWidth = PaneWidth();
    pSink->SendMessage(WM_COMMAND, CUserHtmlSinkEx::kCollapseID, 0);
    PumpUntilIdle();
    CUserPaneModeData* pData = m_pPane->GetUserModeData();
    EXPECT_EQ(pData->GetCollapse(), 1);
    EXPECT_EQ(PaneWidth(), CUserHtmlSinkEx::kStripWidth);
    EXPECT_FALSE(bar.IsWindowVisible());
    EXPECT_EQ(pSink->GetCollapseButton().GetCheck(), 1);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "html/user-pane-collapsed");
    pSink->SendMessage(WM_COMMAND, CUserHtmlSinkEx::kCollapseID, 0);
    PumpUntilIdle();
    EXPECT_EQ(pData->GetCollapse(), 0);
    EXPECT_EQ(PaneWidth(), nWidth);
    EXPECT_TRUE(bar.IsWindowVisible());

    // The print holds the bar's item buttons and the collapse button.
    CRect rcSink;
    pSink->GetClientRect(&rcSink);
    CClientDC screen(pSink);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rcSink.Width(), rcSink.Height()));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    const COLORREF kUnprinted = RGB(1, 2, 3);
    dc.FillSolidRect(&rcSink, kUnprinted);
    pSink->PrintContent(&dc, 1);
    const CRect rcItem = bar.GetItem(0)->GetItemRect();
    // The selected item's face, as the kit's bar paints it.
    EXPECT_EQ(dc.GetPixel(rcItem.left + 2, CUserHtmlSinkEx::kTitleHeight + rcItem.top + 5), RGB(255, 213, 140));
    EXPECT_NE(dc.GetPixel(rcSink.right - 8, 8), kUnprinted);
    dc.SelectObject(pOld);

    // Choosing the lists item is kept with the pane.
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, bar.GetItem(1)->GetItemRect().top + 3));
    EXPECT_EQ(pData->GetActiveItem(), static_cast<int>(CUserHtmlSinkEx::kListItem));
    EXPECT_TRUE(pSink->GetTaskPanel().IsWindowVisible());

    // A list click sends the list's symbols of the type the page takes.
    CXTPTaskPanelGroup* pGroup = pSink->GetTaskPanel().GetAt(0);
    ASSERT_NE(pGroup, nullptr);
    ASSERT_GT(pGroup->GetItemCount(), 0);
    pSink->GetTaskPanel().OnClick(pGroup->GetAt(0));
    PumpUntilIdle();
    // The page takes symbols of type 1, sub-type 2 only, which the
    // market's stock lists do not hold: the text sent is empty.
    EXPECT_EQ(pSink->GetSentSymbols(), "");

    // The page keeps its criteria with the pane.
    EXPECT_TRUE(CallHtmlExternalLink(pSink, "zulext:SetNamedValue?WarrantSearch&kind%3Dcall"));
    EXPECT_EQ(m_pPane->GetUserModeData()->GetWFilterParam(), "kind=call");

    // A login-server notice of another kind leaves the panel as it is.
    BYTE record[128] = {};
    int nKind = 5;
    std::memcpy(record + 72, &nKind, sizeof(nKind));
    const int nItems = pGroup->GetItemCount();
    EXPECT_EQ(pSink->SendMessage(WM_ZUL_LOGINNOTIFY, 3, reinterpret_cast<LPARAM>(record)), 0);
    EXPECT_EQ(pSink->GetTaskPanel().GetAt(0), pGroup);
    EXPECT_EQ(pGroup->GetItemCount(), nItems);
}

TEST(UserHtmlSinkEx, SmallMonitorsGetTheSmallPageTextAndExpandingFitsTheSplitter)
{
    struct {
        int nWidth;
        int nSize;
    } const sizes[] = {{0, 0}, {800, 14}, {1024, 14}, {1025, 0}, {1920, 0}};
    for (const auto& c : sizes)
        EXPECT_EQ(CUserHtmlSinkEx::FontSizeForMonitor(c.nWidth), c.nSize) << c.nWidth;
    EXPECT_EQ(CUserHtmlSinkEx::ExpandedRect(CRect(10, 0, 310, 400), 900), CRect(10, 0, 310, 400));
    EXPECT_EQ(CUserHtmlSinkEx::ExpandedRect(CRect(10, 0, 310, 400), 240), CRect(10, 0, 90, 400));
}

// What the page and the side bar send reaches the page's quote pane: a list of
// symbols is shown, a list without warrants puts the notice over the pane.
TEST_F(WarrantSearchPageTest, TheQuotePaneTakesTheListsThePageAndTheBarSend)
{
    CUserHtmlSinkEx* pSink = OpenPage();
    ASSERT_NE(pSink, nullptr) << ActiveTitle();
    auto* pQuote = PaneOfMode<CQuotePaneWnd>(4);
    ASSERT_NE(pQuote, nullptr);
    CPaneFrame* pFrame = CPaneWnd::GetPaneFrameOf(pQuote);
    CMsgWnd* pNotice = pFrame->GetMessageWnd();
    ASSERT_NE(pNotice, nullptr);
    EXPECT_EQ(pQuote->GetListCaption(), "TW50");

    EXPECT_TRUE(CallHtmlExternalLink(pSink, "zulext:SetSymbolList?2330.TW%2C2317.TW%2C2454.TW"));
    PumpUntilIdle();
    const CListID* pID = pQuote->GetModeData()->GetListID(1);
    ASSERT_NE(pID, nullptr);
    EXPECT_EQ(pID->GetType(), 5);
    EXPECT_EQ(pID->GetID(), "2330.TW,2317.TW,2454.TW");
    EXPECT_EQ(pQuote->GetSymbolRowCount(), 3);
    EXPECT_FALSE(pNotice->IsShown());
    EXPECT_TRUE(pQuote->IsWindowVisible());
    // The grid is laid out for the new rows, not left with the old list's.
    ASSERT_GT(pQuote->GetGridCount(), 0);
    EXPECT_EQ(pQuote->GetGrid(0)->GetRowCount(), 3);

    // The user's lists hold no warrants: the bar sends none, and the pane asks for a list of them.
    CUserShortcutBar& bar = pSink->GetBar();
    bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, bar.GetItem(1)->GetItemRect().top + 3));
    CXTPTaskPanelGroup* pGroup = pSink->GetTaskPanel().GetAt(0);
    ASSERT_NE(pGroup, nullptr);
    ASSERT_GT(pGroup->GetItemCount(), 0);
    pSink->GetTaskPanel().OnClick(pGroup->GetAt(0));
    PumpUntilIdle();
    EXPECT_TRUE(pNotice->IsShown());
    EXPECT_EQ(pNotice->GetMessageText(), "請選擇權證清單");
    EXPECT_FALSE(pQuote->IsWindowVisible());
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "html/warrant-search-no-warrants");

    // The page's clear link: no list at all.
    EXPECT_TRUE(CallHtmlExternalLink(pSink, "zulext:ExtraCallE?%28%E7%84%A1%29"));
    PumpUntilIdle();
    EXPECT_EQ(pNotice->GetMessageText(), "清單中沒有商品");

    EXPECT_TRUE(CallHtmlExternalLink(pSink, "zulext:SetSymbolList?2330.TW%2C2317.TW%2C2454.TW"));
    PumpUntilIdle();
    EXPECT_FALSE(pNotice->IsShown());
    EXPECT_TRUE(pQuote->IsWindowVisible());
    EXPECT_EQ(pQuote->GetSymbolRowCount(), 3);
    SaveWindowPng(MainFrame()->GetSafeHwnd(), "html/warrant-search-underlyings");
}
