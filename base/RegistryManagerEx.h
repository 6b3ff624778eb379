// The settings object windows read and write their per-user settings with:
// the toolkit's registry manager on a root key, with the access the caller
// means to use (KEY_READ for reads, KEY_WRITE for writes). Made on the stack
// for one burst of calls; it holds no key between them.
#pragma once

#include "platform/kit.h"

class CRegistryManagerEx : public CXTRegistryManager {
public:
    CRegistryManagerEx(HKEY hKeyBase, REGSAM samDesired);
    ~CRegistryManagerEx() override;

    using CXTRegistryManager::GetSectionKey;
    // root\Software\<registry key>\<profile name>, made when missing; the
    // caller closes it. NULL when a name is unknown or a key fails.
    virtual HKEY GetAppKey();
    // The section under GetAppKey, made when missing; the caller closes it.
    virtual HKEY GetSectionKey(LPCTSTR lpszSection);

protected:
    REGSAM m_samDesired;
};
