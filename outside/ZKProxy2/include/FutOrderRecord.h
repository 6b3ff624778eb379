// One futures or options order as the futures order requests and queries
// leave it in the mirror. Members follow the proxy's contract order.
#pragma once

#include "outside/ZKProxy2/include/MirrorDetailRecord.h"
#include "outside/ZKProxy2/include/MirrorRecord.h"

#include "platform/core/PtrArray.h"

class CFutOrderRecord : public CMirrorRecord {
public:
    CFutOrderRecord() = default;
    CFutOrderRecord(const CFutOrderRecord&) = delete;
    CFutOrderRecord& operator=(const CFutOrderRecord&) = delete;
    ~CFutOrderRecord() override { DeleteMirrorDetails(m_pDetails); }
    int GetIntKey1() const override { return LeadingNumber(m_strCreateDate); }
    int GetIntKey2() const override { return LeadingNumber(m_strCreateTime); }
    int GetIntKey3() const override { return LeadingNumber(m_strUpdateDate); }
    int GetIntKey4() const override { return LeadingNumber(m_strUpdateTime); }
    int GetKeys(CStringArray& keys) const override
    {
        keys.RemoveAll();
        if (!m_strOrderNo.IsEmpty())
            keys.Add(Key(m_strOrderNo));
        if (!m_strOID.IsEmpty())
            keys.Add(Key(m_strOID));
        return keys.IsEmpty() ? 0 : 1;
    }
    int GetCacheKeys(CStringArray& keys) const { return GetKeys(keys); }

    // Creates the detail list on the first detail; the record owns them.
    void AddDetail(CMirrorDetailRecord* pDetail) { AddMirrorDetail(m_pDetails, pDetail); }

    // m_strAccount (1), m_strText2 as ErrCode (2), m_strText3 as ErrMsg (3)
    // and m_strKind as the queries' section number (4) come from the base.
    CString m_strTDate;
    CString m_strProductType;
    CString m_strCommID;
    CString m_strCommName;
    CString m_strSide;
    CString m_strPriceType;
    CString m_strPrice;
    CString m_strQoriginal;
    CString m_strOffset;
    CString m_strCond;
    CString m_strCommID2;
    CString m_strCommName2;
    CString m_strSide2;
    CString m_strOrderType;
    CString m_strOrderNo;
    CString m_strQmatched;
    CString m_strQreduced;
    CString m_strFlags;
    CString m_strCreateDate;
    CString m_strCreateTime;
    CString m_strStateFlag;
    CString m_strState;
    CString m_strStateMsg;
    CString m_strOID;
    CString m_strUnused29;
    CString m_strSource;
    CString m_strCID;
    CString m_strQcurrent;
    CString m_strQremain;
    CString m_strAvgPrice;
    CString m_strUpdateDate;
    CString m_strUpdateTime;
    CString m_strMode;
    CString m_strUnused38;
    CString m_strCode;
    CString m_strCodeMsg;
    CString m_strAmount;
    CString m_strConfirmDate;
    CString m_strConfirmTime;
    int m_nReserved = 0;
    CString m_strUnused45;
    CString m_strUnused46;
    CString m_strUnused47;
    CString m_strKeyTail;
    CPtrArray* m_pDetails = NULL; // CMirrorDetailRecord*

    CString& ErrCode() { return m_strText2; }
    CString& ErrMsg() { return m_strText3; }

private:
    CString Key(const CString& order) const
    {
        CString key;
        key.Format("%s_%s_%s_%s_%s_%s_%s", m_strAccount.GetString(), m_strProductType.GetString(),
            m_strCommID.GetString(), m_strCommID2.GetString(), order.GetString(), m_strTDate.GetString(),
            m_strKeyTail.GetString());
        return key;
    }
};
