// CXMLParser_ConditionalOrder: what the requests that change the service's
// conditional orders share. They are trade requests, signed and sent with
// the password of levels 0 and 1; each row sent may become a conditional
// order record in the proxy's mirror, which the reply row of the same index
// then updates.
#pragma once

#include "connector/OrderRowRules.h"
#include "connector/RecordBuilder.h"
#include "connector/XMLParser_OrderPost.h"
#include "outside/ZKProxy2/include/CondOrderRecord.h"
#include "outside/ZKProxy2/include/MirrorOrderRecord.h"

// What the reply row of one conditional order carries: its id (F1) and
// date (F2), and the mode (an extra) that its first field shows.
#define CONDITIONAL_ORDER_REPLY { "IOID", 1, 1, -1 }, { "Date", 1, 2, -1 }, { "Mode", 1, -1, ORDER_X_MODE }

class CXMLParser_ConditionalOrder : public CXMLParser_OrderPost {
public:
    CXMLParser_ConditionalOrder(LPCTSTR lpszApi, const FieldMapEntry* pMap)
        : CXMLParser_OrderPost(lpszApi, pMap, ORDER_POST_SINGLE)
    {
    }
    ~CXMLParser_ConditionalOrder() override = default;

    // Notes where this request's records start in the mirror's list.
    BOOL BuildParams(int nPwdLevel, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CTradeResult* pResult, BOOL bNoStamp, CString& strBody) override;

protected:
    // A new record at the end of the mirror's list; NULL without a mirror.
    static CMirrorOrderRecord* AppendRecord(CTradeResult* pResult);
    // The record this request made for reply row nRow; NULL past the end
    // of the list or without a mirror.
    template <class TRecord = CMirrorOrderRecord>
    TRecord* RecordOfRow(const CRecordBuilder& builder, int nRow) const
    {
        return COrderRowRules::RecordAt<TRecord>(builder.GetResult(), m_nFirstRecord + nRow);
    }
    // The reply's Mode ("0" when empty), IOID and Date into the row's record.
    template <class TRecord = CMirrorOrderRecord>
    void TakeReply(CRecordBuilder& builder, int nRow, int nMode, int nIOID, int nDate) const
    {
        builder.SetField(nMode, COrderRowRules::ModeOrZero(builder));
        TRecord* pRecord = RecordOfRow<TRecord>(builder, nRow);
        if (pRecord != NULL)
            StoreReply(*pRecord, builder.GetField(nMode), builder.GetField(nIOID), builder.GetField(nDate));
    }

private:
    static void StoreReply(CMirrorOrderRecord& record, const CString& mode, const CString& ioid, const CString& date)
    {
        record.m_strMode = mode;
        record.m_strIOID = ioid;
        record.m_strDate = date;
    }
    static void StoreReply(CCondOrderRecord& record, const CString& mode, const CString& ioid, const CString& date)
    {
        record.SetMember(39, mode);
        record.SetMember(21, ioid);
        record.SetMember(5, date);
    }

    int m_nFirstRecord = 0;
};
