/*
 * Makes the popup menu of a symbol in two steps: the symbol is taken from its attributes and
 * looked up as authorized, then the configured menu definition is turned into a CMenu. Items for
 * the custom pages, the symbol information and trading are added behind the configured ones. The
 * caller owns the returned menu; NULL means that there is none to show.
 */
#include "frame/MainFrame.h"

#include "base/TextUtil.h"
#include "base/SysParam.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muStock/StockAttr.h"
#include "pages/ZULXML.h"
#include "quotedata/StockMgr.h"
#include "trade/workspace/TradePaneManager.h"

#include <memory>

namespace {

const UINT kCustomPage0Command = 6471;
const UINT kCustomPage1Command = 6472;
const UINT kSymbolInfoCommand = 8070;
const UINT kCustomPage0Text = 47092;
const UINT kCustomPage1Text = 47093;
const UINT kSymbolInfoText = 40049;
// The extended attributes' kind that holds an index's "V1".
const int kSymbolInfoKind = 16;

} // namespace

CMenu* CMainFrame::CreateSymbolPopupMenu(CStockAttr* pAttr)
{
    if (pAttr == NULL || g_pStockMgr == NULL)
        return NULL;
    CString strSymbol;
    // GetID is only the second choice, for attributes whose read ID comes back with a result of 0.
    if (pAttr->GetReadID(strSymbol, 0) == 0)
        pAttr->GetID(strSymbol, 0);
    BOOL bAuthorized = FALSE;
    if (strSymbol.IsEmpty() || !g_pStockMgr->LookUpAuthorizedSymbolString(strSymbol, &bAuthorized))
        return NULL;
    return BuildSymbolPopupMenu(pAttr->GetSymbolType(), pAttr->GetSubType(), strSymbol);
}

CMenu* CMainFrame::BuildSymbolPopupMenu(int nSymbolType, int nSubType, LPCTSTR pszSymbol)
{
    CZULXML* pXml = GetZULXML();
    std::unique_ptr<CTopMenuDef> pDef(pXml != NULL ? pXml->BuildSymbolMenu(nSymbolType, nSubType, pszSymbol) : NULL);
    if (pDef == NULL)
        return NULL;
    auto pMenu = std::make_unique<CMenu>();
    if (!pMenu->CreatePopupMenu())
        return NULL;
    // BuildMenu gets the same range again, so the previous popup's entries are dropped first. This
    // waits until the definition and the menu exist, so a popup that fails earlier leaves the
    // range as it was.
    m_cmdRangeMenu2.Clear();
    BuildMenu(&m_cmdRangeMenu2, pDef.get(), pMenu.get());
    CSysParam* pParam = GetSysParam();
    if (pParam != NULL && !pParam->GetCustomPage0().IsEmpty())
        pMenu->AppendMenu(MF_STRING, kCustomPage0Command, LoadResString(kCustomPage0Text));
    if (pParam != NULL && !pParam->GetCustomPage1().IsEmpty())
        pMenu->AppendMenu(MF_STRING, kCustomPage1Command, LoadResString(kCustomPage1Text));
    CString strInfo;
    if (pszSymbol != NULL && CStaticKey::GetExtAttrField(pszSymbol, kSymbolInfoKind, "V1", strInfo) && !strInfo.IsEmpty())
        pMenu->AppendMenu(MF_STRING, kSymbolInfoCommand, LoadResString(kSymbolInfoText));
    if (m_pTradePaneManager != NULL)
        m_pTradePaneManager->AppendSymbolTradeItems(nSymbolType, nSubType, pszSymbol != NULL ? pszSymbol : "", pMenu.get());
    // Assigning NULL empties a CString, so a popup without a symbol keeps no text from the one
    // before.
    m_strPopupSymbolText = pszSymbol;
    return pMenu.release();
}
