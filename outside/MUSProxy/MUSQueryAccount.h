// What the query server and its reports ask of the login server: whether an
// account is one that a logged-in trade service announced, and which other
// accounts the same person holds there.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"
#include "platform/core/Types.h"

// TRUE when a service of status 1 lists an account of that trade id.
BOOL MUSIsAnnouncedAccount(LPCSTR pszTradeID);
// Every account the services of status 1 list, each once, in their order.
void MUSCopyAnnouncedAccounts(CStringArray* pAccounts);

// The account of type nType (MUS_ACC_*) that the identity behind the
// announced account pszTradeID holds on the same service: pszTradeID itself
// when it is of that type. FALSE when there is none; an account announced
// without an identity has no other.
BOOL MUSFindAccountOfType(LPCSTR pszTradeID, int nType, CString& strAccount);
// TRUE when one service announced both accounts for one identity.
BOOL MUSIsSameIdentity(LPCSTR pszTradeID, LPCSTR pszOther);
