#include "frame/MainFrame.h"

#include "app/muApp.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/TradeLayout.h"

#include <gtest/gtest.h>

namespace {

class MainFrameThemeTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        CmuApp::InstallWindowCalls();
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hWnd = m_pFrame->GetSafeHwnd();
        PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hWnd))
            ::DestroyWindow(m_hWnd);
        PumpUntilIdle();
        GetTradeLayout()->Clear();
        CLanguagePackDesktop::TearDown();
    }
    COLORREF ToolBarFace() const
    {
        return m_pFrame->GetCommandBars()->GetPaintManager()->GetXtremeColor(XPCOLOR_TOOLBAR_FACE);
    }

    CmuApp m_app;
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWnd = nullptr;
};

} // namespace

// Only an Office 2007 style paint manager takes a colour base. Only the
// Aqua variant ships: the others find no colours and keep those shown; a
// colour base past 5 is refused.
TEST_F(MainFrameThemeTest, TheColourBaseTakesTheAquaColoursTheProgramCarries)
{
    const COLORREF kAquaFace = 0xF7EEE0;
    CXTPCommandBars* pBars = m_pFrame->GetCommandBars();
    pBars->SetTheme(xtpThemeOfficeXP);
    EXPECT_FALSE(m_pFrame->ApplyColorBase(2));
    ASSERT_NE(ToolBarFace(), kAquaFace);
    pBars->SetTheme(xtpThemeOffice2007);
    struct Case {
        UINT colorBase;
        BOOL result;
        COLORREF face;
    } const cases[] = {{0, TRUE, ToolBarFace()}, {2, TRUE, kAquaFace}, {4, TRUE, kAquaFace}, {5, TRUE, kAquaFace},
        {6, FALSE, kAquaFace}};
    for (const Case& c : cases) {
        EXPECT_EQ(m_pFrame->ApplyColorBase(c.colorBase), c.result) << c.colorBase;
        EXPECT_EQ(ToolBarFace(), c.face) << c.colorBase;
    }
}

// With BmpBar 1 the group buttons take their icons in all three states.
TEST_F(MainFrameThemeTest, APictureGroupBarLoadsTheGroupIcons)
{
    ASSERT_TRUE(GetTradeLayout()->LoadText("<GroupDocs BmpBar=\"1\"><GroupDoc ID=\"500\"/></GroupDocs>"));
    ASSERT_TRUE(m_pFrame->BuildGroupViewBar());
    CXTPImageManager* pImages = m_pFrame->GetCommandBars()->GetImageManager();
    for (UINT nID : {500u, 508u, 512u}) {
        CXTPImageManagerIcon* pIcon = pImages->GetImage(nID, 16);
        ASSERT_NE(pIcon, nullptr) << nID;
        for (XTPImageState state : {xtpImageNormal, xtpImageHot, xtpImageChecked})
            EXPECT_TRUE(pIcon->HasIcon(state)) << nID << " " << state;
    }
}
