// CXMLParser_efWithdrawRequest: what the withdrawal application and its
// cancellation share. Money leaves the account, so they go as trade
// requests: to the trade address, signed, with the password at levels 0
// and 1, and a cell holding the row separator is refused before anything
// is sent. The service's own outcome comes back in F0 (Code) and F1 (Msg).
#pragma once

#include "connector/XMLParser_RecordQuery.h"

class CXMLParser_efWithdrawRequest : public CXMLParser_RecordQuery {
public:
    CXMLParser_efWithdrawRequest();
    ~CXMLParser_efWithdrawRequest() override = default;

    BOOL WantsPassword(int nPwdLevel) const override { return nPwdLevel == 0 || nPwdLevel == 1; }
    BOOL UsesCASign() const override { return TRUE; }
    BOOL IsTrade() const override { return TRUE; }
    BOOL IsOrder() const override { return TRUE; }
    CString RefuseRow(const CStringArray& row) const override;
};
