// A strategy alert of the quote server: a kind and a text, made into a
// message of the class the kind asks for. The text is read only when the
// message is asked for its data.
#pragma once

#include "platform/afx.h"

#include <memory>

class CStrategyAlertRec;

// What a message read from its text: its type and, for a sensor alert, the alert.
struct CStrategyAlertData {
    int m_nType = 0;
    std::shared_ptr<CStrategyAlertRec> m_pItem;
};

class CStrategyAlertMsg {
public:
    explicit CStrategyAlertMsg(const CString& strText) : m_strText(strText) {}
    virtual ~CStrategyAlertMsg() = default;
    CStrategyAlertMsg(const CStrategyAlertMsg&) = delete;
    CStrategyAlertMsg& operator=(const CStrategyAlertMsg&) = delete;

    // Empty for a text this message cannot read.
    virtual std::shared_ptr<CStrategyAlertData> GetData() { return nullptr; }
    virtual BOOL Parse() { return FALSE; }
    // The signal data's name for GetData.
    std::shared_ptr<CStrategyAlertData> GetResult() { return GetData(); }
    const CString& GetText() const { return m_strText; }

protected:
    CString m_strText;
};

// Kind 2 a strategy-store message, kind 3 a market message, any other the plain one.
std::shared_ptr<CStrategyAlertMsg> CreateStrategyAlertMsg(const CString& strText, int nKind);

// The signal data's names for the message and its factory.
using CStoreMsgParser = CStrategyAlertMsg;

inline std::shared_ptr<CStoreMsgParser> CreateStoreMsgParser(const CString& strText, int nKind)
{
    return CreateStrategyAlertMsg(strText, nKind);
}
