#include "servers/CommLogStore.h"

#include "app/util/FileUtil.h"
#include "platform/kit.h"
#include "servers/CommLogEntry.h"

namespace {

CString TodaysFile(int nList)
{
    return GetAppPath() + "\\CommLog\\" + (nList == 1 ? "CommActRpt" : "CommRT") +
        COleDateTime::GetCurrentTime().Format("%Y%m%d") + ".xml";
}

void ExchangeEntry(CXTPPropExchange* pPX, CCommLogEntry& entry)
{
    DWORD dwType = static_cast<DWORD>(entry.m_nCommLogType);
    PX_DWord(pPX, "CommLogType", dwType, static_cast<DWORD>(-1));
    entry.m_nCommLogType = static_cast<int>(dwType);
    PX_DateTime(pPX, "Time", entry.m_time);
    PX_String(pPX, "Desc", entry.m_strDesc);
}

// One routine both ways, so that the file is read as it is written.
void ExchangeCommLog(BOOL bLoad, int nList, CPtrArray& ar)
{
    CString strFile = TodaysFile(nList);
    CXTPPropExchangeXMLNode file(TRUE, pugi::xml_node(), "CommLog");
    file.SetCompactMode(TRUE);
    if (bLoad) {
        for (INT_PTR i = 0; i < ar.GetSize(); ++i)
            delete static_cast<CCommLogEntry*>(ar[i]);
        ar.RemoveAll();
        if (!file.LoadFromFile(strFile))
            return;
        CXTPPropExchangeEnumeratorPtr pEnum(file.GetEnumerator("Log"));
        POSITION pos = pEnum->GetPosition();
        while (pos != NULL) {
            CXTPPropExchangeSection sec(pEnum->GetNext(pos));
            auto* pEntry = new CCommLogEntry;
            ExchangeEntry(sec, *pEntry);
            ar.Add(pEntry);
        }
        return;
    }
    file.LoadFromFile(strFile);
    file.SetLoading(FALSE);
    CXTPPropExchangeEnumeratorPtr pEnum(file.GetEnumerator("Log"));
    for (INT_PTR i = 0; i < ar.GetSize(); ++i) {
        auto* pEntry = static_cast<CCommLogEntry*>(ar[i]);
        if (pEntry == nullptr)
            continue;
        POSITION pos = pEnum->GetPosition(1);
        CXTPPropExchangeSection sec(pEnum->GetNext(pos));
        ExchangeEntry(sec, *pEntry);
    }
    file.SaveToFile(strFile);
}

} // namespace

void LoadCommLog(int nList, CPtrArray& ar)
{
    ExchangeCommLog(TRUE, nList, ar);
}

void SaveCommLog(int nList, const CPtrArray& ar)
{
    ExchangeCommLog(FALSE, nList, const_cast<CPtrArray&>(ar));
}

CCommLogEntry* AddCommLogNotice(int nList, LPCTSTR pszText, int nValue)
{
    auto* pEntry = new CCommLogEntry;
    pEntry->m_nCommLogType = nList;
    pEntry->m_time = COleDateTime::GetCurrentTime();
    pEntry->m_strDesc = pszText;
    pEntry->m_nValue = nValue;
    CPtrArray ar;
    ar.Add(pEntry);
    SaveCommLog(nList, ar);
    return pEntry;
}

BOOL CreateCommLogFolder()
{
    CString strFolder = GetAppPath() + "\\CommLog";
    return IsDirectory(strFolder) || ::CreateDirectory(strFolder, nullptr);
}
