// The time-and-sales settings' field lists on a page: the trade fields not
// chosen, and the chosen ones in column order with their ticks, for the
// layout kind the settings hold (the alert layout's own lists and alert
// fields). Entries are known by their field code, so a label that begins
// another's is still its own; every change is in the settings at once.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "platform/mfc/ComboBox.h"

#include <functional>

class RUVModeData;

class RUVFieldLists {
public:
    using DataOf = std::function<RUVModeData*()>;

    RUVFieldLists(CWnd* pPage, CListBox& available, CCheckListBox& selected, DataOf dataOf);

    void Bind(CDataExchange* pDX, CButton& add, CButton& remove, CMUIconButton& up, CMUIconButton& down)
    {
        m_lists.Bind(pDX, add, remove, up, down);
    }
    // Both lists from the settings' lists of their current layout kind.
    void Fill();
    // The chosen list's order and ticks into those lists.
    void Store();
    void UpdateAddRemove() { m_lists.UpdateAddRemove(); }
    // The buttons' and lists' notifications; FALSE for any other.
    BOOL OnCommand(int nID, UINT nCode);
    // The symbol name's five forms, item data the form; NFORM chosen, none
    // for a form outside them.
    static void FillNameForms(CComboBox& combo, int nForm);

private:
    void FillAvailable();
    void FillSelected();
    void OnFieldAdded();

    CListBox& m_available;
    CCheckListBox& m_selected;
    DataOf m_dataOf;
    CChosenItemLists m_lists;
};
