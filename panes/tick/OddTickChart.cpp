/*
 * Keeps the odd-lot chart's settings, subscriptions, sessions and scales current between paints. A
 * new symbol, or a window shown again, subscribes its lists, loads the sessions and then works out
 * the scales and label widths. Data notifications are first matched to the symbol and its series;
 * they then repaint either the newest part or the whole window. New label widths are not laid out
 * at once: they set m_bLayoutDirty, and the next paint does the layout. The checks in
 * m_mapMenuCheck and the flags in CTickModeData hold the same settings and have to change
 * together.
 */
#include "panes/tick/OddTickChart.h"

#include "base/ColorSet.h"
#include "charts/tools/ToolMgr.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "panes/PaneFrameToolCommands.h"
#include "panes/tick/QuoteMark.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickModeData.h"
#include "platform/kit/XTPCommandBars.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(COddTickChart, CTickChartWnd)

BEGIN_MESSAGE_MAP(COddTickChart, CTickChartWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_LBUTTONDBLCLK()
ON_COMMAND(ODDTICK_SETTING_BUTTON_ID, OnSettingButton)
ON_COMMAND_RANGE(ODDTICK_CMD_BOARDLOT, ODDTICK_CMD_LIMITS, OnSettingCommand)
END_MESSAGE_MAP()

namespace {

const int kIconSize = 13;
const UINT kIconBitmap = 84;
const COLORREF kIconMask = RGB(127, 127, 127);

} // namespace

COddTickChart::COddTickChart()
{
    // The gap rule of the time axis asks the first odd-lot match.
    m_nTickSeries = MU_TICKLIST_ODDMATCH;
    m_nPointSeries = MU_TICKLIST_ODDMATCH;
}

COddTickChart::~COddTickChart()
{
    for (CImageList& list : m_ilSettingIcons)
        if (list.GetSafeHandle() != NULL)
            list.DeleteImageList();
}

// When IsVisibleSubchart is false the click goes to the base class. Otherwise it is consumed here,
// and only a point inside the chart body has an effect, so double clicks on the title or the axes
// do nothing.
void COddTickChart::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (!IsVisibleSubchart()) {
        CTickChartWnd::OnLButtonDblClk(nFlags, point);
        return;
    }
    CStockKey* pKey = GetStockKey();
    if (GetToolMgr() == NULL || GetModeData() == NULL || pKey == NULL)
        return;
    // A day's end-of-day or closed-market data has no match to cross.
    const int nAuth = GetQuoteField(pKey, MU_FIELD_QUOTERIGHT);
    if (CExchAuthUtil::IsEOD(pKey->GetExchID(), nAuth) || CExchAuthUtil::IsTWClose(pKey->GetExchID(), nAuth))
        return;
    if (m_rcChartBody.PtInRect(point))
        ToggleCrossLineTool(GetOwnerPane());
}

// A result of -1 makes the framework destroy the window. The button and the image lists are needed
// for creation to succeed; a bitmap that fails to load merely leaves its list without pictures.
int COddTickChart::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChartWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The button starts with an empty rectangle and is hidden again below. PlaceSettingButton
    // gives it its size and place when the title is painted.
    if (!m_btnSetting.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(), this,
            ODDTICK_SETTING_BUTTON_ID))
        return -1;
    CColorSet* pColors = GetColorSet();
    // The checks must be filled before the first menu command, because OnSettingCommand ignores an
    // id the map lacks.
    InitMenuCheck();
    for (size_t i = 0; i < m_ilSettingIcons.size(); ++i) {
        if (!m_ilSettingIcons[i].Create(kIconSize, kIconSize, ILC_COLOR24 | ILC_MASK, 1, 1))
            return -1;
        // Bitmap 84 fills list 0 and bitmap 85 list 1. Add cuts a bitmap into pictures kIconSize
        // wide, and the colour set's style is the index of the picture used.
        CBitmap bitmap;
        if (bitmap.LoadBitmap(kIconBitmap + static_cast<UINT>(i)))
            m_ilSettingIcons[i].Add(&bitmap, kIconMask);
    }
    const CSize size(kIconSize, kIconSize);
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    m_btnSetting.SetActiveIcon(size, m_ilSettingIcons[1].ExtractIcon(nStyle), size,
        m_ilSettingIcons[0].ExtractIcon(nStyle));
    m_btnSetting.SetStyle(2, TRUE);
    m_btnSetting.SetUseActiveIcon(TRUE);
    m_btnSetting.ShowWindow(SW_HIDE);
    return 0;
}

// The base call names CTickChildWnd and so passes over CTickChartWnd. A minimised or empty window
// keeps its last layout. The layout made here is provisional: once RecalcScalesAndLabels has set
// the label widths it marks the layout dirty again.
void COddTickChart::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    SetXStep(cx);
    CClientDC dc(this);
    CalcBodyLayout(&dc);
    if (CStockKey* pKey = GetStockKey()) {
        m_redrawAnchors.Reset();
        RecalcScalesAndLabels(pKey);
    }
}

// Without mode data the map stays empty, so nothing shows as checked and the commands have no
// effect. The last two entries mirror a single value, 0 for fitted and 1 for limits.
void COddTickChart::InitMenuCheck()
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    m_mapMenuCheck[ODDTICK_CMD_BOARDLOT] = pData->GetShowTickChartForOdd() != FALSE;
    m_mapMenuCheck[ODDTICK_CMD_PRICEDIF] = pData->GetShowOddPriceDifForOdd() != FALSE;
    m_mapMenuCheck[ODDTICK_CMD_HIGHLOW] = pData->GetShowHighLowPriceForOdd() != FALSE;
    m_mapMenuCheck[ODDTICK_CMD_FITTED] = pData->GetChartCoordTypeForOdd() == 0;
    m_mapMenuCheck[ODDTICK_CMD_LIMITS] = pData->GetChartCoordTypeForOdd() == 1;
}

BOOL COddTickChart::IsMenuChecked(UINT nID) const
{
    const auto it = m_mapMenuCheck.find(nID);
    return it != m_mapMenuCheck.end() && it->second;
}

void COddTickChart::OnSettingButton()
{
    if (!::IsWindow(m_btnSetting.GetSafeHwnd()))
        return;
    CMenu menu;
    CMenu* pPopup = menu.LoadMenu(ODDTICK_SETTING_MENU) ? menu.GetSubMenu(0) : NULL;
    if (pPopup == NULL)
        return;
    // The menu is loaded afresh on each click, so no check from an earlier one has to be cleared.
    for (const auto& [nID, bChecked] : m_mapMenuCheck)
        if (bChecked)
            pPopup->CheckMenuItem(nID, MF_BYCOMMAND | MF_CHECKED);
    CRect rc;
    m_btnSetting.GetWindowRect(&rc);
    // The popup opens at the button's lower right corner. The choice comes back to this window as
    // a command in the message map's range and ends in OnSettingCommand.
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, rc.right, rc.bottom, this);
}

// Flips the setting in the map and the mode data, and subscribes or drops its list at once.
// Subscribe goes by the current flags, so a list switched off here would not be removed there
// later.
void COddTickChart::OnSettingCommand(UINT nID)
{
    CTickModeData* pData = GetModeData();
    const auto it = m_mapMenuCheck.find(nID);
    if (pData == NULL || it == m_mapMenuCheck.end())
        return;
    const bool bOn = !it->second;
    it->second = bOn;
    CStockKey* pKey = GetStockKey();
    const auto subscribe = [pKey](int nList, bool bSubscribe) {
        if (pKey == NULL)
            return;
        if (bSubscribe)
            pKey->UpdateTick(nList, 0, 0);
        else
            pKey->RemoveTickID(nList);
    };
    BOOL bCoord = FALSE;
    switch (nID) {
    case ODDTICK_CMD_BOARDLOT:
        pData->SetShowTickChartForOdd(bOn);
        subscribe(MU_TICKLIST_MINUTES, bOn);
        break;
    case ODDTICK_CMD_PRICEDIF:
        pData->SetShowOddPriceDifForOdd(bOn);
        subscribe(MU_TICKLIST_ODDDIF, bOn);
        break;
    case ODDTICK_CMD_HIGHLOW:
        pData->SetShowHighLowPriceForOdd(bOn);
        break;
    default: {
        // The two scale kinds: always exactly one of them checked.
        const BOOL bFitted = (nID == ODDTICK_CMD_FITTED) == bOn;
        // Picking the entry already checked selects the other one. With Limits checked, picking
        // Limits makes bOn false, and false == false gives bFitted TRUE; picking Fitted makes bOn
        // true and gives TRUE as well.
        pData->SetChartCoordTypeForOdd(bFitted ? 0 : 1);
        m_mapMenuCheck[ODDTICK_CMD_FITTED] = bFitted != FALSE;
        m_mapMenuCheck[ODDTICK_CMD_LIMITS] = !bFitted;
        bCoord = TRUE;
        break;
    }
    }
    m_bLayoutDirty = TRUE;
    if (bCoord && pKey != NULL) {
        ResetPriceRange();
        InitChartMode();
        m_redrawAnchors.Reset();
        RecalcScalesAndLabels(pKey);
        FollowLastTick();
    }
    Invalidate();
}

void COddTickChart::Subscribe(CStockKey* pKey, BOOL bOn)
{
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return;
    // A 0 stands for a list whose setting is off and is skipped below; the two odd-lot series are
    // handled whatever the settings.
    const int lists[] = {pData->GetShowTickChartForOdd() ? MU_TICKLIST_MINUTES : 0,
        pData->GetShowOddPriceDifForOdd() ? MU_TICKLIST_ODDDIF : 0, m_nOddDealSeries, m_nOddMinuteSeries};
    for (int nList : lists) {
        if (nList == 0)
            continue;
        if (bOn)
            pKey->UpdateTick(nList, 0, 0);
        else
            pKey->RemoveTickID(nList);
    }
}

BOOL COddTickChart::LoadTradeSessions(CStockKey* pKey, CTickModeData* pData)
{
    if (!CTickChartWnd::LoadTradeSessions(pKey, pData))
        return FALSE;
    MergeOddLotSessions();
    const UINT nTail = static_cast<UINT>(GetCloseExtension(pKey, pData) * 60);
    // The loop stops before the last session, which keeps its late end. With an extension of 5
    // minutes nTail is 300, so an earlier session ending at 43500 now ends at 43200. A session
    // shorter than the tail stays as it is, or its end would fall before its start.
    for (INT_PTR i = 0; i + 1 < m_arrTradeEnd.GetSize(); ++i)
        if (m_arrTradeEnd[i] >= m_arrTradeStart[i] + nTail)
            m_arrTradeEnd[i] -= nTail;
    return TRUE;
}

BOOL COddTickChart::InitChartMode()
{
    CStockKey* pKey = GetStockKey();
    CTickModeData* pData = GetModeData();
    if (pKey == NULL || pData == NULL)
        return FALSE;
    SetTickByTick(FALSE);
    SetVolumeMode(1);
    SetIndicatorShown(FALSE);
    return LoadTradeSessions(pKey, pData);
}

BOOL COddTickChart::RecalcScalesAndLabels(CStockKey* pKey, BOOL* pChanged)
{
    if (pKey == NULL)
        return FALSE;
    int nPriceChanged = 0;
    int nVolumeChanged = 0;
    CalcPriceRange(&nPriceChanged);
    CalcMaxVolume(&nVolumeChanged);
    // With pChanged given and both scales unmoved, the labels and the layout stay valid and the
    // measuring is saved.
    if (pChanged != NULL) {
        *pChanged = nPriceChanged != 0 || nVolumeChanged != 0;
        if (!*pChanged)
            return TRUE;
    }
    CalcOddPriceLabels();
    // The label columns are as wide as their widest texts.
    CFont* pFont = NULL;
    if (!GetChartFont(&pFont, FALSE))
        return TRUE;
    int nPrice = 0;
    for (int nValue : m_nPriceLabel) {
        CString strText;
        if (nValue != MU_NOVALUE && pKey->GetPriceString(nValue, strText) != MU_NOVALUE)
            nPrice = std::max<int>(nPrice, WithMeasureDC(NULL, [&](CDC* pDC) { return MeasureChartText(pDC, pFont, strText); }).cx);
    }
    CString strVolume;
    strVolume.Format("%d", m_nMaxVolume);
    const int nVolume = WithMeasureDC(NULL, [&](CDC* pDC) { return MeasureChartText(pDC, pFont, strVolume); }).cx;
    SetLabelWidths(nPrice, nVolume, 0);
    m_bLayoutDirty = TRUE;
    return TRUE;
}

void COddTickChart::OnSymbolChange()
{
    ResetPriceRange();
    m_nMaxVolume = 0;
    m_redrawAnchors.Reset();
    // These belong to the previous symbol. DoDrawMin replaces them only once it has matches to
    // draw, so without this the old marks could remain.
    m_nOddHigh = m_nOddLow = m_nOddHighTime = m_nOddLowTime = MU_NOVALUE;
    m_nDifMax = 0;
    if (GetModeData() == NULL)
        return;
    CStockKey* pKey = GetStockKey();
    Subscribe(pKey, TRUE);
    InitChartMode();
    RecalcScalesAndLabels(pKey);
    Invalidate();
}

void COddTickChart::OnWindowStatus(BOOL bShown)
{
    CStockKey* pKey = GetStockKey();
    if (GetModeData() == NULL || pKey == NULL)
        return;
    if (!bShown) {
        Subscribe(pKey, FALSE);
        return;
    }
    // A window shown again takes the whole path of a new symbol, because its lists were dropped
    // when it was hidden.
    OnSymbolChange();
}

void COddTickChart::OnRefresh()
{
    ResetPriceRange();
    m_redrawAnchors.Reset();
    InitChartMode();
    RecalcScalesAndLabels(GetStockKey());
    Invalidate();
}

void COddTickChart::OnChangeFontSize()
{
    CClientDC dc(this);
    if (CalcBodyLayout(&dc))
        Invalidate();
}

void COddTickChart::OnColorSetChange()
{
    Invalidate();
}

BOOL COddTickChart::MatchSymbolText(CStockKey* pKey, int nKind, void* pData)
{
    if (pKey == NULL || pData == NULL || (nKind != 4 && nKind != 5 && nKind != 6))
        return FALSE;
    const CTickNotifyRecord record(nKind, pData);
    if (!record.IsValid() || !record.IsForKey(pKey))
        return FALSE;
    // A record of kind 4 or 5 without ids counts as touching every series; an empty one of kind 6
    // matches nothing.
    if (nKind != 6 && record.GetCount() == 0)
        return TRUE;
    for (int i = 0; i < record.GetCount(); ++i) {
        const int nList = record.GetID(i);
        if (nList == MU_TICKLIST_TRADES || nList == MU_TICKLIST_MINUTES || nList == m_nOddDealSeries
            || nList == m_nOddMinuteSeries || nList == MU_TICKLIST_ODDDIF)
            return TRUE;
    }
    return FALSE;
}

void COddTickChart::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    if (!IsVisibleSubchart())
        return;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    BOOL bChanged = FALSE;
    if (nKind == 1 || nKind == 2) {
        bChanged = bRedraw;
        if (bChanged) {
            ResetPriceRange();
            InitChartMode();
        }
    } else if (nKind == 3) {
        bChanged = CTickNotifyRecord(nKind, pData).IsForKey(pKey);
    } else {
        bChanged = MatchSymbolText(pKey, nKind, pData);
    }
    if (!bChanged)
        return;
    m_redrawAnchors.Reset();
    // New matches on the scales as they were repaint only the title and the data's newest part.
    const BOOL bNewMatches = nKind == 4 || nKind == 5;
    BOOL bScalesChanged = TRUE;
    // bScalesChanged starts as TRUE and is passed on only for new matches, so the other kinds
    // always end in a full repaint.
    RecalcScalesAndLabels(pKey, bNewMatches ? &bScalesChanged : NULL);
    // An anchored tool stays on the last match.
    if (nKind >= 3)
        FollowLastTick();
    // While redraws are deferred only the owner pane is marked; nothing is invalidated here.
    if (IsRedrawDeferred()) {
        SetOwnerPaneDirty(TRUE);
        return;
    }
    // A tool of this window draws across the whole chart.
    CToolMgr* pMgr = GetToolMgr();
    const BOOL bTool = pMgr != NULL && pMgr->IsToolWnd(this);
    if (bNewMatches && !bScalesChanged && !bTool && !m_rcChartBody.IsRectEmpty())
        InvalidateNewData(pKey);
    else
        InvalidateOrDefer(NULL);
}
