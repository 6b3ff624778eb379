// An edit box on a bar: its text, and a kit edit window over the control
// while the bar has a window.
#pragma once

#include "platform/kit/XTPControl.h"

#include <memory>

class CXTPEdit;

class CXTPControlEdit : public CXTPControl {
    DECLARE_DYNCREATE(CXTPControlEdit)
public:
    CXTPControlEdit();
    ~CXTPControlEdit() override;

    CString GetEditText() const;
    void SetEditText(LPCTSTR lpszText);
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    int GetWidth() const { return m_nWidth; }
    CXTPEdit* GetEditCtrl() const { return m_pEdit.get(); }
    BOOL IsFocused() const override;

    CSize GetSize(CDC* pDC) override;
    void Draw(CDC* pDC) override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    void OnBarWindowChanged() override;
    void Copy(CXTPControl* pControl, BOOL bRecursive = FALSE) override;

protected:
    // The edit window; subclasses make their own.
    virtual CXTPEdit* CreateEditControl();

    std::unique_ptr<CXTPEdit> m_pEdit;
    CString m_strEditText;
    int m_nWidth;
};
