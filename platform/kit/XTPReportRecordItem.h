// A cell of a record. Its 33 virtuals are the kit's, in the kit's order, so
// that the cells derived from it override the same slots. The record owns it.
#pragma once

#include "platform/core/Object.h"
#include "platform/core/Point.h"
#include "platform/core/Rect.h"
#include "platform/core/String.h"
#include "platform/kit/XTDefines.h"
#include "platform/kit/XTPReportHyperlinks.h"
#include "platform/kit/XTPReportRecordItemClickArgs.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"

#include <memory>

class CFont;
class CXTPPropExchange;
class CXTPReportRecord;
class CXTPReportRecordItemConstraint;
class CXTPReportRecordItemEditOptions;
class CXTPReportInplaceButton;

class CXTPReportRecordItem : public CObject {
    DECLARE_DYNAMIC(CXTPReportRecordItem)
public:
    CXTPReportRecordItem();
    ~CXTPReportRecordItem() override;

    // Background, check box, caption; returns the caption's width.
    virtual int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs);
    virtual void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics);
    // A click on a link sends -54; on the check box toggles it and sends -53.
    virtual BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    virtual BOOL OnDblClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);
    virtual void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr);
    virtual CString GetCaption(CXTPReportColumn* pColumn);
    virtual CRect GetCaptionRect(XTP_REPORTRECORDITEM_ARGS* pArgs);
    virtual CString GetGroupCaption(CXTPReportColumn* pColumn);
    virtual int GetGroupCaptionID(CXTPReportColumn* pColumn);
    virtual int CompareGroupCaption(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);
    // Captions without case, CJK in Big5 order.
    virtual int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem);
    virtual void SetFont(CFont* pFont);
    virtual CFont* GetFont();
    virtual void SetTextColor(COLORREF clrText);
    virtual void SetBold(BOOL bBold = TRUE);
    virtual void SetBackgroundColor(COLORREF clrBackground);
    virtual CString GetFormatString();
    virtual BOOL IsEditable() const;
    virtual void SetEditable(BOOL bEditable = TRUE);
    virtual void GetItemMetrics(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pItemMetrics);
    virtual BOOL IsPreviewItem() const;
    virtual void SetChecked(BOOL bChecked);
    virtual BOOL IsChecked() const;
    virtual void DoPropExchange(CXTPPropExchange* pPX);
    virtual void DrawCheckBox(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, CRect& rcItem);
    virtual void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    virtual void OnCancelEdit(CXTPReportControl* pControl, BOOL bApply);
    virtual BOOL OnChar(XTP_REPORTRECORDITEM_ARGS* pItemArgs, UINT nChar);
    // The edit's text becomes the value.
    virtual void OnValidateEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    virtual void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText);
    virtual void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint);
    virtual DWORD_PTR GetSelectedConstraintData(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    // The combo button opens the list; others do nothing here.
    virtual BOOL OnInplaceButtonDown(CXTPReportInplaceButton* pButton);

    // The text the kit shows before a subclass formats its own.
    void SetCaption(LPCTSTR lpszCaption) { m_strCaption = lpszCaption != nullptr ? lpszCaption : ""; }
    void SetFormatString(LPCTSTR lpszFormat) { m_strFormatString = lpszFormat != nullptr ? lpszFormat : ""; }
    void SetGroupCaption(LPCTSTR lpszCaption) { m_strGroupCaption = lpszCaption != nullptr ? lpszCaption : ""; }
    void SetGroupPriority(int nPriority) { m_nGroupPriority = nPriority; }
    void SetSortPriority(int nPriority) { m_nSortPriority = nPriority; }

    void HasCheckbox(BOOL bHasCheckbox) { m_bHasCheckbox = bHasCheckbox; }
    BOOL GetHasCheckbox() const { return m_bHasCheckbox; }
    BOOL IsFocusable() const { return m_bFocusable; }
    void SetFocusable(BOOL bFocusable) { m_bFocusable = bFocusable; }

    COLORREF GetTextColor() const { return m_clrText; }
    COLORREF GetBackgroundColor() const { return m_clrBackground; }
    BOOL IsBold() const { return m_bBold; }
    // -1 takes the column's.
    void SetAlignment(int nAlignment) { m_nAlignment = nAlignment; }
    int GetAlignment() const { return m_nAlignment; }
    void SetIconIndex(int nIconIndex) { m_nIconIndex = nIconIndex; }
    int GetIconIndex() const { return m_nIconIndex; }
    void SetTooltip(LPCTSTR lpszTooltip) { m_strTooltip = lpszTooltip != nullptr ? lpszTooltip : ""; }
    CString GetTooltip() const { return m_strTooltip; }
    void SetItemData(DWORD_PTR dwData) { m_dwData = dwData; }
    DWORD_PTR GetItemData() const { return m_dwData; }

    // Links over byte ranges of the caption.
    CXTPReportHyperlinks* GetHyperlinks() { return &m_hyperlinks; }
    int GetHyperlinksCount() const { return m_hyperlinks.GetSize(); }
    CXTPReportHyperlink* GetHyperlinkAt(int nIndex) const { return m_hyperlinks.GetAt(nIndex); }
    int AddHyperlink(CXTPReportHyperlink* pHyperlink) { return m_hyperlinks.Add(pHyperlink); }
    // The link under a client point of its last drawing, or -1.
    int HitTestHyperlink(CPoint ptClient) const { return m_hyperlinks.HitTest(ptClient); }

    // The cell's own options when it has any, else the column's.
    CXTPReportRecordItemEditOptions* GetEditOptions(CXTPReportColumn* pColumn);
    // Forgets the cell's own options: the column's apply.
    void ResetEditOptions();

    CXTPReportRecord* GetRecord() const { return m_pRecord; }
    int GetIndex() const;
    // Where the check box was last drawn; a click there toggles it.
    CRect GetCheckboxRect() const { return m_rcGlyph; }

protected:
    // The edit request of a cell: the control lets it edit.
    BOOL OnRequestEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs);
    // Sends -53 and redraws after the check box was toggled.
    void NotifyChecked(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs);

    CString m_strCaption;
    CString m_strFormatString;
    CString m_strGroupCaption;
    CString m_strTooltip;
    CFont* m_pFont = nullptr;
    COLORREF m_clrText = XTP_REPORT_COLOR_DEFAULT;
    COLORREF m_clrBackground = XTP_REPORT_COLOR_DEFAULT;
    BOOL m_bBold = FALSE;
    BOOL m_bEditable = TRUE;
    BOOL m_bHasCheckbox = FALSE;
    BOOL m_bChecked = FALSE;
    BOOL m_bFocusable = TRUE;
    int m_nAlignment = -1;
    int m_nIconIndex = -1;
    int m_nGroupPriority = -1;
    int m_nSortPriority = -1;
    DWORD_PTR m_dwData = 0;
    CRect m_rcGlyph;
    CXTPReportHyperlinks m_hyperlinks;
    std::unique_ptr<CXTPReportRecordItemEditOptions> m_pEditOptions;

private:
    friend class CXTPReportRecord;
    CXTPReportRecord* m_pRecord = nullptr;
};
