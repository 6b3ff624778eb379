/*
 * Drives the chart type page of the modal settings sheet through window messages, then checks the
 * settings that come back. Each test fills a CKChartModeData, passes it to EditSettings and
 * supplies a callback that works on the sheet while it is open. The callback makes page 1 active
 * before asking for the page's window, because the helpers look controls up by ID on that window.
 * What the page shows is copied into locals during the callback, and what OK stored is read from
 * the data once the sheet has closed.
 */
#include "modesettings/KChartModeSheet.h"
#include "modesettings/KChartTypePage.h"

#include "charts/settings/MainChartParam.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

namespace {

class KChartTypePageTest : public CKChartPaneFixture {
protected:
    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static CKChartModeSheet* SheetOf(HWND hSheet)
    {
        return dynamic_cast<CKChartModeSheet*>(CWnd::FromHandlePermanent(hSheet));
    }
    // Null unless the ID belongs to a control with a permanent CWnd of this class, so pass only a
    // spin box's ID: callers use the result directly.
    static CMUSpinBox* Spin(HWND hPage, int nID)
    {
        return dynamic_cast<CMUSpinBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, nID)));
    }
    // Sends the command straight to the window, without the button itself; enough for OK and
    // Cancel.
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // Goes through the button, so a radio button also changes its check state before the parent is
    // notified.
    static void Click(HWND hPage, int nID) { ::SendMessage(::GetDlgItem(hPage, nID), BM_CLICK, 0, 0); }
    // CB_SETCURSEL does not raise CBN_SELCHANGE, so the notification is sent by hand; without it
    // the page would not learn of the new unit.
    static void ChooseUnit(HWND hPage, int nEntry)
    {
        HWND hUnit = ::GetDlgItem(hPage, 1244);
        ::SendMessage(hUnit, CB_SETCURSEL, static_cast<WPARAM>(nEntry), 0);
        ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1244, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hUnit));
    }
    // O/X parameter 0 holds the box unit and parameter 1 the box size as an integer without its
    // decimal point.
    static CKChartModeData Settings(int nUnit, int nBox)
    {
        CKChartModeData data;
        data.CheckSymbol("2330.TW", TRUE, FALSE);
        data.SetFreq(FREQ_DAY);
        data.Validate();
        data.SetOXParamAll(0, nUnit);
        data.SetOXParamAll(1, nBox);
        data.SetCompareSymbolAll("0050.TW");
        return data;
    }
};

} // namespace

// The box unit sets the size's range, decimals and label; switching the unit
// keeps the stored integer, and OK with the O/X kind stores the spin's
// integer (2.5 at two decimals is 250) for every frequency.
TEST_F(KChartTypePageTest, TheBoxUnitRangesTheBoxSizeAndOkStoresItsInteger)
{
    struct Shown {
        int nMin;
        int nMax;
        int nDecimals;
        BOOL bLabel;
        int nValue;
    };
    CKChartModeData copy = Settings(0, 12345);
    Shown atLoad = {};
    Shown afterSwitch = {};
    auto shown = [](HWND hPage) {
        Shown s = {};
        Spin(hPage, 1124)->GetRange(s.nMin, s.nMax, s.nDecimals);
        s.bLabel = ::IsWindowVisible(::GetDlgItem(hPage, 1141));
        s.nValue = Spin(hPage, 1124)->GetValue();
        return s;
    };
    RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
        [&](HWND hSheet) {
            // Page indexes start at 0, so this is the second page. It must be showing before the
            // label is tested, as IsWindowVisible also depends on the parents.
            SheetOf(hSheet)->SetActivePage(1);
            HWND hPage = Page(hSheet);
            atLoad = shown(hPage);
            ChooseUnit(hPage, 1);
            afterSwitch = shown(hPage);
            Click(hPage, 1169);
            ::SetWindowText(::GetDlgItem(hPage, 1124), "2.5");
            SaveWindowPng(hSheet, "modesettings/kchart-type-ox");
            Press(hSheet, IDOK);
        });
    EXPECT_EQ(atLoad.nMax, 327670000);
    EXPECT_EQ(atLoad.nDecimals, 4);
    EXPECT_FALSE(atLoad.bLabel);
    EXPECT_EQ(atLoad.nValue, 12345);
    EXPECT_EQ(afterSwitch.nMin, 1);
    EXPECT_EQ(afterSwitch.nMax, 10000);
    EXPECT_EQ(afterSwitch.nDecimals, 2);
    EXPECT_TRUE(afterSwitch.bLabel);
    // 12345 read as 1.2345 at four decimals and reads as 123.45 at two. It lies above the new
    // maximum of 10000, so the switch neither rescales nor clamps it.
    EXPECT_EQ(afterSwitch.nValue, 12345);
    for (int nFreq : {FREQ_DAY, FREQ_WEEK}) {
        const MainChartParam* pMain = copy.LookupMainChartParam(nFreq);
        ASSERT_NE(pMain, nullptr);
        EXPECT_EQ(pMain->GetOXParam(0), 1) << nFreq;
        EXPECT_EQ(pMain->GetOXParam(1), 250) << nFreq;
        EXPECT_EQ(pMain->GetChartType(), 3) << nFreq;
    }
}

// A line count out of range is refused only while the three-line break is
// chosen; chosen and in range, it goes to every frequency.
TEST_F(KChartTypePageTest, TheLineCountIsCheckedAndStoredOnlyForTheThreeLineBreak)
{
    // nBoxes is the number of refusals expected, and nStored the line count afterwards, where 3 is
    // the value set beforehand.
    const struct {
        int nRadio;
        const char* pszLines;
        size_t nBoxes;
        int nStored;
    } cases[] = {{1172, "2000", 1u, 7}, {1166, "2000", 0u, 3}, {1172, "7", 0u, 7}};
    for (const auto& c : cases) {
        CKChartModeData copy = Settings(0, 100);
        copy.SetTLBLineCountAll(3);
        m_boxes.clear();
        RunDialog([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
            [&](HWND hSheet) {
                SheetOf(hSheet)->SetActivePage(1);
                HWND hPage = Page(hSheet);
                Click(hPage, c.nRadio);
                ::SetWindowText(::GetDlgItem(hPage, 1126), c.pszLines);
                Press(hSheet, IDOK);
                // A refused OK leaves the sheet open, so a valid count and a second OK are needed
                // to end the modal run. With no box the first OK has already closed it.
                if (!m_boxes.empty()) {
                    ::SetWindowText(::GetDlgItem(hPage, 1126), "7");
                    Press(hSheet, IDOK);
                }
            });
        int nCount = 0;
        EXPECT_TRUE(copy.GetTLBLineCount(&nCount));
        EXPECT_EQ(m_boxes.size(), c.nBoxes) << c.nRadio << " " << c.pszLines;
        EXPECT_EQ(nCount, c.nStored) << c.nRadio << " " << c.pszLines;
        EXPECT_EQ(copy.LookupMainChartParam(FREQ_WEEK)->GetTLBLineCount(), c.nStored) << c.nRadio;
    }
}

// The compare edit shows the stored symbol; with the comparison kind and no
// symbol, leaving the page opens the search, and cancelling it keeps the
// page; a typed code becomes every frequency's compare symbol.
TEST_F(KChartTypePageTest, TheComparisonKindNeedsItsSymbolBeforeThePageIsLeft)
{
    CKChartModeData copy = Settings(0, 100);
    std::string strShown;
    int nShownPage = -1;
    int nSearches = 0;
    auto search = [&](HWND hSearch) {
        ++nSearches;
        Press(hSearch, IDCANCEL);
    };
    // The second callback serves the search dialog, which opens on top of the sheet while the
    // first callback is still running.
    m_run.Run([&] { return CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy); },
        {[&](HWND hSheet) {
             SheetOf(hSheet)->SetActivePage(1);
             HWND hPage = Page(hSheet);
             char szText[64] = {};
             ::GetWindowText(::GetDlgItem(hPage, 1125), szText, sizeof szText);
             strShown = szText;
             Click(hPage, 1170);
             ::SetWindowText(::GetDlgItem(hPage, 1125), "");
             // Returns only after the search has been cancelled, so the index read next tells
             // whether the page was kept.
             SheetOf(hSheet)->SetActivePage(2);
             nShownPage = SheetOf(hSheet)->GetActiveIndex();
             ::SetWindowText(::GetDlgItem(hPage, 1125), "2317");
             Press(hSheet, IDOK);
         },
            search});
    EXPECT_EQ(strShown, "0050 元大台灣50");
    // One search in all: the attempt to leave opened it, and OK with a typed code did not open
    // another.
    EXPECT_EQ(nSearches, 1);
    EXPECT_EQ(nShownPage, 1);
    for (int nFreq : {FREQ_DAY, FREQ_WEEK}) {
        EXPECT_EQ(copy.LookupMainChartParam(nFreq)->GetCompareSymbol(), "2317.TW") << nFreq;
        EXPECT_EQ(copy.LookupMainChartParam(nFreq)->GetChartType(), 4) << nFreq;
    }
}
