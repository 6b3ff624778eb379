// An edit box on a bar: its text, and a kit edit window over the control
// while the bar has a window and shows the control. Enter in the window runs
// the control; Escape brings back the text it had when it took the focus.
#pragma once

#include "platform/kit/XTPControl.h"

#include <memory>

class CXTPControlEditCtrl;

class CXTPControlEdit : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlEdit)
public:
    CXTPControlEdit();
    ~CXTPControlEdit() override;

    CString GetEditText() const;
    void SetEditText(LPCTSTR lpszText);
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    int GetWidth() const { return m_nWidth; }
    CXTPControlEditCtrl* GetEditCtrl() const { return m_pEdit.get(); }
    BOOL IsFocused() const override;

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void OnBarWindowChanged() override;
    void OnSetFocus(HWND hwndOld) override;
    void OnEditCancel() override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

protected:
    // The edit window; subclasses make their own.
    virtual CXTPControlEditCtrl* CreateEditControl();

    std::unique_ptr<CXTPControlEditCtrl> m_pEdit;
    CString m_strEditText;
    // The text when the edit window took the focus, for Escape.
    CString m_strLastText;
    int m_nWidth;
};
