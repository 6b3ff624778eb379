/*
 * Checks the report window from the sorting of one report into a card up to clicks, filters and
 * the settings menu. AddReport puts a card into the list at once and only marks the grid as dirty;
 * the timer or RefreshReport then brings rows and captions up to date. A card chosen by a click is
 * announced to the parent window, which records it. The settings are shared by the whole process,
 * so tests that change them put the old values back.
 */
#include "html/WinActReportDlg.h"

#include "base/TextUtil.h"
#include "html/ActReportControl.h"
#include "html/AppSettings.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The order is made on the heap and given away: it goes into an entry's m_pOrder or to AddReport,
// and the tests never delete it.
COrder* Report(int nFlags, char cSide, const char* pszSymbol = "2330.TW")
{
    auto* pOrder = new COrder;
    pOrder->m_nReportFlags = nFlags;
    pOrder->SetSide(cSide);
    pOrder->SetSymbol(pszSymbol);
    return pOrder;
}

// The second and third lines start with a line break, which the card has to remove when it takes
// them over.
CActReportContent Content(const char* pszHead)
{
    CActReportContent content;
    content.m_strHead = pszHead;
    content.m_strLine2 = "\nS0001 1000001";
    content.m_strLine3 = "\nBuy 2330.TW";
    content.m_strTime = "09:01:02";
    return content;
}

// The frame manager's part: it hears which card was chosen.
class CCardNotifyWnd : public CWnd {
public:
    // Only messages with wParam 1 are recorded. Their lParam is the address of the chosen card,
    // which the click test compares with the entry's own.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_ZUL_OPENORDERREPORT && wParam == 1)
            m_cards.push_back(lParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<LPARAM> m_cards;
};

class WinActReportDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_notify.CreateEx(0, "Static", "", WS_POPUP, CRect(0, 0, 10, 10), NULL, 0));
        // The notify window is the dialog's parent, so it is created first and destroyed last.
        ASSERT_TRUE(m_dlg.Create(NULL, &m_notify));
    }
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        m_notify.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    CString Caption(UINT nID)
    {
        CString strText;
        m_dlg.GetDlgItem(nID)->GetWindowText(strText);
        return strText;
    }
    int RowCount() { return m_dlg.GetReport()->GetRows()->GetCount(); }
    // Sends what a click on the button would send, without the mouse or a visible window.
    void Press(int nID) { m_dlg.SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    void ClickReport(CPoint pt)
    {
        Click(m_dlg.GetReport()->GetSafeHwnd(), pt.x, pt.y);
        PumpUntilIdle();
    }

    CCardNotifyWnd m_notify;
    CWinActReportDlg m_dlg;
};

TEST(ActReportEntryTest, ReportFlagsAndSideGiveTheCardsKindAndCategory)
{
    struct Case {
        int nFlags;
        char cSide;
        int nCategory;
        int nKind;
        int nTitleColor;
        int nBackColor;
    };
    // A fill wins over an order flag, so both together give category 2. A side that is neither B
    // nor S gives kind 5, and a failed report gives kind 6. A cancel alone or no flag stays in
    // category 0, and -1 stands for the default black on white.
    const Case cases[] = {
        {MUT_RPT_FILL, 'B', 2, 3, 70, 71}, {MUT_RPT_FILL | MUT_RPT_ORDER, 'S', 2, 4, 72, 73},
        {MUT_RPT_FILL, 'X', 2, 5, 77, 78}, {MUT_RPT_ORDER, 'B', 1, 1, 70, 71}, {MUT_RPT_NEW, 'S', 1, 2, 72, 73},
        {MUT_RPT_LIKENEW, ' ', 1, 5, 77, 78}, {MUT_RPT_FAILED, 'S', 1, 6, 75, 76}, {MUT_RPT_CANCEL, 'B', 0, 0, -1, -1},
        {0, 'S', 0, 0, -1, -1},
    };
    for (const Case& c : cases) {
        ActReportEntry entry;
        entry.m_pOrder.reset(Report(c.nFlags, c.cSide));
        entry.m_strLine2 = "xBuy";
        entry.Classify();
        EXPECT_EQ(entry.m_nCategory, c.nCategory) << c.nFlags;
        EXPECT_EQ(entry.m_nKind, c.nKind) << c.nFlags;
        EXPECT_EQ(entry.m_clrTitle, c.nTitleColor < 0 ? RGB(0, 0, 0) : GetColor(c.nTitleColor)) << c.nFlags;
        EXPECT_EQ(entry.m_clrBackground, c.nBackColor < 0 ? RGB(255, 255, 255) : GetColor(c.nBackColor)) << c.nFlags;
        EXPECT_STREQ(entry.m_strLine2, "xBuy");
    }
    ActReportEntry other;
    // Without a symbol and without a known flag the second line loses its first character, so
    // "xBuy" becomes "Buy". The last row of the table has no flag either but does have a symbol,
    // and keeps the line whole.
    other.m_pOrder.reset(Report(0, 'B', ""));
    other.m_strLine2 = "xBuy";
    other.Classify();
    EXPECT_STREQ(other.m_strLine2, "Buy") << "another report without a symbol loses one more character";
}

TEST_F(WinActReportDlgTest, ABurstOfReportsIsOneRefreshNewestFirstAndTheFilterCountsEveryCard)
{
    // Both cards are in the list at once, the later one at index 0, while the grid still has no
    // rows.
    m_dlg.AddReport(Report(MUT_RPT_ORDER, 'B'), Content("taken"));
    m_dlg.AddReport(Report(MUT_RPT_FILL, 'B'), Content("filled"));
    EXPECT_TRUE(m_dlg.IsDirty()) << "the grid waits for the timer";
    EXPECT_EQ(RowCount(), 0);
    ASSERT_NE(m_dlg.GetShownReport(0), nullptr);
    EXPECT_STREQ(m_dlg.GetShownReport(0)->m_strTitle, "filled");
    EXPECT_STREQ(m_dlg.GetShownReport(0)->m_strLine1, "S0001 1000001") << "without the break";
    // Sends the timer message directly, so the test does not have to wait for the real one.
    m_dlg.SendMessage(WM_TIMER, 101);
    EXPECT_FALSE(m_dlg.IsDirty());
    EXPECT_EQ(RowCount(), 2) << "one virtual row a card";
    EXPECT_STREQ(Caption(1101), LoadResString(64990) + " 2");
    EXPECT_STREQ(Caption(1102), LoadResString(64991) + " 1");
    EXPECT_STREQ(Caption(1103), LoadResString(64992) + " 1");

    m_dlg.SetFilter(CWinActReportDlg::FILTER_FILLS);
    // The new card is counted but hidden by the filter, so the shown count stays 1 at once. The
    // caption of button 1102 changes from 1 to 2 only with the refresh.
    m_dlg.AddReport(Report(MUT_RPT_ORDER, 'S'), Content("second taken"));
    EXPECT_EQ(m_dlg.GetShownCount(), 1) << "an order report is kept but not shown";
    m_dlg.RefreshReport();
    EXPECT_STREQ(Caption(1102), LoadResString(64991) + " 2");
    EXPECT_EQ(m_dlg.GetReportCount(), 3);

    COrder* pFill = m_dlg.GetShownReport(0)->m_pOrder.get();
    // The card's address serves as its key, the same number a click sends to the notify window. It
    // is read before the deletion because index 0 has no card afterwards.
    const LPARAM lCard = reinterpret_cast<LPARAM>(m_dlg.GetShownReport(0));
    ASSERT_TRUE(m_dlg.DeleteReport(0));
    // The filter showed a single fill and that is now gone, so the same index is out of range and
    // the call reports FALSE.
    EXPECT_FALSE(m_dlg.DeleteReport(0));
    EXPECT_EQ(m_dlg.FindOrder(lCard), nullptr) << "a deleted card opens nothing";
    EXPECT_EQ(m_dlg.GetReportCount(), 2) << "out of the counts at once";
    EXPECT_NE(pFill, nullptr);
    m_dlg.SetFilter(CWinActReportDlg::FILTER_ALL);
    EXPECT_EQ(m_dlg.GetShownCount(), 2);
    // A count of zero leaves the caption without a number. SetFilter has refreshed the grid by
    // itself, as no timer or RefreshReport call comes in between.
    EXPECT_STREQ(Caption(1103), LoadResString(64992));
    EXPECT_EQ(RowCount(), 2);
}

TEST_F(WinActReportDlgTest, ACardDrawsItselfAndAClickOnItsIconDeletesItElsewhereOpensItsOrder)
{
    m_dlg.AddReport(Report(MUT_RPT_ORDER, 'B'), Content("taken"));
    m_dlg.AddReport(Report(MUT_RPT_FILL, 'S'), Content("filled"));
    m_dlg.RefreshReport();
    // The icon's rectangle is filled in while the card is drawn, so the window must be shown and
    // redrawn before m_rcDelete is read.
    m_dlg.SetWindowPos(NULL, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_SHOWWINDOW);
    m_dlg.GetReport()->RedrawWindow();
    ActReportEntry* pFill = m_dlg.GetShownReport(0);
    ASSERT_NE(pFill, nullptr);
    ASSERT_FALSE(pFill->m_rcDelete.IsRectEmpty()) << "drawn, with its delete icon";
    CRect rcReport;
    m_dlg.GetReport()->GetClientRect(&rcReport);
    EXPECT_EQ(pFill->m_rcDelete.right, rcReport.right - 9);
    EXPECT_EQ(pFill->m_rcDelete.Height(), 16);
    SaveWindowPng(m_dlg.GetSafeHwnd(), "html/act-report-window");

    // This point lies on the top card, the newest one, but outside its delete icon.
    ClickReport(CPoint(60, 40));
    EXPECT_EQ(m_notify.m_cards, std::vector<LPARAM>{reinterpret_cast<LPARAM>(pFill)});
    EXPECT_EQ(m_dlg.GetReportCount(), 2);

    // The click on the icon removes the top card, so the older "taken" moves up to index 0.
    ClickReport(pFill->m_rcDelete.CenterPoint());
    EXPECT_EQ(m_dlg.GetReportCount(), 1);
    EXPECT_EQ(RowCount(), 1);
    ASSERT_NE(m_dlg.GetShownReport(0), nullptr);
    EXPECT_STREQ(m_dlg.GetShownReport(0)->m_strTitle, "taken");
    EXPECT_EQ(m_notify.m_cards.size(), 1U) << "a deletion opens nothing";
}

// The settings button's menu marks the kinds that raise the window, and an
// item chosen turns its kind over.
TEST_F(WinActReportDlgTest, TheSettingsButtonsMenuMarksAndTurnsTheReportKinds)
{
    CPopupMenuButton& button = m_dlg.GetSettingsButton();
    EXPECT_EQ(button.GetMenuItemCount(), 2);
    EXPECT_NE(button.GetImage(), nullptr) << "its image from the buttons' bitmap";
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    // A warn value of 1 has the order reports on and the fill reports off.
    CAppSettings::SetActReportAuto(2);
    CAppSettings::SetActReportWarn(1);
    int nMenus = 0;
    {
        // The responder stands in for the user and picks the fill item, 64994. Counting the menus
        // shows that one press opens exactly one. It is limited to this block, so it is gone
        // before the checks.
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            if (request.kind != ZUL_MODAL_MENU)
                return false;
            ++nMenus;
            *pResult = 64994;
            return true;
        });
        Press(1104);
    }
    EXPECT_EQ(nMenus, 1);
    // CheckMenuItem returns the state from before the call, so unchecking an item reads its mark.
    // The marks date from the opening of the menu: the fill item is still unmarked although its
    // setting is already on.
    EXPECT_EQ(button.CheckMenuItem(64993, MF_UNCHECKED), static_cast<UINT>(MF_CHECKED)) << "order reports were marked";
    EXPECT_EQ(button.CheckMenuItem(64994, MF_UNCHECKED), 0U) << "fill reports were not";
    EXPECT_EQ(CAppSettings::GetActReportWarn(), 3) << "fill reports now raise it too";
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportWarn(nWarn);
}

TEST_F(WinActReportDlgTest, ATextBoxIsTheTextPlusEvenShares)
{
    CClientDC dc(NULL);
    const CSize sizeText = dc.GetTextExtent("AB");
    const CSize sizeChar = dc.GetTextExtent("國");
    const CSize size = CWinActReportDlg::CalcTextBoxSize(&dc, "AB", 3, 1, 2.0, 0.5);
    // The height share is cut to a whole number and then raised to an even one. A character 15
    // high gives 7.5, then 7, then 8, and one 16 high stays at 8.
    int py = static_cast<int>(sizeChar.cy * 0.5);
    py += py % 2;
    EXPECT_EQ(size.cx, sizeText.cx + 3 + sizeChar.cx * 2);
    EXPECT_EQ(size.cy, sizeText.cy + 1 + py);
}

TEST_F(WinActReportDlgTest, TheMenuItemsTurnTheirReportKindAndTheNotificationsOnAndOff)
{
    struct Case {
        int nKind;
        int nAuto;
        int nWarn;
        int nAutoAfter;
        int nWarnAfter;
    };
    // Kind 0 turns the bit of value 1 and kind 1 the bit of value 2. Turning kind 1 takes warn 3
    // to 1, while turning kind 0 takes 2 to 3. When no bit is left, as with kind 0 and warn 1,
    // auto falls to 0; otherwise it ends at 2, even if it started at 0.
    const Case cases[] = {
        {1, 2, 2, 0, 0}, {1, 2, 3, 2, 1}, {0, 0, 0, 2, 1}, {0, 2, 2, 2, 3}, {0, 2, 1, 0, 0}, {1, 0, 1, 2, 3},
    };
    const int nAuto = CAppSettings::GetActReportAuto();
    const int nWarn = CAppSettings::GetActReportWarn();
    for (const Case& c : cases) {
        CAppSettings::SetActReportAuto(c.nAuto);
        CAppSettings::SetActReportWarn(c.nWarn);
        CWinActReportDlg::ToggleWarnKind(c.nKind);
        EXPECT_EQ(CAppSettings::GetActReportAuto(), c.nAutoAfter) << c.nKind << c.nAuto << c.nWarn;
        EXPECT_EQ(CAppSettings::GetActReportWarn(), c.nWarnAfter) << c.nKind << c.nAuto << c.nWarn;
    }
    CAppSettings::SetActReportAuto(nAuto);
    CAppSettings::SetActReportWarn(nWarn);
}

TEST_F(WinActReportDlgTest, TheFilterButtonsAreFlatPushButtonsNoneOfThemTheDefault)
{
    for (UINT nID = 1101; nID <= 1103; ++nID) {
        CWnd* pButton = m_dlg.GetDlgItem(nID);
        ASSERT_NE(pButton, nullptr) << nID;
        EXPECT_EQ(pButton->GetStyle() & BS_FLAT, static_cast<DWORD>(BS_FLAT)) << nID;
        // The mask leaves only the type bits. BS_PUSHBUTTON is 0 there, so a default push button,
        // whose type is 1, would fail.
        EXPECT_EQ(pButton->GetStyle() & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON)) << nID;
    }
}

} // namespace
