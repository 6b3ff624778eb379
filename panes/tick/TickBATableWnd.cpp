#include "panes/tick/TickBATableWnd.h"

#include "app/util/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"

#include <algorithm>
#include <new>

IMPLEMENT_DYNCREATE(CTickBATableWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickBATableWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

namespace {

const int kSideBid = '0';
const int kSideAsk = '1';

BOOL IsQueueSubType(int nSubType)
{
    return nSubType == 2 || nSubType == 201 || nSubType == 203 || nSubType == 204;
}

} // namespace

CTickBATableWnd::CTickBATableWnd() : m_lastFieldPair(MU_NOVALUE, MU_NOVALUE) {}

CTickBATableWnd::~CTickBATableWnd() = default;

int CTickBATableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    if (!m_wndVScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, BA_SCROLLBAR_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return -1;
    m_wndVScroll.ShowWindow(SW_HIDE);
    return 0;
}

BOOL CTickBATableWnd::IsTableType(CStockAttr* pAttr)
{
    if (pAttr == NULL)
        pAttr = GetStockKey();
    if (pAttr == NULL)
        return FALSE;
    const int nType = pAttr->GetSymbolType();
    return nType == 1 || nType == 12 || nType == 27 || (nType == 16 && IsQueueSubType(pAttr->GetSubType()));
}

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
    case 6: case 9: case 11: kinds.Add(2); break;
    case 12: case 27: kinds.Add(9); break;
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
        if (nSeries == 30 || nSeries == 31 || nSeries == 9 || nSeries == 29)
            pKey->UpdateNotsequenceTick(nSeries);
        else
            pKey->UpdateTick(nSeries, 0, 0);
    }
}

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
    m_bNeedScroll = FALSE;
}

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
        if (nPrice == MU_NOVALUE || nVolume == MU_NOVALUE || (nFlag != kSideBid && nFlag != kSideAsk))
            continue;
        const int nSide = nFlag == kSideBid ? 0 : 1;
        CPriceVolumeArray& list = nSide == 0 ? m_arrSide0PV : m_arrSide1PV;
        list.ElementAt(nNext[nSide]++).Set(nPrice, nVolume);
        nSum[nSide] += nVolume;
    }
    m_arrSide0PV.SetLast(nNext[0] - 1);
    m_arrSide1PV.SetLast(nNext[1] - 1);
    m_arrSide0PV.Sort(CPriceVolumeArray::ComparePrice);
    m_arrSide1PV.Sort(CPriceVolumeArray::ComparePrice);
    m_nSide0Volume = std::max<long long>(nSum[0], 0);
    m_nSide1Volume = std::max<long long>(nSum[1], 0);
    return TRUE;
}

void CTickBATableWnd::LoadBySymbolType(CStockKey* pKey)
{
    if (pKey->GetSymbolType() == 1) {
        CalcTSEStockValue(TRUE);
        UpdateScrollBar(1);
    } else if (m_wndVScroll.GetSafeHwnd() != NULL) {
        m_wndVScroll.ShowWindow(SW_HIDE);
    }
}

void CTickBATableWnd::Repaint()
{
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(FALSE);
}

void CTickBATableWnd::OnSymbolChange()
{
    ResetData();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL) {
        Invalidate(FALSE);
        return;
    }
    ClearMinuteRecs();
    RequestSeries(pKey);
    LoadBySymbolType(pKey);
    Invalidate(FALSE);
}

void CTickBATableWnd::OnRefresh()
{
    ResetData();
    if (CStockKey* pKey = GetStockKey())
        LoadBySymbolType(pKey);
    Invalidate(FALSE);
    UpdateWindow();
}

void CTickBATableWnd::OnWindowStatus(BOOL bShown)
{
    if (!bShown)
        return;
    OnColorSetChange();
    OnSymbolChange();
}

void CTickBATableWnd::OnChangeFontSize()
{
    if (IsTableType())
        UpdateScrollBar(2);
    Invalidate(FALSE);
}

void CTickBATableWnd::OnColorSetChange()
{
    if (CColorSet* pColors = GetColorSet())
        m_wndVScroll.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}

BOOL CTickBATableWnd::IsSymbolSupported()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return TRUE;
    CString strAttr;
    const int nV1 = GetExtAttrV1(8, pKey, &strAttr);
    return !((nV1 == 0 || nV1 == 1) && !strAttr.IsEmpty());
}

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
    if (pKey->GetSymbolType() == 2) {
        for (int nSeries : {2, 33, 34, 35, 36, 37, 63}) {
            if (IsDataForSymbol(nKind, pData, nSeries))
                return TRUE;
        }
        return FALSE;
    }
    return pKey->GetSymbolType() == 1 && IsDataForSymbol(nKind, pData, MU_TICKLIST_DEPTH);
}

BOOL CTickBATableWnd::IsTickDataPart(int nKind, const void* pData, CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    if (nType == 2)
        return IsTableDataPart(nKind, pData, pKey);
    if (nType == 1)
        return GetModeData() != NULL && IsDataForSymbol(nKind, pData, MU_TICKLIST_TRADES);
    if (nType == 6 || nType == 9 || nType == 11)
        return IsDataForSymbol(nKind, pData, 2);
    return FALSE;
}

void CTickBATableWnd::HandleDataPart(int nKind, const void* pData, CStockKey* pKey, BOOL)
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
    case 16:
        // Its best levels are quote fields: any change of the symbol.
        bChanged = IsDataForSymbol(nKind, pData, MU_TICKLIST_TRADES) || nKind == 4;
        break;
    default:
        break;
    }
    if (bChanged)
        Repaint();
}

void CTickBATableWnd::OnZNDataNotify(int nKind, void* pData, BOOL bFlag)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    switch (nKind) {
    case 1:
    case 2:
        if (bFlag) {
            RequestSeries(pKey);
            Repaint();
        }
        break;
    case 3:
        if (IsDataForSymbol(3, pData, 1)) {
            LoadBySymbolType(pKey);
            Repaint();
        }
        break;
    case 4:
    case 5: {
        if (!CTickNotifyRecord(nKind, pData).IsForKey(pKey))
            break;
        HandleDataPart(nKind, pData, pKey, FALSE);
        const std::pair<int, int> limits(pKey->GetField(MU_FIELD_LIMITUP), pKey->GetField(MU_FIELD_LIMITDOWN));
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
    default:
        break;
    }
}

void CTickBATableWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        if (IsTableType())
            UpdateScrollBar(4);
    } else if (m_wndVScroll.GetSafeHwnd() != NULL) {
        m_wndVScroll.ShowWindow(SW_HIDE);
    }
}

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
    const CRect rcList = GetListRect(&dc);
    const int hDigit = std::max(1, GetTextHeight(&dc, 1, FALSE, TRUE));
    const int nVisible = std::max(0, rcList.Height()) / hDigit;
    const int nTotal = std::max(m_arrSide0PV.GetLast(), m_arrSide1PV.GetLast()) + 1;
    m_bNeedScroll = nVisible < nTotal;
    int nPos = si.nPos;
    if (nReason == 2 && si.nMax != 0) {
        if (m_bNeedScroll && static_cast<int>(si.nPage) < nVisible && nTotal < nPos + 1 + nVisible)
            nPos = std::min(nPos, nTotal - nVisible);
    } else if (m_bNeedScroll) {
        nPos = 0;
    }
    if (!m_bNeedScroll) {
        m_wndVScroll.SetScrollInfo(&clear, TRUE);
        m_wndVScroll.ShowWindow(SW_HIDE);
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    rcClient.DeflateRect(1, 1);
    const CRect rcBar = GetScrollBarRect(CRect(rcClient.left, rcList.top, rcClient.right, rcClient.bottom));
    m_wndVScroll.MoveWindow(&rcBar, TRUE);
    SCROLLINFO set = {sizeof(set), SIF_RANGE | SIF_PAGE | SIF_POS, 0, std::max(nTotal - 1, 0),
        static_cast<UINT>(std::max(nVisible, 1)), std::max(nPos, 0), 0};
    m_wndVScroll.SetScrollInfo(&set, TRUE);
    m_wndVScroll.ShowWindow(SW_SHOWNA);
}

void CTickBATableWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    m_wndVScroll.GetScrollInfo(&si, SIF_ALL);
    if (GetStockKey() == NULL || !IsTableType() || si.nMax == 0)
        return;
    const int nPage = static_cast<int>(si.nPage);
    int nNew = si.nPos;
    switch (nSBCode) {
    case SB_LINEUP: nNew -= 1; break;
    case SB_LINEDOWN: nNew += 1; break;
    case SB_PAGEUP: nNew -= nPage; break;
    case SB_PAGEDOWN: nNew += nPage; break;
    case SB_THUMBPOSITION: nNew = static_cast<int>(nPos); break;
    case SB_THUMBTRACK: nNew = si.nTrackPos; break;
    default: break;
    }
    nNew = std::max(si.nMin, std::min(nNew, si.nMax - nPage + 1));
    if (nNew == si.nPos)
        return;
    m_wndVScroll.SetScrollPos(nNew, TRUE);
    CClientDC dc(this);
    CRect rcList = GetListRect(&dc);
    InvalidateRect(&rcList, FALSE);
    UpdateWindow();
}

void CTickBATableWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    UINT nCode = 0;
    switch (nChar) {
    case VK_PRIOR: nCode = SB_PAGEUP; break;
    case VK_NEXT: nCode = SB_PAGEDOWN; break;
    case VK_UP: nCode = SB_LINEUP; break;
    case VK_DOWN: nCode = SB_LINEDOWN; break;
    default: return;
    }
    SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_wndVScroll.GetSafeHwnd()));
}

int CTickBATableWnd::GetBestQuoteLevels(CStockKey* pKey)
{
    int nLevels = 5;
    if (pKey->GetSymbolType() == 16 && pKey->GetExtAttrIntField(8, "V1", nLevels) && nLevels >= 1)
        return std::min(nLevels, 5);
    return 5;
}
