// The trade workspace's view sets ("TradeViewSet" sections of its "YQConfig"
// layout text): a trade bar choice and one group of views each, read once.
#pragma once

#include "pages/GroupDocTable.h"
#include "platform/afx.h"

#include <map>
#include <memory>

class CTradeViewSet {
public:
    BOOL Exchange(CXTPPropExchange* pPX);

    DWORD m_nID = static_cast<DWORD>(-1);
    BOOL m_bTradeBar = FALSE;
    int m_nTradeBarType = 0;
    CString m_strTradeBarLayout;
    std::unique_ptr<CGroupDoc> m_pGroupDoc;
};

class CTradeViewSetTable {
public:
    // FALSE at once after a first load, and for a text that does not parse.
    BOOL Load(const CString& strXml);
    BOOL IsLoaded() const { return m_bLoaded; }
    CTradeViewSet* Find(UINT nID) const;
    void RemoveAll() { m_sets.clear(); }

private:
    std::map<UINT, std::unique_ptr<CTradeViewSet>> m_sets;
    BOOL m_bLoaded = FALSE;
};
