/*
 * Runs the report grid: builds columns from a description table, ticks check-box cells, replaces
 * records, fits column widths to their content, paints, and hands mouse and picker events to the
 * cells and the spin button. A fit goes from AdjustColumnWidths through FitColumns and FitOnce to
 * MeasureColumns, and CalcItemWidth then measures on the DC shared through m_pMeasureDC. Changes
 * to records or columns need a Populate to reach the rows: CheckAllItems and ClearReport call it
 * themselves, while InitReportColumns and SetRecordAt leave it to the caller.
 */
#include "trade/viewbase/MutReportCtrl.h"

#include "base/ColorSet.h"
#include "outside/muTrade/MutPicker.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "outside/muTrade/OrderUtil.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutInplaceEdit.h"
#include "trade/viewbase/MutInplaceList.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutRepPaintMgr.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportRow.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

IMPLEMENT_DYNCREATE(CMutReportCtrl, CXTPReportControl)

BEGIN_MESSAGE_MAP(CMutReportCtrl, CXTPReportControl)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONDOWN()
ON_MESSAGE(MUT_WM_PICKER, OnPickerValue)
END_MESSAGE_MAP()

CMutReportCtrl::CMutReportCtrl()
{
    // These take the place of the kit's own edit, list and header. The header works on the grid's
    // column collection, so it is given that pointer here.
    SetInplaceEdit(new CMutInplaceEdit);
    SetInplaceList(new CMutInplaceList);
    SetReportHeader(new CCustomReportHeader(this, GetColumns()));
}

CMutReportCtrl::~CMutReportCtrl()
{
    // The spin button is a member and outlives this body, so its window is destroyed here while
    // both objects are still whole.
    if (m_wndSpin.GetSafeHwnd() != NULL)
        m_wndSpin.DestroyWindow();
}

BOOL CMutReportCtrl::CreateReport(CWnd* pParent, UINT nID, const RECT& rc, UINT nBitmapID, DWORD dwStyle)
{
    if (!Create(dwStyle, rc, pParent, nID))
        return FALSE;
    // The look is shared between grids, so a colour set on this paint manager shows in the others
    // too. The getter adds a reference on each call, which goes to the control with the pointer.
    SetPaintManager(GetSharedPaintManager());
    AllowEdit(TRUE);
    SetMultipleSelection(FALSE);
    SetImageManager(GetSharedImageManager(nBitmapID == 76));
    return TRUE;
}

CXTPReportRow* CMutReportCtrl::CreateRow()
{
    return new CMutReportRow;
}

void CMutReportCtrl::ClearReport()
{
    // FALSE holds back the update, so the grid is rebuilt once, by the Populate below, after
    // records and columns are both gone.
    ResetContent(FALSE);
    GetColumns()->Clear();
    Populate();
}

BOOL InitReportColumns(CXTPReportControl* pReport, const COLUMNDESC* pDesc, int nCount)
{
    if (pReport == NULL || pDesc == NULL || pReport->GetSafeHwnd() == NULL)
        return FALSE;
    // The old content goes before the table is checked, so a bad entry further on does not bring
    // the former columns back.
    pReport->ResetContent(FALSE);
    pReport->GetColumns()->Clear();
    for (int i = 0; i < nCount; ++i) {
        const COLUMNDESC& desc = pDesc[i];
        if (desc.pColumnClass == NULL)
            return FALSE;
        CObject* pObject = desc.pColumnClass->CreateObject();
        auto* pColumn = dynamic_cast<CMutReportCol*>(pObject);
        // An object of another class is freed here because nothing else holds it yet; once
        // AddColumn has run, the column belongs to the grid.
        if (pColumn == NULL) {
            delete pObject;
            return FALSE;
        }
        // The call is virtual, so a subclass may override what the table says, such as bEditable
        // or bResizable. Auto-sizing is off, which leaves the table's width in force until a fit.
        pColumn->InitColumn(desc.nItemIndex, CStrUtil::LoadResourceString(desc.nCaptionID), desc.nWidth, FALSE,
            desc.nIconID, desc.bSortable, desc.nAlignment, desc.bEditable, desc.bVisible, desc.bResizable);
        pReport->AddColumn(pColumn);
    }
    return TRUE;
}

void CMutReportCtrl::SetItemCheck(CXTPReportRecord* pRecord, int nColumn, BOOL bCheck)
{
    CXTPReportRecordItem* pItem = pRecord != NULL ? pRecord->GetItem(nColumn) : NULL;
    if (pItem != NULL && pItem->IsEditable())
        pItem->SetChecked(bCheck);
}

BOOL CMutReportCtrl::ToggleItemCheck(CXTPReportRecord* pRecord, int nColumn)
{
    CXTPReportRecordItem* pItem = pRecord != NULL ? pRecord->GetItem(nColumn) : NULL;
    if (pItem == NULL)
        return FALSE;
    // A read-only cell keeps its state, yet the result is still TRUE: it says that the cell
    // exists, not that it changed.
    if (pItem->IsEditable())
        pItem->SetChecked(!pItem->IsChecked());
    return TRUE;
}

CXTPReportRecord* CMutReportCtrl::FindFirstChecked(int nColumn) const
{
    CXTPReportRecords* pRecords = GetRecords();
    // Goes by record order, not by the sorted order on screen, and hidden records count as well.
    for (int i = 0; pRecords != NULL && i < pRecords->GetCount(); ++i) {
        CXTPReportRecordItem* pItem = pRecords->GetAt(i)->GetItem(nColumn);
        if (pItem != NULL && pItem->IsChecked())
            return pRecords->GetAt(i);
    }
    return NULL;
}

BOOL CMutReportCtrl::CheckAllItems(BOOL bCheck, int nColumn)
{
    CXTPReportRecords* pRecords = GetRecords();
    if (pRecords == NULL || pRecords->GetCount() == 0)
        return FALSE;
    BOOL bChanged = FALSE;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pRecord = pRecords->GetAt(i);
        CXTPReportRecordItem* pItem = pRecord->GetItem(nColumn);
        // The two negations bring both sides to 0 or 1, so any nonzero BOOL counts as checked.
        // Hidden, read-only and already matching cells are skipped and do not cause a Populate.
        if (!pRecord->IsVisible() || pItem == NULL || !pItem->IsEditable() || !pItem->IsChecked() == !bCheck)
            continue;
        pItem->SetChecked(bCheck);
        bChanged = TRUE;
    }
    if (bChanged)
        Populate();
    // TRUE means that there were records to look at, even if none of them changed.
    return TRUE;
}

BOOL CMutReportCtrl::SetRecordAt(CXTPReportRecord* pRecord, BOOL bInsert, int nIndex)
{
    CXTPReportRecords* pRecords = GetRecords();
    if (pRecord == NULL || pRecords == NULL)
        return FALSE;
    // When inserting, -1 appends and any other index goes to the kit unchecked; the range test
    // further down covers replacing only. Where FALSE is returned, pRecord has not been stored and
    // stays with the caller.
    if (bInsert) {
        if (nIndex == -1)
            pRecords->Add(pRecord);
        else
            pRecords->InsertAt(nIndex, pRecord);
        return TRUE;
    }
    if (nIndex < 0 || nIndex >= pRecords->GetCount())
        return FALSE;
    auto* pOld = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(nIndex));
    if (pOld == NULL)
        return FALSE;
    // The children let go of their orders before they are removed; the orders themselves are not
    // deleted here, unlike the parent's.
    if (pOld->HasChildren()) {
        CXTPReportRecords* pChildren = pOld->GetChilds();
        for (int i = 0; i < pChildren->GetCount(); ++i)
            if (auto* pChild = dynamic_cast<CStockTradeRec*>(pChildren->GetAt(i)))
                pChild->SetOrder(NULL);
        pChildren->RemoveAll();
    }
    // The order is deleted first and the pointer cleared at once, so the old record holds no
    // dangling pointer when RemoveAt drops it. Deleting NULL does nothing, so a record without an
    // order passes too.
    delete pOld->GetOrder();
    pOld->SetOrder(NULL);
    pRecords->RemoveAt(nIndex);
    pRecords->InsertAt(nIndex, pRecord);
    return TRUE;
}

void CMutReportCtrl::FocusRecordRow(CXTPReportRecord* pRecord)
{
    if (pRecord == NULL || GetRows()->GetCount() == 0)
        return;
    // A record without a row at the moment, for example under a collapsed parent, leaves the focus
    // where it is.
    for (int i = 0; i < GetRows()->GetCount(); ++i) {
        CXTPReportRow* pRow = GetRows()->GetAt(i);
        if (pRow != NULL && pRow->GetRecord() == pRecord)
            SetFocusedRow(pRow, FALSE, TRUE, FALSE);
    }
}

BOOL CMutReportCtrl::ApplyColorSet(CColorSet* pColorSet)
{
    if (pColorSet == NULL)
        return FALSE;
    // Only stored: OnDraw uses the colour when m_bCustomBackground is set, and no repaint is asked
    // for here.
    m_clrCustomBackground = pColorSet->GetColor(20);
    return TRUE;
}

std::vector<int> CMutReportCtrl::MeasureColumns(
    const std::vector<CXTPReportColumn*>& columns, BOOL bVirtual, int& nResizable)
{
    nResizable = 0;
    CXTPReportRecords* pRecords = GetRecords();
    if (pRecords == NULL || pRecords->GetCount() == 0)
        return {};
    // In virtual mode the cell texts come from the first record, asked for each row in turn, so it
    // has to be a CStockTradeRec. The empty result makes FitOnce leave the widths alone.
    auto* pFirst = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(0));
    if (bVirtual && pFirst == NULL)
        return {};
    CClientDC dc(this);
    CFont* pOldFont = dc.SelectObject(GetPaintManager()->GetHeaderFont());
    // CalcItemWidth picks this DC up instead of making one for each cell. The pointer must be
    // cleared before dc goes out of scope, as it is after the loops.
    m_pMeasureDC = &dc;
    std::vector<int> widths;
    int nTop = GetTopRowIndex();
    int nPage = std::max(GetPageRowCount(), 1);
    for (CXTPReportColumn* pColumn : columns) {
        // A column starts from what its header needs: caption, icon plus 2 pixels, and 27 for a
        // sort triangle. The cells can only raise this.
        int w = pColumn->GetCaptionWidth(&dc);
        if (pColumn->GetIconID() != -1)
            w += GetPaintManager()->DrawBitmap(NULL, this, CRect(), pColumn->GetIconID()).cx + 2;
        if (pColumn->HasSortTriangle())
            w += 27;
        widths.push_back(w);
    }
    // Record by record, each record's cells read while it is at hand.
    if (!bVirtual) {
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            CXTPReportRecord* pRecord = pRecords->GetAt(i);
            for (size_t c = 0; c < columns.size(); ++c)
                CalcItemWidth(columns[c], pRecord, &widths[c]);
        }
    } else {
        // Only rows near the visible page are measured, one page before it to one after. With top
        // row 40 and 20 rows a page, that is rows 20 to 79.
        int nFrom = std::max(0, nTop - nPage);
        int nTo = std::min(pRecords->GetCount(), nTop + 2 * nPage);
        for (int i = nFrom; i < nTo; ++i) {
            CXTPReportRow* pRow = GetRows()->GetAt(i);
            for (size_t c = 0; c < columns.size(); ++c) {
                CString text = pFirst->GetColumnTextFor(GetParent(), pRow, columns[c]->GetItemIndex());
                if (!text.IsEmpty())
                    widths[c] = std::max(widths[c], static_cast<int>(dc.GetTextExtent(text).cx));
            }
        }
    }
    for (size_t c = 0; c < columns.size(); ++c) {
        CXTPReportColumn* pColumn = columns[c];
        auto* pMutColumn = dynamic_cast<CMutReportCol*>(pColumn);
        BOOL bResizable = pMutColumn != NULL ? pMutColumn->IsFitResizable() : pColumn->IsResizable();
        // A fixed column, or one where nothing could be measured, counts with at least its present
        // width, so that the sum FitOnce compares with the client area includes it.
        if (!bResizable || widths[c] == 0)
            widths[c] = std::max(widths[c], pColumn->GetWidth());
        if (bResizable) {
            // The 6 pixels are added to resizable columns alone, and nResizable counts the same
            // columns that FitOnce later shares spare width among.
            widths[c] += 6;
            ++nResizable;
        }
    }
    m_pMeasureDC = nullptr;
    dc.SelectObject(pOldFont);
    return widths;
}

void CMutReportCtrl::CalcItemWidth(CXTPReportColumn* pColumn, CXTPReportRecord* pRecord, int* pWidth)
{
    if (pColumn == NULL || pRecord == NULL || pWidth == NULL)
        return;
    CXTPReportRecordItem* pItem = pRecord->GetItem(pColumn);
    if (pItem == NULL)
        return;
    // Outside a fit the cell is measured on a DC of its own.
    std::unique_ptr<CClientDC> pOwnDC;
    CFont* pOldFont = NULL;
    CDC* pDC = m_pMeasureDC;
    if (pDC == NULL) {
        pOwnDC = std::make_unique<CClientDC>(this);
        pOldFont = pOwnDC->SelectObject(GetPaintManager()->GetHeaderFont());
        pDC = pOwnDC.get();
    }
    CString caption = pItem->GetCaption(pColumn);
    // The width is taken from the converted text, not from the raw caption; an empty caption
    // counts as 0.
    CString text = caption.IsEmpty() ? CString() : COrderUtil::ConvertNumber(caption, -1);
    int nText = text.IsEmpty() ? 0 : static_cast<int>(pDC->GetTextExtent(text).cx);
    if (auto* pCombo = dynamic_cast<CMutRecItemCombo*>(pItem)) {
        // A combo cell works out its own need from the text width; 0 means that it has no demand,
        // and *pWidth stays.
        int nWidth = pCombo->CalcWidth(pDC, pColumn, nText, 5);
        if (nWidth != 0)
            *pWidth = std::max(*pWidth, nWidth);
    } else {
        *pWidth = std::max(*pWidth, nText);
    }
    // The old font goes back before the DC is released at the end of the function.
    if (pOwnDC)
        pOwnDC->SelectObject(pOldFont);
}

void CMutReportCtrl::FitOnce(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink, BOOL bSinglePair)
{
    std::vector<CXTPReportColumn*> columns;
    for (int i = 0; i < GetColumns()->GetCount(); ++i)
        if (GetColumns()->GetAt(i)->IsVisible())
            columns.push_back(GetColumns()->GetAt(i));
    if (columns.empty())
        return;
    int nResizable = 0;
    // Virtual measuring needs both the single-pair call and a grid in virtual mode; the list form
    // reads all records.
    std::vector<int> widths = MeasureColumns(columns, bSinglePair && IsVirtualMode(), nResizable);
    if (widths.empty())
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    int nSum = 0;
    for (int w : widths)
        nSum += w;
    int nExtra = rcClient.Width() - nSum;
    // Turns an item index into a position among the visible columns, or -1 for a column that is
    // hidden or absent, whose pair is then skipped.
    auto place = [&](int nItem) {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i]->GetItemIndex() == nItem)
                return static_cast<int>(i);
        return -1;
    };
    if (nExtra <= 0) {
        for (const auto& pair : shrink) {
            int nPlace = place(pair.first);
            if (nPlace < 0)
                continue;
            int w = widths[static_cast<size_t>(nPlace)] + nExtra;
            if (bSinglePair) {
                widths[static_cast<size_t>(nPlace)] = std::max(pair.second, w);
                break;
            }
            widths[static_cast<size_t>(nPlace)] = std::max(pair.second, w);
            // What a column cannot give passes to the next pair. With 50 pixels too many, a column
            // of 100 with minimum 80 stops at 80 and leaves -30 for the next. At 0 or more the
            // shortage is covered and the loop ends.
            nExtra = w - pair.second;
            if (nExtra >= 0)
                break;
        }
    } else if (bSpread && nResizable > 0) {
        // The remainder goes out one pixel at a time from the left, so the shares add up exactly:
        // 17 spare pixels over 5 columns give 4, 4, 3, 3, 3.
        int nShare = nExtra / nResizable;
        int nRest = nExtra - nShare * nResizable;
        for (size_t i = 0; i < columns.size(); ++i) {
            auto* pMutColumn = dynamic_cast<CMutReportCol*>(columns[i]);
            BOOL bResizable = pMutColumn != NULL ? pMutColumn->IsFitResizable() : columns[i]->IsResizable();
            if (!bResizable)
                continue;
            widths[i] += nShare + (nRest > 0 ? 1 : 0);
            if (nRest > 0)
                --nRest;
        }
    }
    BeginUpdate();
    for (size_t i = 0; i < columns.size(); ++i) {
        auto* pMutColumn = dynamic_cast<CMutReportCol*>(columns[i]);
        BOOL bResizable = pMutColumn != NULL ? pMutColumn->IsFitResizable() : columns[i]->IsResizable();
        // Fixed columns keep their width, even where the steps above computed another one for
        // them.
        if (bResizable)
            columns[i]->SetWidth(widths[i]);
    }
    EndUpdate();
}

void CMutReportCtrl::FitColumns(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink, BOOL bSinglePair)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    // Without a client area, as when the window is minimised, a fit would squeeze the columns to
    // their minimums.
    if (rcClient.IsRectEmpty())
        return;
    FitOnce(bSpread, shrink, bSinglePair);
    AdjustLayout();
    // The first pass may have brought or taken the vertical scroll bar.
    if (GetReportHeader() != NULL && GetReportHeader()->GetWidth() != GetReportRectangle().Width()) {
        // One repeat at most, so a scroll bar that comes and goes with the widths cannot keep the
        // fit running.
        FitOnce(bSpread, shrink, bSinglePair);
        AdjustLayout();
    }
}

void CMutReportCtrl::AdjustColumnWidths(BOOL bSpread, const std::vector<std::pair<int, int>>& shrink)
{
    FitColumns(bSpread, shrink, FALSE);
}

void CMutReportCtrl::AdjustColumnWidths(BOOL bSpread, const std::pair<int, int>& shrink)
{
    // The pair becomes a list of one, and TRUE also allows the quicker measuring of a virtual
    // grid.
    FitColumns(bSpread, {shrink}, TRUE);
}

void CMutReportCtrl::OnDraw(CDC* pDC)
{
    CRect rcClient;
    GetClientRect(&rcClient);
    auto* pPaintManager = dynamic_cast<CMutRepPaintMgr*>(GetPaintManager());
    // The background is filled first and the rest painted over it: header, rows, footer, then the
    // drop marker on top.
    if (m_bCustomBackground)
        pDC->FillSolidRect(&rcClient, m_clrCustomBackground);
    else if (pPaintManager != NULL)
        pDC->FillSolidRect(&rcClient, pPaintManager->GetControlBackColor(this));
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(GetReportHeader());
    if (pHeader != NULL) {
        if (IsHeaderVisible())
            pHeader->Draw(pDC, GetHeaderRect(), GetLeftOffset());
        if (IsGroupByVisible())
            pHeader->DrawGroupByControl(pDC, GetGroupByRect());
    }
    CRect rcRows = GetReportRectangle();
    DrawRows(pDC, rcRows);
    if (pHeader != NULL && IsFooterVisible() && GetFooterRect().Height() > 0)
        pHeader->DrawFooter(pDC, GetFooterRect(), GetLeftOffset());
    if (m_nDropPos != -1)
        DrawDropMarker(pDC);
    SetChanged(FALSE);
    // Cells may change the shared manager's colours while they paint; resetting them last keeps
    // those colours out of the next grid's drawing.
    if (pPaintManager != NULL)
        pPaintManager->ResetColors();
}

void CMutReportCtrl::HookRowItems(CXTPReportRow* pRow, UINT nFlags, CPoint point)
{
    CXTPReportRecord* pRecord = pRow != NULL ? pRow->GetRecord() : NULL;
    for (int i = 0; pRecord != NULL && i < pRecord->GetItemCount(); ++i)
        pRecord->GetItem(i)->OnMouseMove(nFlags, point, this);
}

void CMutReportCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The base class goes first because it may move the focus to the clicked row, and the test
    // below compares with the row focused after that. The press reaches the cell under the mouse
    // only.
    CXTPReportControl::OnLButtonDown(nFlags, point);
    CXTPReportRow* pRow = HitTest(point);
    if (pRow == NULL || pRow->GetIndex() != GetFocusedRowIndex())
        return;
    CXTPReportRecordItem* pItem = pRow->HitTest(point);
    if (pItem != NULL)
        pItem->OnMouseMove(MUT_MOUSE_PRESSED, point, this);
}

void CMutReportCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (GetSafeHwnd() == NULL)
        return;
    // Noted before the base class handles the release, since that may change the header's state.
    BOOL bHeader = IsHeaderVisible() && GetHeaderRect().PtInRect(point) && GetReportHeader() != NULL;
    CXTPReportControl::OnLButtonUp(nFlags, point);
    if (bHeader) {
        CXTPReportColumn* pColumn = GetReportHeader()->HitTest(point);
        if (pColumn != NULL) {
            // The parent hears of the header click first and is then notified of the sort order
            // change. SendMessage waits, so the parent has finished its work when the next line
            // runs.
            GetParent()->SendMessage(MUT_WM_HEADERCLICKED, reinterpret_cast<WPARAM>(pColumn), 0);
            SendMessageToParent(NULL, NULL, NULL, static_cast<UINT>(XTP_NM_REPORT_SORTORDERCHANGED), NULL);
        }
    }
    // Read only now, because the base class and the parent may have changed the rows. The release
    // goes to every cell of the row, so a cell pressed earlier learns of it even if the mouse has
    // moved off.
    int nFocused = GetFocusedRowIndex();
    if (nFocused >= 0 && nFocused < GetRows()->GetCount()) {
        HookRowItems(GetRows()->GetAt(nFocused), MUT_MOUSE_RELEASED, point);
        RedrawControl();
    }
}

void CMutReportCtrl::OnRButtonDown(UINT nFlags, CPoint point)
{
    CXTPReportControl::OnRButtonDown(nFlags, point);
    if (IsHeaderVisible() && GetHeaderRect().PtInRect(point) && GetReportHeader() != NULL
        && GetReportHeader()->HitTest(point) == NULL)
        RedrawControl();
}

BOOL CMutReportCtrl::IsPickerShown() const
{
    for (int i = 0; i < GetColumns()->GetCount(); ++i) {
        auto* pColumn = dynamic_cast<CMutReportCol*>(GetColumns()->GetAt(i));
        CMutPicker* pPicker = pColumn != NULL ? pColumn->GetPicker() : NULL;
        // A picker may exist without a window, so the handle is tested before the window is asked
        // whether it is visible.
        if (pPicker != NULL && pPicker->GetSafeHwnd() != NULL && pPicker->IsWindowVisible())
            return TRUE;
    }
    return FALSE;
}

void CMutReportCtrl::ValidateInplaceEdit()
{
    XTP_REPORTRECORDITEM_ARGS args;
    // Does nothing when no cell is being edited, as GetEditArgs then fails.
    if (GetEditArgs(args))
        args.pItem->OnValidateEdit(&args);
}

LRESULT CMutReportCtrl::OnPickerValue(WPARAM wParam, LPARAM lParam)
{
    auto* pEdit = dynamic_cast<CMutInplaceEdit*>(GetInplaceEdit());
    auto focusEdit = [&]() {
        if (IsEditMode() && pEdit != NULL && pEdit->GetSafeHwnd() != NULL) {
            pEdit->SetFocus();
            pEdit->SetSel(0, -1);
        }
    };
    // With wParam 0 no value comes along and only the focus returns to the edit, its text
    // selected. With 1, lParam carries the picker whose result is taken.
    if (wParam == 0) {
        focusEdit();
    } else if (wParam == 1 && lParam != 0 && pEdit != NULL) {
        auto* pPicker = reinterpret_cast<CMutPicker*>(lParam);
        // The flag stays up through both the new value and the focus change, and is lowered only
        // after them.
        pEdit->m_bSettingValue = 1;
        // strtod reads the leading number and gives 0 for text without one.
        m_wndSpin.SetValue(strtod(pPicker->GetPickResult(), NULL), TRUE);
        focusEdit();
        pEdit->m_bSettingValue = 0;
    }
    return 1;
}
