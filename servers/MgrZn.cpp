#include "servers/MgrZn.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <cstdlib>

namespace {
// The next comma-separated item from nPos on; FALSE past the end.
BOOL NextItem(const CString& strList, int& nPos, CString& strItem)
{
    if (nPos > strList.GetLength())
        return FALSE;
    int nComma = strList.Find(',', nPos);
    if (nComma < 0)
        nComma = strList.GetLength();
    strItem = strList.Mid(nPos, nComma - nPos);
    nPos = nComma + 1;
    return TRUE;
}
}

CMgrZn::CMgrZn() : CMgrBase("MgrZN"), m_nRTVersion(0), m_nDetectTime(30), m_bRTConnected(FALSE)
{
    m_pData = std::calloc(1, MUS_ZNS_RECORD_SIZE);
}

void CMgrZn::SetLangCode(LPCTSTR lpszCode)
{
    m_strLangCode = lpszCode != NULL ? lpszCode : "";
    if (m_strLangCode.IsEmpty())
        m_strLangCode = "TW";
    m_strLangCode.MakeUpper();
}

BOOL CMgrZn::SetPullFreq(CString strExch, CString strFreq)
{
    if (strExch.IsEmpty() || strFreq.IsEmpty())
        return FALSE;
    int nExchPos = 0;
    int nFreqPos = 0;
    CString strOneExch;
    CString strOneFreq;
    while (NextItem(strExch, nExchPos, strOneExch) && NextItem(strFreq, nFreqPos, strOneFreq)) {
        int nExch = std::atoi(strOneExch);
        int nFreq = std::atoi(strOneFreq);
        if (nExch > 0 && nFreq >= 0)
            ZNSetPullFreq(nExch, nFreq);
    }
    return TRUE;
}
