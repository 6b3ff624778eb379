/*
 * Carries a changed set of mode data into the living pane and makes up the pane's title.
 * ApplySettings is the centre: it keeps the old values, copies the new ones in, validates them,
 * and then compares field by field so that only the affected work is done. The order of its steps
 * matters, since the subscription feeds the series and the series feeds the panes.
 * ValidateChartType and ApplyPaneVisibility correct settings that the pane could not show.
 */
#include "panes/quote/BidAskPaneWnd.h"

#include "base/TextUtil.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"

namespace {

const UINT kModeNameBase = 36001;
// The title prefixes of the bid/ask sub-groups 0, 1 and 2.
const UINT kGroupPrefixes[3] = {43141, 43142, 43146};

// The dynamic_cast selects the panes by type, so a missing chart or table simply means no visit.
// With T = CWnd the visit goes to all panes.
template <class T> void ForEachPart(CBidAskSplitWnd& split, const std::function<void(T*)>& visit)
{
    for (int i = 0; i < split.GetPaneCount(); ++i)
        if (auto* pPart = dynamic_cast<T*>(split.GetPane(i)))
            visit(pPart);
}

void InvalidateParts(CBidAskSplitWnd& split)
{
    ForEachPart<CWnd>(split, [](CWnd* pPart) { pPart->Invalidate(); });
}

// Order counts: {0, 2} and {2, 0} are different lists, as the chart tabs follow a sequence.
BOOL SameList(const CUIntArray& a, const CUIntArray& b)
{
    if (a.GetSize() != b.GetSize())
        return FALSE;
    for (INT_PTR i = 0; i < a.GetSize(); ++i)
        if (a[i] != b[i])
            return FALSE;
    return TRUE;
}

} // namespace

void CBidAskPaneWnd::ApplyModeData(CModeData* pData)
{
    // Mode data of another kind gives NULL here and is ignored.
    auto* pNew = dynamic_cast<CBidAskModeData*>(pData);
    CBidAskModeData* pOwn = GetBidAskModeData();
    if (pNew == NULL || pOwn == NULL)
        return;
    ApplySettings(pOwn, pNew);
    Invalidate();
}

// Keeps the chart type among the active ids, where type = id + 1. With ids {1, 4} the types 2 and
// 5 are valid, so type 3 falls back to 2. An empty list leaves the type as it is.
void CBidAskPaneWnd::ValidateChartType()
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    const CUIntArray& ids = pData->GetActiveChartIDs();
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        if (static_cast<int>(ids[i]) + 1 == pData->GetChartType())
            return;
    if (ids.GetSize() > 0)
        pData->SetChartType(static_cast<int>(ids[0]) + 1);
}

void CBidAskPaneWnd::ApplyPaneVisibility(BOOL bHadChart, BOOL bHadTable)
{
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return;
    // a and b tell whether the chart and the table count as present, by the caller's old settings
    // or by an existing window; c and t tell which of them the new settings want.
    const BOOL a = bHadChart || m_wndSplit.GetChart() != NULL;
    const BOOL b = bHadTable || m_wndSplit.GetTable() != NULL;
    const BOOL c = pData->GetShowChart() != 0;
    const BOOL t = pData->GetShowTable() != 0;
    auto show = [&](BOOL bChart, BOOL bTable) {
        ForEachPart<CBidAskChart>(m_wndSplit, [&](CBidAskChart* p) { p->ShowWindow(bChart ? SW_SHOW : SW_HIDE); });
        ForEachPart<CBidAskQuoteTable>(m_wndSplit, [&](CBidAskQuoteTable* p) { p->ShowWindow(bTable ? SW_SHOW : SW_HIDE); });
    };
    // Settings that hide both parts are not carried out: the flags are set back to the parts that
    // are present.
    if (!c && !t) {
        pData->SetShowChart(a ? 1 : 0);
        pData->SetShowTable(b ? 1 : 0);
        return;
    }
    if (c && t) {
        // When both are wanted, the split is rearranged only if exactly one of them is present.
        if (a != b)
            m_wndSplit.ShowParts(TRUE, TRUE, a, b);
        return;
    }
    // One part alone: the cell of the part that is already alone ends here.
    const BOOL bHasWanted = c ? a : b;
    const BOOL bHasOther = c ? b : a;
    if (bHasWanted && !bHasOther)
        return;
    // The windows are shown and hidden before ShowParts rearranges the split. PlaceSplitWnd then
    // fits the result to the client area.
    if (bHasWanted && bHasOther)
        show(c, t);
    if (bHasWanted || bHasOther)
        m_wndSplit.ShowParts(c, t, a, b);
    PlaceSplitWnd();
}

BOOL CBidAskPaneWnd::ApplySettings(CBidAskModeData* pCur, CBidAskModeData* pNew)
{
    SetPageModified(2);
    // The copy below overwrites pCur, so all that the later comparisons need is saved first: the
    // whole data, the twelve column flags and the chart list.
    CBidAskModeData old;
    old.CopyFrom(pCur);
    for (int i = 0; i < 12; ++i)
        m_nSavedShowCol[i] = pCur->GetShowCol(i);
    CUIntArray oldSelect;
    oldSelect.Copy(pCur->GetSelectChartIDs());
    // Both pointers may name the same object, in which case there is nothing to copy.
    if (pCur != pNew)
        pCur->CopyFrom(pNew);
    // Validation comes before the comparisons, so they see the values that will really be in
    // force.
    pCur->Validate();
    if (pCur->GetID() != old.GetID()) {
        m_wndSplit.ReleaseChartTools();
        m_pStockKey = NULL;
        SubscribeSymbol();
        RebuildStatSeries();
        m_wndSplit.ReloadPanes();
        Invalidate();
        SetPageModified(2);
        if (CPaneFrame* pFrame = GetPaneFrameOf(this))
            pFrame->RefreshModeTabs(this);
    }
    // Compared with m_nDataType, the type the pane last applied, rather than with the old
    // settings.
    if (m_nDataType != pCur->GetDataType() || pCur->GetUpDownLimit() != old.GetUpDownLimit()
        || pCur->GetChartFreq() != old.GetChartFreq()) {
        m_nDataType = pCur->GetDataType();
        // SubscribeSymbol asks for the tick lists of the parsed types, so the types must be set
        // first. The series is rebuilt after that, from the newly requested lists.
        SetDataTypes(m_nDataType);
        ForEachPart<CBidAskQuoteTable>(m_wndSplit, [](CBidAskQuoteTable* p) { p->SetDataTypes(); });
        SubscribeSymbol();
        RebuildStatSeries();
    }
    ForEachPart<CBidAskChart>(m_wndSplit, [&](CBidAskChart* p) { p->SetDataType(pCur->GetDataType()); });
    if (!SameList(oldSelect, pCur->GetActiveChartIDs()))
        ForEachPart<CBidAskChart>(m_wndSplit, [](CBidAskChart* p) { p->RefillTabs(); });
    // Runs before the chart types are compared further down, so a type corrected here also leads
    // to a recalculation.
    ValidateChartType();
    if (pCur->GetShowTitle() != old.GetShowTitle()) {
        PlaceSplitWnd();
        InvalidateParts(m_wndSplit);
    }
    CToolMgr* pTools = GetToolMgrOf(this);
    if (pCur->GetShowChart() != old.GetShowChart() || pCur->GetShowTable() != old.GetShowTable()) {
        // A chart about to be hidden first gives up the tool, the inspect frame and any mouse
        // capture or mode it is in, while its window is still shown.
        if (pCur->GetShowChart() == 0)
            ForEachPart<CBidAskChart>(m_wndSplit, [&](CBidAskChart* p) {
                if (pTools != NULL)
                    pTools->SetToolWnd(p, FALSE);
                if (CMainFrame* pMain = GetMainFrameOf(this))
                    pMain->HideInspectFrame(0);
                p->SendMessage(WM_CANCELMODE);
            });
        ApplyPaneVisibility(old.GetShowChart() != 0, old.GetShowTable() != 0);
        // The tool goes back to the chart only after ApplyPaneVisibility has settled the parts.
        if (pCur->GetShowChart() != 0 && pTools != NULL)
            ForEachPart<CBidAskChart>(m_wndSplit, [&](CBidAskChart* p) { pTools->SetToolWnd(p, TRUE); });
    }
    if (pCur->GetChartFreq() != old.GetChartFreq()) {
        // The series already has the new frequency here, because a frequency change also enters
        // the data type block above.
        m_wndSplit.ReloadPanes();
        InvalidateParts(m_wndSplit);
        Invalidate();
    }
    if (pCur->GetChartType() != old.GetChartType()) {
        if (pCur->GetShowChart() != 0)
            m_wndSplit.RecalcPanes();
        Invalidate();
    }
    if (pCur->GetShowTab() != old.GetShowTab() && pCur->GetShowChart() != 0) {
        CMainFrame* pMain = GetMainFrameOf(this);
        // A borderless full screen frame suppresses the tab strip even when the setting asks for
        // it.
        const BOOL bTabs = pCur->GetShowTab() != 0 && (pMain == NULL || !pMain->IsBorderlessFullScreen());
        ForEachPart<CBidAskChart>(m_wndSplit, [&](CBidAskChart* p) {
            p->ShowTabStrip(bTabs);
            p->Invalidate();
        });
    }
    BOOL bTables = pCur->GetDataMode() != old.GetDataMode();
    // The column flags are compared with the values saved at the top, and one difference is enough
    // to repaint the tables.
    for (int i = 0; i < 12; ++i)
        bTables = bTables || pCur->GetShowCol(i) != m_nSavedShowCol[i];
    if (bTables) {
        ForEachPart<CBidAskQuoteTable>(m_wndSplit, [](CBidAskQuoteTable* p) { p->Invalidate(); });
        Invalidate();
    }
    const BOOL bFaces = pCur->GetTextFontFace() != old.GetTextFontFace()
        || pCur->GetDigitFontFace() != old.GetDigitFontFace();
    if (pCur->GetFontSize() != old.GetFontSize() || bFaces) {
        // The title's height is measured from the font, so the split window moves before the panes
        // take over the new font.
        PlaceSplitWnd();
        Invalidate();
        m_wndSplit.OnFontChange();
    }
    if (pCur->GetLineWidth() != old.GetLineWidth())
        InvalidateParts(m_wndSplit);
    if (pCur->GetRotate() != old.GetRotate() || pCur->GetCycleTime() != old.GetCycleTime()) {
        ForEachPart<CBidAskChart>(m_wndSplit, [](CBidAskChart* p) {
            p->ApplyRotate();
            p->Invalidate();
        });
        Invalidate();
    }
    // The result is TRUE whatever changed, so OnSettings repaints after each accepted dialog.
    return TRUE;
}

CString CBidAskPaneWnd::GetPaneTitle(BOOL)
{
    CPaneItem* pItem = GetPaneItem();
    const CString strText = pItem != NULL ? LoadResString(kModeNameBase + static_cast<UINT>(pItem->GetMode())) : CString();
    CBidAskModeData* pData = GetBidAskModeData();
    if (pData == NULL)
        return strText;
    int nFound = -1;
    // A sub-group is recognised by its symbols joined with commas, the form in which the mode data
    // keeps its ID: symbols A and B match the ID "A,B".
    CBidAskModeData::ForEachSubGroup([&](int nSub, const CString&, const CStringArray& symbols) {
        CString strJoined;
        for (INT_PTR i = 0; i < symbols.GetSize(); ++i)
            strJoined += (i > 0 ? "," : "") + symbols[i];
        if (strJoined != pData->GetID())
            return FALSE;
        nFound = nSub;
        return TRUE;
    });
    // The range check keeps the index inside kGroupPrefixes. Without a match, or without a prefix
    // text, the title is the mode's name alone.
    const CString strPrefix = nFound >= 0 && nFound < 3 ? LoadResString(kGroupPrefixes[nFound]) : CString();
    return strPrefix.IsEmpty() ? strText : strPrefix + " " + strText;
}
