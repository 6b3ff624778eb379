// CViewErrMsgBox: why an order failed, its error code and message. Given the
// texts it shows them; given the order it asks the trading server.
#pragma once

#include "outside/ZKProxy2/TSRequest.h"
#include "platform/mfc.h"

class COrder;
class ITSObject;

#define IDD_VIEW_ERRMSGBOX 25160

class CViewErrMsgBox : public CDialog {
public:
    CViewErrMsgBox(CString strServiceId, COrder* pOrder, CWnd* pParent);
    CViewErrMsgBox(CString strServiceId, CString strMessage, CString strCode, CWnd* pParent);

    // Runs the box for an order: with its texts when it carries both its
    // reply code and message, else asking the server.
    static void ShowForOrder(const CString& strServiceId, const COrder& order, CWnd* pParent);
    // The code and message lines as the box shows them.
    static CString FormatPair(const CString& strCode, const CString& strMessage);
    CString GetShownText() const { return m_strShown; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString LookUpMixed() const;
    CString LookUpFutures() const;
    CString Failure(int nStep, LPCTSTR lpszStep, LPCTSTR lpszWord) const;
    // The order's account set on the request, then the answer; on a failure
    // strFailure is the text to show.
    BOOL Send(ITSObject* pObject, ITSRequest* pRequest, CTSPtr<ITSResult>& pResult, CString& strFailure) const;
    void FitToText(const CString& strText);

    COrder* m_pOrder;
    CString m_strServiceId;
    CStatic m_wndText;
    CString m_strMessage;
    CString m_strCode;
    CString m_strShown;
};
