// The money-market deal list's colours in the shipped colour set: every row
// and the caption must read in every style of both language packs.
#include "panes/tick/TickTSModuleWnd.h"

#include "base/ColorSet.h"
#include "tests/base/ColorContrast.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickTSModuleColorsTest : public CLanguagePackDesktop {};

} // namespace

TEST_F(TickTSModuleColorsTest, RowsAndCaptionReadInEveryStyle)
{
    const int TEXT = 27;
    for (const char* pszPack : {"muVersion", "muVersionTWCN"}) {
        HMODULE hPack = ::LoadLibrary(pszPack);
        ASSERT_NE(hPack, nullptr) << pszPack;
        AfxSetResourceHandle(hPack);
        ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID)) << pszPack;
        CColorSet colors;
        for (int nStyle = 0; nStyle < 6; ++nStyle) {
            SCOPED_TRACE(testing::Message() << pszPack << " style " << nStyle);
            const COLORREF crText = colors.GetStyleColor(TEXT, nStyle);
            // Unmatched rows in both positions, a revised and a cancelled deal.
            for (const auto& [nStatus, nRow] : {std::pair{0, 0}, std::pair{0, 1}, std::pair{1, 0}, std::pair{2, 0}}) {
                const COLORREF crRow = colors.GetStyleColor(CTickTSModuleWnd::RowColorIndex(nStatus, nRow), nStyle);
                EXPECT_GE(ColorContrast(crText, crRow), 4.5) << "status " << nStatus << " row " << nRow;
            }
            const COLORREF crEven = colors.GetStyleColor(MM_COLOR_ROW_EVEN, nStyle);
            const COLORREF crOdd = colors.GetStyleColor(MM_COLOR_ROW_ODD, nStyle);
            EXPECT_NE(crEven, crOdd);
            EXPECT_NE(colors.GetStyleColor(MM_COLOR_REVISED, nStyle), crEven);
            EXPECT_NE(colors.GetStyleColor(MM_COLOR_CANCELLED, nStyle), crEven);
            EXPECT_GE(ColorContrast(colors.GetStyleColor(MM_COLOR_TITLE_TEXT, nStyle),
                          colors.GetStyleColor(MM_COLOR_TITLE_BACK, nStyle)),
                4.5);
        }
        AfxSetResourceHandle(m_hPack);
        ::FreeLibrary(hPack);
    }
    ASSERT_TRUE(CColorSet::LoadConfig(COLORSET_RESOURCE_ID));
}
