#include "panes/tick/TickPaneWnd.h"

#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSymbolGroups.h"
#include "outside/muStock/StockKey.h"
#include "pages/ZULXML.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>
#include <set>

namespace {

const int kGroupLinkKind = 112;
const int kGroupInfoKind = 22;
const int kGroupPageUrl = 9;
const char kCodeSeparator = ':';

const char kItemOrder[] = "G04510:G14510063;G04010:G14010050,G14010070,G14010060,G14010020,G14010045";

// A record's text field, which need not end within its field.
CString FieldText(const char* pField, size_t nSize)
{
    return CString(pField, static_cast<int>(strnlen(pField, nSize)));
}

CString RecordCode(const char* pRecord)
{
    return FieldText(pRecord + offsetof(ZNSymbolGroup, m_szCode), sizeof(ZNSymbolGroup::m_szCode));
}

CString RecordName(const char* pRecord)
{
    return FieldText(pRecord + offsetof(ZNSymbolGroup, m_szName), sizeof(ZNSymbolGroup::m_szName));
}

BOOL IsGroupRecord(const char* pRecord)
{
    int nGroup = 0;
    memcpy(&nGroup, pRecord + offsetof(ZNSymbolGroup, m_nGroup), sizeof(nGroup));
    return nGroup != 0;
}

// The parts of strText between cSeparator, the last one too.
std::vector<CString> Split(const CString& strText, char cSeparator)
{
    std::vector<CString> entries;
    int nStart = 0;
    for (;;) {
        const int nAt = strText.Find(cSeparator, nStart);
        entries.push_back(strText.Mid(nStart, nAt < 0 ? strText.GetLength() - nStart : nAt - nStart));
        if (nAt < 0)
            return entries;
        nStart = nAt + 1;
    }
}

CString ParentOf(const CString& strCode)
{
    const int nAt = strCode.Find(kCodeSeparator);
    return nAt < 0 ? strCode : strCode.Left(nAt);
}

// An item code's rank in the item order; -1 for a code it does not name.
int RankOf(const CString& strCode)
{
    const char* pszAt = strCode.IsEmpty() ? NULL : strstr(kItemOrder, strCode.GetString());
    return pszAt != NULL ? static_cast<int>(pszAt - kItemOrder) : -1;
}

BOOL CompareGroupItems(const CGroupTag::CItem& a, const CGroupTag::CItem& b)
{
    const int nA = RankOf(a.first);
    const int nB = RankOf(b.first);
    if (nA >= 0 && nB >= 0)
        return nA < nB;
    if (nA >= 0 || nB >= 0)
        return nA >= 0;
    return a.first.CompareNoCase(b.first) < 0;
}

} // namespace

void CGroupTag::Swap(CGroupTag& other)
{
    std::swap(nLastItem, other.nLastItem);
    std::swap(bFits, other.bFits);
    std::swap(bHover, other.bHover);
    std::swap(rect, other.rect);
    std::swap(strCode, other.strCode);
    std::swap(strName, other.strName);
    items.swap(other.items);
}

BOOL CGroupTag::IsSame(const CGroupTag& other) const
{
    const size_t nCount = std::min(items.size(), other.items.size());
    if (nCount == 0 || strCode != other.strCode || rect != other.rect || nLastItem != other.nLastItem)
        return FALSE;
    for (size_t i = 0; i < nCount; ++i)
        if (items[i].first != other.items[i].first)
            return FALSE;
    return TRUE;
}

CString CTickPaneWnd::GetGroupTagOrder()
{
    if (m_pStockKey == NULL)
        return CString();
    switch (m_pStockKey->GetExchID()) {
    case 1:
    case 2:
        return "G04510,G04510:G14510064,G04510:G14510067,G04010,G00020,G00030,G00040,G04510:G14510065,G04210,"
               "G04410,G05010";
    case 7: return "G04010,G03020,G04210,G04410,G05012";
    case 8:
    case 9: return "G04010,G02030,G04210,G04410,G05011";
    case 10: return "G01420,G04010";
    case 11: return "G01320,G04010";
    case 12: return "G01520,G04010";
    default: return CString();
    }
}

void CTickPaneWnd::LoadGroupInfo()
{
    CTickModeData* pData = GetModeData(1);
    if (pData == NULL)
        return;
    CString strSymbol;
    pData->GetSymbolID(&strSymbol);
    if (!pData->GetShowGroupInfo())
        return;
    ClearGroupTags();
    CString strID;
    if (!strSymbol.IsEmpty() && m_pStockKey != NULL)
        m_pStockKey->GetID(strID, 0);
    if (!strID.IsEmpty()) {
        CString strArg1;
        CString strArg2;
        CString strText;
        const CStringArray* pInfo = NULL;
        if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(kGroupLinkKind, strSymbol, "", strText)
            && !strText.IsEmpty() && CStockKey::GetInfoStringArray(kGroupInfoKind, strText, &pInfo, NULL, 0)
            && pInfo != NULL) {
            if (pInfo->GetSize() > 2)
                strArg1 = pInfo->GetAt(2);
            if (pInfo->GetSize() > 3)
                strArg2 = pInfo->GetAt(3);
        }
        char* pRecords = NULL;
        int nCount = 0;
        if (ZNFindSymbolGroup(strID, strArg1, strArg2, &pRecords, &nCount) && pRecords != NULL) {
            const char* pPrevious = NULL;
            for (int i = 0; i < nCount; ++i) {
                const char* pRecord = pRecords + static_cast<size_t>(i) * sizeof(ZNSymbolGroup);
                if (IsGroupRecord(pRecord))
                    AddGroupTag(pRecord);
                else if (pPrevious != NULL)
                    AddGroupItem(RecordCode(pPrevious), pRecord);
                pPrevious = pRecord;
            }
        }
        ZNFreeBuffer(pRecords);
    }
    OrderGroupTags();
    SortGroupItems();
    NumberGroupItems();
}

void CTickPaneWnd::ClearGroupTags()
{
    m_vecGroupTags.clear();
    m_mapGroupIndex.clear();
}

BOOL CTickPaneWnd::IsGroupKnown(const CString& strCode) const
{
    return m_mapGroupIndex.count(strCode) > 0;
}

void CTickPaneWnd::AddGroupTag(const char* pRecord)
{
    if (m_pStockKey == NULL || pRecord == NULL)
        return;
    const CString strOrder = GetGroupTagOrder();
    const CString strCode = RecordCode(pRecord);
    if ((!strOrder.IsEmpty() && strOrder.Find(strCode) < 0) || IsGroupKnown(strCode))
        return;
    m_mapGroupIndex[strCode] = static_cast<int>(m_mapGroupIndex.size());
    CGroupTag tag;
    tag.strCode = strCode;
    tag.strName = RecordName(pRecord);
    m_vecGroupTags.push_back(tag);
}

void CTickPaneWnd::AddGroupItem(const CString& strParent, const char* pRecord)
{
    if (pRecord == NULL || !IsGroupKnown(strParent))
        return;
    const int nIndex = m_mapGroupIndex[strParent];
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecGroupTags.size()))
        return;
    std::vector<CGroupTag::CItem>& items = m_vecGroupTags[static_cast<size_t>(nIndex)].items;
    CGroupTag::CItem item(RecordCode(pRecord), RecordName(pRecord));
    int nPlace = -1;
    if (FindGroupItemPos(strParent, item.first, items, &nPlace) && !items.empty()
        && nPlace < static_cast<int>(items.size()))
        items.insert(items.begin() + std::max(0, nPlace), item);
    else
        items.push_back(item);
}

BOOL CTickPaneWnd::FindGroupItemPos(const CString& strParent, const CString& strItem,
    const std::vector<CGroupTag::CItem>& items, int* pPlace)
{
    *pPlace = -1;
    if (m_pStockKey == NULL || (m_pStockKey->GetExchID() != 1 && m_pStockKey->GetExchID() != 2))
        return FALSE;
    for (const CString& strEntry : Split(kItemOrder, ';')) {
        const int nColon = strEntry.Find(kCodeSeparator);
        if (nColon < 0 || strEntry.Left(nColon).CompareNoCase(strParent) != 0)
            continue;
        const CString strCodes = strEntry.Mid(nColon + 1);
        if (strCodes.IsEmpty())
            return FALSE;
        int nLastPresent = -1;
        for (const CString& strCode : Split(strCodes, ',')) {
            if (strCode.CompareNoCase(strItem) == 0) {
                *pPlace = nLastPresent < 0 ? 0 : nLastPresent + 1;
                return TRUE;
            }
            for (size_t i = 0; i < items.size(); ++i)
                if (items[i].first.CompareNoCase(strCode) == 0)
                    nLastPresent = static_cast<int>(i);
        }
    }
    return FALSE;
}

void CTickPaneWnd::SortGroupItems()
{
    for (CGroupTag& tag : m_vecGroupTags)
        std::stable_sort(tag.items.begin(), tag.items.end(), CompareGroupItems);
}

void CTickPaneWnd::OrderGroupTags()
{
    const CString strOrder = GetGroupTagOrder();
    if (m_pStockKey == NULL || strOrder.IsEmpty())
        return;
    const std::vector<CString> entries = Split(strOrder, ',');
    ReorderGroupTags(entries);
    SplitOutPreferredItems(entries);
}

void CTickPaneWnd::ReorderGroupTags(const std::vector<CString>& entries)
{
    if (entries.empty() || m_vecGroupTags.empty() || m_vecGroupTags.size() != m_mapGroupIndex.size())
        return;
    std::vector<int> order;
    std::set<int> taken;
    for (const CString& strEntry : entries) {
        auto found = m_mapGroupIndex.find(ParentOf(strEntry));
        if (found == m_mapGroupIndex.end() || found->second < 0
            || found->second >= static_cast<int>(m_vecGroupTags.size()) || !taken.insert(found->second).second)
            continue;
        order.push_back(found->second);
    }
    if (!order.empty() && order.size() < m_vecGroupTags.size()) {
        for (int i = 0; i < static_cast<int>(m_vecGroupTags.size()); ++i)
            if (taken.count(i) == 0)
                order.push_back(i);
    }
    if (order.size() != m_vecGroupTags.size())
        return;
    std::vector<CGroupTag> ordered;
    ordered.reserve(order.size());
    for (int nIndex : order)
        ordered.push_back(m_vecGroupTags[static_cast<size_t>(nIndex)]);
    m_vecGroupTags.swap(ordered);
}

void CTickPaneWnd::SplitOutPreferredItems(const std::vector<CString>& entries)
{
    for (size_t nEntry = 0; nEntry < entries.size(); ++nEntry) {
        const CString& strEntry = entries[nEntry];
        const int nColon = strEntry.Find(kCodeSeparator);
        if (nColon <= 0 || nColon + 1 >= strEntry.GetLength())
            continue;
        const CString strParent = strEntry.Left(nColon);
        const CString strChild = strEntry.Mid(nColon + 1);
        auto parent = m_vecGroupTags.end();
        auto item = std::vector<CGroupTag::CItem>::iterator();
        for (auto it = m_vecGroupTags.begin(); it != m_vecGroupTags.end() && parent == m_vecGroupTags.end(); ++it) {
            if (it->strCode.CompareNoCase(strParent) != 0)
                continue;
            item = std::find_if(it->items.begin(), it->items.end(),
                [&](const CGroupTag::CItem& entry) { return entry.first.CompareNoCase(strChild) == 0; });
            if (item != it->items.end())
                parent = it;
        }
        if (parent == m_vecGroupTags.end())
            continue;
        CGroupTag tag;
        tag.strCode = strEntry;
        tag.strName = parent->strName;
        tag.items.push_back(*item);
        parent->items.erase(item);
        // After the tag of the nearest earlier entry; the parent's own entry
        // comes earlier in every order.
        size_t nAt = 0;
        for (size_t nEarlier = nEntry; nEarlier-- > 0 && nAt == 0;) {
            for (size_t i = 0; i < m_vecGroupTags.size(); ++i)
                if (m_vecGroupTags[i].strCode == entries[nEarlier])
                    nAt = i + 1;
        }
        m_vecGroupTags.insert(m_vecGroupTags.begin() + static_cast<std::ptrdiff_t>(nAt), tag);
    }
}

void CTickPaneWnd::NumberGroupItems()
{
    int nLast = -1;
    for (CGroupTag& tag : m_vecGroupTags) {
        nLast += static_cast<int>(tag.items.size());
        tag.nLastItem = nLast;
    }
}

void CTickPaneWnd::OpenGroupPage(CString strGroup, CString strItem)
{
    CZULXML* pXml = GetZULXML();
    CString strTemplate;
    if (strGroup.IsEmpty() || strItem.IsEmpty() || pXml == NULL || !pXml->GetUrlItem(kGroupPageUrl, strTemplate))
        return;
    CString strUrl;
    strUrl.Format(strTemplate.GetString(), strGroup.GetString(), strItem.GetString());
    // The template names the HTML server by its macro.
    CMainFrame* pMain = GetMainFrameOf(this);
    if (!strUrl.IsEmpty() && pMain != NULL)
        pMain->OpenExpandedUrl(strUrl);
}

void CTickPaneWnd::OnGroupItemCommand(UINT nID)
{
    const int nNumber = static_cast<int>(nID);
    int nPreviousLast = -1;
    for (const CGroupTag& tag : m_vecGroupTags) {
        if (tag.nLastItem >= nNumber - 1) {
            const int nPos = nNumber - nPreviousLast - 2;
            if (nPos >= 0 && nPos < static_cast<int>(tag.items.size())) {
                OpenGroupPage(ParentOf(tag.strCode), tag.items[static_cast<size_t>(nPos)].first);
                return;
            }
        }
        nPreviousLast = tag.nLastItem;
    }
}
