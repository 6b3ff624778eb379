/*
 * Drives the trade safety sheet as a user would and checks what it stores, what it refuses and
 * with which message. Most tests prepare m_setting, open the sheet through Run, act on the active
 * page from inside the modal loop, and read m_setting and m_boxes once the sheet has closed. The
 * driver has to end the sheet itself, since DoModal does not return before that. A refused OK
 * leaves the sheet open, so a driver can correct the page and press OK again, or has to cancel.
 */
#include "trade/settings/TradeSafeSettingDlg.h"
#include "trade/settings/TradeSettingCommands.h"

#include "base/TextUtil.h"
#include "tests/app/TestApp.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/frame/ModalDrive.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One run of the sheet: DRIVE acts on it and must end it; message boxes
// are answered Yes and their texts kept.
class TradeSafeSettingDlgTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        zultest::InstallAppWindowCalls();
    }

    // The sheet works on the fixture's m_setting, so whatever it writes can be read there after
    // the run. The flags choose the pages: the tests use 0x01 for stocks, 0x02 for futures, 0x04
    // for Hong Kong, 0x10 for the quotas, and 0 for five pages.
    INT_PTR Run(int nPageFlags, std::function<void(CTradeSafeSettingDlg&, HWND)> drive)
    {
        CTradeSafeSettingDlg sheet("", nullptr, nPageFlags, 0);
        sheet.SetTradePriceSetting(&m_setting);
        const INT_PTR nResult = DriveModal(sheet, [&](HWND hSheet) { drive(sheet, hSheet); }, m_boxes, IDYES);
        PumpUntilIdle();
        return nResult;
    }

    // CheckDlgButton changes the button without telling its parent, so the BN_CLICKED a real click
    // would send follows by hand and the page can react to the switch.
    static void Set(CWnd* pPage, int nID, BOOL bOn)
    {
        pPage->CheckDlgButton(nID, bOn ? BST_CHECKED : BST_UNCHECKED);
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(pPage->GetDlgItem(nID)->GetSafeHwnd()));
    }
    static BOOL IsChecked(CWnd* pPage, int nID) { return pPage->IsDlgButtonChecked(nID) == BST_CHECKED; }
    // SendMessage returns after the sheet has handled the command, so a refusal and its message
    // box are over before the driver's next step.
    static void Ok(HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, IDOK, 0); }
    static void Cancel(HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, IDCANCEL, 0); }

    CTradePriceSetting m_setting;
    std::vector<CString> m_boxes;
};

} // namespace

// The stock tab's limits as a table: a refused value keeps the sheet open
// with its one message; with its switch off any text passes and the stored
// limit stays.
TEST_F(TradeSafeSettingDlgTest, StockLimitsAreCheckedOnlyWhileTheirSwitchIsOn)
{
    // An nMessage of 0 means that OK accepts the text.
    struct Case {
        int nSwitch;
        int nEdit;
        BOOL bOn;
        const char* pszText;
        UINT nMessage;
    };
    // With the switch on, edit 1121 takes 1 to 499 and edit 1122 takes 1 to 999. Too large a value
    // has its own message; zero, a negative number and plain text share another.
    const Case cases[] = {
        {1181, 1121, TRUE, "499", 0}, {1181, 1121, TRUE, "500", 62703}, {1181, 1121, TRUE, "0", 62706},
        {1181, 1121, TRUE, "-3", 62706}, {1181, 1121, TRUE, "x", 62706}, {1181, 1121, FALSE, "x", 0},
        {1182, 1122, TRUE, "999", 0}, {1182, 1122, TRUE, "1000", 62704}, {1182, 1122, TRUE, "0", 62707},
    };
    for (const Case& c : cases) {
        m_setting = CTradePriceSetting();
        // 42 and 43 are typed in no case, so a limit left alone can be told from one written by
        // OK.
        m_setting.GetSafeSetting()->SetSTOCKVOL(42);
        m_setting.GetSafeSetting()->SetSTOCKMoney(43);
        const INT_PTR nResult = Run(0x01, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
            CWnd* pPage = sheet.GetActivePage();
            Set(pPage, c.nSwitch, c.bOn);
            pPage->SetDlgItemText(c.nEdit, c.pszText);
            Ok(hSheet);
            // After a refusal the sheet is still open and needs the Cancel to end the run.
            if (c.nMessage != 0)
                Cancel(hSheet);
        });
        if (c.nMessage != 0) {
            EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(c.nMessage)}) << c.pszText;
            EXPECT_EQ(nResult, IDCANCEL) << c.pszText;
            continue;
        }
        EXPECT_EQ(nResult, IDOK) << c.pszText;
        const CTradeSafeSetting* pSafe = m_setting.GetSafeSetting();
        if (c.nSwitch == 1181) {
            // Typing "x" with the switch off closes the sheet with the old 42 in place, and bit
            // 0x01 follows the switch.
            EXPECT_EQ(pSafe->GetSTOCKVol(), c.bOn ? 499 : 42) << c.pszText;
            EXPECT_EQ(pSafe->GetSTOCKSetting() & 0x01u, c.bOn ? 0x01u : 0u);
        } else {
            EXPECT_EQ(pSafe->GetSTOCKMoney(), 999);
        }
    }
}

TEST_F(TradeSafeSettingDlgTest, EachStockCheckNeedsOneOfItsDetailsAndAListItsSymbols)
{
    // Each OK stops at the first failing check, so three presses give three messages. Ticking
    // detail 1295 gets past 64624, detail 1297 gets past 64623, and list switch 1185 without
    // symbols then brings 64625.
    Run(0x01, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
        CWnd* pPage = sheet.GetActivePage();
        Set(pPage, 1183, TRUE);
        Set(pPage, 1184, TRUE);
        Ok(hSheet);
        Set(pPage, 1295, TRUE);
        Ok(hSheet);
        Set(pPage, 1297, TRUE);
        Set(pPage, 1185, TRUE);
        Ok(hSheet);
        Cancel(hSheet);
    });
    EXPECT_EQ(m_boxes, (std::vector<CString>{LoadResString(64624), LoadResString(64623), LoadResString(64625)}));
}

TEST_F(TradeSafeSettingDlgTest, FuturesLimitAndDetailsKeepTheirDefaults)
{
    m_setting.GetSafeSetting()->SetTFXDetailSet(0);
    struct Case {
        const char* pszText;
        UINT nMessage;
    };
    // The setting is not reset between the cases: the 100 stored by the first run has to survive
    // the two refused ones. Only the first run starts from the detail of 0 set above.
    for (const Case c : {Case{"100", 0}, Case{"101", 62705}, Case{"0", 62708}}) {
        const INT_PTR nResult = Run(0x02, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
            CWnd* pPage = sheet.GetActivePage();
            EXPECT_TRUE(IsChecked(pPage, 688)) << "a futures detail of 0 loads as 0x01";
            Set(pPage, 1181, TRUE);
            pPage->SetDlgItemText(1121, c.pszText);
            Ok(hSheet);
            if (c.nMessage != 0)
                Cancel(hSheet);
        });
        EXPECT_EQ(nResult, c.nMessage == 0 ? IDOK : IDCANCEL) << c.pszText;
        if (c.nMessage != 0) {
            EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(c.nMessage)}) << c.pszText;
        }
    }
    EXPECT_EQ(m_setting.GetSafeSetting()->GetTFXVol(), 100);
    EXPECT_EQ(m_setting.GetSafeSetting()->GetTFXDetailSet(), 0x01);
}

TEST_F(TradeSafeSettingDlgTest, QuotasMustBePositiveWhileTheirSwitchIsOn)
{
    INT_PTR nResult = Run(0x10, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
        CWnd* pPage = sheet.GetActivePage();
        Set(pPage, 1183, TRUE);
        pPage->SetDlgItemText(1121, "0");
        // Refused because of the 0, so the same sheet stays open for the second attempt with
        // 123456.
        Ok(hSheet);
        pPage->SetDlgItemText(1121, "123456");
        Set(pPage, 1188, TRUE);
        Ok(hSheet);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(m_boxes, std::vector<CString>{LoadResString(62706)});
    // 0x84 is 0x80 | 0x04, one bit for each of the two switches ticked, 1183 and 1188.
    EXPECT_EQ(m_setting.GetSafeSetting()->GetSTOCKOrder(), 0x84);
    EXPECT_EQ(m_setting.GetSafeSetting()->GetSTOCKQuota1(), 123456);
}

TEST_F(TradeSafeSettingDlgTest, AHongKongChoiceOutOfRangeLoadsAsTheFirst)
{
    m_setting.GetSafeSetting()->SetHKSettleCurType(5);
    Run(0x04, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
        CWnd* pPage = sheet.GetActivePage();
        // The stored 5 matches no choice, so the first button is ticked, even though it is
        // disabled here.
        EXPECT_TRUE(IsChecked(pPage, 1161));
        EXPECT_FALSE(pPage->GetDlgItem(1161)->IsWindowEnabled());
        Cancel(hSheet);
    });
}

// Restore writes into the object at once and reloads the pages shown; the
// Hong Kong values stay.
TEST_F(TradeSafeSettingDlgTest, RestoringTheDefaultsEmptiesTheLimitsButNotHongKong)
{
    // Points into m_setting, so the checks after the run see what the sheet wrote.
    CTradeSafeSetting* pSafe = m_setting.GetSafeSetting();
    pSafe->SetSTOCKSetting(0x01);
    pSafe->SetSTOCKVOL(10);
    pSafe->SetHKSetting(0x01);
    pSafe->SetHKSettleCurType(1);
    CStringArray symbols;
    symbols.Add("2330.TW");
    pSafe->SetArNoProd(symbols);
    m_setting.SetFUTOPTClearType(0x0702);
    Run(0, [&](CTradeSafeSettingDlg& sheet, HWND hSheet) {
        EXPECT_EQ(sheet.GetPageCount(), 5);
        CWnd* pPage = sheet.GetActivePage();
        EXPECT_TRUE(IsChecked(pPage, 1181));
        SaveWindowPng(hSheet, "trade/safety-limits");
        ::SendMessage(hSheet, WM_COMMAND, 5052, 0);
        // No OK has been pressed yet, and the Cancel that follows does not bring the old values
        // back.
        EXPECT_FALSE(IsChecked(pPage, 1181)) << "the shown page reloads";
        Cancel(hSheet);
    });
    // The one box is the question before restoring, which the fixture answers with Yes.
    EXPECT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(pSafe->GetSTOCKSetting(), 0u);
    EXPECT_EQ(pSafe->GetSTOCKVol(), 0);
    // The array still holds "2330.TW" from above, so an empty result also shows that the getter
    // replaces its content.
    pSafe->GetArNoProd(symbols);
    EXPECT_TRUE(symbols.IsEmpty());
    EXPECT_EQ(pSafe->GetHKSetting(), 0x01u);
    EXPECT_EQ(pSafe->GetHKSettleCurType(), 1);
    // 0x0702 is 0x0400 | 0x0302: restoring drops the 0x0400 bit and leaves the rest.
    EXPECT_EQ(m_setting.GetFUTOPTClearType(), 0x0302);
}

TEST_F(TradeSafeSettingDlgTest, WithoutASettingsObjectOkKeepsTheSheetOpen)
{
    // Built by hand because Run would give the sheet a settings object.
    CTradeSafeSettingDlg sheet("", nullptr, 0x01, 0);
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        Ok(request.hwnd);
        // OK has nowhere to write and must leave the window alive; the Cancel after it is what
        // lets DoModal return.
        EXPECT_TRUE(::IsWindow(request.hwnd));
        Cancel(request.hwnd);
        return false;
    });
    EXPECT_EQ(sheet.DoModal(), IDCANCEL);
}

// The two settings commands open sheets that say which of the two they are.
TEST_F(TradeSafeSettingDlgTest, EachSettingsCommandsSheetHasItsOwnTitle)
{
    const struct {
        void (*run)(CWnd*);
        const char* title;
    } cases[] = {{RunTradeSettingDlg, "交易設定"}, {RunTradeSafeSettingDlg, "交易安全設定"}};
    // The commands build their sheets themselves, so the title is read from the window while it is
    // open. If no dialog came up, the title would stay empty and the comparison would fail.
    for (const auto& c : cases) {
        CString title;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            if (request.kind != ZUL_MODAL_DIALOG)
                return false;
            CWnd::FromHandle(request.hwnd)->GetWindowText(title);
            Cancel(request.hwnd);
            return false;
        });
        c.run(nullptr);
        EXPECT_STREQ(title, c.title);
    }
}
