// What the server-group change dialog works through: the group the login
// server assigned, the other groups, and the move to one of them.
#pragma once

#include "platform/afx.h"

#include <vector>

class IServerGroupChangeSvc {
public:
    virtual ~IServerGroupChangeSvc() = default;
    virtual CString CurrentServerGroupID() = 0;
    virtual CString CurrentServerGroupName() = 0;
    virtual std::vector<CString> OtherServerGroupIDs() = 0;
    virtual std::vector<CString> OtherServerGroupNames() = 0;
    // FALSE when there is no quote-feed manager to move.
    virtual BOOL HandleChangeServerGroup(const CString& strGroupID) = 0;
};
