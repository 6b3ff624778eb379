/*
 * Runs the news pane and its windows on a headless desktop against a simulated market. Settings go
 * in before the pane is created; clicks, commands and notifications are then sent as window
 * messages, and the tests read the result from the list, the article page, the settings or the
 * painted pixels. SendMessage returns after the window has handled the message, so results can be
 * checked at once, while painting needs the message queue to be pumped. The news bar, the floating
 * message bar and the HTML pages for article and print are tested here too.
 */
#include "panes/news/NewsPaneWnd.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "base/ColorSet.h"
#include "html/MuDockFrame.h"
#include "modesettings/NewsDisplayPage.h"
#include "html/NewsMessageBar.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUI/MUHtmlCtrl.h"
#include "panes/news/NewsBarWnd.h"
#include "panes/news/NewsCage.h"
#include "panes/news/NewsDetailWnd.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsList.h"
#include "panes/news/NewsModeData.h"
#include "panes/news/NewsProviderList.h"
#include "panes/news/NewsTitleListWnd.h"
#include "panes/news/NewsTitleWnd.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/DialogRun.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/WindowTable.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/platform/mfc/HtmlPrintedPage.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <QImage>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Holds its own settings object and hands it to the pane through the override. The tests can
// therefore set values before the window exists and read back what the pane wrote.
class CTestNewsPane : public CNewsPaneWnd {
public:
    CNewsModeData* GetNewsModeData() override { return &m_data; }
    CNewsModeData m_data;
};

NewsNotifyRecord NotifyOf(const CNewsItem& item)
{
    NewsNotifyRecord notify;
    memset(&notify, 0, sizeof(notify));
    memcpy(notify.m_szProvider, item.m_headline.m_szProvider, sizeof(notify.m_szProvider));
    memcpy(notify.m_szDate, item.m_headline.m_szDate, sizeof(notify.m_szDate));
    notify.m_nStart = item.GetSerial();
    notify.m_nCount = 1;
    return notify;
}

// The resource library's texts for one test.
class CResourcePack {
public:
    CResourcePack() : m_hPack(::LoadLibrary("muVersion")) { AfxSetResourceHandle(m_hPack); }
    ~CResourcePack()
    {
        // The resource handle is cleared before the library is freed, so that no text is looked up
        // in an unloaded module.
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
    }
private:
    HMODULE m_hPack;
};

// Sets up what a pane needs around it: a stock hub with its own parent window, the global pointer
// to that hub, and a visible parent window of 600 by 400. Once Create has succeeded, no code here
// deletes the pane; TearDown just destroys its window.
class NewsPaneWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        // The global is set once the hub is ready and before any pane is opened.
        g_pStockMgr = &m_hub;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 600, 400);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        // The pane goes first, while the hub and the global pointer are still there. The hub is
        // then ended before its parent window, and the ZN library after both.
        if (m_pPane != NULL && ::IsWindow(m_pPane->GetSafeHwnd()))
            m_pPane->DestroyWindow();
        DestroyWindow(m_hParent);
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        CHeadlessDesktop::TearDown();
    }

    // The settings are set up before the pane's first update.
    CTestNewsPane* Open(int cy, const std::function<void(CNewsModeData&)>& setup = nullptr)
    {
        // The setup runs on the settings before Create, so the first update already sees them. If
        // Create fails, the object has no window that could take it along and is deleted here.
        m_pPane = new CTestNewsPane;
        if (setup)
            setup(m_pPane->m_data);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, cy), CWnd::FromHandle(m_hParent), 1)) {
            delete m_pPane;
            m_pPane = NULL;
            return NULL;
        }
        m_pPane->InitialUpdate();
        PumpUntilIdle();
        return m_pPane;
    }
    // The article of a pane that shows the list and the article below.
    CNewsDetailWnd* OpenArticle(int cy)
    {
        CTestNewsPane* pPane = Open(cy, [](CNewsModeData& data) {
            data.SetType(2);
            data.m_nShowDetailWnd = 1;
        });
        return pPane != NULL ? pPane->GetDetailWnd() : NULL;
    }
    CNewsTitleListWnd* ListOf(CNewsPaneWnd* pPane)
    {
        CNewsTitleWnd* pTitle = pPane->GetTitleWnd();
        return pTitle != NULL ? pTitle->GetList() : NULL;
    }
    // The pane sized so that the list shows nRows whole rows.
    void FitRows(CNewsPaneWnd* pPane, int nRows)
    {
        // Adds half a row to the height, so the count of whole rows does not hang on an exact
        // boundary: five rows of 20 pixels give 110. The callers switch the title off, which
        // leaves the height to the list.
        const int nHeight = ListOf(pPane)->GetRowHeight();
        pPane->MoveWindow(0, 0, 500, nRows * nHeight + nHeight / 2);
        PumpUntilIdle();
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    HWND m_hParent = nullptr;
    CTestNewsPane* m_pPane = NULL;
};

} // namespace

TEST_F(NewsPaneWndTest, TheListWindowShowsTheChosenProvidersNewestFirst)
{
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) {
        data.m_nFilterProvider = 1;
        CStringArray codes;
        codes.Add("MOPS");
        data.SetProviders(codes);
    });
    ASSERT_NE(pPane, nullptr);
    ASSERT_TRUE(pPane->IsReady());
    CNewsList* pList = pPane->GetNewsList();
    ASSERT_NE(pList, nullptr);
    ASSERT_GT(pList->GetCount(), 1);
    for (int i = 0; i < pList->GetCount(); ++i)
        EXPECT_EQ(pList->GetItem(i)->GetProvider(), "MOPS");
    for (int i = 1; i < pList->GetCount(); ++i)
        EXPECT_GE(pList->GetItem(i - 1)->m_tTime, pList->GetItem(i)->m_tTime);

    CNewsTitleListWnd* pListWnd = ListOf(pPane);
    ASSERT_NE(pListWnd, nullptr);
    EXPECT_EQ(pListWnd->GetColumnCount(), 3);
    // A second initial update must not add the columns again.
    pPane->GetTitleWnd()->InitialUpdate();
    EXPECT_EQ(pListWnd->GetColumnCount(), 3);
    const int nHeight = pListWnd->GetRowHeight();
    const int x = pListWnd->GetColumnRect(2).left + 1;
    // One pixel below the first row lies in row 1. At x = 0 the point is outside the title column,
    // and the hit test answers -1 for the same height.
    EXPECT_EQ(pListWnd->HitTestRow(CPoint(x, nHeight + 1)), 1);
    EXPECT_EQ(pListWnd->HitTestRow(CPoint(0, nHeight + 1)), -1);
    // What the last paint drew is what the mouse hits.
    EXPECT_EQ(pListWnd->HitTestHeadline(CPoint(x, nHeight + 1)), 1);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/news-pane");
    // The caption names the chosen provider.
    CString strCaption;
    pPane->GetTitleWnd()->BuildCaptionText(strCaption);
    CNewsProviderList providers;
    ASSERT_TRUE(m_hub.GetNewsProviders(&providers));
    // Compares two truth values: a provider's name must be in the caption exactly when its code is
    // MOPS.
    for (int i = 0; i < providers.GetProviderCount(); ++i)
        EXPECT_EQ(strCaption.Find(providers.GetProviderName(i)) != -1, providers.GetProviderCode(i) == "MOPS")
            << strCaption.GetString();
}

TEST_F(NewsPaneWndTest, NavigationCommandsMoveSelectionAndViewAsTheTableSays)
{
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) { data.m_nShowTitle = 0; });
    ASSERT_NE(pPane, nullptr);
    FitRows(pPane, 5);
    CNewsTitleListWnd* pList = ListOf(pPane);
    // Five whole rows are visible, and the numbers in the table below are worked out for that.
    ASSERT_EQ(pList->RowFromY(0), 5);
    // With N headlines the last top row is N - 5. At least 25 are needed so that the cases counted
    // from the start and those counted from the end do not run into each other.
    const int N = pPane->GetNewsList()->GetCount();
    ASSERT_GE(N, 25);
    struct Case {
        int nCommand, nSel, nTop, nPos, nWantSel, nWantTop;
    };
    // Commands 1 and 2 move the selection by one and scroll just far enough to show it: from 4 to
    // 5 the top becomes 5 - 4 = 1. Commands 5 and 6 move it by a page of five and put it in the
    // top row where that is possible: from 12 to 7 with top 7. Commands 3, 4, 7 and 8 scroll by a
    // page or a row and leave the selection alone. Command 9 sets the top from nPos, limited to N
    // - 5, and ignores -1. Command 11 goes back to the first row.
    const Case cases[] = {
        {1, 0, 3, 0, 0, 0},
        {1, 4, 2, 0, 3, 2},
        {1, 2, 2, 0, 1, 1},
        {1, 8, 1, 0, 7, 3},
        {1, 1, 4, 0, 0, 0},
        {2, 0, 0, 0, 1, 0},
        {2, 4, 0, 0, 5, 1},
        {2, 10, 2, 0, 11, 7},
        {2, 1, 4, 0, 2, 2},
        {3, 7, 7, 0, 7, 2},
        {3, 0, 3, 0, 0, 0},
        {4, 0, 0, 0, 0, 5},
        {4, 0, N - 7, 0, 0, N - 5},
        {5, 12, 0, 0, 7, 7},
        {5, 3, 2, 0, 0, 0},
        {6, 2, 0, 0, 7, 7},
        {6, N - 3, 0, 0, N - 1, N - 5},
        {7, 0, 3, 0, 0, 2},
        {7, 0, 0, 0, 0, 0},
        {8, 0, 0, 0, 0, 1},
        {8, 0, N - 5, 0, 0, N - 5},
        {9, 0, 0, 4, 0, 4},
        {9, 0, 0, N, 0, N - 5},
        {9, 0, 2, -1, 0, 2},
        {11, 9, 6, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Navigate changes the list's state, so each case sets its own selection and top first.
        pList->SetSelected(c.nSel);
        pList->SetTop(c.nTop);
        pList->Navigate(c.nCommand, c.nPos);
        EXPECT_EQ(pList->GetSelected(), c.nWantSel) << "command " << c.nCommand << " from " << c.nSel << "/" << c.nTop;
        EXPECT_EQ(pList->GetTop(), c.nWantTop) << "command " << c.nCommand << " from " << c.nSel << "/" << c.nTop;
    }
    // New headlines at the head: a scrolled view moves down with its rows.
    pList->SetSelected(0);
    pList->SetTop(3);
    // In these three calls TRUE comes back just when the first row is both selected and on top.
    // Otherwise the top moves down by one, also from 0 when a later row is selected.
    EXPECT_FALSE(pList->Navigate(10, 0));
    EXPECT_EQ(pList->GetTop(), 4);
    pList->SetTop(0);
    EXPECT_TRUE(pList->Navigate(10, 0));
    pList->SetSelected(2);
    EXPECT_FALSE(pList->Navigate(10, 0));
    EXPECT_EQ(pList->GetTop(), 1);
}

TEST_F(NewsPaneWndTest, AResizeKeepsTheListFilledAndTheSelectionInView)
{
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) { data.m_nShowTitle = 0; });
    ASSERT_NE(pPane, nullptr);
    CNewsTitleListWnd* pList = ListOf(pPane);
    const int N = pPane->GetNewsList()->GetCount();
    const int h = pList->GetRowHeight();
    // Two rows from the end, a view of five rows would be partly empty, so the top is pulled back
    // to N - 5.
    pList->SetTop(N - 2);
    pList->FitTopToHeight(500, 5 * h);
    EXPECT_EQ(pList->GetTop(), N - 5);
    pList->SetTop(0);
    // Row 9 lies below a view of five rows that starts at 0. The top becomes 9 - 4 = 5, which puts
    // the selection in the last visible row.
    pList->SetSelected(9);
    pList->FitTopToHeight(500, 5 * h);
    EXPECT_EQ(pList->GetTop(), 5);
}

TEST_F(NewsPaneWndTest, ANewHeadlineLeavesAScrolledListWhereItWas)
{
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) {
        data.m_nShowTitle = 0;
        data.m_nFilterProvider = 1;
        CStringArray codes;
        codes.Add("SIM");
        data.SetProviders(codes);
    });
    ASSERT_NE(pPane, nullptr);
    FitRows(pPane, 4);
    CNewsTitleListWnd* pListWnd = ListOf(pPane);
    CNewsList* pList = pPane->GetNewsList();
    // With four rows visible, more than six headlines are needed for 3 to be a valid top row: 7 -
    // 4 = 3.
    ASSERT_GT(pList->GetCount(), 6);
    pListWnd->Navigate(9, 3);
    ASSERT_EQ(pListWnd->GetTop(), 3);
    // The title is kept as text because the row's index changes when a headline goes in above it.
    const CString strShown = pList->GetItem(3)->GetTitle();

    // Another provider's headline newer than the rows shown comes in once
    // the filter lets every provider through.
    CNewsCage* pCage = m_hub.GetNewsCage();
    const CNewsItem* pNew = NULL;
    for (int i = 0; i < pCage->GetHeadlineCount() && pNew == NULL; ++i) {
        const CNewsItem* pItem = pCage->GetHeadline(i);
        if (pItem->GetProvider() != "SIM" && pItem->m_tTime > pList->GetItem(3)->m_tTime)
            pNew = pItem;
    }
    ASSERT_NE(pNew, nullptr);
    NewsNotifyRecord notify = NotifyOf(*pNew);
    // The filter still names just SIM, so the headline is turned down and the view does not move.
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(pListWnd->GetTop(), 3);
    // Changing the setting does not reload the list. The same notification now passes, goes in
    // above the view, and the top moves from 3 to 4 so that the same headline stays there.
    pPane->m_data.m_nFilterProvider = 0;
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(pListWnd->GetTop(), 4);
    EXPECT_EQ(pList->GetItem(pListWnd->GetTop())->GetTitle(), strShown);
}

TEST_F(NewsPaneWndTest, TooltipsAndHtmlRowsShowDateAndTimeAndAreCut)
{
    CTestNewsPane* pPane = Open(300);
    ASSERT_NE(pPane, nullptr);
    CNewsTitleListWnd* pList = ListOf(pPane);
    CNewsItem* pItem = pPane->GetNewsList()->GetItem(0);
    // The lengths 9 and 7 take in the terminator after eight date digits and six time digits.
    memcpy(pItem->m_headline.m_szDate, "20240105", 9);
    memcpy(pItem->m_headline.m_szTime, "093015", 7);
    memset(pItem->m_headline.m_szTitle, 'A', sizeof(pItem->m_headline.m_szTitle) - 1);
    const CString strTip = pList->BuildToolTipText(0);
    // The tooltip is cut to 79 characters: 12 for date and time and 67 of the title.
    EXPECT_EQ(strTip.GetLength(), 79);
    EXPECT_EQ(strTip.Left(12), "01/05 09:30 ");
    strcpy(pItem->m_headline.m_szTitle, "A&B <i>");
    CString strHtml;
    pList->AppendRowHtml(0, strHtml);
    // The title's special characters are escaped, so server text cannot act as markup in the row.
    EXPECT_EQ(strHtml, "<tr><td>&gt&gt</td><td>01/05</td><td>09:30</td><td>A&amp;B &lt;i&gt;</td></tr>");
    const CString strPrint = pPane->BuildPrintHtml();
    EXPECT_NE(strPrint.Find(strHtml), -1);
    EXPECT_EQ(strPrint.Left(12), "<html><body>");
}

TEST_F(NewsPaneWndTest, TypeTwoShowsTheArticleBelowAndEnterTwiceClosesIt)
{
    CResourcePack pack;
    CTestNewsPane* pPane = Open(400, [](CNewsModeData& data) {
        data.SetType(2);
        data.m_nShowDetailWnd = 1;
    });
    ASSERT_NE(pPane, nullptr);
    ASSERT_EQ(pPane->GetSplitWnd().GetPaneCount(), 2);
    CNewsDetailWnd* pDetail = pPane->GetDetailWnd();
    ASSERT_NE(pDetail, nullptr);
    // The pane opens with the article of the newest headline.
    EXPECT_EQ(pDetail->GetNewsIndex(), 0);
    EXPECT_NE(pDetail->GetPage().Find("<STYLE"), -1);
    CRect rcTitle;
    CRect rcDetail;
    pPane->GetTitleWnd()->GetWindowRect(&rcTitle);
    pDetail->GetWindowRect(&rcDetail);
    EXPECT_LT(rcTitle.top, rcDetail.top);

    // A click on a headline shows its article below, drawn in the page's
    // colours: text that stands out on the page colour, not a white body
    // or text the colour of the page.
    CNewsTitleListWnd* pList = ListOf(pPane);
    const int nRow = pList->GetRowHeight();
    const int x = pList->GetColumnRect(2).left + 4;
    // Half a row below the top of the third row is its middle, so the click falls on headline 2.
    // The x lies in the title column, the one that answers hits.
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 2 * nRow + nRow / 2));
    pList->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, 2 * nRow + nRow / 2));
    EXPECT_EQ(pDetail->GetNewsIndex(), 2);
    EXPECT_NE(pDetail->GetPage().Find(pPane->GetNewsList()->GetItem(2)->GetTitle().Left(4)), -1);
    // The page is laid out apart from the click, so the test waits for it and pumps before it
    // takes the picture.
    pDetail->GetHtml().WaitForDocComplete(2000);
    PumpUntilIdle();
    const QImage body = ZulWindowImage(pDetail->GetHtml().GetSafeHwnd());
    ASSERT_FALSE(body.isNull());
    const CString strStyle = pDetail->BuildStyle();
    const int nAt = strStyle.Find("BODY{BACKGROUND:#");
    ASSERT_NE(nAt, -1);
    // The marker is 17 characters long, and the six hex digits after it are the page colour as
    // RRGGBB, the order a QRgb uses.
    const QRgb page = std::stoul(std::string(strStyle.Mid(nAt + 17, 6).GetString()), nullptr, 16);
    // The text area, without the scroll bars.
    const int cx = body.width() - 20;
    const int cy = body.height() - 20;
    int nPage = 0;
    int nInk = 0;
    for (int py = 0; py < cy; ++py)
        for (int px = 0; px < cx; ++px) {
            // The alpha byte is masked off, because the colour parsed from the style has none and
            // would not compare equal.
            const QRgb pixel = body.pixel(px, py) & 0xFFFFFF;
            nPage += pixel == page;
            // Counts a pixel as ink when its grey value is more than 80 away from the page's.
            // Together with the page count this fails for a body in another colour as well as for
            // text that cannot be seen.
            nInk += std::abs(qGray(pixel) - qGray(page)) > 80;
        }
    EXPECT_GT(nPage, cx * cy / 2);
    EXPECT_GT(nInk, 200);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/news-article");

    // A selection that moves shows its headline.
    pList->Navigate(2, 0);
    EXPECT_EQ(pDetail->GetNewsIndex(), 3);

    // Enter on the shown headline closes the article, a second opens it.
    CNewsTitleWnd* pTitle = pPane->GetTitleWnd();
    // The first call shows article 4, the second finds it shown already and closes it, the third
    // opens it again. Closing does away with the article window, so from here on it is fetched
    // from the pane each time instead of through pDetail.
    pTitle->OpenSelected(4);
    EXPECT_EQ(pPane->GetDetailWnd()->GetNewsIndex(), 4);
    pTitle->OpenSelected(4);
    EXPECT_EQ(pPane->GetSplitWnd().GetPaneCount(), 1);
    EXPECT_EQ(pPane->m_data.m_nShowDetailWnd, 0);
    pTitle->OpenSelected(4);
    EXPECT_EQ(pPane->GetSplitWnd().GetPaneCount(), 2);

    // Escape in the article hands the focus to the list.
    pPane->GetDetailWnd()->GetHtml().SetFocus();
    // The key message is built by hand and given to PreTranslateMessage, where the view handles
    // Escape before any dispatch. TRUE means it was used up there.
    MSG msg = {pPane->GetDetailWnd()->GetHtml().GetSafeHwnd(), WM_KEYDOWN, VK_ESCAPE, 0, 0, {0, 0}};
    EXPECT_TRUE(pPane->GetDetailWnd()->GetHtml().PreTranslateMessage(&msg));
    EXPECT_EQ(CWnd::GetFocus(), pPane->GetTitleWnd());

    // A revised article is built again; the close button folds the article.
    const CNewsItem* pShown = pPane->GetNewsList()->GetItem(pPane->GetDetailWnd()->GetNewsIndex());
    ASSERT_NE(pShown, nullptr);
    NewsNotifyRecord notify = NotifyOf(*pShown);
    // The page is emptied first, so the notification has something to rebuild. The two searches
    // then require a body that is present and not empty.
    pPane->GetDetailWnd()->ClearNews();
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 20, reinterpret_cast<LPARAM>(&notify));
    EXPECT_NE(pPane->GetDetailWnd()->GetPage().Find("<body>"), -1);
    EXPECT_EQ(pPane->GetDetailWnd()->GetPage().Find("<body></body>"), -1);
    pPane->GetDetailWnd()->SendMessage(WM_COMMAND, CNewsDetailWnd::CLOSE_ID, 0);
    EXPECT_EQ(pPane->GetSplitWnd().GetPaneCount(), 1);
    EXPECT_EQ(pPane->GetDetailWnd(), nullptr);
}

TEST_F(NewsPaneWndTest, ChangedUserListsAreReadAgainInPlaceAndTheHeadlinesFollowThem)
{
    // Two symbols with news of their own.
    CNewsList* pAll = NULL;
    ASSERT_TRUE(m_hub.CreateNewsTitleListObj(&pAll));
    ASSERT_TRUE(pAll->Load(NULL, CStringArray(), CStringArray(), "", "", -1));
    auto firstOf = [](const CNewsItem* pItem) {
        const int nComma = pItem->m_strSymbols.Find(',');
        return nComma < 0 ? pItem->m_strSymbols : pItem->m_strSymbols.Left(nComma);
    };
    const CString strA = firstOf(pAll->GetItem(0));
    CString strB;
    // Looks for a headline that does not carry the first symbol and takes its first symbol as the
    // second. A list filtered by one of them can then be told from a list filtered by the other.
    for (int i = 1; i < pAll->GetCount() && strB.IsEmpty(); ++i)
        if (!pAll->GetItem(i)->m_strSymbols.IsEmpty() && ("," + pAll->GetItem(i)->m_strSymbols + ",").Find("," + strA + ",") < 0)
            strB = firstOf(pAll->GetItem(i));
    // The list object is given back with Release; the two symbols are strings of their own and
    // stay valid.
    pAll->Release();
    ASSERT_FALSE(strA.IsEmpty());
    ASSERT_FALSE(strB.IsEmpty());

    CMUSymbolListMgr* pMgr = m_hub.GetSymbolListMgr();
    ASSERT_TRUE(pMgr->AddSymbolList("NW1", 1, "News watch", strA, FALSE));
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) {
        data.m_nFilterSymbol = 1;
        data.SetListID(CListID(1, "NW1"));
    });
    ASSERT_NE(pPane, nullptr);
    CStockList* pStock = pPane->GetStockList();
    ASSERT_NE(pStock, nullptr);
    // Commas around both texts make this a match of whole symbols, not of parts.
    auto shows = [&](const CString& strCode) {
        for (int i = 0; i < pPane->GetNewsList()->GetCount(); ++i)
            if (("," + pPane->GetNewsList()->GetItem(i)->m_strSymbols + ",").Find("," + strCode + ",") >= 0)
                return true;
        return false;
    };
    ASSERT_TRUE(shows(strA));
    ASSERT_FALSE(shows(strB));
    // Builds a login server record with the command number at the place the pane reads it from.
    // The 8 bytes past the offset leave room for the int.
    auto notice = [&](int nCommand) {
        std::vector<BYTE> record(MUS_NOTIFY_CMD_CODE_OFFSET + 8, 0);
        memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCommand, sizeof(nCommand));
        pPane->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    };

    // Adding a list under the same ID and name replaces its symbols, here the first by the second.
    // The pane does not notice until it is told.
    ASSERT_TRUE(pMgr->AddSymbolList("NW1", 1, "News watch", strB, FALSE));
    notice(5);
    EXPECT_TRUE(shows(strA)) << "another command of the login server changes nothing";
    // Command 4 makes the pane read the list again and filter the headlines anew. The unchanged
    // pointer shows that the stock list object itself was kept.
    notice(4);
    EXPECT_EQ(pPane->GetStockList(), pStock) << "the list is read again, not made anew";
    EXPECT_TRUE(shows(strB));
    EXPECT_FALSE(shows(strA));
    ASSERT_TRUE(pMgr->AddSymbolList("NW1", 1, "News watch", strA, FALSE));
    // This notification, sent without a record, leads to the same reading in place.
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 13, 0);
    EXPECT_EQ(pPane->GetStockList(), pStock);
    EXPECT_TRUE(shows(strA));

    // Renamed, it is another list: the pane makes its list again.
    ASSERT_TRUE(pMgr->AddSymbolList("NW1", 1, "Renamed", strB, FALSE));
    notice(4);
    // The old pointer is not compared or used any more, since the pane has made another list
    // object.
    ASSERT_NE(pPane->GetStockList(), nullptr);
    EXPECT_EQ(pPane->GetStockList()->GetName(), "Renamed");
    EXPECT_TRUE(shows(strB));
    EXPECT_EQ(pPane->m_data.GetListID(1)->GetID(), "NW1");
}

TEST_F(NewsPaneWndTest, TheSettingsSheetTurnsAListPaneIntoListAndArticleAndBack)
{
    CResourcePack pack;
    CTestNewsPane* pPane = Open(400);
    ASSERT_NE(pPane, nullptr);
    ASSERT_EQ(pPane->GetSplitWnd().GetPaneCount(), 1);
    // Opens the settings sheet, picks a layout in it and closes it with the given button. The
    // command does not return until the sheet is closed, so the second function works on the sheet
    // in the meantime.
    auto choose = [&](int nLayout, INT_PTR nButton) {
        zultest::CDialogRun run;
        run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                ASSERT_NE(::GetDlgItem(hPage, nLayout), nullptr);
                // BM_SETCHECK changes a button without telling its parent, so the three buttons
                // are set by hand and the page is then sent the click it would have got.
                for (int nID : {CNewsDisplayPage::LIST_ONLY_ID, CNewsDisplayPage::LIST_AND_ARTICLE_ID,
                         CNewsDisplayPage::TICKER_ID})
                    ::SendMessage(::GetDlgItem(hPage, nID), BM_SETCHECK, nID == nLayout ? BST_CHECKED : BST_UNCHECKED, 0);
                ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nLayout, BN_CLICKED), 0);
                // The speed control can be used just while the ticker layout is chosen.
                EXPECT_EQ(::IsWindowEnabled(::GetDlgItem(hPage, CNewsDisplayPage::SPEED_ID)) != FALSE,
                    nLayout == CNewsDisplayPage::TICKER_ID);
                ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        EXPECT_EQ(run.m_nDialogs, 1);
    };
    // Cancel must leave the pane's type at 1 although another layout was picked in the sheet.
    choose(CNewsDisplayPage::LIST_AND_ARTICLE_ID, IDCANCEL);
    EXPECT_EQ(pPane->m_data.GetType(), 1);
    choose(CNewsDisplayPage::LIST_AND_ARTICLE_ID, IDOK);
    EXPECT_EQ(pPane->m_data.GetType(), 2);
    EXPECT_EQ(pPane->m_data.m_nShowDetailWnd, 1);
    ASSERT_EQ(pPane->GetSplitWnd().GetPaneCount(), 2);
    ASSERT_NE(pPane->GetDetailWnd(), nullptr);
    EXPECT_GE(pPane->GetDetailWnd()->GetNewsIndex(), 0);
    // The three layouts are stored as types: 1 for the list alone, 2 for list and article, 3 for
    // the ticker.
    choose(CNewsDisplayPage::TICKER_ID, IDOK);
    EXPECT_EQ(pPane->m_data.GetType(), 3);
    EXPECT_TRUE(pPane->GetTicker().IsWindowVisible());
    choose(CNewsDisplayPage::LIST_ONLY_ID, IDOK);
    EXPECT_EQ(pPane->m_data.GetType(), 1);
    EXPECT_EQ(pPane->GetSplitWnd().GetPaneCount(), 1);
}

TEST_F(NewsPaneWndTest, TheSplitterWritesTheRatioAndFoldsAPaneDroppedAtAnEdge)
{
    CTestNewsPane* pPane = Open(400, [](CNewsModeData& data) {
        data.SetType(2);
        data.m_nShowDetailWnd = 1;
    });
    ASSERT_NE(pPane, nullptr);
    CNewsSplitWnd& split = pPane->GetSplitWnd();
    ASSERT_EQ(split.GetPaneCount(), 2);
    // Presses in the middle of the bar between the panes, moves and releases at yTo. The bar's
    // place is read afresh on each call because the last drag has moved it.
    auto drag = [&](int yTo) {
        const CRect rcTop = split.GetArea().GetPaneRect(0);
        const int yBar = rcTop.bottom + split.GetArea().GetBar() / 2;
        split.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yBar));
        split.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, yTo));
        split.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(100, yTo));
    };
    drag(250);
    EXPECT_EQ(pPane->m_data.GetType(), 2);
    int nTop = 0;
    int nDown = 0;
    // The stored ratio is simply the two pane heights in pixels.
    pPane->m_data.GetSplitRatio(nTop, nDown);
    EXPECT_EQ(nTop, split.GetArea().GetPaneRect(0).Height());
    EXPECT_EQ(nDown, split.GetArea().GetPaneRect(1).Height());
    EXPECT_GT(nTop, nDown);
    // Above the upper edge the list pane is folded away. The article alone remains, which is type
    // 4.
    drag(-5);
    EXPECT_EQ(split.GetPaneCount(), 1);
    EXPECT_EQ(pPane->m_data.GetType(), 4);
    EXPECT_NE(dynamic_cast<CNewsDetailWnd*>(split.GetPane(0)), nullptr);
    // Setting the type does not touch the windows; SetShowDetailWnd builds the two panes again
    // from it.
    pPane->m_data.SetType(2);
    pPane->SetShowDetailWnd(TRUE);
    ASSERT_EQ(split.GetPaneCount(), 2);
    EXPECT_NE(dynamic_cast<CNewsTitleWnd*>(split.GetPane(0)), nullptr);
    // The pane is 400 high, so 420 is past its lower edge. This time the article folds and the
    // type becomes 1.
    drag(420);
    EXPECT_EQ(split.GetPaneCount(), 1);
    EXPECT_EQ(pPane->m_data.GetType(), 1);
}

TEST_F(NewsPaneWndTest, TypeThreeRunsTheTickerAndTheSpeedCommandsOnlyThere)
{
    CTestNewsPane* pPane = Open(100, [](CNewsModeData& data) { data.SetType(3); });
    ASSERT_NE(pPane, nullptr);
    EXPECT_TRUE(pPane->GetTicker().IsWindowVisible());
    EXPECT_FALSE(pPane->GetSplitWnd().IsWindowVisible());
    EXPECT_FALSE(pPane->GetTicker().IsPaused());
    EXPECT_EQ(pPane->GetTicker().GetRunState(), 1);
    EXPECT_GT(pPane->GetTicker().GetQueue().GetHistoryCount(), 0);
    // The list's headlines the bar holds already do not join it again.
    const int nQueued = pPane->GetTicker().GetQueue().GetQueueCount();
    pPane->GetTicker().AddNews(pPane->GetNewsList());
    EXPECT_EQ(pPane->GetTicker().GetQueue().GetQueueCount(), nQueued);
    // Forty steps of 20 milliseconds let the ticker run for about 0.8 seconds of real time before
    // its picture is saved.
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        PumpUntilIdle();
    }
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/index/news-marquee");
    pPane->SendMessage(WM_COMMAND, 9054, 0);
    EXPECT_EQ(pPane->m_data.GetSpeed(), 3);
    // The type is changed in the settings alone, so the pane has to be told to apply it and to
    // look at the ticker's pause again. The hidden ticker must then stand still.
    pPane->m_data.SetType(1);
    pPane->ApplyType(&pPane->m_data);
    pPane->UpdateTickerPause();
    EXPECT_TRUE(pPane->GetTicker().IsPaused());
    EXPECT_TRUE(pPane->GetSplitWnd().IsWindowVisible());
}

TEST_F(NewsPaneWndTest, AHeadlineBelowTheShownArticleLeavesTheArticleViewUnpainted)
{
    CTestNewsPane* pPane = Open(300, [](CNewsModeData& data) {
        data.SetType(2);
        data.m_nShowDetailWnd = 1;
        data.m_nFilterProvider = 1;
        CStringArray codes;
        codes.Add("SIM");
        data.SetProviders(codes);
    });
    ASSERT_NE(pPane, nullptr);
    CNewsDetailWnd* pDetail = pPane->GetDetailWnd();
    ASSERT_NE(pDetail, nullptr);
    CNewsList* pList = pPane->GetNewsList();
    ASSERT_GT(pList->GetCount(), 2);
    ASSERT_EQ(ListOf(pPane)->GetTop(), 0);
    // Title and page are copied before anything arrives, as the values to compare with later.
    const CString strShown = pList->GetItem(0)->GetTitle();
    const CString strPage = pDetail->GetPage();

    // Other providers' headlines, one older than the shown article and one newer.
    CNewsCage* pCage = m_hub.GetNewsCage();
    const CNewsItem* pOlder = NULL;
    const CNewsItem* pNewer = NULL;
    // The cage runs from newest to oldest. The first match for pNewer is therefore the newest
    // headline of all other providers, which is why it must land in row 0 later on.
    for (int i = 0; i < pCage->GetHeadlineCount(); ++i) {
        const CNewsItem* pItem = pCage->GetHeadline(i);
        if (pItem->GetProvider() == "SIM")
            continue;
        if (pOlder == NULL && pItem->m_tTime < pList->GetItem(0)->m_tTime)
            pOlder = pItem;
        if (pNewer == NULL && pItem->m_tTime > pList->GetItem(0)->m_tTime)
            pNewer = pItem;
    }
    ASSERT_NE(pOlder, nullptr);
    ASSERT_NE(pNewer, nullptr);
    pPane->m_data.m_nFilterProvider = 0;
    // Paints that are still waiting are finished first, so that an update region found later can
    // come just from the notification.
    PumpUntilIdle();

    NewsNotifyRecord older = NotifyOf(*pOlder);
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&older));
    ASSERT_NE(pList->FindHeadline(&pOlder->m_headline), -1);
    // There must be no pumping between the notification and this check: painting would empty the
    // update region and hide a needless repaint.
    EXPECT_FALSE(::GetUpdateRect(pDetail->GetSafeHwnd(), NULL, FALSE));
    EXPECT_FALSE(::GetUpdateRect(pDetail->GetHtml().GetSafeHwnd(), NULL, FALSE));
    EXPECT_EQ(pDetail->GetPage(), strPage);
    EXPECT_EQ(pList->GetItem(pDetail->GetNewsIndex())->GetTitle(), strShown);

    // A newer one at the top is the newest article, which the view follows.
    NewsNotifyRecord newer = NotifyOf(*pNewer);
    // The view stands at the top, so the newer headline becomes row 0 and the article changes to
    // it.
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&newer));
    ASSERT_EQ(pList->FindHeadline(&pNewer->m_headline), 0);
    EXPECT_EQ(pDetail->GetNewsIndex(), 0);
    EXPECT_NE(pDetail->GetPage(), strPage);
}

TEST_F(NewsPaneWndTest, APageWithoutHeightPrintsOnePage)
{
    CTestNewsPane* pPane = Open(300);
    ASSERT_NE(pPane, nullptr);
    // A page height of 0 gives one page, and so does a 0 as the sixth argument. With 800 and 1 the
    // same list needs at least two.
    EXPECT_EQ(pPane->CalcPrintPages(1, 0, 0, 600, 0, 3, NULL), 1);
    EXPECT_EQ(pPane->CalcPrintPages(1, 0, 0, 600, 800, 0, NULL), 1);
    EXPECT_GE(pPane->CalcPrintPages(1, 0, 0, 600, 800, 1, NULL), 2);
}

TEST_F(NewsPaneWndTest, TheArticlePrintsTheWholeDocumentNotTheScrolledPart)
{
    CNewsDetailWnd* pDetail = OpenArticle(240);
    ASSERT_NE(pDetail, nullptr);
    CRect rcView;
    pDetail->GetHtml().GetClientRect(&rcView);
    long nDocHeight = 0;
    ASSERT_TRUE(pDetail->GetHtml().GetHtmlDocHeight(&nDocHeight));
    // The pane is just 240 high, so the document is taller than its view. Without that the test
    // could not tell the whole document from the visible part.
    ASSERT_GT(nDocHeight, rcView.Height()) << "the article runs past the view";
    CRect rcBefore;
    pDetail->GetWindowRect(&rcBefore);

    CRect rc;
    // Measures the article for print and makes the picture of it. The window may change its size
    // on the way but must have its old rectangle afterwards, and the page must not be left
    // scrolled.
    pDetail->CalcPrintSize(rc);
    EXPECT_EQ(rc.Height(), nDocHeight + 16);
    CRect rcAfter;
    pDetail->GetWindowRect(&rcAfter);
    EXPECT_EQ(rcAfter, rcBefore) << "the window gets its size back";
    EXPECT_GE(pDetail->GetViewImageSize().cy, nDocHeight) << "the picture holds the whole document";
    EXPECT_EQ(pDetail->GetHtml().GetScrollOffset(), CPoint(0, 0));

    CClientDC screen(pDetail);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    // The bitmap is made to match the screen, because a new memory context holds a one-pixel
    // monochrome bitmap and would give a monochrome one.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, rc.Width(), rc.Height() + 40));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    pDetail->PrintTo(&dc, 1);
    // The old bitmap goes back in before the new one is destroyed; a bitmap cannot be deleted
    // while it is selected into a context.
    dc.SelectObject(pOld);

    // Another article makes the picture stale.
    pDetail->ShowNews(1);
    EXPECT_EQ(pDetail->GetViewImageSize(), CSize(0, 0));
}

// The picture a tall article prints holds its start: one of the whole page
// would take gigabytes.
TEST_F(NewsPaneWndTest, ATallArticlePrintsAPictureOfItsStart)
{
    CNewsDetailWnd* pDetail = OpenArticle(240);
    ASSERT_NE(pDetail, nullptr);
    std::string strPage;
    // 85 paragraphs with a top margin of 100000 pixels make a document of about 8.5 million pixels
    // from very little text.
    for (int i = 0; i < 85; ++i)
        strPage += "<p style=\"margin-top:100000px\">x</p>";
    pDetail->GetHtml().SetHTML(strPage.c_str(), TRUE, NULL);
    long nDocHeight = 0;
    ASSERT_TRUE(pDetail->GetHtml().GetHtmlDocHeight(&nDocHeight));
    ASSERT_GT(nDocHeight, CNewsDetailWnd::kPrintPictureLimit);
    CRect rc;
    pDetail->CalcPrintSize(rc);
    // The height for print is the limit plus the same 16 that the shorter article gets on top of
    // its document height.
    EXPECT_EQ(rc.Height(), CNewsDetailWnd::kPrintPictureLimit + 16);
    EXPECT_GT(pDetail->GetViewImageSize().cy, 0);
    EXPECT_LE(pDetail->GetViewImageSize().cy, CNewsDetailWnd::kPrintPictureLimit);
}

TEST_F(NewsPaneWndTest, TheHtmlPrintPutsTheHeaderAndFooterOnEveryPage)
{
    CResourcePack pack;
    CTestNewsPane* pPane = Open(400, [](CNewsModeData& data) {
        data.SetType(2);
        data.m_nShowDetailWnd = 1;
    });
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetDetailWnd(), nullptr);
    CNewsItem* pItem = pPane->GetNewsList()->GetItem(pPane->GetDetailWnd()->GetNewsIndex());
    ASSERT_NE(pItem, nullptr);
    // The title has markup characters and blanks at its end. In the print page it must appear
    // escaped and without the blanks.
    strcpy(pItem->m_headline.m_szTitle, "R&D <b>   ");
    CString strRows;
    // The rows are taken after the title was changed, so they must match what the print page
    // holds.
    pPane->GetTitleWnd()->AppendRowsHtml(strRows);
    ASSERT_FALSE(strRows.IsEmpty());

    CMUHtmlCtrl html;
    ASSERT_TRUE(pPane->PreparePrintCtrl(html));
    const CString strPage = html.GetHTML();
    EXPECT_EQ(strPage.Find("<html><body><Table border = 0>"), 0);
    EXPECT_NE(strPage.Find("<Table width = 100% border = 0>" + strRows + "</Table>"), -1);
    EXPECT_NE(strPage.Find("<Table width = 100% border = 1><tr><td><tr><td>R&amp;D &lt;b&gt;</td></tr>"), -1);
    EXPECT_EQ(strPage.Find(LoadResString(47023)), -1) << "the footer is the print's, not the document's";

    // The header and footer stand on every page, the footer counting them.
    const CSize sizePage(620, 320);
    // The bands compared as header and footer are 320 / 16 = 20 pixels high, at the top and the
    // bottom of each page.
    const int nBand = sizePage.cy / 16;
    const int nPages = html.GetPrintPageCount(sizePage);
    // With one page the first and the last footer would be the same picture, and the last check
    // could not hold.
    ASSERT_GE(nPages, 2) << html.GetDocWidth() << "x" << html.GetDocHeight();
    std::vector<std::vector<COLORREF>> headers;
    std::vector<std::vector<COLORREF>> footers;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        const CHtmlPrintedPage page(html, sizePage, nPage, nPages);
        headers.push_back(page.Rows(0, nBand));
        footers.push_back(page.Rows(sizePage.cy - nBand, sizePage.cy));
        EXPECT_GT(CHtmlPrintedPage::Count(headers.back(), IsDarkPixel), 0) << "page " << nPage;
        EXPECT_GT(CHtmlPrintedPage::Count(footers.back(), IsDarkPixel), 0) << "page " << nPage;
    }
    html.DestroyWindow();
    // The header is the same on the first and the last page. The footer contains the page number,
    // so there it has to differ.
    EXPECT_EQ(headers.front(), headers.back());
    EXPECT_NE(footers.front(), footers.back());
}

TEST(NewsDetailPage, TheArticleBodyFormsAndTheServerTextIsNeverExpanded)
{
    const CString strStyle = "<STYLE>s</STYLE>";
    // Plain text is put into a paragraph, while a body that is a paragraph already is not wrapped
    // a second time, as the next check shows.
    EXPECT_EQ(CNewsDetailWnd::ComposePage(strStyle, "L", "body"),
        "<html><head><STYLE>s</STYLE></head><body>L <P>body</P></body></html>");
    EXPECT_EQ(CNewsDetailWnd::ComposePage(strStyle, "L", "<P>one</P>"),
        "<html><head><STYLE>s</STYLE></head><body>L <P>one</P></body></html>");
    EXPECT_EQ(CNewsDetailWnd::ComposePage(strStyle, "", "body"),
        "<html><head><STYLE>s</STYLE></head><body> body</body></html>");
    // A body with this DIV gets no style in the head, though the paragraph is still put around it.
    EXPECT_EQ(CNewsDetailWnd::ComposePage(strStyle, "L", "<DIV id=z-vrn>x</DIV>"),
        "<html><head></head><body>L <P><DIV id=z-vrn>x</DIV></P></body></html>");
    // A body that holds just a blank paragraph counts as empty, and its filler does not reach the
    // page.
    const CString strEmpty = CNewsDetailWnd::ComposePage(strStyle, "", "  <P>&nbsp;</P> ");
    EXPECT_EQ(strEmpty.Find("&nbsp;"), -1);
    // Text in square brackets that looks like a placeholder must come through unchanged when it is
    // part of the article.
    EXPECT_NE(CNewsDetailWnd::ComposePage("", "", "[ZUL.ZNKEY] [ZUL.MUS]").Find("[ZUL.ZNKEY] [ZUL.MUS]"), -1);
}

TEST_F(NewsPaneWndTest, TheMailAttachmentIsPrivateAndOutlivesTheHandOver)
{
    zultest::CTempFolder folder;
    const std::string strScript = folder.File("xdg-email");
    std::ofstream(strScript) << "#!/bin/sh\nwhile [ $# -gt 0 ]; do if [ \"$1\" = --attach ]; then "
                                "/usr/bin/stat -c %a \"$2\" > \"$0.mode.tmp\"; /bin/mv \"$0.mode.tmp\" \"$0.mode\"; "
                                "fi; shift; done\n";
    chmod(strScript.c_str(), 0700);
    // The old values are copied into strings, because setenv may make the pointer from getenv
    // invalid.
    const std::string strOldPath = getenv("PATH") != nullptr ? getenv("PATH") : "";
    const char* pszRuntime = getenv("XDG_RUNTIME_DIR");
    const std::string strOldRuntime = pszRuntime != nullptr ? pszRuntime : "";
    setenv("PATH", folder.Path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.Path().c_str(), 1);
    CTestNewsPane* pPane = Open(400, [](CNewsModeData& data) {
        data.SetType(2);
        data.m_nShowDetailWnd = 1;
    });
    ASSERT_NE(pPane, nullptr);
    CNewsDetailWnd* pDetail = pPane->GetDetailWnd();
    ASSERT_NE(pDetail, nullptr);
    pDetail->SendByMail();
    std::string strMode;
    // The mail program runs on its own time, so the test looks for its result up to 500 times at
    // 10 millisecond intervals, about five seconds.
    for (int i = 0; i < 500 && strMode.empty(); ++i) {
        std::ifstream(folder.File("xdg-email.mode")) >> strMode;
        if (strMode.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The environment is put back before the checks. A variable that was not set before is removed
    // again instead of being left empty.
    setenv("PATH", strOldPath.c_str(), 1);
    if (pszRuntime != nullptr)
        setenv("XDG_RUNTIME_DIR", strOldRuntime.c_str(), 1);
    else
        unsetenv("XDG_RUNTIME_DIR");
    // Mode 600 lets just the owner read and write the attachment.
    EXPECT_EQ(strMode, "600");
    const CString strPath = pDetail->GetMailFile().GetPathName();
    EXPECT_EQ(strPath.Find("/tmp/test.htm"), -1);
    struct stat st;
    // The file must still be there after the mail program was started, since that program may open
    // it later. It goes when the pane does.
    EXPECT_EQ(stat(strPath, &st), 0) << strPath.GetString();
    pPane->DestroyWindow();
    // The pane is already destroyed, so the pointer is cleared to keep TearDown away from it.
    m_pPane = NULL;
    EXPECT_NE(stat(strPath, &st), 0);
}

TEST_F(NewsPaneWndTest, TheNewsBarKeepsTheTenNewestAndAScrolledViewStays)
{
    CNewsBarWnd bar;
    ASSERT_TRUE(bar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 500, 60), CWnd::FromHandle(m_hParent), 9230));
    EXPECT_EQ(bar.GetNewsList(), nullptr);
    // Reloading twice must not add the columns twice; there are still three afterwards.
    bar.Reload();
    bar.Reload();
    ASSERT_NE(bar.GetNewsList(), nullptr);
    EXPECT_EQ(bar.GetTitleWnd().GetList().GetColumnCount(), 3);
    ASSERT_GT(m_hub.GetNewsCage()->GetHeadlineCount(), 10);
    EXPECT_EQ(bar.GetNewsList()->GetCount(), CNewsBarWnd::MAX_HEADLINES);
    const int nRow = bar.GetTitleWnd().GetList().GetRowHeight();
    // Asking for no rows gives the height of three, while other numbers are taken as they are.
    EXPECT_EQ(bar.GetHeightForRows(0), 3 * nRow);
    EXPECT_EQ(bar.GetHeightForRows(5), 5 * nRow);
    PumpUntilIdle();
    SaveWindowPng(bar.GetSafeHwnd(), "html/news-bar");

    CNewsBarModeData settings;
    settings.SetFilterProvider(1);
    CStringArray codes;
    codes.Add("CNA");
    settings.SetProviders(codes);
    // The new settings take effect on the list with ReloadList, not with SetSettings alone.
    bar.SetSettings(&settings);
    bar.ReloadList();
    ASSERT_GT(bar.GetNewsList()->GetCount(), 0);
    for (int i = 0; i < bar.GetNewsList()->GetCount(); ++i)
        EXPECT_EQ(bar.GetNewsList()->GetItem(i)->GetProvider(), "CNA");

    // Another provider's news leaves the bar as it is.
    CNewsCage* pCage = m_hub.GetNewsCage();
    const CNewsItem* pOther = NULL;
    for (int i = 0; i < pCage->GetHeadlineCount() && pOther == NULL; ++i)
        if (pCage->GetHeadline(i)->GetProvider() == "SIM")
            pOther = pCage->GetHeadline(i);
    ASSERT_NE(pOther, nullptr);
    NewsNotifyRecord notify = NotifyOf(*pOther);
    const CString strFirst = bar.GetNewsList()->GetItem(0)->GetTitle();
    bar.SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&notify));
    EXPECT_EQ(bar.GetNewsList()->GetItem(0)->GetTitle(), strFirst);

    // A scrolled bar keeps its rows when a newer headline of its own comes.
    settings.SetFilterProvider(0);
    bar.SetSettings(&settings);
    bar.ReloadList();
    CNewsList* pList = bar.GetNewsList();
    const CNewsItem* pNewer = NULL;
    // Looks for a headline that the bar does not hold and that is newer than its third row. If the
    // bar holds all of those already, there is none and the check below is passed over.
    for (int i = 0; i < pCage->GetHeadlineCount() && pNewer == NULL; ++i)
        if (pList->FindHeadline(&pCage->GetHeadline(i)->m_headline) < 0
            && pCage->GetHeadline(i)->m_tTime > pList->GetItem(2)->m_tTime)
            pNewer = pCage->GetHeadline(i);
    if (pNewer != NULL) {
        bar.GetTitleWnd().GetList().Navigate(9, 2);
        ASSERT_EQ(bar.GetTop(), 2);
        const CString strShown = pList->GetItem(2)->GetTitle();
        NewsNotifyRecord newer = NotifyOf(*pNewer);
        bar.SendMessage(WM_ZUL_QUOTEDATA, 18, reinterpret_cast<LPARAM>(&newer));
        EXPECT_EQ(pList->GetItem(bar.GetTop())->GetTitle(), strShown);
    }
    // The local bar closes its window while the hub and the parent window still exist.
    bar.DestroyWindow();
}

TEST_F(NewsPaneWndTest, AClickInAListPaneFloatsTheMessageBarWithTheArticleAndItsSymbols)
{
    CResourcePack pack;
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CNewsMessageBar* pBar = pFrame->GetNewsPopup();
    ASSERT_NE(pBar, nullptr);
    CTestNewsPane* pPane = Open(300);
    ASSERT_NE(pPane, nullptr);
    CNewsTitleListWnd* pList = ListOf(pPane);
    // A headline with a symbol the hub knows.
    int nRow = -1;
    // RowFromY(0) gives the number of visible rows, so the headline found here can be clicked
    // without scrolling.
    for (int i = 0; i < pList->RowFromY(0) && nRow < 0; ++i)
        if (!BuildNewsSymbolLinks(pPane->GetNewsList()->GetItem(i)->m_strSymbols).IsEmpty())
            nRow = i;
    ASSERT_GE(nRow, 0);
    const int y = nRow * pList->GetRowHeight() + pList->GetRowHeight() / 2;
    const int x = pList->GetColumnRect(2).left + 4;
    pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    pList->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    PumpUntilIdle();
    ASSERT_NE(pBar->GetDockFrame(), nullptr);
    EXPECT_TRUE(pBar->GetDockFrame()->IsWindowVisible());
    const CString strPage = pBar->GetPage();
    CString strCaption;
    pBar->GetDockFrame()->GetWindowText(strCaption);
    EXPECT_NE(strCaption.Find(pPane->GetNewsList()->GetItem(nRow)->GetTitle().Trim()), -1) << strCaption.GetString();
    EXPECT_NE(strPage.Find(LoadResString(62635) + "<a href=KWEvent>"), -1) << strPage.GetString();
    // The control must show exactly the page that the bar has built.
    EXPECT_EQ(pBar->GetHtmlCtrl()->GetHTML(), strPage);
    pBar->GetHtmlCtrl()->WaitForDocComplete(2000);
    PumpUntilIdle();
    SaveWindowPng(pBar->GetDockFrame()->GetSafeHwnd(), "html/news-message-bar");
}

TEST(NewsMessageBar, TheArticleIsNotExpandedButForTheServerHost)
{
    const CString strPage = CNewsMessageBar::BuildArticlePage(
        "<STYLE></STYLE>", "<a href=KWEvent>x</a> ", "<P>[ZUL.ZNKEY] and [ZUL.MUS]</P>", "127.0.0.1:47380/html");
    // The bracketed texts in the article stay as they came, although a host is passed in. The
    // blank after the links is dropped and two line breaks separate them from the article.
    EXPECT_EQ(strPage, "<html><head><STYLE></STYLE></head><a href=KWEvent>x</a><br><br><P>[ZUL.ZNKEY] and [ZUL.MUS]</P></html>");
}
