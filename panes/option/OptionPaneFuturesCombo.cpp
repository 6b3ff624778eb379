/*
 * Finds the futures contracts that can be set against the shown options, offers them in a combo
 * and keeps their quotes subscribed. FillFuturesCombo gathers the contracts in m_arrArbFutures and
 * stores each one's index there as item data, which OnFuturesSelected uses to get from the chosen
 * item back to its contract. SubscribeFutures then holds the symbols and rebuilds m_mapFuturesIDs,
 * from which the two symbol tests work.
 */
#include "panes/option/OptionPaneWnd.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "quotedata/StockMgr.h"

#include <cctype>

namespace {

const int kNameLookup = 2;
const int kSymbolTypeLookup = 110;
const int kSubTypeLookup = 111;
const long kFuturesType = 6;
const long kSpreadSubType = 1;
const int kProductCodeColumn = 0;
const int kProductUnderlyingColumn = 4;

// A symbol whose type can't be looked up doesn't count as futures. This keeps out contracts that
// were put together from a product and a month but don't exist.
BOOL IsSingleFutures(const CString& strSymbol)
{
    long lType = 0;
    long lSubType = 0;
    if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolValue(kSymbolTypeLookup, strSymbol, "", lType))
        return FALSE;
    g_pStockMgr->LookUpSymbolValue(kSubTypeLookup, strSymbol, "", lSubType);
    return lType == kFuturesType && lSubType != kSpreadSubType;
}

// The product table's futures on the underlying of the given one, in its
// month, the given one first.
void ProductTableFutures(const CString& strFutures, CStringArray& contracts)
{
    contracts.RemoveAll();
    const CString strProduct = COptionPaneWnd::GetFuturesProduct(strFutures);
    const CPtrArray* pRows = CStockKey::GetInfoArray(MU_INFO_PRODUCTS);
    if (strProduct.IsEmpty() || pRows == NULL)
        return;
    // What follows the leading letters is the month. From "ABC05" come product "ABC" and month
    // "05", and another product "XY" on the same underlying is then tried as "XY05".
    const CString strMonth = strFutures.Mid(strProduct.GetLength());
    CString strUnderlying;
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        if (pRow->GetSize() > kProductUnderlyingColumn && pRow->GetAt(kProductCodeColumn).CompareNoCase(strProduct) == 0)
            strUnderlying = pRow->GetAt(kProductUnderlyingColumn);
    }
    if (strUnderlying.IsEmpty())
        return;
    contracts.Add(strFutures);
    for (INT_PTR i = 0; i < pRows->GetSize(); ++i) {
        const auto* pRow = static_cast<const CStringArray*>(pRows->GetAt(i));
        // The given product is passed over because its contract was already added at the front.
        if (pRow->GetSize() <= kProductUnderlyingColumn || pRow->GetAt(kProductUnderlyingColumn) != strUnderlying
            || pRow->GetAt(kProductCodeColumn).CompareNoCase(strProduct) == 0)
            continue;
        const CString strContract = pRow->GetAt(kProductCodeColumn) + strMonth;
        if (IsSingleFutures(strContract))
            contracts.Add(strContract);
    }
}

} // namespace

CString COptionPaneWnd::GetFuturesProduct(const CString& strSymbol)
{
    int nAt = 0;
    while (nAt < strSymbol.GetLength() && isalpha(static_cast<unsigned char>(strSymbol[nAt])))
        ++nAt;
    return strSymbol.Left(nAt);
}

void COptionPaneWnd::FillFuturesCombo()
{
    if (m_cboFutures.GetSafeHwnd() != NULL)
        m_cboFutures.ResetContent();
    // Emptied together with the combo, since the item data are indexes into this array. When
    // arbitrage isn't shown, both stay empty.
    m_arrArbFutures.RemoveAll();
    if (!m_bShowArbitrage)
        return;
    // The quote library lists no futures of an underlying: the product
    // table's futures on the same underlying stand for that list.
    CStringArray& contracts = m_arrArbFutures;
    ProductTableFutures(m_strFuturesID, contracts);
    // The items name their contracts by place, whichever go unnamed.
    for (INT_PTR i = 0; i < contracts.GetSize(); ++i) {
        if (!HoldUnderlying(contracts[i]))
            continue;
        CString strRead;
        CStockKey* pKey = m_poolUnderlying.GetPoolStockKey(contracts[i]);
        // A contract may be quoted under another symbol, its read ID, which has to be held as
        // well.
        if (pKey != NULL && pKey->GetReadID(strRead) > 0)
            HoldUnderlying(strRead);
        CString strName;
        if (g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolString(kNameLookup, contracts[i], "", strName)
            || strName.IsEmpty() || m_cboFutures.GetSafeHwnd() == NULL)
            continue;
        // The index is stored because contracts without a name get no item. If contract 1 of 0 to
        // 2 has none, the second item still carries 2.
        m_cboFutures.SetItemData(m_cboFutures.AddString(strName), static_cast<DWORD_PTR>(i));
    }
    if (m_cboFutures.GetSafeHwnd() != NULL && m_cboFutures.GetCount() > 0)
        m_cboFutures.SetCurSel(0);
}

// Rebuilds the map from the symbol that quotes arrive under to the contract it stands for. The
// month's futures map to themselves, the read ID to m_strFuturesID.
void COptionPaneWnd::SubscribeFutures()
{
    if (m_strFuturesID.IsEmpty())
        return;
    m_mapFuturesIDs.clear();
    m_strMonthFuturesID = GetMonthFuturesID();
    HoldUnderlying(m_strFuturesID);
    if (!m_strMonthFuturesID.IsEmpty() && HoldUnderlying(m_strMonthFuturesID))
        m_mapFuturesIDs[m_strMonthFuturesID] = m_strMonthFuturesID;
    CStockKey* pKey = m_poolUnderlying.GetPoolStockKey(m_strFuturesID);
    CString strRead;
    if (pKey != NULL && pKey->GetReadID(strRead) > 0 && HoldUnderlying(strRead))
        m_mapFuturesIDs[strRead] = m_strFuturesID;
}

// Replaces str with the key of the first entry whose contract contains it, so part of a contract's
// name is enough. Without a match str is left as it was.
BOOL COptionPaneWnd::FindFuturesSymbol(CString& str) const
{
    if (str.IsEmpty())
        return FALSE;
    for (const auto& [strKey, strValue] : m_mapFuturesIDs) {
        if (strValue.Find(str) >= 0) {
            str = strKey;
            return TRUE;
        }
    }
    return FALSE;
}

BOOL COptionPaneWnd::IsFuturesSymbol(const CString& strSymbol) const
{
    if (strSymbol.IsEmpty() || m_strFuturesID.IsEmpty())
        return FALSE;
    // Works on a copy, which FindFuturesSymbol may replace with the symbol the quotes come under.
    // If nothing is mapped, the contract's own symbol is compared.
    CString strFutures = m_strFuturesID;
    FindFuturesSymbol(strFutures);
    return strSymbol.CompareNoCase(strFutures) == 0;
}

void COptionPaneWnd::OnFuturesSelected()
{
    SetFocus();
    if (m_cboFutures.GetSafeHwnd() == NULL)
        return;
    const int nSel = m_cboFutures.GetCurSel();
    // No selection becomes -1, which the range check below turns away along with any index outside
    // the array.
    const INT_PTR nAt = nSel == CB_ERR ? -1 : static_cast<INT_PTR>(m_cboFutures.GetItemData(nSel));
    if (nAt < 0 || nAt >= m_arrArbFutures.GetSize())
        return;
    // Choosing the current contract again needs only a repaint, not a new round of subscriptions.
    if (m_arrArbFutures[nAt] == m_strFuturesID) {
        m_cboFutures.Invalidate(FALSE);
        return;
    }
    m_strFuturesID = m_arrArbFutures[nAt];
    m_strMonthFuturesID = GetMonthFuturesID();
    m_cboFutures.SetCurSel(nSel);
    // The symbols and their map are renewed before the steps that depend on the new contract, and
    // layout and drawing come last. The combo isn't refilled, so its stored indexes stay valid.
    SubscribeFutures();
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RecalcLayout();
    RedrawAll();
}
