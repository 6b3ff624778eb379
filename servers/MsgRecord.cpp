/*
 * Builds a report row of two cells from one inbox message and colours it by the message's IDType.
 */
#include "servers/MsgRecord.h"

#include "platform/kit/XTPReportRecordItemText.h"
#include "servers/InboxMessage.h"
#include "servers/MsgRecordItemDate.h"

namespace {
const COLORREF kAppWideBack = RGB(255, 192, 225);
const COLORREF kOtherBack = RGB(225, 225, 225);
} // namespace

// pMessage must not be null: both cells are filled from it at once.
CMsgRecord::CMsgRecord(CInboxMessage* pMessage) : m_pMessage(pMessage)
{
    AddItem(new CXTPReportRecordItemText(m_pMessage->m_strTitle));
    AddItem(new CMsgRecordItemDate(m_pMessage->m_time));
}

// Defined here because unique_ptr needs the complete CInboxMessage to delete it.
CMsgRecord::~CMsgRecord() = default;

void CMsgRecord::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    CXTPReportRecord::GetItemMetrics(pDrawArgs, pItemMetrics);
    pItemMetrics->clrBackground = m_pMessage->m_strIDType == "1" ? kAppWideBack : kOtherBack;
}
