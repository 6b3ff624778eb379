// CZKTSResult: the answer to one request: read from the connector's result
// XML (Big5) into UTF-8, or set by the trading server's own answer, with the
// typed answer of a login, password change or trade-date request attached.
#pragma once

#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSResultChangePwd.h"
#include "outside/ZKProxy2/TSResultLogin.h"
#include "outside/ZKProxy2/TSResultTDate.h"

#include <vector>

class CZKTSResult : public CTSRefCounted<ITSResult> {
public:
    CZKTSResult(int nKind, int nSubKind);

    // Reads the connector's result XML; a text that is no result XML gives
    // ZKP_ERROR_TRANSPORT.
    void ReadXml(const CString& strBig5Xml);
    void SetOutcome(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorText);
    // The Info text of the trading server's own answer (UTF-8).
    void SetData(const CString& strInfoXml) { m_strData = strInfoXml; }
    void SetLogin(ITSResultLogin* pLogin) { m_login = pLogin; }
    void SetChangePwd(ITSResultChangePwd* pChangePwd) { m_changePwd = pChangePwd; }
    ITSResultLogin* GetLogin() const { return m_login.Get(); }
    ITSResultChangePwd* GetChangePwd() const { return m_changePwd.Get(); }
    void SetTDate(ITSResultTDate* pTDate) { m_tdate = pTDate; }
    ITSResultTDate* GetTDate() const { return m_tdate.Get(); }

    void GetKind(int* pnKind, int* pnSubKind) override;
    int GetResultCode() override { return m_nCode; }
    CString GetErrorCode() override { return m_strErrorCode; }
    CString GetErrorText() override { return m_strErrorText; }
    CString GetTime() override { return m_strTime; }
    CString GetData() override { return m_strData; }
    // In UTF-8, converted when asked: few answers are saved.
    CString GetRawText() override;
    int GetRecordCount() override { return static_cast<int>(m_records.size()); }
    BOOL GetRecord(int nIndex, CStringArray& fields) override;

private:
    int m_nKind;
    int m_nSubKind;
    int m_nCode = 0;
    CString m_strErrorCode;
    CString m_strErrorText;
    CString m_strTime;
    CString m_strData;
    CString m_strRawBig5;
    std::vector<std::vector<CString>> m_records;
    CTSPtr<ITSResultLogin> m_login;
    CTSPtr<ITSResultChangePwd> m_changePwd;
    CTSPtr<ITSResultTDate> m_tdate;
};
