/*
 * Answers questions about the server groups from the login session's items, read afresh on each
 * call. The current group is one item; the others come from a comma-separated list item from which
 * the current one is taken out. A change of group is passed on to the manager.
 */
#include "servers/ServerGroupChangeSvcImpl.h"

#include "base/TextUtil.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"

namespace {
const CMULog s_log;
const int kItemChars = 128;
const int kListChars = 1024;

// The buffer is emptied before the call and again when it fails, so a missing item reads as an
// empty string.
CString LoginItem(int nItem, int nSize)
{
    CString strText;
    char* pBuffer = strText.GetBufferSetLength(nSize);
    pBuffer[0] = '\0';
    if (!MUSGetLoginInfo(nItem, pBuffer, nSize - 1))
        pBuffer[0] = '\0';
    // The call is told of one byte less than the buffer holds; the last byte is set to zero so
    // that ReleaseBuffer finds an end.
    pBuffer[nSize - 1] = '\0';
    strText.ReleaseBuffer();
    return strText;
}

std::vector<CString> OthersOf(int nItem, const CString& strCurrent)
{
    CStringArray pieces;
    SplitString(LoginItem(nItem, kListChars), pieces, ',');
    std::vector<CString> others;
    BOOL bCurrentDropped = FALSE;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        // Only the first match is dropped: with "A" current, the list "A,B,A" gives "B" and "A",
        // so another group of the same name stays listed.
        if (!bCurrentDropped && pieces[i] == strCurrent) {
            bCurrentDropped = TRUE;
            continue;
        }
        others.push_back(pieces[i]);
    }
    return others;
}
}

CString CServerGroupChangeSvcImpl::CurrentServerGroupID()
{
    CString strID = LoginItem(LIF_GROUPID, kItemChars);
    s_log(MULOG_LEVEL_TRACE).Write("CServerGroupChangeSvcImpl::CurrentServerGroupID(): %s", (LPCTSTR)strID);
    return strID;
}

CString CServerGroupChangeSvcImpl::CurrentServerGroupName()
{
    CString strName = LoginItem(LIF_GROUPNAME, kItemChars);
    s_log(MULOG_LEVEL_TRACE).Write("CServerGroupChangeSvcImpl::CurrentServerGroupName(): %s", (LPCTSTR)strName);
    return strName;
}

std::vector<CString> CServerGroupChangeSvcImpl::OtherServerGroupIDs()
{
    return OthersOf(LIF_GROUPOTHERS, CurrentServerGroupID());
}

std::vector<CString> CServerGroupChangeSvcImpl::OtherServerGroupNames()
{
    return OthersOf(LIF_GROUPOTHERNAMES, CurrentServerGroupName());
}

BOOL CServerGroupChangeSvcImpl::HandleChangeServerGroup(const CString& strGroupID)
{
    CMgrZn* pMgr = GetMgrZn();
    if (pMgr == NULL)
        return FALSE;
    s_log(MULOG_LEVEL_TRACE).Write("CServerGroupChangeSvcImpl::HandleChangeServerGroup()");
    pMgr->SwapServerGroup(FALSE, strGroupID);
    // TRUE says that the request was handed over, not that the group has changed.
    return TRUE;
}
