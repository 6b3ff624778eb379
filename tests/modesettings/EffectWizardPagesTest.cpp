#include "charts/compare/EffectModeData.h"

#include "tests/modesettings/SheetSteps.h"
#include "tests/modesettings/WizardSheetFixture.h"

#include <gtest/gtest.h>

namespace {

const int kEffectIndex = 15;

// The performance pane's wizard pages over the simulated market.
class EffectWizardPagesTest : public CWizardSheetFixture {
protected:
    CEffectModeData* Copy() { return dynamic_cast<CEffectModeData*>(m_pSheet->GetModeData(CEffectModeData::MODE)); }
    void Start(int nLineWidth)
    {
        StartOn(kEffectIndex, true);
        Copy()->SetLineWidth(nLineWidth);
        Copy()->SetDrawGrid(0);
        Copy()->SetHidePrice(1);
        for (CModePropertyPage* pPage : m_pPage->GetModePages(kEffectIndex))
            m_pSheet->LoadPage(pPage);
    }
};

} // namespace

// The page shows the stored drawing choices; a width outside 1..5 shows no
// entry and is kept until one is picked.
TEST_F(EffectWizardPagesTest, TheDisplayPageKeepsAWidthItDoesNotList)
{
    for (bool bPick : {false, true}) {
        SCOPED_TRACE(bPick ? "picked" : "kept");
        Start(7);
        int nShownWidth = 0;
        bool bGrid = true, bHide = false, bTitle = false;
        const INT_PTR nResult = Run([&](HWND) {
            nShownWidth = ComboSel(1245);
            bGrid = sheetsteps::Checked(Page(), 1181);
            bHide = sheetsteps::Checked(Page(), 25003);
            bTitle = sheetsteps::Checked(Page(), 25002);
            if (bPick) {
                Choose(1245, 2);
                SetButton(1181, true);
                SetButton(25002, false);
                SetButton(25003, false);
            }
            Press(ID_WIZFINISH);
        });
        EXPECT_EQ(nResult, ID_WIZFINISH);
        EXPECT_EQ(nShownWidth, -1);
        EXPECT_FALSE(bGrid);
        EXPECT_TRUE(bHide);
        EXPECT_TRUE(bTitle);
        EXPECT_EQ(Copy()->GetLineWidth(), bPick ? 3 : 7);
        EXPECT_EQ(Copy()->GetDrawGrid(), bPick ? 1 : 0);
        EXPECT_EQ(Copy()->GetDrawTitle(), bPick ? 0 : 1);
        EXPECT_EQ(Copy()->GetHidePrice(), bPick ? 0 : 1);
    }
}
