// The user's page rotation lists, kept in AutoPlayList.xml of the user's
// data folder, and the list each main window rotates through. The quote hub
// owns the one manager.
#pragma once

#include "pages/AutoPlayList.h"

#include <map>
#include <memory>
#include <vector>

class AutoPlayMgr {
public:
    // Replaces the lists by those of the folder's file; FALSE, with no
    // lists, when it cannot be parsed. No window has a list chosen after it.
    BOOL Load(const CString& strFolder);
    // Writes the folder's file whole or not at all.
    BOOL Save(const CString& strFolder) const;
    void RemoveAll();
    int GetCount() const { return static_cast<int>(m_lists.size()); }
    BOOL GetList(int nIndex, CAutoPlayList** ppList) const;
    // -1 when the ID is empty or no list has it.
    int FindListByID(const CString& strID) const;
    BOOL GetListByID(const CString& strID, CAutoPlayList** ppList) const;
    BOOL GetListNameID(int nIndex, CString& strName, CString& strID) const;
    BOOL GetListNameByID(const CString& strID, CString& strName) const;
    BOOL IsNameUsed(const CString& strName) const;
    // Takes ownership; FALSE for NULL.
    BOOL AddList(CAutoPlayList* pList);
    // A window that rotated through the removed list has none chosen after
    // it; the choices of the lists behind it follow them to their new place.
    BOOL RemoveListByID(const CString& strID);
    // Puts the list in the place of another, which is deleted; the windows
    // that chose that place rotate through the new list.
    BOOL SetList(int nIndex, CAutoPlayList* pList);
    BOOL ReplaceListByID(const CString& strID, CAutoPlayList* pList);
    void SetChosenList(int nKey, int nIndex) { m_chosen[nKey] = nIndex; }
    // -1 when the window never chose a list.
    int GetChosenList(int nKey) const;

    // A new list's identity: a random GUID's text.
    static CString NewListID();
    // Rewrites each line of the folder's file trimmed, with every old text
    // replaced by the new one; says so in a box when the file cannot be
    // written.
    static void ReplaceInFile(const CString& strOld, const CString& strNew, const CString& strFolder);

private:
    std::vector<std::unique_ptr<CAutoPlayList>> m_lists;
    std::map<int, int> m_chosen;
};
