// A page of the brokerage, asked for an account over the trade service's
// address, as the query server's table sources read them.
#pragma once

#include "platform/core/String.h"

#include <string>

// "&t0=<stamp>&t1=<token>": the token the connector makes over the account
// with the salt of Config/tsKOR.keys, stamped in the market's local time by
// the process's clock; empty without the salt.
std::string VEXBrokerTokenFields(const std::string& account);
// The trade service's address from Config/SimBroker.xml; empty without it.
std::string VEXBrokerServiceAddress();
// The answer of strPage ("efPosition.aspx") at strAddress
// ("http://host:port/ts/") to the account (u0), its token (t0, t1, made
// with the salt of Config/tsKOR.keys as the connector makes it) and
// strFields (each "&name=value"); FALSE when it cannot be reached or does
// not answer 200.
BOOL VEXAskBrokerPage(const std::string& strAddress, const char* pszPage, const CString& strAccount,
    const std::string& strFields, std::string* pAnswer);
