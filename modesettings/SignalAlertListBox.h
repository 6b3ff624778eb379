// The strategy page's two lists: each entry's item data is its strategy
// record, and its text takes the colour of the record's class (0 red,
// 1 green, any other the window text).
#pragma once

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "platform/mfc.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/CheckListBox.h"

// The class of a strategy record: 0, 1 or 2.
int GetAlertClass(const ZNBaseAttr& attr);
// The text colour of a record's class; no record takes the window text.
COLORREF GetAlertClassColor(const ZNBaseAttr* pAttr, BOOL bEnabled);

// The strategies the chosen sub-group offers.
class CSignalAlertListBox : public CListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
};

// The chosen strategies, ticked when active.
class CSignalAlertCheckListBox : public CCheckListBox {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
