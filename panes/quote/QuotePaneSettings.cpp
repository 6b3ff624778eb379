/*
 * Brings a quote pane in line with new settings by comparing a snapshot of the old mode data with
 * the freshly overwritten live data. ApplyModeData checks the incoming object and hands it to
 * ApplySettings, which goes through the differences: lists and rows first, then grids, titles,
 * timers and sorting. Most steps don't lay out the pane themselves but set flags, so one layout
 * and one row repaint near the end serve them all.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "pages/windows/PageViewWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"

#include <algorithm>

// A type 6 list in slot 0 overrides the request: asking for slot 1 then still yields slot 0.
CListID* CQuotePaneWnd::GetEffectiveListID(CQuoteModeData* pData, int nWhich)
{
    if (pData == NULL)
        return NULL;
    CListID* pFirst = pData->GetListID(0);
    return pFirst->GetType() == 6 ? pFirst : pData->GetListID(nWhich);
}

void CQuotePaneWnd::ApplyModeData(CModeData* pData)
{
    CQuoteModeData* pCur = GetModeData();
    // The cast gives NULL for mode data of another class, which is then ignored, as is the live
    // object itself.
    auto* pNew = dynamic_cast<CQuoteModeData*>(pData);
    if (pCur != NULL && pNew != NULL && pCur != pNew && ApplySettings(pCur, pNew))
        Invalidate(FALSE);
}

BOOL CQuotePaneWnd::ApplySettings(CQuoteModeData* pCur, CQuoteModeData* pNew)
{
    SetPageModified(2);
    CQuoteModeData old;
    old.CopyFrom(pCur);
    const int nOldGrids = pCur->m_nRow * pCur->m_nColumn;
    // Copied by value, since the CopyFrom below overwrites pCur and a kept pointer could then show
    // the new list.
    const CListID oldList = *GetEffectiveListID(pCur, 1);
    const int nTitleCycle = m_pTitle->GetCycleTime();
    pCur->CopyFrom(pNew);
    BOOL bRelayout = FALSE;
    BOOL bRepaint = FALSE;
    // Set once the rows have been reloaded, so the title step doesn't repeat that work and the
    // combos are refilled at the end.
    BOOL bRowsDone = FALSE;
    if (IsGroupSetChanged(&old, pCur)) {
        LoadGroupNames();
        ReloadList();
        ReloadRows();
        bRowsDone = bRelayout = bRepaint = TRUE;
    }
    if (pCur->m_nLockSymbol != old.m_nLockSymbol)
        EnableListCombos();
    const CListID newList = *GetEffectiveListID(pCur, 1);
    if (newList.GetID() != oldList.GetID() || newList.GetType() != oldList.GetType()) {
        // The signal data further down is given pNew, not pCur, so pNew must carry the effective
        // list too.
        pNew->SetListID(newList);
        ReloadList();
        RebuildUnderlyingList();
        ReloadRows();
        bRowsDone = TRUE;
        CPaneItem* pItem = GetPaneItem();
        if (pItem == NULL)
            return FALSE;
        if (CPageViewWnd* pView = GetPageViewOf(this)) {
            CListID id = newList;
            pView->BroadcastListID(this, pItem->GetSyncID(), &id);
            pView->PostListLink(&id);
            pView->SyncActiveFrame();
        }
        bRelayout = bRepaint = TRUE;
    }
    // Columns are tested as well as the total: going from 2 rows by 3 columns to 3 by 2 keeps the
    // total at 6 but still needs new grids. No flag is set, as ApplyTitleGroup does its own
    // layout.
    if (pCur->m_nColumn != old.m_nColumn || pCur->m_nRow * pCur->m_nColumn != nOldGrids) {
        CreateGrids();
        ApplyTitleGroup();
    }
    // A different number of widths reloads the title; the same number with other values, say 80,
    // 60 to 80, 75, only resets widths.
    if (pCur->m_strTitleListID != old.m_strTitleListID
        || pCur->m_arrColumnWidth.size() != old.m_arrColumnWidth.size()) {
        LoadTitle();
        if (!bRowsDone)
            ReloadRows();
        ApplyTitleColumns();
        bRelayout = bRepaint = TRUE;
    } else if (!ArraysEqual(pCur->m_arrColumnWidth, old.m_arrColumnWidth)) {
        if (pCur->m_arrColumnWidth.empty()) {
            pCur->m_arrColumnWidth.assign(static_cast<size_t>(m_pTitle->GetColumnCount()), 0);
            AutoFitColumns(TRUE);
        } else {
            SetGridColumnWidths(FALSE);
        }
        bRelayout = bRepaint = TRUE;
    }
    if (m_pTitle->GetCycleTime() != nTitleCycle)
        RestartTitleTimer();
    CRect rect;
    GetClientRect(&rect);
    if (pCur->m_nPaneOption != old.m_nPaneOption) {
        RecalcGridLayout(rect.Width(), rect.Height());
        bRepaint = TRUE;
    }
    if (pCur->m_nCycleMode != old.m_nCycleMode && m_btnCycle.GetSafeHwnd() != NULL)
        m_btnCycle.SetCheck(pCur->m_nCycleMode != 0 ? 1 : 0);
    if (pCur->m_nCycleMode != old.m_nCycleMode || pCur->m_nCycleTime != old.m_nCycleTime)
        RestartCycleTimer();
    // A cue switched off ends every cue of its kind at once.
    auto applyCue = [&](int nOn, UINT_PTR nTimer, CQuoteCueMap& cues) {
        if (nOn != 0) {
            SetTimer(nTimer, QUOTE_CUE_CHECK_MS, NULL);
            return;
        }
        KillTimer(nTimer);
        // Tested before clear(), or the cues that vanish would not lead to a repaint.
        bRepaint |= !cues.empty();
        cues.clear();
    };
    applyCue(pCur->m_nBkCue, QUOTE_TIMER_BKCUE, m_mapBkCue);
    applyCue(pCur->m_nSignalCue, QUOTE_TIMER_SIGNALCUE, m_mapSignalCues);
    const BOOL bSubTitles = pCur->m_nShowSubTitle != old.m_nShowSubTitle;
    if (bSubTitles)
        m_bShowSubTitle = static_cast<BYTE>(pCur->m_nShowSubTitle != 0 ? 1 : 0);
    if (bSubTitles || pCur->m_bPartialSort != old.m_bPartialSort) {
        // Sort keys are built only after the list order is restored, and not at all for a negative
        // field or a zero order.
        RestoreListOrder();
        SelectActiveSymbolRow();
        if (m_nSortField >= 0 && m_nSortOrder != 0)
            BuildSortKeys(m_nSortField, pCur);
        UpdateGridRows(pCur);
        bRelayout = bRepaint = TRUE;
    }
    if (pCur->m_nShowTitle != old.m_nShowTitle)
        bRelayout = bRepaint = TRUE;
    if (pCur->GetFontSize() != old.GetFontSize() || pCur->GetTextFontFace() != old.GetTextFontFace()
        || pCur->GetDigitFontFace() != old.GetDigitFontFace()) {
        ApplyTitleColumns();
        AutoFitColumns(TRUE);
        bRelayout = bRepaint = TRUE;
    }
    if (pCur->m_nShowHeader != old.m_nShowHeader) {
        for (auto& pGrid : m_grids) {
            pGrid->ShowHeader(pCur->m_nShowHeader != 0);
            pGrid->RecalcLayout();
        }
        bRelayout = bRepaint = TRUE;
    }
    if (m_spSignalData != NULL)
        m_spSignalData->ApplyModeData(pNew);
    // While signal data exists, rows are repainted on each apply, even if these three options are
    // unchanged.
    if (pCur->m_nShowUpDownSymbol != old.m_nShowUpDownSymbol || pCur->m_nShowSuttle != old.m_nShowSuttle
        || pCur->m_nShowCursor != old.m_nShowCursor || m_spSignalData != NULL)
        bRepaint = TRUE;
    if (pCur->m_nShowMessageField != old.m_nShowMessageField) {
        if (pCur->m_nShowMessageField != 0)
            StartMessages();
        else
            StopMessages();
        ApplyTitleColumns();
        AutoFitColumns(FALSE);
        bRelayout = bRepaint = TRUE;
    }
    if (bRowsDone) {
        FillGroupCombo();
        FillListCombo();
    }
    if (bRelayout)
        RecalcLayout(rect.Width(), rect.Height(), TRUE);
    if (bRepaint)
        InvalidateRows(FALSE);
    if (CPaneFrame* pFrame = GetPaneFrameOf(this))
        pFrame->NotifyActiveListID();
    return TRUE;
}

void CQuotePaneWnd::ResetTitleRows()
{
    m_nTitleGroup = 0;
    for (auto& pGrid : m_grids)
        pGrid->SetTitleRow(0);
    ApplyTitleColumns();
}

void CQuotePaneWnd::ApplyTitleGroup()
{
    if (GetModeData() == NULL)
        return;
    ResetTitleRows();
    CRect rect;
    GetClientRect(&rect);
    RecalcLayout(rect.Width(), rect.Height(), TRUE);
}

BOOL CQuotePaneWnd::ArraysEqual(const std::vector<UINT>& a, const std::vector<UINT>& b)
{
    // The size test must come first: std::equal reads as many elements from b as a holds and would
    // run past a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}
