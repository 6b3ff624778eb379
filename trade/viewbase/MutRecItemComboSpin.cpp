/*
 * Draws and edits number cells of a report grid, with spin arrows, a drop-down picker and, in some
 * cells, price-kind options at the right. A click passes through SpinClick into edit mode, where
 * OnBeginEdit lays the grid's shared spin beside the inplace edit. Validation then cleans the
 * text, OnEditChanged parses it into m_dValue and the parent is notified. Option cells place their
 * options with PlaceFromRight for both painting and hit testing, so the two agree. Drawing also
 * records in m_rcInplace the space left for the number, which a later OnBeginEdit relies on.
 */
#include "trade/viewbase/MutRecItemComboSpin.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/MutPicker.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TableNumSpinCtrl.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/CellFrames.h"
#include "trade/viewbase/MutInplaceEdit.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

// CMutRecItemComboSpinVol has no entry here, so MFC's runtime class reports it as
// CMutRecItemComboSpin. CMutRecItemComboSpinButton::Draw needs the entry of
// CMutRecItemComboSpinButton2 for its IsKindOf test.
IMPLEMENT_DYNAMIC(CMutRecItemComboSpin, CMutRecItemCombo)
IMPLEMENT_DYNAMIC(CMutRecItemComboSpinButton, CMutRecItemComboSpin)
IMPLEMENT_DYNAMIC(CMutRecItemComboSpinButton2, CMutRecItemComboSpinButton)
IMPLEMENT_DYNAMIC(CMutRecItemComboSpinRadio, CMutRecItemComboSpin)

namespace {

// The spin arrows' width, and their right edge left of the item's.
const int kSpinLeft = 38;
// The arrows are 38 - 17 = 21 pixels wide: in an item whose right edge is 200 they run from 162 to
// 183, and the last 17 pixels stay for the drop-down button.
const int kSpinRight = 17;
// A whole number of this size is exact in a double, so the == test in ValidateNumberEdit is
// reliable.
const double kMarketPriceMark = 999999999;


}

// Works on the item through its virtual GetCaption and OnEditChanged, so a subclass's own caption
// and range check take part. The order matters: clean the text, swap in the word, store the value,
// then tell the parent.
void ValidateNumberEdit(
    CXTPReportRecordItem* pItem, XTP_REPORTRECORDITEM_ARGS* pItemArgs, BOOL bAllowNegative, BOOL bPrice)
{
    // Arguments that belong to another cell, or a grid that is not editing, leave everything as it
    // is.
    if (pItemArgs == NULL || pItemArgs->pControl == NULL || pItemArgs->pColumn == NULL || pItemArgs->pItem != pItem
        || !pItemArgs->pControl->IsEditMode())
        return;
    CXTPReportInplaceEdit* pEdit = pItemArgs->pControl->GetInplaceEdit();
    if (pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return;
    CXTPReportRecordItemEditOptions* pOptions = pItem->GetEditOptions(pItemArgs->pColumn);
    // A column restricted to its listed choices gets the toolkit's own validation. The qualified
    // call is needed: a virtual one would reach the override that calls this function and recurse.
    if (pOptions != NULL && pOptions->m_bConstraintEdit) {
        pItem->CXTPReportRecordItem::OnValidateEdit(pItemArgs);
        return;
    }
    // Read before the text is rewritten below. An edit the user touched is reported even when its
    // text ends up equal to the caption; OnEditChanged is then not called.
    BOOL bChanged = pEdit->GetModify();
    CString text;
    pEdit->GetWindowText(text);
    // Runs from the end so that a deletion does not shift the characters still to be checked.
    // "-1-2" becomes "-12" when negatives are allowed and "12" when not. Other characters are not
    // filtered here.
    for (int i = text.GetLength() - 1; i >= 0; --i) {
        if (text[i] != '-' || (i == 0 && bAllowNegative))
            continue;
        text.Delete(i);
        pEdit->SetWindowText(text);
        pEdit->SetSel(text.GetLength(), text.GetLength());
    }
    // The word is the same string that OptionCaption shows for option 4.
    if (bPrice && !text.IsEmpty() && strtod(text, NULL) == kMarketPriceMark) {
        text = CStrUtil::LoadResourceString(37229);
        pEdit->SetWindowText(text);
    }
    // The comparison is with the shown caption, not with m_dValue, so digits typed over an
    // option's name count as a change.
    if (text != pItem->GetCaption(pItemArgs->pColumn)) {
        pItem->OnEditChanged(pItemArgs, text);
        bChanged = TRUE;
    }
    // Sent after OnEditChanged so that the parent's handler reads the new number from the cell;
    // the redraw follows so that it shows whatever the handler changed.
    if (bChanged) {
        pItemArgs->pControl->SendMessageToParent(
            pItemArgs->pRow, pItem, pItemArgs->pColumn, static_cast<UINT>(XTP_NM_REPORT_VALUECHANGED), NULL);
        pItemArgs->pControl->RedrawControl();
    }
}

// "%f" writes six decimals, which FormatNumber cuts back. A replacement format must also take a
// double.
CMutRecItemComboSpin::CMutRecItemComboSpin(double dValue, int nValueKind)
    : CMutRecItemCombo(0), m_dValue(dValue), m_nValueKind(nValueKind)
{
    SetFormatString("%f");
    SetResetOnPress(TRUE);
}

// With the default format 12.5 becomes "12.500000" and is then trimmed to "12.5".
CString CMutRecItemComboSpin::FormatNumber() const
{
    CString text;
    text.Format(m_strFormatString, m_dValue);
    return TrimNumberText(text);
}

// A cell that is not combo-editable shows nothing, although m_dValue still holds its number and
// Compare still uses it.
CString CMutRecItemComboSpin::GetCaption(CXTPReportColumn*)
{
    return m_bComboEditable ? FormatNumber() : CString();
}

// Total rows are settled first, and only an undecided pair is compared by number. An item of
// another class counts as 0. Option cells sort by m_dValue too, even while their caption names a
// price kind.
int CMutRecItemComboSpin::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    BOOL bDecided = FALSE;
    int nResult = CompareWithTotalRow(pColumn, pItem, bDecided);
    if (bDecided)
        return nResult;
    auto* pSpin = dynamic_cast<CMutRecItemComboSpin*>(pItem);
    double dOther = pSpin != NULL ? pSpin->m_dValue : 0;
    return m_dValue > dOther ? 1 : m_dValue < dOther ? -1 : 0;
}

// Must use the same rectangle as OnBeginEdit, so that the real spin window covers the painted
// arrows exactly. The lower arrow takes the odd pixel: an item 19 high gives 17 for both, 8 above
// and 9 below.
void CMutRecItemComboSpin::DrawSpinArrows(CDC* pDC, const CRect& rcItem)
{
    CRect rcSpin(rcItem.right - kSpinLeft, rcItem.top, rcItem.right - kSpinRight, rcItem.bottom - 2);
    CRect rcUp(rcSpin.left, rcSpin.top, rcSpin.right, rcSpin.top + rcSpin.Height() / 2);
    CRect rcDown(rcSpin.left, rcUp.bottom, rcSpin.right, rcSpin.bottom);
    DrawCellArrowButton(pDC, rcUp, TRUE, IsSpinActive());
    DrawCellArrowButton(pDC, rcDown, FALSE, IsSpinActive());
}

// The caption goes first and the buttons over it. Option cells reach this through DrawSpinLeftOf
// with rcItem already narrowed, so the positions here count from the right edge of the number
// part.
int CMutRecItemComboSpin::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CCellClip clip(pDrawArgs->pDC, pDrawArgs->rcItem);
    int nWidth = DrawCellCaption(this, pDrawArgs, IsCellEditable(pDrawArgs->pColumn));
    DrawDropButton(pDrawArgs->pDC, pDrawArgs->rcItem);
    DrawSpinArrows(pDrawArgs->pDC, pDrawArgs->rcItem);
    return nWidth;
}

// Narrows the caption to end one pixel before the arrows: a right edge of 200 becomes 161, and the
// arrows start at 162. The rectangle must be put back because Draw places the buttons from the
// same arguments afterwards.
void CMutRecItemComboSpin::OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CRect rcWhole = pDrawArgs->rcItem;
    pDrawArgs->rcItem.right -= kSpinLeft + 1;
    CMutBaseRecItem::OnDrawCaption(pDrawArgs, pMetrics);
    pDrawArgs->rcItem = rcWhole;
}

BOOL CMutRecItemComboSpin::SpinClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    // A pending request to open the list is dropped when the column or the cell cannot be edited.
    // Without a column, only the cell's own setting counts.
    if (m_bOpenList && ((pClickArgs->pColumn != NULL && !pClickArgs->pColumn->IsEditable()) || !IsEditable())) {
        m_bOpenList = FALSE;
        pClickArgs->pControl->RedrawControl();
    }
    // Calls CMutBaseRecItem directly and so passes over any click handling of CMutRecItemCombo.
    BOOL bResult = CMutBaseRecItem::OnClick(pClickArgs);
    CXTPReportInplaceEdit* pEdit = pClickArgs->pControl->GetInplaceEdit();
    // Checked after the base click, since that click may or may not have started an edit.
    // Selecting all the text lets the first key typed replace the old number.
    if (pClickArgs->pControl->IsEditMode() && pEdit != NULL && pEdit->GetSafeHwnd() != NULL) {
        pEdit->SetFocus();
        pEdit->SetSel(0, -1);
    }
    return bResult;
}

// A cell that is not combo-editable answers TRUE without reaching SpinClick, so this click starts
// no edit.
BOOL CMutRecItemComboSpin::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || !m_bComboEditable)
        return TRUE;
    return SpinClick(pClickArgs);
}

// The grid's one spin serves many cells, so provider, owner, kind, range and step are all set
// again for each edit. OnBeginEdit calls this virtually and ignores the result; pRow may be NULL.
BOOL CMutRecItemComboSpin::SetupSpin(CTableNumSpinCtrl* pSpin, CStockTradeRec* pRow)
{
    if (pSpin == NULL || pSpin->GetSafeHwnd() == NULL)
        return FALSE;
    pSpin->SetTableProvider(pRow);
    pSpin->SetUserData(this);
    pSpin->SetSpinKind(m_nValueKind);
    pSpin->SetValueRange(-32767, 32767);
    pSpin->SetStep(1);
    return TRUE;
}

// Opens the edit through the base class, then fits edit and spin into the cell. GetSpin() must
// return an object even while its window does not exist, because the window is created here on
// first use.
void CMutRecItemComboSpin::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    auto* pGrid = pItemArgs != NULL ? dynamic_cast<CMutReportCtrl*>(pItemArgs->pControl) : NULL;
    if (pGrid == NULL || !m_bComboEditable)
        return;
    CTableNumSpinCtrl* pSpin = pGrid->GetSpin();
    pSpin->SetCanZero(m_bCanZero);
    // Created empty and without WS_VISIBLE, so nothing shows until it is placed below. Later edits
    // in the same grid reuse the window.
    if (pSpin->GetSafeHwnd() == NULL)
        pSpin->Create(WS_CHILD | UDS_ARROWKEYS | UDS_NOTHOUSANDS, CRect(0, 0, 0, 0), pGrid, 0);
    CMutRecItemCombo::OnBeginEdit(pItemArgs);
    // The base class may have declined to open an edit, so the state is checked again before
    // anything is placed.
    CXTPReportInplaceEdit* pEdit = pGrid->GetInplaceEdit();
    if (!pGrid->IsEditMode() || pEdit == NULL || pEdit->GetSafeHwnd() == NULL)
        return;
    if (auto* pNumberEdit = dynamic_cast<CMutInplaceEdit*>(pEdit))
        pNumberEdit->m_nMaxDecimals = -1;
    if (m_nTextLimit > 0)
        pEdit->SetLimitText(static_cast<UINT>(m_nTextLimit));
    // An option cell has recorded the space left of its options while drawing; using the whole
    // item there would lay the edit and the spin over the options. An empty rectangle means the
    // item's own is used.
    CRect rcItem = m_rcInplace.IsRectEmpty() ? pItemArgs->rcItem : m_rcInplace;
    CRect rcSpin(rcItem.right - kSpinLeft, rcItem.top, rcItem.right - kSpinRight, rcItem.bottom - 2);
    pSpin->SetBuddy(pEdit);
    // The spin is placed even when inactive but stays hidden.
    pSpin->SetWindowPos(NULL, rcSpin.left, rcSpin.top, rcSpin.Width(), rcSpin.Height(),
        SWP_NOZORDER | SWP_NOACTIVATE | (IsSpinActive() ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    // The edit starts 2 pixels inside the cell and ends 2 before the spin: for a cell from 100 to
    // 200 it runs from 102 to 160, a width of 58.
    pEdit->SetWindowPos(NULL, rcItem.left + 2, rcItem.top + 1, rcSpin.left - 2 - (rcItem.left + 2),
        rcItem.Height() - 3, SWP_NOZORDER | SWP_NOACTIVATE);
    // Has to come before SetPos, so that the position meets this cell's range and not that of the
    // cell edited before.
    SetupSpin(pSpin, dynamic_cast<CStockTradeRec*>(GetRecord()));
    // The position takes only the whole part of the number: 12.75 sets 12.
    pSpin->SetPos(static_cast<short>(static_cast<int>(m_dValue) & 0xFFFF));
    pEdit->SetFocus();
    pEdit->SetSel(0, -1);
}

// Lets the base class finish the edit, applied or not, then clears away the helpers that the
// grid's cells share.
void CMutRecItemComboSpin::OnCancelEdit(CXTPReportControl* pControl, BOOL bApply)
{
    CMutRecItemCombo::OnCancelEdit(pControl, bApply);
    auto* pGrid = dynamic_cast<CMutReportCtrl*>(pControl);
    if (pGrid == NULL)
        return;
    // Goes through all columns, not just this cell's, so no column's picker stays open.
    for (int i = 0; i < pGrid->GetColumns()->GetCount(); ++i) {
        auto* pColumn = dynamic_cast<CMutReportCol*>(pGrid->GetColumns()->GetAt(i));
        if (pColumn != NULL && pColumn->GetPicker() != NULL)
            pColumn->GetPicker()->HidePicker();
    }
    CTableNumSpinCtrl* pSpin = pGrid->GetSpin();
    if (pSpin->GetSafeHwnd() != NULL) {
        // The spin outlives this edit, so it must let go of the edit window before it is hidden
        // and reused.
        pSpin->SetBuddy(NULL);
        pSpin->ShowWindow(SW_HIDE);
    }
}

void CMutRecItemComboSpin::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    // Only the price kind swaps the mark for the market word; in a volume cell 999999999 stays a
    // number.
    ValidateNumberEdit(this, pItemArgs, m_bAllowNegative, m_nValueKind == MUT_SPIN_PRICE);
}

// strtod reads the leading number and ignores the rest: "12abc" gives 12, while empty text, text
// without a number and NULL give 0. The item arguments are not used, so they may be NULL.
void CMutRecItemComboSpin::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText)
{
    m_dValue = strtod(szText != NULL ? szText : "", NULL);
}

// Opens the column's picker for the combo button and answers FALSE for other buttons or when the
// column has no picker.
BOOL CMutRecItemComboSpin::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    CXTPReportControl* pControl = GetRecord() != NULL ? GetRecord()->GetControl() : NULL;
    if (pButton == NULL || pControl == NULL || pButton->GetID() != XTP_ID_REPORT_COMBOBUTTON)
        return FALSE;
    m_bOpenList = FALSE;
    // The picker is given the text as it stands in the edit, which may not have reached m_dValue
    // yet.
    CString text = pControl->GetInplaceEditText();
    XTP_REPORTRECORDITEM_ARGS args;
    CXTPReportRow* pRow = pControl->GetFocusedRow();
    CXTPReportColumn* pColumn = NULL;
    // Finds the column by asking the record which one holds this cell.
    for (int i = 0; i < pControl->GetColumns()->GetCount(); ++i)
        if (GetRecord()->GetItem(pControl->GetColumns()->GetAt(i)) == this)
            pColumn = pControl->GetColumns()->GetAt(i);
    auto* pMutColumn = dynamic_cast<CMutReportCol*>(pColumn);
    CMutPicker* pPicker = pMutColumn != NULL ? pMutColumn->GetPicker() : NULL;
    if (pPicker == NULL || pRow == NULL)
        return FALSE;
    // The picker belongs to the column and serves all its rows, so the window to notify and the
    // record are set before each popup.
    pPicker->SetNotifyWnd(pControl);
    pPicker->SetDataProvider(dynamic_cast<CStockTradeRec*>(GetRecord()));
    CRect rcButton = pButton->GetRect();
    // The button's rectangle is in the grid's client coordinates and is turned into screen
    // coordinates for the popup.
    pControl->ClientToScreen(&rcButton);
    return pPicker->PopupPicker(rcButton, text);
}

// The caller's nChars is ignored in favour of 5. The extra 22 pixels cover the 21 of the arrows
// and one more: 60 becomes 82. A width of 0 stays 0, which the button subclass tests for.
int CMutRecItemComboSpin::CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int)
{
    int nWidth = CMutRecItemCombo::CalcWidth(pDC, pColumn, nMinWidth, 5);
    return nWidth == 0 ? 0 : nWidth + 22;
}

// The starting number is kept apart from m_dValue: SetNumber does not move it, and it serves both
// as an upper bound and as the fallback for a bad entry.
CMutRecItemComboSpinVol::CMutRecItemComboSpinVol(double dValue, int nValueKind)
    : CMutRecItemComboSpin(dValue, nValueKind), m_dInitial(dValue)
{
}

// Sets the range that OnEditChanged later checks against. The minimum is 1 in each case, while
// maximum and step depend on the order's m_nDeal. Without an order the spin is left as it was.
BOOL CMutRecItemComboSpinVol::SetupSpin(CTableNumSpinCtrl* pSpin, CStockTradeRec* pRow)
{
    COrder* pOrder = pRow != NULL ? pRow->GetOrder() : NULL;
    if (pSpin == NULL || pOrder == NULL)
        return FALSE;
    pSpin->SetTableProvider(NULL);
    pSpin->SetUserData(this);
    pSpin->SetSpinKind(m_nValueKind);
    if (pOrder->m_nDeal == 4) {
        // Preset to 1, so the step stays usable if the lookup leaves it alone.
        int nLot = 1;
        StockMgr()->GetProdLotSize(pOrder->m_strSymbol, &nLot, NULL);
        pSpin->SetValueRange(1, m_dInitial);
        pSpin->SetStep(nLot);
    } else if (pOrder->m_nDeal != 0) {
        // The key is owned here and only lent to GetMaxVol for the call.
        std::unique_ptr<CStockKey> pKey = CStockTradeRec::FindStockKey(pOrder->m_strSymbol);
        pSpin->SetValueRange(1, pOrder->GetMaxVol(pKey.get()));
        pSpin->SetStep(1);
    } else {
        // The smaller bound wins: an initial 500 with a maximum of 300 gives the range 1 to 300.
        // The cast gives std::min two arguments of one type.
        pSpin->SetValueRange(1, std::min(m_dInitial, static_cast<double>(pOrder->GetMaxVol(NULL))));
        pSpin->SetStep(1);
    }
    return TRUE;
}

// Depends on the grid's spin still holding the range that SetupSpin gave it for this cell, so it
// belongs to an edit in progress. Without a grid the parsed number is kept unchecked.
void CMutRecItemComboSpinVol::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText)
{
    CMutRecItemComboSpin::OnEditChanged(pItemArgs, szText);
    auto* pGrid = pItemArgs != NULL ? dynamic_cast<CMutReportCtrl*>(pItemArgs->pControl) : NULL;
    if (pGrid == NULL)
        return;
    double dMin = 0;
    double dMax = 0;
    pGrid->GetSpin()->GetValueRange(dMin, dMax);
    // With an initial value and maximum of 500, typing 600 gives 500, and so does empty text,
    // which parses as 0. The negated test also catches NaN, for which a plain "less than" would be
    // false.
    if (m_dValue > dMax || !(m_dValue >= dMin))
        m_dValue = m_dInitial;
}

CMutRecItemComboSpinButton::CMutRecItemComboSpinButton(double dValue, int nValueKind, int nOption, int nFlag)
    : CMutRecItemComboSpin(dValue, nValueKind), m_nOption(nOption), m_bFlag(nFlag)
{
}

// Lends the narrowed rectangle to the spin drawing and then restores it for the caller. The
// qualified Draw is required, since a virtual call would come back to the subclass that called
// this.
int CMutRecItemComboSpin::DrawSpinLeftOf(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, const CRect& rcRest)
{
    CRect rcItem = pDrawArgs->rcItem;
    m_rcOptions = rcItem;
    m_rcOptions.right = rcRest.right;
    m_rcInplace = rcRest;
    pDrawArgs->rcItem = rcRest;
    int nWidth = CMutRecItemComboSpin::Draw(pDrawArgs);
    pDrawArgs->rcItem = rcItem;
    return nWidth;
}

BOOL CMutRecItemComboSpin::OptionClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs,
    const std::function<COptionPlaces(CDC*, CXTPReportColumn*, CRect, CRect&)>& placeOf,
    const std::function<BOOL(int, const CRect&, CPoint)>& choose)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || !m_bComboEditable)
        return TRUE;
    CXTPReportColumn* pColumn = pClickArgs->pColumn;
    // Without choices in an editable column there is nothing to hit, and the click goes straight
    // to the number part.
    if (pColumn != NULL && pColumn->IsEditable() && pColumn->GetEditOptions()->GetConstraints()->GetCount() > 0) {
        CClientDC dc(pClickArgs->pControl);
        // The font must be the one Draw uses, because the text widths fix where the options lie;
        // with another font clicks would miss what is painted.
        CFont* pOldFont = dc.SelectObject(pClickArgs->pControl->GetPaintManager()->GetTextFont());
        CRect rcRest;
        COptionPlaces options = placeOf(&dc, pColumn, pClickArgs->rcItem, rcRest);
        dc.SelectObject(pOldFont);
        for (const auto& option : options) {
            // choose has already stored the new option when the parent is told, so the handler can
            // read it from the cell.
            if (!choose(option.first, option.second, pClickArgs->ptClient))
                continue;
            CPoint pt = pClickArgs->ptClient;
            // With an answer of 0 the option stays chosen and the click goes on to SpinClick,
            // which may begin an edit.
            if (pClickArgs->pControl->SendMessageToParent(pClickArgs->pRow, this, pColumn, NM_ITEMCHOICECLICK, &pt) != 0) {
                pClickArgs->pControl->RedrawControl();
                return TRUE;
            }
            break;
        }
    }
    return SpinClick(pClickArgs);
}

// Option 4 without bShowMarket gives an empty caption, not the number. The default case calls this
// class's GetCaption by name, because a virtual call would return here without end.
CString CMutRecItemComboSpin::OptionCaption(CXTPReportColumn* pColumn, int nOption, BOOL bShowMarket)
{
    if (!m_bComboEditable)
        return CString();
    switch (nOption) {
    case 1:
        return CStrUtil::LoadResourceString(37226);
    case 2:
        return CStrUtil::LoadResourceString(37227);
    case 4:
        return bShowMarket ? CStrUtil::LoadResourceString(37229) : CString();
    default:
        return CMutRecItemComboSpin::GetCaption(pColumn);
    }
}

// Choices with widths 20 and 30, a right edge of 200 and no gap: the last takes 169 to 199, the
// first 149 to 169, and the rest ends at 149. Without choices the rest is the item less one pixel
// at the right.
std::vector<std::pair<int, CRect>> CMutRecItemComboSpin::PlaceFromRight(CDC* pDC, CXTPReportColumn* pColumn,
    const CRect& rcItem, const std::function<int(int)>& widthOf, int nGap, CRect& rcRest)
{
    std::vector<std::pair<int, CRect>> options;
    CXTPReportRecordItemEditOptions* pOptions = pColumn != NULL ? pColumn->GetEditOptions() : NULL;
    CXTPReportRecordItemConstraints* pChoices = pOptions != NULL ? pOptions->GetConstraints() : NULL;
    int nRight = rcItem.right - 1;
    for (int i = pChoices != NULL ? pChoices->GetCount() - 1 : -1; i >= 0; --i) {
        CXTPReportRecordItemConstraint* pChoice = pChoices->GetAt(i);
        int nWidth = widthOf(static_cast<int>(pDC->GetTextExtent(pChoice->m_strConstraint).cx));
        CRect rcOption(nRight - nWidth, rcItem.top, nRight, rcItem.bottom);
        options.emplace_back(static_cast<int>(pChoice->m_dwData), rcOption);
        nRight = rcOption.left - nGap;
    }
    rcRest = rcItem;
    rcRest.right = nRight;
    return options;
}

CString CMutRecItemComboSpinButton::GetCaption(CXTPReportColumn* pColumn)
{
    return OptionCaption(pColumn, m_nOption, m_bFlag);
}

// Buttons stop one pixel above the cell's bottom, while the rest gets its full height back for the
// number. A text 10 wide gets the minimum of 19, one 30 wide gets 36.
std::vector<std::pair<int, CRect>> CMutRecItemComboSpinButton::PlaceButtons(
    CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest)
{
    CRect rcBand(rcItem.left, rcItem.top, rcItem.right, rcItem.bottom - 1);
    std::vector<std::pair<int, CRect>> buttons = PlaceFromRight(pDC, pColumn, rcBand,
        [this](int nText) { return std::max(m_nMinButtonWidth, nText + m_nButtonMargin); }, 0, rcRest);
    rcRest.bottom = rcItem.bottom;
    return buttons;
}

// The buttons are painted first, then the number in what is left. A NULL column yields no buttons,
// so the loop's use of pColumn is never reached then.
int CMutRecItemComboSpinButton::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CFont* pOldFont = pDC->SelectObject(pDrawArgs->pControl->GetPaintManager()->GetTextFont());
    CRect rcRest;
    std::vector<std::pair<int, CRect>> buttons = PlaceButtons(pDC, pDrawArgs->pColumn, rcItem, rcRest);
    pDC->SetBkMode(TRANSPARENT);
    for (const auto& button : buttons) {
        BOOL bActive = m_bComboEditable && IsOptionLive(button.first);
        CRect rc = button.second;
        BOOL bSelected = button.first == m_nOption;
        pDC->FillSolidRect(&rc, ::GetSysColor(COLOR_BTNFACE));
        // The selected button looks sunken because its dark edge is at the top and left; the
        // others have the light edge there.
        if (bSelected) {
            pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNSHADOW), ::GetSysColor(COLOR_BTNHIGHLIGHT));
            CRect rcInner = rc;
            rcInner.DeflateRect(1, 1);
            pDC->Draw3dRect(&rcInner, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_BTNFACE));
            if (bActive) {
                rcInner.DeflateRect(1, 1);
                // A COLORREF holds blue, green, red from the high byte down, so this is red 255,
                // green 203, blue 3. An inactive selected button keeps the grey face.
                pDC->FillSolidRect(&rcInner, static_cast<COLORREF>(0x3CBFF));
            }
        } else {
            pDC->Draw3dRect(&rc, ::GetSysColor(COLOR_BTNHIGHLIGHT), ::GetSysColor(COLOR_BTNSHADOW));
            CRect rcInner = rc;
            rcInner.DeflateRect(1, 1);
            pDC->Draw3dRect(&rcInner, ::GetSysColor(COLOR_BTNFACE), ::GetSysColor(COLOR_3DDKSHADOW));
        }
        // Colour 8 marks an inactive button. Only CMutRecItemComboSpinButton2 gives option 3 a
        // colour of its own; elsewhere it shares 13 with the remaining options.
        int nColor = 8;
        if (bActive)
            nColor = button.first == 1 ? 0 : button.first == 2 ? 1 : button.first == 3 && IsKindOf(RUNTIME_CLASS(CMutRecItemComboSpinButton2)) ? 26 : 13;
        pDC->SetTextColor(GetColor(nColor));
        CXTPReportRecordItemConstraint* pChoice = pDrawArgs->pColumn->GetEditOptions()->FindConstraint(
            static_cast<DWORD_PTR>(button.first));
        if (pChoice != NULL)
            pDC->DrawText(pChoice->m_strConstraint, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    pDC->SelectObject(pOldFont);
    return DrawSpinLeftOf(pDrawArgs, rcRest);
}

BOOL CMutRecItemComboSpinButton::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return OptionClick(
        pClickArgs,
        [this](CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest) {
            return PlaceButtons(pDC, pColumn, rcItem, rcRest);
        },
        [this](int nOption, const CRect& rc, CPoint pt) {
            // A button that is not live refuses the click, which then goes to the number part.
            // Clicking the selected button chooses it again and notifies again.
            if (!rc.PtInRect(pt) || !IsOptionLive(nOption))
                return FALSE;
            m_nOption = nOption;
            return TRUE;
        });
}

// Adds 6 pixels for each choice, the same as the default m_nButtonMargin. Texts are measured with
// the font the caller has selected into pDC.
int CMutRecItemComboSpinButton::CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars)
{
    int nWidth = CMutRecItemComboSpin::CalcWidth(pDC, pColumn, nMinWidth, nChars);
    if (nWidth == 0)
        return 0;
    CXTPReportRecordItemConstraints* pChoices = pColumn->GetEditOptions()->GetConstraints();
    for (int i = 0; i < pChoices->GetCount(); ++i)
        nWidth += static_cast<int>(pDC->GetTextExtent(pChoices->GetAt(i)->m_strConstraint).cx) + 6;
    return nWidth;
}

BOOL CMutRecItemComboSpinButton::IsOptionLive(int) const
{
    return m_bOptionsActive != 0;
}

CMutRecItemComboSpinButton2::CMutRecItemComboSpinButton2(double dValue, int nValueKind, int nOption, int nFlag)
    : CMutRecItemComboSpinButton(dValue, nValueKind, nOption, nFlag)
{
}

CString CMutRecItemComboSpinButton2::GetCaption(CXTPReportColumn* pColumn)
{
    // Handled before the base class, whose OptionCaption would show the number for option 3.
    if (m_bComboEditable && m_nOption == 3)
        return CStrUtil::LoadResourceString(37228);
    return CMutRecItemComboSpinButton::GetCaption(pColumn);
}

BOOL CMutRecItemComboSpinButton2::IsOptionEnabled(int nOption) const
{
    // Uses find because operator[] would insert a missing option as FALSE and so disable it.
    auto it = m_enabled.find(nOption);
    return it == m_enabled.end() || it->second;
}

BOOL CMutRecItemComboSpinButton2::IsOptionLive(int nOption) const
{
    // Both switches must be on: SetOptionsActive(FALSE) stops all options whatever their own
    // setting.
    return CMutRecItemComboSpinButton::IsOptionLive(nOption) && IsOptionEnabled(nOption);
}

namespace {

// The text colours of the radio options by option number.
const int kRadioOptionColors[] = {5, 0, 1, 5, 5, 5};
// PlaceOptions leaves one pixel more than this between captions, so a box does not touch the
// caption at its left.
const int kOptionBox = 14;

}

// nFlag selects more than the click behaviour: GetCaption also passes it on, so option 4 is named
// only in an exclusive cell.
CMutRecItemComboSpinRadio::CMutRecItemComboSpinRadio(double dValue, int nValueKind, int nOption, int nFlag)
    : CMutRecItemComboSpin(dValue, nValueKind), m_nOption(nOption), m_bExclusive(nFlag != 0)
{
}

CString CMutRecItemComboSpinRadio::GetCaption(CXTPReportColumn* pColumn)
{
    return OptionCaption(pColumn, m_nOption, m_bExclusive);
}

// In a cell ending at 200 a last caption 30 wide takes 169 to 199, its box 155 to 169, and the
// next caption ends at 154. The rest also ends before the leftmost box.
std::vector<std::pair<int, CRect>> CMutRecItemComboSpinRadio::PlaceOptions(
    CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest)
{
    return PlaceFromRight(pDC, pColumn, rcItem, [](int nText) { return nText; }, kOptionBox + 1, rcRest);
}

int CMutRecItemComboSpinRadio::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CRect rcItem = pDrawArgs->rcItem;
    CFont* pOldFont = pDC->SelectObject(pDrawArgs->pControl->GetPaintManager()->GetTextFont());
    CRect rcRest;
    std::vector<std::pair<int, CRect>> options = PlaceOptions(pDC, pDrawArgs->pColumn, rcItem, rcRest);
    CRect rcOptions(rcRest.right, rcItem.top, rcItem.right, rcItem.bottom);
    pDC->FillSolidRect(&rcOptions, ::GetSysColor(COLOR_BTNFACE));
    pDC->SetBkMode(TRANSPARENT);
    // Text and box follow different settings: the text turns grey with the column, the box with
    // m_bComboEditable.
    BOOL bColumnEditable = pDrawArgs->pColumn != NULL && pDrawArgs->pColumn->IsEditable();
    for (const auto& option : options) {
        // Option numbers outside the table's 0 to 5 take its first colour.
        int nColor = option.first >= 0 && option.first <= 5 ? kRadioOptionColors[option.first] : kRadioOptionColors[0];
        pDC->SetTextColor(bColumnEditable ? GetColor(nColor) : ::GetSysColor(COLOR_GRAYTEXT));
        CRect rcText = option.second;
        // The caption is moved down 3 pixels; DT_NOCLIP keeps its lower edge from being cut by the
        // shifted rectangle.
        rcText.OffsetRect(0, 3);
        CXTPReportRecordItemConstraint* pChoice = pDrawArgs->pColumn->GetEditOptions()->FindConstraint(
            static_cast<DWORD_PTR>(option.first));
        if (pChoice != NULL)
            pDC->DrawText(pChoice->m_strConstraint, &rcText, DT_SINGLELINE | DT_VCENTER | DT_NOCLIP);
        // Centred on the caption's height: a middle at 10 gives a box from 3 to 17.
        CRect rcBox(option.second.left - kOptionBox, option.second.CenterPoint().y - kOptionBox / 2, option.second.left,
            option.second.CenterPoint().y + kOptionBox / 2);
        DrawCellRadioBox(pDC, rcBox, option.first == m_nOption, m_bComboEditable);
    }
    pDC->SelectObject(pOldFont);
    return DrawSpinLeftOf(pDrawArgs, rcRest);
}

BOOL CMutRecItemComboSpinRadio::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    return OptionClick(
        pClickArgs,
        [this](CDC* pDC, CXTPReportColumn* pColumn, CRect rcItem, CRect& rcRest) {
            return PlaceOptions(pDC, pColumn, rcItem, rcRest);
        },
        [this](int nOption, const CRect& rc, CPoint pt) {
            // An option's box and caption, with the gap before the next.
            CRect rcHit(rc.left - kOptionBox - 8, rc.top, rc.right, rc.bottom);
            // Options are tried from the right, so where this widened area reaches into the
            // caption at its left, the right-hand option wins.
            if (!rcHit.PtInRect(pt))
                return FALSE;
            // In a cell that is not exclusive, clicking the chosen option clears it to 0: with 2
            // chosen, a click on 2 gives 0 and a click on 1 gives 1. Either way at most one option
            // is chosen.
            m_nOption = m_bExclusive || m_nOption != nOption ? nOption : 0;
            return TRUE;
        });
}
