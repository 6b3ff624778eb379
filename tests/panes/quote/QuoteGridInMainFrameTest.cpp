/*
 * Runs a quote pane under a real main window, with the language pack's resources and a
 * configuration file written by the test. The pane finds the main window as its parent, so link
 * menus, the symbol texts handed on, colours and alert marks pass through both. A test writes its
 * configuration first, then opens or clicks the grid, and reads the result from the pane, the
 * frame or the screen pixels. The last test checks a page view's cursor for synchronous assigning.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "pages/ZULXML.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "platform/kit.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/MainFrameParent.h"
#include "tests/outside/muKWSymbolAlertMgr/AlertedSymbols.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A format string for CString::Format: the %d takes the symbol type the menu is for, so a literal
// percent sign added here would have to be doubled.
const char kConfig[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <Urls>
    <Item Type="0" Url="page://quote" Desc="q"/>
    <Item Type="1" Url="http://info/[ZUL.SYMBOL]" Desc="i"/>
  </Urls>
  <SymbolMenu>
    <Menu SymbolType="%d"><MenuItem Text="Chart" Url="page://chart"/></Menu>
  </SymbolMenu>
</Configuration>
)";

// A quote pane inside a main window, over a configuration of its own.
class QuoteGridInMainFrameTest : public CQuotePaneFixture {
protected:
    void SetUp() override
    {
        CQuotePaneFixture::SetUp();
        // The root folder is shared by the whole program, so the old one is kept for TearDown to
        // put back.
        m_savedRoot = GetAppPaths()->GetRootFolder();
        GetAppPaths()->SetRootFolder(ZulWritableRootWindows());
        // The main window's bars, menus and strings come from the language pack.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // Must come before the main window is made, since that is when its resources are loaded.
        AfxSetResourceHandle(m_hPack);
        m_pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
        ASSERT_NE(m_pFrame, nullptr);
    }
    void TearDown() override
    {
        // Drops the configuration that was read, so the next test does not see this one's menus.
        GetZULXML()->Release();
        // The windows go before the resource handle is reset and the library freed, because they
        // may still use its resources.
        CQuotePaneFixture::TearDown();
        AfxSetResourceHandle(NULL);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        GetAppPaths()->SetRootFolder(m_savedRoot);
    }

    // Writes the configuration into the writable root that SetUp made the program's root folder,
    // under the program's name in capitals. A second call replaces the first file.
    static void WriteConfig(int nSymbolType)
    {
        CString strText;
        strText.Format(kConfig, nSymbolType);
        CString strName = GetProgramBaseName() + ".xml";
        strName.MakeUpper();
        std::ofstream(ZulWritableRoot() + "/" + strName.GetString(), std::ios::binary) << strText.GetString();
    }

    // The first point of row 0's code cell where the code's link hovers,
    // in the grid's client pixels.
    CPoint HoverCode()
    {
        CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
        CRect rect;
        pGrid->GetCellRect(0, 0, &rect);
        // The link covers a part of the cell, so the middle line is searched in steps of 2 pixels
        // until the grid reports hovering over column 0. If nothing is found, the failure is
        // recorded and the cell's centre is returned so that the caller can go on.
        for (CPoint point(rect.left, rect.CenterPoint().y); point.x < rect.right; point.x += 2) {
            // Sent, since the main window's own children lie over the pane.
            pGrid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
            if (pGrid->GetHoverColumn() == 0)
                return point;
        }
        ADD_FAILURE() << "no link in the code cell";
        return rect.CenterPoint();
    }

    // The items (command, text) of every menu tracked by a right click on
    // the hovered code cell.
    std::vector<std::vector<std::pair<UINT, CString>>> RightClickCode()
    {
        CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
        // The mouse has to hover over the link first, since the menu belongs to the hovered cell.
        const CPoint point = HoverCode();
        std::vector<std::vector<std::pair<UINT, CString>>> menus;
        // Stands in for the user: it notes the items of a tracked menu and answers with 0, as if
        // nothing was chosen. An empty result from RightClickCode therefore means that no menu was
        // tracked.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            auto* pBar = dynamic_cast<CXTPCommandBar*>(CWnd::FromHandlePermanent(request.hwnd));
            std::vector<std::pair<UINT, CString>> items;
            for (int i = 0; pBar != nullptr && i < pBar->GetControlCount(); ++i)
                items.emplace_back(static_cast<UINT>(pBar->GetControl(i)->GetID()), pBar->GetControl(i)->GetCaption());
            menus.push_back(items);
            *pResult = 0;
            return true;
        });
        CPoint ptScreen = point;
        // WM_CONTEXTMENU carries screen coordinates, unlike the mouse move sent before.
        pGrid->ClientToScreen(&ptScreen);
        pGrid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(pGrid->GetSafeHwnd()),
            MAKELPARAM(ptScreen.x, ptScreen.y));
        PumpUntilIdle();
        return menus;
    }

    CString m_savedRoot;
    HMODULE m_hPack = nullptr;
    CMainFrame* m_pFrame = nullptr;
};

} // namespace

TEST_F(QuoteGridInMainFrameTest, ALinkCellTracksItsStocksMenuAndHandsTheStockOn)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CStockKey* pKey = m_pPane->GetRowKey("2317.TW");
    ASSERT_NE(pKey, nullptr);
    CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
    // Scrolled by one, the first visible row is row 1 of the list, 2317.TW. The click lands on
    // visible row 0, so the menu row of 1 checked below shows that the scroll position is added.
    pGrid->SetTopRow(1);
    PumpUntilIdle();

    // The configuration has no menu for the stock's type: nothing is tracked.
    WriteConfig(pKey->GetSymbolType() + 1);
    EXPECT_TRUE(RightClickCode().empty());
    // The clicked row is noted even when no menu comes up, but the main window is not given the
    // stock.
    EXPECT_EQ(m_pPane->GetMenuRow(), 1);
    EXPECT_TRUE(m_pFrame->GetSymbolCommandText().IsEmpty());
    EXPECT_TRUE(m_pFrame->GetPopupSymbolText().IsEmpty());

    // Now the type matches. The changed file takes effect at the next right click, with the pane
    // still open.
    WriteConfig(pKey->GetSymbolType());
    const auto menus = RightClickCode();
    ASSERT_EQ(menus.size(), 1u);
    const auto& items = menus[0];
    // The quote and information addresses, the type's item, then the pane's
    // settings; a list of type 5 cannot be edited in place.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].second, LoadResString(47096));
    EXPECT_EQ(items[1].second, LoadResString(47097));
    EXPECT_EQ(items[2].second, "Chart");
    // The three items made from the configuration have command numbers from 3501 to 4000; the
    // settings item keeps its fixed number, 6118.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(items[i].first >= 3501 && items[i].first <= 4000) << items[i].first;
    EXPECT_EQ(items[3], std::make_pair(6118u, LoadResString(40031)));
    // A string missing from the resources would be empty on both sides of the comparison above and
    // still pass it.
    EXPECT_FALSE(items[3].second.IsEmpty());
    EXPECT_EQ(m_pPane->GetMenuIndex(), 1);
    EXPECT_EQ(m_pPane->GetMenuRow(), 1);
    EXPECT_EQ(m_pFrame->GetSymbolCommandText(), "2317.TW");
    EXPECT_EQ(m_pFrame->GetPopupSymbolText(), "2317.TW");
}

TEST_F(QuoteGridInMainFrameTest, ANewListDropsTheAlertIcons)
{
    // A local object that the alert manager is handed by address, so the manager is shut down at
    // the end of the test, before this goes out of scope.
    CAlertedSymbols alerts;
    alerts.m_symbols = {"2330.TW"};
    ASSERT_TRUE(InitKWSymbolAlertMgr(&alerts, reinterpret_cast<IKWApp*>(&alerts)));
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
    // The marks are read after a repaint, so one is forced and awaited here.
    pGrid->Invalidate();
    PumpUntilIdle();
    ASSERT_FALSE(pGrid->GetAlertMarks().empty());

    CListID id;
    id.SetData(5, "2454.TW,2308.TW", 0);
    m_pPane->m_data.SetListID(id);
    m_pPane->InitialUpdate();
    // No messages are pumped after InitialUpdate, so marks for the old list's stocks must be gone
    // at once. An empty set of marks passes too.
    for (const CSymbolAlertMark& mark : pGrid->GetAlertMarks())
        EXPECT_TRUE(mark.m_strID == "2454.TW" || mark.m_strID == "2308.TW") << mark.m_strID.GetString();
    // The pane is destroyed while the alert manager still exists, and the pointer is cleared so
    // that it is not used again.
    m_pPane->DestroyWindow();
    m_pPane = nullptr;
    FiniKWSymbolAlertMgr();
}

TEST_F(QuoteGridInMainFrameTest, ALastPriceAtALimitStandsOnTheLimitsBackground)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48"), nullptr);
    CStockKey* pKey = m_pPane->GetRowKey("2330.TW");
    ASSERT_NE(pKey, nullptr);
    // Fields 10 and 11 hold the stock's upper and lower price limits.
    const int nUp = pKey->GetField(10);
    const int nDown = pKey->GetField(11);
    ASSERT_LT(nDown, nUp);
    CColorSet* pColors = m_pFrame->GetColorSet();
    const COLORREF crUp = pColors->GetColor(31);
    const COLORREF crDown = pColors->GetColor(33);
    // With equal colours the pixel counts could not tell the two limits apart.
    ASSERT_NE(crUp, crDown);
    CQuoteGridWnd* pGrid = m_pPane->GetGrid(0);
    // Counts the pixels of exactly this colour in the third column of the first row, read from the
    // window itself, so the grid must be painted before the call.
    auto countIn = [&](COLORREF cr) {
        CRect rect;
        pGrid->GetCellRect(0, 2, &rect);
        HDC hdc = ::GetDC(pGrid->GetSafeHwnd());
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; ++y) {
            for (int x = rect.left; x < rect.right; ++x)
                nCount += ::GetPixel(hdc, x, y) == cr;
        }
        ::ReleaseDC(pGrid->GetSafeHwnd(), hdc);
        return nCount;
    };
    const struct {
        int nPrice;
        BOOL bUp, bDown;
    } cases[] = {{nUp, TRUE, FALSE}, {nDown, FALSE, TRUE}, {(nUp + nDown) / 2, FALSE, FALSE}};
    for (const auto& c : cases) {
        // SendTrade takes the change from the last price, not the price itself. The check after
        // the pump makes sure that the trade arrived before the colours are counted.
        SendTrade("2330.TW", c.nPrice - pKey->GetField(MU_FIELD_LAST));
        PumpUntilIdle();
        ASSERT_EQ(pKey->GetField(MU_FIELD_LAST), c.nPrice);
        EXPECT_EQ(countIn(crUp) > 0, c.bUp) << c.nPrice;
        EXPECT_EQ(countIn(crDown) > 0, c.bDown) << c.nPrice;
    }
}

TEST_F(QuoteGridInMainFrameTest, ThePageGivesItsSyncCursorOnlyWhileItAssigns)
{
    // Declared before the view that points to it, and the view's window is destroyed before it
    // goes out of scope.
    CPageSet pageSet;
    auto* pView = new CPageViewWnd;
    pView->SetPageSet(&pageSet);
    ASSERT_TRUE(pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), m_pFrame, 1));
    HCURSOR hCursor = NULL;
    EXPECT_FALSE(pView->GetSyncAssignCursor(&hCursor));
    pView->SetSyncAssign(TRUE);
    ASSERT_TRUE(pView->GetSyncAssignCursor(&hCursor));
    EXPECT_NE(hCursor, nullptr);
    HCURSOR hAgain = NULL;
    EXPECT_TRUE(pView->GetSyncAssignCursor(&hAgain));
    EXPECT_EQ(hAgain, hCursor) << "loaded once";
    pView->SetSyncAssign(FALSE);
    // The cursor is loaded by now, yet it is refused again: the assigning state decides, not
    // whether a cursor exists.
    EXPECT_FALSE(pView->GetSyncAssignCursor(&hCursor));
    pView->DestroyWindow();
}
