#include "outside/muTitle/MUTitleMgr.h"

#include "outside/muTitle/MUTitleFields.h"
#include "outside/muTitle/TitleEditDlg.h"
#include "outside/muTitle/TitleListDlg.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/mfc.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <sys/stat.h>

namespace {

struct CDefaultTitle {
    LPCTSTR m_pszID;
    LPCTSTR m_pszName;
    int m_nCycle;
    MUTitleField m_columns[12];
    int m_nColumns;
};

const CDefaultTitle g_defaults[] = {
    {"SYS_QUOTE", "個股報價", 0,
     {{{2, 1, 0}}, {{48, 0, 0}}, {{78, 0, 0}}, {{79, 0, 0}}, {{49, 22, 0}}, {{50, 32, 0}}, {{52, 0, 0}},
      {{7, 0, 0}}, {{8, 0, 0}}, {{9, 0, 0}}, {{6, 0, 0}}, {{47, 0, 0}}},
     12},
    {"SYS_INDEX", "指數", 0, {{{2, 1, 0}}, {{48, 0, 0}}, {{78, 0, 0}}, {{79, 0, 0}}, {{52, 0, 0}}, {{47, 0, 0}}}, 6},
    {"SYS_BOOK", "五檔", 0,
     {{{2, 1, 0}}, {{48, 0, 0}}, {{17, 22, 0}}, {{18, 23, 0}}, {{19, 24, 0}}, {{27, 32, 0}},
      {{28, 33, 0}}, {{29, 34, 0}}},
     8},
};

CString FolderFile(const CString& folder)
{
    CString path = folder;
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '\\' && path[path.GetLength() - 1] != '/')
        path += "\\";
    return path + MU_TITLE_FILE;
}

void ReadColumns(const pugi::xml_node& node, CMUTitle& title)
{
    for (pugi::xml_node col : node.children("Col")) {
        MUTitleField field = {{col.attribute("F1").as_int(), col.attribute("F2").as_int(), col.attribute("F3").as_int()}};
        title.AddTitleField(field);
    }
}

void WriteColumns(const CMUTitle& title, pugi::xml_node& node)
{
    for (int col = 0; col < title.GetCount(); col++) {
        MUTitleField field;
        title.GetTitleField(col, &field);
        pugi::xml_node colNode = node.append_child("Col");
        colNode.append_attribute("F1") = field.m_nField[0];
        colNode.append_attribute("F2") = field.m_nField[1];
        colNode.append_attribute("F3") = field.m_nField[2];
    }
}

} // namespace

CMUTitleMgr::CMUTitleMgr() = default;
CMUTitleMgr::~CMUTitleMgr() = default;

void CMUTitleMgr::LoadDefaults()
{
    m_titles.clear();
    m_editedSystem.clear();
    for (const CDefaultTitle& def : g_defaults) {
        auto title = std::make_unique<CMUTitle>(def.m_pszID, def.m_pszName, def.m_nCycle, TRUE);
        for (int i = 0; i < def.m_nColumns; i++)
            title->AddTitleField(def.m_columns[i]);
        m_titles.push_back(std::move(title));
    }
}

BOOL CMUTitleMgr::Init(LPCTSTR pszFolder)
{
    m_strFolder = pszFolder != nullptr ? pszFolder : "";
    return Load();
}

void CMUTitleMgr::InitVersion(int nVersion)
{
    m_nVersion = nVersion;
}

BOOL CMUTitleMgr::Update()
{
    return Load();
}

BOOL CMUTitleMgr::Load()
{
    LoadDefaults();
    if (m_strFolder.IsEmpty())
        return TRUE;
    std::string path = ZulNativePath(FolderFile(m_strFolder));
    struct stat info;
    if (stat(path.c_str(), &info) != 0)
        return TRUE;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str()))
        return FALSE;
    // System titles come from the library, with the columns the user gave
    // them; the file holds the user's own.
    for (pugi::xml_node node : doc.child("Titles").children("SysTitle")) {
        const int index = Find(node.attribute("ID").as_string());
        if (index < 0 || !m_titles[static_cast<size_t>(index)]->IsSystemTitle())
            continue;
        CMUTitle& title = *m_titles[static_cast<size_t>(index)];
        CMUTitle edited(title.GetID(), title.GetName(), title.GetCycleTime(), TRUE);
        ReadColumns(node, edited);
        title.Copy(edited);
        m_editedSystem.insert(title.GetID());
    }
    for (pugi::xml_node node : doc.child("Titles").children("Title")) {
        CString id = node.attribute("ID").as_string();
        if (id.IsEmpty() || Find(id) >= 0)
            continue;
        auto title = std::make_unique<CMUTitle>(id, node.attribute("Name").as_string(), node.attribute("Cycle").as_int(), FALSE);
        ReadColumns(node, *title);
        m_titles.push_back(std::move(title));
    }
    return TRUE;
}

BOOL CMUTitleMgr::SaveSysTitleList(const CMUTitle* pTitle)
{
    const int index = pTitle != nullptr ? Find(pTitle->GetID()) : -1;
    if (index < 0 || !m_titles[static_cast<size_t>(index)]->IsSystemTitle())
        return FALSE;
    CMUTitle& title = *m_titles[static_cast<size_t>(index)];
    CMUTitle edited(title.GetID(), title.GetName(), title.GetCycleTime(), TRUE);
    for (int col = 0; col < pTitle->GetCount(); col++) {
        MUTitleField field;
        pTitle->GetTitleField(col, &field);
        edited.AddTitleField(field);
    }
    title.Copy(edited);
    m_editedSystem.insert(title.GetID());
    return SaveTitleList();
}

BOOL CMUTitleMgr::SaveTitleList()
{
    if (m_strFolder.IsEmpty())
        return FALSE;
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("Titles");
    root.append_attribute("Version") = m_nVersion;
    for (const auto& title : m_titles) {
        if (title->IsSystemTitle() && m_editedSystem.count(title->GetID()) == 0)
            continue;
        pugi::xml_node node = root.append_child(title->IsSystemTitle() ? "SysTitle" : "Title");
        node.append_attribute("ID") = title->GetID().GetString();
        if (!title->IsSystemTitle()) {
            node.append_attribute("Name") = title->GetName().GetString();
            node.append_attribute("Cycle") = title->GetCycleTime();
        }
        WriteColumns(*title, node);
    }
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    std::string bytes = text.str();
    CAtomicFile file;
    return file.Create(ZulNativePath(FolderFile(m_strFolder))) && file.Write(bytes.data(), bytes.size()) && file.Commit();
}

int CMUTitleMgr::Find(LPCTSTR pszID) const
{
    if (pszID == nullptr)
        return -1;
    for (size_t i = 0; i < m_titles.size(); i++)
        if (m_titles[i]->GetID() == pszID)
            return static_cast<int>(i);
    return -1;
}

CMUTitle* CMUTitleMgr::GetTitle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    CMUTitle* copy = new CMUTitle;
    copy->Copy(*m_titles[static_cast<size_t>(nIndex)]);
    return copy;
}

CMUTitle* CMUTitleMgr::GetTitle(LPCTSTR pszID) const
{
    return GetTitle(Find(pszID));
}

BOOL CMUTitleMgr::GetTitle(int nIndex, CMUTitle** ppTitle) const
{
    if (ppTitle == nullptr)
        return FALSE;
    *ppTitle = GetTitle(nIndex);
    return *ppTitle != nullptr;
}

CMUTitle* CMUTitleMgr::GetDefault() const
{
    return GetTitle(GetDefaultIndex());
}

BOOL CMUTitleMgr::AddNewTitle(const CMUTitle* pTitle)
{
    if (pTitle == nullptr || pTitle->GetID().IsEmpty())
        return FALSE;
    int index = Find(pTitle->GetID());
    if (index >= 0 && m_titles[static_cast<size_t>(index)]->IsSystemTitle())
        return FALSE;
    auto title = std::make_unique<CMUTitle>(pTitle->GetID(), pTitle->GetName(), pTitle->GetCycleTime(), FALSE);
    for (int col = 0; col < pTitle->GetCount(); col++) {
        MUTitleField field;
        pTitle->GetTitleField(col, &field);
        title->AddTitleField(field);
    }
    if (index >= 0)
        m_titles[static_cast<size_t>(index)] = std::move(title);
    else
        m_titles.push_back(std::move(title));
    return TRUE;
}

BOOL CMUTitleMgr::AddNewTitle(LPCTSTR pszID, LPCTSTR pszName, int nCycleTime, LPCTSTR pszValue)
{
    if (pszID == nullptr || *pszID == '\0')
        return FALSE;
    CMUTitle title(pszID, pszName != nullptr ? pszName : "", nCycleTime, FALSE);
    const CString value = pszValue != nullptr ? pszValue : "";
    int start = 0;
    while (start < value.GetLength()) {
        int end = value.Find(';', start);
        if (end < 0)
            end = value.GetLength();
        const CString column = value.Mid(start, end - start);
        MUTitleField field = {};
        int line = 0;
        int from = 0;
        while (line < MU_TITLE_LINES && from <= column.GetLength()) {
            int comma = column.Find(',', from);
            if (comma < 0)
                comma = column.GetLength();
            field.m_nField[line++] = atoi(column.Mid(from, comma - from));
            from = comma + 1;
        }
        if (!column.IsEmpty())
            title.AddTitleField(field);
        start = end + 1;
    }
    return AddNewTitle(&title);
}

BOOL CMUTitleMgr::DeleteTitle(LPCTSTR pszID)
{
    int index = Find(pszID);
    if (index < 0 || m_titles[static_cast<size_t>(index)]->IsSystemTitle())
        return FALSE;
    m_titles.erase(m_titles.begin() + index);
    return TRUE;
}

CString CMUTitleMgr::GetFieldName(int nFieldID) const
{
    int count = 0;
    const CMUTitleFieldName* names = MUTitleFieldNames(&count);
    for (int i = 0; i < count; i++)
        if (names[i].m_nField == nFieldID)
            return names[i].m_pszName;
    return CString();
}

int CMUTitleMgr::GetFieldGroupNames(CStringArray& names, CUIntArray& ids) const
{
    names.RemoveAll();
    ids.RemoveAll();
    int count = 0;
    const CMUTitleFieldGroup* groups = MUTitleFieldGroups(&count);
    for (int i = 0; i < count; i++) {
        names.Add(groups[i].m_pszName);
        ids.Add(static_cast<UINT>(groups[i].m_nGroup));
    }
    return count;
}

BOOL CMUTitleMgr::GetFieldGroupContent(int nGroupID, CUIntArray& fields) const
{
    fields.RemoveAll();
    int count = 0;
    const CMUTitleFieldName* names = MUTitleFieldNames(&count);
    for (int i = 0; i < count; i++)
        if (names[i].m_nGroup == nGroupID)
            fields.Add(static_cast<UINT>(names[i].m_nField));
    return fields.GetSize() > 0;
}

BOOL CMUTitleMgr::DoTitleListUI(HWND hParent)
{
    CTitleListDlg dlg(*this, CWnd::FromHandle(hParent));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    ReplaceTitles(dlg.GetTitles());
    return SaveTitleList();
}

void CMUTitleMgr::ReplaceTitles(const std::vector<CMUTitle>& titles)
{
    std::vector<std::unique_ptr<CMUTitle>> kept;
    for (auto& pTitle : m_titles) {
        if (!pTitle->IsSystemTitle())
            continue;
        auto given = std::find_if(titles.begin(), titles.end(),
            [&](const CMUTitle& title) { return title.IsSystemTitle() && title.GetID() == pTitle->GetID(); });
        if (given != titles.end() && *given != *pTitle) {
            CMUTitle edited(pTitle->GetID(), pTitle->GetName(), pTitle->GetCycleTime(), TRUE);
            MUTitleField field;
            for (int col = 0; given->GetTitleField(col, &field); col++)
                edited.AddTitleField(field);
            pTitle->Copy(edited);
            m_editedSystem.insert(pTitle->GetID());
        }
        kept.push_back(std::move(pTitle));
    }
    m_titles = std::move(kept);
    for (const CMUTitle& title : titles)
        if (!title.IsSystemTitle())
            AddNewTitle(&title);
}

CString CMUTitleMgr::NewUserTitleID(const std::function<bool(const CString&)>& taken)
{
    CString strID;
    for (int n = 1;; ++n) {
        strID.Format("USER_%d", n);
        if (!taken(strID))
            return strID;
    }
}

BOOL CMUTitleMgr::DoTitleNewUI(HWND hParent)
{
    // A new set starts empty, at the default set's cycle time.
    std::unique_ptr<CMUTitle> pDefault(GetDefault());
    const CString strID = NewUserTitleID([this](const CString& strTaken) { return Find(strTaken) >= 0; });
    CMUTitle fresh(strID, "", pDefault != nullptr ? pDefault->GetCycleTime() : 0, FALSE);
    CTitleEditDlg dlg(*this, fresh, CWnd::FromHandle(hParent));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    return AddNewTitle(&dlg.GetTitle()) && SaveTitleList();
}

BOOL CMUTitleMgr::DoTitleEditUI(HWND hParent, LPCTSTR pszID)
{
    std::unique_ptr<CMUTitle> pTitle(pszID != nullptr && *pszID != '\0' ? GetTitle(pszID) : nullptr);
    if (pTitle == nullptr)
        pTitle.reset(GetDefault());
    if (pTitle == nullptr)
        return FALSE;
    CTitleEditDlg dlg(*this, *pTitle, CWnd::FromHandle(hParent));
    if (dlg.DoModal() != IDOK)
        return FALSE;
    const CMUTitle& edited = dlg.GetTitle();
    return edited.IsSystemTitle() ? SaveSysTitleList(&edited) : AddNewTitle(&edited) && SaveTitleList();
}
