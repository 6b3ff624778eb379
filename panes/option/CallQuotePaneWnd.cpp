#include "panes/option/CallQuotePaneWnd.h"

#include "base/KeyPoolName.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "pages/controls/CheckSymbolList.h"
#include "panes/option/CallReportTickQuoteWnd.h"
#include "panes/tick/TickChildWnd.h"
#include "platform/kit/XTPCommandBars.h"

#include <memory>

namespace {

const UINT kAddToListText = 40031;
const int kPlainKind = 1;
const int kBoardKind = 2;
const UINT kSymbolMenuFirst = 3501;
const UINT kSymbolMenuLast = 4000;
const UINT kSymbolMenuExtraFirst = 6729;
const UINT kSymbolMenuExtraLast = 6730;

} // namespace

IMPLEMENT_DYNCREATE(CCallQuotePaneWnd, CTickPaneWnd)

BEGIN_MESSAGE_MAP(CCallQuotePaneWnd, CTickPaneWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_COMMAND_RANGE(kSymbolMenuFirst, kSymbolMenuLast, OnSymbolMenuCommand)
    ON_COMMAND_RANGE(kSymbolMenuExtraFirst, kSymbolMenuExtraLast, OnSymbolMenuCommand)
    ON_MESSAGE(WM_COLORSCHEME_CHANGED, OnColorSchemeChange)
END_MESSAGE_MAP()

CPaneItem* CCallQuotePaneWnd::GetPaneItem()
{
    auto* pParent = dynamic_cast<CPaneWnd*>(GetParent());
    return pParent != NULL ? pParent->GetPaneItem() : NULL;
}

CRuntimeClass* CCallQuotePaneWnd::GetChildClass(int nIndex)
{
    if (nIndex == kPlainKind)
        return RUNTIME_CLASS(CTickChildWnd);
    return nIndex == kBoardKind ? GetBoardClass() : NULL;
}

CRuntimeClass* CCallQuotePaneWnd::GetBoardClass()
{
    return RUNTIME_CLASS(CCallReportTickQuoteWnd);
}

BOOL CCallQuotePaneWnd::GetPaneKindList(CString& strKinds)
{
    strKinds = "1,2";
    return TRUE;
}

void CCallQuotePaneWnd::LoadBenchmark(CTickModeData* pData, CStockKey*, BOOL)
{
    if (pData == NULL)
        return;
    if (CBenchmarkList* pList = pData->GetBenchmarkList(pData->GetBenchmarkSel()))
        pList->RemoveAll();
}

void CCallQuotePaneWnd::SetQuoteFont(int nSize, CString strTextFace, CString strDigitFace)
{
    m_nFontSize = nSize;
    m_strTextFace = strTextFace;
    m_strDigitFace = strDigitFace;
    ApplyQuoteFont();
}

void CCallQuotePaneWnd::ApplyQuoteFont()
{
    if (m_nFontSize > 0) {
        m_modeData.SetFontSize(m_nFontSize);
        m_modeData.SetTextFontFace(m_strTextFace);
        m_modeData.SetDigitFontFace(m_strDigitFace);
        m_modeData.SetSystemFace(FALSE);
    } else {
        m_modeData.SetSystemFace(TRUE);
    }
}

void CCallQuotePaneWnd::ApplyFixedSettings()
{
    if (CListID* pList = m_modeData.GetListID(1))
        pList->SetData(5, "", 1);
    m_modeData.SetLayout(1);
    m_modeData.SetSubchart(kBoardKind);
    m_modeData.SetShowTab(0);
    m_modeData.SetInd(0);
    m_modeData.SetShowInd(0);
    m_modeData.SetShowBenchmark(FALSE);
    ApplyQuoteFont();
}

void CCallQuotePaneWnd::InitialUpdate()
{
    // The tick pane's own start, on the band's fixed settings: one
    // sub-window, the quote board, without tabs, indicators or benchmarks.
    ApplyFixedSettings();
    CTickPaneWnd::InitialUpdate();
}

int CCallQuotePaneWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    return CTickPaneWnd::OnCreate(lpCreateStruct) == -1 ? -1 : 0;
}

void CCallQuotePaneWnd::OnPaint()
{
    CTickPaneWnd::OnPaint();
    CClientDC dc(this);
    DrawLayout(&dc, m_modeData.GetCurrentLayout());
}

BOOL CCallQuotePaneWnd::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursor(NULL, IDC_ARROW));
    return TRUE;
}

CRect CCallQuotePaneWnd::GetNameRect()
{
    return GetTitleRect(m_modeData.GetCurrentLayout(), TRUE);
}

void CCallQuotePaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    const CRect rcName = GetNameRect();
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    if (!rcName.PtInRect(ptClient)) {
        if (CWnd* pParent = GetParent())
            pParent->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(GetSafeHwnd()), MAKELPARAM(point.x, point.y));
        return;
    }
    CStockKey* pKey = GetStockKey();
    CMainFrame* pMain = GetMainFrameOf(this);
    if (pKey == NULL || pMain == NULL)
        return;
    std::unique_ptr<CMenu> pMenu(pMain->CreateSymbolPopupMenu(pKey));
    if (pMenu == NULL)
        return;
    SelectStock(pKey, GetActiveSymbolList(), 0, CString());
    SetMenuSymbol(CString());
    CString strAdd;
    strAdd.LoadString(kAddToListText);
    pMenu->AppendMenu(MF_STRING, TICK_ADD_TO_LIST_ID, strAdd);
    CPoint ptMenu(rcName.left, rcName.bottom);
    ClientToScreen(&ptMenu);
    CPaneActivateGuard active(this);
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, this);
}

BOOL CCallQuotePaneWnd::SendNameToSymbolInput(CPoint point)
{
    CString strSymbol;
    CMainFrame* pMain = GetMainFrameOf(this);
    if (GetStockKey() == NULL || !GetNameRect().PtInRect(point) || !m_modeData.GetSymbolID(&strSymbol) || pMain == NULL)
        return FALSE;
    pMain->SetSymbolInput(strSymbol, FALSE, 0, TRUE, 0);
    return TRUE;
}

void CCallQuotePaneWnd::OnLButtonDown(UINT, CPoint point)
{
    SendNameToSymbolInput(point);
    Default();
}

void CCallQuotePaneWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!SendNameToSymbolInput(point))
        CPaneWnd::OnLButtonDblClk(nFlags, point);
}

void CCallQuotePaneWnd::OnSymbolMenuCommand(UINT nID)
{
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->SendMessage(WM_COMMAND, MAKEWPARAM(nID, 0), 0);
}

LRESULT CCallQuotePaneWnd::OnColorSchemeChange(WPARAM, LPARAM)
{
    OnColorSetChanged(0, 0);
    return 0;
}
