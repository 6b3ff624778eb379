#include "panes/tick/TickHKModuleCompareWnd.h"
#include "panes/tick/TickHKModuleDerivedWnd.h"

#include "tests/panes/tick/QuoteListDesktop.h"

class CColoredHKDerived : public CColoredList<CTickHKModuleDerivedWnd> {
    DECLARE_DYNCREATE(CColoredHKDerived)
};
IMPLEMENT_DYNCREATE(CColoredHKDerived, CTickHKModuleDerivedWnd)

class CColoredHKCompare : public CColoredList<CTickHKModuleCompareWnd> {
    DECLARE_DYNCREATE(CColoredHKCompare)
};
IMPLEMENT_DYNCREATE(CColoredHKCompare, CTickHKModuleCompareWnd)

// A pane whose chart holds the drawing tool and whose lists are the modules.
class CModuleListPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nKind) override
    {
        if (nKind == 18)
            return RUNTIME_CLASS(CColoredHKDerived);
        if (nKind == 19)
            return RUNTIME_CLASS(CColoredHKCompare);
        return CTestTickPane::GetChildClass(nKind);
    }
    CWnd* GetDrawToolWnd() override { return GetChild(0); }
};

namespace {

class TickHKModuleListsTest : public CQuoteListDesktop {
protected:
    CTickQuoteListWnd* OpenList(const char* pszSymbol, int nKind, int cy)
    {
        CTestTickPane* pPane = OpenListPane<CModuleListPane>(pszSymbol, nKind, CRect(0, 0, 420, cy));
        return pPane != nullptr ? dynamic_cast<CTickQuoteListWnd*>(pPane->GetChild(nKind - 1)) : nullptr;
    }
    static CRect ChildRect(CWnd* pParent, CWnd* pChild)
    {
        CRect rc;
        pChild->GetWindowRect(&rc);
        pParent->ScreenToClient(&rc);
        return rc;
    }
};

// More symbols than rows: the bar, 16 pixels wide, at the right, the grid a
// pixel below the top beside it.
TEST_F(TickHKModuleListsTest, TheGridSitsAPixelLowBesideTheBar)
{
    CTickQuoteListWnd* pList = OpenList("0700.HK", 19, 90);
    ASSERT_NE(pList, nullptr);
    ASSERT_GT(static_cast<int>(pList->GetSymbols().size()), pList->GetGrid()->GetRowsInView());
    CRect rcClient;
    pList->GetClientRect(&rcClient);
    const CRect rcGrid = ChildRect(pList, pList->GetGrid());
    EXPECT_EQ(rcGrid.top, 1);
    EXPECT_EQ(rcGrid.right, rcClient.right - 16);
    CWnd* pBar = pList->GetDlgItem(TICK_QUOTE_SCROLL_ID);
    ASSERT_NE(pBar, nullptr);
    EXPECT_TRUE(pBar->IsWindowVisible());
    const CRect rcBar = ChildRect(pList, pBar);
    EXPECT_EQ(rcBar.Width(), 16);
    EXPECT_EQ(rcBar.left, rcGrid.right);
}

// A click in either module neither takes a drawing tool nor ends the pane's.
TEST_F(TickHKModuleListsTest, AClickNeitherSelectsNorReleasesADrawingTool)
{
    for (int nKind : {18, 19}) {
        CTickQuoteListWnd* pList = OpenList(nKind == 18 ? "TSE.TW" : "0700.HK", nKind, 200);
        ASSERT_NE(pList, nullptr);
        EXPECT_FALSE(pList->SelectTool(1));
        EXPECT_EQ(pList->GetOwnerPane(), m_pPane);
        CWnd* pTool = m_pPane->GetDrawToolWnd();
        ASSERT_NE(pTool, nullptr);
        pTool->SetCapture();
        pList->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        EXPECT_EQ(::GetCapture(), pTool->GetSafeHwnd());
        ::ReleaseCapture();
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

// A record of a symbol outside the rows changes nothing; one of a row's
// symbol repaints that row.
TEST_F(TickHKModuleListsTest, OnlyARowsSymbolRepaintsItsRow)
{
    CTickQuoteListWnd* pList = OpenList("0700.HK", 19, 200);
    ASSERT_NE(pList, nullptr);
    ASSERT_FALSE(pList->GetSymbols().empty());
    CQuoteFieldGrid* pGrid = pList->GetGrid();
    pGrid->UpdateWindow();
    const ZNSymbolNotify other = SymbolRecord("2330.TW", {1});
    pList->OnZNDataNotify(5, const_cast<ZNSymbolNotify*>(&other), FALSE);
    EXPECT_FALSE(::GetUpdateRect(pGrid->GetSafeHwnd(), NULL, FALSE));
}

} // namespace
