/*
 * Hosts one chart or list on a module page and sets it up from the module kind. OnCreate fixes the
 * settings and the symbol before the base class creates the pane, so SetModuleKind has to be
 * called before the window is created. The settings live in m_ModeData, which GetModeData hands
 * out for every mode. Commands and right clicks that the pane does not handle itself go on to the
 * main window or the parent.
 */
#include "panes/tick/TickChartPaneModuleWnd.h"

#include "frame/MainFrame.h"
#include "pages/document/muDoc.h"
#include "pages/views/ChildViewWnd.h"
#include "panes/tick/TickChartChequeAccRateModuleWnd.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickChartChequeSymbolRateModuleWnd.h"
#include "panes/tick/TickChartModuleWnd.h"
#include "panes/tick/TickTSModuleWnd.h"

namespace {
// Used both as the selected sub-window in the settings and as the one index GetChildClass answers;
// the two must agree, or the selected sub-window would have no class.
const int kChartKind = 1;
} // namespace

IMPLEMENT_DYNCREATE(CTickChartPaneModuleWnd, CTickPaneWnd)

BEGIN_MESSAGE_MAP(CTickChartPaneModuleWnd, CTickPaneWnd)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND_RANGE(3501, 4000, OnFrameCommand)
    ON_COMMAND_RANGE(6729, 6730, OnFrameCommand)
END_MESSAGE_MAP()

CRuntimeClass* CTickChartPaneModuleWnd::ChildClassOf(int nKind)
{
    switch (nKind) {
    case 1:
        return RUNTIME_CLASS(CTickChartChequeRateModuleWnd);
    case 2:
        return RUNTIME_CLASS(CTickChartChequeSymbolRateModuleWnd);
    case 3:
        return RUNTIME_CLASS(CTickChartChequeAccRateModuleWnd);
    case 4:
        return RUNTIME_CLASS(CTickTSModuleWnd);
    default:
        return RUNTIME_CLASS(CTickChartModuleWnd);
    }
}

CString CTickChartPaneModuleWnd::DefaultSymbolOf(int nKind)
{
    // Kinds 1 and 4 open the same symbol, one as a chart and the other as a list.
    switch (nKind) {
    case 1:
    case 4:
        return "SIRQ.TW";
    case 2:
        return "rit01.TW";
    case 3:
        return "ri01.TW";
    default:
        return CString();
    }
}

CTickModeData* CTickChartPaneModuleWnd::GetModeData(int)
{
    // The mode asked for is ignored: there is one set of settings, owned by the pane, so callers
    // must not delete it.
    return &m_ModeData;
}

CRuntimeClass* CTickChartPaneModuleWnd::GetChildClass(int nIndex)
{
    return nIndex == kChartKind ? ChildClassOf(m_nModuleKind) : NULL;
}

// Left empty on purpose, so that a change in this pane does not reach the page's modified state.
void CTickChartPaneModuleWnd::SetPageModified(int)
{
}

void CTickChartPaneModuleWnd::LoadBenchmark(CTickModeData* pData, CStockKey*, BOOL)
{
    CBenchmarkList* pList = pData != NULL ? pData->GetBenchmarkList(pData->GetBenchmarkSel()) : NULL;
    if (pList != NULL)
        pList->RemoveAll();
}

BOOL CTickChartPaneModuleWnd::IsToolChildActive(CToolPaneBase*)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    // The child is not looked at; an open page with a view is enough.
    return pMain != NULL && pMain->GetActivePageDocument() != NULL && pMain->GetActivePageView() != NULL;
}

CmuDoc* CTickChartPaneModuleWnd::GetPageDocument()
{
    // Gives NULL when the parent is not a CChildViewWnd, so the page's address can only be read
    // while the pane sits directly in such a view.
    auto* pView = dynamic_cast<CChildViewWnd*>(GetParent());
    return pView != NULL ? pView->GetDocument() : NULL;
}

CString CTickChartPaneModuleWnd::GetPageSymbol()
{
    CmuDoc* pDoc = GetPageDocument();
    if (pDoc == NULL)
        return CString();
    CString strSymbol = pDoc->GetUrlQuery();
    strSymbol.Trim();
    // The settings' symbol stands in only for an empty query; without a document the result is
    // empty and the settings are not asked.
    if (strSymbol.IsEmpty())
        m_ModeData.GetSymbolID(&strSymbol);
    return strSymbol;
}

void CTickChartPaneModuleWnd::InitModuleSettings()
{
    // Validate comes first, so that the fixed values below have the last word over whatever it
    // corrects.
    m_ModeData.Validate();
    m_ModeData.SetLayout(1);
    m_ModeData.SetSubchart(kChartKind);
    m_ModeData.SetShowTab(0);
    m_ModeData.SetInd(0);
    m_ModeData.SetShowInd(0);
    m_ModeData.SetShowBenchmark(FALSE);
    m_ModeData.SetShowTitle(0);
    m_ModeData.SetVolume(2);
    m_ModeData.SetLineColor(1);
    CmuDoc* pDoc = GetPageDocument();
    // Kind 0, an unknown kind or a pane without a page document keeps the symbol the settings
    // already hold.
    if (pDoc == NULL || m_nModuleKind < 1 || m_nModuleKind > 4)
        return;
    CString strSymbol = pDoc->GetUrlQuery();
    strSymbol.Trim();
    // A query of blanks only counts as empty after the trim, so kind 2 then opens "rit01.TW".
    m_ModeData.CheckSymbol(strSymbol.IsEmpty() ? DefaultSymbolOf(m_nModuleKind) : strSymbol, TRUE, TRUE);
}

int CTickChartPaneModuleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // Must come before the base's OnCreate, which then finds the layout, sub-window and symbol
    // already in place.
    InitModuleSettings();
    return CTickPaneWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CTickChartPaneModuleWnd::SetSymbol(const CString& strSymbol)
{
    CString strShown;
    m_ModeData.GetSymbolID(&strShown);
    // The same symbol is still set again when there is no key for it yet; otherwise the pane would
    // stay without data.
    if (strShown == strSymbol && GetStockKey() != NULL)
        return;
    ChangeSymbol(strSymbol, TRUE, FALSE);
    Invalidate();
}

void CTickChartPaneModuleWnd::RedrawChart()
{
    CTickChildWnd* pChart = GetChild(0);
    if (pChart != NULL && ::IsWindow(pChart->GetSafeHwnd()))
        pChart->Redraw();
}

void CTickChartPaneModuleWnd::OnContextMenu(CWnd* pWnd, CPoint point)
{
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    // The mouse position comes in screen coordinates while the title's rectangle is compared in
    // client ones, hence the conversion. The base's menu opens over the title only.
    if (GetTitleRect(m_ModeData.GetCurrentLayout(), TRUE).PtInRect(ptClient)) {
        CTickPaneWnd::OnContextMenu(pWnd, point);
        return;
    }
    // Elsewhere the parent gets the message with the original screen position. The masks keep the
    // low 16 bits, so a negative coordinate, as on a monitor left of the main one, keeps its sign
    // when unpacked as a short: -5 travels as 0xFFFB.
    if (CWnd* pParent = GetParent())
        pParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()),
            MAKELPARAM(point.x & 0xFFFF, point.y & 0xFFFF));
}

// Receives the two command ranges of the message map and hands each ID unchanged to the main
// window, which does the work.
void CTickChartPaneModuleWnd::OnFrameCommand(UINT nID)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(WM_COMMAND, nID, 0);
}
