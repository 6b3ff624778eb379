// Which symbol a page opens on: a page the symbol page map names is for the
// symbols of its kinds (an index page for indices, a futures page for
// futures), and opens on one of them.
#include "pages/windows/PageViewWnd.h"

#include "base/MainWindow.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "panes/ModeData.h"
#include "panes/PaneItem.h"
#include "quotedata/StockMgr.h"

#include <vector>

// The array is emptied first, so without a document the caller gets no kinds, which IsOfPageKind
// takes as a page that fits any symbol.
void CPageViewWnd::GetPageKinds(CStringArray& kinds) const
{
    kinds.RemoveAll();
    CmuDoc* pDoc = GetDocument();
    if (pDoc != NULL)
        GetZULXML()->GetSymbolPageMap()->GetPageKeys(pDoc->GetAddress(), kinds);
}

CString CPageViewWnd::GetSymbolKind(const CString& strSymbol) const
{
    CString strKind;
    return GetMainWindowSymbolMapKey(strSymbol, strKind) ? strKind : CString();
}

void CPageViewWnd::GetListedSymbols(CStringArray& symbols) const
{
    symbols.RemoveAll();
    // Without the stock manager or its table the list stays empty, and GetFirstSymbolOfKind then
    // finds nothing.
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    if (pTable == NULL)
        return;
    std::vector<SymbolInfo> infos;
    pTable->GetAllSymbols(infos);
    // A code may fill its array with no terminating zero, so the length is bounded by the array's
    // size.
    for (const SymbolInfo& info : infos)
        symbols.Add(CString(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, sizeof(info.m_szCode)))));
}

BOOL CPageViewWnd::IsOfPageKind(const CStringArray& kinds, const CString& strSymbol) const
{
    if (kinds.GetSize() == 0)
        return TRUE;
    const CString strKind = GetSymbolKind(strSymbol);
    if (strKind.IsEmpty())
        return TRUE;
    // Reached only with a known kind and a page that has kinds; one exact match is enough, and
    // none refuses the symbol.
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
        if (kinds[i] == strKind)
            return TRUE;
    }
    return FALSE;
}

CString CPageViewWnd::GetFirstSymbolOfKind(const CStringArray& kinds) const
{
    CStringArray symbols;
    GetListedSymbols(symbols);
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        const CString strKind = GetSymbolKind(symbols[i]);
        // A symbol of unknown kind passes IsOfPageKind but is never chosen here, since it would
        // not show that the page suits it.
        for (INT_PTR k = 0; !strKind.IsEmpty() && k < kinds.GetSize(); ++k) {
            if (kinds[k] == strKind)
                return symbols[i];
        }
    }
    return CString();
}

// Reads the layout's items and not the pane windows, so it can answer before the page has any
// panes.
CString CPageViewWnd::GetOwnPageSymbol() const
{
    CPageLayout* pPage = m_pPageSet != NULL ? m_pPageSet->GetActivePage() : NULL;
    CPaneItem* pItem = pPage != NULL ? pPage->GetActiveItem(pPage->GetActive()) : NULL;
    CModeData* pData = pItem != NULL ? pItem->GetActiveModeData() : NULL;
    CString strSymbol;
    if (pData == NULL || !pData->GetSymbolID(&strSymbol))
        strSymbol.Empty();
    return strSymbol;
}
