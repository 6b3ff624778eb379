// The alert pickers' two lists: each entry's item data is its alert
// record, and its text takes the colour of the record's class (0 red,
// 1 green, any other the window text). The alert inspection window's list
// (tools/AlertListBox.h) is another class.
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/mfc.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/CheckListBox.h"

namespace wizpages {

// The class of a strategy record: 0, 1 or 2.
int GetAlertClass(const ZNBaseAttr& attr);
// The text colour of a record's class; no record takes the window text.
COLORREF GetAlertClassColor(const ZNBaseAttr* pAttr, BOOL bEnabled);

// The alerts the chosen subcategory offers.
class CAlertListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
};

// The chosen alerts, ticked when active.
class CAlertCheckListBox : public CCheckListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};

} // namespace wizpages
