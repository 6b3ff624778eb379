#include "pages/AutoPlayMgr.h"

#include "base/AppContext.h"
#include "outside/muUtil/XMLHelper.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/user/MessageBox.h"

#include <fstream>
#include <random>
#include <string>

namespace {
CString FilePathIn(const CString& strFolder)
{
    return strFolder + "\\AutoPlayList.xml";
}

BOOL WriteWhole(const CString& strPath, const CString& strText)
{
    CAtomicFile file;
    return file.Create(ZulNativePath(strPath)) && file.Write(strText.GetString(), static_cast<SIZE_T>(strText.GetLength()))
        && file.Commit();
}
} // namespace

BOOL AutoPlayMgr::Load(const CString& strFolder)
{
    RemoveAll();
    pugi::xml_document doc;
    if (!CXMLHelper::ParseXMLFile(FilePathIn(strFolder), doc))
        return FALSE;
    // Element names below the root are not checked.
    for (pugi::xml_node node : doc.child("AutoPlayList").children()) {
        if (node.type() != pugi::node_element)
            continue;
        auto pList = std::make_unique<CAutoPlayList>();
        pList->ReadXml(node);
        m_lists.push_back(std::move(pList));
    }
    return TRUE;
}

BOOL AutoPlayMgr::Save(const CString& strFolder) const
{
    IAppContext* pApp = GetAppContext();
    CString strText = pApp != NULL ? pApp->GetXmlHeader() : CString();
    strText += "<AutoPlayList>\n";
    for (const auto& pList : m_lists)
        pList->WriteXml(strText);
    strText += "</AutoPlayList>\n";
    return WriteWhole(FilePathIn(strFolder), strText);
}

void AutoPlayMgr::RemoveAll()
{
    m_lists.clear();
    m_chosen.clear();
}

BOOL AutoPlayMgr::GetList(int nIndex, CAutoPlayList** ppList) const
{
    if (ppList == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    *ppList = m_lists[nIndex].get();
    return TRUE;
}

int AutoPlayMgr::FindListByID(const CString& strID) const
{
    if (strID.IsEmpty())
        return -1;
    for (int i = 0; i < GetCount(); ++i)
        if (m_lists[i]->GetID() == strID)
            return i;
    return -1;
}

BOOL AutoPlayMgr::GetListByID(const CString& strID, CAutoPlayList** ppList) const
{
    return GetList(FindListByID(strID), ppList);
}

BOOL AutoPlayMgr::GetListNameID(int nIndex, CString& strName, CString& strID) const
{
    CAutoPlayList* pList = NULL;
    if (!GetList(nIndex, &pList))
        return FALSE;
    strName = pList->GetName();
    strID = pList->GetID();
    return TRUE;
}

BOOL AutoPlayMgr::GetListNameByID(const CString& strID, CString& strName) const
{
    CAutoPlayList* pList = NULL;
    if (!GetListByID(strID, &pList))
        return FALSE;
    strName = pList->GetName();
    return TRUE;
}

BOOL AutoPlayMgr::IsNameUsed(const CString& strName) const
{
    for (const auto& pList : m_lists)
        if (pList->GetName() == strName)
            return TRUE;
    return FALSE;
}

BOOL AutoPlayMgr::AddList(CAutoPlayList* pList)
{
    if (pList == NULL)
        return FALSE;
    m_lists.emplace_back(pList);
    return TRUE;
}

BOOL AutoPlayMgr::RemoveListByID(const CString& strID)
{
    const int nIndex = FindListByID(strID);
    if (nIndex < 0)
        return FALSE;
    m_lists.erase(m_lists.begin() + nIndex);
    for (auto it = m_chosen.begin(); it != m_chosen.end();) {
        if (it->second == nIndex) {
            it = m_chosen.erase(it);
            continue;
        }
        if (it->second > nIndex)
            --it->second;
        ++it;
    }
    return TRUE;
}

BOOL AutoPlayMgr::SetList(int nIndex, CAutoPlayList* pList)
{
    if (pList == NULL || nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    m_lists[nIndex].reset(pList);
    return TRUE;
}

BOOL AutoPlayMgr::ReplaceListByID(const CString& strID, CAutoPlayList* pList)
{
    return SetList(FindListByID(strID), pList);
}

int AutoPlayMgr::GetChosenList(int nKey) const
{
    auto it = m_chosen.find(nKey);
    return it == m_chosen.end() ? -1 : it->second;
}

CString AutoPlayMgr::NewListID()
{
    static std::mt19937_64 s_engine{std::random_device{}()};
    std::uniform_int_distribution<unsigned> byteOf(0, 255);
    unsigned char bytes[16];
    for (unsigned char& b : bytes)
        b = static_cast<unsigned char>(byteOf(s_engine));
    // A random GUID: version 4, the variant of RFC 4122.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const unsigned long ulData1 = (static_cast<unsigned long>(bytes[0]) << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
    const unsigned uData2 = (bytes[4] << 8) | bytes[5];
    const unsigned uData3 = (bytes[6] << 8) | bytes[7];
    CString strID;
    strID.Format("%08lX-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X", ulData1, uData2, uData3, bytes[8], bytes[9],
        bytes[10], bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return strID;
}

void AutoPlayMgr::ReplaceInFile(const CString& strOld, const CString& strNew, const CString& strFolder)
{
    if (strOld.IsEmpty() || strNew.IsEmpty())
        return;
    const CString strPath = FilePathIn(strFolder);
    std::ifstream in(ZulNativePath(strPath), std::ios::binary);
    if (!in)
        return;
    CString strText;
    std::string line;
    int nLines = 0;
    while (std::getline(in, line)) {
        CString strLine(line.c_str());
        // A last line without its line end stays as it is.
        if (in.eof() && nLines > 0) {
            strText += strLine + "\n";
            break;
        }
        strLine.Trim();
        strLine.Replace(strOld, strNew);
        strText += strLine + "\n";
        ++nLines;
    }
    in.close();
    if (!WriteWhole(strPath, strText))
        ::MessageBox(NULL, "Can not write to " + strPath, "Can not write file!", MB_OK);
}
