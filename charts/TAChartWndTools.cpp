/*
 * Lets drawing tools work on the chart's areas: area 0 is the main chart and area n the n-th shown
 * sub-chart, whose indicator is number n - 1 in the chart object. Conversions between pixels, bars
 * and values first ask GetSubChartScale for the area's rectangle, which also refuses areas that
 * cannot hold a tool, and then leave the arithmetic to the chart object. Tools name their area by
 * text, written by GetSubChartName and read back by FindSubChart. ReanchorTools finds the bar
 * indexes of the pane's tools again from their dates.
 */
#include "charts/TAChartWnd.h"

#include "base/ModuleMgr.h"
#include "charts/tools/ToolRecord.h"
#include "base/ColorSet.h"
#include "charts/TAObj.h"
#include "charts/ToolPoint.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/settings/KChartModeData.h"
#include "charts/KChartPaneWnd.h"
#include "charts/tools/ToolMgr.h"
#include "panes/PaneItem.h"
#include "panes/tick/TADataSeries.h"

#include <algorithm>
#include <cctype>
#include <climits>

// The chart as a host of drawing tools: its areas, their names and scales,
// and tool points on its bars, found through the chart object.

namespace {

constexpr int kToolWndType = 12290;
constexpr int kInspectorTool = 13;
constexpr int kNoPixel = -32767;
constexpr int kColorLabelText = 20;
constexpr int kColorLabelBack = 22;
const char* const kMainName = "2";
const char* const kNoArea = "4";

// The slots shown at the settings' frequency, in slot order.
std::vector<const SubChartParam*> ShownSlots(CKChartModeData* pData)
{
    std::vector<const SubChartParam*> slots;
    if (pData == NULL)
        return slots;
    const int nFreq = pData->GetFreq();
    for (int nSlot = 0; nSlot < CKChartModeData::SUB_CHART_COUNT; ++nSlot) {
        if (pData->IsSubChartShown(nFreq, nSlot))
            slots.push_back(pData->GetSubChartParam(nFreq, nSlot));
    }
    // An entry's place plus one is its area index: with slots 0 and 2 shown, slot 2 is area 2. A
    // NULL entry stays in the list so that the areas after it keep their numbers, and callers have
    // to test for it.
    return slots;
}

// FindSubChart takes four commas as the sign of a name that ends in an area index.
int CountCommas(const CString& strName)
{
    int nCount = 0;
    for (int i = 0; i < strName.GetLength(); ++i)
        nCount += strName[i] == ',' ? 1 : 0;
    return nCount;
}

} // namespace

void CTAChartWnd::EnableDrawTool(BOOL bEnable)
{
    if (!bEnable) {
        if (!m_rcNews.IsRectEmpty())
            OnDrawToolDisabled();
        return;
    }
    CKChartModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    // The tool is released before the newest point is looked up, so it stays released when there
    // is no such point.
    ReleaseTool();
    double dValue = 0;
    int nDate = 0;
    int nTime = 0;
    if (!GetAreaToolPoint(pData, GetToolSubChart(), &dValue, &nDate, &nTime))
        return;
    AttachTool();
    RepositionTool(TRUE, FALSE, dValue, nDate, nTime);
    FinishToolOperation(TRUE, FALSE);
    SetToolAnchor(TRUE);
}

// Moves the tool along when a new bar arrives, but only while it belongs to this window, is
// anchored to the newest bar and that bar is shown. A tool that MoveToolPoint took off the last
// bar is therefore left where it is.
void CTAChartWnd::FollowNewestBar()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL || !pMgr->IsToolWnd(this) || !HasToolAnchor() || !ShowsNewestBar())
        return;
    double dValue = 0;
    int nDate = 0;
    int nTime = 0;
    if (!GetAreaToolPoint(GetModeData(), GetToolSubChart(), &dValue, &nDate, &nTime))
        return;
    RepositionTool(TRUE, FALSE, dValue, nDate, nTime);
    if (pMgr->GetCurrentToolID() == kInspectorTool)
        FinishToolOperation(TRUE, FALSE);
}

BOOL CTAChartWnd::GetAreaToolPoint(CKChartModeData* pData, int nArea, double* pValue, int* pDate, int* pTime)
{
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    // Records run to the count plus the extra ones: 100 and 20 make 119 the newest record.
    const int nEnd = pMain ? pMain->GetCount() + pMain->GetExtra() : 0;
    // The value comes first because it can fail: a sub-chart may have none at the newest record,
    // and then the date and time are left unwritten.
    if (pData == NULL || nArea < 0 || pBars == NULL || nEnd <= 0 || !GetToolItemValue(nArea, nEnd - 1, pValue))
        return FALSE;
    *pDate = pBars[nEnd - 1].lDate;
    *pTime = m_pTAObj->GetBarTimeKey(GetStockKey(), pBars, nEnd - 1);
    return TRUE;
}

// nRecord counts from the first record of the main data set, not from the first bar shown. *pValue
// is written only on success.
BOOL CTAChartWnd::GetToolItemValue(int nSubChart, int nRecord, double* pValue)
{
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    const MUHistData* pBars = pMain ? pMain->GetBars() : NULL;
    if (pBars == NULL || nSubChart < 0 || nRecord < 0 || nRecord >= pMain->GetCount() + pMain->GetExtra())
        return FALSE;
    if (nSubChart == 0) {
        *pValue = pBars[nRecord].lClose;
        return TRUE;
    }
    CTAIndicator* pIndicator = m_pTAObj->GetSubChartIndicator(nSubChart - 1);
    const CTAValueRecordRef pRecord = pIndicator != NULL ? pIndicator->GetRecord(nRecord) : CTAValueRecordRef();
    // An indicator can have a record without a value, for which this answers FALSE instead of
    // handing out the empty marker.
    if (pRecord == NULL || pRecord->GetValue(0) == TA_EMPTY_VALUE)
        return FALSE;
    *pValue = pRecord->GetValue(0);
    return TRUE;
}

// Turns an anchor's date and time into an absolute bar index. On a miss *pBarIndex is left as it
// was, which ReanchorTools relies on.
BOOL CTAChartWnd::ToolPointAtFirstBar(int nSubChart, const CToolAnchor& anchor, int* pBarIndex)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    CToolPoint point;
    // INT_MIN stands for "not found". Zero or -1 would not do, since a bar left of the window has
    // a negative position and still counts as found.
    point.nPos = INT_MIN;
    BOOL bVisible = FALSE;
    m_pTAObj->LocateAnchor(pKey, nSubChart, anchor.nDate, anchor.nTime, anchor.dValue, &point, &bVisible);
    if (point.nPos == INT_MIN)
        return FALSE;
    VisibleToBarIndex(point.nPos, pBarIndex);
    return TRUE;
}

void CTAChartWnd::SetToolAnchorFromObject(int nSubChart, int nDate, int nTime)
{
    CToolAnchor anchor;
    anchor.nDate = nDate;
    anchor.nTime = nTime;
    int nBarIndex = -1;
    // With 300 loaded bars the object must sit on index 299, and that bar must be in view, for the
    // tool to follow new bars.
    SetToolAnchor(ToolPointAtFirstBar(nSubChart, anchor, &nBarIndex) && nBarIndex == GetLoadedBarCount() - 1
        && ShowsNewestBar());
}

// nIndex is passed on as the time key, not as a bar index. *pExact tells whether the bar found is
// shown, so TRUE can come back with *pExact FALSE.
BOOL CTAChartWnd::FindToolPoint(int nSubChart, int nDate, int nIndex, double dValue, CToolPoint* pTool,
    BOOL* pExact)
{
    *pExact = FALSE;
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    if (pKey == NULL || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    return m_pTAObj->FindAnchor(pKey, nSubChart, nDate, nIndex, dValue, pTool, pExact);
}

// TRUE means that a pixel was worked out, not that the bar is in view; *pShown tells that.
// Positions count from the first bar shown, so with GetExtra() at 50 only 0 to 49 can be shown.
BOOL CTAChartWnd::MapToolPoint(int nSubChart, const CToolPoint* pTool, POINT* pPoint, BOOL* pShown)
{
    CToolArea area;
    const std::shared_ptr<CTADataSeries> pMain = m_pTAObj->GetMainDataSet();
    *pShown = FALSE;
    if (!pMain || !GetSubChartScale(nSubChart, &area))
        return FALSE;
    // The y starts as a marker, so that a point whose bar gave no height is recognised below and
    // put at the top of the area.
    POINT pt = {0, kNoPixel};
    if (!m_pTAObj->AnchorToPoint(nSubChart, area.m_rcArea, static_cast<UINT>(m_nReserveWidth), &pt, pTool,
            m_pTAObj->IsLogScale()))
        return FALSE;
    *pShown = pTool->nPos >= 0 && pTool->nPos < pMain->GetExtra() && pt.y != kNoPixel;
    pPoint->x = pt.x;
    pPoint->y = pt.y != kNoPixel ? pt.y : area.m_rcArea.top;
    return TRUE;
}

// For a bar out of view the answer is FALSE although *pPoint has already been filled.
BOOL CTAChartWnd::ToolPointToPixel(int nSubChart, const CToolPoint* pTool, POINT* pPoint)
{
    BOOL bShown = FALSE;
    return MapToolPoint(nSubChart, pTool, pPoint, &bShown) && bShown;
}

// The row is tested last, so *pTool may have been written when the answer is FALSE. The top edge
// belongs to the area and the bottom one does not: an area from 100 to 200 takes rows 100 to 199.
BOOL CTAChartWnd::PixelToToolPoint(int nSubChart, const POINT* pPoint, CToolPoint* pTool)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    return pKey != NULL && GetSubChartScale(nSubChart, &area)
        && m_pTAObj->PointToAnchor(pKey, nSubChart, area.m_rcArea, static_cast<UINT>(m_nReserveWidth), *pPoint,
            pTool, m_pTAObj->IsLogScale())
        && pPoint->y >= area.m_rcArea.top && pPoint->y < area.m_rcArea.bottom;
}

BOOL CTAChartWnd::MoveToolPoint(int nIndex, const CToolPoint* pFrom, CToolPoint* pTo, int nBars, int nPixels,
    CAnchorMoveFlags* pFlags)
{
    CStockKey* pKey = GetStockKey();
    CToolArea area;
    // The count handed over is that of all charts, hence the one added for the main chart.
    if (pKey == NULL || !GetSubChartScale(nIndex, &area)
        || !m_pTAObj->MoveAnchor(pKey, nIndex, 1 + m_pTAObj->GetSubChartIndicatorCount(), area.m_rcArea, pFrom, pTo,
            nBars, nPixels, pFlags, m_pTAObj->IsLogScale()))
        return FALSE;
    // A move off the last bar ends the following of new bars, and a move back onto it starts it
    // again. A failed move leaves that state alone.
    SetToolAnchor(pFlags->bAtLast && ShowsNewestBar());
    return TRUE;
}

BOOL CTAChartWnd::WantKeyMessage(MSG* pMsg)
{
    // Space selects the next area; every other typed key goes to the main
    // window's symbol box and its typed codes.
    return pMsg != NULL && pMsg->message == WM_CHAR && pMsg->wParam == VK_SPACE;
}

int CTAChartWnd::GetWndType()
{
    return kToolWndType;
}

// Builds the stored name from the indicator, three parameters and the area index: indicator 7 with
// 12, 26 and 9 in area 2 gives "7,12,26,9,2". Indicator 38 has its text parameter in the second
// field.
BOOL CTAChartWnd::GetSubChartName(int nIndex, CString* pName)
{
    if (pName == NULL || nIndex < 0)
        return FALSE;
    if (nIndex == 0) {
        *pName = kMainName;
        return TRUE;
    }
    const std::vector<const SubChartParam*> slots = ShownSlots(GetModeData());
    if (nIndex > static_cast<int>(slots.size()) || slots[static_cast<size_t>(nIndex - 1)] == NULL)
        return FALSE;
    const SubChartParam& slot = *slots[static_cast<size_t>(nIndex - 1)];
    const int nID = slot.GetIndicatorID(1);
    if (nID == 38)
        pName->Format("%d,%s,%d,%d,%d", nID, slot.GetParam().GetString(), slot.GetNParam(1), slot.GetNParam(2), nIndex);
    else
        pName->Format("%d,%d,%d,%d,%d", nID, slot.GetNParam(0), slot.GetNParam(1), slot.GetNParam(2), nIndex);
    return TRUE;
}

// Reads a name with or without its area index. A name that matches no shown sub-chart gives 0, the
// main chart; only the no-area name gives -1.
int CTAChartWnd::FindSubChart(LPCSTR pszName)
{
    const CString strName = pszName != NULL ? pszName : "";
    if (strName == kMainName)
        return 0;
    if (strName == kNoArea)
        return -1;
    // The index is taken from the last character alone, so it must be a single digit:
    // "7,12,26,9,2" gives 2. It is not compared with the sub-charts now shown.
    if (CountCommas(strName) == 4) {
        const char cLast = strName.IsEmpty() ? '0' : strName[strName.GetLength() - 1];
        return std::isdigit(static_cast<unsigned char>(cLast)) ? cLast - '0' : 0;
    }
    CString arFields[4];
    int nStart = 0;
    for (int f = 0; f < 4; ++f) {
        const int nComma = strName.Find(',', nStart);
        arFields[f] = nComma < 0 ? strName.Mid(nStart) : strName.Mid(nStart, nComma - nStart);
        // Once the commas run out, the remaining fields come out empty and match no number.
        nStart = nComma < 0 ? strName.GetLength() : nComma + 1;
    }
    const std::vector<const SubChartParam*> slots = ShownSlots(GetModeData());
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] == NULL)
            continue;
        CString arValues[4];
        arValues[0].Format("%d", slots[i]->GetIndicatorID(1));
        for (int p = 0; p < 3; ++p)
            arValues[p + 1].Format("%d", slots[i]->GetNParam(p));
        BOOL bSame = TRUE;
        for (int f = 0; f < 4 && bSame; ++f)
            bSame = arFields[f] == arValues[f];
        // Of two sub-charts with the same indicator and parameters the upper slot wins.
        if (bSame)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

// Cuts the comma and the digit: "7,12,26,9,2" becomes "7,12,26,9", which FindSubChart then looks
// up by its parameters. The name must still carry its index, or the cut goes into the last
// parameter.
void CTAChartWnd::StripAreaIndex(CString& strName)
{
    if (strName != kMainName)
        strName = strName.Left(strName.GetLength() >= 2 ? strName.GetLength() - 2 : 0);
}

int CTAChartWnd::HitTestSubChart(CPoint point)
{
    return HitTestSubChart(point, NULL, FALSE);
}

// With bByY only the row counts: a row above the first area gives the first, one below the last
// gives the last, and one in a gap between areas gives -1. Otherwise the point must lie inside an
// area.
int CTAChartWnd::HitTestSubChart(CPoint point, CToolArea* pScale, BOOL bByY)
{
    const int nAreas = std::min<int>(m_nAreaCount, AREA_COUNT);
    int nHit = -1;
    if (bByY) {
        for (int i = 0; i < nAreas && nHit < 0; ++i) {
            const CRect& rc = m_rcArea[static_cast<size_t>(i)];
            if (rc.top <= point.y && point.y <= rc.bottom)
                nHit = i;
        }
        if (nHit < 0 && nAreas > 0 && point.y < m_rcArea[0].top)
            nHit = 0;
        else if (nHit < 0 && nAreas > 0 && point.y > m_rcArea[static_cast<size_t>(nAreas - 1)].bottom)
            nHit = nAreas - 1;
    } else {
        for (int i = 0; i < nAreas && nHit < 0; ++i) {
            if (m_rcArea[static_cast<size_t>(i)].PtInRect(point))
                nHit = i;
        }
    }
    // Asking for the scale also rules out areas that cannot hold a tool, such as the news area;
    // without pScale that area's index can be returned.
    if (nHit >= m_nAreaCount || (nHit >= 0 && pScale != NULL && !GetSubChartScale(nHit, pScale)))
        return -1;
    return nHit;
}

// The gate for every conversion here. pScale may be NULL when only the answer matters.
BOOL CTAChartWnd::GetSubChartScale(int nIndex, CToolArea* pScale)
{
    if (nIndex < 0 || nIndex >= std::min<int>(m_nAreaCount, AREA_COUNT))
        return FALSE;
    // The news area has no values to draw on.
    if (nIndex == m_nAreaCount - 1 && IsNewsShown())
        return FALSE;
    const CRect& rc = m_rcArea[static_cast<size_t>(nIndex)];
    if (rc.Width() <= 0 || rc.Height() <= 0)
        return FALSE;
    if (pScale != NULL) {
        pScale->m_rcArea = rc;
        pScale->m_rcData = rc;
        // Only the data rectangle gives up the reserved strip: an area from 0 to 600 with 40
        // reserved has data up to 560. The chart object gets the full rectangle and the reserve
        // separately.
        pScale->m_rcData.right -= m_nReserveWidth;
        pScale->m_nFrequency = GetEffectiveFrequency(GetStockKey(), GetModeData());
        pScale->m_bValid = TRUE;
    }
    return TRUE;
}

void CTAChartWnd::SetToolLabelPoint(const ToolLabelState& state)
{
    // Kept so that PlaceToolLabels can work the labels out again without a new point from the
    // tool.
    m_toolLabel = state;
    UpdateToolLabels(GetStockKey(), GetModeData());
}

void CTAChartWnd::PlaceToolLabels()
{
    CToolMgr* pMgr = GetToolMgr();
    if (pMgr == NULL)
        return;
    if (pMgr->GetCurrentTool() != NULL)
        UpdateToolLabels(GetStockKey(), GetModeData());
    else
        m_toolLabel.bShow = FALSE;
}

void CTAChartWnd::UpdateToolLabels(CStockKey* pKey, CKChartModeData* pData)
{
    const ToolLabelState& state = m_toolLabel;
    CColorSet* pColors = GetChartColorSet();
    CToolArea area;
    CString strValue;
    CString strTime;
    CPoint pt;
    // The order matters: the pointers are tested before their use, and GetSubChartScale fills the
    // area that CalcToolLabels reads.
    const BOOL bShow = state.bShow && IsFrequencyAllowed() && pKey != NULL && pData != NULL && pColors != NULL
        && state.nArea >= 0 && GetSubChartScale(state.nArea, &area)
        && m_pTAObj->CalcToolLabels(pKey, state.nArea, area.m_rcArea, static_cast<UINT>(m_nReserveWidth),
            state.point, m_pTAObj->IsLogScale(), &strValue, &strTime, &pt);
    CRect rcCovered[2];
    if (bShow) {
        CFont* pFont = pData->GetSmallerFont(1);
        const COLORREF crText = pColors->GetColor(kColorLabelText);
        const COLORREF crBack = pColors->GetColor(kColorLabelBack);
        const BOOL bValueChanged = m_wndToolValue.UpdateLayout(strValue, pFont, crText, crBack);
        const BOOL bTimeChanged = m_wndToolTime.UpdateLayout(strTime, pFont, crText, crBack);
        CClientDC dc(this);
        const CSize sizeValue = CToolYValueWnd::CalcWindowSize(&dc, pFont, strValue);
        const CSize sizeTime = CToolYValueWnd::CalcWindowSize(&dc, pFont, strTime);
        const CRect rcValue(CPoint(m_rcPriceAxis.left, pt.y - sizeValue.cy / 2), sizeValue);
        // Kept over the chart: not past the price axis, not left of the chart.
        int nLeft = std::min(pt.x - sizeTime.cx / 2, static_cast<int>(m_rcPriceAxis.right) - sizeTime.cx);
        // The left limit is applied last, so a label wider than the room starts at the chart's
        // left edge.
        nLeft = std::max(nLeft, static_cast<int>(m_rcChart.left));
        const CRect rcTime(CPoint(nLeft, m_rcTimeAxis.top), sizeTime);
        m_wndToolValue.ShowAt(rcValue, bValueChanged, &rcCovered[0]);
        m_wndToolTime.ShowAt(rcTime, bTimeChanged, &rcCovered[1]);
    } else {
        m_wndToolValue.Hide(&rcCovered[0]);
        m_wndToolTime.Hide(&rcCovered[1]);
    }
    for (const CRect& rc : rcCovered)
        if (!rc.IsRectEmpty())
            InvalidateRect(&rc, FALSE);
}

// With bNewBars, tools at the shown frequency that differ from the saved ones get all their
// anchors looked up again. Without it, only anchors that have no bar index yet (-1) are looked up.
void CTAChartWnd::ReanchorTools(BOOL bNewBars)
{
    CKChartPaneWnd* pPane = GetKChartPane();
    CPaneItem* pItem = pPane != NULL ? pPane->GetPaneItem() : NULL;
    CStockKey* pKey = GetStockKey();
    CKChartModeData* pData = GetModeData();
    if (pItem == NULL || pKey == NULL || pData == NULL || pItem->GetToolCount() == 0)
        return;
    std::vector<CToolRecord> saved;
    IModuleMgr::ParseToolData(pItem->GetToolSymbol(), pItem->GetLoadedToolDataCommand(), saved);
    const int nFreq = GetEffectiveFrequency(pKey, pData);
    const int nBars = m_pTAObj->GetBarCount();
    const int nAdded = std::max(0, nBars - m_pTAObj->GetPreviousBarCount());
    // A copy, so that ReplaceTool cannot disturb the list while it is walked.
    const std::vector<CToolRecord> tools = pItem->GetToolList();
    for (size_t i = 0; i < tools.size(); ++i) {
        CToolRecord tool = tools[i];
        if (tool.nFrequency != nFreq || (bNewBars && std::find(saved.begin(), saved.end(), tool) != saved.end()))
            continue;
        const int nArea = FindSubChart(tool.strSubChart);
        BOOL bChanged = FALSE;
        for (CToolAnchor& anchor : tool.anchors) {
            if (!bNewBars && anchor.nBarIndex != -1)
                continue;
            int nBarIndex = anchor.nBarIndex;
            // An anchor whose bar is not found moves by the number of bars added: from 300 bars to
            // 310, index 295 becomes 305. It keeps its old index if the new one would lie past the
            // last bar.
            if (!ToolPointAtFirstBar(nArea, anchor, &nBarIndex) && bNewBars && anchor.nBarIndex + nAdded < nBars)
                nBarIndex = anchor.nBarIndex + nAdded;
            bChanged = bChanged || nBarIndex != anchor.nBarIndex;
            anchor.nBarIndex = nBarIndex;
        }
        if (bChanged)
            pItem->ReplaceTool(static_cast<int>(i), tool);
    }
}
