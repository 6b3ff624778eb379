// The option products a symbol of the page leads to: the pane shows the
// chain of the product that answers to the symbol the page chose.
#include "panes/option/OptionPaneWnd.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/StockMgr.h"

#include <cstring>

namespace {

const int kProductRelation = 3;
// The relation's text stands after a 16-bit count.
const int kRelationTextOffset = 2;

// One of the comma-separated symbols is the symbol: a part of a longer
// symbol is not.
BOOL NamesSymbol(const CString& strSymbols, const CString& strSymbol)
{
    CStringArray symbols;
    ZNUtil_gfnSplit(strSymbols, ',', symbols, 1);
    for (INT_PTR i = 0; i < symbols.GetSize(); ++i) {
        if (symbols[i].Trim().CompareNoCase(strSymbol) == 0)
            return TRUE;
    }
    return FALSE;
}

} // namespace

void COptionPaneWnd::BuildGroupSymbolMap()
{
    m_mapGroupSymbols.clear();
    CString strProducts;
    if (GetOptionModeData() == NULL || !COptionModeData::GetOptionProductList(&strProducts))
        return;
    CStringArray products;
    ZNUtil_gfnSplit(strProducts, ',', products, 1);
    for (INT_PTR i = 0; i < products.GetSize(); ++i) {
        const CString strProduct = products[i].Trim();
        const ZNHANDLE hSymbol = strProduct.IsEmpty() ? 0 : ZNGetSymbol(strProduct);
        if (hSymbol == 0)
            continue;
        char* pText = NULL;
        int nLength = 0;
        if (ZNGetSymbolRelation(hSymbol, kProductRelation, &pText, &nLength) && pText != NULL
            && nLength > kRelationTextOffset) {
            const CString strSymbols(pText + kRelationTextOffset,
                static_cast<int>(strnlen(pText + kRelationTextOffset, static_cast<size_t>(nLength - kRelationTextOffset))));
            if (!strSymbols.IsEmpty())
                m_mapGroupSymbols[strProduct] = strSymbols;
        }
        if (pText != NULL)
            ZNFreeBuffer(pText);
        ZNReleaseSymbol(hSymbol);
    }
}

BOOL COptionPaneWnd::FindGroupSymbol(CString& str)
{
    if (str.IsEmpty())
        return FALSE;
    // The catalogue may come after the pane's first update.
    if (m_mapGroupSymbols.empty())
        BuildGroupSymbolMap();
    for (const auto& [strProduct, strSymbols] : m_mapGroupSymbols) {
        if (NamesSymbol(strSymbols, str)) {
            str = strProduct;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL COptionPaneWnd::QueryAcceptSymbol(CString* pSymbol, int* pAccept)
{
    CString str = pSymbol != NULL ? *pSymbol : CString();
    *pAccept = FindGroupSymbol(str) ? 1 : 0;
    return TRUE;
}

void COptionPaneWnd::BuildSeriesIDSet(const CStringArray& arrSeries)
{
    m_mapSeriesIDs.clear();
    for (INT_PTR i = 0; i < arrSeries.GetSize(); ++i)
        m_mapSeriesIDs[arrSeries[i]] = arrSeries[i];
}

LRESULT COptionPaneWnd::OnSymbolChange(WPARAM wParam, LPARAM lParam)
{
    COptionModeData* pData = GetOptionModeData();
    const auto* pszSymbol = reinterpret_cast<LPCTSTR>(wParam);
    if (pData == NULL || pszSymbol == NULL)
        return 0;
    CString strSymbol(pszSymbol);
    // A product's own symbol stands for itself.
    if (!FindGroupSymbol(strSymbol) && !pData->CheckSymbol(strSymbol, FALSE, TRUE))
        return 0;
    if (strSymbol.CompareNoCase(m_strSymbolID) == 0)
        return 0;
    if (IsReady()) {
        if (!OnUnderlyingSelected(strSymbol))
            return 0;
        // A product of another subgroup than the one shown takes its own path.
        CStringArray row;
        if (g_pStockMgr != NULL && g_pStockMgr->FindCatalogueRow(strSymbol, &row) && row.GetSize() >= 5)
            pData->SetSymbolGroupInfo(row[1] + "," + row[2] + "," + row[4]);
        SyncUnderlyingCombo(pData);
    }
    return CPaneWnd::OnPaneSymbol(reinterpret_cast<WPARAM>(strSymbol.GetString()), lParam);
}
