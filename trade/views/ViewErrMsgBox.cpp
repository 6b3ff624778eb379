#include "trade/views/ViewErrMsgBox.h"

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/TradeXmlInfo.h"

#include <algorithm>

namespace {
const int IDC_ERR_TEXT = 1121;
const UINT IDS_CODE_LABEL = 37438;
const UINT IDS_MESSAGE_LABEL = 37439;
const UINT IDS_LOOKUP_FAILED = 62510;
const char kAccountKind = '5';
const int kMargin = 14;

BOOL IsFutOptDeal(int nDeal)
{
    return nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
}
}

CViewErrMsgBox::CViewErrMsgBox(CString strServiceId, COrder* pOrder, CWnd* pParent)
    : CDialog(IDD_VIEW_ERRMSGBOX, pParent), m_pOrder(pOrder), m_strServiceId(std::move(strServiceId))
{
}

CViewErrMsgBox::CViewErrMsgBox(CString strServiceId, CString strMessage, CString strCode, CWnd* pParent)
    : CDialog(IDD_VIEW_ERRMSGBOX, pParent), m_pOrder(NULL), m_strServiceId(std::move(strServiceId)),
      m_strMessage(std::move(strMessage)), m_strCode(std::move(strCode))
{
}

void CViewErrMsgBox::ShowForOrder(const CString& strServiceId, const COrder& order, CWnd* pParent)
{
    CString strCode;
    if (order.GetReplyCode() != 0)
        strCode.Format("%d", order.GetReplyCode());
    const CString strMessage = order.GetReplyText().IsEmpty() ? order.m_strMessage : order.GetReplyText();
    if (strCode.IsEmpty() || strMessage.IsEmpty()) {
        COrder lookedUp(order);
        CViewErrMsgBox box(strServiceId, &lookedUp, pParent);
        box.DoModal();
        return;
    }
    CViewErrMsgBox box(strServiceId, strMessage, strCode, pParent);
    box.DoModal();
}

CString CViewErrMsgBox::FormatPair(const CString& strCode, const CString& strMessage)
{
    CString strText;
    strText.Format("%s:%s\r\n%s:%s", CStrUtil::LoadResourceString(IDS_CODE_LABEL).GetString(), strCode.GetString(),
        CStrUtil::LoadResourceString(IDS_MESSAGE_LABEL).GetString(), strMessage.GetString());
    return strText;
}

void CViewErrMsgBox::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ERR_TEXT, m_wndText);
}

BOOL CViewErrMsgBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_pOrder == NULL)
        m_strShown = FormatPair(m_strCode, m_strMessage);
    else
        m_strShown = IsFutOptDeal(m_pOrder->m_nDeal) ? LookUpFutures() : LookUpMixed();
    FitToText(m_strShown);
    m_wndText.SetWindowText(m_strShown);
    return TRUE;
}

CString CViewErrMsgBox::Failure(int nStep, LPCTSTR lpszStep, LPCTSTR lpszWord) const
{
    CMuLogMgr::WriteLog("CViewErrMsgBox", lpszStep, lpszWord);
    CString strText;
    strText.Format(CStrUtil::LoadResourceString(IDS_LOOKUP_FAILED).GetString(), nStep);
    return strText;
}

BOOL CViewErrMsgBox::Send(ITSObject* pObject, ITSRequest* pRequest, CTSPtr<ITSResult>& pResult, CString& strFailure) const
{
    ZKP_ACCOUNT_INFO account {};
    if (!DealMgr()->BuildRequestAccInfo(pObject, &account, m_pOrder->GetAccount(), m_pOrder->m_strAccountText3, kAccountKind)
        || pRequest->SetAccountInfo(&account) < 0)
        strFailure = Failure(3, "SetAccountInfo", "FAIL");
    else if (!DealMgr()->HandleRequest(pRequest, &pResult, 0, 1) || !pResult)
        strFailure = Failure(4, "HandleRequest", "FAIL");
    else if (pResult->GetResultCode() != 0)
        strFailure = Failure(5, "HandleRequest", "GetResultCode != 0");
    else
        return TRUE;
    return FALSE;
}

CString CViewErrMsgBox::LookUpMixed() const
{
    CTSPtr<ITSObject> pObject = DealMgr()->GetTSObject(m_strServiceId);
    if (!pObject)
        return Failure(1, "GetTSObject", "ITSObject");
    CTSPtr<ITSParam> pParam;
    if (ZKPCreateTSParam(&pParam) == 0 || !pParam)
        return Failure(6, "GetTSObject", "ZKPCreateTSParam");
    pParam->SetCount(5);
    pParam->SetInt(0, m_pOrder->m_nDeal == 5 ? 1 : 0);
    pParam->SetInt(1, (m_pOrder->m_dwFlags & 2) != 0 ? 1 : 0);
    pParam->SetInt(2, 0);
    if (m_pOrder->GetOrderNo().IsEmpty())
        return Failure(6, "Param4", "FAIL");
    const CTime date(m_pOrder->m_tOrderDate > 0 ? m_pOrder->m_tOrderDate : m_pOrder->m_tOrderTime);
    CString strKey;
    strKey.Format("%d,%s-%d", 1, m_pOrder->GetOrderNo().GetString(),
        date.GetYear() * 10000 + date.GetMonth() * 100 + date.GetDay());
    pParam->SetString(3, strKey);
    pParam->SetInt(4, 0);
    CTSPtr<ITSRequest> pRequest;
    if (ZKPRequest_MIXQueryData(pObject.Get(), &pRequest, "eQueryAll", pParam.Get()) == 0 || !pRequest)
        return Failure(2, "ZKPRequest_MIXQueryData", "FAIL");
    CTSPtr<ITSResult> pResult;
    CString strFailure;
    if (!Send(pObject.Get(), pRequest.Get(), pResult, strFailure))
        return strFailure;
    const CString strData = pResult->GetData();
    std::vector<TradeXmlInfoRow> rows;
    if (strData.IsEmpty() || !ReadTradeXmlInfo(strData, rows) || rows.empty())
        return CString();
    const TradeXmlInfoRow& first = rows.front();
    return FormatPair(first.size() > 2 ? first[2] : CString(), first.size() > 3 ? first[3] : CString());
}

CString CViewErrMsgBox::LookUpFutures() const
{
    CTSPtr<ITSObject> pObject = DealMgr()->GetTSObject(m_strServiceId);
    if (!pObject)
        return Failure(1, "GetTSObject", "ITSObject");
    ZKP_TFX_QUERY_INFO info;
    info.nDate = static_cast<int>(m_pOrder->m_dwFlags & 2);
    info.nTradeType = m_pOrder->GetTradeType();
    info.nFlag = 1;
    ZKPPutText(info.szText1, sizeof info.szText1, m_pOrder->m_strOrderSeq);
    ZKPPutText(info.szText2, sizeof info.szText2, m_pOrder->GetOrderNo());
    CTSPtr<ITSRequest> pRequest;
    if (ZKPRequest_TFXQueryOrder(pObject.Get(), &pRequest, &info) == 0 || !pRequest)
        return Failure(2, "ZKPRequest_TFXQueryOrder", "FAIL");
    CTSPtr<ITSResult> pResult;
    CString strFailure;
    if (!Send(pObject.Get(), pRequest.Get(), pResult, strFailure))
        return strFailure;
    CTSPtr<ITSResultTFXQueryOrder> pOrders;
    if (ZKPResult_TFXQueryOrder(pResult.Get(), &pOrders) == 0 || !pOrders)
        return Failure(6, "ZKPResult_TFXQueryOrder", "FAIL");
    if (pOrders->GetCount() != 1)
        CMuLogMgr::WriteLog("CViewErrMsgBox", "FAIL_HYPERLINK", "RECCOUNT");
    const ZKP_TFX_QUERYORDER_RECORD* pRecord = pOrders->GetCount() > 0 ? pOrders->GetRecord(0) : NULL;
    if (pRecord == NULL)
        return CString();
    return FormatPair(ZKPGetText(pRecord->data, ZKP_TFO_CODE_OFFSET, ZKP_TFO_CODE_SIZE),
        ZKPGetText(pRecord->data, ZKP_TFO_CODEMSG_OFFSET, ZKP_TFO_CODEMSG_SIZE));
}

void CViewErrMsgBox::FitToText(const CString& strText)
{
    if (m_wndText.GetSafeHwnd() == NULL)
        return;
    const int nBreak = strText.Find("\r\n");
    const CString strFirst = nBreak >= 0 ? strText.Left(nBreak) : strText;
    const CString strSecond = nBreak >= 0 ? strText.Mid(nBreak + 2) : CString();
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(GetFont());
    const int nNeeded = std::max(dc.GetTextExtent(strFirst).cx, dc.GetTextExtent(strSecond).cx) + kMargin;
    dc.SelectObject(pOld);
    CRect rcText;
    m_wndText.GetWindowRect(&rcText);
    if (nNeeded < rcText.Width())
        return;
    m_wndText.SetWindowPos(NULL, 0, 0, nNeeded, rcText.Height(), SWP_NOMOVE);
    CRect rcDialog;
    GetWindowRect(&rcDialog);
    SetWindowPos(NULL, 0, 0, nNeeded + kMargin, rcDialog.Height(), SWP_NOMOVE | SWP_NOZORDER);
    if (CWnd* pOK = GetDlgItem(IDOK)) {
        CRect rcOK;
        pOK->GetWindowRect(&rcOK);
        ScreenToClient(&rcOK);
        pOK->SetWindowPos(NULL, (nNeeded + kMargin) / 2 - rcOK.Width() / 2, rcOK.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}
