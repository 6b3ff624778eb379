#include "panes/AdvModeData.h"
#include "panes/index/AdvPaneWnd.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

class CTestAdvPane : public CAdvPaneWnd {
public:
    CAdvModeData* GetAdvModeData() override { return &m_data; }
    CAdvModeData m_data;
};

class AdvPaneWndTest : public CHeadlessDesktop {};

} // namespace

TEST(AdvPaneWndCharts, EachChartIdNamesItsTickListsAndIndex)
{
    struct Case {
        int nAdvID;
        BOOL bKnown;
        int kinds[5];
        const char* pszIndex;
    } cases[] = {
        {0, FALSE, {-1, -1, -1, -1, -1}, ""},
        {1, TRUE, {1, 1, 11, 11, 2}, "TSE.TW"},
        {6, TRUE, {6, 7, 17, 18, 2}, "TSE.TW"},
        {8, TRUE, {8, 8, 14, 14, 1}, "TSE.TW"},
        {10, TRUE, {26, 26, 23, 23, 1}, "TSE.TW"},
        {11, TRUE, {1, 11, 1, 11, 2}, "000001.SH"},
        {12, TRUE, {1, 11, 1, 11, 2}, "399001.SZ"},
        {13, FALSE, {-1, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        int kinds[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(CAdvPaneWnd::GetTickKinds(c.nAdvID, &kinds[0], &kinds[1], &kinds[2], &kinds[3], &kinds[4]), c.bKnown);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(kinds[i], c.kinds[i]) << c.nAdvID << " " << i;
        EXPECT_STREQ(CAdvPaneWnd::GetIndexSymbol(c.nAdvID), c.pszIndex);
    }
}

TEST_F(AdvPaneWndTest, ModeThreeLaysOutItsChartsByIdAndType)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(3), RUNTIME_CLASS(CAdvPaneWnd));
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
    auto* pPane = new CTestAdvPane;
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), CWnd::FromHandle(hParent), 1));
    struct Case {
        int nAdvID;
        int nType;
        BOOL bIndex;
        BOOL bStat;
    } cases[] = {
        {1, 2, TRUE, TRUE},
        {1, 1, FALSE, TRUE},
        {11, 1, TRUE, FALSE},
    };
    for (const Case& c : cases) {
        pPane->m_data.SetAdvID(c.nAdvID);
        pPane->m_data.SetType(c.nType);
        pPane->CalcLayout();
        EXPECT_EQ(!pPane->GetIndexRect().IsRectEmpty(), c.bIndex) << c.nAdvID << "/" << c.nType;
        EXPECT_EQ(!pPane->GetStatRect().IsRectEmpty(), c.bStat) << c.nAdvID << "/" << c.nType;
    }
    pPane->m_data.SetAdvID(1);
    pPane->m_data.SetType(2);
    pPane->CalcLayout();
    EXPECT_LE(pPane->GetIndexRect().right, pPane->GetStatRect().left) << "the index chart stands to the left";
    const int nTop = pPane->GetStatRect().top;
    pPane->m_data.SetShowTitle(0);
    pPane->CalcLayout();
    EXPECT_LT(pPane->GetStatRect().top, nTop) << "without the title line the charts move up";
    pPane->DestroyWindow();
    ::DestroyWindow(hParent);
}
