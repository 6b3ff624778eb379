// The server groups as the login server's session tells them.
#pragma once

#include "base/IServerGroupChangeSvc.h"

class CServerGroupChangeSvcImpl : public IServerGroupChangeSvc {
public:
    CString CurrentServerGroupID() override;
    CString CurrentServerGroupName() override;
    // The session's lists without empty pieces and without the current group.
    std::vector<CString> OtherServerGroupIDs() override;
    std::vector<CString> OtherServerGroupNames() override;
    BOOL HandleChangeServerGroup(const CString& strGroupID) override;
};
