#include "outside/muTrade/MutVolPicker.h"

IMPLEMENT_DYNAMIC(CMutVolPicker, CMutPicker)

BOOL CMutVolPicker::FillValues()
{
    CMutPicker::FillValues();
    int nStep = m_nMinLot > 0 ? m_nMinLot : m_nUnit;
    for (int i = 1; i <= 10; ++i) {
        CString text;
        text.Format("%d", nStep * i);
        AddString(text);
    }
    return TRUE;
}
