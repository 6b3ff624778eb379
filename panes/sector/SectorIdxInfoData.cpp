/*
 * Loads the members of an index as grid rows, keeps their quotes current and works out the ratio
 * columns from the volumes of the members' base stocks. The steps build on each other: LoadMembers
 * fills the member list and its symbol-to-row map, SubscribeMembers puts the members in the pool,
 * BuildBaseStockList and BuildBaseTable derive the base stocks from the pool's keys, and
 * CreateCalcService takes all of these. Afterwards OnDataNotify either refreshes the window or
 * passes the notice to MemberUpdate for a single row, and AfterDataNotify then handles the base
 * stocks.
 */
#include "panes/sector/SectorIdxInfoFI.h"

#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/ListID.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/FieldTextCache.h"
#include "panes/sector/SectorPaneWnd.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr size_t kBaseAttrCodeOffset = 2;
constexpr int kExtAttrGroup = 12;
constexpr int kVolumeField = 52;
constexpr int kUnitField = 128;
constexpr int kAverageField = 177;
// Marks a field or ratio without a value. As a 32-bit long it is the lowest negative number, so it
// must be told apart before a result is used as a volume or unit.
constexpr long kNoValue = static_cast<long>(0x80000000);
constexpr int kLogLevel = 256;
// The flags are consecutive 16-bit values: flag 0 is read at byte 24 and flag 24, the last, at
// byte 72.
constexpr size_t kFlagsOffset = 24;
constexpr int kFlagCount = 25;
constexpr size_t kListFlagOffset = 20;

CString KeyID(const CStockKey* pKey)
{
    CString strID;
    pKey->GetID(strID, 0);
    return strID;
}

// The member's base stocks: its related symbols, itself when it names none.
void BaseSymbolsOf(const CStockKey* pKey, CStringArray& arr)
{
    arr.RemoveAll();
    CString strText;
    pKey->GetExtAttrField(kExtAttrGroup, "V1", strText);
    CStringArray tokens;
    SplitStringKeepEmpty(strText, tokens, ',');
    // Blank parts are dropped and repeats kept once, so "A, B,,A" yields A and B. A repeat left in
    // would add the same volume twice in CalcBaseVolumeRatio.
    for (int i = 0; i < tokens.GetSize(); ++i) {
        CString strSymbol = tokens[i];
        strSymbol.Trim();
        BOOL bListed = FALSE;
        for (int j = 0; j < arr.GetSize() && !bListed; ++j)
            bListed = arr[j] == strSymbol;
        if (!strSymbol.IsEmpty() && !bListed)
            arr.Add(strSymbol);
    }
    if (arr.GetSize() == 0)
        arr.Add(KeyID(pKey));
}

CString RecordSymbol(const void* pData)
{
    const char* pCode = static_cast<const char*>(pData);
    // The length is capped at the size of the code field, so a code that fills it without a
    // closing zero does not run into the bytes behind it.
    return CString(pCode, static_cast<int>(strnlen(pCode, sizeof(ZNSymbolNotify::m_szCode))));
}

short RecordShort(const void* pData, size_t nOffset)
{
    short n = 0;
    // Copied byte by byte because the offset into the record need not be aligned for a short.
    memcpy(&n, static_cast<const char*>(pData) + nOffset, sizeof(n));
    return n;
}

// A tick record that flags any of its values.
BOOL IsFlaggedTick(const void* pData)
{
    for (int i = 0; i < kFlagCount; ++i) {
        if (RecordShort(pData, kFlagsOffset + static_cast<size_t>(i) * 2) == 1)
            return TRUE;
    }
    return FALSE;
}

} // namespace

// Returns FALSE only for a NULL index. An index whose text yields no members still returns TRUE,
// with the list and the map empty, so callers must look at the member count as well.
BOOL CSectorIdxInfo::LoadMembers(CStockKey* pIndex)
{
    m_members.RemoveAll();
    m_memberIndex.clear();
    if (pIndex == NULL)
        return FALSE;
    const CString strID = KeyID(pIndex);
    CString strText;
    const auto it = m_listTextCache.find(strID);
    // The text is kept per index ID until a ZNS_DBDataChange notice for that ID erases it. When
    // the item has no entry nothing is stored, so the next load asks again.
    if (it != m_listTextCache.end()) {
        strText = it->second;
    } else {
        const int nItem = GetMemberItem();
        pIndex->UpdateDBData(nItem, "");
        const CStringArray* pItem = pIndex->GetDBItemStringArrayAt(nItem, 0, "");
        if (pItem != NULL && pItem->GetSize() > 0) {
            strText = pItem->GetAt(0);
            m_listTextCache[strID] = strText;
        }
    }
    ParseMemberList(strText, &m_members);
    // Maps symbol to row. A symbol listed twice ends up pointing at its last row.
    for (int i = 0; i < m_members.GetSize(); ++i)
        m_memberIndex[m_members[i]] = i;
    return TRUE;
}

// Appends to pOut without clearing it; LoadMembers empties the list beforehand. Empty text adds
// nothing.
void CSectorIdxInfo::ParseMemberList(const CString& strText, CStringArray* pOut)
{
    char* pRecords = NULL;
    int nCount = 0;
    const BOOL bOK = !strText.IsEmpty() && ZNGetBaseAttrs(strText, &pRecords, &nCount, TRUE);
    if (bOK && pRecords != NULL) {
        for (int i = 0; i < nCount; ++i) {
            // Records have a fixed size with the code two bytes in; the length limit below keeps
            // the read inside record i.
            const char* pCode = pRecords + static_cast<size_t>(i) * ZN_BASEATTR_SIZE + kBaseAttrCodeOffset;
            const CString strSymbol(pCode, static_cast<int>(strnlen(pCode, ZN_BASEATTR_SIZE - kBaseAttrCodeOffset)));
            if (!strSymbol.IsEmpty())
                pOut->Add(strSymbol);
        }
    }
    // Tested on the pointer and not on bOK, so a buffer handed out by a failed call is released
    // too.
    if (pRecords != NULL)
        ZNFreeBuffer(pRecords);
}

void CSectorIdxInfo::SubscribeMembers()
{
    if (m_members.GetSize() == 0)
        return;
    const CString strList = JoinedMembers();
    // The first call creates the quote list and keeps its id; later calls replace the content
    // under the same id.
    if (m_dwQuoteList == 0)
        m_dwQuoteList = m_pool.AddQuoteListWithData(strList, TRUE, FALSE, TRUE);
    else
        m_pool.UpdateQuoteListWithData(m_dwQuoteList, strList, TRUE, FALSE);
    for (int i = 0; i < m_members.GetSize(); ++i) {
        CStockKey* pKey = m_pool.GetPoolStockKey(m_members[i]);
        if (pKey == NULL)
            continue;
        CString strReadID;
        pKey->GetReadID(strReadID, 0);
        // A notice may name a member by its read ID, so that leads to the same row. Entries
        // already present win, so a read ID never redirects another member's symbol.
        if (!strReadID.IsEmpty() && m_memberIndex.count(strReadID) == 0)
            m_memberIndex[strReadID] = i;
    }
    m_grid.SetPool(&m_pool);
}

void CSectorIdxInfo::BuildBaseStockList()
{
    // The pointer is cleared with the release, so each early return below leaves NULL, which
    // BuildBaseTable and CalcBaseVolumeRatio test for.
    if (m_pBaseList != NULL) {
        m_pBaseList->Release();
        m_pBaseList = NULL;
    }
    CStringArray listed;
    CString strText;
    for (int i = 0; i < m_members.GetSize(); ++i) {
        CStockKey* pKey = m_pool.GetPoolStockKey(m_members[i]);
        if (pKey == NULL)
            continue;
        CStringArray bases;
        BaseSymbolsOf(pKey, bases);
        for (int j = 0; j < bases.GetSize(); ++j) {
            const CString& strSymbol = bases[j];
            // The "--" text stands for no symbol and is skipped, as are bases already taken from
            // an earlier member.
            BOOL bListed = strSymbol.IsEmpty() || strSymbol == "--";
            for (int k = 0; k < listed.GetSize() && !bListed; ++k)
                bListed = listed[k] == strSymbol;
            if (bListed)
                continue;
            listed.Add(strSymbol);
            strText += strSymbol + ",";
        }
    }
    if (strText.IsEmpty() || g_pStockMgr == NULL)
        return;
    CListID id;
    id.SetData(5, strText, 1);
    CStockList* pList = NULL;
    if (g_pStockMgr->CreateStockList(&id, &pList, 1))
        m_pBaseList = pList;
}

void CSectorIdxInfo::BuildBaseTable()
{
    if (m_pBaseList == NULL)
        return;
    // An extra reference holds the list for the length of the calls below.
    m_pBaseList->AddRef();
    m_baseTable.RemoveAll();
    CArray<int> positions;
    for (int p = 0; p < m_pBaseList->GetCount(); ++p) {
        CString strSymbol;
        if (m_pBaseList->GetSymbolStr(p, strSymbol, FALSE) > 0 && !strSymbol.IsEmpty()) {
            // The table gives a symbol's position in the base list, not a running number:
            // positions without a symbol are left out.
            m_baseTable.AddSymbol(strSymbol, p);
            positions.Add(p);
        }
    }
    if (positions.GetSize() > 0) {
        m_pBaseList->Subscribe(&positions, 1);
        m_pBaseList->RefreshQuotes(&positions, TRUE);
    }
    m_pBaseList->Release();
}

void CSectorIdxInfo::CreateCalcService()
{
    m_pCalc = std::make_unique<CCalcFieldService>();
    m_pCalc->SetUnderlyingList(m_pBaseList, &m_baseTable);
    CStringArray symbols;
    symbols.Copy(m_members);
    // Row i is member i, the same number MemberUpdate later passes to CalcSymbolFields.
    CUIntArray rows;
    for (int i = 0; i < m_members.GetSize(); ++i)
        rows.Add(static_cast<UINT>(i));
    m_pCalc->BuildRows(&m_pool, &symbols, m_columnIds.data(), m_nColumnCount, &rows);
}

// Returns the ratio times 1000000 and writes it as a percentage. For type 3, a value of 500 over a
// base volume of 2000 gives 250000 and "25.00"; each return without a value leaves "--" in the
// text.
long CSectorIdxInfo::CalcBaseVolumeRatio(CStockKey* pKey, CString* pText)
{
    *pText = "--";
    if (pKey == NULL || m_pBaseList == NULL)
        return kNoValue;
    double dValue = 0;
    if (!pKey->GetStockValue(dValue) || dValue <= 0)
        return kNoValue;
    CStringArray bases;
    BaseSymbolsOf(pKey, bases);
    double dSum = 0;
    CStockKey* pLast = NULL;
    for (int i = 0; i < bases.GetSize(); ++i) {
        int p = -1;
        if (!m_baseTable.Lookup(bases[i], p))
            continue;
        if (p < 0 || p >= m_pBaseList->GetCount())
            continue;
        // After the loop this is the last base found in the table, and type 16 takes its unit from
        // that one.
        pLast = m_pBaseList->GetStockKey(p);
        CString strVolume;
        if (pLast != NULL) {
            const int nVolume = pLast->GetFieldString(kVolumeField, strVolume, 0);
            if (nVolume != static_cast<int>(kNoValue) && nVolume > 0)
                dSum += nVolume;
        }
    }
    // Also keeps the divisions below from dividing by zero.
    if (dSum < 1)
        return kNoValue;
    double dRatio = 0;
    const int nType = pKey->GetSymbolType();
    if (nType == 3 || nType == 4) {
        dRatio = dValue / dSum * 1000000;
    } else if (nType == 16) {
        CString strUnit;
        const int nUnit = pLast != NULL ? pLast->GetFieldString(kUnitField, strUnit, 0) : static_cast<int>(kNoValue);
        if (nUnit == static_cast<int>(kNoValue))
            return kNoValue;
        // A unit of 0 counts as 1, which keeps the divisor above zero.
        dRatio = dValue / (dSum * (nUnit == 0 ? 1 : nUnit)) * 1000000;
    } else {
        // The other types count 10000 per unit of volume: a value of 5000000 over a volume of 2000
        // is 5000000 / 20000000, again "25.00".
        dRatio = dValue / (dSum * 10000) * 1000000;
    }
    const long nRatio = static_cast<long>(dRatio);
    pText->Format("%.2f", nRatio / 10000.0);
    return nRatio;
}

// The result depends on the field: the scaled ratio for 159, the text length for
// SECTOR_RATIO_FIELD, and kNoValue where there is nothing to show.
int CSectorIdxInfo::GetRatioText(CStockKey* pKey, int nField, CString* pText)
{
    if (nField == 159)
        return static_cast<int>(CalcBaseVolumeRatio(pKey, pText));
    if (nField != SECTOR_RATIO_FIELD) {
        *pText = "--";
        return static_cast<int>(kNoValue);
    }
    CString strRatio;
    CString str177;
    // The ratio comes first on purpose: it yields kNoValue for a NULL key, so the key is not used
    // after that.
    if (CalcBaseVolumeRatio(pKey, &strRatio) == kNoValue || pKey->GetFieldString(kAverageField, str177, 0) == 0) {
        *pText = "--";
        return static_cast<int>(kNoValue);
    }
    // The ratio text is already a percentage and field 177 is scaled to match: "25.00" and "0.20"
    // give 25 - 20, "5.00".
    pText->Format("%.2f", atof(strRatio) - atof(str177) * 100);
    return pText->GetLength();
}

BOOL CSectorIdxInfo::HasRatioColumn() const
{
    return std::any_of(m_columnIds.begin(), m_columnIds.end(), IsRatioField);
}

// While the window is hidden, the exchange notices and kinds 13 and 14 only set m_bRefreshPending.
// Kinds that need a record return at once when it is NULL, so AfterDataNotify is not reached
// either.
void CSectorIdxInfo::OnDataNotify(int nKind, void* pData)
{
    const BOOL bVisible = m_hWnd != NULL && IsWindowVisible();
    switch (nKind) {
    case ZNS_ExchChange:
    case ZNS_ExchSymbolChage:
        if (bVisible)
            Refresh(FALSE);
        else
            m_bRefreshPending = TRUE;
        break;
    case ZNS_SymbolDayStart:
        if (pData == NULL)
            return;
        if (CStockKey* pIndex = GetIndexStockKey())
            pIndex->UpdateDBData(GetMemberItem(), "");
        MemberUpdate(nKind, pData);
        break;
    case ZNS_SymbolChange:
    case ZNS_SymbolTick:
    case ZNS_SymbolTickListChange:
        if (pData == NULL)
            return;
        MemberUpdate(nKind, pData);
        break;
    case ZNS_DBDataChange:
        if (pData == NULL)
            return;
        // Erased before the refresh, since LoadMembers would otherwise answer from the old text.
        m_listTextCache.erase(RecordSymbol(pData));
        Refresh(FALSE);
        OnFontChange();
        break;
    case 13:
    case 14:
        if (bVisible)
            Refresh(TRUE);
        else
            m_bRefreshPending = TRUE;
        break;
    default:
        break;
    }
    AfterDataNotify(nKind, pData);
}

void CSectorIdxInfo::MemberUpdate(int nKind, void* pData)
{
    const CString strSymbol = RecordSymbol(pData);
    if (strSymbol.IsEmpty())
        return;
    // The pool gets the notice before the member lookup, so it also hears of symbols that are not
    // rows here.
    m_pool.DoZNSDataNotify(nKind, pData);
    const BOOL bFlagged = nKind == ZNS_SymbolTick && IsFlaggedTick(pData);
    CString strMember;
    const int nMember = FindMember(strSymbol, &strMember);
    CStockKey* pKey = nMember >= 0 ? m_pool.GetPoolStockKey(strMember) : NULL;
    if (pKey == NULL)
        return;
    // Both quotes are updated before the calculation, which works from this key.
    pKey->UpdateOtherQuote();
    pKey->UpdateQuote();
    if (m_pCalc != NULL)
        m_pCalc->CalcSymbolFields(pKey, pKey->GetRelatedStockKey(), NULL, MU_NOVALUE_DOUBLE, NULL, nMember,
            m_pTextCache.get(), bFlagged, 0);
    if (m_pTextCache != NULL && m_pTextCache->IsTextGrown())
        m_bRecheckWidths = TRUE;
    auto* pPane = dynamic_cast<CSectorPaneWnd*>(GetParent());
    if (pPane == NULL)
        return;
    // While the pane defers redrawing, it is only marked dirty; otherwise just this member's row
    // is checked for changed cells.
    if (pPane->IsRedrawDeferred())
        pPane->SetDirty(TRUE);
    else if (m_grid.m_hWnd != NULL)
        m_grid.RedrawChangedCell(nMember);
}

void CSectorIdxInfoFI::AfterDataNotify(int nKind, void* pData)
{
    if (m_pBaseList == NULL)
        return;
    CArray<int> changed;
    // Fills the base list positions the notice touched; a result of 0 ends the work here.
    if (m_pBaseList->OnDataNotify(nKind, pData, &changed, &m_baseTable) == 0)
        return;
    m_pBaseList->AddRef();
    BOOL bGo = TRUE;
    CString strSymbol;
    // The range test relies on the order of the notice values. Kinds outside it leave the symbol
    // empty and go on unconditionally, while ticks and tick lists go on only when flagged.
    if (pData != NULL && nKind >= ZNS_SymbolDayStart && nKind <= ZNS_SymbolTickListChange) {
        strSymbol = RecordSymbol(pData);
        if (nKind == ZNS_SymbolTick)
            bGo = IsFlaggedTick(pData);
        else if (nKind == ZNS_SymbolTickListChange)
            bGo = RecordShort(pData, kListFlagOffset) == 1;
    }
    if (bGo) {
        for (int i = 0; i < changed.GetSize(); ++i) {
            CString strBase;
            m_pBaseList->GetSymbolStr(changed[i], strBase, FALSE);
            m_pBaseList->RefreshQuotes(NULL, TRUE);
            CStockKey* pKey = m_pBaseList->GetStockKey(changed[i]);
            CString strVolume;
            const int nVolume = pKey != NULL ? pKey->GetFieldString(kVolumeField, strVolume, 0) : 0;
            // Logs only the stock the notice names, and only when its total volume is missing or
            // not positive, the case in which it adds nothing to a ratio.
            if (strBase.CompareNoCase(strSymbol) == 0 && pKey != NULL
                && (nVolume == static_cast<int>(kNoValue) || nVolume <= 0)) {
                CMULog()(kLogLevel).Write("CSectorIdxInfoFI sBaseStk::%s TotalVolume::%d WP: %d",
                    static_cast<LPCSTR>(strSymbol), nVolume, nKind);
            }
        }
        if (HasRatioColumn()) {
            m_grid.UpdateChangedRatioCells();
            for (int nField : {159, SECTOR_RATIO_FIELD}) {
                const int nCol = m_grid.FindColumnOfField(nField);
                for (int r = 0; nCol >= 0 && m_grid.m_hWnd != NULL && r < m_grid.RowFromY(0); ++r)
                    m_grid.InvalidateCell(r, nCol);
            }
        }
    }
    m_pBaseList->Release();
}

LRESULT CSectorIdxInfo::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 3 || lParam == 0)
        return 0;
    // The notice code where the pane reads it.
    int nCode = 0;
    // The record is read through a copy of its first int; wParam 3 and a non-zero lParam are
    // required before it is touched.
    memcpy(&nCode, reinterpret_cast<const void*>(lParam), sizeof(nCode));
    if (nCode == 18) {
        // Nothing is drawn here: the flags make later passes measure the widths again and refresh
        // the texts in full.
        m_bRecheckWidths = TRUE;
        if (m_pTextCache != NULL)
            m_pTextCache->SetFullRefresh(TRUE);
    } else if ((nCode == 27 || nCode == 28) && m_grid.m_hWnd != NULL) {
        m_grid.Invalidate(FALSE);
    }
    return 0;
}
