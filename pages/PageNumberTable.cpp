#include "pages/PageNumberTable.h"

#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "outside/muUtil/XMLHelper.h"

#include <pugixml.hpp>

#include <cstdlib>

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
    for (int n = kFirstUser; n < kCount; ++n) {
        m_strUrl[n].Empty();
        m_strName[n].Empty();
    }
    pugi::xml_document doc;
    if (!CXMLHelper::ParseXMLFile(m_strFolder + "\\PageNo.xml", doc))
        return FALSE;
    for (pugi::xml_node page : doc.child("Configuration").children("Page")) {
        const char* pszID = page.attribute("ID").value();
        char* pEnd = NULL;
        long nID = strtol(pszID, &pEnd, 10);
        if (pEnd == pszID || !IsUserNumber(static_cast<int>(nID)))
            continue;
        m_strUrl[nID] = page.attribute("URL").value();
        m_strName[nID] = DisplayNameOf(m_strUrl[nID]);
    }
    return TRUE;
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

BOOL CPageNumberTable::Save() const
{
    CmuApp* pApp = GetMuApp();
    CString strText = pApp != NULL ? pApp->GetXmlHeader() + "\r\n" : CString();
    strText += "<Configuration>\n";
    for (int n = kFirstUser; n < kCount; ++n) {
        CString strLine;
        strLine.Format("\t<Page ID='%d' URL='%s'/>\n", n, static_cast<LPCTSTR>(EscapeAttribute(m_strUrl[n])));
        strText += strLine;
    }
    strText += "</Configuration>\n";
    CFile file;
    if (!file.Open(m_strFolder + "\\PageNo.xml", CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    try {
        file.Write(strText.GetString(), static_cast<UINT>(strText.GetLength()));
        file.Close();
    } catch (CFileException* e) {
        e->Delete();
        file.Abort();
        return FALSE;
    }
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
