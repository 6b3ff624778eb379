#include "modesettings/KChartModeSheet.h"

#include "app/MucMgr.h"
#include "app/util/ModalGuard.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Pages = std::array<int, 4>;

Pages PagesOf(const CKChartModeSheet& sheet)
{
    return {sheet.HasPage(1), sheet.HasPage(2), sheet.HasPage(3), sheet.HasPage(4)};
}

TEST(KChartModeSheet, PageSetsChooseThePages)
{
    const struct {
        int nSet;
        Pages pages;
    } cases[] = {{1, {1, 1, 1, 1}}, {2, {0, 0, 1, 1}}, {3, {0, 0, 0, 1}}, {0, {1, 1, 1, 1}}, {7, {1, 1, 1, 1}}};
    for (const auto& c : cases) {
        CKChartModeSheet sheet(nullptr, c.nSet);
        EXPECT_EQ(PagesOf(sheet), c.pages) << c.nSet;
        EXPECT_TRUE(sheet.IsShowDefaultButtons());
        EXPECT_EQ(sheet.GetInstanceName(), "A6E715F1-89A3-44e6-939F-A30771894DA9");
    }
}

TEST(KChartModeSheet, ShownPanelsChooseThePagesOfAKind)
{
    const struct {
        int nKind;
        Pages pages;
    } cases[] = {{0, {0, 1, 0, 0}}, {1, {0, 0, 0, 1}}, {2, {1, 1, 0, 1}}, {-1, {1, 1, 0, 1}}};
    for (const auto& c : cases) {
        CKChartModeSheet sheet(nullptr);
        const Pages shown = {1, 1, 0, 1};
        for (int i = 0; i < 4; ++i)
            sheet.GetKChartModeData()->SetShowPan(i, shown[static_cast<size_t>(i)]);
        sheet.AddPagesByShowPan(c.nKind);
        EXPECT_EQ(PagesOf(sheet), c.pages) << c.nKind;
    }
}

TEST(KChartModeSheet, TheCopyComesBackOnlyOnOk)
{
    // Without pages the sheet cannot be shown, which is no OK.
    CKChartModeData copy;
    copy.SetFreq(FREQ_DAY);
    copy.Validate();
    copy.SetSelectedArea(2);
    EXPECT_FALSE(CKChartModeSheet::EditSettings(nullptr, 1, TRUE, copy));
    EXPECT_EQ(copy.GetSelectedArea(), 2);
}

class KChartPaneSheetTest : public CKChartPaneFixture {};

TEST_F(KChartPaneSheetTest, TheCaptionIsTheModesName)
{
    CKChartModeSheet sheet(nullptr, 1);
    EXPECT_STREQ(sheet.m_psh.pszCaption, LoadResString(36011));
    EXPECT_STRNE(sheet.m_psh.pszCaption, "");
}

TEST_F(KChartPaneSheetTest, SettingsCommandsPutMaximisedAreasBack)
{
    for (UINT nID : {6115u, 8555u}) {
        CTestKChartPane* pPane = Open(FREQ_DAY);
        ASSERT_NE(pPane, nullptr);
        pPane->m_data.MaximizeChartArea(FREQ_DAY, -1, 0);
        ASSERT_TRUE(pPane->m_data.IsChartAreaMaximized(FREQ_DAY));
        pPane->SendMessage(WM_COMMAND, nID, 0);
        EXPECT_FALSE(pPane->m_data.IsChartAreaMaximized(FREQ_DAY)) << nID;
        pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

TEST_F(KChartPaneSheetTest, AnotherModalDialogKeepsTheSheetShut)
{
    CTestKChartPane* pPane = Open(FREQ_DAY);
    ASSERT_NE(pPane, nullptr);
    pPane->m_data.MaximizeChartArea(FREQ_DAY, -1, 0);
    {
        CModalGuard other;
        RunDialog([&] { return pPane->SendMessage(WM_COMMAND, 8555, 0); }, [](HWND) {});
    }
    EXPECT_TRUE(pPane->m_data.IsChartAreaMaximized(FREQ_DAY));
}

} // namespace
