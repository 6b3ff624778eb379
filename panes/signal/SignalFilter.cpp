/*
 * Decides which signals a pane shows. FilterItems puts each item through the tests that the
 * settings switch on and, for built-in alerts, through their threshold, then passes on the shared
 * pointers of the items that fail none. Facts about a symbol come from the functions in m_lookup.
 * The watch list's symbols are replaced and read under m_symbolLock, but the unit cache has no
 * lock, so filtering has to stay on one thread. FormatMessage separately writes a condition's
 * values into the message text.
 */
#include "panes/signal/SignalFilter.h"

#include "outside/muStock/muStockConstants.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

namespace {

CSymbolTableMgr* SymbolTable()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
}

// The field number is captured by value because the returned function outlives this call.
// MU_NOVALUE counts as no value.
std::function<BOOL(const CString&, long&)> TableValue(int nField)
{
    return [nField](const CString& symbol, long& value) {
        CSymbolTableMgr* table = SymbolTable();
        return table != NULL && table->LookUpSymbolGetValue(nField, symbol, "", value) && value != MU_NOVALUE;
    };
}

} // namespace

CSignalSymbolLookup CSignalSymbolLookup::SymbolTable()
{
    CSignalSymbolLookup lookup;
    lookup.exchange = [](const CString& symbol, int& value) {
        // The :: picks the helper above; the plain name would find this static member itself.
        CSymbolTableMgr* table = ::SymbolTable();
        return table != NULL && table->LookUpSymbolGetInt(112, symbol, "", value) && value != MU_NOVALUE;
    };
    lookup.board = [](const CString& symbol, CString& value) {
        CSymbolTableMgr* table = ::SymbolTable();
        return table != NULL && table->LookUpSymbolGetString(109, symbol, "", value);
    };
    lookup.securityType = TableValue(111);
    lookup.unit = TableValue(186);
    lookup.averageVolume = [](const CString& symbol, long& value) {
        CSymbolTableMgr* table = ::SymbolTable();
        return table != NULL && table->LookUpSymbolGetExAttr(MU_EXATTR_AVGVOLUME, symbol, "", value)
            && value != MU_NOVALUE;
    };
    return lookup;
}

CSignalFilter::CSignalFilter(CSignalSymbolLookup lookup)
    : m_lookup(std::move(lookup))
{
}

void CSignalFilter::SetSymbolFilter(const std::vector<CString>& symbols)
{
    std::lock_guard<std::mutex> lock(m_symbolLock);
    m_symbols.clear();
    // Copied one by one, as MakeUpper changes the string; FilterItems compares in upper case too.
    for (CString symbol : symbols)
        m_symbols.insert(symbol.MakeUpper());
}

void CSignalFilter::BuildSymbolFilter(CSignalModeData& settings)
{
    CListID* pID = settings.GetListID(1);
    CStockList* pList = NULL;
    if (pID == NULL || g_pStockMgr == NULL || !g_pStockMgr->CreateStockList(pID, &pList, 1) || pList == NULL)
        return;
    std::vector<CString> symbols;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CString symbol;
        pList->GetSymbolStr(i, symbol, FALSE);
        symbols.push_back(symbol);
    }
    // The symbols have been copied out, so the list can go before the filter is set.
    pList->Release();
    SetSymbolFilter(symbols);
}

// The symbol's exchange must be among the chosen ones and its own switch must be on: exchange 1
// goes by board, 7 by security type. A symbol without exchange or board fails, and so does a
// chosen exchange that has no case here.
BOOL CSignalFilter::PassesExchange(const CSignalModeData& settings, const CSignalItem& item) const
{
    int nExch = 0;
    CString board;
    if (!m_lookup.exchange(item.m_strSymbol, nExch) || !m_lookup.board(item.m_strSymbol, board))
        return FALSE;
    long nType = 0;
    for (int i = 0; i < settings.GetExchID()->GetSize(); ++i) {
        if (static_cast<int>((*settings.GetExchID())[i]) != nExch)
            continue;
        switch (nExch) {
        case 1:
            return (settings.GetTSE() && board == "T") || (settings.GetOTC() && board == "O");
        case 7:
            return m_lookup.securityType(item.m_strSymbol, nType)
                && ((settings.GetHKStock() && nType == 2) || (settings.GetHKFutOpt() && nType == 204));
        // For exchanges 8 and 9 the type only has to exist; its value is not compared.
        case 8:
            return m_lookup.securityType(item.m_strSymbol, nType) && settings.GetSHShanghai();
        case 9:
            return m_lookup.securityType(item.m_strSymbol, nType) && settings.GetSHShenzhen();
        default:
            break;
        }
    }
    return FALSE;
}

// Market 8 is split by exchange 8 or 9 and board A or B. With -1, no slot, FilterItems skips the
// price and average volume tests.
int CSignalFilter::SlotOf(const CSignalItem& item) const
{
    if (item.m_nMarket == 1)
        return CSignalModeData::SLOT_TWC;
    if (item.m_nMarket == 7)
        return CSignalModeData::SLOT_HK;
    if (item.m_nMarket != 8)
        return -1;
    int nExch = 0;
    CString board;
    if (!m_lookup.exchange(item.m_strSymbol, nExch) || !m_lookup.board(item.m_strSymbol, board))
        return -1;
    const BOOL bA = board.CompareNoCase("A") == 0;
    const BOOL bB = board.CompareNoCase("B") == 0;
    if (nExch == 8 && (bA || bB))
        return bA ? CSignalModeData::SLOT_SHANGHAI_A : CSignalModeData::SLOT_SHANGHAI_B;
    if (nExch == 9 && (bA || bB))
        return bA ? CSignalModeData::SLOT_SHENZHEN_A : CSignalModeData::SLOT_SHENZHEN_B;
    return -1;
}

// The first enabled condition of the market and kind decides, by its first value. For kind 0 in
// market 7 a value of 50 becomes 500000; for kind 1 a value of 150 becomes the factor 1.5.
BOOL CSignalFilter::GetThreshold(const CSignalModeData& settings, int nMarket, int nKind, double& dThreshold) const
{
    for (const CSignalCondition& condition : *settings.GetCondition()) {
        if (!condition.bEnabled || condition.nMarket != nMarket || condition.nKind != nKind)
            continue;
        if (condition.values.empty())
            return FALSE;
        dThreshold = condition.values.front();
        if (nKind == 0 && nMarket == 7)
            dThreshold *= 10000;
        else if (nKind == 1)
            dThreshold /= 100.0;
        return TRUE;
    }
    return FALSE;
}

BOOL CSignalFilter::PassesThreshold(const CSignalModeData& settings, const CSignalItem& item, int nKind)
{
    double dThreshold = 0;
    // The result is not checked: without a usable condition the threshold stays 0.
    GetThreshold(settings, item.m_nMarket, nKind, dThreshold);
    // With a base volume of 200 and a factor of 1.5, 301 passes and 300 does not.
    if (nKind == 1)
        return item.m_nVolume > item.m_nBaseVolume * dThreshold;
    // Only units that were found are cached; a symbol without one fails and is looked up again
    // next time.
    auto cached = m_units.find(item.m_strSymbol.Str());
    long nUnit = 0;
    if (cached != m_units.end())
        nUnit = cached->second;
    else if (m_lookup.unit(item.m_strSymbol, nUnit))
        m_units[item.m_strSymbol.Str()] = nUnit;
    else
        return FALSE;
    // 5 lots with a unit of 1000 are compared as 5000; multiplying as doubles avoids integer
    // overflow.
    return static_cast<double>(item.m_nVolume) * static_cast<double>(nUnit) > dThreshold;
}

void CSignalFilter::FilterItems(const CSignalModeData& settings, const SignalItemVector& in, SignalItemVector& out)
{
    if (in.empty())
        return;
    // `out` must not be the same vector as `in`, which this would empty before the loop.
    out.clear();
    for (const SignalItemPtr& pItem : in) {
        if (!pItem)
            continue;
        const CSignalItem& item = *pItem;
        BOOL bPass = TRUE;
        if (settings.GetFilterByExch() && !PassesExchange(settings, item))
            bPass = FALSE;
        if (settings.GetSymbolList()) {
            CString upper = item.m_strSymbol;
            upper.MakeUpper();
            std::lock_guard<std::mutex> lock(m_symbolLock);
            if (!m_symbols.count(upper))
                bPass = FALSE;
        }
        const int nSlot = SlotOf(item);
        if (nSlot >= 0 && settings.GetPriceFilter(nSlot)) {
            // A threshold of 5 is compared as 5 in market 1 and as 50 in the others.
            const int nLimit = settings.GetPriceThreshold(nSlot) * (item.m_nMarket == 1 ? 1 : 10);
            if (item.m_nPrice < nLimit)
                bPass = FALSE;
        }
        if (nSlot >= 0 && settings.GetAvgVolFilter(nSlot)) {
            long nAvg = 0;
            // An average below 1 fails even against a threshold of 0.
            if (!m_lookup.averageVolume(item.m_strSymbol, nAvg) || nAvg < 1 || nAvg < settings.GetAvgVolThreshold(nSlot))
                bPass = FALSE;
        }
        if (const CBuiltInSignalAlert* alert = FindBuiltInSignalAlert(item.m_strAlertID))
            if (!PassesThreshold(settings, item, alert->nKind))
                bPass = FALSE;
        if (bPass)
            out.push_back(pItem);
    }
}

void CSignalFilter::FormatMessage(const CSignalModeData& settings, const CSignalItem* pItem, CString& strText)
{
    if (!pItem || !FindBuiltInSignalAlert(pItem->m_strAlertID))
        return;
    int nIndex = -1;
    for (int i = 0; i < settings.GetAlertID()->GetSize(); ++i)
        if ((*settings.GetAlertID())[i] == pItem->m_strAlertID) {
            nIndex = i;
            break;
        }
    // Conditions start with nAlertIndex -1, so going on with -1 would match one whose index was
    // not set.
    if (nIndex < 0)
        return;
    // The first enabled condition of this alert and market fills the text; without one it stays as
    // it is.
    for (const CSignalCondition& condition : *settings.GetCondition())
        if (condition.bEnabled && condition.nMarket == pItem->m_nMarket && condition.nAlertIndex == nIndex) {
            FillSignalPlaceholders(condition.values, strText);
            return;
        }
}
