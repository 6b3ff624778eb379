// Update items of the login server (MUSGetUpdateInfo): a name and its entries
// of four texts each.
#pragma once

#include "platform/core/String.h"

#include <vector>

struct CUpEntry {
    CString m_strTitle;
    CString m_strTime;
    CString m_strAddress;
    CString m_strDetail;
};

struct CUpItem {
    CString m_strName;
    std::vector<CUpEntry> m_entries;
};

// The caller owns the items and deletes them.
typedef std::vector<CUpItem*> CUpItemVector;
