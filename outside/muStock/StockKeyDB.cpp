#include "outside/muStock/StockKey.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockCatalog.h"
#include "platform/core/MarkupText.h"

#include <cstring>

// The tables a key fills from the quote server's listing at once: they hold
// for the day, so no notification follows.

namespace {

const int kRelatedTable = 35;
const int kDailyCloses = 16;
// Enough closes for the longest average the quote boards take.
const int kDailyCloseCount = 20;
const int kAttributeBlock = 15;
const int kMemberTable = 37;
// The members as a sub-index lists them; the market keeps no sub-indices of
// its own, so an index answers with its members.
const int kSubIndexMemberTable = 38;
const int kMemberRelation = 1;
const int kComparisonRelation = 3;
const int kDerivativeRelation = 4;
const int kRelationIDSize = 19;

// The codes of a relation of the symbol, comma-separated.
CString RelatedCodes(LPCSTR pszCode, int nRelation)
{
    CString strCodes;
    ZNHANDLE hSymbol = ZNGetSymbol(pszCode);
    if (hSymbol == 0)
        return strCodes;
    char* pIDs = nullptr;
    int nCount = 0;
    if (ZNGetSymbolRelationID(hSymbol, nRelation, &pIDs, &nCount)) {
        for (int i = 0; i < nCount; ++i) {
            CString strID(pIDs + i * kRelationIDSize, kRelationIDSize);
            strID.TrimRight();
            if (strID.IsEmpty())
                continue;
            if (!strCodes.IsEmpty())
                strCodes += ',';
            strCodes += strID;
        }
        ZNFreeBuffer(pIDs);
    }
    ZNReleaseSymbol(hSymbol);
    return strCodes;
}

CString MinutesText(int nMinutes)
{
    CString strText;
    strText.Format("%02d:%02d", nMinutes / 60, nMinutes % 60);
    return strText;
}

// A value from the quote server goes into the page as text.
CString Row(LPCSTR pszName, const CString& strValue)
{
    CString strRow;
    strRow.Format("<tr><td>%s</td><td>%s</td></tr>", pszName, static_cast<LPCSTR>(EscapeMarkupText(strValue)));
    return strRow;
}

} // namespace

void CStockKey::FillDerivatives(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    const CString strCodes = GetSymbolType() == 2 ? RelatedCodes(strID, kDerivativeRelation) : CString();
    auto pItem = std::make_unique<CStringArray>();
    pItem->Add("1");
    pItem->Add(strCodes);
    table.m_items.push_back(std::move(pItem));
}

void CStockKey::FillComparison(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    auto pItem = std::make_unique<CStringArray>();
    pItem->Add("2");
    pItem->Add(RelatedCodes(strID, kComparisonRelation));
    table.m_items.push_back(std::move(pItem));
}

void CStockKey::FillDailyCloses(CDBTable& table)
{
    CString strID;
    GetID(strID, 0);
    ZNHistBar* pBars = nullptr;
    int nCount = 0;
    if (!ZNGetHistory(strID, ZN_HIST_DAYS, -1, 0, 0, kDailyCloseCount, TRUE, TRUE, &pBars, &nCount) || pBars == nullptr)
        return;
    for (int i = nCount - 1; i >= 0; --i) {
        CString strClose;
        GetFieldString(MU_FIELD_LAST, pBars[i].m_nClose, strClose, 0);
        auto pItem = std::make_unique<CStringArray>();
        pItem->Add(strClose);
        table.m_items.push_back(std::move(pItem));
    }
    if (nCount > 0)
        table.m_nDate = pBars[nCount - 1].m_nDate;
    ZNFreeBuffer(pBars);
}

CString CStockKey::AttributeBody() const
{
    CString strLot;
    strLot.Format("%d", GetLotSize());
    CString strSessions;
    for (const CSimSession& session : GetSessions()) {
        if (!strSessions.IsEmpty())
            strSessions += ", ";
        strSessions += MinutesText(session.m_nStart) + "-" + MinutesText(session.m_nEnd);
    }
    CString strUp;
    CString strDown;
    GetFieldString(MU_FIELD_LIMITUP, strUp);
    GetFieldString(MU_FIELD_LIMITDOWN, strDown);
    CString strID;
    GetID(strID, 0);
    return "<body><table>" + Row("代碼", strID) + Row("名稱", GetName()) +
        Row("交易所", CStockCatalog::GetExchName(GetExchID())) + Row("交易單位", strLot) + Row("漲停價", strUp) +
        Row("跌停價", strDown) + Row("交易時段", strSessions) + "</table></body>";
}

BOOL CStockKey::UpdateDBData(int nType, LPCSTR pszKey)
{
    if (!HasAttr()
        || (nType != kRelatedTable && nType != kAttributeBlock && nType != kMemberTable
            && nType != kSubIndexMemberTable && nType != kDailyCloses))
        return FALSE;
    const std::pair<int, CString> id(nType, pszKey != nullptr ? pszKey : "");
    if (m_dbTables.count(id) != 0)
        return TRUE;
    CDBTable& table = m_dbTables[id];
    if (nType == kRelatedTable) {
        FillDerivatives(table);
        FillComparison(table);
    } else if (nType == kDailyCloses) {
        FillDailyCloses(table);
    } else if (nType == kMemberTable || nType == kSubIndexMemberTable) {
        // One item: an index's member codes, comma-separated.
        CString strID;
        GetID(strID, 0);
        auto pItem = std::make_unique<CStringArray>();
        pItem->Add(RelatedCodes(strID, kMemberRelation));
        table.m_items.push_back(std::move(pItem));
    } else {
        table.m_strBlock = AttributeBody();
    }
    return TRUE;
}

int CStockKey::GetDBDataDate(int nType, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    return it != m_dbTables.end() ? it->second.m_nDate : 0;
}

int CStockKey::GetDBItemCount(int nType, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    return it != m_dbTables.end() ? static_cast<int>(it->second.m_items.size()) : 0;
}

const CStringArray* CStockKey::GetDBItemStringArrayAt(int nType, int nIndex, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    if (it == m_dbTables.end() || nIndex < 0 || nIndex >= static_cast<int>(it->second.m_items.size()))
        return nullptr;
    return it->second.m_items[static_cast<size_t>(nIndex)].get();
}

BOOL CStockKey::GetDBBlockData(int nType, CString& strBody, LPCSTR pszKey) const
{
    auto it = m_dbTables.find(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
    if (it == m_dbTables.end() || it->second.m_strBlock.IsEmpty())
        return FALSE;
    strBody = it->second.m_strBlock;
    return TRUE;
}

void CStockKey::ReleaseDBData(int nType, LPCSTR pszKey)
{
    m_dbTables.erase(std::make_pair(nType, CString(pszKey != nullptr ? pszKey : "")));
}
