/*
 * Gathers traded volume by price and keeps the rows that the derived windows draw. Today's ticks
 * go into m_arrToday and stored rows into m_arrDays; BuildShowArray copies what the chosen period
 * needs into m_arrShow, and ApplyZoom then shrinks and, if asked, sorts that copy.
 * AfterRowsChanged must follow, so that scroll bar and price range match the new rows. Data
 * notices, symbol changes and the buttons all run through these same steps. Period and zoom are
 * kept in the pane's mode data, so they outlast a hidden window.
 */
#include "panes/tick/TickPVHWnd.h"

#include "base/TextUtil.h"
#include "base/QuoteFieldUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>

IMPLEMENT_DYNCREATE(CTickPVHWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickPVHWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND_RANGE(PVH_ID_FEWER, PVH_ID_ALL, OnZoomCommand)
    ON_COMMAND_RANGE(PVH_ID_TODAY, PVH_ID_DAYS, OnFreqCommand)
END_MESSAGE_MAP()

namespace {

const UINT kButtonBitmap = 57;
const COLORREF kButtonMask = RGB(192, 192, 192);
const UINT kNoticeString = 39122;
const UINT kTableName = 39054;
const UINT kOnePriceTip = 43660;
const UINT kRangeTip = 43661;
const int kNoticeText = 120;
const int kBack = 20;
const int kEmergingType = 12;
const int kPlainType = 6;
// A record starts with 20 bytes of symbol. For kinds 4 and 5 an int count follows at 20 and short
// list numbers from 24; kind 6 has a single short at 20.
const int kRecordSymbolSize = 20;
const int kRecordListsAt = 20;
const int kRecordIdsAt = 24;
// A kind-4 or kind-5 record lists at most this many series.
const int kRecordMaxLists = 25;

// The tool tips of the buttons 7601 to 7605.
const UINT kButtonTips[5] = {43656, 43657, 43658, 43653, 43654};

BOOL IsNoValue(long nValue)
{
    return nValue == MU_NOVALUE;
}

} // namespace

// The limits start without a value, so the first kind-4 notice that brings real ones counts as a
// change and repaints.
CTickPVHWnd::CTickPVHWnd()
    : m_nUpLimit(MU_NOVALUE)
    , m_nDownLimit(MU_NOVALUE)
{
}

CTickPVHWnd::~CTickPVHWnd() = default;

BOOL CTickPVHWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Keeps the window's own painting from drawing over the buttons and the scroll bar.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

// MFC's built-in tip lookup finds no tool here; the tips come from the tool tip controls that this
// class fills itself.
INT_PTR CTickPVHWnd::OnToolHitTest(CPoint, TOOLINFO*) const
{
    return -1;
}

// The controls are created with empty rectangles and get their places in LayoutControls at the
// first real size. The tool tips come after the buttons, since they are attached to them.
int CTickPVHWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcNone(0, 0, 0, 0);
    CMUIconButton* icons[3] = {&m_btnFewer, &m_btnMore, &m_btnAll};
    for (int i = 0; i < 3; ++i) {
        // The three ids must be consecutive and in the order fewer, more, all, because id and
        // image number are both counted from i.
        if (!icons[i]->Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, rcNone, this, PVH_ID_FEWER + i))
            return -1;
        icons[i]->SetStyle(MUUI_ICONBUTTON_FLAT, FALSE);
        icons[i]->SetBitmap(kButtonBitmap, PVH_BUTTON_SIZE, PVH_BUTTON_SIZE, i + 1, kButtonMask);
    }
    if (!m_btnToday.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER | BS_CHECKBOX, rcNone, this, PVH_ID_TODAY)
        || !m_btnDays.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, rcNone, this, PVH_ID_DAYS))
        return -1;
    m_btnToday.InitBitmap(kButtonBitmap, CSize(PVH_BUTTON_SIZE, PVH_BUTTON_SIZE), 4);
    m_btnDays.InitBitmap(kButtonBitmap, CSize(PVH_BUTTON_SIZE, PVH_BUTTON_SIZE), 5);
    m_toolTip.Create(this);
    CreateToolTips();
    ClearSourceArrays();
    m_arrShow.fnRemoveAll();
    return 0;
}

void CTickPVHWnd::CreateToolTips()
{
    // The order must match kButtonTips, as the texts are paired with the buttons by index.
    CWnd* buttons[5] = {&m_btnFewer, &m_btnMore, &m_btnAll, &m_btnToday, &m_btnDays};
    for (int i = 0; i < 5; ++i) {
        CString strTip;
        strTip.LoadString(kButtonTips[i]);
        AddCtrlToolTip(&m_toolTip, buttons[i], strTip);
    }
}

// Removes the ids from PVH_ROW_TIP_FIRST up to the count; tips added without raising the count
// would stay behind.
void CTickPVHWnd::ClearRowTips(CToolTipCtrl* pTip, int* pnCount)
{
    for (int i = 0; i < *pnCount; ++i)
        RemoveToolTip(pTip, this, PVH_ROW_TIP_FIRST + i);
    *pnCount = 0;
}

// Appends a tip under the next free id; SetSlotTip is for lines that are repainted in place.
void CTickPVHWnd::AddRowTip(CToolTipCtrl* pTip, int* pnCount, const CString& strTip, const CRect& rc)
{
    AddRectToolTip(pTip, this, strTip, &rc, PVH_ROW_TIP_FIRST + (*pnCount)++);
}

// Replaces the tip of one slot. The count becomes the highest slot used plus one, so setting slot
// 7 at a count of 3 makes it 8, and a later ClearRowTips covers the slots between as well.
void CTickPVHWnd::SetSlotTip(CToolTipCtrl* pTip, int* pnCount, int nSlot, const CString& strTip, const CRect& rc)
{
    if (nSlot < *pnCount)
        RemoveToolTip(pTip, this, PVH_ROW_TIP_FIRST + nSlot);
    AddRectToolTip(pTip, this, strTip, &rc, PVH_ROW_TIP_FIRST + nSlot);
    *pnCount = std::max(*pnCount, nSlot + 1);
}

void CTickPVHWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or empty window has no room to lay out; skipping it keeps the scroll position
    // and the centring still to be done.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    LayoutControls();
    UpdatePriceRange();
    // Centres on the last price only until the rows have been positioned once, so resizing doesn't
    // undo the user's scrolling.
    UpdateScrollBar(!m_bScrollPositioned);
}

// The base just notes that positioning is done; an override has to call it, or each resize would
// centre again.
void CTickPVHWnd::UpdateScrollBar(BOOL)
{
    m_bScrollPositioned = TRUE;
}

void CTickPVHWnd::UpdatePriceRange()
{
}

UINT CTickPVHWnd::GetNoticeNameString()
{
    return kTableName;
}

// Stacks the buttons from the bottom of the right-hand column upwards: days, today, all, more,
// fewer. With height for three, the first three get places and the rest come back empty, which
// callers take as hidden.
void CTickPVHWnd::GetControlRects(CRect* pDays, CRect* pToday, CRect* pAll, CRect* pMore, CRect* pFewer,
    CRect* pScrollBar)
{
    CRect* outputs[6] = {pDays, pToday, pAll, pMore, pFewer, pScrollBar};
    CRect rcColumn = GetContentRect(FALSE);
    rcColumn.left = std::max(rcColumn.left, rcColumn.right - PVH_BUTTON_SIZE);
    for (int i = 0; i < 5; ++i) {
        CRect rc;
        if (rcColumn.Height() >= PVH_BUTTON_SIZE) {
            rc = CRect(rcColumn.left, rcColumn.bottom - PVH_BUTTON_SIZE, rcColumn.right, rcColumn.bottom);
            rcColumn.bottom -= PVH_BUTTON_SIZE;
        }
        if (outputs[i] != NULL)
            *outputs[i] = rc;
    }
    // The bar takes what is left above the buttons, but only if the topmost button fitted and at
    // least 20 pixels remain. A caller that passes no pFewer gets an empty bar rectangle.
    if (pScrollBar != NULL)
        *pScrollBar = pFewer != NULL && !pFewer->IsRectEmpty() && rcColumn.Height() >= 20 ? rcColumn : CRect();
}

void CTickPVHWnd::LayoutControls()
{
    CRect rects[6];
    GetControlRects(&rects[0], &rects[1], &rects[2], &rects[3], &rects[4], &rects[5]);
    CWnd* controls[6] = {&m_btnDays, &m_btnToday, &m_btnAll, &m_btnMore, &m_btnFewer, &m_scrollBar};
    for (int i = 0; i < 6; ++i) {
        // A derived window without a scroll bar passes through here too, so a control that was
        // never created is skipped.
        if (controls[i]->GetSafeHwnd() == NULL)
            continue;
        if (rects[i].IsRectEmpty()) {
            controls[i]->ShowWindow(SW_HIDE);
            continue;
        }
        controls[i]->MoveWindow(&rects[i], TRUE);
        controls[i]->ShowWindow(SW_SHOW);
    }
}

// Each control prints from its own origin, so the viewport is moved to its place and put back
// afterwards. The viewport counts in device units, hence the factor nScale on the client
// coordinates.
void CTickPVHWnd::PrintControls(CDC* pDC, int nScale)
{
    CRect rects[6];
    GetControlRects(&rects[0], &rects[1], &rects[2], &rects[3], &rects[4], &rects[5]);
    auto at = [&](const CRect& rc, const std::function<void()>& print) {
        if (rc.IsRectEmpty())
            return;
        POINT ptOld = {0, 0};
        ::OffsetViewportOrgEx(pDC->GetSafeHdc(), nScale * rc.left, nScale * rc.top, &ptOld);
        print();
        pDC->SetViewportOrg(ptOld.x, ptOld.y);
    };
    at(rects[5], [&] { m_scrollBar.Printing(pDC); });
    CMUIconButton* icons[3] = {&m_btnFewer, &m_btnMore, &m_btnAll};
    // The rectangles run from days to fewer while the icons run from fewer to all, hence 4 - i:
    // fewer takes 4, more 3 and all 2.
    for (int i = 0; i < 3; ++i)
        at(rects[4 - i], [&] { icons[i]->Printing(pDC, kButtonBitmap, PVH_BUTTON_SIZE, PVH_BUTTON_SIZE, i + 1); });
    at(rects[1], [&] { m_btnToday.Printing(pDC); });
    at(rects[0], [&] { m_btnDays.Printing(pDC); });
}

int CTickPVHWnd::GetColorStyle()
{
    return GetColorSet() != NULL ? GetColorSet()->GetStyle() : 0;
}

// Called from a derived window's OnCreate, after the base has created the buttons.
BOOL CTickPVHWnd::CreateScrollBar()
{
    return m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, PVH_ID_SCROLLBAR, 0,
        GetColorStyle());
}

void CTickPVHWnd::OnColorSetChange()
{
    m_scrollBar.ColorSetChange(GetColorStyle());
    Invalidate();
}

void CTickPVHWnd::DrawRows(CDC*, CRect)
{
}

void CTickPVHWnd::PaintRows(CDC* pDC, CRect rc)
{
    if (IsSupportedSymbol())
        DrawRows(pDC, rc);
    else
        DrawUnsupportedNotice(pDC, rc);
}

// Draws into a buffer and copies it even when no rows were drawn, so a pane that isn't ready
// doesn't keep its old picture. A NULL from BeginClipPaint ends the paint.
void CTickPVHWnd::DrawContent(CDC* pDC)
{
    CRect rcClip;
    CDC* pBuffer = NULL;
    CDC* pDraw = CTickTSColumns::BeginClipPaint(this, pDC, &rcClip, &pBuffer);
    if (pDraw == NULL)
        return;
    if (GetTickPaneOf(NULL) != NULL && IsPaneReady() && !DrawDelayNotice(pDraw, GetStockKey()))
        PaintRows(pDraw, rcClip);
    CopyFromBuffer(pDC, pBuffer, rcClip);
}

// Draws straight to the given DC without the buffer, so it fills the background itself. The
// buttons are left out when the pane isn't ready or the delay notice took the place of the rows.
void CTickPVHWnd::Print(CDC* pDC, int nScale)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    pDC->FillSolidRect(&rcClient, GetSetColor(kBack));
    if (!IsPaneReady() || DrawDelayNotice(pDC, GetStockKey()))
        return;
    PaintRows(pDC, rcClient);
    PrintControls(pDC, nScale);
}

// Accepts types 1 to 27 except 5, 8 and 21 to 25; without a key the answer is FALSE. The same test
// decides whether rows are loaded and whether they or the notice are drawn.
BOOL CTickPVHWnd::IsSupportedSymbol()
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return FALSE;
    const int nType = pKey->GetSymbolType();
    if (nType < 1 || nType > 27)
        return FALSE;
    return nType != 5 && nType != 8 && (nType < 21 || nType > 25);
}

CTickModeData* CTickPVHWnd::GetPaneModeData()
{
    return GetTickPaneOf(NULL) != NULL ? GetModeData() : NULL;
}

BOOL CTickPVHWnd::SavePVHFreq()
{
    CTickModeData* pData = GetPaneModeData();
    if (pData == NULL)
        return FALSE;
    pData->SetPVHFreq(m_nFreq);
    return TRUE;
}

// The default is set first, so without mode data the window shows today and not a period left from
// before.
BOOL CTickPVHWnd::LoadPVHFreq()
{
    m_nFreq = PVH_FREQ_TODAY;
    CTickModeData* pData = GetPaneModeData();
    if (pData == NULL)
        return FALSE;
    m_nFreq = pData->GetPVHFreq();
    return TRUE;
}

BOOL CTickPVHWnd::SavePVHZoom()
{
    CTickModeData* pData = GetPaneModeData();
    if (pData == NULL)
        return FALSE;
    pData->SetPVHZoom(m_nZoom);
    return TRUE;
}

// Zoom 0 stands for the all button, and is also what remains without mode data.
BOOL CTickPVHWnd::LoadPVHZoom()
{
    m_nZoom = 0;
    CTickModeData* pData = GetPaneModeData();
    if (pData == NULL)
        return FALSE;
    m_nZoom = pData->GetPVHZoom();
    return TRUE;
}

void CTickPVHWnd::DrawUnsupportedNotice(CDC* pDC, CRect rc)
{
    CTickModeData* pData = GetPaneModeData();
    if (pData == NULL || pDC == NULL)
        return;
    CString strNotice;
    strNotice.LoadString(kNoticeString);
    CString strName;
    strName.LoadString(GetNoticeNameString());
    DrawColoredText(pDC, strNotice + strName, rc.left, rc.top, &rc, pData->GetLargerFont(1), GetSetColor(kNoticeText),
        GetSetColor(kBack), ETO_CLIPPED);
}

// Tells whether the stored days can be compared with the quote's trading date at all. The answer
// on another day is written only when the result is TRUE, so callers set their variable
// beforehand.
BOOL CTickPVHWnd::CompareStoredDate(CStockKey* pKey, BOOL* pbOtherDay)
{
    if (pKey == NULL)
        return FALSE;
    const int nTime = pKey->GetField(MU_FIELD_DATE);
    if (nTime == 0 || nTime == MU_NOVALUE)
        return FALSE;
    // The market's calendar day of that time, whatever the machine's zone.
    const int nQuoteDate = pKey->GetTradingDate();
    const int nStored = pKey->GetDBDataDate(MU_DB_PRICEVOLUME_DAYS, "");
    if (nStored <= 0)
        return FALSE;
    if (pbOtherDay != NULL)
        *pbOtherDay = nStored != nQuoteDate;
    return TRUE;
}

// Must stay in step with BuildShowArray, which appends today's ticks under this same condition;
// otherwise it would show ticks that were no longer kept up to date.
BOOL CTickPVHWnd::NeedTodayTicks(CStockKey* pKey)
{
    if (m_nFreq == PVH_FREQ_TODAY)
        return TRUE;
    BOOL bOtherDay = FALSE;
    return !CompareStoredDate(pKey, &bOtherDay) || bOtherDay;
}

BOOL CTickPVHWnd::MergeTodayTicks(BOOL bRestart)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return FALSE;
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_PRICEVOLUME);
    // A list no longer than the last merged index has been started anew. With index 9 merged, a
    // count of 12 adds ticks 10 and 11, a count of 10 adds nothing, and a count of 9 clears the
    // rows and begins again.
    if (bRestart || n <= m_nLastTick) {
        m_arrToday.fnRemoveAll();
        m_nLastTick = -1;
    }
    const int nType = pKey->GetSymbolType();
    BOOL bMerged = FALSE;
    for (int i = m_nLastTick + 1; i < n; ++i) {
        const int nPrice = pKey->GetTickField(MU_TICKLIST_PRICEVOLUME, i, MU_FIELD_LAST);
        if (nPrice < 1 || IsNoValue(nPrice))
            continue;
        double dVolume = 0.0;
        // This type's volumes are read as text, so fractions survive; the integer field would lose
        // them.
        if (nType == kEmergingType) {
            CString strVolume;
            if (IsNoValue(pKey->GetTickFieldString(MU_TICKLIST_PRICEVOLUME, i, MU_FIELD_TICKVOL, strVolume, 0)))
                continue;
            dVolume = atof(strVolume);
        } else {
            const int nVolume = pKey->GetTickField(MU_TICKLIST_PRICEVOLUME, i, MU_FIELD_TICKVOL);
            if (nVolume < 1 || IsNoValue(nVolume))
                continue;
            dVolume = nVolume;
        }
        const int nDone = nType == kPlainType ? m_arrToday.fnReplaceTick(nPrice, dVolume, 0.0, 0.0)
                                              : m_arrToday.fnReplaceTickVerT(nPrice, dVolume, 0.0, 0.0);
        // The array took no more, so merging stops with m_nLastTick before this tick, and a later
        // call without restart tries it again.
        if (nDone == 0)
            break;
        m_nLastTick = i;
        bMerged = TRUE;
    }
    return bMerged;
}

// Replaces m_arrDays with the stored rows. Each item holds price and volume as text, and
// optionally the upper and lower price of its range. When the dates can't be compared, the array
// stays empty.
void CTickPVHWnd::LoadStoredDays()
{
    m_arrDays.fnRemoveAll();
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    const double dScale = std::pow(10.0, pKey->GetDecimalPt());
    BOOL bOtherDay = FALSE;
    if (!CompareStoredDate(pKey, &bOtherDay))
        return;
    // The date comparison also chooses the table to read, so it has to come before the items are
    // counted.
    const int nKind = bOtherDay ? MU_DB_PRICEVOLUME : MU_DB_PRICEVOLUME_DAYS;
    const int nUnit = pKey->GetField(MU_FIELD_MULTIPLIER);
    // Stored volumes are divided by the multiplier: 5000 with a multiplier of 1000 gives 5. A
    // missing or non-positive multiplier counts as 1, which avoids a division by zero.
    const double dUnit = nUnit > 0 && !IsNoValue(nUnit) ? nUnit : 1.0;
    const BOOL bPlain = pKey->GetSymbolType() == kPlainType;
    const int nItems = pKey->GetDBItemCount(nKind, "");
    for (int i = 0; i < nItems; ++i) {
        const CStringArray* pItem = pKey->GetDBItemStringArrayAt(nKind, i, "");
        if (pItem == NULL || pItem->GetSize() < 2)
            continue;
        // Prices are kept as whole numbers, and the 0.5 rounds them. With two decimals 1.15 * 100
        // comes out just below 115 in floating point, and the cast alone would give 114.
        const long nPrice = static_cast<long>(atof(pItem->GetAt(0)) * dScale + 0.5);
        const double dVolume = atof(pItem->GetAt(1)) / dUnit;
        if (nPrice <= 0 || dVolume <= 0.0)
            continue;
        // An item without range fields covers its single price.
        long nUpper = nPrice;
        long nLower = nPrice;
        if (pItem->GetSize() >= 4) {
            nUpper = static_cast<long>(atof(pItem->GetAt(2)) * dScale + 0.5);
            nLower = static_cast<long>(atof(pItem->GetAt(3)) * dScale + 0.5);
        }
        const CSession row(nPrice, nUpper, nLower, dVolume, 0.0, 0.0);
        if ((bPlain ? m_arrDays.fnAddRange(row) : m_arrDays.fnAddRangeVerT(row)) == 0)
            break;
    }
}

// The tick index must go back together with the rows, or the next merge would skip the ticks that
// were just removed.
void CTickPVHWnd::ClearSourceArrays()
{
    m_arrToday.fnRemoveAll();
    m_arrDays.fnRemoveAll();
    m_nLastTick = -1;
}

// Starts from the full source rows each time, which undoes the shrinking and sorting of an earlier
// ApplyZoom; a caller must therefore apply the zoom again afterwards.
void CTickPVHWnd::BuildShowArray(CStockKey* pKey)
{
    m_arrShow.fnRemoveAll();
    if (m_nFreq == PVH_FREQ_DAYS) {
        m_arrShow.fnAppendArray(m_arrDays);
        BOOL bOtherDay = FALSE;
        if (!CompareStoredDate(pKey, &bOtherDay) || bOtherDay)
            m_arrShow.fnAppendArray(m_arrToday);
        return;
    }
    m_arrShow.fnAppendArray(m_arrToday);
}

// The limits double from 10 at step 1 to 320 at step 6. Step 0 also ends at 320, so even the all
// setting is limited.
int CTickPVHWnd::GetZoomRowCount(int nZoom)
{
    switch (nZoom) {
    case 1: return 10;
    case 2: return 20;
    case 3: return 40;
    case 4: return 80;
    case 5: return 160;
    default: return 320;
    }
}

// Finds the smallest step that holds the shown rows: 45 rows give 4, for 80. More than 320 rows
// give 7, one past the last step.
int CTickPVHWnd::FindFittingZoom()
{
    const int nRows = m_arrShow.fnGetSize();
    for (int n = 1; n <= 6; ++n)
        if (GetZoomRowCount(n) >= nRows)
            return n;
    return 7;
}

// Limits m_arrShow to the step's row count and must run after BuildShowArray. A reset is saved at
// once, so the mode data agrees with the display.
void CTickPVHWnd::ApplyZoom(BOOL bReset)
{
    if (bReset) {
        m_nZoom = 0;
        SavePVHZoom();
    }
    const int nCount = GetZoomRowCount(m_nZoom);
    if (m_arrShow.fnGetSize() > nCount)
        m_arrShow.fnShrink(nCount);
    // Sorting comes after shrinking, so the order goes by the volumes of the final rows.
    if (!m_bPriceOrder)
        m_arrShow.fnSortByVolumeEx();
}

void CTickPVHWnd::UpdateFreqButtons()
{
    if (m_btnToday.GetSafeHwnd() == NULL || m_btnDays.GetSafeHwnd() == NULL)
        return;
    m_btnToday.SetCheck(m_nFreq == PVH_FREQ_TODAY ? 1 : 0);
    m_btnDays.SetCheck(m_nFreq == PVH_FREQ_TODAY ? 0 : 1);
}

// FALSE without a key or row, with both texts left as they were; the table layout ends its
// measuring loop on that.
BOOL CTickPVHWnd::GetRowTexts(int nRow, CString& strPrice, CString& strVolume)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    const CSession* pRow = m_arrShow.fnGetSession(nRow, m_bPriceOrder);
    if (pKey == NULL || pRow == NULL)
        return FALSE;
    pKey->GetPriceString(static_cast<int>(pRow->GetPrice()), strPrice);
    const double dVolume = static_cast<double>(pRow->GetVolume());
    // This type formats by the size of the volume, with zero written directly; the others use the
    // common field format.
    if (pKey->GetSymbolType() == kEmergingType) {
        if (dVolume == 0.0)
            strVolume = "0";
        else
            strVolume.Format(GetEMGFormat(pKey, MU_FIELD_TICKVOL, dVolume), dVolume);
    } else {
        FormatKeyFieldValue(pKey, &strVolume, dVolume, MU_FIELD_TICKVOL, NULL, TRUE);
    }
    return TRUE;
}

CString CTickPVHWnd::GetRowTip(const CSession& row, const CString& strVolume)
{
    CStockKey* pKey = GetStockKey();
    CString strLower;
    if (pKey != NULL)
        pKey->GetPriceString(static_cast<int>(row.GetLowerPrice()), strLower);
    CString strTip;
    // A row covering one price names it once; a merged row names lower and upper price, in that
    // order, as the arguments must match the text resource.
    if (row.GetLowerPrice() == row.GetUpperPrice()) {
        strTip.Format(LoadResString(kOnePriceTip), static_cast<LPCTSTR>(strLower), static_cast<LPCTSTR>(strVolume));
        return strTip;
    }
    CString strUpper;
    if (pKey != NULL)
        pKey->GetPriceString(static_cast<int>(row.GetUpperPrice()), strUpper);
    strTip.Format(LoadResString(kRangeTip), static_cast<LPCTSTR>(strLower), static_cast<LPCTSTR>(strUpper),
        static_cast<LPCTSTR>(strVolume));
    return strTip;
}

// Uses -1 for no last price, covering both zero and the missing value, so callers test for -1
// before looking for the row that holds it.
long CTickPVHWnd::GetLastPrice()
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return -1;
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    return nLast == 0 || IsNoValue(nLast) ? -1 : nLast;
}

// A client area of 200 by 100 gives 2, 1 to 198, 99. With the flag set, the button column and 2
// more pixels are taken off the right.
CRect CTickPVHWnd::GetContentRect(BOOL bLessScrollBar)
{
    CRect rc;
    GetClientRect(&rc);
    rc.DeflateRect(2, 1, 2, 1);
    if (bLessScrollBar)
        rc.right -= PVH_BUTTON_SIZE + 2;
    return rc;
}

// Decides whether a notice concerns this symbol and the price-volume ticks. The record must be at
// least as long as the fields read for its kind.
BOOL CTickPVHWnd::IsOwnNotify(int nKind, const void* pData)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL || pData == NULL)
        return FALSE;
    const char* pRecord = static_cast<const char*>(pData);
    // One byte longer than the field and zeroed, so the symbol is terminated even when it fills
    // all 20 bytes.
    char szSymbol[kRecordSymbolSize + 1] = {};
    strncpy(szSymbol, pRecord, kRecordSymbolSize);
    if (!IsRecordOfKey(szSymbol))
        return FALSE;
    switch (nKind) {
    case 3:
    case 8:
        return TRUE;
    case 4:
    case 5: {
        int nCount = 0;
        memcpy(&nCount, pRecord + kRecordListsAt, sizeof(nCount));
        // A count of zero names no particular list and is taken to concern them all.
        if (nCount == 0)
            return TRUE;
        // The count is the record's word, bounded by the lists a record holds.
        nCount = std::min(std::max(nCount, 0), kRecordMaxLists);
        for (int i = 0; i < nCount; ++i) {
            short nList = 0;
            // Copied byte by byte because the record is a plain byte buffer with no promised
            // alignment; entry 2, for instance, lies at 24 + 2 * 2 = 28.
            memcpy(&nList, pRecord + kRecordIdsAt + i * static_cast<int>(sizeof(short)), sizeof(nList));
            if (nList == MU_TICKLIST_PRICEVOLUME)
                return TRUE;
        }
        return FALSE;
    }
    case 6: {
        short nList = 0;
        memcpy(&nList, pRecord + kRecordListsAt, sizeof(nList));
        return nList == MU_TICKLIST_PRICEVOLUME;
    }
    default:
        return FALSE;
    }
}

// Clearing the positioned flag as well makes the next resize centre the rows again if nothing else
// has done so.
void CTickPVHWnd::ResetRows()
{
    ClearSourceArrays();
    m_arrShow.fnRemoveAll();
    m_bScrollPositioned = FALSE;
}

// Needs a key that isn't NULL. Both sources must be filled before BuildShowArray copies them, and
// the zoom comes last as it works on that copy.
void CTickPVHWnd::RebuildAll(CStockKey* pKey, BOOL bResetZoom)
{
    pKey->UpdateDBData(MU_DB_PRICEVOLUME, "");
    pKey->UpdateDBData(MU_DB_PRICEVOLUME_DAYS, "");
    MergeTodayTicks(TRUE);
    LoadStoredDays();
    BuildShowArray(pKey);
    ApplyZoom(bResetZoom);
}

void CTickPVHWnd::AfterRowsChanged(BOOL bCentre)
{
    UpdateScrollBar(bCentre);
    UpdatePriceRange();
}

// Clicking a button leaves the focus on it; the pane gets it back so that it receives the keyboard
// again.
void CTickPVHWnd::FocusPane()
{
    if (CWnd* pPane = GetOwnerWnd(); pPane != NULL && pPane->GetSafeHwnd() != NULL)
        pPane->SetFocus();
}

void CTickPVHWnd::OnWindowStatus(BOOL bShown)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (!bShown) {
        // Hiding saves the zoom and gives up the tick list asked for when shown. The period needs
        // no saving here, as ApplyFreqCommand stores it on each change.
        SavePVHZoom();
        if (pKey != NULL)
            pKey->RemoveTickID(MU_TICKLIST_PRICEVOLUME);
        return;
    }
    LoadPVHFreq();
    LoadPVHZoom();
    // Rows from before the window was hidden may belong to another symbol, so they are dropped
    // before the checks that can return early.
    ResetRows();
    if (GetTickPaneOf(NULL) == NULL)
        return;
    if (pKey == NULL || !IsSupportedSymbol()) {
        Invalidate();
        return;
    }
    pKey->UpdateTick(MU_TICKLIST_PRICEVOLUME, 0, 0);
    RebuildAll(pKey, FALSE);
    AfterRowsChanged(TRUE);
    UpdateFreqButtons();
    m_scrollBar.ColorSetChange(GetColorStyle());
    Invalidate();
}

// The period stays as chosen while the zoom goes back to all, since a step fitted to one symbol's
// row count says little about the next.
void CTickPVHWnd::OnSymbolChange()
{
    ResetRows();
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey != NULL && IsSupportedSymbol()) {
        pKey->UpdateTick(MU_TICKLIST_PRICEVOLUME, 0, 0);
        RebuildAll(pKey, TRUE);
        AfterRowsChanged(TRUE);
        UpdateFreqButtons();
    }
    m_scrollBar.ColorSetChange(GetColorStyle());
    Invalidate();
}

void CTickPVHWnd::OnRefresh()
{
    // Empties the sources and asks for the stored data again without merging anything here, so the
    // table stays blank until a data notice fills it.
    ResetRows();
    if (GetTickPaneOf(NULL) == NULL)
        return;
    if (CStockKey* pKey = GetStockKey()) {
        pKey->UpdateDBData(MU_DB_PRICEVOLUME, "");
        pKey->UpdateDBData(MU_DB_PRICEVOLUME_DAYS, "");
        BuildShowArray(pKey);
    }
    ApplyZoom(FALSE);
    AfterRowsChanged(FALSE);
    UpdateFreqButtons();
    Invalidate();
    UpdateWindow();
}

void CTickPVHWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    CStockKey* pKey = GetTickPaneOf(NULL) != NULL ? GetStockKey() : NULL;
    if (pKey == NULL)
        return;
    BOOL bChanged = FALSE;
    BOOL bMergedOnly = FALSE;
    switch (nKind) {
    case 1:
    case 2:
        // Only the requests are renewed here; the rows stay until the notices for the new data
        // arrive.
        if (bRedraw) {
            pKey->UpdateTick(MU_TICKLIST_PRICEVOLUME, 0, 0);
            pKey->UpdateDBData(MU_DB_PRICEVOLUME, "");
            pKey->UpdateDBData(MU_DB_PRICEVOLUME_DAYS, "");
            bChanged = TRUE;
        }
        break;
    // Starts over from both sources, with the zoom reset and the rows centred on the last price.
    case 3:
        if (IsOwnNotify(nKind, pData)) {
            ResetRows();
            RebuildAll(pKey, TRUE);
            AfterRowsChanged(TRUE);
            UpdateFreqButtons();
            bChanged = TRUE;
        }
        break;
    case 4:
    case 5:
        if (IsOwnNotify(nKind, pData)) {
            if (nKind == 4) {
                const long nUp = pKey->GetField(MU_FIELD_LIMITUP);
                const long nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
                // The limits decide row colours, so a change needs a repaint even when no tick was
                // merged.
                if (nUp != m_nUpLimit || nDown != m_nDownLimit) {
                    m_nUpLimit = nUp;
                    m_nDownLimit = nDown;
                    bChanged = TRUE;
                }
            }
            // An ordinary update merges today's ticks anew but doesn't reload the stored days, and
            // it keeps zoom and scroll position.
            if (NeedTodayTicks(pKey) && MergeTodayTicks(TRUE)) {
                BuildShowArray(pKey);
                ApplyZoom(FALSE);
                AfterRowsChanged(FALSE);
                // Repainting single lines is enough only if the limits stayed the same, because a
                // row's recorded look doesn't include them.
                bMergedOnly = !bChanged;
                bChanged = TRUE;
            }
        }
        break;
    case 6:
        // Unlike kinds 4 and 5, this also reloads the stored days and centres on the last price.
        if (IsOwnNotify(nKind, pData) && NeedTodayTicks(pKey) && MergeTodayTicks(TRUE)) {
            LoadStoredDays();
            BuildShowArray(pKey);
            ApplyZoom(FALSE);
            AfterRowsChanged(TRUE);
            bChanged = TRUE;
        }
        break;
    case 8:
        if (IsOwnNotify(nKind, pData)) {
            LoadStoredDays();
            BuildShowArray(pKey);
            ApplyZoom(FALSE);
            // The stored days are invisible in today's mode, so scroll bar and picture are left
            // alone there.
            if (m_nFreq == PVH_FREQ_DAYS) {
                AfterRowsChanged(TRUE);
                bChanged = TRUE;
            }
        }
        break;
    default:
        break;
    }
    if (bMergedOnly)
        InvalidateMergedRows();
    else if (bChanged)
        InvalidateOrDefer();
}

void CTickPVHWnd::OnZoomCommand(UINT nID)
{
    ApplyZoomCommand(nID, TRUE);
}

void CTickPVHWnd::OnFreqCommand(UINT nID)
{
    ApplyFreqCommand(nID, TRUE);
}

// Moves the zoom one step and rebuilds the rows from the sources. With bMarkPage FALSE the page
// isn't marked as modified.
void CTickPVHWnd::ApplyZoomCommand(UINT nID, BOOL bMarkPage)
{
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (pPane == NULL)
        return;
    int nOld = m_nZoom;
    const int nCount = m_arrShow.fnGetSize();
    // From the all setting the stepping starts at the step that fits the rows: 200 rows give 6, so
    // fewer goes to 5 and shows at most 160.
    if (nID != PVH_ID_ALL && m_nZoom == 0)
        nOld = m_nZoom = FindFittingZoom();
    if (nID == PVH_ID_FEWER)
        m_nZoom = std::max(1, nOld - 1);
    else if (nID == PVH_ID_MORE)
        m_nZoom = std::min(6, nOld + 1);
    else
        m_nZoom = 0;
    if (nID != PVH_ID_ALL && m_nZoom == nOld) {
        FocusPane();
        return;
    }
    // Choosing all again just centres the rows on the last price, without marking the page as
    // modified.
    if (nID == PVH_ID_ALL && nOld == 0) {
        AfterRowsChanged(TRUE);
        Invalidate();
        SavePVHZoom();
        FocusPane();
        return;
    }
    if (bMarkPage)
        pPane->SetPageModified(1);
    if (CStockKey* pKey = GetStockKey()) {
        BuildShowArray(pKey);
        ApplyZoom(FALSE);
        // A step that leaves the row count as it was is taken back, so repeated presses don't pile
        // up without effect: 45 rows at step 4 stay there when step 5 is asked for.
        if (m_arrShow.fnGetSize() == nCount)
            m_nZoom = nOld;
        AfterRowsChanged(TRUE);
        if (m_arrShow.fnGetSize() != nCount)
            Invalidate();
        SavePVHZoom();
    }
    FocusPane();
}

// Changes the period and starts it at the all zoom. Both sources are kept loaded, so only the
// shown rows are rebuilt.
void CTickPVHWnd::ApplyFreqCommand(UINT nID, BOOL bMarkPage)
{
    const int nFreq = nID == PVH_ID_TODAY ? PVH_FREQ_TODAY : PVH_FREQ_DAYS;
    CTickPaneWnd* pPane = GetTickPaneOf(NULL);
    if (nFreq != m_nFreq && pPane != NULL) {
        if (bMarkPage)
            pPane->SetPageModified(1);
        m_nFreq = nFreq;
        SavePVHFreq();
        if (CStockKey* pKey = GetStockKey()) {
            BuildShowArray(pKey);
            ApplyZoom(TRUE);
            AfterRowsChanged(TRUE);
            Invalidate();
        }
    }
    // Runs even when the period didn't change, so the check marks always match m_nFreq after a
    // press.
    UpdateFreqButtons();
    FocusPane();
}
