// CMutPricePicker2: the price picker of a price cell: the book's prices with
// their volumes and the day's marks, as CTradeUtility::FillPriceData fills it
// from the row's key.
#pragma once

#include "outside/muTrade/MutPicker.h"

class CMutPricePicker2 : public CMutPicker {
    DECLARE_DYNAMIC(CMutPricePicker2)
public:
    explicit CMutPricePicker2(int nKind = 0) : CMutPicker(nKind) { }
    // One line: the price text and, when positive, its volume.
    void AddPrice(const CString& strPrice, int nVolume);
};
