/*
 * Runs the report settings dialog modally and checks how stored values become check marks and how
 * the marks are saved again. A test stores its settings first, then RunDialog opens the dialog and
 * hands its window to a step that reads or clicks the boxes. The step has to close the dialog
 * itself with OK or Cancel, and what was saved is read after that.
 */
#include "panes/reports/ActReportSetDlg.h"

#include "html/AppSettings.h"
#include "platform/test/desktop/DialogRun.h"
#include "servers/ServerModules.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class ActReportSetDlgTest : public CLanguagePackDesktop {
protected:
    static int Checked(HWND hDlg, int nID)
    {
        return static_cast<int>(::SendMessage(::GetDlgItem(hDlg, nID), BM_GETCHECK, 0, 0));
    }
    // BM_CLICK acts like the user's click and notifies the dialog, so the boxes that depend on
    // this one follow. BM_SETCHECK would only change the mark.
    static void Click(HWND hDlg, int nID) { ::SendMessage(::GetDlgItem(hDlg, nID), BM_CLICK, 0, 0); }

    // The dialog over the stored values; STEP sees it open.
    INT_PTR RunDialog(const std::function<void(HWND)>& step)
    {
        CActReportSetDlg dlg(nullptr);
        return m_run.Run([&] { return dlg.DoModal(); }, step);
    }

    zultest::CDialogRun m_run;
};

TEST_F(ActReportSetDlgTest, StoredValuesOpenAsTheirChecks)
{
    struct Case {
        int nAuto, nWarn, nStyle;
        int nPopup, nOrders, nFills, nQuick, nPopups;
    };
    // Auto 10 is 0x8 | 0x2, quick and popups. With popups on, warn bit 1 checks orders and bit 2
    // fills, while warn 0 in the first row checks both. In the third row auto is 0, yet warn 2
    // opens with popups and both kinds checked.
    const Case cases[] = {
        { 2, 0, 2, 1, 1, 1, 0, 0 },
        { 0, 0, 2, 0, 0, 0, 0, 0 },
        { 0, 2, 1, 1, 1, 1, 0, 1 },
        { 14, 3, 2, 1, 1, 1, 1, 0 },
        { 10, 2, 2, 1, 0, 1, 1, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nAuto * 100 + c.nWarn);
        CAppSettings::SetActReportAuto(c.nAuto);
        CAppSettings::SetActReportWarn(c.nWarn);
        CAppSettings::SetActReportLight(0);
        CAppSettings::SetActReportSound(1);
        GetAppSettings()->SetActReportStyle(c.nStyle);
        RunDialog([&](HWND hDlg) {
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_POPUP), c.nPopup);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_ORDERS), c.nOrders);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_FILLS), c.nFills);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_QUICKAUTO), c.nQuick);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_STYLE_POPUPS), c.nPopups);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_STYLE_LIST), 1 - c.nPopups);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_LIGHT), 0);
            EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_SOUND), 1);
            ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
    }
}

TEST_F(ActReportSetDlgTest, PopupsWithoutAKindAreRefusedAndTheKindsFollowThePopupBox)
{
    CAppSettings::SetActReportAuto(0);
    CAppSettings::SetActReportWarn(0);
    const INT_PTR nResult = RunDialog([&](HWND hDlg) {
        // Popups alone: the dialog stays.
        ::SendMessage(::GetDlgItem(hDlg, ACTREPORTSET_IDC_POPUP), BM_SETCHECK, 1, 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        // OK was refused, so the dialog is still open and the same step can go on.
        EXPECT_TRUE(::IsWindowVisible(hDlg));
        Click(hDlg, ACTREPORTSET_IDC_FILLS);
        EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_POPUP), 1);
        Click(hDlg, ACTREPORTSET_IDC_FILLS);
        // The second click took away the last kind, and the popup box went with it.
        EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_POPUP), 0) << "no kind left";
        Click(hDlg, ACTREPORTSET_IDC_ORDERS);
        Click(hDlg, ACTREPORTSET_IDC_FILLS);
        Click(hDlg, ACTREPORTSET_IDC_POPUP);
        EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_ORDERS), 0) << "unchecking popups unchecks the kinds";
        EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_FILLS), 0);
        // Checking a kind also checks popups again, which is why 0x2 is saved below without
        // another click on that box.
        Click(hDlg, ACTREPORTSET_IDC_ORDERS);
        Click(hDlg, ACTREPORTSET_IDC_QUICKAUTO);
        Click(hDlg, ACTREPORTSET_IDC_LIGHT);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(CAppSettings::GetActReportAuto(), 0x2 | 0x8);
    EXPECT_EQ(CAppSettings::GetActReportWarn(), 0x1);
    EXPECT_EQ(CAppSettings::GetActReportLight(), 1);
}

TEST_F(ActReportSetDlgTest, SavingDropsTheBitsTheDialogDoesNotShow)
{
    // 14 is 0x8 | 0x4 | 0x2. Unchecking both kinds clears popups and with them 0x2, and 0x4 has no
    // box to keep it, so only 0x8 is saved.
    CAppSettings::SetActReportAuto(14);
    CAppSettings::SetActReportWarn(3);
    RunDialog([&](HWND hDlg) {
        Click(hDlg, ACTREPORTSET_IDC_ORDERS);
        Click(hDlg, ACTREPORTSET_IDC_FILLS);
        EXPECT_EQ(Checked(hDlg, ACTREPORTSET_IDC_POPUP), 0);
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(CAppSettings::GetActReportAuto(), 0x8);
    EXPECT_EQ(CAppSettings::GetActReportWarn(), 0);
}

}
