// The symbol search box of the main tool bars (command 5013): an editable
// combo whose edit part knows the input method's composition.
#pragma once

#include "platform/kit.h"

class CSymbolComboEdit;

class CFAPSymbolComboBox : public CXTPControlComboBox {
    DECLARE_SERIAL(CFAPSymbolComboBox)
public:
    CFAPSymbolComboBox() : m_pOwner(NULL) {}
    // pOwner: the main window the box serves.
    explicit CFAPSymbolComboBox(CWnd* pOwner) : m_pOwner(pOwner) {}

    CWnd* GetOwner() const { return m_pOwner; }
    CSymbolComboEdit* GetSymbolEdit() const;
    // The edit part has the focus and an input method composes in it.
    BOOL IsComposing() const;

    // Leaving the box of the floating symbol bar hides that bar.
    void OnKillFocus(HWND hwndNew) override;
    CXTPControl* Clone(BOOL bRecursive = FALSE) override;

protected:
    CXTPControlComboBoxEditCtrl* CreateEditControl() override;

private:
    CWnd* m_pOwner;
};
