// CZKTSResultCASignCheck: a sign check's state and message, read from the
// Data element of the answer's Info.
#pragma once

#include "outside/ZKProxy2/TSResultCASignCheck.h"

class CZKTSResultCASignCheck : public CTSRefCounted<ITSResultCASignCheck> {
public:
    // FALSE when the Info text holds no Data element.
    BOOL Read(const CString& strInfoXml);

    int GetState() override { return m_nState; }
    CString GetMessage() override { return m_strMessage; }

private:
    int m_nState = 0;
    CString m_strMessage;
};
