#include "platform/kit/XTPReportRecordItem.h"

#include "platform/core/CodePage.h"
#include "platform/kit/XTPPropExchangeValues.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecord.h"
#include "platform/kit/XTPReportRecordItemEditOptions.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/mfc/DC.h"
#include "platform/mfc/Font.h"
#include "platform/win32.h"

IMPLEMENT_DYNAMIC(CXTPReportRecordItem, CObject)

namespace {

// Without case for ASCII letters; from the first byte that is not ASCII on,
// in Big5 order. Plain ASCII texts, the common case, need no conversion.
int CompareText(LPCTSTR a, LPCTSTR b)
{
    for (;; ++a, ++b) {
        auto ca = static_cast<unsigned char>(*a);
        auto cb = static_cast<unsigned char>(*b);
        if (ca >= 0x80 || cb >= 0x80) {
            int nResult = ZulCompareBig5(a, b);
            return nResult < 0 ? -1 : nResult > 0 ? 1 : 0;
        }
        if (ca >= 'A' && ca <= 'Z')
            ca = static_cast<unsigned char>(ca - 'A' + 'a');
        if (cb >= 'A' && cb <= 'Z')
            cb = static_cast<unsigned char>(cb - 'A' + 'a');
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

} // namespace

CXTPReportRecordItem::CXTPReportRecordItem() = default;

CXTPReportRecordItem::~CXTPReportRecordItem() = default;

int CXTPReportRecordItem::Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs)
{
    if (pDrawArgs == nullptr || pDrawArgs->pDC == nullptr || pDrawArgs->pControl == nullptr)
        return 0;
    CDC* pDC = pDrawArgs->pDC;
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();

    XTP_REPORTRECORDITEM_METRICS metrics;
    metrics.strText = GetCaption(pDrawArgs->pColumn);
    if (pDrawArgs->pRow != nullptr)
        pDrawArgs->pRow->GetItemMetrics(pDrawArgs, &metrics);
    if (metrics.nColumnAlignment != -1)
        pDrawArgs->nTextAlign = metrics.nColumnAlignment;

    CRect rcItem = pDrawArgs->rcItem;
    if (metrics.clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pDC->FillSolidRect(&rcItem, metrics.clrBackground);

    CFont* pOldFont = pDC->SelectObject(metrics.pFont != nullptr ? metrics.pFont : pPaintManager->GetTextFont());
    pDC->SetTextColor(metrics.clrForeground != XTP_REPORT_COLOR_DEFAULT ? metrics.clrForeground
                                                                        : static_cast<COLORREF>(pPaintManager->m_clrWindowText));
    pDC->SetBkMode(TRANSPARENT);

    if (m_bHasCheckbox)
        DrawCheckBox(pDrawArgs, rcItem);
    else
        m_rcGlyph.SetRectEmpty();
    if (m_nIconIndex != -1) {
        CSize szIcon = pPaintManager->DrawBitmap(pDC, pDrawArgs->pControl, rcItem, m_nIconIndex);
        if (szIcon.cx > 0)
            rcItem.left += szIcon.cx + 2;
    }

    CRect rcWhole = pDrawArgs->rcItem;
    pDrawArgs->rcItem = rcItem;
    OnDrawCaption(pDrawArgs, &metrics);
    pDrawArgs->rcItem = rcWhole;
    int nWidth = pDC->GetTextExtent(metrics.strText).cx;
    pDC->SelectObject(pOldFont);
    return nWidth;
}

void CXTPReportRecordItem::OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics)
{
    pDrawArgs->pControl->GetPaintManager()->DrawItemCaption(pDrawArgs, pMetrics);
}

BOOL CXTPReportRecordItem::OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    if (pClickArgs == nullptr || pClickArgs->pControl == nullptr)
        return FALSE;
    CPoint pt = pClickArgs->ptClient;
    int nHyperlink = HitTestHyperlink(pt);
    if (nHyperlink >= 0) {
        pClickArgs->pControl->SendMessageToParent(
            pClickArgs->pRow, this, pClickArgs->pColumn, static_cast<UINT>(XTP_NM_REPORT_HYPERLINK), &pt, nHyperlink);
        return TRUE;
    }
    if (!m_bHasCheckbox || !m_rcGlyph.PtInRect(pt) || !IsEditable())
        return FALSE;
    if (pClickArgs->pColumn != nullptr && !pClickArgs->pColumn->IsEditable())
        return FALSE;
    if (!OnRequestEdit(pClickArgs))
        return FALSE;
    if (pClickArgs->pControl->IsAutoCheckItems())
        SetChecked(!IsChecked());
    NotifyChecked(pClickArgs);
    return TRUE;
}

void CXTPReportRecordItem::NotifyChecked(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs)
{
    CXTPReportControl* pControl = pClickArgs->pControl;
    CPoint pt = pClickArgs->ptClient;
    pControl->RedrawControl();
    pControl->SendMessageToParent(
        pClickArgs->pRow, this, pClickArgs->pColumn, static_cast<UINT>(XTP_NM_REPORT_CHECKED), &pt);
}

BOOL CXTPReportRecordItem::OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS*)
{
    return FALSE;
}

void CXTPReportRecordItem::OnMouseMove(UINT, CPoint, CXTPReportControl*)
{
}

CString CXTPReportRecordItem::GetCaption(CXTPReportColumn*)
{
    return m_strCaption;
}

CRect CXTPReportRecordItem::GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs)
{
    if (pArgs == nullptr)
        return CRect();
    CRect rc = pArgs->rcItem;
    if (m_bHasCheckbox && !m_rcGlyph.IsRectEmpty())
        rc.left = m_rcGlyph.right + 2;
    return rc;
}

CString CXTPReportRecordItem::GetGroupCaption(CXTPReportColumn* pColumn)
{
    if (!m_strGroupCaption.IsEmpty())
        return m_strGroupCaption;
    return GetCaption(pColumn);
}

int CXTPReportRecordItem::GetGroupCaptionID(CXTPReportColumn*)
{
    return m_nGroupPriority;
}

int CXTPReportRecordItem::CompareGroupCaption(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    if (pItem == nullptr)
        return 1;
    if (m_nGroupPriority != -1 || pItem->m_nGroupPriority != -1)
        return m_nGroupPriority < pItem->m_nGroupPriority ? -1 : m_nGroupPriority > pItem->m_nGroupPriority ? 1 : 0;
    return CompareText(GetGroupCaption(pColumn), pItem->GetGroupCaption(pColumn));
}

int CXTPReportRecordItem::Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    if (pItem == nullptr)
        return 1;
    if (m_nSortPriority != -1 || pItem->m_nSortPriority != -1)
        return m_nSortPriority < pItem->m_nSortPriority ? -1 : m_nSortPriority > pItem->m_nSortPriority ? 1 : 0;
    return CompareText(GetCaption(pColumn), pItem->GetCaption(pColumn));
}

void CXTPReportRecordItem::SetFont(CFont* pFont)
{
    m_pFont = pFont;
}

CFont* CXTPReportRecordItem::GetFont()
{
    return m_pFont;
}

void CXTPReportRecordItem::SetTextColor(COLORREF clrText)
{
    m_clrText = clrText;
}

void CXTPReportRecordItem::SetBold(BOOL bBold)
{
    m_bBold = bBold;
}

void CXTPReportRecordItem::SetBackgroundColor(COLORREF clrBackground)
{
    m_clrBackground = clrBackground;
}

CString CXTPReportRecordItem::GetFormatString()
{
    return m_strFormatString;
}

BOOL CXTPReportRecordItem::IsEditable() const
{
    return m_bEditable;
}

void CXTPReportRecordItem::SetEditable(BOOL bEditable)
{
    m_bEditable = bEditable;
}

void CXTPReportRecordItem::GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics)
{
    if (m_clrText != XTP_REPORT_COLOR_DEFAULT)
        pItemMetrics->clrForeground = m_clrText;
    if (m_clrBackground != XTP_REPORT_COLOR_DEFAULT)
        pItemMetrics->clrBackground = m_clrBackground;
    if (m_pFont != nullptr)
        pItemMetrics->pFont = m_pFont;
    else if (m_bBold && pDrawArgs != nullptr && pDrawArgs->pControl != nullptr)
        pItemMetrics->pFont = pDrawArgs->pControl->GetPaintManager()->GetBoldTextFont();
    if (m_nAlignment != -1)
        pItemMetrics->nColumnAlignment = m_nAlignment;
}

BOOL CXTPReportRecordItem::IsPreviewItem() const
{
    return FALSE;
}

void CXTPReportRecordItem::SetChecked(BOOL bChecked)
{
    m_bChecked = bChecked;
}

BOOL CXTPReportRecordItem::IsChecked() const
{
    return m_bChecked;
}

void CXTPReportRecordItem::DoPropExchange(CXTPPropExchange* pPX)
{
    PX_Bool(pPX, "Checked", m_bChecked, FALSE);
    PX_Bool(pPX, "Editable", m_bEditable, TRUE);
    PX_String(pPX, "Caption", m_strCaption, "");
}

void CXTPReportRecordItem::DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem)
{
    BOOL bEnabled = IsEditable() && (pDrawArgs->pColumn == nullptr || pDrawArgs->pColumn->IsEditable());
    int nState = (bEnabled ? 0 : 2) + (IsChecked() ? 1 : 0);
    CXTPReportPaintManager* pPaintManager = pDrawArgs->pControl->GetPaintManager();
    CSize szGlyph = pPaintManager->DrawGlyph(nullptr, rcItem, nState + 2);
    CRect rcGlyph(rcItem.left + 2, rcItem.top, rcItem.left + 2 + szGlyph.cx, rcItem.bottom);
    pPaintManager->DrawGlyph(pDrawArgs->pDC, rcGlyph, nState + 2);
    m_rcGlyph = rcGlyph;
    rcItem.left = rcGlyph.right + 2;
}

void CXTPReportRecordItem::OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs == nullptr || pItemArgs->pControl == nullptr || !IsEditable() || !OnRequestEdit(pItemArgs))
        return;
    CXTPReportRecordItemEditOptions* pOptions = GetEditOptions(pItemArgs->pColumn);
    if (pOptions == nullptr || !pOptions->m_bAllowEdit)
        return;
    pItemArgs->pControl->OpenInplaceEdit(pItemArgs, pOptions, GetCaption(pItemArgs->pColumn));
}

void CXTPReportRecordItem::OnCancelEdit(CXTPReportControl* pControl, BOOL bApply)
{
    if (pControl != nullptr)
        pControl->CloseInplaceEdit(bApply);
}

BOOL CXTPReportRecordItem::OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar)
{
    if (pItemArgs == nullptr || pItemArgs->pControl == nullptr)
        return FALSE;
    // A printable key starts an edit with that character.
    if (nChar < 0x20 || !IsEditable())
        return FALSE;
    OnBeginEdit(pItemArgs);
    return pItemArgs->pControl->TypeIntoInplaceEdit(nChar);
}

void CXTPReportRecordItem::OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    if (pItemArgs != nullptr && pItemArgs->pControl != nullptr)
        SetCaption(pItemArgs->pControl->GetInplaceEditText());
}

void CXTPReportRecordItem::OnEditChanged(XTP_REPORTRECORDITEM_ARGS*, LPCTSTR)
{
}

void CXTPReportRecordItem::OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS*, CXTPReportRecordItemConstraint* pConstraint)
{
    if (pConstraint != nullptr)
        SetCaption(pConstraint->m_strConstraint);
}

DWORD_PTR CXTPReportRecordItem::GetSelectedConstraintData(XTP_REPORTRECORDITEM_ARGS*)
{
    return static_cast<DWORD_PTR>(-1);
}

BOOL CXTPReportRecordItem::OnInplaceButtonDown(CXTPReportInplaceButton* pButton)
{
    if (pButton == nullptr || pButton->GetID() != XTP_ID_REPORT_COMBOBUTTON || m_pRecord == nullptr)
        return FALSE;
    CXTPReportControl* pControl = m_pRecord->GetControl();
    return pControl != nullptr && pControl->OpenInplaceList();
}

CXTPReportRecordItemEditOptions* CXTPReportRecordItem::GetEditOptions(CXTPReportColumn* pColumn)
{
    if (m_pEditOptions)
        return m_pEditOptions.get();
    if (pColumn != nullptr)
        return pColumn->GetEditOptions();
    m_pEditOptions = std::make_unique<CXTPReportRecordItemEditOptions>();
    return m_pEditOptions.get();
}

void CXTPReportRecordItem::ResetEditOptions()
{
    m_pEditOptions.reset();
}

int CXTPReportRecordItem::GetIndex() const
{
    return m_pRecord != nullptr ? m_pRecord->IndexOf(this) : -1;
}

BOOL CXTPReportRecordItem::OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs)
{
    return pItemArgs != nullptr && pItemArgs->pControl != nullptr && pItemArgs->pControl->GetSafeHwnd() != nullptr;
}
