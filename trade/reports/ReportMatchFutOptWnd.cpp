#include "trade/reports/ReportMatchFutOptWnd.h"

#include "quotedata/StockMgr.h"
#include "servers/MsgSymbol.h"
#include "trade/reports/MatchFutOptQueryData.h"
#include "trade/reports/ReportMatchWnd.h"
#include "trade/reports/ReportViewBase.h"
#include "trade/reports/ReportWndFrame.h"

#include <cstring>

namespace {

const char kHeaderCode[] = "Q011";
const int kMsgIDLength = 8;
const int kMsgKeyLength = 16;
// Notice kinds of 0x478: the header renewed or reset, new records.
const WPARAM kMsgHeaderRenewed = 1;
const WPARAM kMsgHeaderReset = 4;

} // namespace

IMPLEMENT_DYNCREATE(CReportMatchFutOptWnd, CReportFXOPTOIWnd)

BEGIN_MESSAGE_MAP(CReportMatchFutOptWnd, CReportFXOPTOIWnd)
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ZUL_MESSAGEDATA, OnFillNotify)
    ON_MESSAGE(ZNM_WM_QUERYREADY, OnFillQueryReady)
    ON_MESSAGE(WM_REPORT_REFRESH, OnRefresh)
END_MESSAGE_MAP()

CReportMatchFutOptWnd::CReportMatchFutOptWnd()
    : m_fillRequest {}
    , m_hFillQuery(0)
    , m_bFillPending(false)
{
}

CReportMatchFutOptWnd::~CReportMatchFutOptWnd()
{
    ZNMCancel(m_hFillQuery);
    ZNMRelease(m_hFillQuery);
}

std::shared_ptr<CMatchListData> CReportMatchFutOptWnd::MakeDataKind(int)
{
    return std::make_shared<CMatchFutOptQueryData>(&GetReport(), GetFonts());
}

std::vector<std::string> CReportMatchFutOptWnd::PageCodes(int) const
{
    return { kHeaderCode };
}

void CReportMatchFutOptWnd::CleanResultData()
{
    GetHelper().CleanMsgData();
    GetHelper().CleanMsgStatus();
}

BOOL CReportMatchFutOptWnd::LoadFillRequest()
{
    CReportViewBase* pHost = GetHost();
    CString strName;
    CString strCode;
    CString strAccount;
    CString strKey;
    if (pHost == NULL || !pHost->GetQueryInfo(strName, strCode, strAccount, strKey, kFillType) || strCode.IsEmpty()
        || strAccount.IsEmpty())
        return FALSE;
    CopyReportField(m_fillRequest.MsgID, sizeof(m_fillRequest.MsgID), strCode.Left(kMsgIDLength));
    CopyReportField(m_fillRequest.MsgKey, sizeof(m_fillRequest.MsgKey), strAccount.Left(kMsgKeyLength));
    return TRUE;
}

void CReportMatchFutOptWnd::StartReport()
{
    CReportFXOPTOIWnd::StartReport();
    // The subscription tells the records the pair already holds: that notice
    // starts the first query.
    if (GetDataKind() != NULL && LoadFillRequest())
        GetHost()->SubscribeQueryMessages(kFillType, m_strFillID, m_strFillKey);
}

void CReportMatchFutOptWnd::ReleaseFillQuery()
{
    ZNMCancel(m_hFillQuery);
    ZNMRelease(m_hFillQuery);
    m_hFillQuery = 0;
    m_bFillPending = false;
}

void CReportMatchFutOptWnd::Reset()
{
    ReleaseFillQuery();
    m_fillRequest = MSGParamQuery {};
    CReportViewBase::UnsubscribeQueryMessages(m_strFillID, m_strFillKey);
    CReportFXOPTOIWnd::Reset();
}

void CReportMatchFutOptWnd::OnDestroy()
{
    ReleaseFillQuery();
    CReportViewBase::UnsubscribeQueryMessages(m_strFillID, m_strFillKey);
    CReportFXOPTOIWnd::OnDestroy();
}

void CReportMatchFutOptWnd::TakeMsgStatus()
{
    CMsgStatus status;
    GetHelper().GetMsgStatus(status);
    m_fillRequest.nStatus1 = static_cast<int32_t>(status.nStatus1);
    m_fillRequest.nStatus2 = static_cast<int32_t>(status.nStatus2);
    m_fillRequest.nStatus3 = static_cast<int32_t>(status.nStatus3);
}

LRESULT CReportMatchFutOptWnd::OnFillNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* pSymbol = reinterpret_cast<const CMsgSymbol*>(lParam);
    if (pSymbol == NULL || m_fillRequest.MsgKey[0] == '\0' || pSymbol->m_strMsgID != m_fillRequest.MsgID
        || pSymbol->m_strMsgKey != m_fillRequest.MsgKey)
        return OnQueryNotice(wParam, lParam);
    if (wParam == kMsgHeaderRenewed || wParam == kMsgHeaderReset) {
        SendMessage(WM_REPORT_REFRESH, 0, 0);
        return 1;
    }
    if (wParam < kMsgHeaderRenewed || wParam > kMsgHeaderReset)
        return 0;
    TakeMsgStatus();
    if (m_bFillPending)
        return 0;
    // A query that cannot start leaves nothing pending: the next notice asks again.
    m_bFillPending = ZNMQuery(&m_fillRequest, &m_hFillQuery) != FALSE;
    return m_bFillPending ? 1 : 0;
}

LRESULT CReportMatchFutOptWnd::OnFillQueryReady(WPARAM wParam, LPARAM lParam)
{
    const UINT hQuery = static_cast<UINT>(lParam);
    if (wParam != 0 || hQuery == 0 || hQuery != m_hFillQuery)
        return 0;
    IMSGData* pData = NULL;
    if (!ZNMGetInterfaceQuery(hQuery, &pData) || pData == NULL || pData->GetErrorCode() != 0) {
        ReleaseFillQuery();
        return 0;
    }
    if (pData->GetKind() == ZNM_RESULT_FULL)
        CleanResultData();
    TakeReportMsgStatus(pData, &GetHelper());
    GetHelper().SetMsgData(pData);
    ReleaseFillQuery();
    LoadRows();
    return 1;
}

LRESULT CReportMatchFutOptWnd::OnRefresh(WPARAM wParam, LPARAM lParam)
{
    const LRESULT nSent = CReportFXOPTOIWnd::OnMuRefresh(wParam, lParam);
    if (GetReport().GetSafeHwnd() == NULL || m_fillRequest.MsgKey[0] == '\0')
        return nSent;
    ReleaseFillQuery();
    ZNMsgClearBuffer(m_fillRequest.MsgID, m_fillRequest.MsgKey);
    TakeMsgStatus();
    m_bFillPending = ZNMQuery(&m_fillRequest, &m_hFillQuery) != FALSE;
    return m_bFillPending ? 1 : 0;
}
