/*
 * Runs a withdrawal view with two grids: the upper has a row per currency to apply from, the lower
 * lists applications already made. A query has two phases, m_nPhase 0 for bank accounts and 1 for
 * applications; MakeRequest sends the current one and HandleResult fills its grid. m_banks, filled
 * from a bank answer, supplies the bank names in both grids and so must be ready before the rows.
 * Apply and Cancel gather signing data, open the confirmation dialog and query again after IDOK.
 */
#include "trade/editions/ViewRAVFutOptPanApply.h"

#include "base/AppContext.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptWithdrawImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/RUVUidList.h"
#include "trade/ViewStateStore.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/WithdrawConfirmDlg.h"
#include "trade/records/FutOptFXPanApplyWithdrawRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemEdit.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVFutOptPanApply, CViewTitleReport)

BEGIN_MESSAGE_MAP(CViewRAVFutOptPanApply, CViewTitleReport)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const UINT kTitle = 59141;
const UINT kZeroAmount = 59578;
const UINT kAboveAvailable = 59579;
const UINT kBanksUnread = 37468;
const int kApplyImage = 7;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const UINT kGridBitmap = 74;
const DWORD kGridStyle = 0x50810115;
// The names of the view's cached results: the bank accounts and amounts,
// the applications, the bank accounts an account change asked.
const UINT kBanksCache = 59575;
const UINT kWithdrawalsCache = 59576;
const UINT kBankAccountsCache = 59577;

// Reorders its arguments into COLUMNDESC's member order: flag1 goes before align, and the -1 and
// the true are the same for each column of both tables.
#define PANAPPLY_COLUMN(cls, item, caption, width, align, editable, flag1, flag2) \
    { RUNTIME_CLASS(cls), item, caption, width, -1, flag1, align, editable, true, flag2 }

const COLUMNDESC kWithdrawColumns[] = {
    PANAPPLY_COLUMN(CMutReportCol, 0, 59142, 38, kCentre, false, true, false),
    PANAPPLY_COLUMN(CMutReportCol, 1, 59143, 130, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 2, 59157, 130, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 3, 59145, 76, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 4, 59146, 76, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 5, 59147, 76, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 6, 59148, 76, kCentre, false, false, true),
    PANAPPLY_COLUMN(CMutReportCol, 7, 59149, 76, kRight, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 8, 59150, 76, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, 9, 59151, 76, kCentre, false, true, true),
};

// OnValueChanged compares a column's item index with these FXAMOUNT_COL_ values, so each column
// must keep the item of its row cell.
const COLUMNDESC kApplyColumns[] = {
    PANAPPLY_COLUMN(CMutReportCol, FXAMOUNT_COL_ACCOUNT, 59152, 170, kCentre, false, false, true),
    PANAPPLY_COLUMN(CMutReportCol, FXAMOUNT_COL_CURRENCY, 59151, 64, kCentre, false, true, true),
    PANAPPLY_COLUMN(CMutReportCol, FXAMOUNT_COL_AVAILABLE, 59155, 130, kRight, false, true, true),
    PANAPPLY_COLUMN(CMutRepColVol, FXAMOUNT_COL_AMOUNT, 59156, 130, kRight, true, true, true),
    PANAPPLY_COLUMN(CMutReportCol, FXAMOUNT_COL_BANK, 59144, 180, kCentre, true, false, true),
    PANAPPLY_COLUMN(CMutReportCol, FXAMOUNT_COL_COMMAND, 37270, 38, kCentre, false, true, false),
};

#undef PANAPPLY_COLUMN

}

CViewRAVFutOptPanApply::CViewRAVFutOptPanApply() : CViewTitleReport(FUTPANAPPLY_TEMPLATE_ID) {}

CViewRAVFutOptPanApply::~CViewRAVFutOptPanApply() = default;

int CViewRAVFutOptPanApply::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTitleReport::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The grid starts with no size; OnInitialUpdate places it once the withdrawal grid has its
    // position.
    m_pApply = std::make_unique<CMutReportCtrl>();
    // Returning -1 from OnCreate makes Windows destroy the view, so it never appears with this
    // grid missing.
    if (!m_pApply->CreateReport(this, FUTPANAPPLY_APPLY_GRID_ID, CRect(0, 0, 0, 0), kGridBitmap, kGridStyle))
        return -1;
    ClearContent();
    if (!InitReportColumns(m_pReport, kWithdrawColumns, static_cast<int>(std::size(kWithdrawColumns)))
        || !InitReportColumns(m_pApply.get(), kApplyColumns, static_cast<int>(std::size(kApplyColumns))))
        return -1;
    InitAllColumns(m_pReport);
    InitAllColumns(m_pApply.get());
    return 0;
}

void CViewRAVFutOptPanApply::OnDestroy()
{
    // The bank map and the rows go first and the application grid's window next, all before the
    // base class handles the message.
    m_banks.clear();
    ClearContent();
    if (m_pApply != nullptr && m_pApply->GetSafeHwnd() != NULL)
        m_pApply->DestroyWindow();
    CViewTitleReport::OnDestroy();
}

void CViewRAVFutOptPanApply::OnSize(UINT nType, int cx, int cy)
{
    CViewTitleReport::OnSize(nType, cx, cy);
    // A minimised or empty client area is ignored, as UpdateLayout takes its upper edge from where
    // the grids stand and would squeeze them to nothing.
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        UpdateLayout();
}

BOOL CViewRAVFutOptPanApply::UpdateLayout()
{
    // Sizing can happen while the view is still being created, before the application grid has a
    // window.
    if (m_pApply == nullptr || m_pApply->GetSafeHwnd() == NULL || m_pReport->GetSafeHwnd() == NULL)
        return TRUE;
    CRect rc;
    GetClientRect(&rc);
    ExcludeFooter(&rc);
    CRect rcGrid;
    m_pApply->GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    // The application grid's top marks the upper edge of the grid area and so carries over from
    // call to call. A top at 0 or less, or below the usable area, means the grid has no proper
    // place yet, and the withdrawal grid's top is used instead.
    if (rcGrid.top <= 0 || rcGrid.top >= rc.bottom) {
        m_pReport->GetWindowRect(&rcGrid);
        ScreenToClient(&rcGrid);
    }
    rc.top = std::clamp(static_cast<int>(rcGrid.top), static_cast<int>(rc.top), static_cast<int>(rc.bottom));
    // The withdrawal grid takes what the division leaves: a height of 301 gives 100 above and 201
    // below.
    const int nApply = rc.Height() / 3;
    m_pApply->MoveWindow(rc.left, rc.top, rc.Width(), nApply);
    m_pReport->MoveWindow(rc.left, rc.top + nApply, rc.Width(), rc.Height() - nApply);
    return TRUE;
}

void CViewRAVFutOptPanApply::OnInitialUpdate()
{
    // A second call would clear the rows and dispatch the cached results again.
    if (IsInitialUpdateDone())
        return;
    CViewTitleReport::OnInitialUpdate();
    // The withdrawal grid took the placeholder's place; the application grid
    // takes the upper third of it.
    CRect rcGrid;
    m_pReport->GetWindowRect(&rcGrid);
    ScreenToClient(&rcGrid);
    m_pApply->MoveWindow(&rcGrid);
    UpdateLayout();
    ClearContent();
    // The bank accounts are restored first so that cached applications can find their bank names
    // even when no phase 0 result is cached; if there is one, it replaces m_banks.
    RestoreBankAccountCache();
    RestoreResultCache();
}

void CViewRAVFutOptPanApply::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    // Set after the base call so that this title is the one that stays.
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

void CViewRAVFutOptPanApply::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CViewTitleReport::OnTradeConnChanged(pszTSID, bConnected);
    // Rows are dropped on connecting as well as on disconnecting.
    ClearContent();
    EnableControls(TRUE);
}

BOOL CViewRAVFutOptPanApply::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

void CViewRAVFutOptPanApply::EnableControls(BOOL bEnable)
{
    if (CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID))
        pQuery->EnableWindow(bEnable);
}

void CViewRAVFutOptPanApply::ClearApplyRows()
{
    // ClearContent can run while the grid has no window, as in OnDestroy after a failed creation.
    if (m_pApply == nullptr || m_pApply->GetSafeHwnd() == NULL)
        return;
    ClearRecords(m_pApply.get());
    // Populate rebuilds the visible rows from the record list, so it follows each change to that
    // list.
    m_pApply->Populate();
}

void CViewRAVFutOptPanApply::ClearContent()
{
    ClearApplyRows();
    CViewTitleReport::ClearContent();
}

BOOL CViewRAVFutOptPanApply::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (!object || pAccount == nullptr)
        return FALSE;
    CTSPtr<ITSRequest> request;
    // Each branch fills request for its phase. A return of 0 or an empty pointer means failure,
    // and a phase other than 0 or 1 sends nothing.
    if (m_nPhase == 0) {
        ZKP_TFX_QUERY_INFO2 info;
        if (ZKPRequest_TFXWithdrawBankAccount(object.Get(), &request, &info) == 0 || !request)
            return FALSE;
    } else if (m_nPhase == 1) {
        ZKP_TFX_QUERYWITHDRAW_INFO info;
        if (ZKPRequest_TFXQueryWithdraw(object.Get(), &request, &info) == 0 || !request)
            return FALSE;
    } else {
        return FALSE;
    }
    if (!StartViewRequest(*this, request))
        return FALSE;
    // Kept only once the request has started. IsRequestAccountShown compares it with the selected
    // account, so that one account's answer is not listed under another.
    m_strRequestAccount = pAccount->m_strID;
    // The applications follow the bank accounts, whatever they answer.
    if (m_nPhase == 0)
        SetRequeryPending(TRUE);
    return TRUE;
}

void CViewRAVFutOptPanApply::Requery()
{
    // Posted, not called, so the query begins after the current message is done. It arrives in
    // OnCommand as a click on the query button.
    PostMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
}

// Groups the records by bank and account. A pair met again only adds its currency, if that is new:
// USD, JPY and USD for one account make a single entry with USD and JPY, named by the first
// record. The map is emptied first, so an answer without records leaves no old banks behind and
// returns FALSE.
BOOL CViewRAVFutOptPanApply::FillBankAccounts(ITSResultTFXWithdrawBankAccount* pResult, CWithdrawBankMap& banks)
{
    banks.clear();
    for (int i = 0; pResult != nullptr && i < pResult->GetCount(); ++i) {
        const ZKP_TFX_WITHDRAWBANK_REC* pRecord = pResult->GetRecord(i);
        if (pRecord == nullptr)
            continue;
        const std::pair<CString, CString> key(ZKPGetText(pRecord->data, ZKP_TFWB_BANK_OFFSET, ZKP_TFWB_BANK_SIZE),
            ZKPGetText(pRecord->data, ZKP_TFWB_ACCOUNT_OFFSET, ZKP_TFWB_ACCOUNT_SIZE));
        const CString strCurrency = ZKPGetText(pRecord->data, ZKP_TFWB_CURRENCY_OFFSET, ZKP_TFWB_CURRENCY_SIZE);
        auto found = banks.find(key);
        if (found == banks.end())
            banks.emplace(key, CWithdrawBank { { strCurrency }, ZKPGetText(pRecord->data, ZKP_TFWB_NAME_OFFSET, ZKP_TFWB_NAME_SIZE) });
        else if (std::find(found->second.currencies.begin(), found->second.currencies.end(), strCurrency)
            == found->second.currencies.end())
            found->second.currencies.push_back(strCurrency);
    }
    return banks.empty() ? FALSE : TRUE;
}

BOOL CViewRAVFutOptPanApply::HandleResult(ITSResult* pResult)
{
    if (m_nPhase == 0) {
        // The previous answer is released first, so a failed conversion cannot leave it in place.
        m_bankResult = CTSPtr<ITSResultTFXWithdrawBankAccount>();
        // An answer without any bank account counts as a failure here, because FillBankAccounts
        // returns FALSE for it.
        if (ZKPResult_TFXWithdrawBankAccount(pResult, &m_bankResult) == 0 || !m_bankResult
            || !FillBankAccounts(m_bankResult.Get(), m_banks))
            return FALSE;
        FillApplyRows();
        return TRUE;
    }
    if (m_nPhase == 1) {
        m_withdrawResult = CTSPtr<ITSResultTFXQueryWithdraw>();
        if (ZKPResult_TFXQueryWithdraw(pResult, &m_withdrawResult) == 0 || !m_withdrawResult)
            return FALSE;
        SetTitleWithTime(pResult->GetTime());
        FillWithdrawRows();
        return TRUE;
    }
    return FALSE;
}

BOOL CViewRAVFutOptPanApply::IsRequestAccountShown() const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    // The empty test keeps an account from matching before a request has been started or restored.
    return pAccount != nullptr && !m_strRequestAccount.IsEmpty() && pAccount->m_strID == m_strRequestAccount;
}

void CViewRAVFutOptPanApply::SetCurrencyName(COrder& order) const
{
    const RUVServiceInfo* pInfo = GetTSServiceInfo(order.GetTSID());
    // Without a record for the order's service, the currency code itself serves as the name.
    order.m_strCurrencyName = pInfo != nullptr ? pInfo->GetCurrencyName(order.m_strCurrency) : order.m_strCurrency;
}

void CViewRAVFutOptPanApply::FillApplyRows()
{
    // Cleared before the checks, so each early return leaves an empty grid and not the rows of
    // another account.
    ClearApplyRows();
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (!m_bankResult || pAccount == nullptr || !IsRequestAccountShown())
        return;
    // A row per currency: the bank accounts' answer gives each one's amount.
    std::vector<CString> currencies;
    for (int i = 0; i < m_bankResult->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        // The first readable record of a currency supplies its row: of USD, JPY and USD the third
        // is skipped. A skipped order is freed by its unique_ptr.
        if (!ImportGEPFutOptPayApplyAmountData(pOrder.get(), m_bankResult->GetRecord(i))
            || std::find(currencies.begin(), currencies.end(), pOrder->m_strCurrency) != currencies.end())
            continue;
        currencies.push_back(pOrder->m_strCurrency);
        pOrder->SetTSID(DealMgr()->GetActServiceTSID());
        pOrder->SetAccount(pAccount->m_strID);
        pOrder->m_strAccountName = pAccount->GetDisplayName();
        SetCurrencyName(*pOrder);
        auto* pLinks = new CRowCmdLinkArray;
        pLinks->Add(new CRowCmdLink(FXAMOUNT_CMD_APPLY, kApplyImage, TRUE));
        m_pApply->AddRecord(new CRAVFutOptTFXPanApplyAmountRec(std::move(pOrder), pLinks, m_banks));
    }
    m_pApply->Populate();
}

void CViewRAVFutOptPanApply::FillWithdrawRows()
{
    // The base version is named explicitly because this class's ClearContent would also empty the
    // application rows that phase 0 filled.
    CViewTitleReport::ClearContent();
    const TSAccountRecord* pAccount = GetCurAccountData();
    // The checks stand in the loop condition, so a missing result or another account still ends in
    // Populate, which then shows an empty grid.
    for (int i = 0; m_withdrawResult && pAccount != nullptr && IsRequestAccountShown() && i < m_withdrawResult->GetCount(); ++i) {
        auto pOrder = std::make_unique<COrder>();
        if (!ImportFutOptPayApplyQueryData(pOrder.get(), m_withdrawResult->GetRecord(i)))
            continue;
        pOrder->SetTSID(DealMgr()->GetActServiceTSID());
        pOrder->SetAccount(pAccount->m_strID);
        pOrder->m_strAccountText3 = pAccount->GetDisplayName();
        SetCurrencyName(*pOrder);
        // The order's two symbol fields hold the bank and the account here, the same pair that
        // keys m_banks. Without a match the row keeps its text as it was.
        auto bank = m_banks.find({ pOrder->m_strSymbol, pOrder->m_strSymbol2 });
        if (bank != m_banks.end())
            pOrder->m_strSymbolDisp2 = CRAVFutOptTFXPanApplyAmountRec::BankText(bank->first, bank->second);
        CRowCmdLinkArray* pLinks = CFutOptFXPanApplyWithdrawRec::MakeButtons(*pOrder);
        m_pReport->AddRecord(new CFutOptFXPanApplyWithdrawRec(pLinks, std::move(pOrder)));
    }
    m_pReport->Populate();
    FitColumnsToReport(1);
}

// Turns a decimal text into whole cents without going through a double. For "1,234.5" the comma is
// removed, the digits give 12345 with nFraction at 1, and the last loop adds one zero for 123450.
// An empty text, a sign, a letter, a second point or too many decimals gives nullopt.
std::optional<long long> CViewRAVFutOptPanApply::ParseCents(const CString& strText, int nDecimals)
{
    // A negative nDecimals means two places, and more than two are cut to two, since cents hold no
    // more.
    const int nMost = nDecimals < 0 ? 2 : std::min(nDecimals, 2);
    long long nCents = 0;
    // Stays -1 until the point is met, then counts the digits after it.
    int nFraction = -1;
    CString strDigits = strText;
    strDigits.Remove(',');
    if (strDigits.IsEmpty())
        return std::nullopt;
    for (int i = 0; i < strDigits.GetLength(); ++i) {
        const char c = strDigits[i];
        if (c == '.' && nFraction < 0) {
            nFraction = 0;
            continue;
        }
        // The last test leaves room for the step below: when it passes, nCents * 10 + 9 still fits
        // in a long long.
        if (!isdigit(static_cast<unsigned char>(c)) || (nFraction >= 0 && ++nFraction > nMost)
            || nCents > (LLONG_MAX - 9) / 10)
            return std::nullopt;
        nCents = nCents * 10 + (c - '0');
    }
    for (int i = std::max(nFraction, 0); i < 2; ++i)
        nCents *= 10;
    return nCents;
}

// Compares whole cents because doubles are inexact: 0.1 + 0.2 is not equal to 0.3, but both print
// as 0.30 and read back as 30. A negative amount prints with a minus sign, which ParseCents
// refuses, so it comes out as Unreadable.
CWithdrawCheck CViewRAVFutOptPanApply::CheckAmount(double dAmount, double dAvailable, int nDecimals)
{
    CString strAmount;
    strAmount.Format("%.2f", dAmount);
    CString strAvailable;
    strAvailable.Format("%.2f", dAvailable);
    const std::optional<long long> amount = ParseCents(strAmount, 2);
    const std::optional<long long> available = ParseCents(strAvailable, 2);
    if (!amount || !available)
        return CWithdrawCheck::Unreadable;
    // A currency without decimals accepts whole units only: 100.50 is 10050 cents, which leaves
    // 50.
    if (nDecimals == 0 && *amount % 100 != 0)
        return CWithdrawCheck::Unreadable;
    if (*amount == 0)
        return CWithdrawCheck::Zero;
    // Withdrawing exactly the available amount is allowed.
    if (*amount > *available)
        return CWithdrawCheck::AboveAvailable;
    // The limit applies to the formatted text, point and decimals included, so 1000 counts as 7
    // characters.
    return strAmount.GetLength() > FXAMOUNT_TEXT_LIMIT ? CWithdrawCheck::TooLong : CWithdrawCheck::Ok;
}

// Collects the service object, account block, user ID and account kind that the dialog signs with,
// all for the account selected now. On FALSE the structure may be partly filled, so the callers
// drop it.
BOOL CViewRAVFutOptPanApply::MakeSigning(CWithdrawSigning& signing) const
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    signing.object = DealMgr()->GetTSObject();
    signing.strTSID = DealMgr()->GetActServiceTSID();
    if (!signing.object || pAccount == nullptr
        || !DealMgr()->BuildRequestAccInfo(signing.object.Get(), &signing.account, pAccount->m_strID, pAccount->m_strKey, '\0'))
        return FALSE;
    const RUVUidInfo* pIdentity = GetRUVUidList()->Find(signing.strTSID);
    if (pIdentity == nullptr)
        return FALSE;
    // The current ID is preferred and the main one stands in for it; if both are empty, the last
    // line returns FALSE.
    signing.strUID = !pIdentity->m_strCurUID.IsEmpty() ? pIdentity->m_strCurUID : pIdentity->m_strMainUID;
    signing.nAccKind = CWithdrawConfirmDlg::SigningKind(pAccount->m_nType);
    return !signing.strUID.IsEmpty();
}

INT_PTR CViewRAVFutOptPanApply::Apply(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CRAVFutOptTFXPanApplyAmountRec*>(pRecord);
    // -1 is returned whenever the dialog is not reached.
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return -1;
    const COrder& order = *pRow->GetOrder();
    // m_dPrice2 is the amount entered, kept up to date by OnValueChanged, and m_dPrice is the
    // available one.
    switch (CheckAmount(order.m_dPrice2, order.m_dPrice, CRAVFutOptTFXPanApplyAmountRec::AmountDecimals(order.m_strCurrency))) {
    case CWithdrawCheck::Zero:
        ShowMessageID(this, kZeroAmount, MB_ICONHAND);
        return -1;
    case CWithdrawCheck::AboveAvailable:
        // A withdrawal the account cannot cover is never offered to send.
        ShowMessageID(this, kAboveAvailable, MB_ICONHAND);
        return -1;
    case CWithdrawCheck::TooLong:
    case CWithdrawCheck::Unreadable:
        return -1;
    case CWithdrawCheck::Ok:
        break;
    }
    CWithdrawSigning signing;
    if (!MakeSigning(signing))
        return -1;
    CWithdrawConfirmDlg dialog(signing, order.m_strSymbol, order.m_strSymbol2, order.m_strCurrency, order.m_dPrice2, this);
    const INT_PTR nResult = dialog.DoModal();
    // After IDOK a new query brings the grids up to date; any other result leaves them alone.
    if (nResult == IDOK)
        Requery();
    return nResult;
}

INT_PTR CViewRAVFutOptPanApply::Cancel(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CFutOptFXPanApplyWithdrawRec*>(pRecord);
    CWithdrawSigning signing;
    if (pRow == nullptr || pRow->GetOrder() == nullptr || !MakeSigning(signing))
        return -1;
    const COrder& order = *pRow->GetOrder();
    // This picks the dialog's other constructor, which takes a quantity and the order's sequence
    // in place of a currency and an amount.
    CWithdrawConfirmDlg dialog(signing, order.m_strSymbol, order.m_strSymbol2, order.m_nQty2, order.m_strOrderSeq, this);
    const INT_PTR nResult = dialog.DoModal();
    if (nResult == IDOK)
        Requery();
    return nResult;
}

// Reads the bank accounts after an account change, apart from the two-phase query: the request is
// built, handled and its result used within this one call, so m_nPhase and the rows stay
// untouched.
void CViewRAVFutOptPanApply::RefreshBankAccounts()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (!object || pAccount == nullptr)
        return;
    ZKP_TFX_QUERY_INFO2 info;
    CTSPtr<ITSRequest> request;
    ZKP_ACCOUNT_INFO account {};
    if (ZKPRequest_TFXWithdrawBankAccount(object.Get(), &request, &info) == 0 || !request
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')
        || request->SetAccountInfo(&account) < 0) {
        ShowMessageID(this, kBanksUnread, MB_ICONHAND);
        return;
    }
    CTSPtr<ITSResult> result;
    if (!DealMgr()->HandleRequest(request.Get(), &result, 0, 1) || !result)
        return;
    SaveBankAccountCache(result.Get());
    CTSPtr<ITSResultTFXWithdrawBankAccount> banks;
    if (result->GetResultCode() == 0 && ZKPResult_TFXWithdrawBankAccount(result.Get(), &banks) != 0 && banks) {
        // Old entries go even when the new answer holds none, as the map is emptied before it is
        // filled.
        FillBankAccounts(banks.Get(), m_banks);
        return;
    }
    // This message is for an answer that reports success but cannot be read as bank accounts.
    if (result->GetResultCode() == 0)
        ShowMessageID(this, kBanksUnread, MB_ICONHAND);
}

// Copies an edited cell into the row's order, because Apply reads the order and not the cells.
void CViewRAVFutOptPanApply::OnValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    auto* pRow = dynamic_cast<CRAVFutOptTFXPanApplyAmountRec*>(pRecord);
    if (pRow == nullptr || pRow->GetOrder() == nullptr)
        return;
    COrder& order = *pRow->GetOrder();
    if (nItem == FXAMOUNT_COL_AMOUNT) {
        if (auto* pAmount = dynamic_cast<CMutRecItemEdit*>(pRow->GetItem(nItem)))
            order.m_dPrice2 = pAmount->GetValue();
    } else if (nItem == FXAMOUNT_COL_BANK) {
        auto* pBank = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(nItem));
        // The combo's value is a position in m_banks. Without the range test, std::next could run
        // past the end of the map, which is undefined.
        if (pBank == nullptr || pBank->GetValue() >= m_banks.size())
            return;
        // Position 2 means the map's third entry, so the combo has to list its choices in the
        // map's own order.
        auto entry = std::next(m_banks.begin(), static_cast<long>(pBank->GetValue()));
        order.m_strSymbol = entry->first.first;
        order.m_strSymbol2 = entry->first.second;
        order.m_strSymbolDisp = CRAVFutOptTFXPanApplyAmountRec::BankText(entry->first, entry->second);
        pBank->SetCaption(order.m_strSymbolDisp);
    }
}

BOOL CViewRAVFutOptPanApply::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && nID == VIEWTITLE_QUERY_ID) {
        CWnd* pQuery = GetDlgItem(VIEWTITLE_QUERY_ID);
        CComboBox* pAccounts = GetAccountCombo();
        // Requery's posted click passes through this test as well, so it does nothing while the
        // button is disabled.
        if (pQuery == nullptr || !pQuery->IsWindowEnabled() || pAccounts == nullptr)
            return TRUE;
        SetUserQuery(TRUE);
        if (SetAccountIndex(pAccounts->GetCurSel(), TRUE)) {
            // The phase flips before sending. From 1, a click starts with phase 0, the bank
            // accounts; the re-query that MakeRequest marks as pending then flips it to 1 for the
            // applications.
            m_nPhase = m_nPhase == 0 ? 1 : 0;
            SendQuery();
        }
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == VIEWTITLE_COMBO_ID) {
        // RefreshBankAccounts asks for the current account, so the change has to be taken in
        // first.
        OnAccountChange();
        RefreshBankAccounts();
        UpdateLayout();
        return TRUE;
    }
    return CViewTitleReport::OnCommand(wParam, lParam);
}

BOOL CViewRAVFutOptPanApply::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    // Both grids report here and idFrom tells them apart. Button clicks are handled for either
    // grid and value changes for the application grid alone; the rest goes to the base class.
    const BOOL bApplyGrid = pHeader != nullptr && pHeader->idFrom == FUTPANAPPLY_APPLY_GRID_ID;
    if (pHeader == nullptr || (!bApplyGrid && pHeader->idFrom != VIEWREPORT_GRID_ID))
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode != NM_ITEMBUTTONCLICK && (!bApplyGrid || nCode != XTP_NM_REPORT_VALUECHANGED))
        return CViewTitleReport::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    if (nCode == NM_ITEMBUTTONCLICK) {
        // In a button click notice pt.x carries the button's command, not a coordinate.
        const UINT nCommand = static_cast<UINT>(pItem->pt.x);
        if (bApplyGrid && nCommand == FXAMOUNT_CMD_APPLY)
            Apply(pRecord);
        else if (!bApplyGrid && nCommand == FXAPPLY_CMD_CANCEL)
            Cancel(pRecord);
        *pResult = 1;
        return TRUE;
    }
    // Without a column the index is -1, which matches neither editable column, so nothing is
    // changed.
    OnValueChanged(pRecord, pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1);
    return TRUE;
}

BOOL CViewRAVFutOptPanApply::SaveCache(UINT nName, ITSResult* pResult)
{
    const TSAccountRecord* pAccount = GetCurAccountData();
    if (pResult == nullptr || pAccount == nullptr)
        return FALSE;
    CViewState* pState = FindViewState(CStrUtil::LoadResourceString(nName), FALSE);
    if (pState == nullptr)
        return FALSE;
    // The two kind codes are stored with the raw text because RestoreCache needs them to build the
    // same kind of result again.
    pResult->GetKind(&pState->m_nTypeCode1, &pState->m_nTypeCode2);
    pState->m_strData = pResult->GetRawText();
    pState->m_strAccount = pAccount->m_strID;
    return TRUE;
}

CTSPtr<ITSResult> CViewRAVFutOptPanApply::RestoreCache(UINT nName, CString& strAccount)
{
    const CViewState* pState = FindViewState(CStrUtil::LoadResourceString(nName), TRUE);
    CTSPtr<ITSResult> result;
    if (pState == nullptr || pState->m_strData.IsEmpty()
        || ZKPCreateResult(pState->m_nTypeCode1, pState->m_nTypeCode2, pState->m_strData, &result) == 0)
        return CTSPtr<ITSResult>();
    // Written only on success; after a failure the caller's string is unchanged.
    strAccount = pState->m_strAccount;
    return result;
}

BOOL CViewRAVFutOptPanApply::SaveResultCache(ITSResult* pResult)
{
    if (m_nPhase != 0 && m_nPhase != 1)
        return FALSE;
    return SaveCache(m_nPhase == 0 ? kBanksCache : kWithdrawalsCache, pResult);
}

BOOL CViewRAVFutOptPanApply::RestoreResultCache()
{
    BOOL bShown = FALSE;
    // Phase 0 comes first, since it fills m_banks, where the applications of phase 1 look up their
    // bank names.
    for (int nPhase : { 0, 1 }) {
        CString strAccount;
        CTSPtr<ITSResult> result = RestoreCache(nPhase == 0 ? kBanksCache : kWithdrawalsCache, strAccount);
        // A cached result is passed over when its account can no longer be selected.
        if (!result || !SelectAccountByID(strAccount, FALSE))
            continue;
        // No request was sent, so the cached account is entered by hand; otherwise
        // IsRequestAccountShown would fail and the rows would stay empty.
        m_strRequestAccount = strAccount;
        m_nPhase = nPhase;
        SetUserQuery(FALSE);
        bShown = DispatchResult(result.Get()) || bShown;
    }
    // Set even when nothing was restored, so that the next query flips to 0 and begins with the
    // bank accounts.
    m_nPhase = 1;
    return bShown;
}

BOOL CViewRAVFutOptPanApply::SaveBankAccountCache(ITSResult* pResult)
{
    return SaveCache(kBankAccountsCache, pResult);
}

BOOL CViewRAVFutOptPanApply::RestoreBankAccountCache()
{
    CString strAccount;
    CTSPtr<ITSResult> result = RestoreCache(kBankAccountsCache, strAccount);
    CTSPtr<ITSResultTFXWithdrawBankAccount> banks;
    if (!result || ZKPResult_TFXWithdrawBankAccount(result.Get(), &banks) == 0 || !banks)
        return FALSE;
    // Fills the map only; rows come from RestoreResultCache or from a query.
    return FillBankAccounts(banks.Get(), m_banks);
}
