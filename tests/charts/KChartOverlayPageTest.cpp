/*
 * Checks the rule between two SAR inputs on the sheet's overlay page by running the whole dialog
 * once for each row of a table. Each run starts from fresh settings, switches to the page, types
 * the values and presses OK. An accepted run is judged by the stored daily parameters, a refused
 * one by its message and by the sheet still being open.
 */
#include "modesettings/KChartModeSheet.h"
#include "modesettings/KChartOverlayPage.h"

#include "charts/settings/MainChartParam.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

namespace {

class KChartOverlayPageTest : public CKChartPaneFixture {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static CKChartModeSheet* SheetOf(HWND hSheet)
    {
        return dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hSheet));
    }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // Clicks only when the box differs from the wanted state, since BM_CLICK toggles. The click
    // also notifies the page, which BM_SETCHECK would not do.
    static void SetCheck(HWND hPage, int nID, BOOL bOn)
    {
        if ((::SendMessage(::GetDlgItem(hPage, nID), BM_GETCHECK, 0, 0) == BST_CHECKED) != (bOn != FALSE))
            ::SendMessage(::GetDlgItem(hPage, nID), BM_CLICK, 0, 0);
    }
};

} // namespace

// With the SAR on, OK needs its start strictly below its maximum: otherwise
// message 43517 keeps the sheet open and no frequency takes the SAR values.
// With the SAR off any values pass and are not stored.
TEST_F(KChartOverlayPageTest, TheSARStartMustLieBelowItsMaximum)
{
    // Stored starts are in hundredths: "0.09" is kept as 9. In the first row the SAR is off, so
    // the typed 0.10 is dropped and 2 remains. The 0 of the refused row is not compared.
    const struct {
        BOOL bSAR;
        const char* pszStart;
        const char* pszMax;
        BOOL bAccepted;
        int nStoredStart;
    } cases[] = {{FALSE, "0.10", "0.1", TRUE, 2}, {TRUE, "0.02", "0.2", TRUE, 2}, {TRUE, "0.10", "0.1", FALSE, 0},
        {TRUE, "0.09", "0.1", TRUE, 9}};
    static const MU_WINDOW_CALLS s_calls = {[](HWND hOwner, LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
        return ::MessageBox(hOwner, lpszText, lpszCaption, nType);
    }, NULL, NULL};
    muSetWindowCalls(&s_calls);
    for (const auto& c : cases) {
        CKChartModeData copy;
        copy.CheckSymbol("2330.TW", TRUE, FALSE);
        copy.SetFreq(FREQ_DAY);
        copy.Validate();
        m_boxes.clear();
        BOOL bStayed = FALSE;
        RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
            [&](HWND hSheet) {
                // The sheet opens on another page, so the switch has to precede Page(), which
                // returns whichever page is active.
                SheetOf(hSheet)->SetActivePage(2);
                HWND hPage = Page(hSheet);
                SetCheck(hPage, 1190, c.bSAR);
                ::SetWindowText(::GetDlgItem(hPage, 1135), c.pszStart);
                ::SetWindowText(::GetDlgItem(hPage, 1137), c.pszMax);
                // A second overlay is changed along with the SAR; its 12 must be stored even when
                // the SAR values are not.
                SetCheck(hPage, 1188, TRUE);
                ::SetWindowText(::GetDlgItem(hPage, 1127), "12");
                Press(hSheet, IDOK);
                bStayed = ::IsWindow(hSheet) && ::IsWindowVisible(hSheet);
                // A refused sheet is still in its modal loop and has to be cancelled for RunDialog
                // to return.
                if (!m_boxes.empty())
                    Press(hSheet, IDCANCEL);
            });
        const CString strCase = CString(c.pszStart) + "/" + c.pszMax;
        EXPECT_EQ(m_boxes.size(), c.bAccepted ? 0u : 1u) << strCase;
        if (!c.bAccepted) {
            EXPECT_TRUE(bStayed) << strCase;
            ASSERT_FALSE(m_boxes.empty());
            EXPECT_EQ(m_boxes[0], "SAR 起始值必須小於最大值。");
            continue;
        }
        const MainChartParam* pDay = copy.LookupMainChartParam(FREQ_DAY);
        ASSERT_NE(pDay, nullptr);
        // Both sides are reduced to a truth value, as a BOOL may be any non-zero number.
        EXPECT_EQ(pDay->IsSAROn() != FALSE, c.bSAR != FALSE) << strCase;
        EXPECT_EQ(pDay->GetSARParam(0), c.nStoredStart) << strCase;
        EXPECT_EQ(pDay->GetMAChannelParam(0), 12) << strCase;
    }
    muSetWindowCalls(NULL);
}
