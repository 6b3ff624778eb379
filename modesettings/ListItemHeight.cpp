/*
 * Runs the list's own MeasureItem by hand and applies the height it reports, if positive.
 */
#include "modesettings/ListItemHeight.h"

void FitItemHeight(CListBox& list)
{
    MEASUREITEMSTRUCT measure = {};
    measure.CtlType = ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(list.GetDlgCtrlID());
    list.MeasureItem(&measure);
    if (measure.itemHeight > 0)
        list.SetItemHeight(0, measure.itemHeight);
}
