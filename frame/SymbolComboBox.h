// The symbol box of the tool bars: an editable combo whose list offers the
// recently entered symbols that match the typed text. Executing it (Enter,
// a row) reaches the main window, which opens what the text names.
#pragma once

#include "platform/kit.h"

class CSymbolComboBoxList;
class CSymbolComboEdit;

class CSymbolComboBox : public CXTPControlComboBox {
    DECLARE_SERIAL(CSymbolComboBox)
public:
    // The kit's own list: the box made by class name.
    CSymbolComboBox() : m_pOwner(NULL) {}
    // pOwner: the main window the box serves; its list belongs to that window.
    explicit CSymbolComboBox(CWnd* pOwner);

    CWnd* GetOwner() const { return m_pOwner; }
    CSymbolComboEdit* GetSymbolEdit() const;
    CSymbolComboBoxList* GetSymbolList() const;
    // The edit part has the focus and an input method composes in it.
    BOOL IsComposing() const;
    BOOL IsListDropped() const;

    void OnEditChanged() override;
    void OnClick(BOOL bKeyboard = FALSE, CPoint pt = CPoint(0, 0)) override;
    int OnHookKeyDown(UINT nChar, LPARAM lParam) override;
    // Leaving the box of the floating symbol bar hides that bar.
    void OnKillFocus(HWND hwndNew) override;
    CXTPControl* Clone(BOOL bRecursive = FALSE) override;

    // Runs the box for the main window; the list and the bar's tracking end
    // first, so that the run reaches the window at once.
    void ExecuteBox();

    // The rows: the recent symbols that the text matches (all for an empty text).
    virtual void FillFromRecent(LPCTSTR pszText);

protected:
    CXTPControlComboBoxEditCtrl* CreateEditControl() override;
    // The rows the list opens with.
    virtual void PrepareDropDown();
    void CloseList();
    // The focus back to the main window, the bar out of its keyboard mode.
    void LeaveBox();
    // The recent symbols that the text matches, in their order.
    static void CollectRecent(const CString& strText, CStringArray& arr);
    void SetRows(const CStringArray& arr);
    // The kit's combo-box click: the list drops with the rows it has.
    void DropList();
    // A row of the list is the edit's text.
    BOOL IsRowSelected() const;

    CWnd* m_pOwner;
};
