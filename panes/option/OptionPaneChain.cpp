/*
 * Turns the page's underlying into the option chain on display: it fetches the series symbols,
 * files a record of each usable one under its month and its strike, and makes the chosen month or
 * strike the current group. ReloadChain drives this through LoadChainSymbols, BuildSeriesRecords,
 * FillSelectorCombo and ApplySelection, each step needing the result of the one before. m_series
 * owns the series records, while months, strikes and the current group hold plain pointers to
 * them, so the group has to go before the records do. Quotes are asked for the rows shown, and the
 * computed columns are only marked stale here, to be worked out later by BuildComputedFields.
 */
#include "panes/option/OptionPaneWnd.h"

#include "frame/FrameMgr.h"
#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNExtendedAttr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneFrame.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/QuoteCellFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace {

const CMULog s_log;
const int kFuturesAttr = 17;
const int kSeriesRelation = 4;
const int kRelationIDSize = 19;
// These tags are stored as item data in the selector combo and tell a month entry from a strike
// entry. They run opposite to m_nType, where 1 means months and 2 means strikes, so the two must
// not be compared with each other.
const int kMonthItem = 2;
const int kStrikeItem = 1;
const int kNoValue = static_cast<int>(0x80000000);

// The symbols a relation of the symbol names, in the market's order.
BOOL GetRelatedSymbolIDs(const CString& strSymbol, int nRelation, CStringArray& arrIDs)
{
    arrIDs.RemoveAll();
    ZNHANDLE hSymbol = ZNGetSymbol(strSymbol);
    if (hSymbol == 0)
        return FALSE;
    char* pIDs = NULL;
    int nCount = 0;
    const BOOL bOk = ZNGetSymbolRelationID(hSymbol, nRelation, &pIDs, &nCount);
    for (int i = 0; bOk && i < nCount; ++i) {
        // The IDs lie in slots of 19 bytes without separators: ID 2 starts at byte 38. An ID that
        // fills its slot has no terminator, so strnlen stops the read at the slot's end.
        CString strID(pIDs + static_cast<size_t>(i) * kRelationIDSize,
            static_cast<int>(strnlen(pIDs + static_cast<size_t>(i) * kRelationIDSize, kRelationIDSize)));
        strID.Trim();
        if (!strID.IsEmpty())
            arrIDs.Add(strID);
    }
    // The buffer is freed whenever one was handed out, whether or not the call succeeded, and the
    // symbol handle is released on both outcomes too.
    if (pIDs != NULL)
        ZNFreeBuffer(pIDs);
    ZNReleaseSymbol(hSymbol);
    return bOk;
}

// The text of the first entry of the kind among a symbol's extended attributes.
BOOL GetAttributeText(const ZNExtendAttr* pEntries, int nCount, int nKind, CString& strOut)
{
    for (int i = 0; pEntries != NULL && i < nCount; ++i) {
        if (pEntries[i].m_nKind == nKind) {
            // A value may fill its array without a terminator, so its length is bounded by the
            // array's size.
            strOut = CString(pEntries[i].m_szValue,
                static_cast<int>(strnlen(pEntries[i].m_szValue, sizeof(pEntries[i].m_szValue))));
            return TRUE;
        }
    }
    return FALSE;
}

// Two series share a month when their label and kind agree. FindMonthRecord puts the same two
// parts together from a MONTHREC, in the same order, so a change here has to be made there as
// well.
CString MonthKey(const SERIESREC* p)
{
    return FormatSeriesLabel(p->terms) + p->terms.szKind;
}

// strncpy writes no terminator when the source fills the space, hence the explicit last byte. A
// size of 6 keeps at most five characters. nSize must be at least 1.
void CopyCut(char* pDest, size_t nSize, const CString& str)
{
    strncpy(pDest, str, nSize - 1);
    pDest[nSize - 1] = '\0';
}

} // namespace

CStockKey* COptionPaneWnd::GetUnderlyingKey() const
{
    return m_strSymbolID.IsEmpty() ? NULL : m_poolUnderlying.GetPoolStockKey(m_strSymbolID);
}

// Months and strikes are deleted by hand, whereas clearing m_series destroys the series records
// through their unique_ptr. Any pointer to a series is dead after this call, including those in
// m_pCurGroup, which the caller has to reset first.
void COptionPaneWnd::FreeChainRecords()
{
    for (MONTHREC* pMonth : m_arrMonths)
        delete pMonth;
    m_arrMonths.clear();
    for (STRIKEREC* pStrike : m_arrStrikes)
        delete pStrike;
    m_arrStrikes.clear();
    m_series.clear();
}

// bAll stands for both parts; otherwise bUnderlying renews the underlying's keys and bSeries the
// chain's records. FALSE means the symbols could not be loaded. If the series were asked for, the
// old records are gone by then and the page is drawn without a chain.
BOOL COptionPaneWnd::ReloadChain(BOOL bAll, BOOL bUnderlying, BOOL bSeries, BOOL bKeepSelection, BOOL bNoTabRefresh)
{
    const BOOL bU = bAll || bUnderlying;
    const BOOL bS = bAll || bSeries;
    if (bS) {
        // The current group points into the records freed below, so it is dropped first.
        m_pCurGroup.reset();
        m_pCallFieldService.reset();
        m_pPutFieldService.reset();
        FreeChainRecords();
        if (!bKeepSelection && m_cboMonth.GetSafeHwnd() != NULL)
            m_cboMonth.ResetContent();
        // The timer sink is taken off while there are no records and comes back only after a
        // successful series load. m_bSinkAdded keeps the two calls paired.
        if (m_bSinkAdded && GetFrameMgr() != NULL)
            GetFrameMgr()->RemoveTimerSink(this);
        m_bSinkAdded = FALSE;
    }
    CPaneFrame* pFrame = GetPaneFrameOf(this);
    CStringArray arrSeries;
    const BOOL bLoaded = LoadChainSymbols(arrSeries, bU, bS);
    if (bU)
        FillFuturesCombo();
    if (!bLoaded) {
        // Keys left over from the former underlying are released on this path as well, or they
        // would stay subscribed after a failed load.
        ReleaseStaleUnderlyings();
        if (pFrame != NULL && !bNoTabRefresh)
            pFrame->RefreshModeTabs(this);
        RecalcLayout();
        RedrawAll();
        return FALSE;
    }
    if (bS) {
        // The combo is filled from the new records, and ApplySelection finds its month or strike
        // through the combo's selection, so these calls cannot change places.
        BuildSeriesRecords(arrSeries);
        FillSelectorCombo();
        ResetSort();
        ApplySelection(!bKeepSelection);
        if (GetFrameMgr() != NULL)
            m_bSinkAdded = GetFrameMgr()->AddTimerSink(this);
    }
    ReleaseStaleUnderlyings();
    if (pFrame != NULL && !bNoTabRefresh)
        pFrame->RefreshModeTabs(this);
    RedrawAll();
    return TRUE;
}

// Adds the symbol to the pool and marks it as wanted by taking it off the stale list. If the pool
// refuses it, neither set changes and callers leave the symbol unused.
BOOL COptionPaneWnd::HoldUnderlying(const CString& strSymbol)
{
    if (!m_poolUnderlying.AddPoolStockKey(strSymbol, FALSE, TRUE, TRUE))
        return FALSE;
    m_underlyingHeld.insert(strSymbol);
    m_underlyingStale.erase(strSymbol);
    return TRUE;
}

// Runs after the load so that a key still in use is never dropped and subscribed again. If A and
// F1 were held and the new load asks for A and F2, only F1 is left in the stale set and deleted.
void COptionPaneWnd::ReleaseStaleUnderlyings()
{
    for (const CString& strSymbol : m_underlyingStale)
        m_poolUnderlying.DelPoolStockKey(strSymbol);
    m_underlyingStale.clear();
}

BOOL COptionPaneWnd::LoadChainSymbols(CStringArray& arrSeries, BOOL bUnderlying, BOOL bSeries)
{
    if (bUnderlying) {
        // Every key is asked for again; what no longer is goes after the load.
        m_underlyingStale.insert(m_underlyingHeld.begin(), m_underlyingHeld.end());
        m_underlyingHeld.clear();
        m_monthFutures.clear();
        m_strFuturesID.Empty();
        m_strRefSymbolID.Empty();
        if (!m_strSymbolID.IsEmpty())
            HoldUnderlying(m_strSymbolID);
    }
    // There is no key if the symbol is empty or the pool has none for it. The product's code is
    // then tried instead; for an empty symbol that finds no "00." and fails as well.
    CStockKey* pKey = GetUnderlyingKey();
    if (pKey == NULL)
        return LoadUnlistedProduct(arrSeries, bUnderlying);
    if (bUnderlying) {
        CString strFutures;
        // HoldUnderlying stands last in the condition, so m_strFuturesID names a future only if
        // its key is really held. The spot below follows the same rule.
        if (pKey->GetExtAttrField(kFuturesAttr, "V1", strFutures) && !strFutures.IsEmpty()
            && HoldUnderlying(strFutures))
            m_strFuturesID = strFutures;
        CString strSpot;
        if (pKey->GetSpotID(strSpot, 0) > 0 && !strSpot.IsEmpty()
            && HoldUnderlying(strSpot))
            m_strRefSymbolID = strSpot;
    }
    // With the underlying alone the series symbols are still fetched and their ID set rebuilt, but
    // ReloadChain then leaves the existing records in place.
    if (!bUnderlying && !bSeries)
        return TRUE;
    CString strID;
    pKey->GetID(strID, 0);
    if (!GetRelatedSymbolIDs(strID, kSeriesRelation, arrSeries))
        return FALSE;
    AddLinkedProducts(pKey, &arrSeries);
    BuildSeriesIDSet(arrSeries);
    return TRUE;
}

BOOL COptionPaneWnd::LoadUnlistedProduct(CStringArray& arrSeries, BOOL bUnderlying)
{
    // "TXO00.TF": the product's code before its "00".
    const int nCodeEnd = m_strSymbolID.Find("00.");
    // For "TXO00.TF" the match is at 3, giving the code "TXO" and, from position 5, the suffix
    // ".TF". A match at 0 would leave no code, so it is refused along with no match.
    if (nCodeEnd <= 0)
        return FALSE;
    const CString strCode = m_strSymbolID.Left(nCodeEnd);
    const CString strSuffix = m_strSymbolID.Mid(nCodeEnd + 2);
    char* pRecords = NULL;
    int nCount = 0;
    arrSeries.RemoveAll();
    if (ZNEX2KWID2(-1, strCode, &pRecords, &nCount)) {
        arrSeries.SetSize(0, nCount);
        for (int i = 0; i < nCount; ++i) {
            // Records are stepped over by ZN_SYMBOLINFO_SIZE bytes, not by the size of the struct
            // laid over them. The cast to unsigned char in the test below is needed because
            // isdigit is undefined for negative char values.
            const auto* pInfo = reinterpret_cast<const ZNSymbolInfo*>(pRecords + static_cast<size_t>(i) * ZN_SYMBOLINFO_SIZE);
            const CString strID(pInfo->m_szCode, static_cast<int>(strnlen(pInfo->m_szCode, sizeof(pInfo->m_szCode))));
            // The product's series: its code, then the month's digits.
            if (strID.GetLength() > strCode.GetLength() && strID.Left(strCode.GetLength()) == strCode
                && isdigit(static_cast<unsigned char>(strID[strCode.GetLength()])) && strID.Right(strSuffix.GetLength()) == strSuffix)
                arrSeries.Add(strID);
        }
    }
    if (pRecords != NULL)
        ZNFreeBuffer(pRecords);
    // The ID set is rebuilt before the check for an empty list, so a failed search also clears out
    // the former product's IDs.
    BuildSeriesIDSet(arrSeries);
    if (arrSeries.GetSize() == 0)
        return FALSE;
    if (bUnderlying) {
        // The spot and the nearest month's future are those of its first series.
        CStockKey key;
        CString strSpot;
        if (key.Setup(arrSeries[0], 0, NULL, "", 1, FALSE) && key.GetSpotID(strSpot, 0) > 0 && !strSpot.IsEmpty()
            && HoldUnderlying(strSpot))
            m_strRefSymbolID = strSpot;
        // Entering the future in m_monthFutures lets UnderlyingSymbolOf use it at once without
        // holding it a second time.
        const CString strFutures = SeriesFutureOf(arrSeries[0]);
        if (!strFutures.IsEmpty() && HoldUnderlying(strFutures)) {
            m_strFuturesID = strFutures;
            m_monthFutures.insert(strFutures);
        }
    }
    return TRUE;
}

// Gives the future named in the series' own attributes, or an empty text if the attribute cannot
// be fetched or has no "V1" part.
CString COptionPaneWnd::SeriesFutureOf(const CString& strSeries)
{
    CString strText;
    if (CStockKey::FetchExtendAttr(strSeries, ZN_EXTATTR_UNDERLYING, strText) == kNoValue)
        return CString();
    CString strFuture;
    return CStockKey::ParseExtAttr(strText, "V1", strFuture) ? strFuture : CString();
}

// Builds one record per usable series. A symbol that is too long, has no attributes or cannot be
// parsed is left out and the rest go on, so one bad entry does not cost the whole chain.
void COptionPaneWnd::BuildSeriesRecords(const CStringArray& arrSeries)
{
    for (int i = 0; i < arrSeries.GetSize(); ++i) {
        const CString& strSymbol = arrSeries[i];
        // The array needs a byte for the terminator, so a symbol as long as the array is already
        // too long.
        if (strSymbol.GetLength() >= static_cast<int>(sizeof(SERIESREC::szSymbol))) {
            s_log(MULOG_LEVEL_ERROR).Write("Option chain: series symbol \"%s\" is longer than %d characters, left out",
                strSymbol.GetString(), static_cast<int>(sizeof(SERIESREC::szSymbol)) - 1);
            continue;
        }
        char* pEntries = NULL;
        int nCount = 0;
        if (!ZNGetExtendedAttr(strSymbol, &pEntries, &nCount) || pEntries == NULL || nCount <= 0) {
            if (pEntries != NULL)
                ZNFreeBuffer(pEntries);
            continue;
        }
        const auto* pAttrs = reinterpret_cast<const ZNExtendAttr*>(pEntries);
        CString strText;
        const BOOL bText = GetStringAttribute(pAttrs, nCount, strText);
        CString strUnderlying;
        GetAttributeText(pAttrs, nCount, ZN_EXTATTR_UNDERLYING, strUnderlying);
        // Both texts have been copied out by now. pAttrs points into this buffer and must not be
        // used after it is freed.
        ZNFreeBuffer(pEntries);
        auto pSeries = std::make_unique<SERIESREC>();
        if (!bText || strText.IsEmpty() || !ParseSeriesAttributes(strText, &pSeries->terms))
            continue;
        if (!CStockKey::ParseExtAttr(strUnderlying, "V1", pSeries->strFutureID))
            pSeries->strFutureID.Empty();
        // The row number is the position in arrSeries, so symbols that were left out leave gaps in
        // the numbering.
        pSeries->nRow = i;
        CopyCut(pSeries->szSymbol, sizeof(pSeries->szSymbol), strSymbol);
        // Month and strike take the plain pointer before ownership moves into m_series. The record
        // itself stays where it is, so these pointers remain valid even when the vector grows.
        AddSeriesToMonth(pSeries.get());
        AddSeriesToStrike(pSeries.get());
        m_series.push_back(std::move(pSeries));
    }
}

// TRUE only says that the entry exists; the trimmed text may still be empty, which the caller
// checks separately.
BOOL COptionPaneWnd::GetStringAttribute(const ZNExtendAttr* pEntries, int nCount, CString& strOut)
{
    if (pEntries == NULL || nCount <= 0 || !GetAttributeText(pEntries, nCount, ZN_EXTATTR_SERIES, strOut))
        return FALSE;
    strOut.Trim();
    return TRUE;
}

// Looks for the series' month in the list, which is kept in ascending key order ignoring case. On
// a miss *pIndex is where the new month belongs: among keys "A" and "C", "B" stops at "C" and
// gives 1, and "D" gives 2, the end.
BOOL COptionPaneWnd::FindMonthRecord(const SERIESREC* pSeries, MONTHREC** ppFound, int* pIndex) const
{
    const CString strKey = MonthKey(pSeries);
    // The months' keys side by side in one buffer, so the search makes none.
    char szMonthKey[sizeof(MONTHREC::szLabel) + sizeof(MONTHREC::szKind) + 1];
    *ppFound = NULL;
    for (size_t i = 0; i < m_arrMonths.size(); ++i) {
        const MONTHREC* p = m_arrMonths[i];
        const size_t nLabel = strnlen(p->szLabel, sizeof(p->szLabel));
        const size_t nKind = strnlen(p->szKind, sizeof(p->szKind));
        // Both lengths are bounded by their arrays, so together with the terminator they fit the
        // buffer.
        memcpy(szMonthKey, p->szLabel, nLabel);
        memcpy(szMonthKey + nLabel, p->szKind, nKind);
        szMonthKey[nLabel + nKind] = '\0';
        const int nOrder = strKey.CompareNoCase(szMonthKey);
        if (nOrder <= 0) {
            *pIndex = static_cast<int>(i);
            if (nOrder == 0)
                *ppFound = m_arrMonths[i];
            return nOrder == 0;
        }
    }
    *pIndex = static_cast<int>(m_arrMonths.size());
    return FALSE;
}

// Binary search that returns the match or, on a miss, the place to insert. A comparison result of
// 0 is read as the stored strike being lower, 1 as equal. Among 100, 110 and 120, looking for 110
// gives index 1 and a match, while 115 gives index 2 and none.
BOOL COptionPaneWnd::FindStrikeRecord(const SERIESREC* pSeries, STRIKEREC** ppFound, int* pIndex) const
{
    // The strikes stay in ascending order: the first not below the series' own.
    const auto it = std::partition_point(m_arrStrikes.begin(), m_arrStrikes.end(),
        [&](const STRIKEREC* pStrike) { return CompareStrikeTexts(pSeries->terms.szStrike, pStrike->szStrike) == 0; });
    *pIndex = static_cast<int>(it - m_arrStrikes.begin());
    *ppFound = it != m_arrStrikes.end() && CompareStrikeTexts(pSeries->terms.szStrike, (*it)->szStrike) == 1 ? *it : NULL;
    return *ppFound != NULL;
}

// Files the series under its month, creating the month if needed. Inserting at the index the
// search returned keeps the list ordered, and the search depends on that order.
void COptionPaneWnd::AddSeriesToMonth(SERIESREC* pSeries)
{
    MONTHREC* pMonth = NULL;
    int nAt = 0;
    if (!FindMonthRecord(pSeries, &pMonth, &nAt)) {
        pMonth = new MONTHREC;
        CopyCut(pMonth->szLabel, sizeof(pMonth->szLabel), FormatSeriesLabel(pSeries->terms));
        CopyCut(pMonth->szKind, 6, pSeries->terms.szKind);
        pMonth->nTopRow = 0;
        m_arrMonths.insert(m_arrMonths.begin() + nAt, pMonth);
    }
    (pSeries->terms.nCall ? pMonth->calls : pMonth->puts).push_back(pSeries);
}

// The same record is also filed under its month, so whatever is stored in it shows in both views.
// The insertion point keeps the strikes ascending, without which the binary search would miss
// existing ones.
void COptionPaneWnd::AddSeriesToStrike(SERIESREC* pSeries)
{
    STRIKEREC* pStrike = NULL;
    int nAt = 0;
    if (!FindStrikeRecord(pSeries, &pStrike, &nAt)) {
        pStrike = new STRIKEREC;
        CopyCut(pStrike->szStrike, sizeof(pStrike->szStrike), pSeries->terms.szStrike);
        pStrike->nTopRow = 0;
        m_arrStrikes.insert(m_arrStrikes.begin() + nAt, pStrike);
    }
    (pSeries->terms.nCall ? pStrike->calls : pStrike->puts).push_back(pSeries);
}

void COptionPaneWnd::FillSelectorCombo()
{
    if (m_cboMonth.GetSafeHwnd() == NULL)
        return;
    m_cboMonth.ResetContent();
    if (m_nType == 1) {
        for (const MONTHREC* pMonth : m_arrMonths)
            m_cboMonth.SetItemData(m_cboMonth.AddString(FormatMonthLabel(pMonth->szLabel, pMonth->szKind)), kMonthItem);
    } else {
        for (const STRIKEREC* pStrike : m_arrStrikes)
            m_cboMonth.SetItemData(m_cboMonth.AddString(pStrike->szStrike), kStrikeItem);
    }
    // A reference to the selection of the kind in use. RestoreActiveItem writes to the same
    // member, so SetCurSel below already sees the restored index.
    int& nKept = m_nType == 1 ? m_nMonthSel : m_nStrikeSel;
    if (nKept < 0 || nKept >= m_cboMonth.GetCount())
        RestoreActiveItem();
    if (m_cboMonth.GetCount() > 0)
        m_cboMonth.SetCurSel(nKept);
    m_cboMonth.Invalidate(FALSE);
    // The spread view's month selector lists the same months.
    if (m_pSpreadMonthCombo != NULL && m_pSpreadMonthCombo->GetSafeHwnd() != NULL) {
        m_pSpreadMonthCombo->ResetContent();
        for (int i = 0; i < m_cboMonth.GetCount(); ++i) {
            CString str;
            m_cboMonth.GetLBText(i, str);
            m_pSpreadMonthCombo->AddString(str);
        }
        m_pSpreadMonthCombo->SetCurSel(m_cboMonth.GetCurSel());
    }
}

// The text form of the selection, with the type in front: strike 18000 gives "2,18000". It is
// empty when the index lies outside the list.
CString COptionPaneWnd::GetActiveItemText() const
{
    CString str;
    if (m_nType == 1 && m_nMonthSel >= 0 && m_nMonthSel < GetMonthCount()) {
        const MONTHREC* pMonth = m_arrMonths[static_cast<size_t>(m_nMonthSel)];
        str.Format("1,%s", static_cast<LPCSTR>(FormatMonthLabel(pMonth->szLabel, pMonth->szKind)));
    } else if (m_nType == 2 && m_nStrikeSel >= 0 && m_nStrikeSel < GetStrikeCount()) {
        str.Format("2,%s", m_arrStrikes[static_cast<size_t>(m_nStrikeSel)]->szStrike);
    }
    return str;
}

// An empty chain yields an empty text and is not saved, so a failed or empty load does not wipe
// out the item remembered earlier.
void COptionPaneWnd::SaveActiveItem()
{
    const CString strItem = GetActiveItemText();
    COptionModeData* pData = GetOptionModeData();
    if (strItem.IsEmpty() || pData == NULL)
        return;
    pData->SetActiveItem(strItem);
    SetPageModified(2);
}

// Finds the remembered month or strike by its text, since indices shift whenever the chain
// changes. Months are compared ignoring case, strikes exactly.
void COptionPaneWnd::RestoreActiveItem()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    const CString strActive = NormaliseActiveItem(pData);
    const int nComma = strActive.Find(',');
    const CString strType = nComma > 0 ? strActive.Left(nComma) : CString();
    const CString strItem = nComma > 0 ? strActive.Mid(nComma + 1) : CString();
    int nFound = -1;
    // The stored type has to be the one on display. With "2,18000" saved and months shown nothing
    // is searched, the first month is selected, and its text replaces the saved one.
    if (!strType.IsEmpty() && !strItem.IsEmpty() && atoi(strType) == m_nType) {
        if (m_nType == 1) {
            for (size_t i = 0; i < m_arrMonths.size() && nFound < 0; ++i) {
                if (FormatMonthLabel(m_arrMonths[i]->szLabel, m_arrMonths[i]->szKind).CompareNoCase(strItem) == 0)
                    nFound = static_cast<int>(i);
            }
        } else {
            for (size_t i = 0; i < m_arrStrikes.size() && nFound < 0; ++i) {
                if (strItem == m_arrStrikes[i]->szStrike)
                    nFound = static_cast<int>(i);
            }
        }
    }
    const BOOL bDefault = nFound < 0;
    const int nFirst = 0;
    (m_nType == 1 ? m_nMonthSel : m_nStrikeSel) = bDefault ? AdjustMonthIndex(&nFirst) : nFound;
    // A text that names nothing of this chain gives way to the default's.
    if (bDefault)
        SaveActiveItem();
}

int COptionPaneWnd::AdjustMonthIndex(const int* pIndex) const
{
    return *pIndex;
}

CString COptionPaneWnd::NormaliseActiveItem(COptionModeData* pData) const
{
    return pData != NULL ? pData->GetActiveItem() : CString();
}

// Goes by the text of the combo's selected entry rather than its index. NULL and -1 come back when
// strikes are shown, nothing is selected or no month bears that text.
MONTHREC* COptionPaneWnd::FindSelectedMonth(int* pIndex)
{
    *pIndex = -1;
    if (m_nType != 1 || m_cboMonth.GetSafeHwnd() == NULL)
        return NULL;
    const int nSel = m_cboMonth.GetCurSel();
    // The tag guards against a combo that still lists strikes while the type already says months.
    if (nSel == CB_ERR || m_cboMonth.GetItemData(nSel) != kMonthItem)
        return NULL;
    CString strText;
    m_cboMonth.GetLBText(nSel, strText);
    for (size_t i = 0; i < m_arrMonths.size(); ++i) {
        if (FormatMonthLabel(m_arrMonths[i]->szLabel, m_arrMonths[i]->szKind).CompareNoCase(strText) == 0) {
            *pIndex = static_cast<int>(i);
            return m_arrMonths[i];
        }
    }
    return NULL;
}

// The strike counterpart of FindSelectedMonth. The text must match exactly, which it does for
// entries FillSelectorCombo took from szStrike.
STRIKEREC* COptionPaneWnd::FindSelectedStrike(int* pIndex)
{
    *pIndex = -1;
    if (m_nType != 2 || m_cboMonth.GetSafeHwnd() == NULL)
        return NULL;
    const int nSel = m_cboMonth.GetCurSel();
    if (nSel == CB_ERR || m_cboMonth.GetItemData(nSel) != kStrikeItem)
        return NULL;
    CString strText;
    m_cboMonth.GetLBText(nSel, strText);
    for (size_t i = 0; i < m_arrStrikes.size(); ++i) {
        if (strText == m_arrStrikes[i]->szStrike) {
            *pIndex = static_cast<int>(i);
            return m_arrStrikes[i];
        }
    }
    return NULL;
}

// Calls and puts are sorted by the same rule, so rows that were paired still face each other
// afterwards. The stable sort keeps series that compare equal in their previous order.
void COptionPaneWnd::SortMonthRecord(MONTHREC* pMonth)
{
    const auto compare = m_bStrikeAscending ? CompareStrikeAscending : CompareStrikeDescending;
    const auto less = [compare](const SERIESREC* a, const SERIESREC* b) { return compare(a, b) < 0; };
    std::stable_sort(pMonth->calls.begin(), pMonth->calls.end(), less);
    std::stable_sort(pMonth->puts.begin(), pMonth->puts.end(), less);
}

void COptionPaneWnd::SortStrikeRecord(STRIKEREC* pStrike)
{
    const auto less = [](const SERIESREC* a, const SERIESREC* b) { return CompareSeriesLabels(a, b) < 0; };
    std::stable_sort(pStrike->calls.begin(), pStrike->calls.end(), less);
    std::stable_sort(pStrike->puts.begin(), pStrike->puts.end(), less);
}

// Reads the direction from the calls alone, as the puts are sorted along with them. Fewer than two
// rows answer FALSE, which costs SortSelectedRecord a needless sort at worst.
BOOL COptionPaneWnd::IsMonthListAscending()
{
    int nIndex = -1;
    const MONTHREC* pMonth = FindSelectedMonth(&nIndex);
    if (pMonth == NULL || pMonth->calls.size() != pMonth->puts.size() || pMonth->calls.size() < 2)
        return FALSE;
    for (size_t i = 0; i + 1 < pMonth->calls.size(); ++i) {
        if (atoi(pMonth->calls[i + 1]->terms.szStrike) - atoi(pMonth->calls[i]->terms.szStrike) < 1)
            return FALSE;
    }
    return TRUE;
}

// Brings the selected month or strike into display order. A month is sorted again only when its
// direction differs from m_bStrikeAscending. A strike's rows are ordered by series label, which
// that flag does not affect, so they are sorted once. Row numbers are renewed in either case.
void COptionPaneWnd::SortSelectedRecord()
{
    // Pairing comes first and once: two lists of one length may still lack
    // each other's strikes.
    int nIndex = -1;
    if (MONTHREC* pMonth = FindSelectedMonth(&nIndex)) {
        if (!pMonth->bSorted) {
            PairCallPutRows(pMonth->calls, pMonth->puts);
            SortMonthRecord(pMonth);
            pMonth->bSorted = 1;
        } else if (m_bStrikeAscending != IsMonthListAscending()) {
            SortMonthRecord(pMonth);
        }
        RenumberMonthRows(pMonth);
    } else if (STRIKEREC* pStrike = FindSelectedStrike(&nIndex)) {
        if (!pStrike->bSorted) {
            PairCallPutRows(pStrike->calls, pStrike->puts);
            SortStrikeRecord(pStrike);
            pStrike->bSorted = 1;
        }
        RenumberStrikeRows(pStrike);
    }
}

// Makes the selected month or strike the current group. FALSE leaves no group at all, and the
// other methods test m_pCurGroup for that.
BOOL COptionPaneWnd::RebuildCurrentGroup()
{
    // The records outlive the group, so flash flags left set would show again when the same series
    // is next displayed. The old group's records must still exist at this point.
    if (m_pCurGroup != NULL) {
        for (SERIESREC* pRow : m_pCurGroup->calls)
            ClearFlashFlags(pRow);
        for (SERIESREC* pRow : m_pCurGroup->puts)
            ClearFlashFlags(pRow);
    }
    m_pCurGroup.reset();
    int nIndex = -1;
    auto pGroup = std::make_unique<CHAINGROUP>();
    if (MONTHREC* pMonth = FindSelectedMonth(&nIndex)) {
        pGroup->strTitle = FormatMonthLabel(pMonth->szLabel, pMonth->szKind);
        pGroup->nTopRow = std::max(pMonth->nTopRow, 0);
        // The pointer lists are copied, so reordering the group's rows leaves the month's own
        // order as it was. The series records themselves are shared.
        pGroup->calls = pMonth->calls;
        pGroup->puts = pMonth->puts;
    } else if (STRIKEREC* pStrike = FindSelectedStrike(&nIndex)) {
        pGroup->strTitle = pStrike->szStrike;
        pGroup->nTopRow = std::max(pStrike->nTopRow, 0);
        pGroup->calls = pStrike->calls;
        pGroup->puts = pStrike->puts;
    } else {
        return FALSE;
    }
    m_pCurGroup = std::move(pGroup);
    return TRUE;
}

// Rebuilds everything that depends on the selection. With bReselect the page counts as newly
// chosen and may be centred again; without it the saved scroll position is restored.
void COptionPaneWnd::ApplySelection(BOOL bReselect)
{
    if (m_cboMonth.GetSafeHwnd() == NULL)
        return;
    if (bReselect)
        m_bCentred = 0;
    // Sorting and pairing come first because the group copies the lists as they stand.
    SortSelectedRecord();
    RebuildCurrentGroup();
    // Transposed, the group's series are the tables' columns.
    if (m_bTransposed)
        RebuildColumns();
    BuildSpreadRows();
    // Read before the layout saves the position it gives.
    if (!bReselect)
        RestoreScrollPosition();
    RecalcLayout();
    // Remembers the top row the layout worked with. Centring may move it, and the comparison at
    // the end then renews the row tips.
    const int nLaidTop = m_pCurGroup != NULL ? m_pCurGroup->nTopRow : -1;
    CentreAtTheMoney();
    if (m_nSortOrder != 0)
        SortRows();
    // The quote list covers only the rows on display, so it has to wait until scrolling and
    // sorting are done. The spots come after it, since they are read from the keys the quote list
    // brings in. The former group's spots are cleared in between.
    RefreshSeriesQuoteList();
    m_poolSpots.ClearPoolStockKey();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    if (m_nShowType == 4)
        RefreshSpreadView();
    // The layout's row tips stand unless the page moved or was sorted since.
    if (m_nSortOrder != 0 || (m_pCurGroup != NULL && m_pCurGroup->nTopRow != nLaidTop))
        UpdateRowToolTips();
    RedrawAll();
}

BOOL COptionPaneWnd::ReselectMonth()
{
    if (m_nType == 2)
        return FALSE;
    ApplySelection(FALSE);
    return TRUE;
}

// The stored text is the active item followed by a comma and the top row. With the item "2,18000"
// and the text "2,18000,12" the match is at 0, and Mid(8) leaves "12". A text without the active
// item leaves the group's own top row in place.
void COptionPaneWnd::RestoreScrollPosition()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_pCurGroup == NULL)
        return;
    const CString strKey = NormaliseActiveItem(pData);
    const CString strInfo = pData->GetScrollPosInfo();
    // A page without an active item keeps ",row".
    const int nAt = strKey.IsEmpty() ? 0 : strInfo.Find(strKey);
    if (!strInfo.IsEmpty() && nAt >= 0)
        m_pCurGroup->nTopRow = std::max(atoi(strInfo.Mid(nAt + strKey.GetLength() + 1)), 0);
}

// Subscribes to the rows from nTop up to but not including nEnd, on the sides shown: type 2 has
// calls alone, type 3 puts alone. Placeholders have no quotes and are left out.
void COptionPaneWnd::RefreshSeriesQuoteList()
{
    if (m_pCurGroup == NULL)
        return;
    if (m_nShowType == 4) {
        SubscribeSpreadQuotes(FALSE);
        return;
    }
    int nTop = 0;
    int nEnd = 0;
    GetShownSeries(&nTop, &nEnd);
    CStringArray symbols;
    for (int nSide = 0; nSide < 2; ++nSide) {
        if ((nSide == 0 && m_nShowType == 3) || (nSide == 1 && m_nShowType == 2))
            continue;
        const std::vector<SERIESREC*>& list = nSide == 0 ? m_pCurGroup->calls : m_pCurGroup->puts;
        for (int i = nTop; i < nEnd && i < static_cast<int>(list.size()); ++i) {
            if (!list[static_cast<size_t>(i)]->IsPlaceholder())
                symbols.Add(list[static_cast<size_t>(i)]->szSymbol);
        }
    }
    const CString strList = JoinStrings(&symbols);
    if (strList.IsEmpty())
        return;
    // One list is kept and updated in place; a new one is added only while there is no ID yet. If
    // no symbols are shown, the method has already returned and the former list stays.
    if (m_nSeriesListID != 0)
        m_poolSeries.UpdateQuoteListWithData(m_nSeriesListID, strList, TRUE, FALSE);
    else
        m_nSeriesListID = m_poolSeries.AddQuoteListWithData(strList, TRUE, FALSE, TRUE);
}

// Spots are needed by the computed columns alone, so nothing is subscribed when none of those is
// on display.
void COptionPaneWnd::SubscribeSeriesSpots()
{
    CUIntArray fields;
    CUIntArray columns;
    if (m_pCurGroup == NULL || !CollectComputedFields(&fields, &columns, FALSE))
        return;
    for (BOOL bCall : {TRUE, FALSE}) {
        if ((bCall && m_nShowType == 3) || (!bCall && m_nShowType == 2))
            continue;
        for (SERIESREC* pSeries : bCall ? m_pCurGroup->calls : m_pCurGroup->puts) {
            // Only the series with a key yet: those shown so far.
            CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
            CString strSpot;
            if (pKey == NULL || pKey->GetSpotID(strSpot, 0) <= 0 || strSpot.IsEmpty())
                continue;
            pSeries->strSpotID = strSpot;
            m_poolSpots.AddPoolStockKey(strSpot, FALSE, TRUE, TRUE);
        }
    }
}

void COptionPaneWnd::RegisterComputedFields()
{
    // The formulas run when the rows are first drawn, refreshed or sorted,
    // once for what is shown then.
    m_pCallFieldService.reset();
    m_pPutFieldService.reset();
    m_bFieldRowsStale = TRUE;
    RecalcArbitrage(TRUE, FALSE);
}

// Works out the computed columns for the rows on display, with a separate service for calls and
// puts. The stale flag is cleared first, so a page without a group does not count as stale after
// the attempt.
void COptionPaneWnd::BuildComputedFields()
{
    m_bFieldRowsStale = FALSE;
    m_pCallFieldService.reset();
    m_pPutFieldService.reset();
    if (m_pCurGroup == NULL)
        return;
    int nTop = 0;
    int nEnd = 0;
    GetShownSeries(&nTop, &nEnd);
    for (BOOL bCall : {TRUE, FALSE}) {
        if ((bCall && m_nShowType == 3) || (!bCall && m_nShowType == 2))
            continue;
        const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
        // One build per underlying price: the rows of a strike across the
        // months stand each on its own month's future.
        std::map<double, std::pair<CStringArray, CUIntArray>> byUnderlying;
        // Keyed by the same price as the map above. Symbols, row indices and values are added in
        // step, so position n in all three belongs to one series.
        std::map<double, std::vector<CInnerTimeValues>> valuesByUnderlying;
        for (int i = nTop; i < nEnd && i < static_cast<int>(list.size()); ++i) {
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            if (pSeries->IsPlaceholder())
                continue;
            CInnerTimeValues values;
            const double dUnderlying = GetValueTexts(pSeries, &values);
            byUnderlying[dUnderlying].first.Add(pSeries->szSymbol);
            // This is the index in the whole list, not the distance from nTop.
            byUnderlying[dUnderlying].second.Add(static_cast<UINT>(i));
            valuesByUnderlying[dUnderlying].push_back(values);
        }
        auto pService = std::make_unique<CCalcFieldService>();
        BYTE bReset = TRUE;
        // With rows 4 and 5 at 18000 and row 6 at 18050 there are two builds into one service, and
        // only the first carries the reset flag. The std::map passes the prices in ascending
        // order.
        for (const auto& [dUnderlying, rows] : byUnderlying) {
            pService->BuildOptionRows(&m_poolSeries, &m_poolSpots, &rows.first, &m_arrColumnFields, &rows.second,
                &valuesByUnderlying[dUnderlying], bReset, dUnderlying);
            bReset = FALSE;
        }
        (bCall ? m_pCallFieldService : m_pPutFieldService) = std::move(pService);
    }
}

// Returns the underlying's price for the series and fills in intrinsic and time value. Both are
// worked out if either column is shown, as the time value takes the intrinsic value as input; that
// also fixes the order of the two calls. With neither column the "--" texts and kNoValue remain.
double COptionPaneWnd::GetValueTexts(const SERIESREC* pSeries, CInnerTimeValues* pValues)
{
    const double dUnderlying = UnderlyingPrice(m_poolUnderlying.GetPoolStockKey(UnderlyingSymbolOf(pSeries)));
    pValues->strText114 = "--";
    pValues->strText151 = "--";
    pValues->nNum114 = CCalcFieldCell::kNoValue;
    pValues->nNum151 = CCalcFieldCell::kNoValue;
    int nColumn = -1;
    if (FindColumnField(OPTFIELD_INTRINSIC, &nColumn) || FindColumnField(OPTFIELD_TIME_VALUE, &nColumn)) {
        GetInnerValueText(pSeries, dUnderlying, &pValues->nNum114, &pValues->strText114);
        GetTimeValueText(pSeries, pValues->nNum114, &pValues->nNum151, &pValues->strText151);
    }
    return dUnderlying;
}

BOOL COptionPaneWnd::FindColumnField(int nField, int* pIndex) const
{
    *pIndex = -1;
    for (INT_PTR i = 0; i < m_arrColumnFields.GetSize(); ++i) {
        if (static_cast<int>(m_arrColumnFields[i]) == nField) {
            *pIndex = static_cast<int>(i);
            return TRUE;
        }
    }
    return FALSE;
}

// Appends the computed fields on display and, in parallel, their column positions. The order is
// that of kComputed, not of the columns: with columns 5, 151 and 114 the fields are 114 and 151,
// at positions 2 and 1. bSkipValueFields leaves out those in kValueFields.
BOOL COptionPaneWnd::CollectComputedFields(CUIntArray* pFields, CUIntArray* pColumns, BOOL bSkipValueFields) const
{
    static const int kComputed[] = {114, 151, 137, 138, 139, 140, 144, 265, 266, 267, 268, 269, 270, 143, 142, 271,
        141, 272, 273};
    static const int kValueFields[] = {114, 151, 268, 269, 270, 141};
    BOOL bFound = FALSE;
    for (int nField : kComputed) {
        int nColumn = -1;
        if (bSkipValueFields && std::find(std::begin(kValueFields), std::end(kValueFields), nField) != std::end(kValueFields))
            continue;
        if (!FindColumnField(nField, &nColumn))
            continue;
        pFields->Add(static_cast<UINT>(nField));
        pColumns->Add(static_cast<UINT>(nColumn));
        bFound = TRUE;
    }
    return bFound;
}

void COptionPaneWnd::GetInnerValueText(const SERIESREC* pSeries, double dUnderlying, long* pnValue, CString* pText)
{
    // A placeholder, or a series whose key is not in the pool yet, gives kNoValue and leaves the
    // caller's text alone, so its "--" stands.
    CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
    *pnValue = pKey != NULL ? pKey->GetOptInnerValueFieldString(NULL, dUnderlying, *pText) : CCalcFieldCell::kNoValue;
}

void COptionPaneWnd::GetTimeValueText(const SERIESREC* pSeries, long nInner, long* pnValue, CString* pText)
{
    CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
    *pnValue = pKey != NULL ? pKey->GetOptTimeValueFieldString(static_cast<int>(nInner), *pText) : CCalcFieldCell::kNoValue;
}

// Chooses the symbol a series is priced on: its own named future, then the future built from its
// month code, then the spot. A future not met before is held in the pool here, so the call can add
// a subscription. m_monthFutures remembers it for the next series of that month.
CString COptionPaneWnd::UnderlyingSymbolOf(const SERIESREC* pSeries)
{
    // A series the market names its future of.
    if (!pSeries->IsPlaceholder()) {
        const CString& strOwn = pSeries->strFutureID;
        if (!strOwn.IsEmpty() && (m_monthFutures.count(strOwn) != 0
                || HoldUnderlying(strOwn))) {
            m_monthFutures.insert(strOwn);
            return strOwn;
        }
    }
    // The month's future: the product's nearest ("FITX*1.TF") with the
    // series' month code in place of "*1".
    const int nNearest = m_strFuturesID.Find("*1");
    // In "FITX*1.TF" the marker is at 4. With month code "C4" the parts are "FITX", "C4" and, from
    // position 6, ".TF", giving "FITXC4.TF".
    if (nNearest > 0 && pSeries->terms.szCode[0] != '\0') {
        const CString strMonth = m_strFuturesID.Left(nNearest) + pSeries->terms.szCode + m_strFuturesID.Mid(nNearest + 2);
        if (m_monthFutures.count(strMonth) != 0)
            return strMonth;
        if (HoldUnderlying(strMonth)) {
            m_monthFutures.insert(strMonth);
            return strMonth;
        }
    }
    return m_strRefSymbolID;
}

// Finds the row whose strike lies closest to the spot, for month lists only. -1 means there is no
// group, no spot key or no usable price.
int COptionPaneWnd::FindAtTheMoneyRow()
{
    if (m_nType != 1 || m_pCurGroup == NULL)
        return -1;
    CStockKey* pSpot = m_strRefSymbolID.IsEmpty() ? NULL : m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID);
    if (pSpot == NULL)
        return -1;
    CString strPrice;
    int nValue = pSpot->GetFieldString(48, strPrice, 0);
    // Field 6 stands in when field 48 has no value, is not positive or reads "--". If it fails the
    // same test, there is no row to report.
    if (nValue == kNoValue || nValue <= 0 || strPrice.CompareNoCase("--") == 0)
        nValue = pSpot->GetFieldString(6, strPrice, 0);
    if (nValue == kNoValue || nValue <= 0 || strPrice.CompareNoCase("--") == 0)
        return -1;
    // One strike is taken per call row, placeholders included, so an index into this list is also
    // a row of the group. A negative answer from the search becomes row 0.
    std::vector<double> strikes;
    strikes.reserve(m_pCurGroup->calls.size());
    for (const SERIESREC* pRow : m_pCurGroup->calls)
        strikes.push_back(atof(pRow->terms.szStrike));
    return std::max(FindNearestValue(atof(strPrice), strikes), 0);
}
