// An alert message of the quote server as the quote pane reads it: a JSON
// object, "RecordType" for kind 2 and "Result" for kind 3; any other kind
// is a holder of the text alone.
#pragma once

#include "platform/afx.h"

#include <memory>

class CAlertMsg {
public:
    CAlertMsg(int nKind, const CString& strText) : m_nKind(nKind), m_strText(strText) {}

    int GetKind() const { return m_nKind; }
    const CString& GetText() const { return m_strText; }
    // Kind 2: the type of record the message carries; -1 when unread.
    int GetRecordType() const { return m_nRecordType; }
    // Kind 3: the result the server reports; -1 when unread.
    int GetResult() const { return m_nResult; }

private:
    friend std::unique_ptr<CAlertMsg> ParseAlertMsg(CString strText, int nKind);

    int m_nKind;
    CString m_strText;
    int m_nRecordType = -1;
    int m_nResult = -1;
};

// Never NULL: a text that is no JSON object leaves the values unread.
std::unique_ptr<CAlertMsg> ParseAlertMsg(CString strText, int nKind);
