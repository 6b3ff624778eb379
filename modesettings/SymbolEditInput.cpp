#include "modesettings/SymbolEditInput.h"

#include "outside/muSymbol/MUSymbolListMgr.h"
#include "quotedata/StockMgr.h"

namespace {

CString DefaultListName(const CMUSymbolListMgr* pMgr)
{
    int nDefault = -1;
    MUSymbolListInfo info = {};
    if (pMgr->GetDefaultListIdx(&nDefault) && nDefault >= 0 && pMgr->GetMUSymbolListInfo(nDefault, &info, 1))
        return pMgr->GetMUSymbolListName(info.m_szID, 1);
    return CString();
}

} // namespace

BOOL ResolvesOnFocusLoss(const CWnd* pPage, BOOL bBusy)
{
    if (bBusy)
        return FALSE;
    CWnd* pFocus = CWnd::GetFocus();
    if (pFocus == NULL)
        return FALSE;
    CWnd* pSheet = pPage != NULL ? pPage->GetParent() : NULL;
    return pSheet == NULL || pFocus != pSheet->GetDlgItem(IDCANCEL);
}

BOOL GetListShownName(int nType, const CString& strID, BOOL bDefaultForUnknown, CString& strName)
{
    CMUSymbolListMgr* pMgr = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolListMgr() : NULL;
    if (pMgr == NULL)
        return FALSE;
    switch (nType) {
    case 1:
    case 6:
        strName = strID.IsEmpty() ? CString() : pMgr->GetMUSymbolListName(strID, nType);
        if (!strName.IsEmpty())
            return TRUE;
        if (!bDefaultForUnknown)
            return FALSE;
        strName = DefaultListName(pMgr);
        return TRUE;
    case 2:
    case 3:
        return pMgr->GetGroupName(nType == 2 ? 1 : 3, strID, strName, TRUE);
    default:
        strName = DefaultListName(pMgr);
        return TRUE;
    }
}
