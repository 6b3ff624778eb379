// CMutRecItemCombo: one value of a short list of choices (the column's or
// the cell's constraints), with its own drop-down button at the right; a
// press on that button makes the next edit open the list at once. The
// caption subclasses name their values from the string table.
#pragma once

#include "trade/viewbase/MutBaseRecItem.h"

class CMutRecItemCombo : public CMutBaseRecItem {
    DECLARE_DYNAMIC(CMutRecItemCombo)
public:
    explicit CMutRecItemCombo(DWORD dwValue);

    int Draw(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs) override;
    void OnDrawCaption(XTP_REPORTRECORDITEM_DRAWARGS* pDrawArgs, XTP_REPORTRECORDITEM_METRICS* pMetrics) override;
    BOOL OnClick(XTP_REPORTRECORDITEM_CLICKARGS* pClickArgs) override;
    void OnMouseMove(UINT nFlags, CPoint point, CXTPReportControl* pControl = nullptr) override;
    CString GetCaption(CXTPReportColumn* pColumn) override;
    int Compare(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
    void OnBeginEdit(XTP_REPORTRECORDITEM_ARGS* pItemArgs) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
    void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint) override;
    // The width the cell needs for nChars characters, at least nMinWidth.
    virtual int CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars);

    DWORD GetValue() const { return m_dwValue; }
    void SetValue(DWORD dwValue) { m_dwValue = dwValue; }
    void SetEditable(BOOL bEditable = TRUE) override { m_bComboEditable = bEditable; }
    BOOL IsComboEditable() const { return m_bComboEditable; }
    void SetListEnabled(BOOL bEnabled) { m_bListEnabled = bEnabled; }
    BOOL IsListEnabled() const { return m_bListEnabled; }
    void SetAllowNegative(BOOL bAllow) { m_bAllowNegative = bAllow; }
    void SetResetOnPress(BOOL bReset) { m_bResetOnPress = bReset; }
    BOOL IsResetOnPress() const { return m_bResetOnPress; }
    void SetTextLimit(int nLimit) { m_nTextLimit = nLimit; }
    BOOL IsOpenListPending() const { return m_bOpenList; }
    CRect GetDropButtonRect() const { return m_rcDropButton; }

protected:
    // The cell and its column are editable: the caption is not grey.
    BOOL IsCellEditable(CXTPReportColumn* pColumn) const;
    void DrawDropButton(CDC* pDC, const CRect& rcItem);

    BOOL m_bOpenList = FALSE;
    CRect m_rcDropButton;
    CRect m_rcInplace;
    DWORD m_dwValue;
    int m_nReserved = 0;
    BOOL m_bComboEditable = TRUE;
    BOOL m_bListEnabled = TRUE;
    BOOL m_bAllowNegative = FALSE;
    BOOL m_bResetOnPress = FALSE;
    int m_nTextLimit = 0;
};

// Order (credit) types: 0 to 6 strings 48000 to 48006, 16 string 48009.
class CMutRecItemComboRes : public CMutRecItemCombo {
public:
    explicit CMutRecItemComboRes(DWORD dwValue);
    CString GetCaption(CXTPReportColumn* pColumn) override;
};

// Trade types 0, 1, 2 and 11.
class CMutRecItemComboTT : public CMutRecItemCombo {
    DECLARE_DYNAMIC(CMutRecItemComboTT)
public:
    explicit CMutRecItemComboTT(DWORD dwValue);
    CString GetCaption(CXTPReportColumn* pColumn) override;
};

// Order kinds 0 to 3.
class CMutRecItemComboKind : public CMutRecItemCombo {
public:
    explicit CMutRecItemComboKind(DWORD dwValue);
    CString GetCaption(CXTPReportColumn* pColumn) override;
};

// Conditions 'R', 'F' and 'I'.
class CMutRecItemComboCond : public CMutRecItemCombo {
public:
    explicit CMutRecItemComboCond(DWORD dwValue);
    CString GetCaption(CXTPReportColumn* pColumn) override;
};

class CBrokerInfoData;

// A broker branch chosen from the cell's own list, whose data are the
// branches' CBrokerInfoData (owned by the cell).
class CMutRecItemComboBroke : public CMutRecItemCombo {
    DECLARE_DYNAMIC(CMutRecItemComboBroke)
public:
    explicit CMutRecItemComboBroke(CString strText);
    ~CMutRecItemComboBroke() override;

    CString GetCaption(CXTPReportColumn* pColumn) override;
    void OnEditChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, LPCTSTR szText) override;
    void OnConstraintChanged(XTP_REPORTRECORDITEM_ARGS* pItemArgs, CXTPReportRecordItemConstraint* pConstraint) override;
    int CalcWidth(CDC* pDC, CXTPReportColumn* pColumn, int nMinWidth, int nChars) override;

    // Adds a branch to the list; the cell takes pInfo.
    void AddBroker(CBrokerInfoData* pInfo);
    CBrokerInfoData* GetBrokerInfo() const;
    CString GetText() const { return m_strText; }

private:
    CXTPReportRecordItemConstraint* FindCurrent() const;

    CString m_strText;
};
