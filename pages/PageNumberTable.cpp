#include "pages/PageNumberTable.h"

#include "base/AppContext.h"
#include "base/AppPaths.h"
#include "outside/muUtil/XmlDoc.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/kernel/ProfileWriteLock.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The file title of an address, cut before its first '.'.
CString DisplayNameOf(const CString& strUrl)
{
    CString strName = strUrl.Mid(strUrl.ReverseFind('\\') + 1);
    int nDot = strName.Find('.');
    return nDot >= 0 ? strName.Left(nDot) : strName;
}

// What cannot stand in a single-quoted attribute.
CString EscapeAttribute(const CString& strText)
{
    CString strOut = strText;
    strOut.Replace("&", "&amp;");
    strOut.Replace("<", "&lt;");
    strOut.Replace("'", "&apos;");
    return strOut;
}

}

CPageNumberTable* GetPageNumberTable()
{
    static CPageNumberTable s_table;
    return &s_table;
}

BOOL CPageNumberTable::SetFolderAndLoad(const CString& strFolder)
{
    m_strFolder = strFolder;
    return Load();
}

BOOL CPageNumberTable::Load()
{
    ClearUserPages();
    m_changed.reset();
    CXmlDoc doc;
    if (!GetAppPaths()->LoadXmlFile(doc, FilePath()))
        return FALSE;
    TakeUserPages(doc, m_changed);
    return TRUE;
}

void CPageNumberTable::TakeUserPages(const CXmlDoc& doc, const std::bitset<kCount>& kept)
{
    for (pugi::xpath_node found : doc.SelectNodes("/Configuration/Page")) {
        pugi::xml_node page = found.node();
        // The whole number counts: 66036 is no user number.
        const char* pszID = page.attribute("ID").value();
        char* pEnd = NULL;
        errno = 0;
        long nID = strtol(pszID, &pEnd, 10);
        if (pEnd == pszID || *pEnd != '\0' || errno != 0 || nID < kFirstUser || nID >= kCount
            || kept[static_cast<size_t>(nID)])
            continue;
        m_strUrl[nID] = page.attribute("URL").value();
        m_strName[nID] = DisplayNameOf(m_strUrl[nID]);
    }
}

BOOL CPageNumberTable::GetEntry(int n, CString& strUrl, CString& strName) const
{
    strUrl.Empty();
    strName.Empty();
    if (n < 0 || n >= kCount)
        return FALSE;
    if (HasEntry(n)) {
        strUrl = m_strUrl[n];
        strName = m_strName[n];
        return TRUE;
    }
    if (m_strMenuUrl[n].IsEmpty())
        return FALSE;
    strUrl = m_strMenuUrl[n];
    strName = m_strMenuName[n];
    return TRUE;
}

BOOL CPageNumberTable::IsReservedNumber(int n)
{
    return n == 891 || n == 893 || n == 895 || n == 981 || n == 983 || n == 985;
}

void CPageNumberTable::SetSystemPage(int n, const CString& strUrl, const CString& strName)
{
    if (!IsSystemNumber(n))
        return;
    m_strUrl[n] = strUrl;
    m_strName[n] = strName;
}

BOOL CPageNumberTable::Save()
{
    const std::string path = ZulNativePath(FilePath());
    CProfileWriteLock lock(path);
    // What another terminal saved since stands, but for the numbers changed
    // here.
    CXmlDoc saved;
    if (saved.LoadFile(FilePath())) {
        for (int n = kFirstUser; n < kCount; ++n) {
            if (!m_changed[n]) {
                m_strUrl[n].Empty();
                m_strName[n].Empty();
            }
        }
        TakeUserPages(saved, m_changed);
    }
    IAppContext* pApp = GetAppContext();
    CString strText = pApp != NULL ? pApp->GetXmlHeader() + "\r\n" : CString();
    strText += "<Configuration>\n";
    for (int n = kFirstUser; n < kCount; ++n) {
        CString strLine;
        strLine.Format("\t<Page ID='%d' URL='%s'/>\n", n, static_cast<LPCTSTR>(EscapeAttribute(m_strUrl[n])));
        strText += strLine;
    }
    strText += "</Configuration>\n";
    CAtomicFile file;
    if (!file.Create(path) || !file.Write(strText.GetString(), static_cast<SIZE_T>(strText.GetLength()))
        || !file.Commit())
        return FALSE;
    m_changed.reset();
    return TRUE;
}

int CPageNumberTable::FindFreeUserNumber() const
{
    for (int n = kFirstUser; n < kCount; ++n)
        if (m_strUrl[n].IsEmpty())
            return n;
    return -1;
}

void CPageNumberTable::SetEntry(int n, const CString& strUrl)
{
    if (!IsUserNumber(n))
        return;
    m_strUrl[n] = strUrl;
    m_strName[n] = strUrl.IsEmpty() ? CString() : DisplayNameOf(strUrl);
    m_changed.set(static_cast<size_t>(n));
}

void CPageNumberTable::SetMenuPage(int n, const CString& strUrl, const CString& strName)
{
    if (n < 0 || n >= kCount)
        return;
    m_strMenuUrl[n] = strUrl;
    m_strMenuName[n] = strName;
}

void CPageNumberTable::ClearMenuPages()
{
    for (int n = 0; n < kCount; ++n) {
        if (IsSystemNumber(n) || IsReservedNumber(n)) {
            m_strMenuUrl[n].Empty();
            m_strMenuName[n].Empty();
        }
    }
}

void CPageNumberTable::ClearSystemPages()
{
    for (int n = 0; n < kFirstUser; ++n) {
        m_strUrl[n].Empty();
        m_strName[n].Empty();
    }
}

void CPageNumberTable::ClearUserPages()
{
    for (int n = kFirstUser; n < kCount; ++n) {
        m_strUrl[n].Empty();
        m_strName[n].Empty();
        m_changed.set(static_cast<size_t>(n));
    }
}

void CPageNumberTable::RegisterModuleCode(int nCode, const CString& strUrl, const CString& strName)
{
    if (nCode >= 0 && nCode < kCount)
        GetPageNumberTable()->SetMenuPage(nCode, strUrl, strName);
}

// The new text goes to a temporary that replaces the file only when whole.
void CPageNumberTable::ReplaceInFile(const CString& strOld, const CString& strNew, const CString& strFolder)
{
    if (strOld.IsEmpty() || strNew.IsEmpty())
        return;
    m_strFolder = strFolder;
    const CString strPath = FilePath();
    CStdioFile in;
    if (!in.Open(strPath, CFile::modeRead | CFile::typeText))
        return;
    std::vector<CString> lines;
    try {
        CString strLine;
        while (in.ReadString(strLine)) {
            strLine.Trim();
            strLine.Replace(strOld, strNew);
            lines.push_back(strLine);
        }
        in.Close();
    } catch (CFileException* e) {
        e->Delete();
        in.Abort();
        return;
    }
    CString strText;
    for (const CString& strLine : lines)
        strText += strLine + "\n";
    ::SetFileAttributes(strPath, FILE_ATTRIBUTE_NORMAL);
    CAtomicFile out;
    if (!out.Create(ZulNativePath(strPath)) || !out.Write(strText.GetString(), static_cast<SIZE_T>(strText.GetLength()))
        || !out.Commit())
        ::MessageBox(NULL, "Can not write to " + strPath, "Can not write file!", MB_OK);
}
