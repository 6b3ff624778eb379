// The user's page rotation lists, read from AutoPlayList.xml of the user's
// data folder. The quote hub owns the one manager.
#pragma once

#include "pages/AutoPlayList.h"

#include <memory>
#include <vector>

class AutoPlayMgr {
public:
    // Replaces the lists by those of the folder's file; FALSE, with no
    // lists, when it cannot be parsed.
    BOOL Load(const CString& strFolder);
    void RemoveAll() { m_lists.clear(); }
    int GetCount() const { return static_cast<int>(m_lists.size()); }
    BOOL GetList(int nIndex, CAutoPlayList** ppList) const;

private:
    std::vector<std::unique_ptr<CAutoPlayList>> m_lists;
};
