/*
 * Turns trade messages into COrder records on the thread that delivers them and presents them on
 * the window's own thread. QueueDynamicReport parses the text into a header, which selects the
 * report kind, and a body of numbered fields, from which the fill method for that kind builds the
 * order. Finished orders wait in m_arrQueue, shared by the threads under m_lock, until a posted
 * WM_ACTREPORT makes OnActReport hand them to the sink. Listening lasts from OnCreate to
 * OnDestroy.
 */
#include "panes/reports/ActReportNotifyWnd.h"

#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "panes/reports/ActReportSink.h"
#include "panes/reports/ActReportStatus.h"
#include "servers/MgrMsg.h"
#include "servers/MgrZK2.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "trade/RUVServiceInfo.h"
#include "trade/reports/ReportFormat.h"

#include <cstdlib>
#include <memory>

namespace {

// The last sound's tick, for every notifier of the process.
DWORD s_dwLastSound = 0;

// Returns a reference into the map, or to a static empty string when the number is absent, so the
// map has to outlive the result. Callers can't tell a missing field from an empty one, and atoi
// gives 0 for both.
const CString& Field(const CActReportFields& fields, int nNumber)
{
    static const CString s_empty;
    const auto found = fields.find(nNumber);
    return found != fields.end() ? found->second : s_empty;
}

// An empty text gives '\0', which matches no case in the switches on it, so they take their
// default.
char First(const CString& strText)
{
    return strText.IsEmpty() ? '\0' : strText[0];
}

BOOL IsIgnoredSource(const CActReportFields& body)
{
    const CString& strSource = Field(body, 35);
    return strSource == "1" || strSource == "3";
}

// What the trade connection manager refreshes for a deal: 1 securities,
// 2 futures and options, 3 foreign securities.
int RefreshKind(int nDeal)
{
    switch (nDeal) {
    case 0:
    case 5:
        return 1;
    case 4:
        return 3;
    case 1:
    case 2:
    case 3:
    case 6:
        return 2;
    default:
        return -1;
    }
}

}

BEGIN_MESSAGE_MAP(CActReportNotifyWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_ACTREPORT, OnActReport)
END_MESSAGE_MAP()

CActReportNotifyWnd::~CActReportNotifyWnd()
{
    // The window has to go while this class is still whole: in CWnd's destructor its message map
    // no longer applies, and OnDestroy would not remove the listener. The queue is freed after
    // that, not before, or a report arriving in between would be left in it.
    if (m_hWnd != NULL && ::IsWindow(m_hWnd))
        DestroyWindow();
    DeleteQueue();
}

BOOL CActReportNotifyWnd::Create(CWnd* pParent, IActReportSink* pSink)
{
    // Set before CreateEx, because OnCreate registers the listener during that call and a report
    // can arrive before Create returns.
    m_pSink = pSink != NULL ? pSink : GetFrameActReportSink();
    return CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 0, 0,
        pParent != NULL ? pParent->GetSafeHwnd() : NULL, reinterpret_cast<HMENU>(336));
}

void CActReportNotifyWnd::LoadServiceInfo()
{
    m_strActiveTSID = DealMgr()->GetActServiceTSID();
    m_pServiceInfo = GetTSServiceInfo(m_strActiveTSID);
}

int CActReportNotifyWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    GetMgrMsg()->AddListener(this);
    LoadServiceInfo();
    return 0;
}

void CActReportNotifyWnd::OnDestroy()
{
    GetMgrMsg()->RemoveListener(this);
    CWnd::OnDestroy();
}

BOOL CActReportNotifyWnd::OnTradeMsg(int nKind, CMsgSymbol* pSymbol)
{
    if (nKind != ZKM_NOTIFY_TRADEMSG || pSymbol == NULL)
        return FALSE;
    return QueueDynamicReport(pSymbol);
}

// Clears the target first, so nothing from an earlier call stays. FALSE means there was no map or
// the map had no entries.
BOOL CActReportNotifyWnd::CopyFields(const CFieldMap* pMap, CActReportFields& fields)
{
    fields.clear();
    if (pMap == NULL)
        return FALSE;
    for (const CFieldMap::CPair* pPair = pMap->PGetFirstAssoc(); pPair != NULL; pPair = pMap->PGetNextAssoc(pPair))
        fields.emplace(pPair->key, pPair->value);
    return !fields.empty();
}

// Answers FALSE, and frees the half-built order through unique_ptr, when the text has no fields,
// the category is not trade, the kind is not 2, 3, 4 or 6, or the fill method refuses the report.
BOOL CActReportNotifyWnd::QueueDynamicReport(CMsgSymbol* pSymbol)
{
    const CString strText = pSymbol->m_strInstData;
    CActReportFields header;
    if (!CopyFields(ParseFieldMessage(strText).get(), header))
        return FALSE;
    if (Field(header, ZKM_REPORT_HDR_CATEGORY) != ZKM_REPORT_CATEGORY_TRADE || header.count(ZKM_REPORT_HDR_KIND) == 0)
        return FALSE;
    auto pOrder = std::make_unique<COrder>();
    pOrder->m_pMsgSymbol = pSymbol;
    pOrder->m_nService = 0;
    CActReportFields body;
    if (!CopyFields(ParseFieldPair(strText).get(), body))
        return FALSE;
    BOOL bFilled = FALSE;
    switch (atoi(Field(header, ZKM_REPORT_HDR_KIND))) {
    case 2:
        bFilled = FillReportKind2(body, pOrder.get());
        break;
    case 3:
        bFilled = FillReportKind3(body, pOrder.get());
        break;
    case 4:
        bFilled = FillReportKind4(body, pOrder.get());
        break;
    case 6:
        bFilled = FillReportKind6(body, pOrder.get());
        break;
    default:
        break;
    }
    if (!bFilled)
        return FALSE;
    // Until here the order carries service 0; the fill methods don't depend on it, since BeginFill
    // reads the symbol's index directly.
    pOrder->m_nService = pSymbol->m_nIndex;
    {
        CReadWriteLockGuard guard(&m_lock, FALSE);
        // release() hands the order to the queue, whose plain pointers free nothing themselves, so
        // from here OnActReport or DeleteQueue has to delete it.
        m_arrQueue.Add(pOrder.release());
    }
    // Never a send: the main thread may be waiting for the worker's lock.
    PostMessage(WM_ACTREPORT);
    return TRUE;
}

int CActReportNotifyWnd::GetQueuedCount()
{
    CReadWriteLockGuard guard(&m_lock, TRUE);
    return static_cast<int>(m_arrQueue.GetSize());
}

// Frees the orders that OnActReport has not taken yet; those already in its batch belong to that
// call.
void CActReportNotifyWnd::DeleteQueue()
{
    CReadWriteLockGuard guard(&m_lock, FALSE);
    for (INT_PTR i = 0; i < m_arrQueue.GetSize(); ++i)
        delete static_cast<COrder*>(m_arrQueue[i]);
    m_arrQueue.RemoveAll();
}

LRESULT CActReportNotifyWnd::OnActReport(WPARAM, LPARAM)
{
    CPtrArray batch;
    {
        // The pointers move to the batch and the queue is emptied without deleting them, so the
        // lock is not held while the sink works. Each report posts its own message, but the first
        // one handled takes everything waiting: with three orders queued, the other two messages
        // can find nothing to do.
        CReadWriteLockGuard guard(&m_lock, FALSE);
        batch.Append(m_arrQueue);
        m_arrQueue.RemoveAll();
    }
    for (INT_PTR i = 0; i < batch.GetSize(); ++i) {
        // The order is deleted at the end of this pass, so the pointer given to the sink is good
        // only until then.
        std::unique_ptr<COrder> pOrder(static_cast<COrder*>(batch[i]));
        // Decided before the sink receives the order, so changes the sink makes to the flags don't
        // affect the refresh.
        const BOOL bRefresh = (pOrder->m_nReportFlags & MUT_RPT_ORDER) && !(pOrder->m_nReportFlags & MUT_RPT_NOREFRESH);
        pOrder->m_tShowUntil = CTime::GetCurrentTime().GetTime() + 5;
        if (CAppSettings::GetActReportLight() == 1)
            m_pSink->FlashActReport(pOrder.get());
        m_pSink->NotifyActReport(pOrder.get());
        if (bRefresh)
            m_pSink->RefreshServiceData(pOrder->m_nService, RefreshKind(pOrder->m_nDeal));
        if (m_pSink->IsBrokerEdition() && CAppSettings::GetActReportSound() != 0) {
            const DWORD dwNow = ::GetTickCount();
            const DWORD dwSince = dwNow >= s_dwLastSound ? dwNow - s_dwLastSound : s_dwLastSound - dwNow;
            // The last tick is shared by all notifiers, so a burst of reports gives one sound.
            // With an interval of 3000 and a last sound at 10000, a report at 12000 is silent and
            // one at 13001 plays. Silent reports don't store their tick, so they don't lengthen
            // the wait.
            if (dwSince > m_dwSoundInterval) {
                s_dwLastSound = dwNow;
                m_pSink->PlayReportSound();
            }
        }
    }
    return 1;
}

// Copies the account data from the message symbol, which the fill methods have checked for NULL,
// and chooses the service info. With bOwnInfo it is looked up by the report's own service;
// otherwise the active service's info kept by LoadServiceInfo is preferred and the lookup is only
// the fallback. Callers have to expect NULL.
RUVServiceInfo* CActReportNotifyWnd::BeginFill(COrder* pOrder, BOOL bOwnInfo)
{
    CMsgSymbol* pSymbol = pOrder->m_pMsgSymbol;
    pOrder->m_strTSID = GetMgrZK()->GetServiceID(pSymbol->m_nIndex);
    pOrder->m_strUID = pSymbol->m_strAccount;
    pOrder->m_strAccountName = pSymbol->m_strAccName;
    if (!bOwnInfo && m_pServiceInfo != NULL)
        return m_pServiceInfo;
    return GetTSServiceInfo(pOrder->m_strTSID);
}

// The conversion takes m_nDeal, so the deal has to be set before this call. Trailing blanks are
// cut first, on a copy.
void CActReportNotifyWnd::SetSymbol(COrder* pOrder, const CString& strText) const
{
    CString strSymbol = strText;
    strSymbol.TrimRight();
    COrderUtil::ConvertSymbol(ToTerminalSymbol(strSymbol), pOrder->m_nDeal, pOrder->m_strSymbol, pOrder->m_strSymbolName);
}

CString CActReportNotifyWnd::ToTerminalSymbol(LPCTSTR lpszSymbol)
{
    return GetKWSymbol(lpszSymbol);
}

// Field 59 is preferred and field 31 is used only when 59 is empty. One parsed value feeds all
// three time members, so a date or time that can't be read sets them all from CTimeMs(0, 0).
void CActReportNotifyWnd::SetReportTime(const CActReportFields& body, COrder* pOrder) const
{
    const CString& strTime = Field(body, 59).IsEmpty() ? Field(body, 31) : Field(body, 59);
    const CTimeMs when = ParseReportTime(Field(body, 30), strTime);
    pOrder->m_tmReport2 = when;
    pOrder->m_tmReport = when;
    pOrder->m_tOrderTime = when.GetTime().GetTime();
}

int CActReportNotifyWnd::LotSize(const CString& strSymbol) const
{
    // A provider set in m_pLots takes the place of the deal manager.
    ILotSizeProvider* pLots = m_pLots != NULL ? m_pLots : DealMgr();
    int nFound = 0;
    return pLots->GetLotSize(strSymbol, &nFound);
}

// Belongs at the end of a fill, because it reads the trade type, symbol, flags and, for two-leg
// fills, the sides and prices of both legs. The flag tests are a chain in which the first match
// decides: a report flagged both MUT_RPT_CANCEL and MUT_RPT_FILL sets only the cancelled quantity.
void CActReportNotifyWnd::SetQuantities(const CActReportFields& body, COrder* pOrder, BOOL bFutures) const
{
    // A securities report in shares (field 33 "1") counts every quantity in
    // shares; the cards and rows count board lots.
    int nLot = 1;
    if (!bFutures && atoi(Field(body, 33)) == 1 && (pOrder->m_nTradeType == 0 || pOrder->m_nTradeType == 2)) {
        const int nSize = LotSize(pOrder->m_strSymbol);
        // A lot size of 1 or less is replaced by 1000. The divisions below drop the remainder:
        // with lots of 1000, 5000 shares become 5 and 1500 become 1.
        nLot = nSize > 1 ? nSize : 1000;
    }
    const int nQ1 = atoi(Field(body, 22)) / nLot;
    const int nQ2 = atoi(Field(body, 23)) / nLot;
    const int nFlags = pOrder->m_nReportFlags;
    if (nFlags & MUT_RPT_QTYCHANGE) {
        pOrder->m_nQty = nQ1;
        // With 3 in field 22 and 5 in field 23, the quantity is 3 and the change is 2.
        pOrder->m_nChangeQty = nQ2 - nQ1;
    } else if (bFutures && (nFlags & MUT_RPT_PRICECHANGE)) {
        pOrder->m_nQty = nQ1;
    } else if (nFlags & MUT_RPT_CANCEL) {
        pOrder->m_nCancelQty = nQ1;
    } else if (nFlags & MUT_RPT_FILL) {
        pOrder->m_nMatchQty = nQ1;
        // A two-leg fill gets one combined price. With legs at 100 and 105, equal sides give 205
        // and opposite sides give 105 - 100 = 5, the second leg minus the first.
        if (bFutures && (pOrder->m_nTradeType == 8 || pOrder->m_nTradeType == 10))
            pOrder->m_dPrice = pOrder->m_cSide1 == pOrder->m_cSide2 ? pOrder->m_dPrice2 + pOrder->m_dPrice1
                                                                    : pOrder->m_dPrice2 - pOrder->m_dPrice1;
    } else if (nFlags & (MUT_RPT_ORDER | MUT_RPT_FAILED)) {
        pOrder->m_nQty = nQ1;
    }
}

BOOL CActReportNotifyWnd::FillReportKind2(const CActReportFields& body, COrder* pOrder)
{
    if (pOrder == NULL || pOrder->m_pMsgSymbol == NULL)
        return FALSE;
    // TRUE takes the info of the report's own service even when the active service's info is at
    // hand.
    RUVServiceInfo* pInfo = BeginFill(pOrder, TRUE);
    // The deal is fixed for this kind and has to be in place before SetSymbol uses it.
    pOrder->m_nDeal = 4;
    pOrder->m_nTradeType = 0;
    CString strOrderNo = Field(body, 4);
    pOrder->m_strOrderNo = strOrderNo.Trim();
    SetReportTime(body, pOrder);
    pOrder->m_tTradeDate = pOrder->m_tmReport2.GetTime().GetTime();
    pOrder->m_tShowUntil = 0;
    pOrder->m_nStatusCode = atoi(Field(body, 1));
    if (pInfo != NULL)
        ApplyReportStatus(pOrder->m_strTSID, 3, pOrder);
    pOrder->m_nPriceType = atoi(Field(body, 7));
    if (!Field(body, 8).IsEmpty())
        pOrder->m_nBS = First(Field(body, 8));
    SetSymbol(pOrder, Field(body, 9));
    if (pInfo != NULL)
        pInfo->ApplyMarketInfo(pOrder, TRUE);
    SplitReportVolumes(pOrder->m_nReportFlags, pOrder->m_nQty, pOrder->m_nCancelQty, pOrder->m_nMatchQty,
        pOrder->m_nChangeQty, atoi(Field(body, 22)), atoi(Field(body, 24)), atoi(Field(body, 25)),
        atoi(Field(body, 26)));
    pOrder->m_dPrice = atof(Field(body, 18));
    CString strCurrency = Field(body, 42);
    pOrder->m_strCurrency = strCurrency.Trim();
    if (pInfo != NULL)
        pInfo->ApplyCurrencyName(pOrder);
    pOrder->m_dMatchPrice = atof(Field(body, 21));
    return TRUE;
}

BOOL CActReportNotifyWnd::FillReportKind3(const CActReportFields& body, COrder* pOrder)
{
    if (pOrder == NULL || pOrder->m_pMsgSymbol == NULL || IsIgnoredSource(body))
        return FALSE;
    RUVServiceInfo* pInfo = BeginFill(pOrder, FALSE);
    // An empty type field leaves the trade type as the order was constructed, and the deal below
    // follows from it: type '4' maps to 9 and so to deal 5, and every other mapped value gives
    // deal 0.
    if (!Field(body, 5).IsEmpty())
        pOrder->m_nTradeType = MapStockTradeType(First(Field(body, 5)));
    pOrder->m_nDeal = pOrder->m_nTradeType == 9 ? 5 : 0;
    pOrder->m_nAccountType = 2;
    CString strOrderNo = Field(body, 4);
    pOrder->m_strOrderNo = strOrderNo.Trim();
    SetReportTime(body, pOrder);
    SetSymbol(pOrder, Field(body, 9));
    if (!Field(body, 8).IsEmpty())
        pOrder->m_nBS = First(Field(body, 8));
    pOrder->m_nPriceType = atoi(Field(body, 7));
    // "G" is handled apart because atoi would turn it into 0.
    if (!Field(body, 6).IsEmpty())
        pOrder->m_nOrderType = Field(body, 6) == "G" ? 16 : atoi(Field(body, 6));
    pOrder->m_nStatusCode = atoi(Field(body, 1));
    if (pInfo != NULL)
        ApplyReportStatus(pOrder->m_strTSID, 1, pOrder);
    pOrder->m_dPrice = atof(Field(body, 18));
    CString strNote = Field(body, 37);
    pOrder->m_strNote = strNote.Trim();
    pOrder->m_cReportAttr = First(Field(body, 32));
    if (!Field(body, 13).IsEmpty())
        pOrder->m_cOrderFlag = First(Field(body, 13));
    SetQuantities(body, pOrder, FALSE);
    return TRUE;
}

BOOL CActReportNotifyWnd::FillReportKind4(const CActReportFields& body, COrder* pOrder)
{
    if (pOrder == NULL || pOrder->m_pMsgSymbol == NULL || IsIgnoredSource(body))
        return FALSE;
    RUVServiceInfo* pInfo = BeginFill(pOrder, FALSE);
    pOrder->m_nAccountType = 4;
    const char cProduct = Field(body, 12).IsEmpty() ? ' ' : First(Field(body, 12));
    // Field 11 holds the second leg's symbol, so an empty one means a single leg. 'F' gives deal 1
    // and trade type 5 for one leg, 6 and 10 for two; 'O' gives 2 and 6, or 3 and 8. Another
    // product leaves both members untouched.
    const BOOL bOneLeg = Field(body, 11).IsEmpty();
    if (cProduct == 'F') {
        pOrder->m_nDeal = bOneLeg ? 1 : 6;
        pOrder->m_nTradeType = bOneLeg ? 5 : 10;
    } else if (cProduct == 'O') {
        pOrder->m_nDeal = bOneLeg ? 2 : 3;
        pOrder->m_nTradeType = bOneLeg ? 6 : 8;
    }
    CString strOrderNo = Field(body, 4);
    pOrder->m_strOrderNo = strOrderNo.Trim();
    SetReportTime(body, pOrder);
    if (!Field(body, 13).IsEmpty())
        pOrder->m_cOrderFlag = First(Field(body, 13));
    // A report without the 倉別 names none; no futures report names the time
    // in force, so its card claims none (a market order is booked IOC).
    pOrder->SetCondition(2);
    pOrder->SetTimeInForce('\0');
    // '0', '1' and '2' become conditions 0, 1 and 3; an empty or other value keeps the 2 set
    // above.
    switch (First(Field(body, 14))) {
    case '0':
        pOrder->SetCondition(0);
        break;
    case '1':
        pOrder->SetCondition(1);
        break;
    case '2':
        pOrder->SetCondition(3);
        break;
    default:
        break;
    }
    SetSymbol(pOrder, Field(body, 10));
    if (!Field(body, 15).IsEmpty())
        pOrder->m_nBS = First(Field(body, 15));
    pOrder->m_dPrice = atof(Field(body, 19));
    // Only the two-leg trade types fill the separate sides and prices, which SetQuantities later
    // combines for a fill.
    if (pOrder->m_nTradeType == 8 || pOrder->m_nTradeType == 10) {
        if (!Field(body, 10).IsEmpty()) {
            SetSymbol(pOrder, Field(body, 10));
            if (!Field(body, 15).IsEmpty())
                pOrder->m_cSide1 = First(Field(body, 15));
            pOrder->m_dPrice1 = atof(Field(body, 19));
        }
        if (!Field(body, 11).IsEmpty()) {
            CString strSymbol2 = Field(body, 11);
            pOrder->m_strSymbol2 = ToTerminalSymbol(strSymbol2.TrimRight());
            if (!Field(body, 16).IsEmpty())
                pOrder->m_cSide2 = First(Field(body, 16));
            pOrder->m_dPrice2 = atof(Field(body, 20));
        }
    }
    // A letter other than 'L' or 'M' leaves the price type unchanged.
    const char cPriceType = First(Field(body, 7));
    if (cPriceType == 'L')
        pOrder->m_nPriceType = 0;
    else if (cPriceType == 'M')
        pOrder->m_nPriceType = 4;
    // Comes after the side taken from field 15 and overrides it when field 8 is filled.
    if (!Field(body, 8).IsEmpty())
        pOrder->m_nBS = First(Field(body, 8));
    pOrder->m_nStatusCode = atoi(Field(body, 1));
    if (pInfo != NULL)
        ApplyReportStatus(pOrder->m_strTSID, 2, pOrder);
    pOrder->m_cReportAttr = First(Field(body, 32));
    SetQuantities(body, pOrder, TRUE);
    return TRUE;
}

BOOL CActReportNotifyWnd::FillReportKind6(const CActReportFields& body, COrder* pOrder)
{
    if (pOrder == NULL || pOrder->m_pMsgSymbol == NULL)
        return FALSE;
    RUVServiceInfo* pInfo = BeginFill(pOrder, FALSE);
    pOrder->m_nDeal = 5;
    pOrder->m_nTradeType = 9;
    pOrder->m_nAccountType = 2;
    CString strOrderNo = Field(body, 4);
    pOrder->m_strOrderNo = strOrderNo.Trim();
    SetReportTime(body, pOrder);
    SetSymbol(pOrder, Field(body, 9));
    // Four codes fold into two sides: '1' and '3' become 'B', '2' and '4' become 'S'. An empty or
    // other code leaves the side as it was.
    switch (First(Field(body, 8))) {
    case '1':
    case '3':
        pOrder->m_nBS = 'B';
        break;
    case '2':
    case '4':
        pOrder->m_nBS = 'S';
        break;
    default:
        break;
    }
    if (!Field(body, 7).IsEmpty())
        pOrder->m_nPriceType = atoi(Field(body, 7));
    if (!Field(body, 6).IsEmpty())
        pOrder->m_nOrderType = atoi(Field(body, 6));
    pOrder->m_nStatusCode = atoi(Field(body, 1));
    if (pInfo != NULL)
        ApplyReportStatus(pOrder->m_strTSID, 4, pOrder);
    pOrder->m_dPrice = atof(Field(body, 18));
    CString strNote = Field(body, 37);
    pOrder->m_strNote = strNote.Trim();
    pOrder->m_cReportAttr = First(Field(body, 32));
    SetQuantities(body, pOrder, FALSE);
    return TRUE;
}

// Reads a date of at least eight digits and a clock of at least six, after points and blanks are
// removed. "20240315" with "093005.12" gives 09:30:05 and 120 milliseconds. Text that is too short
// or a part outside the ranges below gives CTimeMs(0, 0).
CTimeMs CActReportNotifyWnd::ParseReportTime(const CString& strDate, const CString& strTime)
{
    const CTimeMs none(0, 0);
    if (strDate.IsEmpty() || strTime.IsEmpty() || strDate.GetLength() < 8)
        return none;
    CString strClock = strTime;
    strClock.Remove('.');
    strClock.Remove(' ');
    if (strClock.GetLength() < 6)
        return none;
    const int nYear = atoi(strDate.Left(4));
    const int nMonth = atoi(strDate.Mid(4, 2));
    const int nDay = atoi(strDate.Mid(6, 2));
    const int nHour = atoi(strClock.Left(2));
    const int nMinute = atoi(strClock.Mid(2, 2));
    const int nSecond = atoi(strClock.Mid(4, 2));
    const CString strFraction = strClock.Mid(6);
    int nMillis = 0;
    if (!strFraction.IsEmpty() && strFraction.GetLength() <= 3) {
        nMillis = atoi(strFraction);
        // The digits are a decimal fraction, so they are padded to three places: "5" means 500 and
        // "12" means 120. A fraction longer than three digits is ignored and leaves 0.
        for (int i = strFraction.GetLength(); i < 3; ++i)
            nMillis *= 10;
    }
    if (nYear < 1900 || nMonth < 1 || nMonth > 12 || nDay < 1 || nDay > 31 || nHour < 0 || nHour > 24 || nMinute < 0
        || nMinute > 60 || nSecond < 0 || nSecond > 60 || nMillis < 0 || nMillis > 1000)
        return none;
    return CTimeMs(nYear, nMonth, nDay, nHour, nMinute, nSecond, nMillis, -1);
}

// Order, match and change quantities are taken straight from nA, nC and nB; only the cancelled one
// is computed. With nB 5, nC 2 and nD 3 it is 5 - 3 = 2. It is reset to 0 when the figures don't
// satisfy nC <= nD <= nB with nB above 0, or when the report failed without being a quantity
// change or a cancel.
void CActReportNotifyWnd::SplitReportVolumes(
    int nFlags, int& nOrder, int& nCancel, int& nMatch, int& nChange, int nA, int nB, int nC, int nD)
{
    nOrder = nA;
    nCancel = nB - nD;
    nMatch = nC;
    nChange = nB;
    if (nB < nD || nD < nC || nB <= 0
        || ((nFlags & MUT_RPT_FAILED) && !(nFlags & MUT_RPT_QTYCHANGE) && !(nFlags & MUT_RPT_CANCEL)))
        nCancel = 0;
}

// A type not listed here, '\0' included, counts as trade type 0.
int CActReportNotifyWnd::MapStockTradeType(char cType)
{
    switch (cType) {
    case '2':
        return 1;
    case '3':
        return 2;
    case '4':
        return 9;
    case '7':
        return 11;
    default:
        return 0;
    }
}
