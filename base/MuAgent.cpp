/*
 * The base agent knows no host, so a destroy notice for whichever window marks it detached, and
 * nothing here clears the mark.
 */
#include "base/MuAgent.h"

IMPLEMENT_DYNCREATE(CMuAgent, CObject)

int CMuAgent::GetKind()
{
    return 0;
}

BOOL CMuAgent::Unregister()
{
    return FALSE;
}

BOOL CMuAgent::OnHostDestroyed(CWnd* /*pHost*/, BOOL /*bDestroyed*/)
{
    m_bDetached = 1;
    return TRUE;
}
