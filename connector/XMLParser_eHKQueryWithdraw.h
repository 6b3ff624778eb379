// CXMLParser_eHKQueryWithdraw: today's withdrawal applications of a Hong Kong securities
// account from "eHKQueryWithdraw.aspx", asked of the trade address.
#pragma once

#include "connector/XMLParser_RecordQuery.h"

// F0 to F6 of both withdrawal lists.
#define HK_WITHDRAWAL_LIST_FIELDS                                                                                   \
    { "AID", 1, 0, -1 }, { "OID", 1, 1, -1 }, { "FuncID", 1, 2, -1 }, { "TDate", 1, 3, -1 }, { "TTime", 1, 4, -1 }, \
        { "Currency", 1, 5, -1 }, { "Amount", 1, 6, -1 }

class CXMLParser_eHKQueryWithdraw : public CXMLParser_RecordQuery {
public:
    CXMLParser_eHKQueryWithdraw();
    ~CXMLParser_eHKQueryWithdraw() override = default;

    CString GetPage() const override;
    BOOL IsTrade() const override { return TRUE; }
};
