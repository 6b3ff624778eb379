/*
 * Checks which kinds get a badge and what the two style functions leave in their outputs when
 * there is none. Every kind runs once with a colour set and once with a null one. The colour set
 * encodes the slot number in the colour, so a wrong slot shows up as a wrong colour.
 */
#include "html/SymbolBadgeStyle.h"

#include "base/ColorSet.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

// Every slot's colour tells its number.
class CSlotColors : public CColorSet {
public:
    // Slot 613, for example, gives RGB(101, 2, 1), since 2 * 256 + 101 = 613.
    COLORREF GetColor(int nIndex) override { return RGB(nIndex % 256, nIndex / 256, 1); }
};

COLORREF Slot(int nIndex)
{
    return RGB(nIndex % 256, nIndex / 256, 1);
}

using SymbolBadgeStyleTest = CLanguagePackDesktop;

} // namespace

TEST_F(SymbolBadgeStyleTest, OnlyThreeStatesHaveABadgeAndTheTipColourIsAlwaysGiven)
{
    CSlotColors colors;
    // Slot colours have a blue part of 1, so none of them equals this one. An output that still
    // holds it was left alone.
    const COLORREF kUnset = RGB(9, 9, 9);
    const struct {
        int nKind;
        int nBackSlot;
        UINT nTipID;
    } kinds[] = {{9, 0, 0}, {10, 613, 40160}, {11, 615, 40161}, {12, 617, 40162}, {13, 0, 0}};
    for (const auto& k : kinds) {
        for (CColorSet* pColors : {static_cast<CColorSet*>(&colors), static_cast<CColorSet*>(nullptr)}) {
            const bool bBadge = k.nBackSlot != 0 && pColors != nullptr;
            CString strLabel;
            COLORREF crBack = kUnset;
            COLORREF crText = kUnset;
            EXPECT_EQ(GetSymbolBadgeStyle(k.nKind, strLabel, &crBack, &crText, pColors), bBadge) << k.nKind;
            EXPECT_EQ(crBack, bBadge ? Slot(k.nBackSlot) : kUnset) << k.nKind;
            // The text colour sits in the slot after the background: 613 goes with 614.
            EXPECT_EQ(crText, bBadge ? Slot(k.nBackSlot + 1) : kUnset) << k.nKind;
            EXPECT_EQ(strLabel.IsEmpty(), !bBadge) << k.nKind;

            CString strTip;
            COLORREF crTip = kUnset;
            EXPECT_EQ(GetSymbolBadgeTipStyle(k.nKind, strTip, &crTip, pColors), bBadge) << k.nKind;
            // The tip colour depends only on the colour set, so kinds 9 and 13 get it too,
            // although their function result is false.
            EXPECT_EQ(crTip, pColors != nullptr ? Slot(548) : kUnset) << k.nKind;
            CString strExpected;
            if (bBadge)
                strExpected.LoadString(k.nTipID);
            EXPECT_EQ(strTip, strExpected) << k.nKind;
        }
    }
}
