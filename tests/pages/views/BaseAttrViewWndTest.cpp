/*
 * Checks the attribute page view on two levels: its static text functions through tables of cases,
 * and a live view inside a main window. The page address ties them together, as it holds the
 * symbol and, after a bar character, the list to step through. The window tests open an address,
 * drive the view with commands and messages, and then read back the address, the bound stock key,
 * the attribute bar and the HTML page. A new symbol changes its own part of the address and the
 * key, while the list stays as it was.
 */
#include "pages/views/BaseAttrViewWnd.h"

#include "base/TextUtil.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "pages/document/muDoc.h"
#include "pages/views/muView.h"
#include "tests/html/MarketFrameDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(BaseAttrViewWnd, TheQueryNamesTheSymbolAndTheAddressTheList)
{
    struct Case {
        const char* pszAddress;
        const char* pszSymbol;
        const char* pszList;
    } const cases[] = {
        {"module://7?2330.TW|1:ID_3", "2330.TW", "1:ID_3"},
        {"module://7?2330.TW", "2330.TW", ""},
        {"module://7?2330.TW|", "2330.TW", ""},
        {"module://7?X;PG,2317.TW|0:", "2317.TW", "0:"},
        // Only the text from the first ";PG," counts, for both.
        {"module://7?A|5:B;PG,2454.TW|5:C", "2454.TW", "5:C"},
        {"module://7?", "", ""},
    };
    for (const Case& c : cases) {
        CPageUrl url;
        url.Parse(c.pszAddress);
        // The symbol function takes the query alone, the list function the whole address.
        EXPECT_STREQ(CBaseAttrViewWnd::ParsePageSymbol(url.GetQuery()), c.pszSymbol) << c.pszAddress;
        EXPECT_STREQ(CBaseAttrViewWnd::ParsePageList(c.pszAddress), c.pszList) << c.pszAddress;
    }
}

// The login's data kinds are whole numbers: 127 or 270 grant nothing.
TEST(BaseAttrViewWnd, OnlyTheWholeKind27Entitles)
{
    // The kinds are compared item by item between commas, with blanks around an item ignored: "1,
    // 27 ,3" holds 27, while "27a" is a different item. An empty list grants nothing.
    struct Case {
        const char* pszKinds;
        BOOL bEntitled;
    } const cases[] = {
        {"27", TRUE},
        {"1,27", TRUE},
        {"1, 27 ,3", TRUE},
        {"127", FALSE},
        {"270", FALSE},
        {"1,2,3", FALSE},
        {"27a", FALSE},
        {"", FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CBaseAttrHtmlWnd::IsEntitled(c.pszKinds), c.bEntitled) << c.pszKinds;
}

TEST(BaseAttrViewWnd, TheAuthorityTableFallsBackToTheTypesFirstEntry)
{
    // Entries are separated by semicolons, each one a type, a subtype and, after the colon, its
    // kinds. Type 1 with subtype 5 has no entry, so it takes the first one of type 1, "1,27"; type
    // 16 with subtype 0 takes "8" from "16,2:8".
    const CString strTable = "1,0:1,27;1,1:1,2;2,0:3;16,2:8";
    struct Case {
        int nType;
        int nSubType;
        BOOL bFound;
        const char* pszKinds;
    } const cases[] = {
        {1, 0, TRUE, "1,27"},
        {1, 1, TRUE, "1,2"},
        {1, 5, TRUE, "1,27"},
        {16, 0, TRUE, "8"},
        {9, 0, FALSE, ""},
    };
    for (const Case& c : cases) {
        // Starts out filled to show that a lookup without a result empties it.
        CString strKinds = "old";
        EXPECT_EQ(CMainFrame::FindSymbolAuthority(strTable, c.nType, c.nSubType, strKinds), c.bFound) << c.nType;
        EXPECT_STREQ(strKinds, c.pszKinds) << c.nType << "," << c.nSubType;
    }
    CString strKinds;
    // None of these pieces has the full form: "1:2" names a type but no subtype, so it does not
    // serve as a fallback for type 1.
    EXPECT_FALSE(CMainFrame::FindSymbolAuthority("garbage;1:2;,", 1, 0, strKinds));
}

namespace {

// A logged-in main window whose slot 0 opens the attribute pages.
class BaseAttrViewWndTest : public CMarketFrameDesktop {
protected:
    // Returns null if the page does not open or its content is another kind of window, so callers
    // assert on the result before using it.
    CBaseAttrViewWnd* Open(const char* pszUrl)
    {
        if (m_pFrame->OpenPage(pszUrl, 2) == nullptr || m_pFrame->GetActivePageView() == nullptr)
            return nullptr;
        // Lets messages queued by the opening run, so that tests see the finished page.
        PumpUntilIdle();
        return dynamic_cast<CBaseAttrViewWnd*>(m_pFrame->GetActivePageView()->GetContentWnd());
    }
    static CString Address(CBaseAttrViewWnd* pView) { return pView->GetDocument()->GetAddress(); }
    // The record starts as zeros and one byte is held back from the copy, so the code stays
    // terminated even when it has to be cut.
    static ZNSymbolNotify Record(const char* pszCode)
    {
        ZNSymbolNotify record = {};
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        return record;
    }
};

} // namespace

TEST_F(BaseAttrViewWndTest, AStocksPageShowsItsBarAndItsAttributeTable)
{
    CBaseAttrViewWnd* pView = Open("module://7?2330.TW|0:");
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetStockKey(), nullptr);
    CString strID;
    EXPECT_TRUE(pView->GetActiveSymbolID(&strID));
    EXPECT_STREQ(strID, "2330.TW");
    CBaseAttrWnd& bar = pView->GetAttrBar();
    EXPECT_NE(bar.GetItemText(0).Find("2330"), -1);
    // The captions come from the string resources, so the check holds whatever their wording is.
    EXPECT_STREQ(bar.GetItemText(2), LoadResString(42061));
    EXPECT_STREQ(bar.GetItemText(10), LoadResString(42065));
    EXPECT_STRNE(bar.GetItemText(3), "--") << "the last price shows at once";
    // The bar is one text line high, the page below it fills the rest.
    CRect rcBar;
    CRect rcHtml;
    CRect rcView;
    bar.GetWindowRect(&rcBar);
    pView->GetHtmlWnd().GetWindowRect(&rcHtml);
    pView->GetWindowRect(&rcView);
    // All three rectangles are in screen coordinates, so their edges can be compared directly.
    EXPECT_EQ(rcBar.Height(), pView->GetFont(0)->GetHeight() + 6);
    EXPECT_EQ(rcHtml.top, rcBar.bottom);
    EXPECT_EQ(rcHtml.bottom, rcView.bottom);
    const CString& strBody = pView->GetHtmlWnd().GetShownBody();
    EXPECT_NE(strBody.Find("<table>"), -1) << strBody.GetString();
    EXPECT_NE(strBody.Find("2330.TW"), -1);
    // Paints the frame and its children at once; otherwise the picture could be taken before
    // pending paint messages are handled.
    m_pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(pView->GetSafeHwnd(), "pages/attribute-view");
}

TEST_F(BaseAttrViewWndTest, ATypeWithoutTheAttributeKindShowsTheNotice)
{
    CBaseAttrViewWnd* pView = Open("module://7?TSE.TW");
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->GetStockKey(), nullptr);
    ASSERT_EQ(pView->GetStockKey()->GetSymbolType(), ZN_SYMTYPE_INDEX);
    CString strBody;
    // FALSE stands for no attribute table, but the text is filled in all the same, and this notice
    // is what the page shows.
    EXPECT_FALSE(pView->GetHtmlWnd().GetBodyText(&strBody));
    EXPECT_STREQ(strBody, "<body><P class=\"t10\">" + LoadResString(42068) + "</P></body>");
    EXPECT_STREQ(pView->GetHtmlWnd().GetShownBody(), strBody);
}

TEST_F(BaseAttrViewWndTest, StepsWalkTheListAndStopAtItsEnds)
{
    // The default list: 2330.TW, 2317.TW, 2454.TW, 0050.TW, TSE.TW.
    CBaseAttrViewWnd* pView = Open("module://7?2317.TW|0:");
    ASSERT_NE(pView, nullptr);
    EXPECT_TRUE(pView->HasPrev());
    EXPECT_TRUE(pView->HasNext());
    // Command 6205 steps forward and 6204 back. From 2317.TW, second in the list, one step forward
    // gives 2454.TW and two steps back give 2330.TW, the first. Sent messages are handled before
    // the call returns, so no pumping is needed in between.
    pView->SendMessage(WM_COMMAND, 6205, 0);
    EXPECT_STREQ(Address(pView), "module://7?2454.TW|0:");
    EXPECT_STREQ(pView->GetPageSymbol(), "2454.TW");
    pView->SendMessage(WM_COMMAND, 6204, 0);
    pView->SendMessage(WM_COMMAND, 6204, 0);
    EXPECT_STREQ(pView->GetPageSymbol(), "2330.TW");
    EXPECT_FALSE(pView->HasPrev());
    CString strSymbol;
    // Direction 0 is back and 1 is forward; at an end of the list the step returns FALSE.
    EXPECT_FALSE(pView->StepSymbol(0, strSymbol));

    // This message carries the new symbol's text as a pointer in its first parameter. TSE.TW is
    // the last of the list, so only the way forward is closed.
    pView->SendMessage(0x601, reinterpret_cast<WPARAM>("TSE.TW"), 0);
    EXPECT_FALSE(pView->HasNext());
    EXPECT_FALSE(pView->StepSymbol(1, strSymbol));
    // At the end of the list the command changes nothing.
    pView->SendMessage(WM_COMMAND, 6205, 0);
    EXPECT_STREQ(pView->GetPageSymbol(), "TSE.TW");

    // A symbol the list lacks: no step back, and the first symbol forward.
    pView->SendMessage(0x601, reinterpret_cast<WPARAM>("1101.TW"), 0);
    EXPECT_FALSE(pView->HasPrev());
    EXPECT_TRUE(pView->StepSymbol(1, strSymbol));
    EXPECT_STREQ(strSymbol, "2330.TW");
}

// Replacing the old text wherever it occurs would damage the list: "2330.TW|5:2317.TW,2330.TW"
// must keep its second 2330.TW. Only the part between the question mark, or ";PG,", and the bar
// changes, and an address without a symbol receives the new one there.
TEST(BaseAttrViewWnd, ANewSymbolReplacesOnlyTheSymbolPart)
{
    struct Case {
        const char* pszAddress;
        const char* pszResult;
    } const cases[] = {
        // A code-set list naming the old symbol keeps its codes.
        {"module://7?2330.TW|5:2317.TW,2330.TW", "module://7?2454.TW|5:2317.TW,2330.TW"},
        {"module://7?2330.TW", "module://7?2454.TW"},
        {"module://7?2330.TW|1:ID_3", "module://7?2454.TW|1:ID_3"},
        {"module://7?X;PG,2330.TW|5:2330.TW", "module://7?X;PG,2454.TW|5:2330.TW"},
        // A symbol that is part of a longer one's text.
        {"module://7?2330|5:2330.TW", "module://7?2454.TW|5:2330.TW"},
        {"module://7?", "module://7?2454.TW"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CBaseAttrViewWnd::ReplacePageSymbol(c.pszAddress, "2454.TW"), c.pszResult) << c.pszAddress;
}

TEST_F(BaseAttrViewWndTest, ANewSymbolKeepsTheCodeSetListOfTheAddress)
{
    CBaseAttrViewWnd* pView = Open("module://7?2330.TW|5:2317.TW,2330.TW");
    ASSERT_NE(pView, nullptr);
    pView->SetSymbol("2454.TW");
    EXPECT_STREQ(Address(pView), "module://7?2454.TW|5:2317.TW,2330.TW");
    CString strID;
    // The key is asked as well as the address, since a view could show the new address and still
    // be bound to the old symbol.
    pView->GetStockKey()->GetID(strID, 0);
    EXPECT_STREQ(strID, "2454.TW");
}

// Notifications of the bound symbol answer 1; others take the key's result.
TEST_F(BaseAttrViewWndTest, NotificationsOfTheSymbolRepaintAndHiddenViewsHoldNoKey)
{
    CBaseAttrViewWnd* pView = Open("module://7?2330.TW");
    ASSERT_NE(pView, nullptr);
    // The records live on the stack; this works because SendMessage returns only after the view
    // has handled them.
    ZNSymbolNotify mine = Record("2330.TW");
    ZNSymbolNotify other = Record("2317.TW");
    for (int nKind : {ZNS_SymbolDayStart, ZNS_SymbolChange, ZNS_SymbolTick, ZNS_SymbolTickListChange}) {
        EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, nKind, reinterpret_cast<LPARAM>(&mine)), 1) << nKind;
        EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, nKind, reinterpret_cast<LPARAM>(&other)), 0) << nKind;
    }
    // An exchange notification comes without a record here, so the view must not read one.
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_ExchChange, 0), 0);
    // Naming the bound symbol is not enough: this kind is not among the four that answer 1.
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_DBDataChange, reinterpret_cast<LPARAM>(&mine)), 0);

    // Hiding releases the key, so even the view's own symbol gets 0 afterwards. Showing the view
    // binds a key again and leaves no update waiting.
    pView->OnShowView(FALSE);
    EXPECT_EQ(pView->GetStockKey(), nullptr);
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolChange, reinterpret_cast<LPARAM>(&mine)), 0);
    pView->OnShowView(TRUE);
    ASSERT_NE(pView->GetStockKey(), nullptr);
    EXPECT_FALSE(pView->IsDeferredUpdate());
    // A refresh reads the attribute page anew.
    pView->SendMessage(0x605, 0, 0);
    EXPECT_NE(pView->GetHtmlWnd().GetShownBody().Find("<table>"), -1);
}

TEST_F(BaseAttrViewWndTest, APageWithoutASymbolShowsAnEmptyBarAndPage)
{
    // This address has no query at all, so there is neither a symbol to bind nor a list to step
    // through.
    CBaseAttrViewWnd* pView = Open("module://7");
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetStockKey(), nullptr);
    EXPECT_FALSE(pView->HasNext());
    EXPECT_FALSE(pView->HasPrev());
    EXPECT_TRUE(pView->GetAttrBar().GetItemText(0).IsEmpty());
    EXPECT_STREQ(pView->GetHtmlWnd().GetShownBody(), "<body></body>");
    // With no key and no record, the notification must still be answered with 0.
    EXPECT_EQ(pView->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolChange, 0), 0);
}

TEST_F(BaseAttrViewWndTest, FontStepsWriteTheNeighbouringSizesIntoTheStyle)
{
    CBaseAttrViewWnd* pView = Open("module://7?2330.TW");
    ASSERT_NE(pView, nullptr);
    const int nBefore = pView->GetFontSize();
    // Command 6105 makes the font larger, 6107 brings the starting size back and 6106 makes it
    // smaller.
    pView->SendMessage(WM_COMMAND, 6105, 0);
    EXPECT_GT(pView->GetFontSize(), nBefore);
    CRect rcBar;
    pView->GetAttrBar().GetWindowRect(&rcBar);
    // The bar's height follows the font, so it has to be laid out again after each change of size.
    EXPECT_EQ(rcBar.Height(), pView->GetFont(0)->GetHeight() + 6);
    pView->SendMessage(WM_COMMAND, 6107, 0);
    EXPECT_EQ(pView->GetFontSize(), nBefore);
    // At the table's smallest size the smaller size is the size itself.
    for (int i = 0; i < 20; ++i)
        pView->SendMessage(WM_COMMAND, 6106, 0);
    CString strSize;
    strSize.Format("%d", pView->GetFontSize());
    // The style is written into the page around the body, so an empty body is enough to examine
    // it.
    const CString strPage = pView->GetHtmlWnd().MakePage("<body></body>");
    EXPECT_NE(strPage.Find("body { background-color"), -1);
    // Including the start of the following link rule ties the size to the end of the body rule;
    // the size alone could match elsewhere in the style.
    EXPECT_NE(strPage.Find("font-size: " + strSize + "px; }\na {"), -1) << strPage.GetString();
    EXPECT_NE(strPage.Find("small { font-size: " + strSize + "px; }"), -1) << strPage.GetString();
}

TEST_F(BaseAttrViewWndTest, PageKeysScrollThePageThatTakesNoKeysItself)
{
    CBaseAttrViewWnd* pView = Open("module://7?2330.TW");
    ASSERT_NE(pView, nullptr);
    // The control refuses the focus and the click is swallowed before it arrives, so the keyboard
    // stays with the view, which then has to scroll the page itself.
    EXPECT_TRUE(pView->GetHtmlWnd().GetHtmlCtrl().GetNoFocus());
    MSG click = {pView->GetHtmlWnd().GetSafeHwnd(), WM_LBUTTONDOWN, 0, 0, 0, {0, 0}};
    EXPECT_TRUE(pView->GetHtmlWnd().PreTranslateMessage(&click));
    // A page taller than the window: Page Down moves it, Page Up back.
    CString strBody = "<body>";
    for (int i = 0; i < 200; ++i)
        strBody += "<p>line</p>";
    // Goes straight to the control, as the stock's own table may be too short to scroll.
    pView->GetHtmlWnd().GetHtmlCtrl().SetHTML(pView->GetHtmlWnd().MakePage(strBody + "</body>"));
    // Lets the new page be laid out before its scroll offset is read.
    PumpUntilIdle();
    CBaseAttrMUHtmlCtrl& ctrl = pView->GetHtmlWnd().GetHtmlCtrl();
    const int nTop = ctrl.GetScrollOffset().y;
    // Sent to the view and not to the control, which shows that the view passes the scrolling on.
    pView->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    PumpUntilIdle();
    EXPECT_GT(ctrl.GetScrollOffset().y, nTop);
    pView->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
    PumpUntilIdle();
    // Comparing with the starting offset shows that one page up undoes exactly one page down.
    EXPECT_EQ(ctrl.GetScrollOffset().y, nTop);
}
