// CXMLParser: the base of every endpoint request (one class per page of the
// brokerage service). It builds the url-encoded form, reads the reply's
// Result, Error and Data elements and answers the record builder's row
// questions; endpoints differ by the virtual operations they override.
#pragma once

#include "connector/RowCallback.h"
#include "connector/RowComparator.h"
#include "outside/ZKProxy2/include/LotSizeProvider.h"
#include "outside/ZKProxy2/include/TSAccount.h"
#include "outside/ZKProxy2/include/TSBlockMap.h"
#include "outside/ZKProxy2/include/TSCertificate.h"
#include "outside/ZKProxy2/include/TSParamRows.h"
#include "platform/afx.h"

#include <pugixml.hpp>

class CBrokerCall;
class CBrokerFormBuilder;
class CTradeResult;

// The request's failure code when the form cannot be built safely.
#define XMLPARSER_ERROR_REQUEST 8000
// A cell holding the row separator would shift the columns after it.
#define XMLPARSER_TEXT_SEPARATOR_IN_CELL "A parameter cell holds the separator '|'; the request was not sent."

class CXMLParser : public IRowCallback, public IRowComparator {
public:
    CXMLParser() = default;
    CXMLParser(const CXMLParser&) = delete;
    CXMLParser& operator=(const CXMLParser&) = delete;

    BOOL OnRowBegin(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnRowFieldMissing(pugi::xml_node row, const FieldMapEntry& entry, int nContext, int nRow,
        CRecordBuilder& builder) override;
    BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) override;
    BOOL OnDetailBegin(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    BOOL OnDetailFieldMissing(pugi::xml_node detail, const FieldMapEntry& entry, int nContext, int nRow, int nDetail,
        CRecordBuilder& builder) override;
    BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) override;
    ~CXMLParser() override;

    // URL and form body. FALSE when the form cannot be built (no key for the
    // password or the check token, a cell that would break the format): the
    // result then holds the failure and nothing may be sent.
    virtual BOOL Prepare(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts,
        const TSCertificate* pCertificate, TSParamRows* pRows, CTradeResult* pResult);
    // The order-block form; FALSE as for Prepare.
    virtual BOOL PrepareBlocks(int nPwdLevel, LPCTSTR lpszServer, const TSAccountList* pAccounts, TSParamRows* pRows,
        TSBlockMap* pBlocks, CTradeResult* pResult);
    virtual BOOL ParseHeader(LPCTSTR lpszReply);
    virtual BOOL ParseBody(CTradeResult* pResult);
    virtual CString GetPage() const;
    virtual CString GetApiName() const;
    // The form text into strBody; FALSE as for Prepare.
    virtual BOOL BuildParams(int nPwdLevel, const TSAccountList* pAccounts, const TSCertificate* pCertificate,
        TSParamRows* pRows, CTradeResult* pResult, BOOL bNoStamp, CString& strBody);
    virtual BOOL WantsPassword(int nPwdLevel) const;
    virtual BOOL AllowsMultiAccount() const;
    virtual BOOL SendsRowList() const;
    virtual BOOL UsesCASign() const;
    virtual BOOL GetEncodeFlag() const;
    virtual BOOL IsTrade() const;
    virtual BOOL IsReplyLogged() const;
    // Why no brokerage would take the row; empty when it may be sent.
    // Every row is asked before the first is converted.
    virtual CString RefuseRow(const CStringArray& row) const;
    // Rewrites the row in place before it is sent.
    virtual void ConvertRow(CStringArray& row, const TSAccountList* pAccounts, CTradeResult* pResult);
    virtual void ResetReply();
    virtual BOOL IsXmlReply() const;
    virtual BOOL ParseReply(LPCTSTR lpszReply, CTradeResult* pResult);
    virtual BOOL ParseData(pugi::xml_node result, CTradeResult* pResult);
    // An order's reply must carry its result: one without the Result root
    // fails, where a query's reply simply adds nothing.
    virtual BOOL IsOrder() const;
    int CompareRows(const int* pContext, pugi::xml_node first, pugi::xml_node second) override;

    // Used by the trading-system object.
    BOOL SetRowExtras(CStringArray* pExtras);
    void SetLists(const CStringArray& listA, const CStringArray& listB, LPCTSTR lpszTextC);
    void SetRequestTag(LPCTSTR lpszTag) { m_strRequestTag = lpszTag != NULL ? lpszTag : ""; }
    void SetBlockMode(LPCTSTR lpszMode) { m_strBlockMode = lpszMode != NULL ? lpszMode : ""; }
    void SetLotSizeProvider(ILotSizeProvider* pProvider) { m_pLotSizeProvider = pProvider; }
    const CString& GetURL() const { return m_strURL; }
    const CString& GetBody() const { return m_strBody; }
    // The form as the request log shows it, its secrets masked.
    virtual CString GetLoggedBody() const;
    BOOL HandleReply(CBrokerCall* pCall, CTradeResult* pResult);
    BOOL WantsReplyLogged(int nLogLevel) const;

    // The enciphered password (u4), and the time stamp (t0) with its check
    // token (t1) over the u0 text; FALSE without the provider or the keys.
    static BOOL EncipherPassword(LPCTSTR lpszPassword, CString& strOut);
    static BOOL MakeTimeStamp(LPCTSTR lpszAccounts, CString& strStamp, CString& strToken);

    // Used by the endpoints.
    BOOL SelectRow(int nIndex);
    // nIndex -1: the selected row's extra; NULL outside the list.
    const CString* GetRowExtra(int nIndex) const;
    void SetError(CTradeResult* pResult, int nCode, LPCTSTR lpszText);
    void SetErrorId(CTradeResult* pResult, int nCode, UINT nStringId);
    void ReportError(CTradeResult* pResult, int nCode);
    CString GetServiceName() const;
    int GetLotSize(LPCTSTR lpszSymbol, int* pFound) const;
    CString SplitLots(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR d, LPCTSTR e, LPCTSTR f, LPCTSTR lpszSymbol,
        BOOL bOdd) const;
    static CString SideToCode(LPCTSTR lpszText);
    static CString CodeToSide(LPCTSTR lpszText);
    static CString PriceTypeToCode(LPCTSTR lpszText);
    static CString CodeToPriceType(LPCTSTR lpszText);
    static CString CondCodeToText(LPCTSTR lpszText) { return CodeToPriceType(lpszText); }
    // 0 (also a cell without digits) "S", 1 "F", any other value empty.
    static CString MarketCodeToText(LPCTSTR lpszText) { return KindToLetter(lpszText); }
    static CString KindToLetter(LPCTSTR lpszText);
    static CString HighStateFlag(LPCTSTR lpszText);
    static CString UnlistedStateFlag(LPCTSTR lpszText);
    // Quantities are read and computed in 64 bits. One that does not fit the
    // int of its field throws std::out_of_range, which refuses the reply's
    // data (E004) rather than report a wrapped quantity.
    static int ReadQuantity(LPCTSTR lpszText);
    static CString QuantityText(long long nQuantity);
    static CString Difference(LPCTSTR a, LPCTSTR b);
    static CString QtyByStateA(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR lpszState);
    static CString QtyByStateB(LPCTSTR a, LPCTSTR b, LPCTSTR lpszState);
    static CString SumMinus(LPCTSTR a, LPCTSTR b, LPCTSTR c);
    static CString Product(LPCTSTR a, LPCTSTR b);
    static CString YesMask2(LPCTSTR a, LPCTSTR b);
    static CString YesMask3(LPCTSTR a, LPCTSTR b, LPCTSTR c);
    static CString YesMask4(LPCTSTR a, LPCTSTR b, LPCTSTR c, LPCTSTR d);
    static BOOL CheckStateCode(CString& text);
    static BOOL SplitDateTime(LPCTSTR lpszText, CString& strDate, CString& strTime);
    static BOOL SplitDateTimeMs(LPCTSTR lpszText, CString& strDate, CString& strTime);
    BOOL ReadResultError(pugi::xml_node root);
    static BOOL ReadErrorAttributes(pugi::xml_node node, CString& strCode, CString& strMessage);
    BOOL ReadServerTime(pugi::xml_node node);
    BOOL ReadResetTime(pugi::xml_node node);

protected:
    // Adds the account fields of BuildParams step 2; FALSE when a key is
    // missing.
    BOOL AddAccounts(CBrokerFormBuilder& form, int nPwdLevel, const TSAccountList* pAccounts, BOOL bStamp) const;
    // Fails the request with a clear text before anything is sent.
    void FailRequest(CTradeResult* pResult, LPCTSTR lpszText) const;
    // FALSE, with the request failed, when RefuseRow refuses one of the rows.
    BOOL CheckRows(const TSParamRows* pRows, INT_PTR nCount, CTradeResult* pResult) const;
    void FailRequestId(CTradeResult* pResult, UINT nStringId) const;

    CString m_strErrCode;
    CString m_strErrMsg;
    CString m_strReplyText3;
    CString m_strServerTime;
    CString m_strResetFirst;
    CString m_strResetSecond;
    CString m_strURL;
    CString m_strBody;
    int m_nSpare = 0;
    CString m_strRequestTag;
    CString m_strBlockMode;
    CStringArray* m_pRowExtras = NULL;
    int m_nSelectedRow = -1;
    CStringArray m_listA;
    CStringArray m_listB;
    CString m_strTextC;
    ILotSizeProvider* m_pLotSizeProvider = NULL;
};
