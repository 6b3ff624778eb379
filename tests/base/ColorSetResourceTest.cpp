#include "base/ColorSet.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/base/ColorContrast.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

class ColorSetResourceTest : public CHeadlessDesktop {};

}

// The shipped resource in both packs: every style sets the colours that hold
// in every window, and the pickers get their three groups.
TEST_F(ColorSetResourceTest, BothPacksCarryAllSixStyles)
{
    for (LPCTSTR lpszPack : {"muVersion", "muVersionTWCN"}) {
        HMODULE hPack = ::LoadLibrary(lpszPack);
        ASSERT_NE(hPack, nullptr) << lpszPack;
        AfxSetResourceHandle(hPack);
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID)) << lpszPack;
        CColorSet set;
        for (int nStyle = 0; nStyle < COLORSET_STYLE_COUNT; ++nStyle) {
            set.SelectStyle(nStyle);
            EXPECT_NE(set.GetColor(20), set.GetColor(27)) << nStyle;
            EXPECT_NE(set.GetColor(28), set.GetColor(29)) << nStyle;
            EXPECT_NE(set.GetColor(20), set.GetColor(28)) << nStyle;
            EXPECT_NE(set.GetColor(347), set.GetColor(28)) << nStyle;
            EXPECT_NE(set.GetColor(348), set.GetColor(29)) << nStyle;
            // Titles, pane names, labels and grid lines drawn on the window
            // background must show on it.
            for (int nIndex : {1, 21, 22, 70, 73, 74, 91})
                EXPECT_NE(set.GetColor(nIndex), set.GetColor(20)) << nStyle << " colour " << nIndex;
            // Overlay and indicator lines with their title texts, up to the
            // fourth line of a sub-chart.
            for (int nIndex = 216; nIndex <= 227; ++nIndex)
                EXPECT_NE(set.GetColor(nIndex), set.GetColor(20)) << nStyle << " colour " << nIndex;
            // Figures read on the background: the order queue's book volumes.
            for (int nIndex : {21, 408})
                EXPECT_GE(ColorContrast(set.GetColor(nIndex), set.GetColor(20)), 4.5) << nStyle << " colour " << nIndex;
            // Texts on their own backgrounds: the rankings' two table titles,
            // a vertical tab bar's active and other tabs.
            for (const auto& [nText, nBack] : {std::pair(428, 399), std::pair(429, 399), std::pair(396, 20), std::pair(397, 20)})
                EXPECT_GE(ColorContrast(set.GetColor(nText), set.GetColor(nBack)), 4.5) << nStyle << " colour " << nText;
            EXPECT_FALSE(set.GetBlock370().IsEmpty()) << nStyle;
            // The HTML pages take the style's background and text, and
            // leave their sizes to the page.
            const CString strSheet = set.GetPageStyleSheet();
            CString strBody;
            strBody.Format("body { background-color: #%02X%02X%02X; color: #%02X%02X%02X;", GetRValue(set.GetColor(20)),
                GetGValue(set.GetColor(20)), GetBValue(set.GetColor(20)), GetRValue(set.GetColor(27)),
                GetGValue(set.GetColor(27)), GetBValue(set.GetColor(27)));
            EXPECT_EQ(strSheet.Find(strBody), 0) << nStyle << ": " << strSheet.GetString();
            for (LPCTSTR lpszMark : {"[FONTSIZE_NORMAL]", "[FONTSIZE_SMALL]", "[FONTSIZE_LARGE]", "[FONTSIZE_XSMALL]",
                     "[FONTSIZE_XXSMALL]", "[FONTSIZE_XXXSMALL]"})
                EXPECT_GE(strSheet.Find(lpszMark), 0) << nStyle << " " << lpszMark;
            EXPECT_FALSE(set.GetBlock382().IsEmpty()) << nStyle;
        }
        for (int nGroup = 0; nGroup < 3; ++nGroup) {
            COLORREF colors[64];
            set.LoadSelectSymbolColors(64, colors, nGroup);
            for (COLORREF color : colors)
                EXPECT_NE(color, CLR_NONE) << nGroup;
        }
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(hPack);
    }
}
