// One order with its current state, as the order requests and the order
// queries leave it in the mirror. Members follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/PtrArray.h"

#include <cstdlib>

class CMirrorOrderStateRecord : public CMirrorRecord {
public:
    CMirrorOrderStateRecord() = default;
    CMirrorOrderStateRecord(const CMirrorOrderStateRecord&) = delete;
    CMirrorOrderStateRecord& operator=(const CMirrorOrderStateRecord&) = delete;
    ~CMirrorOrderStateRecord() override { DeleteMirrorDetails(m_pDetails); }
    int GetIntKey1() const override { return LeadingNumber(m_strCreateDate); }
    int GetIntKey2() const override { return LeadingNumber(m_strCreateTime); }
    int GetIntKey3() const override { return LeadingNumber(m_strUpdateDate); }
    int GetIntKey4() const override { return LeadingNumber(m_strUpdateTime); }
    double GetFloatKey1() const override { return std::strtod(m_strCreateTimeMs.GetString(), NULL); }
    double GetFloatKey2() const override { return std::strtod(m_strUpdateTimeMs.GetString(), NULL); }
    int GetNumber() const override { return 1; }
    int GetKeys(CStringArray& keys) const override
    {
        keys.RemoveAll();
        if (!m_strOrderNo.IsEmpty())
            keys.Add(Key(m_strOrderNo));
        if (!m_strOID.IsEmpty())
            keys.Add(Key(m_strOID));
        return keys.IsEmpty() ? 0 : 1;
    }

    // Creates the detail list on the first detail; the record owns them.
    void AddDetail(CMirrorDetailRecord* pDetail) { AddMirrorDetail(m_pDetails, pDetail); }

    // m_strAccount (1), m_strText2 as ErrCode (2), m_strText3 as ErrMsg (3)
    // and m_strKind (4) come from the base.
    CString m_strTDate;
    CString m_strTT;
    CString m_strStockID;
    CString m_strSide;
    CString m_strOT;
    CString m_strPriceType;
    CString m_strPrice;
    CString m_strQoriginal;
    CString m_strOrderNo;
    CString m_strPreOrder;
    CString m_strQmatched;
    CString m_strQreduced;
    CString m_strFlags;
    CString m_strCreateDate;
    CString m_strCreateTime;
    CString m_strStateFlag;
    CString m_strState;
    CString m_strStateMsg;
    CString m_strOID;
    CString m_strROID;
    CString m_strSource;
    CString m_strCID;
    CString m_strCode;
    CString m_strCodeMsg;
    CString m_strQcurrent;
    CString m_strQremain;
    CString m_strPayType;
    CString m_strAvgPrice;
    CString m_strUpdateDate;
    CString m_strUpdateTime;
    CString m_strMode;
    CString m_strUnused36;
    CString m_strPromoteBroker;
    CString m_strAmt;
    CString m_strConfirmDate;
    CString m_strConfirmTime;
    CPtrArray* m_pDetails = NULL; // CMirrorDetailRecord*
    void* m_pLink = NULL;
    CString m_strCond;
    CString m_strCreateTimeMs;
    CString m_strUpdateTimeMs;
    CString m_strConfirmTimeMs;

    CString& ErrCode() { return m_strText2; }
    CString& ErrMsg() { return m_strText3; }

private:
    CString Key(const CString& order) const
    {
        CString key;
        key.Format("%s_%s_%s_%s_%s", m_strAccount.GetString(), m_strTT.GetString(), m_strStockID.GetString(),
            order.GetString(), m_strTDate.GetString());
        return key;
    }
};
