/*
 * Adds price lines whose volume follows a space, which is where CMutPicker::Pick cuts the text.
 */
#include "outside/muTrade/MutPricePicker2.h"

IMPLEMENT_DYNAMIC(CMutPricePicker2, CMutPicker)

void CMutPricePicker2::AddPrice(const CString& strPrice, int nVolume)
{
    if (strPrice.IsEmpty() || GetSafeHwnd() == NULL)
        return;
    CString line = strPrice;
    if (nVolume > 0)
        line.AppendFormat(" (%d)", nVolume);
    AddString(line);
}
