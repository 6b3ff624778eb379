/*
 * Implements cells that hold one value from a list of choices and draw their own drop-down button.
 * A press on the button sets m_bOpenList, which OnBeginEdit consumes to open the list along with
 * the in-place edit; the result returns through OnEditChanged or OnConstraintChanged. Most
 * variants differ only in how a number becomes a caption, while the broker cell keeps a text as
 * its value and looks up the attached data by it.
 */
#include "trade/viewbase/MutRecItemCombo.h"

#include "outside/muTrade/BrokerInfoData.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CMutRecItemCombo, CMutBaseRecItem)
IMPLEMENT_DYNAMIC(CMutRecItemComboTT, CMutRecItemCombo)
IMPLEMENT_DYNAMIC(CMutRecItemComboBroke, CMutRecItemCombo)

namespace {

// Room kept free for the button, equal to the width of the rectangle set in DrawDropButton.
const int kDropButton = 17;

CString CaptionOf(CXTPReportColumn* pColumn, UINT nID)
{
    // Id 0 stands for a value without a caption, which leaves the cell blank.
    return pColumn != NULL && nID != 0 ? CStrUtil::LoadResourceString(nID) : CString();
}

}

CMutRecItemCombo::CMutRecItemCombo(DWORD dwValue) : m_dwValue(dwValue) { }

// Only the column's choices are searched for the value here, not the cell's own; without a match
// the base caption is used.
CString CMutRecItemCombo::GetCaption(CXTPReportColumn* pColumn)
{
    CXTPReportRecordItemEditOptions* pOptions = pColumn != NULL ? pColumn->GetEditOptions() : NULL;
    CXTPReportRecordItemConstraint* pConstraint = pOptions != NULL ? pOptions->FindConstraint(m_dwValue) : NULL;
    return pConstraint != NULL ? pConstraint->m_strConstraint : CMutBaseRecItem::GetCaption(pColumn);
}

int CMutRecItemCombo::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    return CMutBaseRecItem::Compare(pColumn, pItem);
}

// SetEditable changes m_bComboEditable, which is the flag read here; OnBeginEdit requires
// IsEditable() as well.
BOOL CMutRecItemCombo::IsCellEditable(CXTPReportColumn* pColumn) const
{
    return m_bComboEditable && (pColumn == NULL || pColumn->IsEditable());
}

void CMutRecItemCombo::DrawDropButton(CDC* pDC, const CRect& rcItem)
{
    // For a cell ending at 200 this spans 184 to 201, 17 pixels, of which the last lies past the
    // cell's edge.
    m_rcDropButton.SetRect(rcItem.right - 16, rcItem.top, rcItem.right + 1, rcItem.bottom - 2);
    pDC->FillSolidRect(&m_rcDropButton, ::GetSysColor(COLOR_BTNFACE));
    COLORREF clrArrow = m_bComboEditable && m_bListEnabled ? ::GetSysColor(COLOR_BTNTEXT) : ::GetSysColor(COLOR_GRAYTEXT);
    CPoint c = m_rcDropButton.CenterPoint();
    // A triangle pointing down: around centre (192, 19) its corners are (189, 18), (195, 18) and
    // (192, 21).
    POINT points[3] = {{c.x - 3, c.y - 1}, {c.x + 3, c.y - 1}, {c.x, c.y + 2}};
    CPen pen(PS_SOLID, 1, clrArrow);
    CBrush brush(clrArrow);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    ::Polygon(pDC->GetSafeHdc(), points, 3);
    // The old objects go back before pen and brush are destroyed, since GDI does not delete an
    // object still selected into a device context.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    DrawCellButtonFrame(pDC, m_rcDropButton, m_bOpenList);
}

int CMutRecItemCombo::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == NULL || pDrawArgs->pDC == NULL || pDrawArgs->pControl == NULL)
        return 0;
    CCellClip clip(pDrawArgs->pDC, pDrawArgs->rcItem);
    int nWidth = DrawCellCaption(this, pDrawArgs, IsCellEditable(pDrawArgs->pColumn));
    // Drawn after the caption, so it covers a left-aligned text that runs beneath it.
    DrawDropButton(pDrawArgs->pDC, pDrawArgs->rcItem);
    return nWidth;
}

void CMutRecItemCombo::OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    CRect rcWhole = pDrawArgs->rcItem;
    // Centred and right-aligned captions would otherwise end up under the button. The full
    // rectangle is restored afterwards because Draw places the button from the same arguments.
    if ((pDrawArgs->nTextAlign & (DT_CENTER | DT_RIGHT)) != 0)
        pDrawArgs->rcItem.right -= kDropButton;
    CMutBaseRecItem::OnDrawCaption(pDrawArgs, pMetrics);
    pDrawArgs->rcItem = rcWhole;
}

void CMutRecItemCombo::OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl*)
{
    // A press beside the button leaves a pending open as it is unless m_bResetOnPress is set.
    if (nFlags == MUT_MOUSE_PRESSED && m_bComboEditable && m_bListEnabled) {
        if (!m_rcDropButton.IsRectEmpty() && m_rcDropButton.PtInRect(point))
            m_bOpenList = TRUE;
        else if (m_bResetOnPress)
            m_bOpenList = FALSE;
    } else if (nFlags == MUT_MOUSE_RELEASED) {
        // Clears the flag even when the list is disabled; an edit begun after this opens without
        // the list.
        m_bOpenList = FALSE;
    }
}

BOOL CMutRecItemCombo::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == NULL || pClickArgs->pControl == NULL || !m_bComboEditable)
        return TRUE;
    // No edit can follow here, so the pending open is dropped; the redraw is needed because the
    // same flag draws the button sunken.
    if (m_bOpenList && ((pClickArgs->pColumn != NULL && !pClickArgs->pColumn->IsEditable()) || !IsEditable())) {
        m_bOpenList = FALSE;
        pClickArgs->pControl->RedrawControl();
    }
    return CMutBaseRecItem::OnClick(pClickArgs);
}

void CMutRecItemCombo::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == NULL || pItemArgs->pControl == NULL || !IsEditable() || !m_bComboEditable)
        return;
    // The request is copied and cleared before the checks below, so an edit that is refused cannot
    // leave it pending for a later one.
    BOOL bOpenList = m_bOpenList && m_bListEnabled;
    m_bOpenList = FALSE;
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pItemArgs->pColumn);
    if (pOptions == NULL || !OnRequestEdit(pItemArgs))
        return;
    CString caption = GetCaption(pItemArgs->pColumn);
    pItemArgs->pControl->OpenInplaceEdit(pItemArgs, pOptions, caption);
    // A press on the drop-down button opened the list in the same click.
    if (bOpenList)
        pItemArgs->pControl->OpenInplaceList();
}

// The column's choices are searched first, then the cell's own. A text that matches neither leaves
// the value unchanged.
void CMutRecItemCombo::OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText)
{
    CXTPReportColumn* pColumn = pItemArgs != NULL ? pItemArgs->pColumn : NULL;
    CXTPReportRecordItemConstraint* pConstraint = NULL;
    if (pColumn != NULL && pColumn->GetEditOptions() != NULL)
        pConstraint = pColumn->GetEditOptions()->FindConstraint(szText);
    if (pConstraint == NULL && m_pEditOptions)
        pConstraint = m_pEditOptions->FindConstraint(szText);
    if (pConstraint != NULL)
        m_dwValue = static_cast<DWORD>(pConstraint->m_dwData);
}

void CMutRecItemCombo::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS*, CXTPReportRecordItemConstraint* pConstraint)
{
    if (pConstraint != NULL)
        m_dwValue = static_cast<DWORD>(pConstraint->m_dwData);
}

int CMutRecItemCombo::CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars)
{
    if (pDC == NULL || pColumn == NULL)
        return 0;
    // Measures by one full-width character and adds the button: 4 characters of 12 pixels need 65,
    // so a minimum of 60 gives 65 and a minimum of 80 stays 80.
    return std::max(nMinWidth, nChars * static_cast<int>(pDC->GetTextExtent("國").cx) + 17);
}

CMutRecItemComboRes::CMutRecItemComboRes(DWORD dwValue) : CMutRecItemCombo(dwValue) { }

CString CMutRecItemComboRes::GetCaption(CXTPReportColumn* pColumn)
{
    // The value is unsigned, so the upper bound is enough: 3 gives 48003, while 7 to 15 and
    // anything above 16 give a blank caption.
    UINT nID = m_dwValue == 16 ? 48009 : m_dwValue <= 6 ? 48000 + m_dwValue : 0;
    return CaptionOf(pColumn, nID);
}

CMutRecItemComboTT::CMutRecItemComboTT(DWORD dwValue) : CMutRecItemCombo(dwValue) { }

CString CMutRecItemComboTT::GetCaption(CXTPReportColumn* pColumn)
{
    // Value 9 has a caption too; 3, for example, shows blank.
    UINT nID = m_dwValue == 0 ? 37145
        : m_dwValue == 2      ? 37147
        : m_dwValue == 1      ? 38082
        : m_dwValue == 9      ? 37199
        : m_dwValue == 11     ? 38080
                              : 0;
    return CaptionOf(pColumn, nID);
}

CMutRecItemComboKind::CMutRecItemComboKind(DWORD dwValue) : CMutRecItemCombo(dwValue) { }

CString CMutRecItemComboKind::GetCaption(CXTPReportColumn* pColumn)
{
    static const UINT kKinds[] = {37276, 37277, 37278, 37369};
    // The bound must match the table's length, as it is all that keeps the index inside.
    return CaptionOf(pColumn, m_dwValue < 4 ? kKinds[m_dwValue] : 0);
}

CMutRecItemComboCond::CMutRecItemComboCond(DWORD dwValue) : CMutRecItemCombo(dwValue) { }

CString CMutRecItemComboCond::GetCaption(CXTPReportColumn* pColumn)
{
    // The value is a character code and case matters: 'r' gives a blank caption.
    UINT nID = m_dwValue == 'R' ? 37279 : m_dwValue == 'F' ? 37282 : m_dwValue == 'I' ? 37283 : 0;
    return CaptionOf(pColumn, nID);
}

// The numeric value is not used for the choice; m_strText identifies it. The edit options set here
// are the cell's own, so each cell carries its own list.
CMutRecItemComboBroke::CMutRecItemComboBroke(CString strText) : CMutRecItemCombo(static_cast<DWORD>(-1)), m_strText(strText)
{
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(NULL);
    pOptions->m_bAllowEdit = FALSE;
    pOptions->m_bConstraintEdit = TRUE;
    pOptions->AddComboButton();
}

CMutRecItemComboBroke::~CMutRecItemComboBroke()
{
    // This runs before the base destructor, while the choices still exist. Each attached object is
    // deleted once per choice, so the same pointer must not be added twice.
    CXTPReportRecordItemConstraints* pChoices = GetEditOptions(NULL)->GetConstraints();
    for (int i = 0; i < pChoices->GetCount(); ++i)
        delete reinterpret_cast<CBrokerInfoData*>(pChoices->GetAt(i)->m_dwData);
}

void CMutRecItemComboBroke::AddBroker(CBrokerInfoData* pInfo)
{
    if (pInfo == NULL)
        return;
    // The converted text is the key by which FindCurrent finds the branch, so branches that
    // convert to the same text cannot be told apart.
    GetEditOptions(NULL)->AddConstraint(
        COrderUtil::ConvertBroker(pInfo->m_strText1, pInfo->m_strText2), reinterpret_cast<DWORD_PTR>(pInfo));
}

CXTPReportRecordItemConstraint* CMutRecItemComboBroke::FindCurrent() const
{
    return m_pEditOptions ? m_pEditOptions->FindConstraint(m_strText) : NULL;
}

// NULL when the stored text matches no choice. The object stays owned by the cell, so callers must
// not delete it or keep it beyond the cell's life.
CBrokerInfoData* CMutRecItemComboBroke::GetBrokerInfo() const
{
    CXTPReportRecordItemConstraint* pChoice = FindCurrent();
    return pChoice != NULL ? reinterpret_cast<CBrokerInfoData*>(pChoice->m_dwData) : NULL;
}

CString CMutRecItemComboBroke::GetCaption(CXTPReportColumn*)
{
    CBrokerInfoData* pInfo = GetBrokerInfo();
    return pInfo != NULL ? COrderUtil::ConvertBroker(pInfo->m_strText1, pInfo->m_strText2) : CString();
}

void CMutRecItemComboBroke::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR szText)
{
    // Unlike the base class, this stores the text without matching it; until it equals a choice
    // the caption is blank.
    m_strText = szText != NULL ? szText : "";
}

void CMutRecItemComboBroke::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS*, CXTPReportRecordItemConstraint* pConstraint)
{
    if (pConstraint != NULL)
        m_strText = pConstraint->m_strConstraint;
}

int CMutRecItemComboBroke::CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int)
{
    if (pDC == NULL || pColumn == NULL)
        return 0;
    // The character count passed in is ignored in favour of a fixed 9: at 12 pixels each the width
    // is 108 + 34 = 142, or the minimum if that is larger.
    return std::max(nMinWidth, 9 * static_cast<int>(pDC->GetTextExtent("國").cx) + 34);
}
