// The option pane's context menu and its commands: the type and show type,
// the widths, the settings sheet, the font sizes, the symbol list and the
// DDE export.
#include "panes/option/OptionPaneWnd.h"

#include "base/ModalGuard.h"
#include "panes/PaneActivateGuard.h"
#include "frame/MainFrame.h"
#include "panes/PaneSettingsDispatch.h"
#include "panes/SheetLinkExport.h"
#include "platform/kit/XTPCommandBars.h"
#include "outside/muStock/StockKey.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/option/OptionModeData.h"
#include "outside/muSymbol/ListID.h"
#include "quotedata/StockMgr.h"

#include <memory>

namespace {

const UINT kAddToListText = 40031;
const UINT kResetSystemPages = 6122;
// The items the spread view leaves without meaning.
const UINT kTypeMenuPos = 0;
// These are zero-based positions in the loaded popup, so they must move along when the menu
// resource changes.
const UINT kResetWidthsMenuPos = 2;
const UINT kFontMenuPos = 4;

} // namespace

void COptionPaneWnd::SetPageModified(int nLevel)
{
    CPaneWnd::SetPageModified(nLevel);
}

// Must be paired with EndPopup on every path, as both flags stay set until then.
void COptionPaneWnd::BeginPopup()
{
    m_bPagingPaused = TRUE;
    m_bBusy = TRUE;
}

void COptionPaneWnd::EndPopup()
{
    // Held on after the menu, a pane whose tab the menu's command left would
    // never page or redraw again: nothing else lets it go.
    m_bPagingPaused = FALSE;
    m_bBusy = FALSE;
    // The flags are down by now, so a redraw put off while the menu was open can go through.
    if (m_bRedrawPending)
        RedrawAll();
}

// Tries the spots from the most specific to the pane's own menu: quote line, row button, series
// header. The point arrives in screen coordinates; the quote lines and row buttons are tested in
// client ones, the table headers with the screen point.
void COptionPaneWnd::OnContextMenu(CWnd*, CPoint point)
{
    if (m_tblCall.IsResizing() || m_tblPut.IsResizing())
        return;
    CPoint ptClient = point;
    ScreenToClient(&ptClient);
    CPaneActivateGuard active(this);
    CMainFrame* pMain = GetMainFrameOf(this);
    // Over a quote line: the symbol menu of its spot or futures.
    const BOOL bSpot = m_rcSpotLine.PtInRect(ptClient);
    // Without a main window there is nobody to make the symbol menu, so a click on a quote line
    // falls through to the tests below.
    if ((bSpot || m_rcFuturesLine.PtInRect(ptClient)) && pMain != NULL) {
        CStockKey* pKey = m_poolUnderlying.GetPoolStockKey(bSpot ? m_strRefSymbolID : m_strFuturesID);
        // The menu is owned here and must live until TrackPopupMenu is through with it.
        std::unique_ptr<CMenu> pMenu(pKey != NULL ? pMain->CreateSymbolPopupMenu(pKey) : NULL);
        if (pMenu == NULL)
            return;
        CString strAdd;
        strAdd.LoadString(kAddToListText);
        pMenu->AppendMenu(MF_STRING, OPTION_ADD_TO_LIST_ID, strAdd);
        SelectStock(pKey, NULL, 0, CString());
        // Noted before the menu opens, because OnAddToSymbolList reads both values to learn which
        // line was meant.
        m_nMenuItemID = OPTION_MENU_QUOTE_LINE;
        m_nMenuQuoteLine = bSpot ? 1 : 2;
        const CRect& rcLine = bSpot ? m_rcSpotLine : m_rcFuturesLine;
        CPoint ptMenu(rcLine.left, rcLine.bottom);
        ClientToScreen(&ptMenu);
        BeginPopup();
        CustomizeContextMenu(pMenu.get());
        CXTPCommandBars::TrackPopupMenu(pMenu.get(), TPM_RIGHTBUTTON, ptMenu.x, ptMenu.y, pMain);
        EndPopup();
        return;
    }
    // Over a row button: that row's symbol menu.
    HITRECT hit;
    if (HitTestHitRecords(ptClient.x, ptClient.y, &hit)) {
        SendMessage(WM_OPTION_ROW_MENU, static_cast<WPARAM>(hit.nID), MAKELPARAM(ptClient.x, ptClient.y));
        return;
    }
    // Transposed, over a series' header: that series' symbol menu.
    int nCol = -1;
    int nCtrlID = -1;
    if (m_bTransposed
        && (m_tblCall.HitTestHeaderColumn(point, &nCol, &nCtrlID) || m_tblPut.HitTestHeaderColumn(point, &nCol, &nCtrlID))) {
        // Show types 2 and 3 fix the side whichever table was hit; otherwise the table decides.
        // With show type 3, column 4 of the call table still asks for OPTION_ROW_PUT_FIRST_ID + 4.
        const BOOL bCall = m_nShowType == 2 || (m_nShowType != 3 && nCtrlID == COptionQuoteTableWnd::kCallTableID);
        SendMessage(WM_OPTION_ROW_MENU, static_cast<WPARAM>((bCall ? OPTION_ROW_CALL_FIRST_ID : OPTION_ROW_PUT_FIRST_ID) + nCol),
            MAKELPARAM(ptClient.x, ptClient.y));
        return;
    }
    CMenu menu;
    // pPopup belongs to the loaded menu, which therefore has to outlive the tracking below.
    CMenu* pPopup = menu.LoadMenu(OPTION_PANE_MENU) ? menu.GetSubMenu(0) : NULL;
    if (pPopup == NULL)
        return;
    const UINT nState = m_nShowType == 4 ? MF_DISABLED : MF_ENABLED;
    // Enabling goes by position, so it is done before the popup is filtered and added to.
    pPopup->EnableMenuItem(kTypeMenuPos, MF_BYPOSITION | nState);
    pPopup->EnableMenuItem(kResetWidthsMenuPos, MF_BYPOSITION | nState);
    if (m_nShowType == 4)
        pPopup->EnableMenuItem(kFontMenuPos, MF_BYPOSITION | MF_DISABLED);
    BeginPopup();
    if (CPageViewWnd* pView = GetPageViewOf(this))
        pView->FilterPaneMenu(pPopup);
    AppendOptionsMenuItem(pPopup);
    CustomizeContextMenu(pPopup);
    // Outside a main window the pane takes its menu's commands itself.
    CXTPCommandBars::TrackPopupMenu(pPopup, TPM_RIGHTBUTTON, point.x, point.y, pMain != NULL ? pMain : static_cast<CWnd*>(this));
    EndPopup();
}

// The sheet edits a copy, so the pane's settings are touched only through ApplySettings, and only
// once EditModeSettings has succeeded.
void COptionPaneWnd::OnPaneSettings()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || IsPageLocked())
        return;
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(this))
        return;
    // Paging stands still while the sheet is open; every way out past this point must reach the
    // line that lets it go again.
    m_bPagingPaused = TRUE;
    {
        COptionModeData copy;
        copy.CopyFrom(pData);
        if (CPaneSettingsDispatch::EditModeSettings(COptionModeData::MODE, this, copy) && ApplySettings(pData, &copy)) {
            SyncUnderlyingCombo(pData);
            ResetSideCombo();
            for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
                pTable->ScrollToColumn(0);
            RecalcLayout();
        }
        RedrawAll();
    }
    m_bPagingPaused = FALSE;
}

// Every ID other than OPTION_TYPE_BY_MONTH_ID means type 2. Picking the current type does nothing,
// so the selection is kept.
void COptionPaneWnd::OnSelectType(UINT nID)
{
    const int nType = nID == OPTION_TYPE_BY_MONTH_ID ? 1 : 2;
    if (nType == m_nType)
        return;
    m_nType = nType;
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    pData->SetType(nType);
    // Leaving the series across, the columns are the fields again.
    if (SetTransposedLayout(IsTransposedType(nType, pData->GetFieldType())))
        RebuildColumns();
    // Comes after the layout change, so the selection is applied to columns that already suit the
    // new type.
    ApplyTypeChange();
    SetPageModified(2);
}

// The selector's entries depend on the type, so the combo is refilled before a selection is
// applied from it, and its tip changes along.
void COptionPaneWnd::ApplyTypeChange()
{
    m_bCentred = 0;
    FillSelectorCombo();
    ApplySelection(TRUE);
    RedrawAll();
    if (m_tips.GetSafeHwnd() != NULL)
        m_tips.UpdateTipText(m_nType == 1 ? OPTION_STRIKE_TEXT : OPTION_MONTH_TEXT, &m_cboMonth);
}

void COptionPaneWnd::OnUpdateSelectType(CCmdUI* pCmdUI)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    pCmdUI->Enable(TRUE);
    // The mark comes from the stored settings, not from m_nType.
    pCmdUI->SetCheck(pData->GetType() == (pCmdUI->m_nID == OPTION_TYPE_BY_MONTH_ID ? 1 : 2));
}

void COptionPaneWnd::OnSelectShowType(UINT nID)
{
    // The four command IDs follow one another: OPTION_SHOW_BOTH_ID gives 1, the ID three above it
    // 4. Anything outside 1 to 4 is turned away.
    const int nShowType = static_cast<int>(nID - OPTION_SHOW_BOTH_ID) + 1;
    if (nShowType == m_nShowType || nShowType < 1 || nShowType > 4)
        return;
    m_nShowType = nShowType;
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    pData->SetShowType(nShowType);
    RebuildView();
    SetStripShowType();
    ResetDefaultProducts();
    RedrawAll();
}

// Flips the quote display. Show type 4 has no use for it, and OnUpdateShowQuote greys the item
// under the same condition.
void COptionPaneWnd::OnShowQuote()
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || m_nShowType == 4)
        return;
    m_bShowQuote = m_bShowQuote ? 0 : 1;
    pData->SetShowQuote(m_bShowQuote);
    SetPageModified(2);
    RebuildView();
    SetStripShowType();
    ApplyModeProducts();
    RedrawAll();
}

void COptionPaneWnd::OnUpdateShowQuote(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetOptionModeData() != NULL && m_nShowType != 4);
    pCmdUI->SetCheck(m_bShowQuote != 0);
}

void COptionPaneWnd::OnUpdateSelectShowType(CCmdUI* pCmdUI)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL)
        return;
    pCmdUI->Enable(TRUE);
    // The same mapping from ID to show type as in OnSelectShowType; the two must change together.
    pCmdUI->SetCheck(pData->GetShowType() == static_cast<int>(pCmdUI->m_nID - OPTION_SHOW_BOTH_ID) + 1);
}

// Going back to measured widths also replaces the kept ones, since the rebuild ends by saving what
// the tables hold.
void COptionPaneWnd::OnResetColumnWidths()
{
    SetUseDefaultWidths(TRUE);
    // In the spread view only the spread grid is refitted. The flag stays set, so the tables
    // measure afresh at their next build.
    if (m_nShowType == 4) {
        FitSpreadColumns();
        return;
    }
    RebuildColumns();
    RedrawGrids();
}

// Works on whatever the last menu noted in m_nMenuItemID: a quote line, or a row as 100 plus its
// offset for calls and 200 plus it for puts. A negative value means no menu item is pending.
void COptionPaneWnd::OnAddToSymbolList()
{
    COptionModeData* pData = GetOptionModeData();
    if (m_pCurGroup == NULL || m_nMenuItemID < 0 || pData == NULL || g_pStockMgr == NULL)
        return;
    CString strSymbol;
    if (m_nMenuItemID == OPTION_MENU_QUOTE_LINE) {
        if (m_nMenuQuoteLine == 1) {
            if (CStockKey* pKey = m_poolUnderlying.GetPoolStockKey(m_strRefSymbolID))
                pKey->GetID(strSymbol, 0);
        } else if (m_nMenuQuoteLine == 2) {
            strSymbol = m_strFuturesID;
        }
    } else {
        const BOOL bCall = m_nMenuItemID < 200;
        const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
        // The offset counts from the top row, so with nTopRow 12 item 203 is put number 15. A
        // negative top row counts as 0.
        const size_t nAt = static_cast<size_t>(std::max(m_pCurGroup->nTopRow, 0) + m_nMenuItemID - (bCall ? 100 : 200));
        // The list may be shorter than the rows on screen; past its end, or on a placeholder, the
        // symbol stays empty.
        if (nAt < list.size() && !list[nAt]->IsPlaceholder())
            strSymbol = list[nAt]->szSymbol;
    }
    CListID* pList = pData->GetListID(1);
    const CString strList = pList != NULL ? pList->GetID() : CString();
    CModalGuard guard;
    CMUSymbolListMgr* pLists = g_pStockMgr->GetSymbolListMgr();
    if (pLists != NULL && CModalGuard::CanShowModal(this))
        pLists->DoSymbolAddUI(pLists, g_pStockMgr->GetSymbolTableMgr(), GetSafeHwnd(), strSymbol, strList);
    // Used up, so that a later command cannot act on the same row again.
    m_nMenuItemID = -1;
}

void COptionPaneWnd::OnPageCommand()
{
    // Posted, not sent, so this handler has returned before the main window acts on the command.
    if (CMainFrame* pMain = GetMainFrameOf(this))
        pMain->PostMessage(WM_COMMAND, kResetSystemPages);
}

void COptionPaneWnd::OnFontSize(UINT nID)
{
    COptionModeData* pData = GetOptionModeData();
    if (pData == NULL || !IsReady())
        return;
    const BOOL bChanged = nID == OPTION_FONT_LARGER_ID ? pData->EnlargeFont()
        : nID == OPTION_FONT_DEFAULT_ID                ? pData->ResetFontSize()
                                                       : pData->ShrinkFont();
    // With the size unchanged, widths set by hand are left alone.
    if (!bChanged)
        return;
    // Widths kept for the old font size no longer suit the text, so the rebuild below has to
    // measure.
    SetUseDefaultWidths(TRUE);
    SetPageModified(2);
    ApplyComboFonts();
    UpdateBandFonts();
    SetSpreadRadioFonts();
    {
        CClientDC dc(this);
        // Taken again before the columns are rebuilt, as the old character width belongs to the
        // old font.
        m_nCharWidth = MeasureCharWidth(&dc);
    }
    RebuildColumns();
    SetSpreadColumns();
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RedrawAll();
}

// Lists the fields as numbers, each followed by a comma, the last one too: title fields 5 and 9
// give "1,2,5,9,". Arbitrage fields are not in m_arrTitleIDs and so are not exported.
CString COptionPaneWnd::GetExportFieldsText() const
{
    CString str = "1,2,";
    for (INT_PTR i = 0; i < m_arrTitleIDs.GetSize(); ++i) {
        CString strField;
        strField.Format("%u,", m_arrTitleIDs[i]);
        str += strField;
    }
    return str;
}

// Lists the group's symbols, calls before puts, each with a comma after it. Show type 2 leaves out
// the puts and 3 the calls; placeholders and series without a symbol are skipped. No group gives
// an empty text.
CString COptionPaneWnd::GetChainSymbolsText() const
{
    CString str;
    if (m_pCurGroup == NULL)
        return str;
    for (BOOL bCall : {TRUE, FALSE}) {
        if ((bCall && m_nShowType == 3) || (!bCall && m_nShowType == 2))
            continue;
        for (const SERIESREC* pSeries : bCall ? m_pCurGroup->calls : m_pCurGroup->puts) {
            if (!pSeries->IsPlaceholder() && pSeries->szSymbol[0] != '\0')
                str += CString(pSeries->szSymbol) + ",";
        }
    }
    return str;
}

void COptionPaneWnd::OnDdeExport(UINT nID)
{
    if (GetOptionModeData() == NULL)
        return;
    CString strSymbols;
    // All of the chain's symbols for the one command, just the active symbol for any other; the
    // fields are the same in both cases.
    if (nID == OPTION_EXPORT_ALL_ID)
        strSymbols = GetChainSymbolsText();
    else
        GetActiveSymbolID(&strSymbols);
    ExportSheetLinks(this, strSymbols, GetExportFieldsText());
}
