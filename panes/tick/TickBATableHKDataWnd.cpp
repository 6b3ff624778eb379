/*
 * Loads the broker queue of the pane's Hong Kong stock and turns it into rows, names and marker
 * flags per side, and gives derived windows a common paint frame. Symbol changes, refreshes and
 * data notices lead to LoadBrokerData, which requests the queue, empties the arrays, loads m_queue
 * and then builds counts and rows. Within a side, row k, name k and marker flag k belong together,
 * so the three are filled and cleared together.
 */
#include "panes/tick/TickBATableHKDataWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CTickBATableHKDataWnd, CTickNoToolChildWnd)

namespace {

const int kHongKongStock = 16;
const int kBackColor = 20;
const int kBrokerDigits = 4;

// Broker numbers padded to four digits, as the table's ranges are.
CString PadBroker(const CString& strBroker)
{
    // Longer numbers pass unchanged; the cut below would turn "12345" into "2345".
    if (strBroker.GetLength() >= kBrokerDigits)
        return strBroker;
    // "7" becomes "00007", whose last four characters are "0007"; an empty text gives "0000".
    const CString strPadded = CString("0000") + strBroker;
    return strPadded.Right(kBrokerDigits);
}

// Texts of digits compare as their numbers: a longer one is larger, so a
// five-digit number never falls in a four-digit range by its prefix.
int CompareBroker(const CString& a, const CString& b)
{
    if (a.GetLength() != b.GetLength())
        return a.GetLength() < b.GetLength() ? -1 : 1;
    // At equal length the text order of digits is their number order: "0450" comes before "1200".
    return a.Compare(b);
}

} // namespace

CTickBATableHKDataWnd::CTickBATableHKDataWnd()
{
    ClearBrokerData();
}

CTickBATableHKDataWnd::~CTickBATableHKDataWnd()
{
    ClearBrokerData();
}

BOOL CTickBATableHKDataWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    return CTickNoToolChildWnd::PreCreateWindow(cs);
}

BOOL CTickBATableHKDataWnd::IsPaneReady()
{
    // A window without a pane counts as not ready, so PaintClipBox does not call its draw
    // callback.
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    return pPane != NULL && pPane->IsReady();
}

void CTickBATableHKDataWnd::DrawCellText(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText,
    COLORREF crBack, UINT nFormat)
{
    pDC->SetTextColor(crText);
    // Zero is also RGB(0, 0, 0), so a black fill cannot be asked for here. FillSolidRect also
    // leaves crBack as the DC's background colour for the text that follows.
    if (crBack != 0)
        pDC->FillSolidRect(&rc, crBack);
    CRect rcText = rc;
    pDC->DrawText(strText, &rcText, nFormat | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}

void CTickBATableHKDataWnd::PaintClipBox(CDC* pDC, const std::function<void(CDC*)>& draw)
{
    CColorSet* pColors = GetColorSetOf(this);
    CRect rcClient;
    GetClientRect(&rcClient);
    // The buffer is asked for at full client size, so drawing code uses the same coordinates in it
    // as in the window, and the final copy needs no offset.
    CDC* pBuffer = GetBufferDC(rcClient.Width(), rcClient.Height(), FALSE);
    if (dynamic_cast<CPaintDC*>(pDC) == NULL || pColors == NULL)
        return;
    CRect rcClip;
    ::GetClipBox(pDC->GetSafeHdc(), &rcClip);
    CDC* pDraw = pBuffer != NULL ? pBuffer : pDC;
    pDraw->FillSolidRect(&rcClip, pColors->GetColor(kBackColor));
    if (!IsPaneReady())
        return;
    draw(pDraw);
    if (pBuffer != NULL)
        pDC->BitBlt(rcClip.left, rcClip.top, rcClip.Width(), rcClip.Height(), pBuffer, rcClip.left, rcClip.top,
            SRCCOPY);
}

BOOL CTickBATableHKDataWnd::PrintBackground(CDC* pDC)
{
    CColorSet* pColors = GetColorSetOf(this);
    if (pDC == NULL || pColors == NULL)
        return FALSE;
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, pColors->GetColor(kBackColor));
    // The background is filled even when the pane is not ready; the result only tells the caller
    // whether to go on.
    return IsPaneReady();
}

CFont* CTickBATableHKDataWnd::GetFontOfType(int nType)
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetFont(nType) : NULL;
}

void CTickBATableHKDataWnd::DrawContent(CDC*) {}

void CTickBATableHKDataWnd::Print(CDC*, int) {}

void CTickBATableHKDataWnd::OnChangeFontSize() {}

void CTickBATableHKDataWnd::OnColorSetChange()
{
    Invalidate(TRUE);
}

void CTickBATableHKDataWnd::OnWindowStatus(BOOL bShown)
{
    // Showing the window reloads everything as for a new symbol; hiding it changes nothing.
    if (bShown)
        OnSymbolChange();
}

void CTickBATableHKDataWnd::OnRefresh()
{
    OnSymbolChange();
    // Paints at once instead of waiting for the message queue. It has to follow OnSymbolChange,
    // whose Invalidate gives it an area to update.
    UpdateWindow();
}

void CTickBATableHKDataWnd::RequestQueue(CStockKey* pKey)
{
    pKey->UpdateTick(pKey->ModifyHKTickID(kQueueList), 0, 0);
}

BOOL CTickBATableHKDataWnd::IsHongKongStock(CStockKey* pKey)
{
    return pKey != NULL && pKey->GetSymbolType() == kHongKongStock;
}

void CTickBATableHKDataWnd::OnSymbolChange()
{
    // Cleared before the type test, so a symbol that is no Hong Kong stock does not keep the rows
    // of the one before.
    ClearBrokerData();
    CStockKey* pKey = GetStockKey();
    if (IsHongKongStock(pKey)) {
        RequestQueue(pKey);
        LoadBrokerData();
    }
    Invalidate(TRUE);
}

void CTickBATableHKDataWnd::OnZNDataNotify(int nKind, void*, BOOL bForKey)
{
    CStockKey* pKey = bForKey ? GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    BOOL bChanged = FALSE;
    // Kinds 1 and 2 ask for the queue again and repaint without rebuilding rows. Kind 3 repaints
    // only if the load succeeded, while 4 to 6 repaint for any Hong Kong stock.
    switch (nKind) {
    case 1:
    case 2:
        RequestQueue(pKey);
        bChanged = TRUE;
        break;
    case 3:
        bChanged = IsHongKongStock(pKey) && LoadBrokerData();
        break;
    case 4:
    case 5:
    case 6:
        if (!HandleDataPart())
            return;
        bChanged = TRUE;
        break;
    default:
        break;
    }
    if (!bChanged)
        return;
    m_bDataChanged = TRUE;
    Invalidate(TRUE);
}

BOOL CTickBATableHKDataWnd::HandleDataPart()
{
    if (!IsHongKongStock(GetStockKey()))
        return FALSE;
    // The result is ignored on purpose of the return value: even a failed load has emptied the
    // arrays, so the window needs a repaint.
    LoadBrokerData();
    return TRUE;
}

BOOL CTickBATableHKDataWnd::InitHkBrokerData(CStockKey* pKey, int nTickType)
{
    return pKey != NULL && m_queue.Load(pKey, nTickType);
}

BOOL CTickBATableHKDataWnd::LoadBrokerData()
{
    CStockKey* pKey = GetStockKey();
    // Without a key this returns before the clear, so the arrays keep what they held.
    if (pKey == NULL)
        return FALSE;
    RequestQueue(pKey);
    ClearBrokerData();
    if (!InitHkBrokerData(pKey, kQueueList))
        return FALSE;
    // The table is borrowed: this class does not delete it, and ClearBrokerData merely drops the
    // pointer.
    m_pBrokerTable = CStockKey::GetInfoArray(kBrokerTable);
    for (int i = 0; i < m_queue.GetSellCount(); ++i)
        m_arrAskCounts.Add(static_cast<UINT>(m_queue.GetEntryCount(i, 1)));
    for (int i = 0; i < m_queue.GetBuyCount(); ++i)
        m_arrBidCounts.Add(static_cast<UINT>(m_queue.GetEntryCount(i, 0)));
    const INT_PTR nLevels = std::max(m_arrAskCounts.GetSize(), m_arrBidCounts.GetSize());
    // The shorter side counts as 0 past its end: asks 3, 1 and bids 2, 4, 5 give 3, 4, 5.
    for (INT_PTR i = 0; i < nLevels; ++i) {
        const UINT nAsk = i < m_arrAskCounts.GetSize() ? m_arrAskCounts[i] : 0;
        const UINT nBid = i < m_arrBidCounts.GetSize() ? m_arrBidCounts[i] : 0;
        m_arrLineCounts.Add(std::max(nAsk, nBid));
    }
    // Without a broker table the rows, names and markers stay empty, yet the counts are filled and
    // the result is still TRUE.
    if (m_pBrokerTable != NULL) {
        FillBrokerRows(0, &m_arrBidRows);
        FillBrokerRows(1, &m_arrAskRows);
    }
    return TRUE;
}

void CTickBATableHKDataWnd::ClearBrokerData()
{
    // m_queue is not emptied here, so GetBrokerRowCount and the price getters go on reading it
    // after a clear.
    m_pBrokerTable = NULL;
    m_arrBidCounts.RemoveAll();
    m_arrAskCounts.RemoveAll();
    m_arrLineCounts.RemoveAll();
    m_arrBidRows.RemoveAll();
    m_arrAskRows.RemoveAll();
    m_arrBidNames.RemoveAll();
    m_arrAskNames.RemoveAll();
    m_abMarkers[0].clear();
    m_abMarkers[1].clear();
}

const CStringArray* CTickBATableHKDataWnd::FindBrokerEntry(const CPtrArray* pTable, CString strBroker)
{
    if (pTable == NULL)
        return NULL;
    strBroker = PadBroker(strBroker);
    for (INT_PTR i = 0; i < pTable->GetSize(); ++i) {
        const auto* pEntry = static_cast<const CStringArray*>(pTable->GetAt(i));
        // Both ends of a range are inclusive: "0455" lies in "0450" to "0459", and so do the two
        // ends. Entries with fewer than two texts are skipped, and the table need not be sorted.
        if (pEntry != NULL && pEntry->GetSize() >= 2 && CompareBroker(pEntry->GetAt(0), strBroker) <= 0
            && CompareBroker(strBroker, pEntry->GetAt(1)) <= 0)
            return pEntry;
    }
    return NULL;
}

int CTickBATableHKDataWnd::GetBrokerRowCount(int nSide) const
{
    if (nSide != 0 && nSide != 1)
        return 0;
    const int nLevels = nSide == 0 ? m_queue.GetBuyCount() : m_queue.GetSellCount();
    // One marker stands between neighbouring levels. Levels with 3, 0 and 2 brokers give 2 markers
    // and 3 + 1 + 2 rows, 8 in all. With no levels the sum is -1, which the return raises to 0.
    int nRows = nLevels - 1;
    for (int i = 0; i < nLevels; ++i) {
        const int nBrokers = m_queue.GetEntryCount(i, nSide);
        nRows += nBrokers > 0 ? nBrokers : nBrokers == 0 ? 1 : 0;
    }
    return std::max(nRows, 0);
}

void CTickBATableHKDataWnd::FillBrokerRows(int nSide, CStringArray* pRows)
{
    const int nTotal = GetBrokerRowCount(nSide);
    if (nTotal == 0 || pRows == NULL)
        return;
    // SetSize creates empty texts, so a level without brokers only has to step over its row. The
    // names grow by Add instead, so each step of k needs exactly one Add.
    pRows->SetSize(nTotal);
    CStringArray& names = nSide == 0 ? m_arrBidNames : m_arrAskNames;
    std::vector<bool>& markers = m_abMarkers[nSide];
    markers.assign(static_cast<size_t>(nTotal), false);
    const int nLevels = nSide == 0 ? m_queue.GetBuyCount() : m_queue.GetSellCount();
    int k = 0;
    // Bid levels with 2 and 0 brokers make 4 rows: two brokers, "-1s", and an empty row.
    for (int n = 0; n < nLevels && k < nTotal; ++n) {
        const int nBrokers = m_queue.GetEntryCount(n, nSide);
        for (int j = 0; j < nBrokers && k < nTotal; ++j, ++k) {
            CString strBroker;
            strBroker.Format("%d", m_queue.GetBroker(n, nSide, j));
            strBroker = PadBroker(strBroker);
            pRows->SetAt(k, strBroker);
            const CStringArray* pEntry = FindBrokerEntry(m_pBrokerTable, strBroker);
            // A number without a firm name still adds an empty text; skipping it would shift all
            // later names against their rows.
            names.Add(pEntry != NULL && pEntry->GetSize() == 3 ? pEntry->GetAt(2) : CString());
        }
        if (nBrokers == 0) {
            names.Add(CString());
            ++k;
        }
        // After the last level k has reached nTotal, so no marker follows it.
        if (k < nTotal) {
            CString strMarker;
            strMarker.Format("%s%d%s", nSide == 0 ? "-" : "+", n + 1, "s");
            pRows->SetAt(k, strMarker);
            names.Add(strMarker);
            markers[static_cast<size_t>(k)] = true;
            ++k;
        }
    }
}

BOOL CTickBATableHKDataWnd::IsMarkerRow(int nSide, INT_PTR i) const
{
    if ((nSide != 0 && nSide != 1) || i < 0)
        return FALSE;
    // An index past the end gives FALSE, which also covers a side that has been cleared or not
    // filled.
    const std::vector<bool>& markers = m_abMarkers[nSide];
    return static_cast<size_t>(i) < markers.size() && markers[static_cast<size_t>(i)];
}

int CTickBATableHKDataWnd::GetBestPriceText(CStockKey* pKey, int nSide, CString* pText) const
{
    return m_queue.GetBestPriceText(pKey, nSide, pText);
}

int CTickBATableHKDataWnd::GetLevelCount(int nLevel, int nSide) const
{
    return m_queue.GetLevelValue(nLevel, nSide);
}
