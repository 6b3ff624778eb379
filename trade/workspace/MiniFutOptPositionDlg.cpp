/*
 * Turns an account's open positions into grid rows and a clicked row into an order; the base class
 * runs the query cycle and calls the overrides here. MakeRequest asks for the chosen kind, and
 * ReadResult hands the typed answer to BuildRows, which filters, merges and lists it and has the
 * symbols' quotes kept. MakeClickOrder later takes its prices from that same key pool. m_nKind is
 * shared by the request and the row filter, so a menu choice acts on the last answer at once and
 * on the next request.
 */
#include "trade/workspace/MiniFutOptPositionDlg.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/RUVServiceInfo.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewRAVFutOptTFXQueryOI.h"
#include "trade/records/ModeViewFutOptOIRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

namespace {

const LPARAM kNoticeKind = 2;
// TPM_RETURNCMD makes the menu hand back the chosen id as its result, which OnKindButton relies
// on, and TPM_NONOTIFY keeps the owner from being told as well.
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;

// The kind menu: trade type and caption.
const std::pair<int, UINT> kKinds[] = {
    {MINIOI_KIND_ALL, 37293}, {5, 59554}, {10, 59555}, {6, 59556}, {8, 59557}};

const COLUMNDESC kColumns[] = {
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_SYMBOL, 59550, 60, -1, true, 4, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_SIDE, 59551, 60, -1, true, 5, false, true, true},
    {RUNTIME_CLASS(CMutReportCol), MODEOI_COL_QTY, 59553, 60, -1, true, 6, false, true, true},
};

// Any side other than 'B' or 'S' gives 'N', so an unset leg side never turns into a buy or a sell.
char Opposite(int nSide)
{
    return nSide == 'B' ? 'S' : (nSide == 'S' ? 'B' : 'N');
}

}

CMiniFutOptPositionDlg::CMiniFutOptPositionDlg() : CMiniAccountDlg(MINIOI_TEMPLATE_ID, kNoticeKind) {}

CMiniFutOptPositionDlg::~CMiniFutOptPositionDlg() = default;

BOOL CMiniFutOptPositionDlg::OnInitDialog()
{
    // The base goes first: the kind button is bound in DoDataExchange, which MFC runs during
    // OnInitDialog, and without its window ShowKindCaption would set no caption.
    const BOOL bDone = CMiniAccountDlg::OnInitDialog();
    SetupKindMenu();
    return bDone;
}

void CMiniFutOptPositionDlg::DoDataExchange(CDataExchange* pDX)
{
    CMiniAccountDlg::DoDataExchange(pDX);
    DDX_Control(pDX, MINIOI_KIND_ID, m_wndKind);
}

BOOL CMiniFutOptPositionDlg::AcceptAccount(const TSAccountRecord& account) const
{
    return account.m_nType == 0 || account.m_nType == 2;
}

void CMiniFutOptPositionDlg::InitColumns()
{
    InitReportColumns(m_pReport.get(), kColumns, static_cast<int>(std::size(kColumns)));
}

void CMiniFutOptPositionDlg::SetupKindMenu()
{
    m_wndKind.Reset();
    // The trade type itself is the menu id, so the choice needs no translation. No entry may use
    // 0, which OnKindButton reads as a menu closed without a choice.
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
    m_nKind = nKind;
    ShowKindCaption();
    // Only the last answer is filtered again under the new kind; no request is sent.
    ShowLastResult();
}

BOOL CMiniFutOptPositionDlg::MakeRequest(ITSObject* pObject, CTSPtr<ITSRequest>& request)
{
    ZKP_TFX_QUERYOI_INFO info;
    info.nDate = GetActiveTradeDate(1);
    info.nTradeType = COrderUtil::Transform(m_nKind);
    // 1 for an automatic query, 0 for one the user asked for.
    info.nFlag = m_bAutoRefresh ? 1 : 0;
    return ZKPRequest_TFXQueryOI(pObject, &request, &info) != 0;
}

BOOL CMiniFutOptPositionDlg::ReadResult(ITSResult* pResult)
{
    CTSPtr<ITSResultTFXQueryOI> positions;
    if (ZKPResult_TFXQueryOI(pResult, &positions) == 0 || !positions)
        return FALSE;
    BuildRows(positions.Get());
    return TRUE;
}

COrder CMiniFutOptPositionDlg::MakeClickOrder(const COrder& row, int nItem)
{
    CStockKey* pKey2 = row.GetSymbol2().IsEmpty() ? nullptr : m_keys.GetPoolStockKey(row.GetSymbol2());
    return MakeOrder(row, nItem, m_keys.GetPoolStockKey(row.GetSymbol()), pKey2);
}

BOOL CMiniFutOptPositionDlg::MatchesKind(int nKind, int nType, int* pLegs)
{
    if (pLegs != nullptr)
        *pLegs = (nKind >= 5 && nKind <= 7) ? 1 : ((nKind == 8 || nKind == 10) ? 2 : 0);
    // Two types also show under a second kind: type 8 under kind 6 and type 10 under kind 5. A
    // type 10 position is thus listed under kinds 5, 10 and 7 (all), but not under 6 or 8. The leg
    // count above follows the kind, not the type.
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
        // A record that cannot be imported is skipped, and the others are still listed.
        if (!ImportFutOptQueryOIData(&order, pResult->GetRecord(i)))
            continue;
        if (RUVServiceInfo* pInfo = GetTSServiceInfo(order.GetTSID()))
            pInfo->ApplyCurrencyName(&order);
        int nLegs = 0;
        if (!MatchesKind(m_nKind, order.GetTradeType(), &nLegs))
            continue;
        strSymbols += (strSymbols.IsEmpty() ? "" : ",") + order.GetSymbol();
        // A combination needs the quotes of both legs, since a click prices it from the two keys.
        if ((order.GetTradeType() == 8 || order.GetTradeType() == 10) && !order.GetSymbol2().IsEmpty())
            strSymbols += "," + order.GetSymbol2();
        positions.push_back(order);
    }
    // Merging comes after the kind filter, so only positions that passed it are combined. The
    // quantity is tested on the merged position, and one left with nothing open gets no row.
    for (const COrder& position : CViewRAVFutOptTFXQueryOI::MergePositions(positions))
        if (position.GetQuantity() > 0)
            m_pReport->AddRecord(new CModeViewFutOptOIRec(std::make_shared<COrder>(position)));
    KeepQuotes(strSymbols);
    return ShowRows(TRUE);
}

COrder CMiniFutOptPositionDlg::MakeOrder(const COrder& position, int nItem, CStockKey* pKey, CStockKey* pKey2)
{
    COrder order(position);
    const int nType = order.GetTradeType();
    const bool bTwoLegs = nType == MUT_TT_OPTION_COMBO || nType == MUT_TT_FUTURES_COMBO;
    if (nItem != MODEOI_COL_QTY || (!bTwoLegs && (nType < MUT_TT_FUTURES || nType > MUT_TT_FUTOPT)))
        return order;
    // A single leg becomes a closing order even without a quote; it then keeps the position's own
    // price. Two legs without the first key are returned unchanged instead.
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
    // The quotes are brought up to date before the spread reads its fit prices from them. A
    // missing second key is allowed here, and both spread functions then give a price of 0.
    for (CStockKey* pLeg : {pKey, pKey2})
        if (pLeg != nullptr)
            pLeg->UpdateQuote();
    // The order names each leg's side; its own side is the first leg's.
    order.m_cSide1 = Opposite(position.m_nBS);
    order.m_cSide2 = Opposite(position.m_nLegBS);
    order.m_anExt[MUT_OI_LEG_SIDE] = order.m_cSide2;
    order.m_nBS = order.m_cSide1;
    // For legs of equal side the two differ: with fit prices 35 and 50, ScaledSpread gives 85 and
    // FitSpread 15.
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
    // Works in whole numbers so that the sum or difference is exact before the one division at the
    // end; long long leaves room for the added digits. Prices 10525 with 2 decimals and 98 with 0
    // become 10525 and 9800: opposite sides give -725, so -7.25, and equal sides 20325, so 203.25.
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
    // The result may be negative, as with 50 and 35, which give -15. A 0 can mean equal prices as
    // well as a missing one.
    return dPrice1 > 0 && dPrice2 > 0 ? dPrice2 - dPrice1 : 0;
}

