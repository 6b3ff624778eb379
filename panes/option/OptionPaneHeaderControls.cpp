/*
 * Keeps the controls around the option tables in step with the page: the column arrows, the side
 * combos and the selectors' looks, and it applies edited settings. A column step moves one table
 * or both, and LayoutGrids then measures the tables again to show, move or hide the arrows.
 * m_nShowType steers most of the branches: 1 has both sides, 2 the calls, 3 the puts and 4 the
 * spread grid. A side choice or a change of settings sets that member first and then rebuilds what
 * hangs on it, so the order of the calls counts.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "panes/option/OptionModeData.h"

#include <algorithm>

namespace {

// In pixels. The same width is the inset that keeps an on arrow or a centred side combo clear of
// the back arrow at the left end of a title part.
const int kArrowWidth = 16;
const int kComboBackColor = 50;
const int kComboTextColor = 56;
const int kComboBorderColor = 52;

} // namespace

// Type 1 that is not transposed judges the two sides apart; types 2, 3 and a transposed type 1
// take one answer for both tables. The layouts read the tables' first and last shown columns as
// they stand, so this has to run after a scroll, not before it.
void COptionPaneWnd::LayoutGrids()
{
    if (m_nShowType == 4)
        PlaceSpreadArrowButtons();
    else if (m_nShowType == 1 && !m_bTransposed)
        LayoutArrowsSideBySide();
    else
        LayoutArrowsSingle();
}

// The rectangle decides the visibility too: callers pass an empty CRect to take an arrow away.
// SW_SHOWNA shows it without activating it, which leaves the focus where it was.
void COptionPaneWnd::PlaceArrow(UINT nID, const CRect& rc)
{
    GetArrow(nID)->MoveWindow(&rc, TRUE);
    GetArrow(nID)->ShowWindow(rc.IsRectEmpty() ? SW_HIDE : SW_SHOWNA);
}

// Gives each side its own pair: an on arrow while columns remain to the right and a back arrow
// while some are scrolled off to the left. If either table has no columns, the arrows of both
// sides go. A negative column index from a table leaves the arrow in question as it stood.
void COptionPaneWnd::LayoutArrowsSideBySide()
{
    const int nCallColumns = m_tblCall.GetColumnCount();
    const int nPutColumns = m_tblPut.GetColumnCount();
    if (nCallColumns == 0 || nPutColumns == 0) {
        for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID)
            PlaceArrow(nID, CRect());
        return;
    }
    // Moving or showing a window does not change its enabled state, so the arrows are enabled here
    // before they are placed.
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_LAST_ID; ++nID)
        GetArrow(nID)->EnableWindow(TRUE);
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        const CRect& rcPart = m_rcTitleParts[bCall ? 1 : 2];
        const int nColumns = bCall ? nCallColumns : nPutColumns;
        BOOL bWhole = FALSE;
        const int nLast = pTable->GetLastShownColumn(&bWhole);
        CRect rcOn = rcPart;
        // For a part from 100 to 400 the arrow takes 384 to 400. For a part from 100 to 110 the
        // left edge becomes 116 and the right 132: the arrow then reaches past the part rather
        // than cover the back arrow at 100 to 116.
        rcOn.left = std::max(rcPart.right - kArrowWidth, rcPart.left + kArrowWidth);
        rcOn.right = std::max(rcOn.right, rcOn.left + kArrowWidth);
        const UINT nOnID = bCall ? OPTION_ARROW_FIRST_ID : OPTION_ARROW_FIRST_ID + 1;
        // With 8 columns the arrow goes when column 7 is the last one shown and is whole. If
        // column 7 is cut off the arrow stays, as there is still something to bring into view.
        if (nColumns == nLast + 1 && bWhole)
            PlaceArrow(nOnID, CRect());
        else if (nLast >= 0)
            PlaceArrow(nOnID, rcOn);
        const int nFirst = pTable->GetFirstShownColumn(&bWhole);
        const UINT nBackID = bCall ? OPTION_ARROW_FIRST_ID + 2 : OPTION_ARROW_LAST_ID;
        if (nFirst == 0 && bWhole) {
            PlaceArrow(nBackID, CRect());
            // StepTableColumn puts a table in layout mode 1 to scroll it. Once the put table is
            // wholly back at column 0 it takes the stored grid alignment again, while the call
            // table stays in mode 1.
            pTable->SetLayoutMode(bCall ? 1 : pData->GetGridAlign());
        } else if (nFirst >= 0) {
            PlaceArrow(nBackID, CRect(rcPart.left, rcPart.top, rcPart.left + kArrowWidth, rcPart.bottom));
        }
    }
}

// One answer serves both sides: if either visible table has more columns to the right, the on
// arrows appear on the sides that have room, and the back arrows follow the same rule for the
// left. Both arrows of a kind therefore show even if one table alone can move.
void COptionPaneWnd::LayoutArrowsSingle()
{
    BOOL bMoreOn = FALSE;
    BOOL bMoreBack = FALSE;
    for (BOOL bCall : {TRUE, FALSE}) {
        COptionQuoteTableWnd* pTable = GetTable(bCall);
        if (!pTable->IsWindowVisible() || pTable->GetColumnCount() == 0)
            continue;
        BOOL bWhole = FALSE;
        const int nLast = pTable->GetLastShownColumn(&bWhole);
        // With 6 columns and column 5 shown last but cut off, 5 + 1 < 6 fails and the cut column
        // makes it true.
        bMoreOn = bMoreOn || (nLast >= 0 && (nLast + 1 < pTable->GetColumnCount() || !bWhole));
        // This call fills bWhole again, so bMoreOn has to be worked out before it.
        const int nFirst = pTable->GetFirstShownColumn(&bWhole);
        bMoreBack = bMoreBack || (nFirst >= 0 && (nFirst > 0 || !bWhole));
    }
    // On arrows at the right end of each side's title, back arrows at the left.
    for (UINT nID = OPTION_ARROW_FIRST_ID; nID <= OPTION_ARROW_FIRST_ID + 1; ++nID) {
        const BOOL bCallSide = nID == OPTION_ARROW_FIRST_ID;
        const CRect& rcPart = m_rcTitleParts[bCallSide ? 1 : 2];
        const BOOL bShow = bMoreOn && IsArrowRoom(bCallSide);
        CRect rc;
        if (bShow) {
            rc = rcPart;
            rc.left = std::max(rc.right - kArrowWidth, rcPart.left + kArrowWidth);
        }
        GetArrow(nID)->MoveWindow(&rc, TRUE);
        GetArrow(nID)->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
    if (bMoreBack) {
        PlaceSideArrows();
        return;
    }
    for (UINT nID = OPTION_ARROW_FIRST_ID + 2; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        GetArrow(nID)->MoveWindow(CRect(), TRUE);
        GetArrow(nID)->ShowWindow(SW_HIDE);
    }
}

// An on arrow and a back arrow may share a title part, so it needs 32 pixels to hold both without
// overlap; a part of 31 gets neither in the layouts that ask here.
BOOL COptionPaneWnd::IsArrowRoom(BOOL bCallSide)
{
    return GetTable(bCallSide)->IsWindowVisible() && m_rcTitleParts[bCallSide ? 1 : 2].Width() >= 2 * kArrowWidth;
}

void COptionPaneWnd::PlaceSideArrows()
{
    if (m_nShowType < 1 || m_nShowType > 3)
        return;
    for (UINT nID = OPTION_ARROW_FIRST_ID + 2; nID <= OPTION_ARROW_LAST_ID; ++nID) {
        const BOOL bCallSide = nID == OPTION_ARROW_FIRST_ID + 2;
        CRect rc;
        // A side not shown has no title part to hold its arrow.
        const BOOL bShow = IsArrowRoom(bCallSide);
        if (bShow) {
            rc = m_rcTitleParts[bCallSide ? 1 : 2];
            rc.right = rc.left + kArrowWidth;
        }
        GetArrow(nID)->MoveWindow(&rc, TRUE);
        GetArrow(nID)->ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    }
}

// Moves one table by a single column and tells whether it moved. The shown columns are read before
// the layout mode is set, so the step is judged by the view the user has. Mode 1 stays set even
// when the answer is FALSE.
BOOL COptionPaneWnd::StepTableColumn(COptionQuoteTableWnd* pTable, BOOL bForward)
{
    if (pTable->GetSafeHwnd() == NULL)
        return FALSE;
    BOOL bWhole = FALSE;
    const int nLast = pTable->GetLastShownColumn(&bWhole);
    const int nFirst = pTable->GetFirstScrolledColumn();
    pTable->SetLayoutMode(1);
    // Of 8 columns with 2 the first and 7 the last, a forward step is refused if column 7 is whole
    // and goes to column 3 if it is cut off. The first column must also have a successor, or there
    // is no column to scroll to.
    if (bForward)
        return nLast >= 0 && (nLast + 1 < pTable->GetColumnCount() || !bWhole)
            && nFirst + 1 < pTable->GetColumnCount() && pTable->ScrollToColumn(nFirst + 1);
    return nFirst > 0 && pTable->ScrollToColumn(nFirst - 1);
}

// A step that did not move leaves the arrows, the page's modified state and the screen alone. With
// bRedraw FALSE the table is scrolled but its repaint is left to the caller.
void COptionPaneWnd::ScrollTableColumn(BOOL bCall, BOOL bForward, BOOL bRedraw)
{
    COptionQuoteTableWnd* pTable = GetTable(bCall);
    if (!StepTableColumn(pTable, bForward))
        return;
    LayoutGrids();
    SetPageModified(2);
    if (bRedraw) {
        pTable->Invalidate(TRUE);
        pTable->UpdateWindow();
    }
}

void COptionPaneWnd::ScrollCallTableForward(BOOL bRedraw)
{
    ScrollTableColumn(TRUE, TRUE, bRedraw);
}

void COptionPaneWnd::ScrollPutTableForward(BOOL bRedraw)
{
    ScrollTableColumn(FALSE, TRUE, bRedraw);
}

void COptionPaneWnd::ScrollCallTableBack(BOOL bRedraw)
{
    ScrollTableColumn(TRUE, FALSE, bRedraw);
}

void COptionPaneWnd::ScrollPutTableBack(BOOL bRedraw)
{
    ScrollTableColumn(FALSE, FALSE, bRedraw);
}

// The IDs run call on, put on, call back, put back, the last being taken by the default branch.
// The refresh at the end runs even if the table could not move.
void COptionPaneWnd::OnColumnArrow(UINT nID)
{
    switch (nID) {
    case OPTION_ARROW_FIRST_ID:
        ScrollCallTableForward(TRUE);
        break;
    case OPTION_ARROW_FIRST_ID + 1:
        ScrollPutTableForward(TRUE);
        break;
    case OPTION_ARROW_FIRST_ID + 2:
        ScrollCallTableBack(TRUE);
        break;
    default:
        ScrollPutTableBack(TRUE);
        break;
    }
    RefreshAfterColumnChange();
}

// Steps both tables at once. Each is judged on its own, so one may move while the other is already
// at its end.
void COptionPaneWnd::ScrollGrids(BOOL bForward, BOOL bRepaint)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    // Has to be stored before LayoutGrids, which hands this alignment to the put table when that
    // table is back at its first column.
    pData->SetGridAlign(bForward ? 2 : 1);
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
        StepTableColumn(pTable, bForward);
    // Read after the step, and from the call table: its first column stands for both in the
    // settings.
    pData->SetFirstCol(m_tblCall.GetFirstScrolledColumn());
    LayoutGrids();
    SetPageModified(2);
    if (!bRepaint)
        return;
    InvalidateRect(&m_rcStrikeCol, FALSE);
    UpdateWindow();
    RedrawTables(TRUE);
}

void COptionPaneWnd::ScrollGridsLeft(BOOL bRepaint)
{
    ScrollGrids(FALSE, bRepaint);
}

void COptionPaneWnd::ScrollGridsRight(BOOL bRepaint)
{
    ScrollGrids(TRUE, bRepaint);
}

// A tooltip control does not see the mouse messages of other windows by itself, so they are
// relayed to it. The message then goes on to the base class in any case.
BOOL COptionPaneWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_tips.GetSafeHwnd() != NULL && pMsg != NULL && pMsg->message >= WM_MOUSEFIRST
        && pMsg->message <= WM_MOUSELAST)
        m_tips.RelayEvent(pMsg);
    return CPaneWnd::PreTranslateMessage(pMsg);
}

// Each combo lists the side it stands for first and the other side second, so index 0 means no
// change. The string ID kept as item data lets OnSideChoiceSelected tell the choice without
// comparing texts.
void COptionPaneWnd::FillSideCombos()
{
    CString strCall;
    CString strPut;
    CString strSuffix;
    strCall.LoadString(OPTION_CALL_TEXT);
    strSuffix.LoadString(OPTION_CALL_SUFFIX_TEXT);
    strCall += strSuffix;
    strPut.LoadString(OPTION_PUT_TEXT);
    strSuffix.LoadString(OPTION_PUT_SUFFIX_TEXT);
    strPut += strSuffix;
    const struct {
        const CString* pText;
        UINT nData;
    } items[2][2] = {{{&strCall, OPTION_CALL_TEXT}, {&strPut, OPTION_PUT_TEXT}},
        {{&strPut, OPTION_PUT_TEXT}, {&strCall, OPTION_CALL_TEXT}}};
    for (int i = 0; i < 2; ++i) {
        CMUCustomizeComboBox& combo = m_cboSideChoice[i];
        if (combo.GetSafeHwnd() == NULL)
            continue;
        // Emptied first, so that filling again does not double the entries.
        combo.ResetContent();
        for (const auto& item : items[i])
            combo.SetItemData(combo.AddString(*item.pText), item.nData);
        combo.SetCurSel(0);
    }
}

void COptionPaneWnd::PlaceSideCombos()
{
    if (m_cboSideChoice[0].GetSafeHwnd() == NULL || m_cboSideChoice[1].GetSafeHwnd() == NULL)
        return;
    CRect rc;
    if (m_nShowType == 2 || m_nShowType == 3) {
        const CRect& part = m_rcTitleParts[1].IsRectEmpty() ? m_rcTitleParts[2] : m_rcTitleParts[1];
        const int nWidth = m_rcStrikeCol.Width();
        // A part at 100 of width 300 with a strike column of 80 puts the combo at 210 to 290. In a
        // part of width 90 the centred left would be 105, and the limit moves it to 116, clear of
        // the back arrow.
        rc.left = std::max(part.left + (part.Width() - nWidth) / 2, part.left + kArrowWidth);
        rc.right = rc.left + nWidth;
        rc.top = part.top;
        // The dropped list is part of a combo's height.
        rc.bottom = part.top + 3 * part.Height();
    }
    // Combo 0 belongs to type 2 and combo 1 to type 3; the one not in use shrinks to an empty
    // rectangle. Nothing is repainted here.
    m_cboSideChoice[0].MoveWindow(m_nShowType == 2 ? rc : CRect(), FALSE);
    m_cboSideChoice[1].MoveWindow(m_nShowType == 3 ? rc : CRect(), FALSE);
}

void COptionPaneWnd::ShowSideCombosForType()
{
    for (int i = 0; i < 2; ++i) {
        if (m_cboSideChoice[i].GetSafeHwnd() != NULL)
            m_cboSideChoice[i].ShowWindow(m_nShowType == 2 + i ? SW_SHOWNA : SW_HIDE);
    }
}

void COptionPaneWnd::ResetSideCombo()
{
    if (m_nShowType != 2 && m_nShowType != 3)
        return;
    // The type is turned into an index of a two-entry array, so types 1 and 4 have to leave above.
    CMUCustomizeComboBox& combo = m_cboSideChoice[m_nShowType - 2];
    if (combo.GetSafeHwnd() != NULL && combo.GetCount() > 0)
        combo.SetCurSel(0);
}

void COptionPaneWnd::OnCallChoiceSelected()
{
    OnSideChoiceSelected(0);
}

void COptionPaneWnd::OnPutChoiceSelected()
{
    OnSideChoiceSelected(1);
}

// Acts when the user picks the side the combo does not stand for. With no choice, or with its own
// side chosen again, the view stays and a visible combo is just repainted.
void COptionPaneWnd::OnSideChoiceSelected(int nIndex)
{
    if (m_pCurGroup == NULL)
        return;
    // Takes the focus off the combo, so that later keys go to the pane and do not change the
    // choice.
    SetFocus();
    CMUCustomizeComboBox& combo = m_cboSideChoice[nIndex];
    if (combo.GetSafeHwnd() == NULL)
        return;
    const int nSel = combo.GetCurSel();
    const UINT nOffered = nIndex == 0 ? OPTION_PUT_TEXT : OPTION_CALL_TEXT;
    if (nSel < 0 || combo.GetItemData(nSel) != nOffered) {
        if (combo.IsWindowVisible())
            combo.Invalidate();
        return;
    }
    // Puts chosen in combo 0 lead to type 3, calls chosen in combo 1 to type 2. The member and the
    // settings change together before the rebuild.
    m_nShowType = nIndex == 0 ? 3 : 2;
    if (COptionModeData* pData = GetOptionModeData())
        pData->SetShowType(m_nShowType);
    RebuildView();
    SetStripShowType();
    ResetDefaultProducts();
    // Back to the combo's own side, which is what it has to name when its type is shown again.
    combo.SetCurSel(0);
    RedrawAll();
}

void COptionPaneWnd::ApplyComboColours()
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL)
        return;
    for (CMUCustomizeComboBox* pCombo :
        {&m_cboMonth, &m_cboUnderlying, &m_cboSideChoice[0], &m_cboSideChoice[1], &m_cboFutures}) {
        if (pCombo->GetSafeHwnd() == NULL)
            continue;
        pCombo->SetComboBackClr(pColors->GetColor(kComboBackColor));
        pCombo->SetComboForeClr(pColors->GetColor(kComboTextColor));
        pCombo->SetComboBorderClr(pColors->GetColor(kComboBorderColor));
    }
}

void COptionPaneWnd::ApplyComboFonts()
{
    CFont* pDigit = GetPaneFont(2);
    CFontRef* pText = CFontRef::FromFont(GetPaneFont(0));
    if (pDigit == NULL || pText == NULL || GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    // A line of the text face and two pixels to each side.
    const int nHeight = pText->DoCalcTextSize(&dc, "國").cy + 4;
    for (CMUCustomizeComboBox* pCombo :
        {&m_cboMonth, &m_cboUnderlying, &m_cboSideChoice[0], &m_cboSideChoice[1], &m_cboFutures}) {
        if (pCombo->GetSafeHwnd() == NULL)
            continue;
        pCombo->SetFont(pDigit);
        // Index -1 is the closed combo's field and 0 the rows of its list. A text line of 16
        // pixels gives both a height of 20.
        pCombo->SetItemHeight(-1, static_cast<UINT>(nHeight));
        pCombo->SetItemHeight(0, static_cast<UINT>(nHeight));
    }
}

void COptionPaneWnd::InitSelectorLooks()
{
    ApplyComboColours();
    ApplyComboFonts();
    FillSideCombos();
}

// Tells whether the new settings alter what the page shows. It compares with pCur and with the
// members, so it has to run before either takes the new values. If both pointers are one object,
// the comparisons with the members decide.
BOOL COptionPaneWnd::SettingsChangePage(COptionModeData* pCur, COptionModeData* pNew)
{
    CString strSymbol;
    pNew->GetSymbolID(&strSymbol);
    // A stored type outside 2 to 4 counts as 1, so a 0 does not look like a change on a page of
    // type 1.
    const int nShowType = pNew->GetShowType() >= 2 && pNew->GetShowType() <= 4 ? pNew->GetShowType() : 1;
    const BOOL bCycle = pNew->GetCycleMode() != 0;
    const BOOL bView = (pNew->GetType() == 2 ? 2 : 1) != m_nType || pNew->GetFieldType() != pCur->GetFieldType()
        || strSymbol.CompareNoCase(m_strSymbolID) != 0 || ColumnsDiffer(*pNew->GetTitleIDs())
        || pNew->GetFontSize() != pCur->GetFontSize() || pNew->GetTextFontFace() != pCur->GetTextFontFace()
        || pNew->GetDigitFontFace() != pCur->GetDigitFontFace() || nShowType != m_nShowType
        || (pNew->GetPriceSortType() != 2) != (m_bStrikeAscending != 0)
        || (pNew->GetShowQuote() != 0) != (m_bShowQuote != 0) || (pNew->GetShowArbitrage() != 0) != m_bShowArbitrage
        || (bCycle && pNew->GetCycleSec() != m_nCycleSec);
    // Paging switched on or off matters only where there is a page to turn.
    const BOOL bPaging = bCycle != (m_bCycle != 0)
        && (m_pCurGroup == NULL
            || static_cast<int>(std::max(m_pCurGroup->calls.size(), m_pCurGroup->puts.size())) > m_nVisibleRows);
    // With 20 visible rows, switching paging counts for a chain whose longer side has 25 series
    // and not for one of 18. Without a chain the switch counts.
    return bView || bPaging;
}

// Takes the settings over and rebuilds the parts they touch. A pane that is not ready just stores
// them and returns TRUE; FALSE means a null argument.
BOOL COptionPaneWnd::ApplySettings(COptionModeData* pCur, COptionModeData* pNew)
{
    if (pCur == NULL || pNew == NULL)
        return FALSE;
    // Both answers are needed before CopyFrom: afterwards pCur equals pNew and no difference is
    // left to find.
    const BOOL bMark = IsReady() && SettingsChangePage(pCur, pNew);
    const BOOL bFont = pNew->GetFontSize() != pCur->GetFontSize() || pNew->GetTextFontFace() != pCur->GetTextFontFace()
        || pNew->GetDigitFontFace() != pCur->GetDigitFontFace();
    // The settings sheet hands back an edited copy of the pane's settings.
    if (pCur != pNew)
        pCur->CopyFrom(pNew);
    if (!IsReady())
        return TRUE;
    // ReadViewSettings overwrites these members, so what is on screen is kept here for the
    // comparisons below.
    const CString strShown = m_strSymbolID;
    const int nShownType = m_nType;
    const int nShownShowType = m_nShowType;
    const BYTE bShownQuote = m_bShowQuote;
    const BYTE bShownTransposed = m_bTransposed;
    ReadViewSettings();
    // The sheet's flags stand as the sheet gives them.
    m_nShowType = nShownShowType;
    ApplyViewFlags(pCur);
    if (m_bShowQuote != bShownQuote || m_nShowType != nShownShowType) {
        BuildQuoteBand();
        InitSplitter();
    }
    // The spread grid is created on the change to type 4 and kept while the type stays 4; for the
    // other types it is taken down.
    if (m_nShowType != nShownShowType && m_nShowType == 4)
        CreateSpreadGrid();
    else if (m_nShowType != 4)
        DestroySpreadGrid();
    ForceSpreadSettings();
    const BOOL bSameChain = m_pCurGroup != NULL && strShown.CompareNoCase(m_strSymbolID) == 0 && nShownType == m_nType;
    if (!bSameChain) {
        // Selections are indexes into the old chain's months and strikes and mean nothing in
        // another chain. Clearing m_bCentred lets the new chain be centred.
        m_bCentred = 0;
        m_nMonthSel = -1;
        m_nStrikeSel = -1;
    }
    if (bFont) {
        ApplyComboFonts();
        UpdateBandFonts();
        SetSpreadRadioFonts();
        SetSpreadColumns();
    }
    // The arbitrage columns are added to a copy, so that m_arrTitleIDs keeps the fields as the
    // settings name them.
    CUIntArray fields;
    fields.Copy(m_arrTitleIDs);
    AddArbitrageColumns(&fields);
    // Widths of fields do not fit series, nor the other way round.
    SetColumnFields(fields, bFont || bShownTransposed != m_bTransposed || !KeptWidthsFit(), FALSE);
    RebuildColumns();
    SyncUnderlyingCombo(pCur);
    ShowSideCombosForType();
    // The chain shown keeps its records: its month is shown again in the
    // strike order the settings give, at the rows it was on.
    if (!bSameChain || !ReselectMonth())
        ReloadChain(TRUE, TRUE, TRUE, FALSE, FALSE);
    SetStripShowType();
    ApplyModeProducts();
    // Stopped first, so that paging switched off ends and a new interval starts afresh. A setting
    // of 0 seconds counts as 1, which gives 1000 ms.
    KillTimer(kPagingTimer);
    if (m_bCycle)
        SetTimer(kPagingTimer, static_cast<UINT>(std::max(m_nCycleSec, 1)) * 1000, NULL);
    if (bMark)
        SetPageModified(2);
    return TRUE;
}
