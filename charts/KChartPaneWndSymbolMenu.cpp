/*
 * Shows a symbol's menu when the click falls on the chart's title or compare title, and carries
 * out the commands added there. OnContextMenu calls TrackTitleMenu first and builds the chart's
 * own menu if that declines. The compare command writes the live settings directly and reloads the
 * chart itself, without the copy that the other chart commands go through.
 */
#include "charts/KChartPaneWnd.h"

#include "base/SymbolInput.h"
#include "base/ModalGuard.h"
#include "charts/TABaseWnd.h"
#include "charts/settings/KChartModeData.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muSymbol/ListID.h"
#include "platform/kit.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <memory>

// The symbol menu of the chart's title strip and of its compare title, and
// the commands it adds: the symbol into a watch list, another compare symbol.

namespace {

constexpr UINT kAddToListText = 40031;
constexpr UINT kCompareText = 43681;
constexpr UINT kMainFrameForward = 6122;

} // namespace

// TRUE means the click belonged to a title and is used up, even if no menu could be made for it;
// FALSE lets the caller go on to the chart menu.
BOOL CKChartPaneWnd::TrackTitleMenu(CPoint ptScreen)
{
    CMainFrame* pMain = GetMainFrameOf(this);
    if (m_pChartWnd == NULL || pMain == NULL)
        return FALSE;
    CRect rcTitle = m_pChartWnd->GetTitleRect();
    CRect rcCompare = m_pChartWnd->GetCompareTitleRect();
    m_pChartWnd->ClientToScreen(&rcTitle);
    m_pChartWnd->ClientToScreen(&rcCompare);
    // The compare title is tested first and wins where the two rectangles overlap. Its hit decides
    // the stock key, the extra compare command and the place of the menu.
    const BOOL bCompare = !rcCompare.IsRectEmpty() && rcCompare.PtInRect(ptScreen);
    if (!bCompare && (rcTitle.IsRectEmpty() || !rcTitle.PtInRect(ptScreen)))
        return FALSE;
    CStockKey* pKey = bCompare ? m_pChartWnd->GetCompareStockKey() : GetStockKey();
    std::unique_ptr<CMenu> pMenu(pKey != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
    if (pMenu == NULL)
        return TRUE;
    if (bCompare)
        pMenu->AppendMenu(MF_STRING, KCHART_ID_COMPARE, CStrUtil::LoadResourceString(kCompareText));
    pMenu->AppendMenu(MF_STRING, KCHART_ID_ADD_TO_LIST, CStrUtil::LoadResourceString(kAddToListText));
    SelectStock(pKey, m_pSymbolList, 0, CString());
    CustomizeContextMenu(pMenu.get());
    const CRect& rcAt = bCompare ? rcCompare : rcTitle;
    // Opens at the lower left corner of the title instead of at the click. The main frame owns the
    // menu, so its commands are sent there first.
    CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, rcAt.left, rcAt.bottom, pMain);
    pMenu->DestroyMenu();
    return TRUE;
}

void CKChartPaneWnd::OnAddToListCommand()
{
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetKChartModeData();
    CModalGuard guard;
    if (pKey == NULL || g_pStockMgr == NULL || !CModalGuard::CanShowModal(this))
        return;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    if (pLists == NULL)
        return;
    CString strSymbol;
    pKey->GetID(strSymbol, 0);
    // The pane's watch list is passed along with the symbol; without settings an empty list ID is
    // passed.
    const CListID* pList = pData != NULL ? pData->GetListID(1) : NULL;
    pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), strSymbol,
        pList != NULL ? pList->GetID() : CString());
}

void CKChartPaneWnd::OnCompareSymbolCommand()
{
    CKChartModeData* pData = GetKChartModeData();
    CString strSymbol;
    // A lookup that fails or yields an empty symbol leaves the current compare symbol in place.
    if (pData == NULL || !LookupSymbolInput(GetSafeHwnd(), CString(), strSymbol) || strSymbol.IsEmpty())
        return;
    pData->SetCompareSymbolAll(strSymbol);
    if (m_pChartWnd != NULL)
        m_pChartWnd->ReloadChart();
    SetPageModified(2);
}

void CKChartPaneWnd::OnForwardToMainFrame()
{
    // Posted, not sent, so the main frame handles the command after this handler has returned.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kMainFrameForward, 0);
}
