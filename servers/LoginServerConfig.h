// The login-server list of Mus.cfg.
#pragma once

#include "platform/afx.h"

class CLoginServerConfig {
public:
    CLoginServerConfig();
    virtual ~CLoginServerConfig();

    // The file is the folder plus "\Mus.cfg".
    void SetFolder(const CString& strFolder);
    BOOL Load();

    const CString& GetFile() const { return m_strFile; }
    const CStringArray& GetServers() const { return m_servers; }

private:
    CString m_strFile;
    CStringArray m_servers;
};
