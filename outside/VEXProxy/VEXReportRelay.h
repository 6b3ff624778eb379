// CVEXReportRelay: the order and fill reports of the accounts logged in to
// the query server, under the server's own message entry. The trading
// service reports them under its own entry; the relay copies each account's
// new ones in their order, and the message server announces them to the
// entry's subscribers.
#pragma once

#include "platform/core/String.h"

#include <map>
#include <mutex>

class CVEXReportRelay {
public:
    // The account's reports from its first one on.
    void Add(const CString& strAccount);
    void Clear();
    // Copies what came since the last call.
    void Relay();

private:
    std::mutex m_lock;
    // The reports of each account copied so far.
    std::map<CString, long> m_relayed;
};
