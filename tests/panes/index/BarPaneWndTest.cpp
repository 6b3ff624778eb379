#include "panes/BarModeData.h"
#include "panes/index/BarPaneWnd.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CTestBarPane : public CBarPaneWnd {
public:
    CBarModeData* GetBarModeData() override { return &m_data; }
    CBarModeData m_data;
};

class BarPaneWndTest : public CHeadlessDesktop {};

void SetCodes(CUIntArray& array, std::initializer_list<UINT> codes)
{
    array.RemoveAll();
    for (UINT nCode : codes)
        array.Add(nCode);
}

} // namespace

TEST(BarPaneWndItems, EachCodeNamesItsSymbolTitleAndTickList)
{
    struct Case {
        UINT nCode;
        const char* pszSymbol;
        UINT nTitle;
        int nKind;
        int nTickList;
    } cases[] = {
        {0, "TSE.TW", 0, 0, -1},
        {1, "TSE.TW", 43001, 1, 4},
        {13, "TSE.TW", 43013, 13, 1},
        {14, "TSE.TW", 43014, 0, -1},
        {103, "OTC.TW", 43023, 3, 2},
        {203, "TSE23.TW", 43043, 5, 8},
        {209, "TSE23.TW", 43049, 11, 6},
        {306, "TSE28.TW", 43066, 8, 19},
        {407, "TW50.TW", 43087, 11, 6},
        {500, "TW50.TW", 43180, 0, -1},
        {602, "QVEI.TE", 43122, 4, 2},
        {606, "QVEI.TE", 43126, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(CBarPaneWnd::GetIndexSymbol(CBarPaneWnd::GetItemSymbolIndex(c.nCode)), c.pszSymbol) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemTitleID(c.nCode), c.nTitle) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemKind(c.nCode), c.nKind) << c.nCode;
        EXPECT_EQ(CBarPaneWnd::GetItemTickList(c.nCode), c.nTickList) << c.nCode;
    }
}

TEST_F(BarPaneWndTest, ModeTwoDrawsACellPerShownItemInTheSettingsOrder)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(2), RUNTIME_CLASS(CBarPaneWnd));
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    auto* pPane = new CTestBarPane;
    SetCodes(pPane->m_data.GetBarIDs(), {103, 3, 999, 14, 602});
    SetCodes(pPane->m_data.GetSelect(), {3, 602, 103, 999});
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(hParent), 1));
    PumpUntilIdle();
    EXPECT_EQ(pPane->GetDrawnCodes(), (std::vector<UINT> {103, 3, 602}));
    const std::vector<CRect>& bars = pPane->GetCellBars();
    ASSERT_EQ(bars.size(), 3u);
    for (size_t i = 1; i < bars.size(); ++i)
        EXPECT_GE(bars[i].top, bars[i - 1].bottom) << "cells stack in order";
    const int nWithTitles = bars[0].left;
    pPane->m_data.SetShowTitle(0);
    pPane->Invalidate();
    PumpUntilIdle();
    EXPECT_LT(pPane->GetCellBars()[0].left, nWithTitles) << "without titles the bars take the width";
    pPane->DestroyWindow();
    ::DestroyWindow(hParent);
}
