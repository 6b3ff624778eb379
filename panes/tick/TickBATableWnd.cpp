/*
 * Creates the bid/ask pane's controls, requests and loads the current symbol's data, and keeps the
 * scroll bar in step with it. A symbol change clears the old rows, requests the series, loads them
 * and repaints. Later notices enter through OnZNDataNotify and, once matched to the symbol, mostly
 * go on to HandleDataPart, which reloads the part they touch. The price lists, broker rows and
 * queue counts are shared with the drawing code, and UpdateScrollBar counts their rows, so it has
 * to run after a load.
 */
#include "panes/tick/TickBATableWnd.h"

#include "base/QuoteFieldUtil.h"
#include "base/SideVolumeArray.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickTSColumns.h"

#include <algorithm>
#include <cstring>
#include <new>

IMPLEMENT_DYNCREATE(CTickBATableWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickBATableWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDC_BA_NOUPDOWN, OnRadioClicked)
    ON_BN_CLICKED(IDC_BA_UPDOWN, OnRadioClicked)
    ON_BN_CLICKED(IDC_BA_MARKET1, OnMarketButton1)
    ON_BN_CLICKED(IDC_BA_MARKET1 + 1, OnMarketButton2)
    ON_BN_CLICKED(IDC_BA_MARKET1 + 2, OnMarketButton3)
    ON_BN_CLICKED(IDC_BA_MARKET1 + 3, OnMarketButton4)
    ON_BN_CLICKED(IDC_BA_MARKET1 + 4, OnMarketButton5)
    ON_BN_CLICKED(IDC_BA_MARKET1 + 5, OnMarketButton6)
END_MESSAGE_MAP()

namespace {

// The side arrives as a character code, 48 or 49, and not as the number 0 or 1.
const int kSideBid = '0';
const int kSideAsk = '1';
const int kBrokerList = 9;
const int kHKBrokerList = 29;
const int kBrokerInfoKind = 1;
const int kNamedInfoKind = 5;
const int kEmergingType = 12;
const int kNamedQuoteType = 27;
const int kFieldBrokerCode = 68;
const int kFieldBrokerWhole = 69;
const int kFieldBrokerRemainder = 229;
const int kBarWidth = 16;

BOOL IsQueueSubType(int nSubType)
{
    return nSubType == 2 || nSubType == 201 || nSubType == 203 || nSubType == 204;
}

} // namespace

CTickBATableWnd::CTickBATableWnd() : m_lastFieldPair(MU_NOVALUE, MU_NOVALUE) {}

CTickBATableWnd::~CTickBATableWnd() = default;

// Returning -1 makes the creation of the window fail, so the pane does not open with a control
// missing.
int CTickBATableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!CreateScrollBar())
        return -1;
    m_brBack.CreateSolidBrush(GetSetColor(20));
    CString strCaption;
    strCaption.LoadString(63561);
    // WS_GROUP here and on the first market button bounds the radio group, so these two automatic
    // buttons clear each other and leave the market buttons alone.
    if (!m_btnNoUpDown.Create(strCaption, WS_CHILD | WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON, CRect(0, 0, 0, 0),
            this, IDC_BA_NOUPDOWN))
        return -1;
    m_btnNoUpDown.SetCheck(BST_CHECKED);
    strCaption.LoadString(63562);
    if (!m_btnUpDown.Create(strCaption, WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, CRect(0, 0, 0, 0), this,
            IDC_BA_UPDOWN))
        return -1;
    for (int i = 0; i < BA_MARKET_COUNT; ++i) {
        const DWORD dwStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER | (i == 0 ? WS_GROUP : 0);
        if (!m_btnMarket[i].Create("", dwStyle, CRect(0, 0, 0, 0), this, static_cast<UINT>(IDC_BA_MARKET1 + i)))
            return -1;
    }
    InitMarketButtonBitmaps();
    for (CMUTwoStateBtn& button : m_btnMarket) {
        button.SetXButtonStyle(2, TRUE);
        button.ShowWindow(SW_SHOW);
    }
    return 0;
}

// Creates the bar hidden and without a size; UpdateScrollBar places and shows it once there are
// rows to count.
BOOL CTickBATableWnd::CreateScrollBar()
{
    CColorSet* pColors = GetColorSet();
    if (!m_wndVScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, BA_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return FALSE;
    m_wndVScroll.ShowWindow(SW_HIDE);
    return TRUE;
}

// True for symbols whose rows can scroll. Without an attribute the current symbol is asked, and
// without a symbol the answer is FALSE.
BOOL CTickBATableWnd::IsTableType(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        pAttr = GetStockKey();
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    return nType == 1 || nType == 12 || nType == 27 || (nType == 16 && IsQueueSubType(pAttr->GetSubType()));
}

// Lists the series that the current symbol needs. TRUE just means that there is a symbol: some
// types add nothing, so check the size before using kinds[0].
BOOL CTickBATableWnd::GetTickKinds(CUIntArray& kinds)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    switch (pKey->GetSymbolType()) {
    case 1: kinds.Add(MU_TICKLIST_DEPTH); break;
    case 2:
        for (int nSeries : {2, 33, 34, 35, 36, 37, 63})
            kinds.Add(static_cast<UINT>(nSeries));
        break;
    case 5: case 8: case 15:
        kinds.Add(static_cast<UINT>(pKey->ModifyHKTickID(kBrokerList)));
        break;
    case 16:
        if (IsQueueSubType(pKey->GetSubType()))
            kinds.Add(static_cast<UINT>(pKey->ModifyHKTickID(kBrokerList)));
        break;
    case 6: case 9: case 11: kinds.Add(2); break;
    case 12: case 27: kinds.Add(kBrokerList); break;
    default: break;
    }
    return TRUE;
}

void CTickBATableWnd::RequestSeries(CStockKey* pKey)
{
    CUIntArray kinds;
    GetTickKinds(kinds);
    for (INT_PTR i = 0; i < kinds.GetSize(); ++i) {
        const int nSeries = static_cast<int>(kinds[i]);
        // Four ids go through a request call of their own; both broker series, 9 and 29, are among
        // them.
        if (nSeries == 30 || nSeries == 31 || nSeries == 9 || nSeries == 29)
            pKey->UpdateNotsequenceTick(nSeries);
        else
            pKey->UpdateTick(nSeries, 0, 0);
    }
}

// Drops the rows of the previous symbol, so that a load that fails or comes late shows an empty
// table and not old figures. A last index of -1 means no rows, as readers count them as last + 1.
// Minute bars and side volumes are not cleared here.
void CTickBATableWnd::ResetData()
{
    if (m_wndVScroll.GetSafeHwnd() != NULL)
        m_wndVScroll.ShowWindow(SW_HIDE);
    m_arrSide0PV.RemoveAll();
    m_arrSide1PV.RemoveAll();
    m_arrSide0PV.SetLast(-1);
    m_arrSide1PV.SetLast(-1);
    m_nSide0Volume = 0;
    m_nSide1Volume = 0;
    m_nSide0Brokers = 0;
    m_nSide1Brokers = 0;
    for (int i = 0; i < BA_MAX_BROKERS; ++i) {
        m_aSide0Brokers[i].Clear();
        m_aSide1Brokers[i].Clear();
    }
    m_arrQueueSide0.RemoveAll();
    m_arrQueueSide1.RemoveAll();
    m_arrQueueLines.RemoveAll();
    m_bNeedScroll = FALSE;
}

// Asks for the information that goes with the broker rows of types 12 and 27. Its arrival is
// announced by notice 11, on which the rows are loaded again.
void CTickBATableWnd::RequestInfoData(CStockKey* pKey)
{
    if (pKey == NULL)
        return;
    if (pKey->GetSymbolType() == kEmergingType)
        CStockKey::AddInfoData(kBrokerInfoKind);
    else if (pKey->GetSymbolType() == kNamedQuoteType)
        CStockKey::AddInfoData(kNamedInfoKind);
}

BOOL CTickBATableWnd::HasMinuteBars()
{
    CStockKey* pKey = GetStockKey();
    return pKey != NULL && (pKey->GetSymbolType() == kEmergingType || pKey->GetSymbolType() == kNamedQuoteType);
}

// Clears before looking at the type, so a symbol without minute bars keeps none from the one
// before it.
void CTickBATableWnd::RebuildMinuteBars(CStockKey* pKey)
{
    ClearMinuteRecs();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    if (HasMinuteBars() && n > 0)
        UpdateMinuteStats(0, n);
}

// Splits the broker series into the two fixed arrays. TRUE with both counts at 0 can mean that the
// series is still empty; FALSE means that there is no symbol.
BOOL CTickBATableWnd::LoadBrokerData()
{
    m_nSide0Brokers = 0;
    m_nSide1Brokers = 0;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    const int nInfoType = CTickInfoItem::InfoTypeOf(pKey);
    const int n = pKey->GetTickCurrentIndex(kBrokerList);
    if (n < 1)
        return TRUE;
    for (int i = 0; i < BA_MAX_BROKERS; ++i) {
        m_aSide0Brokers[i].Clear();
        m_aSide0Brokers[i].SetInfoType(nInfoType);
        m_aSide1Brokers[i].Clear();
        m_aSide1Brokers[i].SetInfoType(nInfoType);
    }
    for (int i = 0; i < n; ++i) {
        CString strCode;
        pKey->GetTickFieldString(kBrokerList, i, kFieldBrokerCode, strCode);
        double dQuantity = 0;
        if (nType == kEmergingType) {
            const long long nUnit = GetRefPrice(pKey);
            // GetRefPrice supplies the divisor here. A quote without one is skipped, which also
            // keeps 0 out of the division below.
            if (nUnit == 0 || nUnit == MU_NOVALUE)
                continue;
            // Lots times the unit overflow 32 bits.
            const long long nWhole = pKey->GetTickField(kBrokerList, i, kFieldBrokerWhole);
            if (nWhole == MU_NOVALUE)
                continue;
            // A quote of whole lots comes without the odd shares.
            const int nOdd = pKey->GetTickField(kBrokerList, i, kFieldBrokerRemainder);
            const long long nRemainder = nOdd == MU_NOVALUE ? 0 : nOdd;
            // The result may be a fraction: 3 whole, a unit of 1000 and a remainder of 500 give
            // 3500 / 1000 = 3.5.
            dQuantity = static_cast<double>(nWhole * nUnit + nRemainder) / static_cast<double>(nUnit);
        } else {
            dQuantity = pKey->GetTickField(kBrokerList, i, kFieldBrokerWhole);
        }
        const int nPrice = pKey->GetTickField(kBrokerList, i, MU_FIELD_LAST);
        const BOOL bSide0 = pKey->GetTickField(kBrokerList, i, MU_FIELD_BOOKSIDE) == kSideBid;
        // A reference to the chosen side's count, which serves as the index of the next free row
        // and is raised as that row is filled.
        int& nCount = bSide0 ? m_nSide0Brokers : m_nSide1Brokers;
        // The rows hold the first of each side.
        if (nCount >= BA_MAX_BROKERS)
            continue;
        (bSide0 ? m_aSide0Brokers : m_aSide1Brokers)[nCount++].SetData(strCode, dQuantity, nPrice);
    }
    for (int i = 0; i < m_nSide0Brokers; ++i)
        m_aSide0Brokers[i].LoadInfo(pKey, TRUE);
    for (int i = 0; i < m_nSide1Brokers; ++i)
        m_aSide1Brokers[i].LoadInfo(pKey, TRUE);
    return TRUE;
}

// Rebuilds the entry counts per level for both sides, and the lines each level needs, which is the
// larger of the two counts. Levels of 3 and 1 entries on one side and a single level of 2 on the
// other give lines of 3 and 1. On FALSE the lists are left empty.
BOOL CTickBATableWnd::LoadHKBrokerQueue()
{
    m_arrQueueSide0.RemoveAll();
    m_arrQueueSide1.RemoveAll();
    m_arrQueueLines.RemoveAll();
    CStockKey* pKey = GetStockKey();
    CUIntArray kinds;
    GetTickKinds(kinds);
    if (kinds.GetSize() > 0 && pKey != NULL)
        pKey->UpdateNotsequenceTick(static_cast<int>(kinds[0]));
    if (pKey == NULL || kinds.GetSize() == 0 || !m_brokerQueue.Load(pKey, static_cast<int>(kinds[0])))
        return FALSE;
    for (int i = 0; i < m_brokerQueue.GetSellCount(); ++i)
        m_arrQueueSide1.Add(static_cast<UINT>(m_brokerQueue.GetEntryCount(i, 1)));
    for (int i = 0; i < m_brokerQueue.GetBuyCount(); ++i)
        m_arrQueueSide0.Add(static_cast<UINT>(m_brokerQueue.GetEntryCount(i, 0)));
    const INT_PTR nLevels = std::max(m_arrQueueSide0.GetSize(), m_arrQueueSide1.GetSize());
    for (INT_PTR i = 0; i < nLevels; ++i) {
        const UINT n0 = i < m_arrQueueSide0.GetSize() ? m_arrQueueSide0[i] : 0;
        const UINT n1 = i < m_arrQueueSide1.GetSize() ? m_arrQueueSide1[i] : 0;
        m_arrQueueLines.Add(std::max(n0, n1));
    }
    return TRUE;
}

// Splits the depth ticks into two price lists and adds up their volumes. The lists are marked
// empty first, so an early return leaves no old rows. An empty series counts as success.
BOOL CTickBATableWnd::CalcTSEStockValue(BOOL)
{
    m_arrSide0PV.SetLast(-1);
    m_arrSide1PV.SetLast(-1);
    m_nSide0Volume = 0;
    m_nSide1Volume = 0;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_DEPTH);
    if (n < 1)
        return TRUE;
    try {
        // The n ticks may all lie on one side, so each list gets room for all of them and one
        // element to spare.
        m_arrSide0PV.SetSize(n + 1, -1);
        m_arrSide1PV.SetSize(n + 1, -1);
    } catch (const std::bad_alloc&) {
        m_arrSide0PV.RemoveAll();
        m_arrSide1PV.RemoveAll();
        return FALSE;
    }
    for (INT_PTR i = 0; i <= n; ++i) {
        m_arrSide0PV.ElementAt(i).Set(0, 0);
        m_arrSide1PV.ElementAt(i).Set(0, 0);
    }
    int nNext[2] = {0, 0};
    long long nSum[2] = {0, 0};
    for (int i = 0; i < n; ++i) {
        const int nPrice = pKey->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_LAST);
        const int nVolume = pKey->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_TICKVOL);
        const int nFlag = pKey->GetTickField(MU_TICKLIST_DEPTH, i, MU_FIELD_BOOKSIDE);
        // A tick without a price, a volume or a known side is passed over. nNext advances for
        // stored rows alone, so the lists have no gaps.
        if (nPrice == MU_NOVALUE || nVolume == MU_NOVALUE || (nFlag != kSideBid && nFlag != kSideAsk))
            continue;
        const int nSide = nFlag == kSideBid ? 0 : 1;
        CPriceVolumeArray& list = nSide == 0 ? m_arrSide0PV : m_arrSide1PV;
        list.ElementAt(nNext[nSide]++).Set(nPrice, nVolume);
        nSum[nSide] += nVolume;
    }
    // The filled length has to be set before sorting, since the lists are larger than their
    // contents. Two rows give a last index of 1, and no rows give -1.
    m_arrSide0PV.SetLast(nNext[0] - 1);
    m_arrSide1PV.SetLast(nNext[1] - 1);
    m_arrSide0PV.Sort(CPriceVolumeArray::ComparePrice);
    m_arrSide1PV.Sort(CPriceVolumeArray::ComparePrice);
    m_nSide0Volume = std::max<long long>(nSum[0], 0);
    m_nSide1Volume = std::max<long long>(nSum[1], 0);
    return TRUE;
}

// Loads the rows first and then sizes the scroll bar from them. Reason 1 puts the view back to the
// top when scrolling is needed.
void CTickBATableWnd::LoadBySymbolType(CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    if (nType == 1) {
        CalcTSEStockValue(TRUE);
        UpdateScrollBar(1);
    } else if (nType == kEmergingType || nType == kNamedQuoteType) {
        LoadBrokerData();
        UpdateScrollBar(1);
    } else if (nType == 16) {
        LoadHKBrokerQueue();
        UpdateScrollBar(1);
    } else if (m_wndVScroll.GetSafeHwnd() != NULL) {
        m_wndVScroll.ShowWindow(SW_HIDE);
    }
}

// While redraws are deferred the owner pane is marked dirty instead. The background is not erased,
// because the paint fills it itself.
void CTickBATableWnd::Repaint()
{
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(FALSE);
}

// Runs the whole sequence for a new symbol. The old rows go first, because without a symbol the
// method ends right after. The controls are laid out before the load, which also places the scroll
// bar.
void CTickBATableWnd::OnSymbolChange()
{
    ResetData();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        Invalidate(FALSE);
        return;
    }
    ClearMinuteRecs();
    // The exchange's own markets go with their exchange; the mode data is read after.
    if (m_nBAMarket == 5 || m_nBAMarket == 6) {
        const char chExchange = pKey->GetExChar();
        // 'T' gives market 6, 'O' gives market 5, and a symbol of another exchange goes back to
        // market 1.
        ChooseMarket(chExchange == 'T' ? 6 : chExchange == 'O' ? 5 : 1);
    }
    if (m_nVariant == 1) {
        ApplyRadioFont();
        SyncMarketButtons();
    }
    RequestInfoData(pKey);
    RequestSeries(pKey);
    if (m_nVariant == 1)
        LayoutControls();
    const int nType = pKey->GetSymbolType();
    // These sub-types show best quotes, which have no list to load and nothing to scroll.
    if (nType == 16 && !IsQueueSubType(pKey->GetSubType())) {
        if (m_wndVScroll.GetSafeHwnd() != NULL)
            m_wndVScroll.ShowWindow(SW_HIDE);
    } else {
        LoadBySymbolType(pKey);
    }
    RebuildMinuteBars(pKey);
    FillSideVolumeArray(pKey, m_arrSideVolumes);
    Invalidate(FALSE);
}

// Loads the rows of the same symbol again without calling RequestSeries, and paints before it
// returns.
void CTickBATableWnd::OnRefresh()
{
    ResetData();
    if (CStockKey* pKey = GetStockKey()) {
        RequestInfoData(pKey);
        ClearMinuteRecs();
        LoadBySymbolType(pKey);
    }
    Invalidate(FALSE);
    UpdateWindow();
}

// Colours and symbol may both have changed while the pane was hidden, so showing it takes up both
// again.
void CTickBATableWnd::OnWindowStatus(BOOL bShown)
{
    if (!bShown)
        return;
    OnColorSetChange();
    OnSymbolChange();
}

void CTickBATableWnd::OnChangeFontSize()
{
    if (m_nVariant == 1) {
        LayoutControls();
        ApplyRadioFont();
    }
    // Reason 2 lets UpdateScrollBar keep the reader's place, since the rows are the same and just
    // their height has changed.
    if (IsTableType())
        UpdateScrollBar(2);
    Invalidate(FALSE);
}

void CTickBATableWnd::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSet())
        m_wndVScroll.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
    // The brush object must give up its old handle before a new brush can be created in it.
    if (m_brBack.GetSafeHandle() != NULL)
        m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(GetSetColor(20));
    for (CButton* pRadio : {&m_btnNoUpDown, &m_btnUpDown}) {
        if (pRadio->GetSafeHwnd() != NULL)
            pRadio->Invalidate();
    }
    InitMarketButtonBitmaps();
}

// Refuses a symbol when V1 of attribute 8 is 0 or 1 and the attribute's text is not empty. Without
// a symbol the answer is TRUE.
BOOL CTickBATableWnd::IsSymbolSupported()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return TRUE;
    CString strAttr;
    const int nV1 = GetExtAttrV1(8, pKey, &strAttr);
    return !((nV1 == 0 || nV1 == 1) && !strAttr.IsEmpty());
}

// Matches a notice first to the symbol and then to a series. Kind 3 is read as a kind 4 record and
// accepted whatever nId is; kinds 4 to 6 must name the series.
BOOL CTickBATableWnd::IsDataForSymbol(int nKind, const void* pData, int nId)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    const CTickNotifyRecord record(nKind == 3 ? 4 : nKind, pData);
    if (!record.IsForKey(pKey))
        return FALSE;
    if (nKind == 3)
        return TRUE;
    if (nKind == 4 || nKind == 5 || nKind == 6)
        return record.NamesList(nId);
    return FALSE;
}

BOOL CTickBATableWnd::IsTableDataPart(int nKind, const void* pData, CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    if (pKey->GetSymbolType() == 2)
        return IsMarketDataPart(nKind, pData, pKey);
    int nSeries = 0;
    switch (pKey->GetSymbolType()) {
    case 1: nSeries = MU_TICKLIST_DEPTH; break;
    case kEmergingType: case kNamedQuoteType: nSeries = kBrokerList; break;
    case 16:
        if (IsQueueSubType(pKey->GetSubType()))
            nSeries = pKey->ModifyHKTickID(kBrokerList);
        break;
    default: break;
    }
    // A broker series is accepted without a look at the record, so the caller has to match the
    // symbol first, as OnZNDataNotify does.
    if (nSeries == kBrokerList || nSeries == kHKBrokerList)
        return TRUE;
    return nSeries != 0 && IsDataForSymbol(nKind, pData, nSeries);
}

BOOL CTickBATableWnd::IsTickDataPart(int nKind, const void* pData, CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    if (nType == 2)
        return IsTableDataPart(nKind, pData, pKey);
    const BOOL bQueue = nType == 16 && IsQueueSubType(pKey->GetSubType());
    if (nType == 1 || nType == kEmergingType || bQueue) {
        CTickModeData* pModeData = GetModeData();
        if (pModeData == NULL)
            return FALSE;
        // A queue symbol answers for trades in layouts 1 to 3; in its other layouts a trade alone
        // causes no repaint.
        if (bQueue && (pModeData->GetCurrentLayout() < 1 || pModeData->GetCurrentLayout() > 3))
            return FALSE;
        return IsDataForSymbol(nKind, pData, MU_TICKLIST_TRADES);
    }
    if (nType == 6 || nType == 9 || nType == 11)
        return IsDataForSymbol(nKind, pData, 2);
    return FALSE;
}

// Updates what a notice touches and repaints once at the end, even if rows and trades have both
// changed. The caller must have matched the notice to pKey. With bFull, set for kind 6, the minute
// bars are built again from tick 0; otherwise they are extended.
void CTickBATableWnd::HandleDataPart(int nKind, const void* pData, CStockKey* pKey, BOOL bFull)
{
    BOOL bChanged = FALSE;
    switch (pKey->GetSymbolType()) {
    case 1:
        if (IsTableDataPart(nKind, pData, pKey)) {
            if (CalcTSEStockValue(TRUE))
                UpdateScrollBar(1);
            bChanged = TRUE;
        }
        if (IsTickDataPart(nKind, pData, pKey))
            bChanged = TRUE;
        break;
    case 2: case 6: case 8: case 9: case 11:
        bChanged = IsTickDataPart(nKind, pData, pKey);
        break;
    case kEmergingType:
    case kNamedQuoteType: {
        const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
        if (bFull) {
            if (n > 0) {
                ClearMinuteRecs();
                UpdateMinuteStats(0, n);
            }
        } else if (n > 0 && pKey->IsTickUpdated(MU_TICKLIST_TRADES)) {
            // Continues where the last bar ended: with nEndTick 120 and 125 ticks the call gets
            // 120 and 125. Without bars it starts at the newest tick.
            const std::vector<CTickMinuteRec>& bars = GetMinuteRecs();
            UpdateMinuteStats(bars.empty() ? n - 1 : bars.back().nEndTick, n);
        }
        if (IsTableDataPart(nKind, pData, pKey)) {
            LoadBrokerData();
            UpdateScrollBar(1);
            bChanged = TRUE;
        }
        if (IsTickDataPart(nKind, pData, pKey)) {
            FillSideVolumeArray(pKey, m_arrSideVolumes);
            bChanged = TRUE;
        }
        break;
    }
    case 16:
        if (IsQueueSubType(pKey->GetSubType())) {
            if (IsTableDataPart(nKind, pData, pKey)) {
                LoadHKBrokerQueue();
                UpdateScrollBar(1);
                bChanged = TRUE;
            }
            // Keeps the TRUE of a queue reload, which a plain assignment would lose when the
            // notice brings no trades.
            bChanged = IsTickDataPart(nKind, pData, pKey) || bChanged;
        } else {
            // Its best levels are quote fields: any change of the symbol.
            bChanged = IsDataForSymbol(nKind, pData, MU_TICKLIST_TRADES) || nKind == 4;
        }
        break;
    default:
        break;
    }
    if (bChanged)
        Repaint();
}

// Kinds 1 and 2 request the series again if bFlag is set, 3 reloads the rows, 4 to 6 go to
// HandleDataPart, and 11 announces information for the broker rows. Without a symbol a notice is
// dropped.
void CTickBATableWnd::OnZNDataNotify(int nKind, void* pData, BOOL bFlag)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    switch (nKind) {
    case 1:
    case 2:
        if (bFlag) {
            RequestInfoData(pKey);
            RequestSeries(pKey);
            RebuildMinuteBars(pKey);
            FillSideVolumeArray(pKey, m_arrSideVolumes);
            Repaint();
        }
        break;
    case 3:
        if (IsDataForSymbol(3, pData, 1)) {
            LoadBySymbolType(pKey);
            ClearMinuteRecs();
            FillSideVolumeArray(pKey, m_arrSideVolumes);
            Repaint();
        }
        break;
    case 4:
    case 5: {
        if (!CTickNotifyRecord(nKind, pData).IsForKey(pKey))
            break;
        HandleDataPart(nKind, pData, pKey, FALSE);
        const std::pair<int, int> limits(pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
        // The limits are compared with the last pair seen, so a kind 4 notice that changes them
        // repaints even when HandleDataPart found nothing to redraw.
        if (nKind == 4 && limits != m_lastFieldPair) {
            m_lastFieldPair = limits;
            Invalidate(FALSE);
        }
        break;
    }
    case 6:
        if (pData != NULL && CTickNotifyRecord(3, pData).IsForKey(pKey))
            HandleDataPart(6, pData, pKey, TRUE);
        break;
    case 11: {
        if (pData == NULL)
            break;
        short nInfoKind = 0;
        // The data begins with a short that names the kind of information; copying its bytes works
        // whatever the alignment of pData.
        memcpy(&nInfoKind, pData, sizeof(nInfoKind));
        const int nType = pKey->GetSymbolType();
        if ((nInfoKind == kBrokerInfoKind && nType == kEmergingType) ||
            (nInfoKind == kNamedInfoKind && nType == kNamedQuoteType)) {
            LoadBrokerData();
            UpdateScrollBar(1);
            Repaint();
        }
        break;
    }
    default:
        break;
    }
}

void CTickBATableWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimised or empty window has no room for rows, so its bar is hidden without counting
    // them.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        if (m_nVariant == 1)
            LayoutControls();
        if (IsTableType())
            UpdateScrollBar(4);
    } else if (m_wndVScroll.GetSafeHwnd() != NULL) {
        m_wndVScroll.ShowWindow(SW_HIDE);
    }
}

// Reports how many rows fit and how many exist, in the unit that the symbol's table scrolls by.
// The font heights are raised to at least 1, which keeps 0 out of the divisions.
void CTickBATableWnd::CountScrollRows(CDC* pDC, CStockKey* pKey, int* pnVisible, int* pnTotal)
{
    const int nHeight = std::max(0, GetListRect(pDC).Height());
    const int hDigit = std::max(1, GetTextHeight(pDC, 1, FALSE, TRUE));
    const int hText = std::max(1, GetTextHeight(pDC, 0, FALSE, TRUE));
    switch (pKey->GetSymbolType()) {
    case 1:
        *pnVisible = nHeight / hDigit;
        *pnTotal = std::max(m_arrSide0PV.GetLast(), m_arrSide1PV.GetLast()) + 1;
        break;
    // A broker takes three lines: digits 16 high and text 14 high need 16 + 14 + 16 = 46, so a
    // list 230 high shows 5.
    case kEmergingType:
        *pnVisible = nHeight / (hDigit + hText + std::max(hDigit, hText));
        *pnTotal = std::max(m_nSide0Brokers, m_nSide1Brokers);
        break;
    case kNamedQuoteType:
        *pnVisible = nHeight / (hDigit + 2 + hText);
        *pnTotal = std::max(m_nSide0Brokers, m_nSide1Brokers);
        break;
    default: {
        // Queues scroll by line, and each level takes two lines beyond its entries: levels of 3
        // and 1 give 5 + 3 = 8.
        int nTotal = 0;
        for (INT_PTR i = 0; i < m_arrQueueLines.GetSize(); ++i)
            nTotal += static_cast<int>(m_arrQueueLines[i]) + 2;
        *pnVisible = nHeight / std::max(hDigit, hText);
        *pnTotal = nTotal;
        break;
    }
    }
}

// Counts the rows anew and then fills, disables or hides the bar. Reason 2 tries to keep the
// position, while the others return to the top when scrolling is needed. The result in
// m_bNeedScroll is also read by DrawContent.
void CTickBATableWnd::UpdateScrollBar(int nReason)
{
    m_bNeedScroll = FALSE;
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndVScroll.GetScrollInfo(&si, SIF_ALL);
    CStockKey* pKey = GetStockKey();
    SCROLLINFO clear = {sizeof(clear), 0, 0, 0, 0, 0, 0};
    if (pKey == NULL || !IsTableType() || m_wndVScroll.GetSafeHwnd() == NULL) {
        m_wndVScroll.SetScrollInfo(&clear, TRUE);
        if (m_wndVScroll.GetSafeHwnd() != NULL)
            m_wndVScroll.ShowWindow(SW_HIDE);
        return;
    }
    CClientDC dc(this);
    int nVisible = 0;
    int nTotal = 0;
    CountScrollRows(&dc, pKey, &nVisible, &nTotal);
    m_bNeedScroll = nVisible < nTotal;
    int nPos = si.nPos;
    if (nReason == 2 && si.nMax != 0) {
        // A larger page may reach past the end, and then the position is pulled back: with 20
        // rows, a page grown from 5 to 8 and position 14, 20 < 23 holds and the position becomes
        // 12.
        if (m_bNeedScroll && static_cast<int>(si.nPage) < nVisible && nTotal < nPos + 1 + nVisible)
            nPos = std::min(nPos, nTotal - nVisible);
    } else if (m_bNeedScroll) {
        nPos = 0;
    }
    const BOOL bStock = pKey->GetSymbolType() == 1;
    if (!m_bNeedScroll && bStock) {
        m_wndVScroll.SetScrollInfo(&clear, TRUE);
        m_wndVScroll.ShowWindow(SW_HIDE);
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    rcClient.DeflateRect(1, 1);
    CRect rcBar = GetScrollBarRect(CRect(rcClient.left, GetListRect(&dc).top, rcClient.right, rcClient.bottom));
    // Limits the bar to 16 pixels, measured from its right edge.
    rcBar.left = std::max(rcBar.left, rcBar.right - kBarWidth);
    m_wndVScroll.MoveWindow(&rcBar, TRUE);
    if (m_bNeedScroll) {
        // The maximum is the index of the last row, not the count. For 20 rows and a page of 8 the
        // range ends at 19, and by the usual scroll bar rule the last position is 19 - 8 + 1 = 12.
        SCROLLINFO set = {sizeof(set), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(nTotal - 1, 0),
            static_cast<UINT>(std::max(nVisible, 1)), std::max(nPos, 0), 0};
        m_wndVScroll.SetScrollInfo(&set, TRUE);
        m_wndVScroll.EnableScrollBar(ESB_ENABLE_BOTH);
    } else {
        // Brokers and queues keep their bar, its arrows off.
        m_wndVScroll.SetScrollInfo(&clear, TRUE);
        m_wndVScroll.EnableScrollBar(ESB_DISABLE_BOTH);
    }
    m_wndVScroll.ShowWindow(SW_SHOWNA);
}

void CTickBATableWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndVScroll.GetScrollInfo(&si, SIF_ALL);
    // A maximum of 0 means that there is nothing to scroll.
    if (GetStockKey() == NULL || !IsTableType() || si.nMax == 0)
        return;
    const int nNew = CTickTSColumns::PagedPos(si, nSBCode, nPos);
    if (nNew == si.nPos)
        return;
    m_wndVScroll.SetScrollPos(nNew, TRUE);
    CClientDC dc(this);
    CRect rcList = GetListRect(&dc);
    // Scrolling moves the list alone, so just its rectangle is repainted, and at once, to follow
    // the thumb.
    InvalidateRect(&rcList, FALSE);
    UpdateWindow();
}

// Turns keys into the scroll message, so that the keyboard goes through the same checks and limits
// in OnVScroll as the bar.
void CTickBATableWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode))
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndVScroll.GetSafeHwnd()));
}

// Returns 1 to 5 levels. For type 16 the attribute V1 decides: 3 gives 3, 10 is cut to 5, and 0 or
// an unreadable value gives 5. Other types get 5.
int CTickBATableWnd::GetBestQuoteLevels(CStockKey* pKey)
{
    int nLevels = 5;
    if (pKey->GetSymbolType() == 16 && pKey->GetExtAttrIntField(8, "V1", nLevels) && nLevels >= 1)
        return std::min(nLevels, 5);
    return 5;
}
