#include "panes/signal/SignalModeData.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const int kSignalIndex = 7;

// The signal pane's wizard pages over the simulated market.
class SignalWizardPagesTest : public CWizardSheetFixture {
protected:
    CSignalModeData* Copy() { return dynamic_cast<CSignalModeData*>(m_pSheet->GetModeData(CSignalModeData::MODE)); }
    void Start(std::vector<AlertCondItem> conditions)
    {
        StartOn(kSignalIndex, true);
        Copy()->SetCondition(std::move(conditions));
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kSignalIndex))
            m_pSheet->LoadPage(pPage);
    }
    void SetText(int nID, const char* pszText) { ::SetWindowText(::GetDlgItem(Page(), nID), pszText); }
};

} // namespace

// The markets the login is not entitled to are greyed, a stored condition
// shows its number, and "Condition" holds six records in table order; a
// number outside its range while checked keeps Finish on the page.
TEST_F(SignalWizardPagesTest, TheConditionPageFollowsTheEntitlementAndStoresSixRecords)
{
    for (const char* pszTaiwan : {"250", "50"}) {
        SCOPED_TRACE(pszTaiwan);
        Login("1");
        Start({{7, 0, 1, {20}, -1}});
        std::vector<bool> enabled;
        CString strHK, strMainland;
        int nActive = -1;
        const INT_PTR nResult = Run([&](HWND) {
            for (int nID = 1181; nID <= 1186; ++nID)
                enabled.push_back(sheetsteps::Enabled(Page(), nID));
            strHK = Text(1122);
            strMainland = Text(1123);
            SetButton(1181, true);
            SetText(1121, pszTaiwan);
            Press(ID_WIZFINISH);
            nActive = m_pSheet->GetActiveIndex();
            if (CString(pszTaiwan) == "50")
                Press(IDCANCEL);
        });
        EXPECT_EQ(enabled, (std::vector<bool>{true, false, false, true, false, false}));
        EXPECT_EQ(strHK, "20");
        EXPECT_EQ(strMainland, "1000");
        if (CString(pszTaiwan) == "50") {
            EXPECT_EQ(nResult, IDCANCEL);
            EXPECT_EQ(nActive, 1);
            continue;
        }
        EXPECT_EQ(nResult, ID_WIZFINISH);
        const std::vector<AlertCondItem> expected = {{1, 0, 1, {250}, -1}, {1, 1, 0, {}, -1}, {7, 0, 1, {20}, -1},
            {7, 1, 0, {}, -1}, {8, 0, 0, {}, -1}, {8, 1, 0, {}, -1}};
        EXPECT_EQ(*Copy()->GetCondition(), expected);
    }
}
