#include "outside/muTrade/MutVolPicker.h"

IMPLEMENT_DYNAMIC(CMutVolPicker, CMutPicker)

namespace {

// Odd-lot orders stay below a board lot of shares.
const int kBoardLot = 1000;

}

BOOL CMutVolPicker::FillValues()
{
    CMutPicker::FillValues();
    int nStep = m_nMinLot > 0 ? m_nMinLot : m_nUnit;
    for (int i = 1; i <= 10 && (GetPickerType() != 1 || nStep * i < kBoardLot); ++i) {
        CString text;
        text.Format("%d", nStep * i);
        AddString(text);
    }
    return TRUE;
}
