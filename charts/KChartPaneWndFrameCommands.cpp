/*
 * Carries out the font, title and symbol commands by changing the mode data first and telling the
 * chart window afterwards, so that the chart finds the new values. The update handlers change only
 * the look of a command and cope with missing mode data, symbol list or tool manager.
 */
#include "charts/KChartPaneWnd.h"

#include "base/SymbolInput.h"
#include "base/ModalGuard.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "charts/tools/ToolMgr.h"
#include "panes/PaneFrame.h"
#include "quotedata/StockList.h"

// The pane's answers to the main window's menus and tool bars: font size,
// title, symbol input, and the open and checked states of its commands.

namespace {

constexpr int kInspectTool = 13;

} // namespace

void CKChartPaneWnd::OnFontSizeCommand(UINT nID)
{
    CKChartModeData* pData = GetKChartModeData();
    if (!IsReady() || pData == NULL)
        return;
    // Any ID other than 6105 and 6106 resets the size, so only font commands may be routed here.
    const BOOL bChanged = nID == 6105 ? pData->EnlargeFont() : nID == 6106 ? pData->ShrinkFont() : pData->ResetFontSize();
    if (bChanged && m_pChartWnd != NULL)
        m_pChartWnd->OnChangeFontSize();
    if (IsInspectPanelOn() && !IsIntradayRestricted())
        m_wndInspect.UpdateWindow();
    SetPageModified(2);
}

void CKChartPaneWnd::OnShowTitleCommand()
{
    CKChartModeData* pData = GetKChartModeData();
    if (pData == NULL)
        return;
    pData->SetShowTitle(pData->GetShowTitle() ? 0 : 1);
    if (m_pChartWnd != NULL)
        m_pChartWnd->OnShowTitleChange();
}

void CKChartPaneWnd::OnSymbolInputCommand()
{
    CModalGuard guard;
    CString strSymbol;
    // The order matters: the input box opens only if a modal window is allowed, and cancelled or
    // empty input leaves the symbol alone.
    if (!CModalGuard::CanShowModal(this) || !LookupSymbolInput(GetSafeHwnd(), CString(), strSymbol)
        || strSymbol.IsEmpty())
        return;
    PublishSymbolToPage(strSymbol);
    // The message carries a pointer into a local string. SendMessage returns after the pane has
    // handled it, while a posted message would find the string gone.
    SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>(strSymbol.GetString()));
}

void CKChartPaneWnd::OnUpdateSymbolInput(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    // Missing mode data counts as unlocked here, but it disables the step commands in
    // OnUpdateSymbolStep.
    pCmdUI->Enable(pData == NULL || pData->GetLockSymbol() == 0);
}

void CKChartPaneWnd::OnUpdateSymbolStep(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    pCmdUI->Enable(pData != NULL && pData->GetLockSymbol() == 0 && m_pSymbolList != NULL
        && m_pSymbolList->GetCount() > 0);
}

void CKChartPaneWnd::OnUpdateHighLow(CCmdUI* pCmdUI)
{
    CKChartModeData* pData = GetKChartModeData();
    pCmdUI->Enable(pData != NULL);
    pCmdUI->SetCheck(pData != NULL && pData->GetShowHighLowPrice() != 0);
}

void CKChartPaneWnd::OnUpdateInspectTool(CCmdUI* pCmdUI)
{
    CToolMgr* pMgr = GetToolMgrOf(this);
    pCmdUI->Enable(TRUE);
    pCmdUI->SetCheck(pMgr != NULL && pMgr->GetCurrentToolID() == kInspectTool);
}
