#include "modesettings/SignalFilterDlgs.h"
#include "modesettings/SignalModeSheet.h"

#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUI/DeltaSpinBox.h"
#include "panes/PaneItem.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/panes/ModeXml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The sheet over the simulated market's strategy catalogue, with the TW pack.
class SignalModeSheetTest : public CModeSettingsDesktop {
protected:
    void SetUp() override
    {
        CModeSettingsDesktop::SetUp();
        Login("1,7,8");
    }

    static HWND Page(HWND hSheet) { return reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0)); }
    static void Press(HWND hWnd, int nID) { ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
    // A click on a page's own control, as the control reports it.
    static void Click(HWND hPage, int nID)
    {
        ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hPage, nID)));
    }
    static void SetButton(HWND hPage, int nID, bool bOn)
    {
        ::SendMessage(::GetDlgItem(hPage, nID), BM_SETCHECK, bOn ? BST_CHECKED : BST_UNCHECKED, 0);
        Click(hPage, nID);
    }
    static bool IsEnabled(HWND hPage, int nID) { return ::IsWindowEnabled(::GetDlgItem(hPage, nID)) != FALSE; }
    static CCheckListBox* CheckList(HWND hPage, int nID)
    {
        return dynamic_cast<CCheckListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, nID)));
    }
    static std::vector<CString> Texts(HWND hPage, int nID)
    {
        auto* pList = dynamic_cast<CListBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, nID)));
        std::vector<CString> texts;
        for (int i = 0; pList != nullptr && i < pList->GetCount(); ++i) {
            CString strText;
            pList->GetText(i, strText);
            texts.push_back(strText);
        }
        return texts;
    }
    static CString Text(HWND hPage, int nID)
    {
        char szText[256] = {};
        ::GetWindowText(::GetDlgItem(hPage, nID), szText, sizeof szText);
        return szText;
    }
    INT_PTR Run(CSignalModeSheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }
    CSignalModeData* DefaultSettings()
    {
        CPaneItem* pItem = GetDefaultPaneItem();
        if (pItem->GetModeData(CSignalModeData::MODE) == nullptr)
            pItem->AddModeData(new CSignalModeData, CSignalModeData::MODE);
        return dynamic_cast<CSignalModeData*>(pItem->GetModeData(CSignalModeData::MODE));
    }

    zultest::CDialogRun m_run;
};

} // namespace

// Alt+G, F, H and N show tabs 0 to 3 (each drawn for the record); what is
// clicked changes only the working copy, so Cancel hands nothing back.
TEST_F(SignalModeSheetTest, TheMnemonicsSelectThePagesAndCancelKeepsTheSettings)
{
    CSignalModeData settings;
    settings.SetShowTab(1);
    const std::string before = SaveModeXml(settings);
    std::vector<int> tabs;
    BOOL bTaken = TRUE;
    m_run.Run(
        [&] {
            bTaken = CSignalModeSheet::EditSettings(nullptr, settings);
            return static_cast<INT_PTR>(IDOK);
        },
        [&](HWND hSheet) {
            SetButton(Page(hSheet), 1181, false);
            const char* const pngs[] = {"strategy", "condition", "filter", "display"};
            for (int nID : {1116, 1117, 1118, 1115}) {
                Press(hSheet, nID);
                ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
                SaveWindowPng(hSheet, std::string("modesettings/signal-") + pngs[tabs.size()]);
                tabs.push_back(static_cast<int>(
                    ::SendMessage(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page(hSheet)), 0)));
            }
            Press(hSheet, IDCANCEL);
        });
    EXPECT_FALSE(bTaken);
    EXPECT_EQ(tabs, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(SaveModeXml(settings), before);
}

// The display page shows the layout, speed and columns as stored, enables
// by layout, and stores them back: a speed other than 1 or 2 as 3, the
// columns in their new order; with no column ticked it refuses.
TEST_F(SignalModeSheetTest, TheDisplayPageShowsAndStoresLayoutSpeedAndColumns)
{
    struct {
        int nType;
        int nSpeed;
        int nEntry;
        int nStored;
    } const cases[] = {{2, 1, 0, 1}, {2, 2, 1, 2}, {2, 0, 2, 3}, {1, 7, 2, 3}};
    for (const auto& c : cases) {
        CSignalModeSheet sheet(nullptr);
        CSignalModeData* pCopy = sheet.GetSignalModeData();
        pCopy->SetType(c.nType);
        pCopy->SetSpeed(c.nSpeed);
        std::vector<CString> columns;
        LRESULT nEntry = -1;
        bool bSpeedOn = false, bColumnsOn = false, bDownOn = true;
        const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            nEntry = ::SendMessage(::GetDlgItem(hPage, 1245), CB_GETCURSEL, 0, 0);
            bSpeedOn = IsEnabled(hPage, 1245);
            bColumnsOn = IsEnabled(hPage, 1202);
            columns = Texts(hPage, 1202);
            SetButton(hPage, 1161, false);
            SetButton(hPage, 1162, true);
            bDownOn = IsEnabled(hPage, 1102);
            CCheckListBox* pColumns = CheckList(hPage, 1202);
            pColumns->SetCurSel(4);
            Click(hPage, 1101);
            for (int i = 0; i < pColumns->GetCount(); ++i)
                pColumns->SetCheck(i, 0);
            Press(hSheet, IDOK);
            pColumns->SetCheck(0, 1);
            Press(hSheet, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(nEntry, c.nEntry) << c.nSpeed;
        EXPECT_EQ(bSpeedOn, c.nType == 2);
        EXPECT_EQ(bColumnsOn, c.nType == 1);
        EXPECT_FALSE(bDownOn) << "the last column is selected";
        ASSERT_EQ(columns.size(), 5u);
        for (UINT n = 0; n < 5; ++n)
            EXPECT_EQ(columns[n], LoadResString(60066 + n));
        ASSERT_EQ(m_run.m_boxes.size(), 1u);
        EXPECT_EQ(m_run.m_boxes[0], LoadResString(43529));
        m_run.m_boxes.clear();
        EXPECT_EQ(pCopy->GetType(), 1);
        EXPECT_EQ(pCopy->GetSpeed(), c.nStored);
        const CUIntArray& order = *pCopy->GetAllFieldSort();
        ASSERT_EQ(order.GetSize(), 8);
        EXPECT_EQ(order[5], 6u);
        EXPECT_EQ(order[6], 5u);
        ASSERT_EQ(pCopy->GetSelectField()->GetSize(), 1);
        EXPECT_EQ(pCopy->GetSelectField()->GetAt(0), 2u);
    }
}

// The cycle time is checked and stored only while the tabs rotate.
TEST_F(SignalModeSheetTest, TheCycleTimeCountsOnlyWhileTheTabsRotate)
{
    for (const bool bRotate : {false, true}) {
        CSignalModeSheet sheet(nullptr);
        CSignalModeData* pCopy = sheet.GetSignalModeData();
        pCopy->SetRotate(bRotate);
        pCopy->SetCycleTime(10);
        const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
            HWND hPage = Page(hSheet);
            ::SetWindowText(::GetDlgItem(hPage, 1122), "999");
            Press(hSheet, IDOK);
            ::SetWindowText(::GetDlgItem(hPage, 1122), "60");
            Press(hSheet, IDOK);
        });
        EXPECT_EQ(nResult, IDOK);
        EXPECT_EQ(m_run.m_boxes.size(), bRotate ? 1u : 0u);
        m_run.m_boxes.clear();
        EXPECT_EQ(pCopy->GetCycleTime(), bRotate ? 60 : 10);
    }
}

// The catalogue's Taiwan price alerts list rises (class 0) before falls;
// add, remove and moves need a selection; a chosen id no known group holds
// is gone at the next apply, and the chosen and ticked lists must not be empty.
TEST_F(SignalModeSheetTest, TheStrategyPageChoosesOrdersAndTicksTheCatalogue)
{
    CSignalModeSheet sheet(nullptr);
    CSignalModeData* pCopy = sheet.GetSignalModeData();
    CStringArray chosen;
    chosen.Add("AL000002.TW");
    chosen.Add("XX000001.TW");
    chosen.Add("AL000005.HK");
    pCopy->SetAlertSelectIDs(chosen);
    CStringArray active;
    active.Add("AL000005.HK");
    pCopy->SetAlertIDs(active);
    std::vector<CString> available, shown, afterAdd;
    std::vector<int> checks;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        available = Texts(hPage, 1202);
        shown = Texts(hPage, 1203);
        CCheckListBox* pChosen = CheckList(hPage, 1203);
        for (int i = 0; i < pChosen->GetCount(); ++i)
            checks.push_back(pChosen->GetCheck(i));
        ::SendMessage(::GetDlgItem(hPage, 1202), LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
        Click(hPage, 1103);
        pChosen->SetCurSel(-1);
        for (int nID : {1104, 1101, 1102})
            Click(hPage, nID);
        ::SendMessage(::GetDlgItem(hPage, 1202), LB_SETCURSEL, 0, 0);
        pChosen->SetCurSel(0);
        Click(hPage, 1103);
        Click(hPage, 1101);
        afterAdd = Texts(hPage, 1203);
        for (int i = 0; i < pChosen->GetCount(); ++i)
            pChosen->SetCheck(i, 0);
        Press(hSheet, IDOK);
        pChosen->SetCheck(0, 1);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    const CString strTW = LoadResString(47340);
    const CString strHK = LoadResString(47341);
    EXPECT_EQ(available, (std::vector<CString>{"台股創當日新高", "台股觸及漲停", "台股觸及跌停"}));
    EXPECT_EQ(shown, (std::vector<CString>{CString("台股創當日新低") + strTW, CString("港股創當日新高") + strHK}));
    EXPECT_EQ(checks, (std::vector<int>{0, 1}));
    EXPECT_EQ(afterAdd, (std::vector<CString>{CString("台股創當日新高") + strTW, CString("台股創當日新低") + strTW,
                            CString("港股創當日新高") + strHK}));
    const CString strNoSelection = LoadResString(43500);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{strNoSelection, strNoSelection, strNoSelection, strNoSelection,
                                 LoadResString(43509)}));
    ASSERT_EQ(pCopy->GetAlertSelectID()->GetSize(), 3);
    EXPECT_EQ(pCopy->GetAlertSelectID()->GetAt(0), "AL000001.TW");
    ASSERT_EQ(pCopy->GetAlertID()->GetSize(), 1);
    EXPECT_EQ(pCopy->GetAlertID()->GetAt(0), "AL000001.TW");
}

// Removing every chosen strategy leaves nothing to apply.
TEST_F(SignalModeSheetTest, AnEmptyChosenListRefusesTheApply)
{
    CSignalModeSheet sheet(nullptr);
    bool bRemoveOn = true;
    Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        while (::SendMessage(::GetDlgItem(hPage, 1203), LB_GETCOUNT, 0, 0) > 0) {
            ::SendMessage(::GetDlgItem(hPage, 1203), LB_SETCURSEL, 0, 0);
            Click(hPage, 1104);
        }
        bRemoveOn = IsEnabled(hPage, 1104);
        Press(hSheet, IDOK);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_FALSE(bRemoveOn);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43523)}));
}

// The price dialog shows only the rows of the markets asked for and stores
// back what its rows hold: a row unchecked stores 0, a hidden row passes
// through as it came.
TEST_F(SignalModeSheetTest, TheFilterDialogsShowTheirMarketsAndStoreTheirRows)
{
    CSignalModeData data;
    data.SetPriceFilter(1, CSignalModeData::SLOT_TWC);
    data.SetPriceThreshold(5000, CSignalModeData::SLOT_TWC);
    data.SetPriceFilter(1, CSignalModeData::SLOT_HK);
    data.SetPriceThreshold(300, CSignalModeData::SLOT_HK);
    data.SetPriceFilter(1, CSignalModeData::SLOT_SHANGHAI_A);
    data.SetPriceThreshold(700, CSignalModeData::SLOT_SHANGHAI_A);
    CSignalPriceFilterDlg dlg;
    dlg.Init(&data, SIGNAL_MARKET_TAIWAN | SIGNAL_MARKET_HK);
    std::vector<bool> shown;
    CString strValue;
    const INT_PTR nResult = m_run.Run([&] { return dlg.DoModal(); }, [&](HWND hDlg) {
        for (int i = 0; i < 6; ++i)
            shown.push_back(::IsWindowVisible(::GetDlgItem(hDlg, 1181 + i)) != FALSE);
        strValue = Text(hDlg, 1126);
        ::SetWindowText(::GetDlgItem(hDlg, 1126), "12.50");
        ::SendMessage(::GetDlgItem(hDlg, 1185), BM_SETCHECK, BST_UNCHECKED, 0);
        Press(hDlg, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true, true}));
    EXPECT_EQ(strValue, "50.00");
    CSignalModeData stored;
    dlg.Store(&stored);
    EXPECT_EQ(stored.GetPriceFilter(CSignalModeData::SLOT_TWC), 1);
    EXPECT_EQ(stored.GetPriceThreshold(CSignalModeData::SLOT_TWC), 1250);
    EXPECT_EQ(stored.GetPriceFilter(CSignalModeData::SLOT_HK), 0);
    EXPECT_EQ(stored.GetPriceThreshold(CSignalModeData::SLOT_HK), 0);
    EXPECT_EQ(stored.GetPriceFilter(CSignalModeData::SLOT_SHANGHAI_A), 1);
    EXPECT_EQ(stored.GetPriceThreshold(CSignalModeData::SLOT_SHANGHAI_A), 700);
}

// A filter switched on without its settings, or the exchange filter with no
// exchange ticked, refuses the apply; the Taiwan entries store back their flags.
TEST_F(SignalModeSheetTest, TheFilterPageRefusesEmptyFiltersAndStoresTheExchanges)
{
    CSignalModeSheet sheet(nullptr);
    CSignalModeData* pCopy = sheet.GetSignalModeData();
    CUIntArray exchIDs;
    exchIDs.Add(1);
    pCopy->SetExchIDs(exchIDs);
    pCopy->SetFilterByExch(1);
    pCopy->SetTSE(1);
    pCopy->SetOTC(0);
    std::vector<CString> entries;
    std::vector<int> ticks;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1118);
        HWND hPage = Page(hSheet);
        entries = Texts(hPage, 1202);
        CCheckListBox* pExch = CheckList(hPage, 1202);
        for (int i = 0; i < pExch->GetCount(); ++i)
            ticks.push_back(pExch->GetCheck(i));
        SetButton(hPage, 1181, true);
        Press(hSheet, IDOK);
        SetButton(hPage, 1181, false);
        SetButton(hPage, 1183, false);
        ::SendMessage(::GetDlgItem(hPage, 1183), BM_SETCHECK, BST_CHECKED, 0);
        Press(hSheet, IDOK);
        pExch->SetCheck(pExch->FindStringExact(-1, LoadResString(43200)), 1);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    size_t nTSE = 0;
    while (nTSE < entries.size() && entries[nTSE] != LoadResString(43200))
        ++nTSE;
    ASSERT_LT(nTSE + 1, entries.size());
    EXPECT_EQ(entries[nTSE + 1], LoadResString(43201));
    for (size_t i = 0; i < ticks.size(); ++i)
        EXPECT_EQ(ticks[i], i == nTSE ? 1 : 0) << i;
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43527), LoadResString(43512)}));
    ASSERT_EQ(pCopy->GetExchID()->GetSize(), 1);
    EXPECT_EQ(pCopy->GetExchID()->GetAt(0), 1u);
    EXPECT_EQ(pCopy->GetTSE(), 1);
    EXPECT_EQ(pCopy->GetOTC(), 0);
    EXPECT_EQ(pCopy->GetFilterByExch(), 1);
}

// The condition page steps by 50, 500 and 5, greys the markets the login
// is not entitled to, and stores six records.
TEST_F(SignalModeSheetTest, TheConditionPageFollowsTheEntitlementAndStoresSixRecords)
{
    Login("1");
    CSignalModeSheet sheet(nullptr);
    CSignalModeData* pCopy = sheet.GetSignalModeData();
    pCopy->SetCondition({{7, 0, 1, {20}, -1}});
    std::vector<int> deltas;
    std::vector<bool> enabled;
    CString strHK;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1117);
        HWND hPage = Page(hSheet);
        for (int nID : {1121, 1125, 1123})
            deltas.push_back(dynamic_cast<CDeltaSpinBox*>(CWnd::FromHandlePermanent(::GetDlgItem(hPage, nID)))->GetDelta());
        for (int nID = 1181; nID <= 1186; ++nID)
            enabled.push_back(IsEnabled(hPage, nID));
        strHK = Text(hPage, 1123);
        SetButton(hPage, 1181, true);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "250");
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(deltas, (std::vector<int>{50, 500, 5}));
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(strHK, "20");
    const std::vector<AlertCondItem> expected = {{1, 0, 1, {250}, -1}, {1, 1, 0, {}, -1}, {7, 0, 1, {20}, -1},
        {7, 1, 0, {}, -1}, {8, 0, 0, {}, -1}, {8, 1, 0, {}, -1}};
    EXPECT_EQ(*pCopy->GetCondition(), expected);
}

// Restoring defaults that hold no conditions shows each condition's default
// again, whatever was typed before the page was left.
TEST_F(SignalModeSheetTest, RestoringDefaultsShowsTheDefaultConditionValuesAgain)
{
    DefaultSettings()->SetCondition({});
    m_run.m_nBoxAnswer = IDYES;
    CSignalModeSheet sheet(nullptr);
    CString strShown;
    Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1117);
        HWND hPage = Page(hSheet);
        SetButton(hPage, 1181, true);
        ::SetWindowText(::GetDlgItem(hPage, 1121), "500");
        Press(hSheet, 1115);
        Press(hSheet, 1117);
        Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
        strShown = Text(hPage, 1121);
        Press(hSheet, IDCANCEL);
    });
    EXPECT_EQ(strShown, "100");
}
