#include "outside/muTrade/DealMgr.h"

#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"

#include <atomic>
#include <cstdlib>
#include <cstring>

namespace {

const CMULog s_log;

std::atomic<HINSTANCE> s_hRcInstance { NULL };

// The connector's new-order sub-command, in the securities market
// (MUT_MARKET_STOCK) and the futures and options one (MUT_MARKET_FUTOPT).
const int s_nNewOrder = 1;

CString SideNumber(char cSide)
{
    return cSide == 'B' ? "1" : cSide == 'S' ? "2" : "";
}

CString TimeInForceNumber(char cTimeInForce)
{
    return cTimeInForce == 'R' ? "0" : cTimeInForce == 'F' ? "1" : cTimeInForce == 'I' ? "2" : "";
}

CString PriceText(double dPrice)
{
    CString text;
    text.Format("%.4f", dPrice);
    text.TrimRight('0');
    text.TrimRight('.');
    return text;
}

// The futures and options position effect: opening, closing, else the
// service decides.
CString OffsetNumber(int nOrderKind)
{
    return nOrderKind == 5 ? "0" : nOrderKind == 6 ? "1" : "2";
}

// The cells of a new securities order.
void StockRow(const COrder& order, CStringArray& row)
{
    int nUnit = order.GetVolUnit();
    BOOL bLots = order.GetTradeType() == 0 || order.GetTradeType() == 2;
    CString quantity;
    quantity.Format("%d", bLots && nUnit > 0 ? order.GetQuantity() / nUnit : order.GetQuantity());
    CString tradeType, orderType, priceType;
    tradeType.Format("%d", order.GetTradeType());
    orderType.Format("%d", order.GetOrderType());
    priceType.Format("%d", order.GetPriceType());
    for (const CString& cell : { order.GetAccount(), tradeType, orderType, SideNumber(order.GetSide()),
             order.GetSymbol(), quantity, priceType, PriceText(order.GetPrice()), order.GetName(),
             order.GetClientID(), CString(), CString(), TimeInForceNumber(order.GetTimeInForce()) })
        row.Add(cell);
}

// The cells of a new futures or options order: product type (0 futures,
// 1 options), contract, side, price type, price, contracts, offset,
// condition, the second leg and its side, an empty cell, the client id.
void FutOptRow(const COrder& order, CStringArray& row)
{
    CString quantity, priceType;
    quantity.Format("%d", order.GetQuantity());
    priceType.Format("%d", order.GetPriceType());
    CString productType = order.GetProductKind() == 6 ? "1" : "0";
    for (const CString& cell : { order.GetAccount(), productType, order.GetSymbol(), SideNumber(order.GetSide()),
             priceType, PriceText(order.GetPrice()), quantity, OffsetNumber(order.GetOrderKind()),
             TimeInForceNumber(order.GetTimeInForce()), order.m_strSymbol2, SideNumber(order.m_cSide2), CString(),
             order.GetClientID() })
        row.Add(cell);
}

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

CString ServiceID(int nIndex)
{
    ZKP_TSINFO info;
    if (!ZKPGetTSInfo(nIndex, &info))
        return CString();
    return CString(info.szTSID);
}

}

CTradeColor CDealMgr::oColor;

CDealMgr::CDealMgr()
    : m_stockUnits("股", "張")
{
}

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
}

BOOL CDealMgr::SetParam(const DealMgrParam& param)
{
    m_params[param.m_nType] = param.m_nValue;
    return TRUE;
}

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

int CDealMgr::GetAccountSupportTrade(LPCTSTR lpszTSID) const
{
    CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    CTSPtr<ITSObject> object;
    if (tsid.IsEmpty() || ZKPGetTSObject(tsid, &object, NULL) == 0)
        return 0;
    int nBits = 0;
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

const CTradeUnitConverter* CDealMgr::GetTradeUnitConverter(LPCTSTR lpszSymbol) const
{
    return COrderUtil::IsTWStockSymbol(lpszSymbol) ? &m_stockUnits : NULL;
}

int CDealMgr::GetLotSize(const char* pszSymbol, int* pFound)
{
    BOOL bStock = COrderUtil::IsTWStockSymbol(pszSymbol);
    if (pFound != NULL)
        *pFound = bStock;
    return bStock ? COrderUtil::GetVolUnit(MUT_MARKET_STOCK, pszSymbol) : 0;
}

BOOL CDealMgr::SetActService(int nIndex)
{
    if (ServiceID(nIndex).IsEmpty())
        return FALSE;
    m_nActService = nIndex;
    return TRUE;
}

CString CDealMgr::GetActServiceTSID() const
{
    return m_nActService < 0 ? CString() : ServiceID(m_nActService);
}

int CDealMgr::TradeConnState(int nIndex) const
{
    auto it = m_states.find(ServiceID(nIndex));
    return it == m_states.end() ? 0 : it->second;
}

void CDealMgr::SetConnState(int nState, LPCTSTR lpszTSID)
{
    if (lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0)
        m_states[CString(lpszTSID)] = nState;
}

BOOL CDealMgr::UpdateAccount(LPCTSTR lpszTSID)
{
    return lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0;
}

BOOL CDealMgr::UpdateAccount(const void* pRecord, int)
{
    return pRecord != NULL && m_nActService >= 0;
}

BOOL CDealMgr::LoadSetting(LPCTSTR lpszDataFolder)
{
    if (lpszDataFolder == NULL || *lpszDataFolder == '\0')
        return FALSE;
    m_strSettingFolder = lpszDataFolder;
    return TRUE;
}

TradeDefaultSetting::TradeDefaultSetting()
    : m_nValues { 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 0 }
{
}

void CDealMgr::SetTradeSimType(int nType)
{
    m_nSimType = nType >= 0 && nType <= 2 ? nType : 0;
}

BOOL CDealMgr::IsTradeSimType(int nType) const
{
    return m_nSimType != 0 && m_nSimType == nType;
}

CTSPtr<ITSObject> CDealMgr::GetTSObject(LPCTSTR lpszTSID) const
{
    CString tsid = lpszTSID != NULL && *lpszTSID != '\0' ? CString(lpszTSID) : GetActServiceTSID();
    CTSPtr<ITSObject> object;
    if (!tsid.IsEmpty() && ZKPGetTSObject(tsid, &object, NULL) == 0)
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::GetTSObject() %s has no trading-system object", tsid);
    return object;
}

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

BOOL CDealMgr::BuildRequestAccInfo(
    ITSObject* pObject, ZKP_ACCOUNT_INFO* pInfo, LPCTSTR lpszTradeID, LPCTSTR lpszTradeKey, char cKind) const
{
    if (pObject == NULL || pInfo == NULL)
        return FALSE;
    CString tradeID = lpszTradeID != NULL ? lpszTradeID : "";
    FindAccount(pObject, tradeID, *pInfo);
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, tradeID);
    ZKPPutText(pInfo->data, ZKP_ACC_TRADEKEY_OFFSET, ZKP_ACC_TRADEKEY_SIZE, lpszTradeKey);
    char szKind[2] = { cKind, '\0' };
    ZKPPutText(pInfo->data, ZKP_ACC_REQKIND_OFFSET, sizeof szKind, szKind);
    return TRUE;
}

BOOL CDealMgr::SendOrder(const CPtrArray& orders, int nKind, int* pCount, CWnd*)
{
    if (pCount != NULL)
        *pCount = 0;
    if (nKind != 0) {
        s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() order kind %d not supported", nKind);
        return FALSE;
    }
    BOOL bAll = !orders.IsEmpty();
    for (INT_PTR i = 0; i < orders.GetSize(); ++i) {
        COrder* pOrder = static_cast<COrder*>(orders[i]);
        int nMarket = pOrder == NULL ? 0 : COrderUtil::Transform(pOrder->GetProductKind());
        if (nMarket != MUT_MARKET_STOCK && nMarket != MUT_MARKET_FUTOPT) {
            s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() order %d is no securities, futures or options order",
                static_cast<int>(i));
            bAll = FALSE;
            continue;
        }
        CTSPtr<ITSObject> object = GetTSObject(pOrder->GetTSID());
        ZKP_ACCOUNT_INFO account;
        if (!object || !FindAccount(object.Get(), pOrder->GetAccount(), account)) {
            pOrder->SetReply(ZKP_ERROR_FAILED, "The account is not logged in.");
            bAll = FALSE;
            continue;
        }
        if (pOrder->GetClientID().IsEmpty()) {
            CString clientID;
            clientID.Format("Z%07d", m_nNextClientID++);
            pOrder->SetClientID(clientID);
        }
        CStringArray row;
        if (nMarket == MUT_MARKET_STOCK)
            StockRow(*pOrder, row);
        else
            FutOptRow(*pOrder, row);

        CTSPtr<ITSRequest> request;
        CTSPtr<ITSResult> result;
        if (ZKPRequest_Order(object.Get(), &request, nMarket, s_nNewOrder, row) == 0
            || request->SetAccountInfo(&account) < 0 || !HandleRequest(request.Get(), &result, 1, 0)) {
            pOrder->SetReply(ZKP_ERROR_FAILED, "The order could not be sent.");
            bAll = FALSE;
            continue;
        }
        pOrder->SetReply(result->GetResultCode(), result->GetErrorText());
        CStringArray fields;
        if (result->GetRecord(0, fields) && fields.GetSize() > 1)
            pOrder->SetOrderNo(fields[1]);
        if (result->GetResultCode() != 0) {
            s_log(MULOG_LEVEL_ERROR).Write("CDealMgr::SendOrder() refused: %d %s", result->GetResultCode(),
                result->GetErrorCode());
            bAll = FALSE;
            continue;
        }
        if (pCount != NULL)
            ++*pCount;
    }
    return bAll;
}

BOOL CDealMgr::GetServiceValue(LPCTSTR lpszTSID, LPCTSTR lpszKey, CString& strValue) const
{
    strValue.Empty();
    CTSPtr<ITSConfig> config;
    if (ZKPGetTSConfig(lpszTSID, &config) == 0 || !config)
        return FALSE;
    return config->GetValue(lpszKey, strValue);
}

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
        reports[static_cast<WORD>(atoi(fields[0]))].push_back(info);
    }
    return TRUE;
}

BOOL CDealMgr::GetSourceList(LPCTSTR lpszTSID, std::map<WORD, std::map<CString, CString>>& sources) const
{
    sources.clear();
    std::vector<std::vector<CString>> entries;
    if (!GetServiceEntries(lpszTSID, "Sources", entries))
        return FALSE;
    for (const std::vector<CString>& fields : entries) {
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
    for (const std::vector<CString>& fields : entries) {
        if (fields.size() >= 2 && !fields[0].IsEmpty() && !fields[1].IsEmpty())
            decimals[atoi(fields[0])] = atoi(fields[1]);
    }
    return TRUE;
}

BOOL CDealMgr::GetServiceEntries(
    LPCTSTR lpszTSID, LPCTSTR lpszKey, std::vector<std::vector<CString>>& entries) const
{
    entries.clear();
    if (lpszTSID == NULL || ZKPFindTS(lpszTSID) < 0)
        return FALSE;
    CString strValue;
    GetServiceValue(lpszTSID, lpszKey, strValue);
    int nPos = 0;
    for (CString entry = strValue.Tokenize(";", nPos); nPos >= 0; entry = strValue.Tokenize(";", nPos)) {
        std::vector<CString> fields;
        for (int nStart = 0;;) {
            const int nColon = entry.Find(':', nStart);
            fields.push_back(entry.Mid(nStart, nColon < 0 ? entry.GetLength() - nStart : nColon - nStart).Trim());
            if (nColon < 0)
                break;
            nStart = nColon + 1;
        }
        entries.push_back(fields);
    }
    return TRUE;
}

BOOL CDealMgr::GetTradeDefaultSetting(LPCTSTR lpszTSID, TradeDefaultSetting&) const
{
    return lpszTSID != NULL && ZKPFindTS(lpszTSID) >= 0;
}

BOOL CDealMgr::GetHtmlTextMessage(LPCTSTR, int, CString& strText) const
{
    strText.Empty();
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
    static CDealMgr s_mgr;
    return &s_mgr;
}

void TradeSetRcPatchInstance(HINSTANCE hInstance)
{
    s_hRcInstance = hInstance;
}

HINSTANCE TradeGetRcPatchInstance()
{
    return s_hRcInstance;
}
