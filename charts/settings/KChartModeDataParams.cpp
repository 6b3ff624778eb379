/*
 * Turns parameter texts into chart settings. The symbol texts pass through SplitSymbolAndList,
 * which applies a list at once and hands back the symbol for CheckSymbol to handle. The option
 * text is split at commas into items and at underscores into tokens, then written into the blocks.
 * Its items are found by position, so the M items must come first and the S items directly after
 * them.
 */
#include "charts/settings/KChartModeData.h"

#include "outside/muUtil/StrUtil.h"
#include "quotedata/StockList.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>
#include <vector>

namespace {

// The items between separators; empty ones are dropped.
std::vector<CString> SplitOptions(const CString& strText, char chSeparator)
{
    // Dropping empty items shifts the later ones forward: "S1_1002__9" yields S1, 1002 and 9, so 9
    // becomes the first parameter, not the second.
    std::vector<CString> items;
    CString strRest = strText;
    CString strItem;
    while (CStrUtil::GetNextField(strRest, strItem, chSeparator)) {
        if (!strItem.IsEmpty())
            items.push_back(strItem);
    }
    return items;
}

int TokenOr(const std::vector<CString>& tokens, size_t nIndex, int nDefault)
{
    // The default serves only a missing token; text that is not a number gives 0 through atoi.
    return nIndex < tokens.size() ? std::atoi(tokens[nIndex]) : nDefault;
}

} // namespace

void CKChartModeData::SplitSymbolAndList(const CString& strPart, CString& strSymbol)
{
    CString strList = strPart;
    strSymbol.Empty();
    // A symbol before the bar wins over the list's first symbol. In "AAA|BBB" the second part has
    // no comma, so it is ignored and AAA is the result.
    if (strPart.Find('|') > 0) {
        strSymbol = CStrUtil::GetSubstringBefore(strPart, '|');
        strList = CStrUtil::GetSubstringAfter(strPart, '|');
    }
    if (strList.Find(',') > 0) {
        CListID id;
        if (!id.FromString(strList))
            return;
        // The list takes effect here, before SetParam looks at the lock, so a locked symbol does
        // not hold back a list change.
        SetListID(id);
        if (!strSymbol.IsEmpty() || g_pStockMgr == NULL)
            return;
        CStockList* pList = NULL;
        if (g_pStockMgr->CreateStockList(&id, &pList, 1) && pList != NULL) {
            if (pList->GetCount() > 0)
                pList->GetSymbolStr(0, strSymbol, FALSE);
            // The list object was obtained only to read its first symbol, so its reference is
            // given back here.
            pList->Release();
        }
    } else if (strSymbol.IsEmpty()) {
        strSymbol = strList;
    }
}

void CKChartModeData::SetParam(const CString& strParam, int bHonourLock)
{
    const CString strPart = CStrUtil::GetSubstringBefore(strParam, ';');
    if (strPart.IsEmpty())
        return;
    CString strSymbol;
    SplitSymbolAndList(strPart, strSymbol);
    if (strSymbol.IsEmpty() || (bHonourLock && GetLockSymbol() != 0))
        return;
    // The comparison ignores case, so naming the active symbol again does nothing.
    if (strSymbol.CompareNoCase(m_strSymbolID) != 0)
        CheckSymbol(strSymbol, FALSE, FALSE);
}

void CKChartModeData::SetParamSymbol(const CString& strPart)
{
    CString strSymbol;
    SplitSymbolAndList(strPart, strSymbol);
    if (strSymbol.IsEmpty() || strSymbol.CompareNoCase(m_strSymbolID) == 0)
        return;
    if (CheckSymbol(strSymbol, FALSE, TRUE))
        SyncCompareSymbol();
}

void CKChartModeData::SetParamOption(const CString& strPart)
{
    const std::vector<CString> items = SplitOptions(strPart, ',');
    if (items.empty())
        return;
    size_t nMain = 0;
    size_t nSub = 0;
    size_t nExtra = 0;
    for (const CString& strItem : items) {
        nMain += strItem[0] == 'M' ? 1 : 0;
        nSub += strItem[0] == 'S' ? 1 : 0;
        nExtra += strItem[0] == 'N' ? 1 : 0;
    }
    if (nMain > 0) {
        int nType = 1;
        int nCoord = 1;
        // Only the first item is read for the main chart; if it is not an M item, type 1 and
        // coordinate 1 apply.
        if (items.front()[0] == 'M') {
            const std::vector<CString> tokens = SplitOptions(items.front(), '_');
            nType = TokenOr(tokens, 1, 1);
            nCoord = TokenOr(tokens, 2, 1);
        }
        if (MainChartParam* pMain = LookupMainChartParam(8)) {
            pMain->SetChartType(nType >= 0 && nType <= 6 ? nType : 1);
            pMain->SetCoord(nCoord >= 1 && nCoord <= 2 ? nCoord : 1);
        }
    }
    if (nSub > 0) {
        for (int nSlot = 0; nSlot < SUB_CHART_COUNT; ++nSlot)
            LookupSubChartParam(8, nSlot)->SetShown(FALSE);
        // One text serves the whole list: an item without one keeps the last.
        CString strText;
        // In "M_1_2,S0_1002_9,N" nMain and nSub are both 1, so the loop visits index 1 only.
        for (size_t i = nMain; i < nMain + nSub && i < items.size(); ++i) {
            const std::vector<CString> tokens = SplitOptions(items[i], '_');
            if (tokens.empty() || tokens[0].GetLength() < 2 || tokens[0][0] != 'S')
                continue;
            // The slot is a single digit; 6 to 9 are rejected by the lookup.
            const int nSlot = tokens[0][1] - '0';
            SubChartParam* pSub = LookupSubChartParam(8, nSlot);
            if (pSub == NULL)
                continue;
            const int nID = TokenOr(tokens, 1, 27);
            if (tokens.size() > 5)
                strText = tokens[5];
            pSub->SetShown(TRUE);
            pSub->SetIndicatorID(0, GetIndicatorGroup(nID));
            pSub->SetIndicatorID(1, nID);
            // Tokens 2 to 4 are the parameters, and missing ones become 0: "S2_1002_9_3" sets slot
            // 2 to group 1000, indicator 1002 and 9, 3, 0.
            for (int p = 0; p < SubChartParam::PARAM_COUNT; ++p)
                pSub->SetNParam(p, TokenOr(tokens, static_cast<size_t>(2 + p), 0));
            pSub->SetParam(strText);
        }
    }
    if (nExtra > 0) {
        if (SubChartParam* pExtra = LookupSubChartParam(m_nFreq, EXTRA_SLOT))
            pExtra->SetShown(TRUE);
    }
}
