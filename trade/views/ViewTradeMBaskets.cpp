/*
 * Writes the basket's orders to a property exchange and reads them back, for the workspace layout
 * as well as for basket files. ExchangeLayout, LoadBasketFile and SaveBasketFile all go through
 * ExchangeOrders, whose direction follows IsStoring of the exchange it gets. Storing walks the
 * grid in row order; loading only adds rows, so the callers clear the grid first. A loaded order
 * is bound again to an account of the active trade service, or dropped when none fits.
 */
#include "trade/views/ViewTradeM.h"

#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "trade/views/ViewTradeMPrivate.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <algorithm>
#include <memory>

namespace {

const char kOrdersSection[] = "Orders";
const char kOrderSection[] = "Order";
const char kUserUISection[] = "UserUI";
const char kKeepOrder[] = "KeepOrder";
const char kUserFolder[] = "User";
const char kBucketFolder[] = "OrderBucket";
const char kBasketFilter[] = "Orders Data(*.xml)|*.xml||";

// An order of the basket's own market: the account kind that carries it,
// 0 for another market.
int AccountKindFor(int nDealType, int nDeal)
{
    // The bar's deal type and the order's market must agree. With deal type 1 an order of market 6
    // gives 2, while one of market 0 gives 0 and ExchangeOrders passes over it.
    if (nDealType == 0 && nDeal == 0)
        return kStockAccountKind;
    if (nDealType == 1 && (nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6))
        return 2;
    if (nDealType == 4 && nDeal == 4)
        return kHongKongAccountKind;
    if (nDealType == 5 && nDeal == 5)
        return kStockAccountKind;
    return 0;
}

} // namespace

BOOL CViewTradeM::ExchangeOrders(CXTPPropExchange* pPX)
{
    if (pPX == nullptr)
        return FALSE;
    CXTPPropExchangeSection orders(pPX, kOrdersSection);
    if (pPX->IsStoring()) {
        // Emptying the section first keeps orders of an earlier save from staying behind when the
        // basket now has fewer.
        orders->EmptySection();
        CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
        POSITION pos = pEnum->GetPosition(static_cast<DWORD>(GetOrderCount()));
        for (int i = 0; i < GetOrderCount() && pos != NULL; ++i) {
            COrder* pOrder = GetOrderAt(i);
            CXTPReportRecordItem* pCheck = GetRecordAt(i)->GetItem(BASKET_COL_CHECK);
            if (pOrder == nullptr)
                continue;
            // The check box is read at this moment, so the written selection is the one the grid
            // shows.
            if (pCheck != nullptr)
                pOrder->m_bSelected = pCheck->IsChecked();
            CXTPPropExchangeSection item(pEnum->GetNext(pos));
            pOrder->DoPropExchange(item);
        }
        return TRUE;
    }
    const CString strTSID = DealMgr()->GetActServiceTSID();
    CTradeServiceMut* pService = DealMgr()->GetTradeService(strTSID);
    // Without accounts no order could be matched, so nothing is read and the result is still TRUE.
    if (pService == nullptr || pService->GetAccounts().empty())
        return TRUE;
    const int nDealType = m_wndTradeBar.GetDealType();
    RUVServiceInfo* pInfo = GetTSServiceInfo(strTSID);
    CXTPPropExchangeEnumeratorPtr pEnum(orders->GetEnumerator(kOrderSection));
    POSITION pos = pEnum->GetPosition();
    while (pos != NULL) {
        CXTPPropExchangeSection item(pEnum->GetNext(pos));
        // The pointer owns the order until AddOrderRow takes it, so each continue below deletes an
        // order that is not wanted.
        auto pOrder = std::make_unique<COrder>();
        pOrder->DoPropExchange(item);
        const int nKind = AccountKindFor(nDealType, pOrder->m_nDeal);
        const BOOL bTwoLeg = pOrder->m_nDeal == 3 || pOrder->m_nDeal == 6;
        // Markets 3 and 6 have two legs and need both symbols known; for the others only
        // m_strSymbol counts.
        if (nKind == 0 || !IsKnownSymbol(pOrder->m_strSymbol) || (bTwoLeg && !IsKnownSymbol(pOrder->m_strSymbol2)))
            continue;
        const auto& accounts = pService->GetAccounts();
        // The stored display name finds the account; its id is then taken from the service's own
        // record.
        auto it = std::find_if(accounts.begin(), accounts.end(), [&](const TSAccountRecord& account) {
            return account.m_nType == nKind && account.GetDisplayName() == pOrder->m_strAccountName;
        });
        if (it == accounts.end())
            continue;
        pOrder->SetTSID(strTSID);
        pOrder->SetAccount(it->m_strID);
        pOrder->m_strAccountName = it->GetDisplayName();
        pOrder->m_strAccountText3 = it->m_strName;
        if (pOrder->m_nDeal == kHKMarket && pInfo != nullptr)
            pInfo->ApplyMarketInfo(pOrder.get(), TRUE);
        if (bTwoLeg)
            pOrder->m_nBS = pOrder->m_anExt[5];
        AddOrderRow(pOrder.release());
    }
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return TRUE;
}

void CViewTradeM::ExchangeLayout(CXTPPropExchange* pPX)
{
    CViewTrade::ExchangeLayout(pPX);
    if (pPX == nullptr)
        return;
    if (GetDlgItem(BASKET_KEEPORDER_ID) != nullptr) {
        CXTPPropExchangeSection ui(pPX, kUserUISection);
        if (pPX->IsStoring())
            ui->EmptySection();
        // The current state is what gets stored; on loading, a missing entry gives 0 and clears
        // the box.
        DWORD dwKeep = IsKeepOrders() ? 1 : 0;
        PX_DWord(ui, kKeepOrder, dwKeep, 0);
        if (!pPX->IsStoring())
            SetKeepOrders(dwKeep != 0);
    }
    // Loading replaces the rows; without this the stored orders would be added to those already in
    // the grid.
    if (!pPX->IsStoring())
        RemoveAllRows();
    ExchangeOrders(pPX);
}

CString CViewTradeM::GetBasketFolder()
{
    CString strUser;
    strUser.Format("%s\\%s", (LPCTSTR)ZulWritableRootWindows(), kUserFolder);
    CString strFolder;
    strFolder.Format("%s\\%s", (LPCTSTR)strUser, kBucketFolder);
    // CreateDirectory makes one level at a time, so the user folder has to come before the bucket
    // folder.
    for (const CString& strPath : {strUser, strFolder})
        if (!IsDirectory(strPath) && !CreateDirectory(strPath, nullptr))
            return CString();
    return strFolder + "\\";
}

BOOL CViewTradeM::ChooseBasketFile(CString& strPath, BOOL bOpen)
{
    strPath.Empty();
    const CString strFolder = GetBasketFolder();
    if (strFolder.IsEmpty())
        return FALSE;
    // The must-exist flag matters when opening and the overwrite prompt when saving, so one set of
    // flags serves both.
    CFileDialog dlg(bOpen, "*.xml", nullptr,
        OFN_EXPLORER | OFN_NOREADONLYRETURN | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT, kBasketFilter, this);
    // The structure holds only this pointer, so strFolder must live until DoModal returns.
    dlg.m_ofn.lpstrInitialDir = strFolder;
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strPath = dlg.GetPathName();
    return !strPath.IsEmpty();
}

void CViewTradeM::LoadFromDialog()
{
    CString strPath;
    if (ChooseBasketFile(strPath, TRUE)) {
        CWaitCursor wait;
        LoadBasketFile(strPath);
    }
}

void CViewTradeM::SaveFromDialog()
{
    CString strPath;
    if (ChooseBasketFile(strPath, FALSE)) {
        CWaitCursor wait;
        SaveBasketFile(strPath);
    }
}

BOOL CViewTradeM::LoadBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(TRUE, pugi::xml_node(), BASKET_FILE_ROOT);
    if (!px.LoadFromFile(lpszPath) || !px.OnBeforeExchange())
        return FALSE;
    // ExchangeOrders may still skip orders, so a basket file whose orders all fail to match leaves
    // an empty grid and gives TRUE.
    RemoveAllRows();
    return ExchangeOrders(&px);
}

BOOL CViewTradeM::SaveBasketFile(LPCTSTR lpszPath)
{
    CXTPPropExchangeXMLNode px(FALSE, pugi::xml_node(), BASKET_FILE_ROOT);
    px.OnBeforeExchange();
    ExchangeOrders(&px);
    px.SetCompactMode(FALSE);
    return px.SaveToFile(lpszPath, TRUE);
}
