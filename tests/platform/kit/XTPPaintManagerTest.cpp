/*
 * Exercises the shared paint manager: its fonts, its replacement by a custom theme, and the
 * drawing of a ticked menu entry. Paint manager, colour manager and image manager are shared
 * between tests, so what a test changes there has to be put back. The fixture restores the theme
 * and the colours, and the menu test removes its own icon.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/platform/gdi/Canvas.h"

#include <gtest/gtest.h>

namespace {

constexpr COLORREF kThemeBorder = RGB(12, 34, 56);

// A theme of the program's: the ribbon look, with a kit colour of its own.
class CRibbonTheme : public CXTPPaintManager {
public:
    CRibbonTheme() { m_themeCurrent = xtpThemeRibbon; }
    void RefreshMetrics() override
    {
        // The base class makes the fonts again here; an override that left this call out would
        // lose that. The theme's own colour is set afterwards.
        CXTPPaintManager::RefreshMetrics();
        const int element = XPCOLOR_MENUBAR_BORDER;
        XTPColorManager()->SetColors(1, &element, &kThemeBorder);
    }
};

class XTPPaintManagerTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        // A plain paint manager replaces the test's theme, and the colours need a separate refresh
        // because a plain one does not touch the colour table.
        CXTPPaintManager::SetCustomTheme(new CXTPPaintManager);
        XTPColorManager()->RefreshColors();
        CHeadlessDesktop::TearDown();
    }

    static LOGFONT LogFontOf(CFont* pFont)
    {
        LOGFONT logFont = {};
        EXPECT_NE(pFont->GetLogFont(&logFont), 0);
        return logFont;
    }
};

TEST_F(XTPPaintManagerTest, FontsComeFromTheSystemAndMayBeMadeAgain)
{
    CXTPPaintManager* pPaint = XTPPaintManager();
    EXPECT_EQ(XTPPaintManager(), pPaint);
    NONCLIENTMETRICS metrics = {};
    // SystemParametersInfo checks this size, so it has to be set before the call.
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(::SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    EXPECT_EQ(LogFontOf(pPaint->GetRegularFont()).lfHeight, metrics.lfMenuFont.lfHeight);
    EXPECT_EQ(LogFontOf(pPaint->GetRegularBoldFont()).lfWeight, FW_BOLD);
    EXPECT_NE(pPaint->GetIconFont()->GetSafeHandle(), nullptr);

    // A caller re-creates the regular font; the next refresh makes the system's again.
    LOGFONT nine = metrics.lfMenuFont;
    nine.lfHeight = -12;
    // A CFont holds one GDI font at a time, so the old one is deleted before CreateFontIndirect
    // attaches the new one to the same object.
    pPaint->GetRegularFont()->DeleteObject();
    ASSERT_TRUE(pPaint->GetRegularFont()->CreateFontIndirect(&nine));
    EXPECT_EQ(LogFontOf(pPaint->GetRegularFont()).lfHeight, -12);
    pPaint->RefreshMetrics();
    EXPECT_EQ(LogFontOf(pPaint->GetRegularFont()).lfHeight, metrics.lfMenuFont.lfHeight);
}

TEST_F(XTPPaintManagerTest, ACustomThemeTakesOverAndFillsTheKitsColours)
{
    EXPECT_EQ(XTPPaintManager()->GetCurrentTheme(), xtpThemeOffice2000);
    auto* pTheme = new CRibbonTheme;
    CXTPPaintManager::SetCustomTheme(pTheme);
    EXPECT_EQ(XTPPaintManager(), pTheme);
    EXPECT_EQ(XTPPaintManager()->GetCurrentTheme(), xtpThemeRibbon);
    // The test never calls RefreshMetrics itself: installing the theme is enough to put its border
    // colour in the table.
    EXPECT_EQ(XTPColorManager()->GetColor(XPCOLOR_MENUBAR_BORDER), kThemeBorder);

    // Setting the same theme again keeps it.
    CXTPPaintManager::SetCustomTheme(pTheme);
    EXPECT_EQ(XTPPaintManager(), pTheme);
}

// A theme's colours (an Aqua colour file read before any paint manager) outlive
// plain paint managers made and refreshed later.
TEST_F(XTPPaintManagerTest, APlainPaintManagerLeavesTheColourTableAlone)
{
    const int element = XPCOLOR_TOOLBAR_FACE;
    const COLORREF clrAqua = RGB(0xDD, 0xE9, 0xF5);
    // The colour is set first, so that refreshing a plain manager and then installing another one
    // both get the chance to overwrite it.
    XTPColorManager()->SetColors(1, &element, &clrAqua);
    CXTPPaintManager plain;
    plain.RefreshMetrics();
    CXTPPaintManager::SetCustomTheme(new CXTPPaintManager);
    EXPECT_EQ(XTPColorManager()->GetColor(XPCOLOR_TOOLBAR_FACE), clrAqua);
    EXPECT_EQ(plain.GetXtremeColor(XPCOLOR_TOOLBAR_FACE), clrAqua);
}

// A ticked menu entry that has an icon still shows its tick: a box in the
// highlight's colour stands around the icon, which an unticked entry lacks.
TEST_F(XTPPaintManagerTest, ATickedMenuEntryWithAnIconShowsItsTick)
{
    const UINT kCommand = 0xFE01;
    CCanvas icons(16, 16);
    icons.Fill(RGB(200, 30, 30));
    // Stored in the shared image manager, where the menu entry's command id leads to it when the
    // entry is drawn.
    ASSERT_TRUE(XTPImageManager()->SetIcons(*CBitmap::FromHandle(icons.Bitmap()), &kCommand, 1, CSize(16, 16)));

    CXTPPopupBar* pBar = CXTPPopupBar::CreatePopupBar(nullptr);
    CXTPPaintManager* pPaint = XTPPaintManager();
    const int nGripper = pPaint->GetPopupBarGripperWidth(pBar);
    // Draws one entry of 160 x 22 on a fresh canvas and returns two pixels from its middle row:
    // one just left of the icon, one inside it.
    auto drawn = [&](BOOL bChecked) {
        CXTPControl* pEntry = pBar->GetControls()->Add(xtpControlButton, static_cast<int>(kCommand));
        pEntry->SetCaption("Entry");
        pEntry->SetRect(CRect(0, 0, 160, 22));
        pEntry->SetChecked(bChecked);
        CCanvas canvas(160, 22);
        pPaint->DrawControlPopupParent(CDC::FromHandle(canvas.Dc()), pEntry, TRUE);
        // The 16-wide icon is taken to be centred in the gripper. With a gripper of 24, xIcon
        // would be 4, and the pixels read would be at x = 2 and x = 12.
        const int xIcon = (nGripper - 16) / 2;
        std::pair<COLORREF, COLORREF> pixels = {canvas.At(xIcon - 2, 11), canvas.At(xIcon + 8, 11)};
        // The entry is removed after its pixels are read, so the second drawing starts with an
        // empty bar again.
        pBar->GetControls()->Remove(pEntry);
        return pixels;
    };
    const auto plain = drawn(FALSE);
    const auto ticked = drawn(TRUE);
    XTPImageManager()->RemoveIcon(kCommand);
    pBar->InternalRelease();
    // White beside the icon means no box. The icon's own colour must be the same in both drawings,
    // so the box may not cover it.
    EXPECT_EQ(plain.first, RGB(255, 255, 255));
    EXPECT_EQ(ticked.first, pPaint->GetXtremeColor(XPCOLOR_HIGHLIGHT_CHECKED_BORDER));
    EXPECT_EQ(plain.second, RGB(200, 30, 30));
    EXPECT_EQ(ticked.second, RGB(200, 30, 30));
}

} // namespace
