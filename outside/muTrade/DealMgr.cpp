/*
 * Sends orders to the trade services and answers what the rest of the terminal asks about those
 * services. An order goes from SendOrder through SendOne, which finds its account, builds a
 * request row, waits for the answer and writes the reply back into the order; refusals are
 * gathered and shown in one box. The configuration getters share one path: GetServiceEntries cuts
 * a service's text value into entries and fields, and each getter turns those into its own map or
 * list. Several calls fall back on the active service when given no ID, so SetActService has to
 * come before them. One manager, handed out by DealMgr, holds the settings, connection states and
 * cached trade services.
 */
#include "outside/muTrade/DealMgr.h"

#include "outside/MULog/MULog.h"
#include "outside/muCommon/muCommon.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderSession.h"
#include "outside/muTrade/OrderRows.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeBarStock.h"
#include "outside/muTrade/TradeServiceMut.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/core/Clock.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"
#include "platform/core/Time.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/PathMap.h"
#include "platform/mfc/Wnd.h"
#include "platform/user/Window.h"

#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

namespace {

const CMULog s_log;

// Atomic, so that one thread may read the handle while another sets it.
std::atomic<HINSTANCE> s_hRcInstance { NULL };

// The question before a cancel, and what names an order in it.
const UINT kCancelQuestion = 37463;
const UINT kSideBuy = 51039;
const UINT kSideSell = 51040;
const UINT kMarketPrice = 37229;
const UINT kLimitUp = 37226;
const UINT kLimitDown = 37227;

// "2330.TW 買 612.50 2張": the symbol, the side, the price (or its kind) and
// the quantity as entered.
CString CancelLine(const COrder& order)
{
    CString strPrice;
    // A price of zero or less means the order has no figure to show, so its price type names it
    // instead. Negative decimals mean none were given, and two are used.
    if (order.GetPrice() > 0)
        strPrice.Format("%.*f", order.GetPriceDecimals() >= 0 ? order.GetPriceDecimals() : 2, order.GetPrice());
    else
        strPrice = CStrUtil::LoadResourceString(order.GetPriceType() == 1 ? kLimitUp
                : order.GetPriceType() == 2                              ? kLimitDown
                                                                         : kMarketPrice);
    // At least 1, because the quantity below is divided by it.
    const int nUnit = order.GetVolUnitType() == 1 ? std::max(order.GetVolUnit(), 1) : 1;
    CString strLine;
    // The quantity is what a cancel would still take back, in the unit it was entered in. With
    // 5000 ordered, 1000 cancelled, 2000 filled and a unit of 1000, the line says 2.
    strLine.Format("%s %s %s %d%s\n", order.FormatSymbolString(0).GetString(),
        CStrUtil::LoadResourceString(order.GetSide() == 'S' ? kSideSell : kSideBuy).GetString(), strPrice.GetString(),
        (order.GetQuantity() - order.m_nCancelQty - order.m_nMatchQty) / nUnit, order.GetVolUnitTypeString().GetString());
    return strLine;
}

// One line of the refusals' box: the symbol and the service's text.
CString RefusalLine(const COrder& order)
{
    CString text = order.GetReplyText();
    // Without a text from the service, the reply code is shown so that the line still gives a
    // reason.
    if (text.IsEmpty())
        text.Format("%d", order.GetReplyCode());
    return order.GetSymbol() + " " + order.GetOrderNo() + ": " + text + "\n";
}

// Looks the trade ID up among the accounts of the object. Each attempt reads into the caller's
// record, so a miss has to zero it; otherwise the last account tried would stay there and look
// like the one found. BuildRequestAccInfo counts on that blank record.
BOOL FindAccount(ITSObject* pObject, const CString& tradeID, ZKP_ACCOUNT_INFO& found)
{
    for (int i = 0; i < pObject->GetAccountCount(); ++i) {
        if (pObject->GetAccount(i, &found)
            && ZKPGetText(found.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE) == tradeID)
            return TRUE;
    }
    memset(&found, 0, sizeof found);
    return FALSE;
}

// The ID of the service at an index, empty when the proxy knows no service there. SetActService
// uses the empty answer as its range check.
CString ServiceID(int nIndex)
{
    ZKP_TSINFO info;
    if (!ZKPGetTSInfo(nIndex, &info))
        return CString();
    return CString(info.szTSID);
}

}

CTradeColor CDealMgr::oColor;
CString CDealMgr::strAccLastTradeID;
CString CDealMgr::strAccLastTradeIDFutOpt;
CString CDealMgr::strViewAccLastTradeID;
CString CDealMgr::strViewAccLastTradeIDFutOpt;

CDealMgr::CDealMgr()
    : m_stockUnits("股", "張")
{
}

// The frame is kept as a plain pointer and stays the caller's; Term drops it without destroying
// it.
BOOL CDealMgr::Init(CWnd* pFrame, int, LPCTSTR, int)
{
    if (pFrame == NULL) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::Init() without a frame");
        return FALSE;
    }
    m_pFrame = pFrame;
    return TRUE;
}

void CDealMgr::Term()
{
    m_pFrame = NULL;
    m_params.clear();
    m_states.clear();
    m_nActService = -1;
    m_nMsgState = 0;
    m_nTradeBarType = MUT_TRADEBAR_ORDER;
    // The next session reads its own rates before anything is estimated at them.
    m_bTaxAndFee = FALSE;
    m_dFeeRate = 0;
    m_dTaxRate = 0;
}

// One value is kept for each type, so a second call with the same type replaces the first.
BOOL CDealMgr::SetParam(const DealMgrParam& param)
{
    m_params[param.m_nType] = param.m_nValue;
    return TRUE;
}

// Leaves nValue alone when the type was not set, so a caller can put its default there beforehand.
BOOL CDealMgr::GetParam(int nType, int& nValue) const
{
    auto it = m_params.find(nType);
    if (it == m_params.end())
        return FALSE;
    nValue = it->second;
    return TRUE;
}

BOOL CDealMgr::GetTradeDefault(TradeDefaultSetting& setting) const
{
    setting = TradeDefaultSetting();
    return TRUE;
}

// Builds the MUT_SUPPORT_ bits from the accounts the service really has, where GetSupportTrade
// goes by the service's declared type. An empty ID stands for the active service. One securities
// and one futures and options account together give the stock, futures and options bits.
int CDealMgr::GetAccountSupportTrade(LPCTSTR lpszTSID) const
{
    CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    if (tsid.IsEmpty())
        return 0;
    // The test brokerage offers the trade-alert service on a switch of its entry.
    int nBits = 0;
    std::map<CString, CString> extra;
    if (GetExtraConfig(tsid, extra) && extra["AlertTS"] == "1")
        nBits |= MUT_SUPPORT_ALERTTS;
    CTSPtr<ITSObject> object;
    // Without a trading-system object there are no accounts to look at, but the alert bit comes
    // from the configuration and is still returned.
    if (ZKPGetTSObject(tsid, &object, NULL) == 0)
        return nBits;
    for (int i = 0; i < object->GetAccountCount(); ++i) {
        ZKP_ACCOUNT_INFO account;
        if (!object->GetAccount(i, &account))
            continue;
        switch (ZKPGetInt(account.data, ZKP_ACC_KIND_OFFSET)) {
        case ZKP_ACCKIND_STOCK:
            nBits |= MUT_SUPPORT_STOCK;
            break;
        case ZKP_ACCKIND_FUTOPT:
            nBits |= MUT_SUPPORT_FUTURES | MUT_SUPPORT_OPTIONS;
            break;
        case ZKP_ACCKIND_HKSTOCK:
            nBits |= MUT_SUPPORT_HKSTOCK;
            break;
        default:
            break;
        }
    }
    return nBits;
}

// The converter belongs to the manager, so the caller must not delete it. NULL means the symbol is
// no Taiwan stock and its quantities need no conversion here.
const CTradeUnitConverter* CDealMgr::GetTradeUnitConverter(LPCTSTR lpszSymbol) const
{
    return COrderUtil::IsTWStockSymbol(lpszSymbol) ? &m_stockUnits : NULL;
}

// A lot size of 0 goes with a symbol that is no Taiwan stock; pFound may be NULL when the caller
// can tell from the size alone.
int CDealMgr::GetLotSize(const char* pszSymbol, int* pFound)
{
    BOOL bStock = COrderUtil::IsTWStockSymbol(pszSymbol);
    if (pFound != NULL)
        *pFound = bStock;
    return bStock ? COrderUtil::GetVolUnit(MUT_MARKET_STOCK, pszSymbol) : 0;
}

// An index without a service is refused and leaves the previous active service in place.
BOOL CDealMgr::SetActService(int nIndex)
{
    if (ServiceID(nIndex).IsEmpty())
        return FALSE;
    m_nActService = nIndex;
    return TRUE;
}

// Empty until a service has been made active, since the index is negative before that and after
// Term.
CString CDealMgr::GetActServiceTSID() const
{
    return m_nActService < 0 ? CString() : ServiceID(m_nActService);
}

// States are kept by service ID, not by index. A service whose state was never set answers 0.
int CDealMgr::TradeConnState(int nIndex) const
{
    auto it = m_states.find(ServiceID(nIndex));
    return it == m_states.end() ? 0 : it->second;
}

void CDealMgr::SetConnState(int nState, LPCTSTR lpszTSID)
{
    // A state for an ID the proxy does not know is dropped, so the map holds no entries for
    // unknown services.
    if (lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0)
        m_states[CString(lpszTSID)] = nState;
}

BOOL CDealMgr::UpdateAccount(LPCTSTR lpszTSID)
{
    // GetTradeService reloads the accounts, so the credit type below comes from the current list
    // and not from an earlier login.
    CTradeServiceMut* pService = GetTradeService(lpszTSID);
    if (pService == NULL)
        return FALSE;
    // A credit account may both finance a buy and sell short.
    const bool bCredit = std::any_of(pService->GetAccounts().begin(), pService->GetAccounts().end(),
        [](const TSAccountRecord& account) { return account.m_nType == ZKP_ACCKIND_STOCK && account.m_nCredit != 0; });
    // Replaces the former value outright: one credit account among the securities accounts is
    // enough to set both bits, and with none both are cleared.
    m_nCreditType = bCredit ? MUT_CREDIT_MARGIN | MUT_CREDIT_SHORT : 0;
    return TRUE;
}

BOOL CDealMgr::UpdateAccount(const void* pRecord, int)
{
    return pRecord != NULL && m_nActService >= 0;
}

namespace {
const char kTradeSettingFile[] = "TradeSetting.xml";
const char kTradeSettingRoot[] = "TradeSetting";
} // namespace

// Reads the user's price and confirmation settings and remembers the folder for SaveTradeSetting.
// A missing or unreadable file still gives TRUE, with defaults in force; FALSE means only that no
// folder was given.
BOOL CDealMgr::LoadSetting(LPCTSTR lpszFolder)
{
    if (lpszFolder == NULL || *lpszFolder == '\0')
        return FALSE;
    m_strSettingFolder = lpszFolder;
    // Reset before reading, so that nothing of a previously loaded user's settings survives when
    // the file is missing or cannot be parsed.
    m_tradeSetting = CTradePriceSetting();
    const CString strFile = m_strSettingFolder + "\\" + kTradeSettingFile;
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_file(ZulNativePath(strFile).c_str());
    // A new user's settings ask before a cancel.
    if (result.status == pugi::status_file_not_found) {
        m_tradeSetting.GetSafeSetting()->SetSTOCKOrder(MUT_SAFE_CONFIRM_CANCEL);
        return TRUE;
    }
    const pugi::xml_node root = doc.child(kTradeSettingRoot);
    // Unlike a missing file, a damaged one leaves the plain defaults, without switching on the
    // question before a cancel.
    if (!result || !root) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::LoadSetting() %s unreadable (%s), defaults taken.\n", strFile,
            result ? "no root" : result.description());
        return TRUE;
    }
    m_tradeSetting.Read(root);
    return TRUE;
}

BOOL CDealMgr::SaveTradeSetting(const CTradePriceSetting& setting)
{
    // Taken over before anything is written, so the new settings hold for this session even when
    // the folder is unknown or the write fails and FALSE is returned.
    m_tradeSetting = setting;
    if (m_strSettingFolder.IsEmpty())
        return FALSE;
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child(kTradeSettingRoot);
    setting.Write(root);
    // Serialised to memory first, so the file gets its bytes in one write.
    std::ostringstream text;
    doc.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string bytes = text.str();
    const CString strFile = m_strSettingFolder + "\\" + kTradeSettingFile;
    CAtomicFile file;
    // Commit is reached only after Create and Write have both succeeded, so a half-written text is
    // never committed.
    if (!file.Create(ZulNativePath(strFile)) || !file.Write(bytes.data(), bytes.size()) || !file.Commit()) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SaveTradeSetting() %s not written.\n", strFile);
        return FALSE;
    }
    return TRUE;
}

// The values are found by position, as GetTradeDefaultSetting does with MUT_TDS_PWDCHANGE_POLICY,
// so their order must stay as it is.
TradeDefaultSetting::TradeDefaultSetting()
    : m_nValues { 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0 }
{
}

void CDealMgr::SetTradeSimType(int nType)
{
    // Types run from 0 to 2 and anything else becomes 0, which stands for no simulation.
    m_nSimType = nType >= 0 && nType <= 2 ? nType : 0;
}

BOOL CDealMgr::IsTradeSimType(int nType) const
{
    // Type 0 is answered with FALSE even when it is the current one, because it means that no
    // simulation type is set.
    return m_nSimType != 0 && m_nSimType == nType;
}

// The object of the given service, or of the active one for a NULL or empty ID. The result may be
// empty, so callers test it before use. Only a named service without an object is logged; having
// no active service is not treated as an error.
CTSPtr<ITSObject> CDealMgr::GetTSObject(LPCTSTR lpszTSID) const
{
    CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    CTSPtr<ITSObject> object;
    if (!tsid.IsEmpty() && ZKPGetTSObject(tsid, &object, NULL) == 0)
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::GetTSObject() %s has no trading-system object", tsid);
    return object;
}

void CDealMgr::ForgetQuery(IMutQueryOwner* pOwner)
{
    // Only the owner of the outstanding query may clear it. An owner whose query has been replaced
    // by another's would otherwise wipe out the newer one.
    if (m_pOutstanding == pOwner)
        m_pOutstanding = nullptr;
}

void CDealMgr::CancelRequest()
{
    // The pointer is cleared before DropQuery runs, so a ForgetQuery or CancelRequest coming back
    // from inside it finds nothing outstanding and does not drop the query twice.
    if (IMutQueryOwner* pOwner = std::exchange(m_pOutstanding, nullptr))
        pOwner->DropQuery();
}

// Sends the request, waits for it and fetches its result. The result pointer is cleared before
// sending, so after a failure to send the caller does not hold a stale one.
BOOL CDealMgr::HandleRequest(ITSRequest* pRequest, ITSResult** ppResult, int, int) const
{
    if (pRequest == NULL || ppResult == NULL)
        return FALSE;
    *ppResult = NULL;
    if (pRequest->CallSync() < 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::HandleRequest() request %d not sent", pRequest->GetKind());
        return FALSE;
    }
    if (!pRequest->GetResult(ppResult)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::HandleRequest() request %d has no answer", pRequest->GetKind());
        return FALSE;
    }
    return TRUE;
}

// Each known service gets one CTradeServiceMut, made at the first call and kept in m_services,
// which owns it. The pointer stays valid while other services are added, since the map holds it
// through a unique_ptr. An unknown ID gives NULL and creates nothing.
CTradeServiceMut* CDealMgr::GetTradeService(LPCTSTR lpszTSID)
{
    if (lpszTSID == NULL || ZKPFindTS(lpszTSID) < 0)
        return NULL;
    std::unique_ptr<CTradeServiceMut>& pService = m_services[lpszTSID];
    if (pService == nullptr)
        pService = std::make_unique<CTradeServiceMut>(lpszTSID);
    // Loaded at each call, not just the first, so the accounts follow logins and logouts.
    pService->Load(GetTSObject(lpszTSID).Get());
    return pService.get();
}

BOOL CDealMgr::BuildRequestAccInfo(
    ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, LPCTSTR lpszTradeID, LPCTSTR lpszTradeKey, char cKind) const
{
    if (pObject == NULL || pInfo == NULL)
        return FALSE;
    CString tradeID = lpszTradeID != NULL ? lpszTradeID : "";
    // A miss is no failure here: the record is then all zero, and the ID, key and kind written
    // below are its only contents. On a hit they are written over the account's own record and its
    // other fields stay.
    FindAccount(pObject, tradeID, *pInfo);
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, tradeID);
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, lpszTradeKey);
    char szKind[2] = { cKind, '\0' };
    ZKPPutText(pInfo->data, ZKP_ACC_REQKIND_OFFSET, sizeof szKind, szKind);
    return TRUE;
}

// Sends the orders one by one and goes on after a refusal. TRUE means that every entry was taken,
// so an empty list or a NULL entry gives FALSE; pOut tells how many got through. Of three orders
// with the second refused, pOut is 2 and the answer FALSE.
BOOL CDealMgr::SendOrder(const CPtrArray& orders, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner)
{
    // Zeroed first, so the early returns for an unknown option or a declined cancel report nothing
    // taken.
    if (pOut != NULL)
        *pOut = 0;
    if (nAuth != MUT_AUTH_NEW && nAuth != MUT_AUTH_CANCEL && nAuth != MUT_AUTH_MODIFY) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() AUTH_OPTION %d not supported", nAuth);
        return FALSE;
    }
    if (nAuth == MUT_AUTH_CANCEL && !ConfirmCancel(orders, pOwner))
        return FALSE;
    BOOL bAll = !orders.IsEmpty();
    int nTaken = 0;
    CString refusals;
    for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(orders[i]);
        if (pOrder == NULL) {
            bAll = FALSE;
            continue;
        }
        // Cleared before each attempt, so an order sent earlier does not keep the mark when this
        // attempt is refused.
        pOrder->m_dwFlags &= ~static_cast<DWORD>(MUT_ORDER_ACCEPTED);
        if (!SendOne(*pOrder, nAuth)) {
            bAll = FALSE;
            refusals += RefusalLine(*pOrder);
            continue;
        }
        pOrder->m_dwFlags |= MUT_ORDER_ACCEPTED;
        if (nAuth == MUT_AUTH_NEW)
            m_tradeCenter.OnOrder(*pOrder);
        // Only a new order outside its session is marked as a pre-order; a successful cancel or
        // change takes the mark off again.
        if (nAuth == MUT_AUTH_NEW && !COrderSession::InSession(*pOrder))
            pOrder->m_dwFlags |= MUT_ORDER_PREORDER;
        else
            pOrder->m_dwFlags &= ~static_cast<DWORD>(MUT_ORDER_PREORDER);
        ++nTaken;
    }
    if (pOut != NULL)
        *pOut = nTaken;
    // Shown after the loop, so several refusals share one box and no open box holds up the orders
    // still to be sent.
    if (!refusals.IsEmpty())
        muShowMessageStr(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, refusals.TrimRight(), MB_OK | MB_ICONEXCLAMATION);
    return bAll;
}

BOOL CDealMgr::ConfirmCancel(const CPtrArray& orders, CWnd* pOwner) const
{
    // TRUE means go ahead: there is nothing to ask when the setting is off or the list is empty.
    if ((m_tradeSetting.GetSafeSetting()->GetSTOCKOrder() & MUT_SAFE_CONFIRM_CANCEL) == 0 || orders.IsEmpty())
        return TRUE;
    CString strText = CStrUtil::LoadResourceString(kCancelQuestion) + "\n";
    for (INT_PTR i = 0; i < orders.GetSize(); ++i)
        if (const COrder* pOrder = static_cast<const COrder*>(orders[i]))
            strText += CancelLine(*pOrder);
    return muShowMessageStr(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, strText.TrimRight(), MB_YESNO | MB_ICONQUESTION)
        == IDYES;
}

BOOL CDealMgr::SendOrder(COrder* pOrder, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner)
{
    // A NULL order becomes an empty list, for which the list version answers FALSE.
    CPtrArray orders;
    if (pOrder != NULL)
        orders.Add(pOrder);
    return SendOrder(orders, nAuth, pOut, pOwner);
}

BOOL CDealMgr::SendOrder(
    const CPtrArray& orders, AUTH_OPTION nAuth, int* pOut, CWnd* pOwner, CWnd* pNotifyWnd, BOOL bClear)
{
    // Counted in a local, because the notification below needs the number even when the caller
    // passes no pOut.
    int nTaken = 0;
    BOOL bAll = SendOrder(orders, nAuth, &nTaken, pOwner);
    if (pOut != NULL)
        *pOut = nTaken;
    s_log(MULOG_LEVEL_TRACE).Write("CDealMgr::SendOrder() basket of %d: %d taken, clear %d",
        static_cast<int>(orders.GetSize()), nTaken, bClear);
    // A basket taken only in part still changes the account, so one accepted order is enough to
    // notify. The message is posted, not sent, so this call returns without waiting for the window
    // to handle it.
    if (nTaken > 0 && pNotifyWnd != NULL && pNotifyWnd->GetSafeHwnd() != NULL)
        ::PostMessage(pNotifyWnd->GetSafeHwnd(), MUT_WM_ACCOUNT_CHANGED,
            reinterpret_cast<WPARAM>(pOwner != NULL ? pOwner->GetSafeHwnd() : NULL), 2);
    return bAll;
}

BOOL CDealMgr::FindAccountInfo(ITSObject* pObject, const CString& strTradeID, ZKP_ACCOUNT_INFO& account) const
{
    return pObject != NULL && FindAccount(pObject, strTradeID, account);
}

// Takes one order through to the service's answer. What can be checked locally comes before
// anything is sent, and each failure leaves a reply in the order, which SendOrder's refusal box
// then prints.
BOOL CDealMgr::SendOne(COrder& order, AUTH_OPTION nAuth)
{
    const int nMarket = COrderRows::Market(order);
    if (nMarket == 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() product kind %d is no market the terminal sends to",
            order.GetProductKind());
        order.SetReply(ZKP_ERROR_FAILED, "The order is no securities, futures, options or Hong Kong order.");
        return FALSE;
    }
    // A cancel or a change refers to an order the service already has, so it needs that order's
    // number.
    if (nAuth != MUT_AUTH_NEW && order.GetOrderNo().IsEmpty()) {
        order.SetReply(ZKP_ERROR_FAILED, "The order has no order number.");
        return FALSE;
    }
    CTSPtr<ITSObject> object = GetTSObject(order.GetTSID());
    ZKP_ACCOUNT_INFO account;
    if (!object || !FindAccount(object.Get(), order.GetAccount(), account)) {
        order.SetReply(ZKP_ERROR_FAILED, "The account is not logged in.");
        return FALSE;
    }
    // Given only once the account is found, so an order turned away earlier uses up no number. The
    // counter is padded to seven digits: 42 gives Z0000042. An order that already has a client ID
    // keeps it.
    if (nAuth == MUT_AUTH_NEW && order.GetClientID().IsEmpty()) {
        CString clientID;
        clientID.Format("Z%07d", m_nNextClientID++);
        order.SetClientID(clientID);
    }
    CStringArray row;
    const int nSubCmd = COrderRows::Row(order, nMarket, nAuth, row);

    CTSPtr<ITSRequest> request;
    CTSPtr<ITSResult> result;
    // The tests run in this order and stop at the first failure: the request must exist before it
    // gets its account, and must have its account before it is sent. HandleRequest logs its own
    // failures.
    if (ZKPRequest_Order(object.Get(), &request, nMarket, nSubCmd, row) == 0 || request->SetAccountInfo(&account) < 0
        || !HandleRequest(request.Get(), &result, 1, 0)) {
        order.SetReply(ZKP_ERROR_FAILED, "The order could not be sent.");
        return FALSE;
    }
    // Stored before the code is judged, so accepted and refused orders alike carry what the
    // service said.
    order.SetReply(result->GetResultCode(), result->GetErrorText());
    if (result->GetResultCode() != 0) {
        // A refusal of the whole request says its code as a row's does.
        const CString strCode = result->GetErrorCode();
        // The code is added only when the text does not mention it already, so the user does not
        // read it twice.
        if (!strCode.IsEmpty() && result->GetErrorText().Find(strCode) < 0)
            order.SetReply(result->GetResultCode(), COrderRows::RefusalText(strCode, result->GetErrorText()));
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() refused: %d %s", result->GetResultCode(),
            result->GetErrorCode());
        return FALSE;
    }
    CStringArray fields;
    const BOOL bRecord = result->GetRecord(0, fields);
    // A request accepted as a whole may still have its row refused, so the order counts as taken
    // only after its own row is read. An answer without a record is passed on as NULL.
    if (!COrderRows::ReadAnswer(order, nMarket, nAuth, bRecord ? &fields : NULL)) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() %d of %s refused: %s", nAuth, order.GetOrderNo(),
            order.GetReplyText());
        return FALSE;
    }
    // A new order can be cancelled from now on and a cancelled one no longer; a change leaves the
    // flag as it was.
    if (nAuth == MUT_AUTH_NEW)
        order.m_dwFlags2 |= MUT_OA_CANCEL;
    else if (nAuth == MUT_AUTH_CANCEL)
        order.m_dwFlags2 &= ~static_cast<DWORD>(MUT_OA_CANCEL);
    return TRUE;
}

BOOL CDealMgr::IsOrderInSession(const COrder& order)
{
    // Goes by TakesOrder, not by InSession, which SendOrder uses to mark pre-orders.
    return COrderSession::TakesOrder(order);
}

// Tells whether the symbol's product belongs to a group of the given table. The group is passed by
// value, so trimming it does not touch the caller's string.
BOOL CDealMgr::IsInGroup(LPCTSTR lpszID, int nTable, const CString& strProduct, CString strGroup)
{
    // The trade side's product groups; table 2 holds the futures products.
    static const struct {
        int nTable;
        const char* pszGroup;
        // Every row has to fill all four places: the loop below compares each one, and a shorter
        // list would leave null pointers in it.
        const char* pszProducts[4];
    } kGroups[] = {{2, "V5", {"FITXN", "FIMTXN", "FITX", "FIMTX"}}};
    if (lpszID == NULL || *lpszID == '\0')
        return FALSE;
    char* pRecords = NULL;
    int nCount = 0;
    if (!ZNGetBaseAttrs(lpszID, &pRecords, &nCount, TRUE) || pRecords == NULL || nCount < 1) {
        ZNFreeBuffer(pRecords);
        return FALSE;
    }
    ZNBaseAttr attr;
    // Copied out of the byte buffer before it is freed; only the first record is looked at.
    std::memcpy(&attr, pRecords, sizeof(attr));
    ZNFreeBuffer(pRecords);
    // The code may fill its array with no terminator, so strnlen bounds the length.
    CString strCode(attr.m_szProductCode, static_cast<int>(strnlen(attr.m_szProductCode, sizeof(attr.m_szProductCode))));
    strCode.Trim();
    strGroup.Trim();
    for (const auto& group : kGroups) {
        if (group.nTable != nTable || strGroup.CompareNoCase(group.pszGroup) != 0)
            continue;
        // An empty strProduct accepts any product of the group. A named one must be in the group
        // too, but need not be the symbol's own: table 2, group V5 and product FIMTX give TRUE for
        // a symbol whose code is FITX.
        BOOL bNamed = strProduct.IsEmpty();
        BOOL bHolds = FALSE;
        for (const char* pszProduct : group.pszProducts) {
            bNamed |= strProduct.CompareNoCase(pszProduct) == 0;
            bHolds |= strCode.CompareNoCase(pszProduct) == 0;
        }
        return bNamed && bHolds;
    }
    return FALSE;
}

// Stamps the order with the current trading day. On a day without trading it sets
// MUT_ORDER_NOTDATE and returns FALSE, leaving the order's former date alone.
BOOL CDealMgr::GetOrderTDate(COrder* pOrder) const
{
    if (pOrder == NULL)
        return FALSE;
    // The simulated market's day where it runs live, so that every server
    // tells the same day; the day in Taipei otherwise, and while the market
    // replays a day gone by, whose date is not today's.
    LONGLONG nNowMillis = 0;
    if (SimIsMarketReplaying() || !SimGetMarketNow(&nNowMillis))
        nNowMillis = CProcessClock::WallMicros() / 1000;
    LONG nDate = SimLocalDate(nNowMillis);
    if (!SimIsTradingDay(nDate)) {
        pOrder->m_dwFlags |= MUT_ORDER_NOTDATE;
        return FALSE;
    }
    pOrder->m_dwFlags &= ~static_cast<DWORD>(MUT_ORDER_NOTDATE);
    // The date is a yyyymmdd number: 20240315 splits into 2024, 3 and 15, and the order gets
    // midnight at the start of that day.
    pOrder->m_tTradeDate = CTime(nDate / 10000, nDate / 100 % 100, nDate % 100, 0, 0, 0).GetTime();
    return TRUE;
}

// An empty ID means the active service here, whereas GetServiceValue below takes the ID as given.
CTSPtr<ITSConfig> CDealMgr::GetConfigObject(LPCTSTR lpszTSID) const
{
    const CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    CTSPtr<ITSConfig> config;
    if (tsid.IsEmpty() || ZKPGetTSConfig(tsid, &config) == 0)
        return CTSPtr<ITSConfig>();
    return config;
}

BOOL CDealMgr::GetServiceValue(LPCTSTR lpszTSID, LPCTSTR lpszKey, CString& strValue) const
{
    // Emptied first, so a caller that ignores the result, such as GetServiceEntries, works on an
    // empty text after a failure.
    strValue.Empty();
    CTSPtr<ITSConfig> config;
    if (ZKPGetTSConfig(lpszTSID, &config) == 0 || !config)
        return FALSE;
    return config->GetValue(lpszKey, strValue);
}

// Groups the entries by their first field. "1:20:3:Daily" adds a report with code 20, value 3 and
// name Daily under key 1; entries with the same key are appended in the order they are written.
BOOL CDealMgr::GetActReportInfoList(LPCTSTR lpszTSID, std::map<WORD, std::vector<CActReportInfo>>& reports) const
{
    reports.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "ActReports", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        if (fields.size() < 3 || fields[0].IsEmpty() || fields[1].IsEmpty())
            continue;
        CActReportInfo info;
        info.m_nCode = atoi(fields[1]);
        info.m_nValue = atoi(fields[2]);
        if (fields.size() > 3)
            info.m_strName = fields[3];
        // An empty field is skipped to keep the record's default, where atoi would turn it into 0.
        if (fields.size() > 4 && !fields[4].IsEmpty())
            info.m_nThirdValue = atoi(fields[4]);
        if (fields.size() > 5)
            info.m_strText = fields[5];
        reports[static_cast<WORD>(atoi(fields[0]))].push_back(info);
    }
    return TRUE;
}

// After the key, odd fields are numbers and even ones texts, each stored under its own position.
// "3:1:abc::def" gives view 3 the number 1 at index 1, abc at 2, -1 at 3 for the empty field, and
// def at 4. Fields after the sixth are ignored.
BOOL CDealMgr::GetViewSetting(LPCTSTR lpszTSID, std::map<int, CViewSettingInfo>& settings) const
{
    settings.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "ViewSettings", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        if (fields.empty() || fields[0].IsEmpty())
            continue;
        CViewSettingInfo& info = settings[atoi(fields[0])];
        for (size_t i = 1; i < fields.size() && i < 6; ++i) {
            if (i % 2 == 1)
                info.m_nValues[i] = fields[i].IsEmpty() ? -1 : atoi(fields[i]);
            else
                info.m_strTexts[i] = fields[i];
        }
    }
    return TRUE;
}

BOOL CDealMgr::GetSupportMarket(LPCTSTR lpszTSID, std::vector<CMarketInfo>& markets) const
{
    markets.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "Markets", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        if (fields.empty() || fields[0].IsEmpty())
            continue;
        CMarketInfo info;
        info.m_strCode = fields[0];
        info.m_strName = fields.size() > 1 ? fields[1] : fields[0];
        // The targets of fields 2 to 5, in the order of the entry. An empty or absent field leaves
        // its member at the default: "A:Alpha:1::2" sets m_nValue1 to 1 and m_nFlag to 2 and skips
        // m_nValue2.
        int* const values[] = { &info.m_nValue1, &info.m_nValue2, &info.m_nFlag, &info.m_nOrderType };
        for (size_t i = 0; i < 4 && i + 2 < fields.size(); ++i)
            if (!fields[i + 2].IsEmpty())
                *values[i] = atoi(fields[i + 2]);
        markets.push_back(info);
    }
    return TRUE;
}

// Reads "code:name" entries in their written order, for currencies, exchanges and, through
// GetKeyValues, the plain maps. A code without a name serves as its own name, and fields after the
// second are dropped.
BOOL CDealMgr::GetCodeNames(LPCTSTR lpszTSID, LPCTSTR lpszKey, std::vector<CCurrencyInfo>& names) const
{
    names.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, lpszKey, entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries)
        if (!fields[0].IsEmpty())
            names.push_back({ fields[0], fields.size() > 1 ? fields[1] : fields[0] });
    return TRUE;
}

BOOL CDealMgr::GetSupportCurrency(LPCTSTR lpszTSID, std::vector<CCurrencyInfo>& currencies) const
{
    return GetCodeNames(lpszTSID, "Currencies", currencies);
}

BOOL CDealMgr::GetSupportExchange(LPCTSTR lpszTSID, std::vector<CExchangeInfo>& exchanges) const
{
    // Compiles only while CExchangeInfo and CCurrencyInfo are the same type, since the vector is
    // passed by reference.
    return GetCodeNames(lpszTSID, "Exchanges", exchanges);
}

BOOL CDealMgr::GetKeyValues(LPCTSTR lpszTSID, LPCTSTR lpszKey, std::map<CString, CString>& values) const
{
    values.clear();
    std::vector<CCurrencyInfo> pairs;
    if (!GetCodeNames(lpszTSID, lpszKey, pairs))
        return FALSE;
    // For a key that occurs twice the later entry wins.
    for (const CCurrencyInfo& pair : pairs)
        values[pair.m_strCode] = pair.m_strName;
    return TRUE;
}

BOOL CDealMgr::GetExtraConfig(LPCTSTR lpszTSID, std::map<CString, CString>& values) const
{
    values.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "ExtraConfig", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        if (fields[0].IsEmpty())
            continue;
        // The value is put together again from its fields, as it may contain ':' itself:
        // "Path:a:b" gives Path the value "a:b". Blanks around the colons are lost, because the
        // fields were trimmed. A lone key has itself as its value.
        CString strValue = fields.size() > 1 ? fields[1] : fields[0];
        for (size_t i = 2; i < fields.size(); ++i)
            strValue += ":" + fields[i];
        values[fields[0]] = strValue;
    }
    return TRUE;
}

BOOL CDealMgr::GetBrokerInfo(LPCTSTR lpszTSID, std::map<CString, CString>& values) const
{
    return GetKeyValues(lpszTSID, "BrokerInfo", values);
}

BOOL CDealMgr::GetActionList(LPCTSTR lpszTSID, std::map<int, CString>& actions) const
{
    actions.clear();
    std::map<CString, CString> values;
    if (!GetKeyValues(lpszTSID, "Actions", values))
        return FALSE;
    // Keys are turned into numbers, so "1" and "01" end up as one action.
    for (const auto& [strNumber, strName] : values)
        actions[atoi(strNumber)] = strName;
    return TRUE;
}

BOOL CDealMgr::GetPwdSetting(LPCTSTR lpszTSID, int& nFirst, int& nSecond) const
{
    nFirst = 0;
    nSecond = 0;
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "PwdRule", entries))
        return FALSE;
    // Only the first entry counts. A known service without a rule gives TRUE with both numbers 0.
    if (!entries.empty()) {
        nFirst = atoi(entries[0][0]);
        nSecond = entries[0].size() > 1 ? atoi(entries[0][1]) : 0;
    }
    return TRUE;
}

// Hands back the value as written, uncut by ';' or ':', and empty when there is none.
CString CDealMgr::GetConfigExtraXml(LPCTSTR lpszTSID, LPCTSTR lpszKey) const
{
    CString strXml;
    GetServiceValue(lpszTSID, lpszKey, strXml);
    return strXml;
}

int CDealMgr::GetSupportTrade(LPCTSTR lpszTSID) const
{
    int nFlags = 0;
    if (lpszTSID == NULL || ZKPFindTS(lpszTSID) < 0 || !ZKGetTSServiceType(lpszTSID, &nFlags, NULL, NULL))
        return 0;
    // The login-bar bit says nothing about what can be traded and is taken out. The bits that
    // remain are tested against the MUT_SUPPORT_ flags below, so the two sets of constants have to
    // agree.
    return nFlags & ~ZK_TSTYPE_LOGINBAR;
}

BOOL CDealMgr::IsSupportedTradeSymbolType(LPCTSTR lpszTSID, int nSymbolType) const
{
    int nBit = 0;
    switch (nSymbolType) {
    case 1:
    // Symbol types 1 and 12 are both traded as securities and share a bit. A type with no case
    // here is unsupported, whatever the service offers.
    case 12:
        nBit = MUT_SUPPORT_STOCK;
        break;
    case 6:
        nBit = MUT_SUPPORT_FUTURES;
        break;
    case 9:
        nBit = MUT_SUPPORT_OPTIONS;
        break;
    case 16:
        nBit = MUT_SUPPORT_HKSTOCK;
        break;
    default:
        return FALSE;
    }
    return (GetSupportTrade(lpszTSID) & nBit) != 0;
}

BOOL CDealMgr::GetSourceList(LPCTSTR lpszTSID, std::map<WORD, std::map<CString, CString>>& sources) const
{
    sources.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "Sources", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        // Incomplete entries are skipped; a repeated pair of number and code takes the later text.
        if (fields.size() >= 3 && !fields[0].IsEmpty() && !fields[1].IsEmpty())
            sources[static_cast<WORD>(atoi(fields[0]))][fields[1]] = fields[2];
    }
    return TRUE;
}

BOOL CDealMgr::GetPriceFormatList(LPCTSTR lpszTSID, std::map<int, int>& decimals) const
{
    decimals.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "PriceFormats", entries))
        return FALSE;
    // Maps the first number to the second. An entry lacking either is skipped, so an empty field
    // is not taken for 0.
    for (const std::vector<CString>& fields : entries) {
        if (fields.size() >= 2 && !fields[0].IsEmpty() && !fields[1].IsEmpty())
            decimals[atoi(fields[0])] = atoi(fields[1]);
    }
    return TRUE;
}

// Finds the first entry "view:height:address" for the view. The height and address are written
// only on a match, so callers set them beforehand.
BOOL CDealMgr::FindFooterEntry(LPCTSTR lpszTSID, int nViewID, int& nHeight, CString& strAddress) const
{
    std::vector<std::vector<CString>> entries;
    // View 0 is turned away because atoi also gives 0 for a field that is no number, and such an
    // entry would match.
    if (nViewID == 0 || !GetServiceEntries(lpszTSID, "Footers", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
        if (fields.size() < 3 || fields[0].IsEmpty() || atoi(fields[0]) != nViewID)
            continue;
        nHeight = atoi(fields[1]);
        strAddress = fields[2];
        // Joins an address that was cut at its own colons, such as the one after its scheme.
        for (size_t i = 3; i < fields.size(); ++i)
            strAddress += ":" + fields[i];
        return TRUE;
    }
    return FALSE;
}

BOOL CDealMgr::GetFooter(LPCTSTR lpszTSID, int nViewID, CString& strUrl, CString& strHtml) const
{
    strUrl.Empty();
    strHtml.Empty();
    int nHeight = 0;
    CString strAddress;
    if (!FindFooterEntry(lpszTSID, nViewID, nHeight, strAddress))
        return FALSE;
    // A footer starting with '<' is markup to show directly; anything else is an address to load.
    // Just one of the two outputs is filled.
    if (strAddress.Left(1) == "<")
        strHtml = strAddress;
    else
        strUrl = strAddress;
    return TRUE;
}

int CDealMgr::GetFooterHeight(int nViewID) const
{
    int nHeight = 0;
    CString strAddress;
    const CString strTSID = GetActServiceTSID();
    // No footer, and likewise a negative height, takes no room.
    return FindFooterEntry(strTSID, nViewID, nHeight, strAddress) ? std::max(0, nHeight) : 0;
}

std::vector<int> CDealMgr::GetOffSetAry(LPCTSTR lpszTSID, int nDeal) const
{
    std::vector<std::vector<CString>> entries;
    // The result is not needed: an unknown service leaves the list empty, and the defaults at the
    // end apply.
    GetServiceEntries(lpszTSID, "OffSets", entries);
    for (const std::vector<CString>& fields : entries) {
        if (fields.size() < 2 || fields[0].IsEmpty() || atoi(fields[0]) != nDeal)
            continue;
        std::vector<int> offsets;
        for (size_t i = 1; i < fields.size(); ++i) {
            const int nOffset = atoi(fields[i]);
            if (!fields[i].IsEmpty() && nOffset >= MUT_OFFSET_AUTO && nOffset <= MUT_OFFSET_DAYTRADE)
                offsets.push_back(nOffset);
        }
        // An entry for this deal is final, even if all its offsets were out of range and the list
        // is empty. The defaults are for deals with no entry.
        return offsets;
    }
    return { MUT_OFFSET_AUTO, 1, 2, MUT_OFFSET_DAYTRADE };
}

// Cuts a configuration value into entries at ';' and each entry into trimmed fields at ':'. "A: x
// ;B" gives {A, x} and {B}. A known service without the key gives TRUE and no entries; FALSE is
// for an unknown service.
BOOL CDealMgr::GetServiceEntries(
    LPCTSTR lpszTSID, LPCTSTR lpszKey, std::vector<std::vector<CString>>& entries) const
{
    entries.clear();
    if (lpszTSID == NULL || ZKPFindTS(lpszTSID) < 0)
        return FALSE;
    CString strValue;
    GetServiceValue(lpszTSID, lpszKey, strValue);
    int nPos = 0;
    // Tokenize passes over empty entries and sets nPos negative once the text is used up, which
    // ends the loop.
    for (CString entry = strValue.Tokenize(";", nPos); nPos >= 0; entry = strValue.Tokenize(";", nPos)) {
        std::vector<CString> fields;
        for (int nStart = 0;;) {
            const int nColon = entry.Find(':', nStart);
            // Pushed before the test for a further colon, so each entry has at least one field.
            // Callers that read fields[0] without a size check depend on this. Empty fields are
            // kept, so later ones hold their positions: "a::b" has three.
            fields.push_back(entry.Mid(nStart, nColon < 0 ? entry.GetLength() - nStart : nColon - nStart).Trim());
            if (nColon < 0)
                break;
            nStart = nColon + 1;
        }
        entries.push_back(fields);
    }
    return TRUE;
}

BOOL CDealMgr::GetTradeDefaultSetting(LPCTSTR lpszTSID, TradeDefaultSetting& setting) const
{
    if (lpszTSID == NULL || ZKPFindTS(lpszTSID) < 0)
        return FALSE;
    // The service's list entry sets its password-change policy.
    CString strPolicy;
    if (GetServiceValue(lpszTSID, "PwdChangePolicy", strPolicy))
        setting.m_nValues[MUT_TDS_PWDCHANGE_POLICY] = atoi(strPolicy);
    return TRUE;
}

BOOL CDealMgr::GetHtmlTextMessage(LPCTSTR, int, CString& strText) const
{
    strText.Empty();
    return FALSE;
}

BOOL CDealMgr::GetHtmlTextMessage(LPCTSTR lpszTSID, int nKind, LPCTSTR lpszKey, CString& strUrl, CString& strHtml,
    int& nWidth, int& nHeight) const
{
    strUrl.Empty();
    strHtml.Empty();
    nWidth = 0;
    nHeight = 0;
    std::vector<std::vector<CString>> entries;
    GetServiceEntries(lpszTSID, "Notices", entries);
    for (const std::vector<CString>& fields : entries) {
        // An entry reads kind, key, width, height and text. One with fewer than five fields, or
        // for another kind or key, is passed over.
        if (fields.size() < 5 || atoi(fields[0]) != nKind || fields[1] != lpszKey)
            continue;
        // An address keeps the ':' the entry's fields were cut at.
        CString strText = fields[4];
        for (size_t i = 5; i < fields.size(); ++i)
            strText += ":" + fields[i];
        if (strText.Left(1) == "<") {
            strHtml = strText;
        } else {
            const CString strScheme = strText.Left(8).MakeLower();
            if (strScheme.Left(7) != "http://" && strScheme != "https://")
                return FALSE;
            strUrl = strText;
        }
        nWidth = atoi(fields[2]);
        nHeight = atoi(fields[3]);
        return TRUE;
    }
    return FALSE;
}

BOOL CDealMgr::GetMsgSpecialRefSetting(LPCTSTR, CString& strSpecialID, int& nKeyLength) const
{
    strSpecialID.Empty();
    nKeyLength = 0;
    return FALSE;
}

BOOL CDealMgr::XferErrorCode(LPCTSTR, CString& strText) const
{
    strText.Empty();
    return FALSE;
}

BOOL CDealMgr::GetCASetting(LPCTSTR, int& nValue) const
{
    nValue = 0;
    return FALSE;
}

CDealMgr* DealMgr()
{
    // Made at the first call and kept until the program ends, so the pointer may be held but not
    // deleted.
    static CDealMgr s_mgr;
    return &s_mgr;
}

void TradeSetRcPatchInstance(HINSTANCE hInstance)
{
    s_hRcInstance = hInstance;
}

HINSTANCE TradeGetRcPatchInstance()
{
    // NULL until TradeSetRcPatchInstance has been called.
    return s_hRcInstance;
}
