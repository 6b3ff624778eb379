// The symbol search box of the main tool bars (command 5013): the recent
// symbols at once, and half a second after the typing stops the quote
// server's matches below a "-" row, searched on a worker thread.
#pragma once

#include "frame/SymbolComboBox.h"

class CSymbolSearchEdit;

class CFAPSymbolComboBox : public CSymbolComboBox {
    DECLARE_SERIAL(CFAPSymbolComboBox)
public:
    CFAPSymbolComboBox() = default;
    // pOwner: the main window; the list window is made at once.
    explicit CFAPSymbolComboBox(CWnd* pOwner);

    CSymbolSearchEdit* GetSearchEdit() const;

    void OnEditChanged() override;
    CXTPControl* Clone(BOOL bRecursive = FALSE) override;

    // The recent symbols that match, ranked; the text is the one shown bold.
    void FillFromRecent(LPCTSTR pszText) override;
    // The recent rows, then "-" and the results that match (at most 50, then ">").
    void FillWithResults(LPCTSTR pszText, const CStringArray& results);

    // At most this many results are shown before the ">" row.
    static const int kMaxShown = 50;

protected:
    CXTPControlComboBoxEditCtrl* CreateEditControl() override;
    void PrepareDropDown() override;

private:
    // The recent rows, ranked; TRUE when there was one.
    BOOL AddRecentRows(const CString& strText, CStringArray& arrRows);
};
