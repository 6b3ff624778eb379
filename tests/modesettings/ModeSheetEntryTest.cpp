// A pane opens its mode's settings sheet through the entry the sheets
// register, never through the sheet's header.
#include "panes/PaneSettingsDispatch.h"

#include "charts/compare/EffectModeData.h"
#include "html/user/UserPaneModeData.h"
#include "panes/AdvModeData.h"
#include "panes/BarModeData.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/multichart/MultiChartModeData.h"
#include "panes/news/NewsModeData.h"
#include "panes/option/OptionModeData.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/reports/MatchReportModeData.h"
#include "panes/reports/QuickReportModeData.h"
#include "panes/sector/SectorModeData.h"
#include "panes/signal/SignalModeData.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/TickModeData.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/ModeSettingsDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Opens sheets through the dispatcher alone, passing a mode number and a copy, and judges the
// outcome by how many dialogs appeared and by the result handed back. The base class supplies the
// market data and the window calls that the sheets run on.
class ModeSheetEntryTest : public CModeSettingsDesktop {
protected:
    void SetUp() override
    {
        // The base set-up runs first because it builds the desktop and the quote data; the login
        // then has to be in place before a sheet is opened.
        CModeSettingsDesktop::SetUp();
        // The option sheet takes OK only with the futures exchange.
        Login("1,3,7,8");
    }

    // The entry for nMode run on copy, its sheet answered with nAnswer; the
    // number of dialogs it opened.
    static int Open(int nMode, CModeData& copy, int nAnswer, BOOL* pTaken)
    {
        // A runner of its own for each call makes m_nDialogs count this call alone. If the
        // dispatcher opens nothing, the second callback has no window to act on and the count
        // stays 0.
        zultest::CDialogRun run;
        run.Run(
            [&] {
                *pTaken = CPaneSettingsDispatch::EditModeSettings(nMode, nullptr, copy);
                // The dispatcher's answer leaves through pTaken. This value only satisfies the
                // callback's return type, as the result of the run is not used.
                return static_cast<INT_PTR>(IDOK);
            },
            [&](HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(nAnswer, BN_CLICKED), 0); });
        return run.m_nDialogs;
    }
};

} // namespace

TEST_F(ModeSheetEntryTest, EachModeOpensItsOwnSheetAndOnlyOKHandsTheCopyBack)
{
    // nMode and make have to name the same data type, since a copy of another mode opens no sheet,
    // as the next test shows. The name serves only to label failures.
    struct Case {
        const char* pszMode;
        int nMode;
        std::function<std::unique_ptr<CModeData>()> make;
    } const cases[] = {
        {"news", CNewsModeData::MODE, [] { return std::make_unique<CNewsModeData>(); }},
        {"sector", CSectorModeData::MODE, [] { return std::make_unique<CSectorModeData>(); }},
        {"signal", CSignalModeData::MODE, [] { return std::make_unique<CSignalModeData>(); }},
        {"match report", CMatchReportModeData::MODE, [] { return std::make_unique<CMatchReportModeData>(); }},
        {"quick report", CQuickReportModeData::MODE, [] { return std::make_unique<CQuickReportModeData>(); }},
        {"tick", CTickModeData::MODE, [] { return std::make_unique<CTickModeData>(); }},
        {"index bar", CBarModeData::MODE, [] { return std::make_unique<CBarModeData>(); }},
        {"advance/decline", CAdvModeData::MODE, [] { return std::make_unique<CAdvModeData>(); }},
        {"quote", CQuoteModeData::MODE, [] { return std::make_unique<CQuoteModeData>(); }},
        {"time and sales", RUVModeData::MODE, [] { return std::make_unique<RUVModeData>(); }},
        {"option", COptionModeData::MODE, [] { return std::make_unique<COptionModeData>(); }},
        {"bid/ask", CBidAskModeData::MODE, [] { return std::make_unique<CBidAskModeData>(); }},
        {"multi-chart", CMultiChartModeData::MODE, [] { return std::make_unique<CMultiChartModeData>(); }},
        {"user", CUserPaneModeData::MODE, [] { return std::make_unique<CUserPaneModeData>(); }},
        {"performance", CEffectModeData::MODE, [] { return std::make_unique<CEffectModeData>(); }},
    };
    for (const Case& c : cases) {
        for (int nAnswer : {IDOK, IDCANCEL}) {
            // Each answer gets a new copy, so nothing that OK wrote can influence the Cancel
            // round.
            std::unique_ptr<CModeData> pCopy = c.make();
            // -1 is neither TRUE nor FALSE, so a result that was never written fails for both
            // answers.
            BOOL bTaken = -1;
            // Exactly one dialog is expected: 0 would mean that no sheet opened for the mode, and
            // 2 that something else came up besides it.
            EXPECT_EQ(Open(c.nMode, *pCopy, nAnswer, &bTaken), 1) << c.pszMode;
            EXPECT_EQ(bTaken, nAnswer == IDOK ? TRUE : FALSE) << c.pszMode << " " << nAnswer;
        }
    }
}

TEST_F(ModeSheetEntryTest, AModeWithoutASheetOrACopyOfAnotherModeOpensNothing)
{
    // One news copy serves both calls below. bTaken is set to TRUE before each, so the FALSE that
    // is checked must have come from the dispatcher.
    CNewsModeData news;
    BOOL bTaken = TRUE;
    EXPECT_EQ(Open(CSectorModeData::MODE, news, IDOK, &bTaken), 0) << "a news copy for the sector sheet";
    EXPECT_FALSE(bTaken);
    bTaken = TRUE;
    // Here the copy is sound and the mode is not: -1 has no sheet, so the call gives FALSE without
    // a dialog.
    EXPECT_EQ(Open(-1, news, IDOK, &bTaken), 0);
    EXPECT_FALSE(bTaken);
    // A null entry is refused, even for a mode that has a working sheet.
    EXPECT_FALSE(CPaneSettingsDispatch::RegisterModeSheet(CNewsModeData::MODE, nullptr));
}
