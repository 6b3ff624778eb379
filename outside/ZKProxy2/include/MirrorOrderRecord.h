// A conditional order as the mirror keeps it. Members are named after the
// reply attributes that fill them; the order is the proxy's contract.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/PtrArray.h"

class CMirrorOrderRecord : public CMirrorRecord {
public:
    CMirrorOrderRecord() = default;
    CMirrorOrderRecord(const CMirrorOrderRecord&) = delete;
    CMirrorOrderRecord& operator=(const CMirrorOrderRecord&) = delete;
    ~CMirrorOrderRecord() override { DeleteMirrorDetails(m_pDetails); }
    int GetIntKey1() const override { return LeadingNumber(m_strCreateDate); }
    int GetIntKey2() const override { return LeadingNumber(m_strCreateTime); }

    // Creates the detail list on the first detail; the record owns them.
    void AddDetail(CMirrorDetailRecord* pDetail) { AddMirrorDetail(m_pDetails, pDetail); }

    CString m_strDate;
    CString m_strFromDate;
    CString m_strEndDate;
    CString m_strTT;
    CString m_strStockID;
    CString m_strBS;
    CString m_strOT;
    CString m_strPriceType;
    CString m_strPrice;
    CString m_strQoriginal;
    CString m_strIOID;
    CString m_strUnused16;
    CString m_strQmatched;
    CString m_strQfail;
    CString m_strQcancel;
    CString m_strFlags;
    CString m_strCreateDate;
    CString m_strCreateTime;
    CString m_strStateFlag;
    CString m_strState;
    CString m_strStateMsg;
    CString m_strIOID2;
    CString m_strSource;
    CString m_strUnused28;
    CString m_strCode;
    CString m_strCodeMsg;
    CString m_strQcurrent;
    CString m_strQremain;
    CString m_strPayType;
    CString m_strAvgPrice;
    CString m_strUpdateDate;
    CString m_strUpdateTime;
    CString m_strTargetTime;
    CString m_strMode;
    CString m_strUnused39;
    CString m_strPromoteBroker;
    CPtrArray* m_pDetails = NULL; // CMirrorDetailRecord*
    CString m_strTTime;
    CString m_strReachType;
    CString m_strComparePrice;
    CString m_strCompareQty;
    CString m_strTQty;
    CString m_strTSec;
    CString m_strExch;
    CString m_strState2;
};
