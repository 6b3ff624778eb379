// CMutPicker: a value picker that drops from a grid cell's button: a popup
// list of values; a pick sends 0x534 (1, the picker) to the grid, and the
// grid takes the value with GetPickResult. Escape or the focus leaving
// closes it and sends 0x534 (0, 0).
#pragma once

#include "platform/mfc/ListBox.h"

class CPickerDataProvider;

#define MUT_WM_PICKER 0x534

class CMutPicker : public CListBox {
    DECLARE_DYNAMIC(CMutPicker)
public:
    // The kind says what the picker lists: the market and unit of the
    // quantity or price cell it serves.
    explicit CMutPicker(int nKind = 0) : m_nKind(nKind) { }
    ~CMutPicker() override;

    // The grid the picks go to; the popup is made on first use.
    void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    CWnd* GetNotifyWnd() const { return m_pNotifyWnd; }
    void SetDataProvider(CPickerDataProvider* pProvider) { m_pProvider = pProvider; }
    CPickerDataProvider* GetDataProvider() const { return m_pProvider; }
    int GetPickerType() const { return m_nKind; }
    // Fills the list from the provider and shows it under rcButton (screen),
    // the current text chosen when listed.
    virtual BOOL PopupPicker(const CRect& rcButton, LPCTSTR lpszText);
    void HidePicker();
    // The picked text; empty before a pick.
    CString GetPickResult() const { return m_strResult; }
    // Simulates a pick of entry nIndex, as a click does.
    BOOL Pick(int nIndex);

protected:
    virtual BOOL FillValues();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnKillFocus(CWnd* pNewWnd);

    int m_nKind;
    CWnd* m_pNotifyWnd = nullptr;
    CPickerDataProvider* m_pProvider = nullptr;
    CString m_strResult;

    DECLARE_MESSAGE_MAP()
};
