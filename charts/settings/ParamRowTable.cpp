/*
 * Fills a map from catalogue place to parameter layout and uses it to set up the parameter dialog.
 * Build loads the fixed number and text layouts first, then marks each remaining catalogue place
 * as one without parameters. Pick makes the key for a chosen place, looks it up and calls the
 * dialog's matching setup method. Build must run before Pick, since it supplies both the dialog
 * pointer and the layouts.
 */
#include "charts/settings/ParamRowTable.h"

#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/ParamPanelDlg.h"

#include <cstdlib>
#include <new>

namespace {

constexpr UINT kPeriod = 44070;
constexpr UINT kPeriod1 = 44071;
constexpr UINT kPeriod2 = 44072;
constexpr UINT kPeriod3 = 44073;
constexpr UINT kFast = 44074;
constexpr UINT kSlow = 44075;
constexpr UINT kSignal = 44076;
constexpr UINT kShort = 44077;
constexpr UINT kLong = 44078;
constexpr UINT kSmooth = 44079;
// Caption 0 is what marks a row as hidden; the zero range has no meaning of its own.
constexpr ParamRow kHidden = {0, 0, 0};
// Group 1, position 30 (indicator 1030), the one place for which Pick shows the pair of choice
// buttons. Its table entry has a single number row.
constexpr int kChoiceKey = 130;
// The catalogue has five groups; the group number is the display index + 1.
constexpr int kGroupCount = 5;

// The indicator id is stored beside the key because it can't be worked out from it: key 11 goes
// with 1001, but key 45 with 24.
struct NumberSetup {
    int nKey;
    UINT nIndicator;
    ParamRow rows[3];
};

// Key 14 is group 1, position 4: indicator 1004 with three rows, each from 1 to 360. Used rows
// come first and kHidden fills the rest. A row holds its caption, minimum and maximum, in that
// order.
constexpr NumberSetup kNumbers[] = {
    {11, 1001, {{kPeriod1, 1, 90}, {kPeriod2, 1, 90}, kHidden}},
    {12, 1002, {{kPeriod, 2, 300}, kHidden, kHidden}},
    {13, 1003, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {14, 1004, {{kFast, 1, 360}, {kSlow, 1, 360}, {kSignal, 1, 360}}},
    {15, 1005, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {16, 1006, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {17, 1007, {{kPeriod1, 2, 180}, {kPeriod2, 2, 180}, {kPeriod3, 2, 180}}},
    {18, 1008, {{kPeriod1, 2, 45}, {kPeriod2, 1, 90}, kHidden}},
    {19, 1009, {{kPeriod1, 2, 45}, {kPeriod2, 1, 90}, kHidden}},
    {110, 1010, {{kPeriod, 1, 90}, kHidden, kHidden}},
    {111, 1011, {{kPeriod, 1, 90}, kHidden, kHidden}},
    {112, 1012, {{kPeriod1, 1, 90}, {kPeriod2, 1, 90}, {kPeriod3, 1, 90}}},
    {113, 1013, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {114, 1014, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {115, 1015, {{kPeriod1, 2, 90}, {kPeriod2, 2, 90}, kHidden}},
    {116, 1016, {{kPeriod1, 2, 90}, {kPeriod2, 2, 90}, {kPeriod3, 2, 90}}},
    {120, 1020, {{kPeriod, 1, 10}, kHidden, kHidden}},
    {121, 1021, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {122, 1022, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {123, 1023, {{kPeriod1, 1, 360}, {kPeriod2, 1, 360}, kHidden}},
    {124, 1024, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {125, 1025, {{kPeriod, 1, 360}, {kSmooth, 1, 360}, kHidden}},
    {126, 1026, {{kPeriod, 1, 360}, {kPeriod2, 1, 360}, kHidden}},
    {127, 1027, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {129, 1029, {{kPeriod1, 1, 360}, {kPeriod2, 1, 360}, kHidden}},
    {kChoiceKey, 1030, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {131, 1031, {{kPeriod, 1, 1000}, kHidden, kHidden}},
    {21, 2001, {{kShort, 0, 360}, {kLong, 0, 360}, kHidden}},
    {25, 2005, {{kPeriod, 2, 90}, kHidden, kHidden}},
    {210, 2010, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {211, 2011, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {216, 2016, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {217, 2017, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {45, 24, {{kPeriod, 1, 90}, kHidden, kHidden}},
    {46, 25, {{kPeriod, 1, 90}, kHidden, kHidden}},
    {412, 105, {{kPeriod, 1, 360}, kHidden, kHidden}},
    {414, 107, {{kPeriod, 1, 360}, kHidden, kHidden}},
};

// Key 325 is group 3, position 25, and opens the text row for indicator 37.
constexpr std::pair<int, UINT> kTexts[] = {{325, 37}, {326, 38}, {327, 39}, {328, 40}, {334, 46}};

} // namespace

// Group 2, position 10 gives "210" and so 210. Keys stay distinct only while the group has one
// digit: group 11, position 2 would give the same 112 as group 1, position 12.
int CParamRowTable::MakeKey(int nGroup, int nPosition)
{
    CString strKey;
    strKey.Format("%d%d", nGroup, nPosition);
    return std::atoi(strKey);
}

BOOL CParamRowTable::Build(CParamPanelDlg* pDlg)
{
    m_pDlg = pDlg;
    m_setups.clear();
    try {
        for (const NumberSetup& number : kNumbers)
            m_setups[number.nKey] = {ParamRowSetup::NUMBERS, number.nIndicator,
                {number.rows[0], number.rows[1], number.rows[2]}};
        for (const auto& text : kTexts)
            m_setups[text.first] = {ParamRowSetup::TEXT, text.second, {kHidden, kHidden, kHidden}};
        // Every other place of the catalogue takes no parameters.
        for (int g = 0; g < kGroupCount; ++g) {
            for (int p = 0; p < GetIndicatorGroupSize(g); ++p) {
                const int nKey = MakeKey(g + 1, p + 1);
                // The count test keeps the number and text layouts entered above from being
                // overwritten, so this loop has to come last.
                if (m_setups.count(nKey) == 0)
                    m_setups[nKey] = {ParamRowSetup::NONE, 0, {kHidden, kHidden, kHidden}};
            }
        }
    } catch (const std::bad_alloc&) {
        // A half-filled table is dropped, so that Find returns null for every key and Pick leaves
        // the dialog alone.
        m_setups.clear();
        return FALSE;
    }
    return TRUE;
}

const ParamRowSetup* CParamRowTable::Find(int nKey) const
{
    const auto it = m_setups.find(nKey);
    return it != m_setups.end() ? &it->second : nullptr;
}

void CParamRowTable::Pick(int nSlot, int nGroup, int nPosition)
{
    const int nKey = MakeKey(nGroup, nPosition);
    const ParamRowSetup* pSetup = Find(nKey);
    if (pSetup == nullptr || m_pDlg == nullptr)
        return;
    // Three rows to a slot, so slot 2 starts at row 6. It is set before the dialog is called, so
    // GetFirstRow already answers for the new slot during the setup.
    m_nFirstRow = 3 * nSlot;
    switch (pSetup->kind) {
    case ParamRowSetup::NUMBERS: m_pDlg->SetupNumbers(*pSetup); break;
    case ParamRowSetup::TEXT: m_pDlg->SetupText(pSetup->nIndicator); break;
    case ParamRowSetup::NONE: m_pDlg->SetupNoParams(); break;
    }
    // Called for all three kinds, so the buttons shown for key 130 are hidden again when another
    // indicator is picked.
    m_pDlg->ShowChoicePair(nKey == kChoiceKey);
}
