// A combo box on a bar: a list of strings with item data, a selection, an
// optional edit part, and a drop-down list that is a popup bar of its own.
// Enter in the edit part runs the combo; Escape closes the list and brings
// back the selection and text it had when it took the focus.
#pragma once

#include "platform/kit/XTPControlPopup.h"

#include <vector>

class CXTPControlComboBoxEditCtrl;
class CXTPControlComboBoxList;

class CXTPControlComboBox : public CXTPControlPopup {
    DECLARE_DYNCREATE(CXTPControlComboBox)
public:
    CXTPControlComboBox();
    ~CXTPControlComboBox() override;

    int AddString(LPCTSTR lpszString);
    int InsertString(int nIndex, LPCTSTR lpszString);
    void DeleteItem(int nIndex);
    void ResetContent();
    int GetCount() const { return static_cast<int>(m_items.size()); }
    CString GetLBText(int nIndex) const;
    void SetItemData(int nIndex, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nIndex) const;
    int GetCurSel() const { return m_nCurSel; }
    virtual void SetCurSel(int nIndex);
    int FindStringExact(int nStart, LPCTSTR lpszString) const;

    // Editable with TRUE; list-only otherwise.
    void SetDropDownListStyle(BOOL bEditable = TRUE) { m_bDropDown = bEditable; }
    BOOL GetDropDownListStyle() const { return m_bDropDown; }
    void SetDropDownWidth(int nWidth) { m_nDropDownWidth = nWidth; }
    int GetDropDownWidth() const { return m_nDropDownWidth; }
    void SetDropDownItemCount(int nCount) { m_nDropDownItemCount = nCount; }
    int GetDropDownItemCount() const { return m_nDropDownItemCount; }
    void SetWidth(int nWidth);
    int GetWidth() const { return m_nWidth; }

    CString GetEditText() const;
    void SetEditText(LPCTSTR lpszText);
    CXTPControlComboBoxEditCtrl* GetEditCtrl() const { return m_pEdit; }
    // The list: replace it with a subclass's (owned from then on).
    CXTPControlComboBoxList* GetComboBoxList() const;
    void SetComboBoxList(CXTPControlComboBoxList* pList);
    BOOL IsFocused() const override;

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void OnExecute() override;
    void OnBarWindowChanged() override;
    void OnSetFocus(HWND hwndOld) override;
    void OnEditCancel() override;
    // The edit text changed; the selection changed.
    virtual void OnEditChanged();
    virtual void OnSelChanged();
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

protected:
    virtual CXTPControlComboBoxEditCtrl* CreateEditControl();

    struct CItem {
        CString strText;
        DWORD_PTR dwData;
    };
    std::vector<CItem> m_items;
    int m_nCurSel;
    BOOL m_bDropDown;
    int m_nDropDownWidth;
    int m_nDropDownItemCount;
    int m_nWidth;
    CString m_strEditText;
    // The selection and text when the edit part took the focus, for Escape.
    int m_nLastSel;
    CString m_strLastText;
    CXTPControlComboBoxEditCtrl* m_pEdit;
};
