// Command ids of menus built at run time: ids handed out from a fixed range,
// each remembering three texts (an address or command, a caption, a tip).
#pragma once

#include "platform/afx.h"

class CMenuCmdPool {
public:
    CMenuCmdPool();
    ~CMenuCmdPool();
    CMenuCmdPool(const CMenuCmdPool&) = delete;
    CMenuCmdPool& operator=(const CMenuCmdPool&) = delete;

    // Ids from nFirst up to, not including, nLimit.
    void SetRange(WORD nFirst, WORD nLimit);
    void Clear();
    // The id the texts are kept under; 0 when the range is full.
    WORD Add(const CString& str1, const CString& str2, const CString& str3);
    // The first free id above the last one given, then from the start;
    // 0xFFFF when every id is taken.
    WORD GetFreeID() const;
    BOOL Lookup(WORD nID, CString& str1, CString& str2, CString& str3) const;
    int GetCount() const { return static_cast<int>(m_map.GetCount()); }

private:
    struct CEntry {
        WORD nID;
        CString str1;
        CString str2;
        CString str3;
    };

    CMapWordToPtr m_map;
    WORD m_nFirst;
    WORD m_nLimit;
    WORD m_nLast;
};
