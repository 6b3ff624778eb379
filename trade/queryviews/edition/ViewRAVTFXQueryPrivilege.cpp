#include "trade/queryviews/edition/ViewRAVTFXQueryPrivilege.h"

#include "app/muApp.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CViewRAVTFXQueryPrivilege, CViewTitleBase)

BEGIN_MESSAGE_MAP(CViewRAVTFXQueryPrivilege, CViewTitleBase)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 37323;
const int kFutOptData = 2;
// The quote notice of a trade: the kind that can move the equity.
const WPARAM kTradeQuote = 5;
// The login server's notices of new symbol lists.
const WPARAM kListsChanged1 = 8;
const WPARAM kListsChanged2 = 9;
const int kTradeNoticeMask = 7;
const int kSymbolListKind = 2;

}

CViewRAVTFXQueryPrivilege::CViewRAVTFXQueryPrivilege() : CViewTitleBase(TFXPRIVILEGE_TEMPLATE_ID)
{
    m_bAutoQuery = true;
}

CViewRAVTFXQueryPrivilege::~CViewRAVTFXQueryPrivilege() = default;

int CViewRAVTFXQueryPrivilege::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndPage.Create(NULL, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), this, TFXPRIVILEGE_PAGE_ID))
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    return 0;
}

void CViewRAVTFXQueryPrivilege::OnDestroy()
{
    CViewTitleBase::OnDestroy();
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    KillTimer(TFXPRIVILEGE_TIMER);
    m_wndPage.DestroyWindow();
}

void CViewRAVTFXQueryPrivilege::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleBase::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        UpdateLayout();
}

LRESULT CViewRAVTFXQueryPrivilege::PaintBuffered()
{
    return PaintGradient();
}

BOOL CViewRAVTFXQueryPrivilege::UpdateLayout()
{
    if (m_wndPage.m_hWnd == NULL)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    if (CWnd* pTop = GetDlgItem(TFXPRIVILEGE_PAGE_TOP_ID)) {
        CRect rcTop;
        pTop->GetWindowRect(&rcTop);
        ScreenToClient(&rcTop);
        rc.top = rcTop.top;
    }
    if (!rc.IsRectEmpty())
        m_wndPage.MoveWindow(&rc);
    return TRUE;
}

void CViewRAVTFXQueryPrivilege::SetTradeType(int nTradeType)
{
    CViewTitleBase::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewRAVTFXQueryPrivilege::OnInitialUpdate()
{
    if (m_cbCurrency.m_hWnd == NULL && ::GetDlgItem(m_hWnd, TFXPRIVILEGE_CURRENCY_ID) != NULL)
        m_cbCurrency.SubclassDlgItem(TFXPRIVILEGE_CURRENCY_ID, this);
    CViewTitleBase::OnInitialUpdate();
    FillCurrencyCombo();
    UpdateLayout();
}

BOOL CViewRAVTFXQueryPrivilege::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

void CViewRAVTFXQueryPrivilege::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

BOOL CViewRAVTFXQueryPrivilege::FillCurrencyCombo()
{
    const CString strTSID = DealMgr()->GetActServiceTSID();
    if (m_cbCurrency.m_hWnd == NULL || strTSID.IsEmpty())
        return FALSE;
    m_cbCurrency.ResetContent();
    m_currencies.clear();
    const RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    CString strCodes = GetViewSettingText4();
    int nAt = 0;
    for (CString strCode = strCodes.Tokenize(",", nAt); nAt >= 0; strCode = strCodes.Tokenize(",", nAt)) {
        strCode.Trim();
        const CString strName = pInfo != nullptr ? pInfo->GetCurrencyName(strCode) : CString();
        if (strCode.IsEmpty() || strName.IsEmpty())
            continue;
        const int nIndex = m_cbCurrency.AddString(strName);
        m_cbCurrency.SetItemData(nIndex, static_cast<DWORD_PTR>(m_currencies.size()));
        m_currencies.emplace_back(strCode, strName);
    }
    if (m_currencies.empty())
        return FALSE;
    m_cbCurrency.SetCurSel(0);
    LoadSymbolLists();
    return TRUE;
}

void CViewRAVTFXQueryPrivilege::LoadSymbolLists()
{
    m_strSymbolLists = ",";
    CMUSymbolListMgr* pLists = StockMgr() != nullptr ? StockMgr()->GetSymbolListMgr() : nullptr;
    for (int i = 0; pLists != nullptr && i < pLists->GetMUSymbolListCount(kSymbolListKind); ++i) {
        MUSymbolListInfo info {};
        CString strCodes;
        if (pLists->GetMUSymbolListInfo(i, &info, kSymbolListKind)
            && pLists->GetSymbolListIDs(kSymbolListKind, info.m_szID, strCodes, nullptr) && !strCodes.IsEmpty())
            m_strSymbolLists += strCodes + ",";
    }
}

void CViewRAVTFXQueryPrivilege::PutCurrency(char (&szField)[5], const CString& strCode)
{
    memset(szField, 0, sizeof szField);
    int nLength = std::min(strCode.GetLength(), static_cast<int>(sizeof szField));
    // A cut inside a character leaves that character out.
    while (nLength > 0 && nLength < strCode.GetLength()
        && (static_cast<unsigned char>(strCode[nLength]) & 0xC0) == 0x80)
        --nLength;
    memcpy(szField, strCode.GetString(), static_cast<size_t>(nLength));
}

CString CViewRAVTFXQueryPrivilege::PageHtml(const CString& strText)
{
    if (strText.Find('<') >= 0)
        return strText;
    CString strEscaped = strText;
    strEscaped.Replace("&", "&amp;");
    strEscaped.Replace(">", "&gt;");
    return "<pre>" + strEscaped + "</pre>";
}

BOOL CViewRAVTFXQueryPrivilege::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const int nSelected = m_cbCurrency.m_hWnd != NULL ? m_cbCurrency.GetCurSel() : CB_ERR;
    if (!object || nSelected == CB_ERR || GetCurAccountData() == nullptr)
        return FALSE;
    const auto nCurrency = static_cast<size_t>(m_cbCurrency.GetItemData(nSelected));
    ZKP_TFX_QUERYPRIVILEGE_INFO info;
    info.nDate = atoi(COleDateTime::GetCurrentTime().Format("%Y%m%d"));
    PutCurrency(info.szCurrency, nCurrency < m_currencies.size() ? m_currencies[nCurrency].first : CString());
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryPrivilege(object.Get(), &request, &info) == 0 || !request
        || !StartViewRequest(*this, request))
        return FALSE;
    m_strRequestedAccount = GetCurAccountData()->m_strID;
    return TRUE;
}

BOOL CViewRAVTFXQueryPrivilege::HandleResult(ITSResult* pResult)
{
    m_answer = CTSPtr<ITSResultTFXQueryPrivilege>();
    if (ZKPResult_TFXQueryPrivilege(pResult, &m_answer) == 0 || !m_answer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    if (IsUserQuery())
        PostAccountDataChanged(kFutOptData);
    return ShowAnswer();
}

BOOL CViewRAVTFXQueryPrivilege::ShowAnswer()
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (!m_answer || pAccount == nullptr || pAccount->m_strID != m_strRequestedAccount)
        return FALSE;
    const ZKP_TFX_PRIVILEGE_REC* pRecord = m_answer->GetRecord(0);
    if (pRecord == nullptr)
        return FALSE;
    m_strShown = ZKPGetText(pRecord->data, ZKP_TFP_TEXT_OFFSET, ZKP_TFP_SIZE);
    m_wndPage.SetHTML(PageHtml(m_strShown));
    return TRUE;
}

void CViewRAVTFXQueryPrivilege::QueryIfReady()
{
    CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
    CComboBox* pAccounts = GetAccountCombo();
    if (pQuery != nullptr && pQuery->IsWindowEnabled() && pAccounts != nullptr
        && SetAccountIndex(pAccounts->GetCurSel(), TRUE))
        SendQuery();
}

void CViewRAVTFXQueryPrivilege::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleBase::OnTradeConnChanged(pszTSID, bConnected);
    if (bConnected) {
        const int nSeconds = GetRefreshInterval();
        if (nSeconds != -1)
            SetTimer(TFXPRIVILEGE_TIMER, static_cast<UINT>(nSeconds) * 1000, NULL);
        return;
    }
    KillTimer(TFXPRIVILEGE_TIMER);
    m_answer = CTSPtr<ITSResultTFXQueryPrivilege>();
    m_strShown.Empty();
    m_wndPage.SetHTML("");
}

BOOL CViewRAVTFXQueryPrivilege::IsShownTab() const
{
    auto* pOwner = dynamic_cast<CMutView*>(GetOwner());
    return pOwner != nullptr && pOwner->GetActiveWnd() == m_hWnd;
}

void CViewRAVTFXQueryPrivilege::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != TFXPRIVILEGE_TIMER) {
        CViewTitleBase::OnTimer(nIDEvent);
        return;
    }
    if (!IsShownTab()) {
        KillTimer(TFXPRIVILEGE_TIMER);
        return;
    }
    if (m_bChanged) {
        m_bChanged = FALSE;
        PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    }
}

BOOL CViewRAVTFXQueryPrivilege::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == VIEWTITLE_QUERY_ID) {
        SetUserQuery(TRUE);
        QueryIfReady();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID) {
        OnAccountChange();
        ShowAnswer();
        UpdateLayout();
        return TRUE;
    }
    return CViewTitleBase::OnCommand(wParam, lParam);
}

LRESULT CViewRAVTFXQueryPrivilege::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case VIEWTITLE_WM_ACCOUNT_CHANGED:
        // Without an interval the page is asked for by the user only.
        if (GetRefreshInterval() != -1 && IsRequeryBroadcast(this, wParam, lParam, kFutOptData)) {
            SetUserQuery(FALSE);
            QueryIfReady();
        }
        return 1;
    case MUT_WM_QUOTE_NOTIFY: {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        if (wParam == kTradeQuote && pszSymbol != nullptr && *pszSymbol != '\0'
            && m_strSymbolLists.Find("," + CString(pszSymbol) + ",") >= 0)
            m_bChanged = TRUE;
        return 1;
    }
    case MUT_WM_TRADE_NOTIFY:
        return OnTradeNotify(static_cast<int>(wParam), reinterpret_cast<const void*>(lParam), kTradeNoticeMask);
    case MUT_WM_LOGIN_NOTIFY:
        if (wParam == kListsChanged1 || wParam == kListsChanged2) {
            LoadSymbolLists();
            m_bChanged = TRUE;
        }
        return 1;
    default:
        return CViewTitleBase::WindowProc(message, wParam, lParam);
    }
}
