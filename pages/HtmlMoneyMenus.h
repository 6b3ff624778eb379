// The home addresses of the trade workspaces and their two menu lists. The
// configuration fills none of them: the lists stay empty and no home address
// is found, so those workspaces keep their own pages.
#pragma once

#include "pages/MenuItemDef.h"

#include <map>
#include <memory>
#include <vector>

class CHtmlMoneyMenus {
public:
    using CMenuList = std::vector<std::unique_ptr<CTopMenuDef>>;

    // Lists 1 and 2; NULL for any other kind.
    const CMenuList* GetList(int nKind) const;
    // NULL out of range.
    CTopMenuDef* GetItem(int nKind, int nIndex) const;
    int GetCount(int nKind) const;
    // FALSE unless the id has a non-empty address.
    BOOL GetHomeUrl(int nID, CString& strUrl) const;
    void Clear();

private:
    std::map<int, CString> m_homeUrls;
    CMenuList m_list1;
    CMenuList m_list2;
};
