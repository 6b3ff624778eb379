/*
 * Holds the details of one message channel and keeps its state number and connected flag in step.
 * The constructor passes -1 to SetState, so a channel starts at state 0 and not connected, through
 * the same path as a later reset.
 */
#include "servers/MsgConn.h"

CMsgConn::CMsgConn(LPCTSTR pszName, LPCTSTR pszTSID, LPCTSTR pszAddress, int nPort, LPCTSTR pszServerName,
    int nAccKind, int nDataMode, LPCTSTR pszWebAddress)
    : m_strTSID(pszTSID)
    , m_strName(pszName)
    , m_strAddress(pszAddress)
    , m_nPort(nPort)
    , m_strServerName(pszServerName)
    , m_nAccKind(nAccKind)
    , m_nDataMode(nDataMode)
    , m_bConnected(FALSE)
    , m_nState(0)
    , m_strWebAddress(pszWebAddress)
{
    SetState(-1);
}

void CMsgConn::SetState(int nState)
{
    if (nState < 0) {
        m_nState = 0;
        m_bConnected = FALSE;
        return;
    }
    m_nState = nState;
    if (nState == 100 || nState == 101)
        m_bConnected = TRUE;
    else if (nState >= 200 && nState <= 202)
        m_bConnected = FALSE;
}
