// The controls the quote sheet's page and the wizard's quote pages share:
// the title combo with its edit button and field list, and the name of the
// chosen symbol list or group.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"

class CQuoteTitleControls {
public:
    // STRTITLEID, or the hub's default title when it names none.
    static CString KnownTitleID(const CString& strTitleID);
    // Every title's name; the one of STRTITLEID chosen, else the manager's
    // default title, whose ID STRTITLEID then takes.
    static void FillTitleCombo(CComboBox& combo, CString& strTitleID);
    // The ID of the title chosen in the combo; FALSE without one.
    static BOOL GetChosenTitleID(const CComboBox& combo, CString& strTitleID);
    // The edit button works only on a chosen title.
    static void UpdateEditButton(CWnd* pPage, const CComboBox& combo, int nEditID);
    // The chosen title's field names, a line broken before the name that
    // would take it past 370 pixels a line.
    static void ShowFieldList(CWnd* pPage, const CComboBox& combo, int nListID);
    // The name of the list or group of type NTYPE and key STRKEY; the
    // default list for an unknown list; a group that is gone leaves the
    // text shown.
    static void ShowListName(CWnd* pPage, int nNameID, int nType, const CString& strKey);
};
