#include "panes/tick/RUVModeData.h"

#include "tests/modesettings/AnsweredRun.h"
#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

const int kTimeSalesIndex = 4;
const int kKindZeroOnly[] = {1121, 1101, 1245, 1243, 1181, 1182, 1183, 1184, 1161, 1162};
const int kKindOneOnly[] = {1163, 1164, 1185, 1122, 1102};

// The time-and-sales pane's wizard pages over the simulated market.
class TimeSalesWizardPagesTest : public CWizardSheetFixture {
protected:
    RUVModeData* Copy() { return dynamic_cast<RUVModeData*>(m_pSheet->GetModeData(RUVModeData::MODE)); }
    void Start(int nUIType)
    {
        StartOn(kTimeSalesIndex, true);
        ASSERT_NE(Copy(), nullptr);
        Copy()->SetUIType(nUIType);
        Reload();
    }
    void Reload()
    {
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kTimeSalesIndex))
            m_pSheet->LoadPage(pPage);
    }
    bool Shown(int nID) const { return sheetsteps::Visible(Page(), nID); }
    // Whether every one of IDS is shown (SHOWN) or every one hidden.
    bool AllShown(const int* pIDs, size_t nCount, bool bShown) const
    {
        for (size_t i = 0; i < nCount; ++i)
            if (Shown(pIDs[i]) != bShown)
                return false;
        return true;
    }
};

std::vector<DWORD_PTR> Data(std::initializer_list<int> codes)
{
    std::vector<DWORD_PTR> data;
    for (int nCode : codes)
        data.push_back(static_cast<DWORD_PTR>(nCode < 0 ? 11 - nCode : nCode));
    return data;
}

} // namespace

// Kind 0 shows its list and display controls; switching to kind 1 hides
// them, shows the sort and filter ones, writes the kind at once, and the
// field page then offers the alert lists with the default alert fields.
TEST_F(TimeSalesWizardPagesTest, TheLayoutKindSwitchesControlsAndTheFieldLists)
{
    Start(0);
    bool bZeroFirst = false, bOneHiddenFirst = false, bZeroHidden = false, bOneShown = false;
    int nKindAtOnce = -1;
    std::vector<DWORD_PTR> chosen, available;
    Run([&](HWND) {
        bZeroFirst = AllShown(kKindZeroOnly, std::size(kKindZeroOnly), true);
        bOneHiddenFirst = AllShown(kKindOneOnly, std::size(kKindOneOnly), false);
        Save("wizard-timesales-display");
        Choose(1247, 1);
        nKindAtOnce = Copy()->GetUIType();
        bZeroHidden = AllShown(kKindZeroOnly, std::size(kKindZeroOnly), false);
        bOneShown = AllShown(kKindOneOnly, std::size(kKindOneOnly), true);
        Press(ID_WIZNEXT);
        chosen = sheetsteps::ListData(Page(), 1203);
        available = sheetsteps::ListData(Page(), 1202);
        Save("wizard-timesales-fields");
        Press(IDCANCEL);
    });
    EXPECT_TRUE(bZeroFirst);
    EXPECT_TRUE(bOneHiddenFirst);
    EXPECT_EQ(nKindAtOnce, 1);
    EXPECT_TRUE(bZeroHidden);
    EXPECT_TRUE(bOneShown);
    EXPECT_EQ(chosen, Data({2, 3, 4, 6, -1, -8, -3}));
    for (DWORD_PTR nData : Data({5, 7, 8, 9, 11, -2, -4}))
        EXPECT_NE(std::find(available.begin(), available.end(), nData), available.end()) << nData;
    for (DWORD_PTR nData : chosen)
        EXPECT_EQ(std::find(available.begin(), available.end(), nData), available.end()) << nData;
}

// Kind 0's defaults: fields 2 to 9 and 11, all ticked, nothing left to add;
// a stored 10 is never shown and is gone after Finish.
TEST_F(TimeSalesWizardPagesTest, KindZeroShowsItsFieldsAndDropsCodeTen)
{
    Start(0);
    std::vector<DWORD_PTR> chosen, available;
    std::vector<bool> ticks;
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        chosen = sheetsteps::ListData(Page(), 1203);
        available = sheetsteps::ListData(Page(), 1202);
        ticks = sheetsteps::ListChecks(Page(), 1203);
        Press(IDCANCEL);
    });
    EXPECT_EQ(chosen, Data({2, 3, 4, 5, 6, 7, 8, 9, 11}));
    EXPECT_TRUE(available.empty());
    EXPECT_EQ(ticks, std::vector<bool>(9, true));

    Start(0);
    Copy()->GetSelectFields() = {"2", "10", "3"};
    Copy()->GetCheckFields() = {"2", "10"};
    Reload();
    Run([&](HWND) {
        Press(ID_WIZNEXT);
        chosen = sheetsteps::ListData(Page(), 1203);
        Press(ID_WIZFINISH);
    });
    EXPECT_EQ(chosen, Data({2, 3}));
    EXPECT_EQ(Copy()->GetSelectFields(), (std::vector<CString> {"2", "3"}));
    EXPECT_EQ(Copy()->GetCheckFields(), (std::vector<CString> {"2"}));
}

// Without the symbol id and name columns Finish is refused with a message
// and the field page stays; with one of them it goes through.
TEST_F(TimeSalesWizardPagesTest, FinishNeedsASymbolColumn)
{
    Start(0);
    Copy()->SetShowSymbolIDField(0);
    Copy()->SetShowSymbolNameField(0);
    Reload();
    int nPageAfter = -1;
    const int nBoxes = RunAnswering(
        IDOK, [&] { return m_pSheet->DoModal(); },
        [&](HWND) {
            Press(ID_WIZNEXT);
            Press(ID_WIZFINISH);
            nPageAfter = m_pSheet->GetActiveIndex();
            SetButton(1182, true);
            Press(ID_WIZFINISH);
        });
    EXPECT_EQ(nBoxes, 1);
    EXPECT_EQ(nPageAfter, 2);
    EXPECT_EQ(Copy()->GetShowSymbolNameField(), 1);
}
