/*
 * Runs the trade settings sheet over a simulated broker login and checks its page selection, input
 * ranges, restore command and the values it writes for each product kind. A test fills m_setting,
 * builds a sheet with page flags and gives Run a queue of drivers, one for each dialog expected to
 * open, nested ones included. The drivers act inside the modal loop and have to close their
 * dialog. Afterwards the test reads the outcome from m_setting, the result code and the texts in
 * m_boxes.
 */
#include "trade/settings/TradeSettingDlg.h"

#include "base/TextUtil.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "tests/app/TestApp.h"
#include "outside/muTrade/DealMgr.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/ModalResponder.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <vector>

namespace {

// Control ids of the quantity edits on the page behind flag 0x20. They do not follow the product
// order: the stock shares sit between futures and options.
const int kStockPieces = 1121;
const int kFutPieces = 1122;
const int kStockShares = 1123;
const int kOptPieces = 1124;

// The sheet over a logged-in stock and futures account; each modal dialog
// that opens is handed to the next driver, each message box answered Yes
// and its text kept.
class TradeSettingDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // The session is started with this window, so the window has to exist first. The login
        // comes last and decides which product kinds the sheet can list.
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ASSERT_TRUE(m_session.Start(m_hWnd));
        zultest::InstallAppWindowCalls();
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
    }
    void TearDown() override
    {
        // The session was started with m_hWnd, so it is stopped while that window still exists.
        m_session.Stop();
        ::DestroyWindow(m_hWnd);
        CLanguagePackDesktop::TearDown();
    }

    using Driver = std::function<void(HWND)>;

    // Shows the sheet modally and returns its result. The sheet belongs to the caller, so drivers
    // can ask it for its pages while it runs, and m_boxes holds the texts of the latest run alone.
    INT_PTR Run(CTradeSettingDlg& sheet, std::deque<Driver> drivers)
    {
        m_boxes.clear();
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
            // Returning true with a result answers the box in place of a user; returning false
            // leaves a dialog to go on by itself.
            if (request.kind == ZUL_MODAL_MESSAGEBOX) {
                m_boxes.push_back(request.text);
                *pResult = IDYES;
                return true;
            }
            if (request.kind != ZUL_MODAL_DIALOG || drivers.empty())
                return false;
            // The driver is copied and taken off the queue before it runs, because it may open
            // another dialog. The responder is then entered again from inside this call and must
            // find the next driver at the front.
            Driver drive = drivers.front();
            drivers.pop_front();
            drive(request.hwnd);
            return false;
        });
        sheet.SetTradePriceSetting(&m_setting);
        const INT_PTR nResult = sheet.DoModal();
        PumpUntilIdle();
        return nResult;
    }

    static CWnd* Page(CTradeSettingDlg& sheet) { return sheet.GetActivePage(); }
    static void Click(CWnd* pPage, int nID)
    {
        // Ticks the button and then sends the BN_CLICKED that CheckDlgButton leaves out. Other
        // buttons of the same group keep their state.
        pPage->CheckDlgButton(nID, BST_CHECKED);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(pPage->GetDlgItem(nID)->GetSafeHwnd()));
    }
    static void Command(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, nID, 0); }

    HWND m_hWnd = NULL;
    CBrokerSimTradeSession m_session;
    CTradePriceSetting m_setting;
    std::vector<CString> m_boxes;
};

} // namespace

TEST_F(TradeSettingDlgTest, TheMainWindowsPagesAreSelectedByTheirOwnLettersOnly)
{
    CTradeSettingDlg sheet("", nullptr, TRADESETTING_MAIN_PAGES, 0);
    EXPECT_EQ(sheet.GetPageCount(), 2);
    // IsPagePresent takes a page's fixed number, while SetActivePage and GetActiveIndex count
    // among the pages present: the sheet holds pages 5 and 6 at indexes 0 and 1.
    EXPECT_TRUE(sheet.IsPagePresent(5));
    EXPECT_TRUE(sheet.IsPagePresent(6));
    EXPECT_FALSE(sheet.IsPagePresent(0));
    Run(sheet, {[&](HWND hSheet) {
        sheet.SetActivePage(1);
        // These commands belong to pages this sheet does not have, so the second page has to stay
        // active; 1120 then moves to the first.
        for (int nID : {1115, 1116, 1117, 1119}) {
            Command(hSheet, nID);
            EXPECT_EQ(sheet.GetActiveIndex(), 1) << nID;
        }
        Command(hSheet, 1120);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        SaveWindowPng(hSheet, "trade/trade-settings");
        Command(hSheet, IDCANCEL);
    }});

    // Flags of 0 stand for five pages without page 5, not for every page there is.
    CTradeSettingDlg first("", nullptr, 0, 0);
    EXPECT_EQ(first.GetPageCount(), 5);
    EXPECT_FALSE(first.IsPagePresent(5));
}

// Each edit's range in turn: the first failure keeps the sheet open with its
// message and the focus on that edit; the last edit at its limit passes.
TEST_F(TradeSettingDlgTest, DefaultQuantitiesAreCheckedAgainstTheirRanges)
{
    struct Case {
        int nEdit;
        const char* pszText;
        UINT nMessage;
    };
    // The upper limits are 499 stock pieces, 999 shares, 100 futures and 200 options. "12a" is
    // refused as a whole and not read as 12, while an empty edit passes.
    const Case cases[] = {
        {kStockPieces, "499", 0}, {kStockPieces, "500", 64677}, {kStockShares, "999", 0},
        {kStockShares, "1000", 64678}, {kFutPieces, "100", 0}, {kFutPieces, "101", 64679},
        {kFutPieces, "12a", 64679}, {kOptPieces, "200", 0}, {kOptPieces, "201", 64680}, {kOptPieces, "", 0},
    };
    for (const Case& c : cases) {
        // Starts from fresh values, so that a quantity accepted in one case does not fill the
        // edits of the next.
        m_setting = CTradePriceSetting();
        CTradeSettingDlg sheet("", nullptr, 0x20, 0);
        const INT_PTR nResult = Run(sheet, {[&](HWND hSheet) {
            CWnd* pPage = Page(sheet);
            pPage->SetDlgItemText(c.nEdit, c.pszText);
            Command(hSheet, IDOK);
            if (c.nMessage != 0) {
                EXPECT_TRUE(::IsWindow(hSheet)) << c.pszText;
                EXPECT_EQ(::GetFocus(), pPage->GetDlgItem(c.nEdit)->GetSafeHwnd()) << c.pszText;
                Command(hSheet, IDCANCEL);
            }
        }});
        if (c.nMessage != 0) {
            EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(c.nMessage)}) << c.pszText;
            EXPECT_EQ(nResult, IDCANCEL);
        } else {
            EXPECT_TRUE(m_boxes.empty()) << c.pszText;
            EXPECT_EQ(nResult, IDOK);
        }
    }
}

TEST_F(TradeSettingDlgTest, TheChosenSideAndQuantitiesReachEveryProductKind)
{
    // 600 is above the limit of 499 and shows as an empty edit, which OK then stores as 0. The 7
    // and the 3 are within reach of their kinds and serve to show what is kept.
    m_setting.GetTPSettingType(0)->SetDefPieces(600);
    m_setting.GetTPSettingType(1)->SetDefPieces(7);
    m_setting.GetTPSettingType(4)->SetDefPieces(3);
    CTradeSettingDlg sheet("", nullptr, 0x20, 0);
    const INT_PTR nResult = Run(sheet, {[&](HWND hSheet) {
        CWnd* pPage = Page(sheet);
        CString strText;
        pPage->GetDlgItemText(kStockPieces, strText);
        EXPECT_EQ(strText, "") << "600 pieces is out of range";
        pPage->GetDlgItemText(kFutPieces, strText);
        EXPECT_EQ(strText, "7");
        Click(pPage, 1162);
        pPage->SetDlgItemText(kStockShares, "20");
        pPage->SetDlgItemText(kOptPieces, "");
        Command(hSheet, IDOK);
    }});
    ASSERT_EQ(nResult, IDOK);
    // The side goes to every product kind, including those without an edit on this page.
    for (int nType = 0; nType < MUT_PRODUCT_COUNT; ++nType)
        EXPECT_EQ(m_setting.GetTPSettingType(nType)->GetDefBuySell(), ZK_BS_SELL) << nType;
    EXPECT_EQ(m_setting.GetTPSettingType(0)->GetDefPieces(), 0) << "an empty edit stores 0";
    EXPECT_EQ(m_setting.GetTPSettingType(0)->GetDefShares(), 20);
    EXPECT_EQ(m_setting.GetTPSettingType(1)->GetDefPieces(), 7);
    EXPECT_EQ(m_setting.GetTPSettingType(6)->GetDefPieces(), 7) << "the futures' bar follows the futures";
    EXPECT_EQ(m_setting.GetTPSettingType(2)->GetDefPieces(), 0);
    EXPECT_EQ(m_setting.GetTPSettingType(4)->GetDefPieces(), 3) << "Hong Kong shares are not listed here";
}

// The after-order dialog works on its own values: its Cancel keeps them, and
// the safety bit each clear type had comes back.
TEST_F(TradeSettingDlgTest, TheAfterOrderDialogAddsItsChecksToTheClearTypes)
{
    m_setting.SetSTOCKClearType(0x0402);
    CTradeSettingDlg sheet("", nullptr, 0x20, 0);
    const INT_PTR nResult = Run(sheet, {[&](HWND hSheet) {
        CWnd* pPage = Page(sheet);
        EXPECT_EQ(pPage->IsDlgButtonChecked(1165), static_cast<UINT>(BST_CHECKED)) << "the futures have details";
        // SendMessage comes back after the dialog it opens has closed. The second driver therefore
        // runs in the middle of this one, and the OK below comes after it.
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(1101, BN_CLICKED), 0);
        Command(hSheet, IDOK);
    },
        [&](HWND hDialog) {
            CWnd* pDialog = CWnd::FromHandle(hDialog);
            Click(pDialog, 1183);
            Command(hDialog, IDCANCEL);
        }});
    ASSERT_EQ(nResult, IDOK);
    // 0x0502 is the starting 0x0402 with 0x0100 added, although the dialog was left through
    // IDCANCEL; bits 0x0400 and 0x0002 are still there.
    EXPECT_EQ(m_setting.GetSTOCKClearType(), 0x0502);
}

TEST_F(TradeSettingDlgTest, AfterOrderOffClearsTheDetailsButKeepsTheSafetyBit)
{
    // Both values carry 0x0400 and 0x0002 among other bits, 0x1782 as 0x1380 | 0x0402 and 0x2732
    // as 0x2330 | 0x0402, so both have to end as 0x0402.
    m_setting.SetSTOCKClearType(0x1782);
    m_setting.SetFUTOPTClearType(0x2732);
    CTradeSettingDlg sheet("", nullptr, 0x20, 0);
    Run(sheet, {[&](HWND hSheet) {
        Click(Page(sheet), 1166);
        // Ticking 1166 does not untick 1165 by itself, so this is done by hand before OK reads the
        // page.
        Page(sheet)->CheckDlgButton(1165, BST_UNCHECKED);
        Command(hSheet, IDOK);
    }});
    EXPECT_EQ(m_setting.GetSTOCKClearType(), 0x0402);
    EXPECT_EQ(m_setting.GetFUTOPTClearType(), 0x0402);
}

TEST_F(TradeSettingDlgTest, RestoringTheDefaultsKeepsTheSafetyLimitsAndTheirBit)
{
    // The stock type starts with the 0x0400 bit and the Hong Kong type without it, so the test
    // covers a bit that has to stay and one that must not appear.
    m_setting.SetSTOCKClearType(0x0400);
    m_setting.SetHKClearType(0x0001);
    m_setting.SetStockBarType(2);
    m_setting.GetSafeSetting()->SetSTOCKVOL(77);
    CTradeSettingDlg sheet("", nullptr, 0x40, 0);
    Run(sheet, {[&](HWND hSheet) {
        // Bar type 2 shows as the third button, 1161 + 2 = 1163; after restoring, type 0 shows as
        // 1161.
        EXPECT_EQ(Page(sheet)->IsDlgButtonChecked(1163), static_cast<UINT>(BST_CHECKED));
        Command(hSheet, 5052);
        EXPECT_EQ(Page(sheet)->IsDlgButtonChecked(1161), static_cast<UINT>(BST_CHECKED)) << "the page reloads";
        Command(hSheet, IDCANCEL);
    }});
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_setting.GetStockBarType(), 0);
    // The default 0x0382 with the kept bit makes 0x0782. It was written by the restore command
    // itself, as the sheet was then cancelled.
    EXPECT_EQ(m_setting.GetSTOCKClearType(), 0x0382 | 0x0400);
    EXPECT_EQ(m_setting.GetHKClearType(), 0x0302);
    EXPECT_EQ(m_setting.GetSafeSetting()->GetSTOCKVol(), 77);
}

// The per-product pages keep each kind's choice apart until OK; the bars of
// kinds never listed follow the listed ones.
TEST_F(TradeSettingDlgTest, PerProductChoicesAreWrittenTogetherOnOk)
{
    CTradeSettingDlg sheet("", nullptr, 0x03, 0);
    Run(sheet, {[&](HWND hSheet) {
        CWnd* pPage = Page(sheet);
        auto* pCombo = static_cast<CComboBox*>(pPage->GetDlgItem(1242));
        ASSERT_EQ(pCombo->GetCount(), 3) << "stocks, futures and options; no Hong Kong account";
        // The list stands on stocks at first, so this third choice is theirs: 1163 - 1161 = 2.
        Click(pPage, 1163);
        pCombo->SetCurSel(1);
        // SetCurSel sends no CBN_SELCHANGE. Without this message the page would not learn of the
        // change to futures, and the next click would count for the stocks.
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(1242, CBN_SELCHANGE), 0);
        Click(pPage, 1162);
        // Changing pages before OK shows that the first page's choices outlast the switch.
        sheet.SetActivePage(1);
        CWnd* pBar = Page(sheet);
        Click(pBar, 1162);
        pBar->CheckDlgButton(1181, BST_UNCHECKED);
        pBar->SendMessage(WM_COMMAND, MAKEWPARAM(1181, BN_CLICKED), 0);
        Command(hSheet, IDOK);
    }});
    // Stocks hold 2 and futures 1, each from its own click. Kind 5 was not listed and takes the
    // stocks' values, here and for the bar below.
    EXPECT_EQ(m_setting.GetTPSettingType(0)->GetRTBSType(), 2);
    EXPECT_EQ(m_setting.GetTPSettingType(1)->GetRTBSType(), 1);
    EXPECT_EQ(m_setting.GetTPSettingType(5)->GetRTBSType(), 2);
    EXPECT_EQ(m_setting.GetTPSettingType(0)->GetBarPriceType(), 1);
    EXPECT_EQ(m_setting.GetTPSettingType(5)->GetBarPriceType(), 1);
    EXPECT_FALSE(m_setting.GetTPSettingType(5)->GetShowBarRTPrice());
    // The price was switched off for the stocks, so kind 5 loses it too, while kind 6 goes with
    // the futures and keeps it.
    EXPECT_TRUE(m_setting.GetTPSettingType(6)->GetShowBarRTPrice());
}
