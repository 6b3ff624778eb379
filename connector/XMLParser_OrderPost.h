// CXMLParser_OrderPost: the trade requests that post orders. They go with
// the password of levels 0 and 1, and the reply's rows are read through one
// field map, each completing the mirror record its sent row made; a reply
// without rows fails. A request that reads its reply in groups of its own
// gives no map.
#pragma once

#include "connector/XMLParser.h"

class CMirrorOrderStateRecord;

// The first fields of a single order's reply row.
#define ORDER_POST_REPLY_FIELDS { "OrderNo", 1, 1, -1 }, { "TDate", 1, 2, -1 }, { "OID", 1, 3, -1 }
// A batch's reply row opens with the row's own error.
#define ORDER_BATCH_REPLY_FIELDS                                                                                    \
    { "ErrCode", 1, 1, -1 }, { "ErrMsg", 1, 2, -1 }, { "OrderNo", 1, 4, -1 }, { "TDate", 1, 5, -1 },                \
        { "OID", 1, 6, -1 }

// How the request is sent.
enum {
    ORDER_POST_SIGNED = 1,        // with the certificate fields
    ORDER_POST_ACCOUNTS = 2,      // several accounts at once
    ORDER_POST_ROW_LIST = 4,      // the rows as a counted list
    ORDER_POST_SINGLE = ORDER_POST_SIGNED,
    ORDER_POST_BATCH = ORDER_POST_SIGNED | ORDER_POST_ACCOUNTS | ORDER_POST_ROW_LIST,
};

class CXMLParser_OrderPost : public CXMLParser {
public:
    // lpszApi: the page's name without ".aspx". pMap may be NULL where the
    // request reads its reply itself.
    CXMLParser_OrderPost(LPCTSTR lpszApi, const FieldMapEntry* pMap, int nFlags)
        : m_strApi(lpszApi), m_pMap(pMap), m_nFlags(nFlags)
    {
    }
    ~CXMLParser_OrderPost() override = default;

    CString GetPage() const override { return m_strApi + ".aspx"; }
    CString GetApiName() const override { return m_strApi; }
    BOOL WantsPassword(int nPwdLevel) const override { return nPwdLevel == 0 || nPwdLevel == 1; }
    BOOL AllowsMultiAccount() const override { return (m_nFlags & ORDER_POST_ACCOUNTS) != 0; }
    BOOL SendsRowList() const override { return (m_nFlags & ORDER_POST_ROW_LIST) != 0; }
    BOOL UsesCASign() const override { return (m_nFlags & ORDER_POST_SIGNED) != 0; }
    BOOL IsTrade() const override { return TRUE; }
    BOOL IsXmlReply() const override { return TRUE; }
    BOOL IsOrder() const override { return TRUE; }
    BOOL ParseData(pugi::xml_node result, CTradeResult* pResult) override;

protected:
    // The reply's mode ("0" when empty), success flag, code and code text
    // into the four fields from nFirst on.
    static void WriteStockOutcome(CRecordBuilder& builder, int nFirst);
    static void WriteFutureOutcome(CRecordBuilder& builder, int nFirst);
    // What an accepted change or cancellation tells its securities record:
    // the mode and update time, and for mode 1 the order as it now stands.
    static void TakeStockChange(const CRecordBuilder& builder, CMirrorOrderStateRecord& record);
    // What an accepted mode-1 row of a securities batch took off and left
    // of the order, worked out before its record changes, as a quantity
    // that does not fit refuses the whole reply; FALSE, both left empty,
    // for any other row.
    static BOOL BatchQuantities(const CRecordBuilder& builder, BOOL bAccepted, CString& reduced, CString& remain);
    // An accepted securities batch row's mode, order type, number, date and
    // id into its record.
    static void TakeBatchOrder(const CRecordBuilder& builder, CMirrorOrderStateRecord& record);

private:
    CString m_strApi;
    const FieldMapEntry* m_pMap;
    int m_nFlags;
};
