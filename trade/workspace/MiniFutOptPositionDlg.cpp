#include "trade/workspace/MiniFutOptPositionDlg.h"

#include "app/muApp.h"
#include "app/util/ColorSet.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewRAVFutOptTFXQueryOI.h"
#include "trade/records/ModeViewFutOptOIRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/TradePaneManager.h"

#include <algorithm>
#include <cstring>

BEGIN_MESSAGE_MAP(CMiniFutOptPositionDlg, CXTResizeDialog)
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kGridBitmap = 74;
const DWORD kGridStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | 0x115;
const UINT kNoConnection = 37449;
const UINT kNoAccounts = 37450;
const UINT kChooseAccount = 37451;
const LPARAM kUserQueryKind = 2;
const int kConnectedFlagOffset = 32;
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

// The kind menu: trade type and caption.
const std::pair<int, UINT> kKinds[] = {
    {MINIOI_KIND_ALL, 37293}, {5, 59554}, {10, 59555}, {6, 59556}, {8, 59557}};

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_SYMBOL, 59550, 60, -1, true, 4, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_SIDE, 59551, 60, -1, true, 5, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_QTY, 59553, 60, -1, true, 6, false, true, true},
};

BOOL IsLoggedIn()
{
    const int nState = DealMgr()->TradeConnState(DealMgr()->GetActService());
    return nState == 2 || nState == 3;
}

char Opposite(int nSide)
{
    return nSide == 'B' ? 'S' : (nSide == 'S' ? 'B' : 'N');
}

}

CMiniFutOptPositionDlg::CMiniFutOptPositionDlg()
    : CXTResizeDialog(MINIOI_TEMPLATE_ID), m_pReport(std::make_unique<CMutReportCtrl>()), m_keys(0)
{
    m_keys.Init("");
}

CMiniFutOptPositionDlg::~CMiniFutOptPositionDlg()
{
    if (m_nQuoteList != 0)
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
}

BOOL CMiniFutOptPositionDlg::Create(CWnd* pParent, BOOL bColorSet)
{
    m_bColorSet = bColorSet;
    return CXTResizeDialog::Create(MINIOI_TEMPLATE_ID, pParent);
}

BOOL CMiniFutOptPositionDlg::OnInitDialog()
{
    ShowWindow(SW_HIDE);
    StockMgr()->AddNotifyWnd(m_hWnd);
    CXTResizeDialog::OnInitDialog();
    FillAccounts();
    SetupKindMenu();
    if (!m_pReport->CreateReport(this, MINIOI_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle))
        return FALSE;
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
    ApplyColorSet();
    PlaceReport();
    m_pReport->Populate();
    return TRUE;
}

void CMiniFutOptPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, MINIOI_ACCOUNT_ID, m_wndAccounts);
    DDX_Control(pDX, MINIOI_KIND_ID, m_wndKind);
}

void CMiniFutOptPositionDlg::SetupKindMenu()
{
    m_wndKind.Reset();
    for (const auto& [nKind, nText] : kKinds)
        m_wndKind.AppendItem(MF_STRING, static_cast<UINT_PTR>(nKind), CStrUtil::LoadResourceString(nText));
    m_nKind = MINIOI_KIND_ALL;
    ShowKindCaption();
}

void CMiniFutOptPositionDlg::ShowKindCaption()
{
    for (const auto& [nKind, nText] : kKinds)
        if (nKind == m_nKind && m_wndKind.GetSafeHwnd() != NULL)
            m_wndKind.SetWindowText(CStrUtil::LoadResourceString(nText));
}

void CMiniFutOptPositionDlg::OnKindButton()
{
    if (m_wndKind.GetSafeHwnd() == NULL)
        return;
    CRect rc;
    m_wndKind.GetWindowRect(&rc);
    const int nKind = static_cast<int>(m_wndKind.TrackMenu(this, kMenuFlags, rc.left, rc.bottom));
    if (nKind == 0)
        return;
    ClearRows();
    m_nKind = nKind;
    m_bAutoQuery = TRUE;
    ShowKindCaption();
    OnQueryResult();
}

BOOL CMiniFutOptPositionDlg::FillAccounts()
{
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo != nullptr)
        pCombo->ResetContent();
    m_accounts.clear();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
    if (pService != nullptr)
        for (const TSAccountRecord& account : pService->GetAccounts())
            if (account.m_nType == 0 || account.m_nType == 2)
                m_accounts.push_back(account);
    // The item data point into the vector, which no longer grows.
    for (TSAccountRecord& account : m_accounts)
        if (pCombo != nullptr)
            pCombo->SetItemDataPtr(pCombo->AddString(account.GetDisplayName()), &account);
    if (pCombo != nullptr)
        pCombo->SetCurSel(m_accounts.empty() ? -1 : 0);
    UpdateAccount();
    return !m_accounts.empty();
}

BOOL CMiniFutOptPositionDlg::ShowAccount(const TSAccountRecord* pAccount)
{
    m_accounts.clear();
    CComboBox* pCombo = GetAccountCombo();
    if (pCombo != nullptr)
        pCombo->ResetContent();
    if (pAccount != nullptr) {
        m_accounts.push_back(*pAccount);
        if (pCombo != nullptr) {
            pCombo->SetItemDataPtr(pCombo->AddString(pAccount->GetDisplayName()), &m_accounts.front());
            pCombo->SetCurSel(0);
        }
    }
    UpdateAccount();
    QueryPositions();
    return TRUE;
}

void CMiniFutOptPositionDlg::UpdateAccount()
{
    CComboBox* pCombo = GetAccountCombo();
    const int nSel = pCombo != nullptr ? pCombo->GetCurSel() : -1;
    if (nSel < 0) {
        m_pAccount = nullptr;
        return;
    }
    if (void* pData = pCombo->GetItemDataPtr(nSel); pData != nullptr && pData != reinterpret_cast<void*>(-1))
        m_pAccount = static_cast<const TSAccountRecord*>(pData);
}

void CMiniFutOptPositionDlg::RefreshByConnection()
{
    if (IsLoggedIn()) {
        FillAccounts();
        QueryPositions();
        return;
    }
    DealMgr()->CancelRequest();
    ReleasePendingRequest();
    if (CComboBox* pCombo = GetAccountCombo())
        pCombo->ResetContent();
    m_pAccount = nullptr;
    ClearRows();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->Populate();
}

void CMiniFutOptPositionDlg::QueryPositions()
{
    if (m_hWnd == NULL || !IsWindowVisible() || GetDlgItem(MINIOI_QUERY_ID) == nullptr || m_pAccount == nullptr)
        return;
    RunQuery(TRUE);
}

void CMiniFutOptPositionDlg::OnQueryButton()
{
    if (m_hWnd == NULL || !IsWindowVisible() || GetDlgItem(MINIOI_QUERY_ID) == nullptr)
        return;
    if (m_pAccount != nullptr) {
        RunQuery(FALSE);
        return;
    }
    CComboBox* pCombo = GetAccountCombo();
    const UINT nText = !IsLoggedIn() ? kNoConnection
        : (pCombo == nullptr || pCombo->GetCount() == 0) ? kNoAccounts
                                                          : kChooseAccount;
    ShowMessageStr(this, CStrUtil::LoadResourceString(nText), MB_OK);
}

void CMiniFutOptPositionDlg::RunQuery(BOOL bAuto)
{
    m_bAutoQuery = bAuto;
    ReleasePendingRequest();
    ClearRows();
    EnableQuery(FALSE);
    if (!StartQuery())
        EnableQuery(TRUE);
}

void CMiniFutOptPositionDlg::EnableQuery(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(MINIOI_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CMiniFutOptPositionDlg::ReleasePendingRequest()
{
    if (m_pending)
        m_pending->Cancel();
    m_pending = CTSPtr<ITSRequest>();
}

BOOL CMiniFutOptPositionDlg::StartQuery()
{
    if (m_nQuoteList != 0) {
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
        m_nQuoteList = 0;
    }
    ReleasePendingRequest();
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject(DealMgr()->GetActServiceTSID());
    if (!object || m_pAccount == nullptr)
        return FALSE;
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = GetActiveTradeDate(1);
    info.nTradeType = COrderUtil::Transform(m_nKind);
    info.nFlag = m_bAutoQuery ? 1 : 0;
    CTSPtr<ITSRequest> request;
    if (ZKPRequest_TFXQueryOI(object.Get(), &request, &info) == 0 || !request)
        return FALSE;
    ZKP_ACCOUNT_INFO account {};
    if (!DealMgr()->BuildRequestAccInfo(object.Get(), &account, m_pAccount->m_strID, m_pAccount->m_strKey, '5')
        || request->SetAccountInfo(&account) < 0)
        return FALSE;
    const ZKP_NOTIFYPARAM notify = {m_hWnd, MINIOI_WM_REQUEST_DONE, reinterpret_cast<LPARAM>(this)};
    if (request->SetNotify(notify.hWnd, notify.uMsg, notify.lParam) < 0 || request->Call(&notify) < 0)
        return FALSE;
    m_pending = request;
    return TRUE;
}

LRESULT CMiniFutOptPositionDlg::OnRequestDone()
{
    ClearRows();
    OnQueryResult();
    EnableQuery(TRUE);
    return 1;
}

BOOL CMiniFutOptPositionDlg::OnQueryResult()
{
    if (!m_pending)
        return FALSE;
    CTSPtr<ITSResult> result;
    if (!m_pending->GetResult(&result) || !result)
        return FALSE;
    CTSPtr<ITSResultTFXQueryOI> positions;
    if (ZKPResult_TFXQueryOI(result.Get(), &positions) == 0 || !positions)
        return FALSE;
    m_result = positions;
    // The other account windows follow a query the user asked for.
    if (!m_bAutoQuery && StockMgr()->GetSafeHwnd() != NULL)
        ::PostMessage(StockMgr()->GetSafeHwnd(), MINIOI_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), kUserQueryKind);
    return BuildRows(m_result.Get());
}

BOOL CMiniFutOptPositionDlg::MatchesKind(int nKind, int nType, int* pLegs)
{
    if (pLegs != nullptr)
        *pLegs = (nKind >= 5 && nKind <= 7) ? 1 : ((nKind == 8 || nKind == 10) ? 2 : 0);
    return nType == nKind || nKind == MINIOI_KIND_ALL || (nType == 8 && nKind == 6) || (nType == 10 && nKind == 5);
}

BOOL CMiniFutOptPositionDlg::BuildRows(ITSResultTFXQueryOI* pResult)
{
    if (pResult == nullptr || m_pAccount == nullptr)
        return FALSE;
    const CString strTSID = DealMgr()->GetActServiceTSID();
    std::vector<COrder> positions;
    CString strSymbols;
    for (int i = 0; i < pResult->GetCount(); ++i) {
        COrder order;
        order.SetAccount(m_pAccount->m_strID);
        order.m_strAccountName = m_pAccount->GetDisplayName();
        order.m_strAccountText3 = m_pAccount->m_strKey;
        order.SetTSID(strTSID);
        if (!ImportFutOptQueryOIData(&order, pResult->GetRecord(i)))
            continue;
        if (RUVServiceInfo* pInfo = GetTSServiceInfo(order.GetTSID()))
            pInfo->ApplyCurrencyName(&order);
        int nLegs = 0;
        if (!MatchesKind(m_nKind, order.GetTradeType(), &nLegs))
            continue;
        strSymbols += (strSymbols.IsEmpty() ? "" : ",") + order.GetSymbol();
        if ((order.GetTradeType() == 8 || order.GetTradeType() == 10) && !order.GetSymbol2().IsEmpty())
            strSymbols += "," + order.GetSymbol2();
        positions.push_back(order);
    }
    for (const COrder& position : CViewRAVFutOptTFXQueryOI::MergePositions(positions))
        if (position.GetQuantity() > 0)
            m_pReport->AddRecord(new CModeViewFutOptOIRec(std::make_shared<COrder>(position)));
    if (m_nQuoteList != 0)
        m_keys.RemoveQuoteListWithData(m_nQuoteList);
    m_nQuoteList = strSymbols.IsEmpty() ? 0 : m_keys.AddQuoteListWithData(strSymbols, TRUE, FALSE, TRUE);
    if (m_pReport->GetSafeHwnd() == NULL)
        return FALSE;
    m_pReport->Populate();
    m_pReport->ExpandAll();
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
    return TRUE;
}

COrder CMiniFutOptPositionDlg::MakeOrder(const COrder& position, int nItem, CStockKey* pKey, CStockKey* pKey2)
{
    COrder order(position);
    const int nType = order.GetTradeType();
    const bool bTwoLegs = nType == MUT_TT_OPTION_COMBO || nType == MUT_TT_FUTURES_COMBO;
    if (nItem != MODEOI_COL_QTY || (!bTwoLegs && (nType < MUT_TT_FUTURES || nType > MUT_TT_FUTOPT)))
        return order;
    if (!bTwoLegs) {
        order.m_nBS = Opposite(position.m_nBS);
        if (pKey != nullptr) {
            pKey->UpdateQuote();
            order.m_dPrice = COrderUtil::GetFitPrice(pKey, order.m_nBS);
        }
        order.m_nOpenClose = 1;
        return order;
    }
    if (pKey == nullptr)
        return order;
    for (CStockKey* pLeg : {pKey, pKey2})
        if (pLeg != nullptr)
            pLeg->UpdateQuote();
    // The order names each leg's side; its own side is the first leg's.
    order.m_cSide1 = Opposite(position.m_nBS);
    order.m_cSide2 = Opposite(position.m_nLegBS);
    order.m_anExt[MUT_OI_LEG_SIDE] = order.m_cSide2;
    order.m_nBS = order.m_cSide1;
    order.m_dPrice = position.m_nDeal == 3 ? ScaledSpread(pKey, pKey2, order.m_cSide1, order.m_cSide2)
                                           : FitSpread(pKey, pKey2, order.m_cSide1, order.m_cSide2);
    order.m_nOpenClose = 1;
    return order;
}

double CMiniFutOptPositionDlg::ScaledSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2)
{
    if (pKey1 == nullptr || pKey2 == nullptr)
        return 0;
    int nDecimals1 = 0;
    int nDecimals2 = 0;
    const long nPrice1 = COrderUtil::GetFitPriceLong(pKey1, nSide1, &nDecimals1);
    const long nPrice2 = COrderUtil::GetFitPriceLong(pKey2, nSide2, &nDecimals2);
    return ScaledSpread(nPrice1, nDecimals1, nPrice2, nDecimals2, nSide1 == nSide2);
}

double CMiniFutOptPositionDlg::ScaledSpread(long nPrice1, int nDecimals1, long nPrice2, int nDecimals2, BOOL bSameSide)
{
    const int nDecimals = std::max(nDecimals1, nDecimals2);
    const auto scaled = [nDecimals](long nPrice, int nOwn) {
        long long nValue = nPrice;
        for (int i = nOwn; i < nDecimals; ++i)
            nValue *= 10;
        return nValue;
    };
    const long long nValue = bSameSide ? scaled(nPrice2, nDecimals2) + scaled(nPrice1, nDecimals1)
                                       : scaled(nPrice2, nDecimals2) - scaled(nPrice1, nDecimals1);
    double dDivisor = 1;
    for (int i = 0; i < nDecimals; ++i)
        dDivisor *= 10;
    return static_cast<double>(nValue) / dDivisor;
}

double CMiniFutOptPositionDlg::FitSpread(CStockKey* pKey1, CStockKey* pKey2, int nSide1, int nSide2)
{
    if (pKey1 == nullptr || pKey2 == nullptr)
        return 0;
    const double dPrice1 = COrderUtil::GetFitPrice(pKey1, nSide1);
    const double dPrice2 = COrderUtil::GetFitPrice(pKey2, nSide2);
    return dPrice1 > 0 && dPrice2 > 0 ? dPrice2 - dPrice1 : 0;
}

void CMiniFutOptPositionDlg::OnLinkClick(CXTPReportRecord* pRecord, int nItem)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return;
    CMainFrame* pFrame = GetMainFrameOf(this);
    CTradePaneManager* pPanes = pFrame != nullptr ? pFrame->GetTradePaneManager() : nullptr;
    if (pPanes == nullptr)
        return;
    const COrder& position = *pRow->GetOrder();
    CStockKey* pKey2 = position.GetSymbol2().IsEmpty() ? nullptr : m_keys.GetPoolStockKey(position.GetSymbol2());
    const COrder order = MakeOrder(position, nItem, m_keys.GetPoolStockKey(position.GetSymbol()), pKey2);
    pPanes->PlaceOrder(MINIOI_CMD_ORDER, new COrder(order), -1);
}

void CMiniFutOptPositionDlg::ClearRows()
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    if (pRecords == nullptr)
        return;
    // The rows own their positions: the report only lets them go.
    pRecords->RemoveAll();
}

LRESULT CMiniFutOptPositionDlg::OnAccountChanged(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0 || lParam == 0) {
        QueryPositions();
        return 1;
    }
    if (!IsWindowVisible() || reinterpret_cast<HWND>(wParam) == m_hWnd || lParam != kUserQueryKind)
        return 1;
    CMainFrame* pFrame = GetMainFrameOf(this);
    if (pFrame == nullptr || pFrame->GetActiveChildID() < 2)
        QueryPositions();
    return 1;
}

LRESULT CMiniFutOptPositionDlg::OnConnectionNotice(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 8 || lParam == 0)
        return 0;
    const auto* pBlock = reinterpret_cast<const char*>(lParam);
    if (pBlock[0] == '\0')
        return 0;
    int nConnected = 0;
    std::memcpy(&nConnected, pBlock + kConnectedFlagOffset, sizeof(nConnected));
    if (nConnected == 0)
        ReleasePendingRequest();
    RefreshByConnection();
    return 1;
}

void CMiniFutOptPositionDlg::ApplyColorSet()
{
    CColorSet* pColors = GetColorSetOf(this);
    if (m_pReport->GetSafeHwnd() == NULL || pColors == nullptr || !m_bColorSet)
        return;
    m_pReport->ApplyColorSet(pColors);
    m_pReport->Populate();
}

LRESULT CMiniFutOptPositionDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case MINIOI_WM_TRADE_NOTICE:
        QueryPositions();
        return 1;
    case MINIOI_WM_REFRESH:
        QueryPositions();
        return 0;
    case MINIOI_WM_ACCOUNT_CHANGED:
        return OnAccountChanged(wParam, lParam);
    case MINIOI_WM_REQUEST_DONE:
        return OnRequestDone();
    case MINIOI_WM_CONN_NOTICE:
        return OnConnectionNotice(wParam, lParam);
    case MINIOI_WM_COLORSET:
        ApplyColorSet();
        return 0;
    default:
        return CXTResizeDialog::WindowProc(message, wParam, lParam);
    }
}

BOOL CMiniFutOptPositionDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == MINIOI_ACCOUNT_ID && HIWORD(wParam) == CBN_SELCHANGE) {
        UpdateAccount();
        QueryPositions();
        return TRUE;
    }
    if (LOWORD(wParam) == MINIOI_QUERY_ID && HIWORD(wParam) == BN_CLICKED) {
        OnQueryButton();
        return TRUE;
    }
    if (LOWORD(wParam) == MINIOI_KIND_ID && HIWORD(wParam) == BN_CLICKED) {
        OnKindButton();
        return TRUE;
    }
    return CXTResizeDialog::OnCommand(wParam, lParam);
}

BOOL CMiniFutOptPositionDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != MINIOI_GRID_ID
        || static_cast<int>(pHeader->code) != XTP_NM_REPORT_HYPERLINK)
        return CXTResizeDialog::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pItem->pRow != nullptr && pItem->pColumn != nullptr && pItem->nHyperlink >= 0)
        OnLinkClick(pItem->pRow->GetRecord(), pItem->pColumn->GetItemIndex());
    *pResult = 1;
    return TRUE;
}

void CMiniFutOptPositionDlg::PlaceReport()
{
    CWnd* pQuery = GetDlgItem(MINIOI_QUERY_ID);
    if (m_pReport->GetSafeHwnd() == NULL || pQuery == nullptr)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    CRect rcQuery;
    pQuery->GetWindowRect(&rcQuery);
    ScreenToClient(&rcQuery);
    const int nTop = rcQuery.bottom + 2;
    m_pReport->MoveWindow(0, nTop, rcClient.Width(), std::max(rcClient.Height() - nTop, 0));
    m_pReport->AdjustColumnWidths(TRUE, std::make_pair(-1, 10));
}

void CMiniFutOptPositionDlg::OnSize(UINT nType, int cx, int cy)
{
    CXTResizeDialog::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        PlaceReport();
}

void CMiniFutOptPositionDlg::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    ReleasePendingRequest();
    if (m_pReport->GetSafeHwnd() != NULL) {
        ClearRows();
        m_pReport->GetColumns()->Clear();
        m_pReport->DestroyWindow();
    }
    CXTResizeDialog::OnDestroy();
}
