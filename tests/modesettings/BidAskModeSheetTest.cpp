#include "modesettings/BidAskModeSheet.h"

#include "base/TextUtil.h"
#include "panes/PaneItem.h"
#include "panes/level2/BidAskDataType.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/modesettings/AnsweredRun.h"
#include "tests/modesettings/ModeSettingsDesktop.h"
#include "tests/modesettings/SheetSteps.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using namespace sheetsteps;

using Data = std::vector<DWORD_PTR>;

// The bid/ask sheet over the simulated market's bid/ask groups, with the TW pack.
class BidAskModeSheetTest : public CModeSettingsDesktop {
protected:
    static std::vector<UINT> Of(const CUIntArray& array)
    {
        std::vector<UINT> ids;
        for (INT_PTR i = 0; i < array.GetSize(); ++i)
            ids.push_back(array[i]);
        return ids;
    }
    INT_PTR Run(CBidAskModeSheet& sheet, const std::function<void(HWND)>& step)
    {
        return m_run.Run([&] { return sheet.DoModal(); }, step);
    }

    zultest::CDialogRun m_run;
};

} // namespace

TEST(BidAskDataTypeTest, TheFlagsReadAsSixDigits)
{
    const struct {
        std::array<int, 6> flags;
        int nType;
    } kCases[] = {
        {{0, 0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0, 0}, 100000},
        {{1, 0, 1, 0, 0, 0}, 101000},
        {{1, 0, 1, 0, 0, 1}, 101001},
        {{1, 1, 1, 1, 1, 1}, 111111},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(BidAskDataTypeOf(c.flags), c.nType);
}

// The chart boxes follow 1182; the market's own flag box shows; the flag
// mode off keeps "DataType" 0; no column refuses OK; Alt+J/Alt+T switch.
TEST_F(BidAskModeSheetTest, TheDisplayPageEnablesByChartAndStoresOnApply)
{
    CBidAskModeSheet sheet(nullptr);
    CBidAskModeData* pCopy = sheet.GetBidAskModeData();
    pCopy->SetID("TSE.TW");
    pCopy->SetShowChart(0);
    pCopy->SetRotate(1);
    pCopy->SetChartFreq(110);
    pCopy->SetDataType(0);
    pCopy->SetBidAskSet(1, 1);
    std::vector<int> pages;
    bool bChartOff = false, bChartOn = false, bTSEFlag = false, bFreq105 = false, bMarketChosen = false;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        for (int nID : {1116, 1115}) {
            Press(hSheet, nID);
            pages.push_back(static_cast<int>(
                ::SendMessage(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(Page(hSheet)), 0)));
        }
        HWND hPage = Page(hSheet);
        bMarketChosen = ::SendMessage(::GetDlgItem(hPage, 1242), CB_GETCURSEL, 0, 0) >= 0;
        bChartOff = !Enabled(hPage, 1243) && !Enabled(hPage, 1245) && !Enabled(hPage, 1185) && !Enabled(hPage, 1181)
            && !Enabled(hPage, 1121);
        bTSEFlag = Visible(hPage, 1285) && !Visible(hPage, 1286);
        bFreq105 = ::SendMessage(::GetDlgItem(hPage, 1162), BM_GETCHECK, 0, 0) == BST_CHECKED;
        SetButton(hPage, 1182, true);
        bChartOn = Enabled(hPage, 1243) && Enabled(hPage, 1121);
        ::RedrawWindow(hSheet, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(hSheet, "modesettings/bidask-display");
        for (int nID = 1186; nID <= 1197; ++nID)
            SetButton(hPage, nID, false);
        Press(hSheet, IDOK);
        SetButton(hPage, 1186, true);
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_TRUE(bMarketChosen);
    EXPECT_TRUE(bChartOff);
    EXPECT_TRUE(bChartOn);
    EXPECT_TRUE(bTSEFlag);
    EXPECT_TRUE(bFreq105) << "110 shows the 105 radio";
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43524)}));
    EXPECT_EQ(pCopy->GetShowChart(), 1);
    EXPECT_EQ(pCopy->GetChartFreq(), 110) << "untouched radios keep the value";
    EXPECT_EQ(pCopy->GetDataType(), 0);
    EXPECT_EQ(pCopy->GetBidAskSet(1), 1);
    EXPECT_EQ(pCopy->GetShowCol(0), 1);
    EXPECT_EQ(pCopy->GetShowCol(1), 0);
}

// Flags 0 and 2 with the flag mode on make 101000; none refuses OK.
TEST_F(BidAskModeSheetTest, TheFlagModeStoresTheFlagsAsDataType)
{
    CBidAskModeSheet sheet(nullptr);
    CBidAskModeData* pCopy = sheet.GetBidAskModeData();
    pCopy->SetID("OTC.TW");
    for (int i = 0; i < 6; ++i)
        pCopy->SetBidAskSet(i, 0);
    bool bOTCFlag = false;
    Run(sheet, [&](HWND hSheet) {
        HWND hPage = Page(hSheet);
        bOTCFlag = Visible(hPage, 1286) && !Visible(hPage, 1285);
        ::SendMessage(::GetDlgItem(hPage, 1168), BM_SETCHECK, BST_UNCHECKED, 0);
        SetButton(hPage, 1169, true);
        Press(hSheet, IDOK);
        SetButton(hPage, 1198, true);
        SetButton(hPage, 1200, true);
        Press(hSheet, IDOK);
    });
    EXPECT_TRUE(bOTCFlag);
    EXPECT_EQ(m_run.m_boxes, (std::vector<CString>{LoadResString(43533)}));
    EXPECT_EQ(pCopy->GetDataType(), 101000);
    EXPECT_EQ(pCopy->GetBidAskSet(0), 1);
    EXPECT_EQ(pCopy->GetBidAskSet(2), 1);
}

// The charts in order with their ticks; a removed chart is offered again
// in number order; nothing is written before OK.
TEST_F(BidAskModeSheetTest, TheChartPageOrdersAndTicksTheCharts)
{
    CBidAskModeSheet sheet(nullptr);
    CBidAskModeData* pCopy = sheet.GetBidAskModeData();
    CUIntArray charts;
    for (UINT n : {3u, 1u})
        charts.Add(n);
    pCopy->SetChartIDs(charts);
    CUIntArray ticked;
    ticked.Add(1);
    pCopy->SetSelectChartIDs(ticked);
    Data available, chosen, availableAfter;
    std::vector<UINT> writtenBeforeOk;
    const INT_PTR nResult = Run(sheet, [&](HWND hSheet) {
        Press(hSheet, 1116);
        HWND hPage = Page(hSheet);
        available = ListData(hPage, 1202);
        SaveWindowPng(hSheet, "modesettings/bidask-charts");
        Select(hPage, 1202, 0);
        Notify(hPage, 1101, BN_CLICKED);
        Select(hPage, 1203, 0);
        Notify(hPage, 1104, BN_CLICKED);
        Select(hPage, 1203, 0);
        Notify(hPage, 1102, BN_CLICKED);
        chosen = ListData(hPage, 1203);
        availableAfter = ListData(hPage, 1202);
        writtenBeforeOk = Of(pCopy->GetChartIDs());
        Press(hSheet, IDOK);
    });
    EXPECT_EQ(nResult, IDOK);
    EXPECT_EQ(available, (Data{0, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(chosen, (Data{3, 0})) << "0 added after 1, 3 moved down, 1 removed";
    EXPECT_EQ(availableAfter, (Data{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(writtenBeforeOk, (std::vector<UINT>{3, 1}));
    EXPECT_EQ(Of(pCopy->GetChartIDs()), (std::vector<UINT>{3, 0}));
    EXPECT_EQ(Of(pCopy->GetSelectChartIDs()), (std::vector<UINT>{0}));
}

TEST_F(BidAskModeSheetTest, TheDefaultButtonsRestoreAndSaveWhenAsked)
{
    CPaneItem* pDefaultItem = GetDefaultPaneItem();
    if (pDefaultItem->GetModeData(CBidAskModeData::MODE) == nullptr)
        pDefaultItem->AddModeData(new CBidAskModeData, CBidAskModeData::MODE);
    auto* pDefaults = dynamic_cast<CBidAskModeData*>(pDefaultItem->GetModeData(CBidAskModeData::MODE));
    ASSERT_NE(pDefaults, nullptr);
    for (int nAnswer : {IDYES, IDNO}) {
        const bool bYes = nAnswer == IDYES;
        pDefaults->SetShowTitle(0);
        pDefaults->SetInitFlag(0);
        CBidAskModeSheet sheet(nullptr);
        sheet.GetBidAskModeData()->SetShowTitle(1);
        bool bShownTitle = true;
        const int nQuestions = RunAnswering(nAnswer, [&] { return sheet.DoModal(); }, [&](HWND hSheet) {
            Press(hSheet, MODESHEET_RESTORE_DEFAULTS);
            bShownTitle = ::SendMessage(::GetDlgItem(Page(hSheet), 1184), BM_GETCHECK, 0, 0) == BST_CHECKED;
            Press(hSheet, MODESHEET_SAVE_DEFAULT);
            Press(hSheet, IDCANCEL);
        });
        EXPECT_EQ(nQuestions, 2) << nAnswer;
        EXPECT_EQ(bShownTitle, !bYes) << nAnswer;
        EXPECT_EQ(pDefaults->GetInitFlag(), bYes ? 1 : 0) << nAnswer;
    }
    pDefaults->SetDefaults();
}
