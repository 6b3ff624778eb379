// A row of the inbox: one message (owned), its title and time; messages to
// every user of the application are drawn on pink, others on grey.
#pragma once

#include "platform/kit/XTPReportRecord.h"

#include <memory>

class CInboxMessage;

class CMsgRecord : public CXTPReportRecord {
public:
    explicit CMsgRecord(CInboxMessage* pMessage);
    ~CMsgRecord() override;

    const CInboxMessage& GetMessage() const { return *m_pMessage; }
    void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics) override;

private:
    std::unique_ptr<CInboxMessage> m_pMessage;
};
