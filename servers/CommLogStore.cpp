#include "servers/CommLogStore.h"

#include "base/FileUtil.h"
#include "platform/kit.h"
#include "platform/core/PathMap.h"
#include "servers/CommLogEntry.h"

#include <fstream>
#include <string>

namespace {

const char kRoot[] = "CommLog";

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

void WriteEntries(CXTPPropExchangeXMLNode& file, const CPtrArray& ar)
{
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
}

// A day's file grows by a notice at a time all day: the new entries go in
// before its closing tag, written as a whole save writes them, instead of
// the file being read and written again. FALSE, with the file untouched,
// when it does not end in that tag (a new, empty or foreign file).
BOOL AppendToFile(const CString& strFile, const CPtrArray& ar)
{
    std::fstream file(ZulNativePath(strFile), std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        return FALSE;
    const std::string strEnd = std::string("</") + kRoot + ">\n";
    file.seekg(0, std::ios::end);
    const std::streamoff nSize = file.tellg();
    if (nSize < static_cast<std::streamoff>(strEnd.size()))
        return FALSE;
    std::string strTail(strEnd.size(), '\0');
    file.seekg(nSize - static_cast<std::streamoff>(strEnd.size()));
    if (!file.read(strTail.data(), static_cast<std::streamsize>(strTail.size())) || strTail != strEnd)
        return FALSE;
    CXTPPropExchangeXMLNode entries(TRUE, pugi::xml_node(), kRoot);
    entries.SetCompactMode(TRUE);
    WriteEntries(entries, ar);
    const CString strXML = entries.GetXML(TRUE);
    const int nFirst = strXML.Find('\n') + 1;
    const int nLast = strXML.Find(strEnd.substr(0, strEnd.size() - 1).c_str(), nFirst);
    if (nFirst <= 0 || nLast < nFirst)
        return TRUE;
    const std::string strAdded = std::string(strXML.Mid(nFirst, nLast - nFirst).GetString()) + strEnd;
    file.seekp(nSize - static_cast<std::streamoff>(strEnd.size()));
    file.write(strAdded.data(), static_cast<std::streamsize>(strAdded.size()));
    return TRUE;
}

// One routine both ways, so that the file is read as it is written.
void ExchangeCommLog(BOOL bLoad, int nList, CPtrArray& ar)
{
    CString strFile = TodaysFile(nList);
    CXTPPropExchangeXMLNode file(TRUE, pugi::xml_node(), kRoot);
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
    if (AppendToFile(strFile, ar))
        return;
    file.LoadFromFile(strFile);
    WriteEntries(file, ar);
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
