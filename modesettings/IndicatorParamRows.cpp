/*
 * Decides which input rows a sub-chart slot shows for its indicator and drives the editor to show
 * them. Init builds a map from catalogue position to row, joining the indicator's ID with its
 * entry in the parameter table. Run looks up the row, notes the slot in m_nSlot and m_nFirstParam,
 * and passes the row to RunParams or RunSymbol, which rely on those two members. The editor is
 * held by plain pointer and must stay valid as long as Run is called.
 */
#include "modesettings/IndicatorParamRows.h"

#include "base/SymbolInput.h"
#include "charts/indicators/IndicatorCatalog.h"
#include "charts/settings/KChartModeData.h"
#include "modesettings/KChartSubChartEditor.h"

#include <array>
#include <new>

namespace {

// Indicator 1030's position, whose row shows the choice pair.
constexpr int kChoiceKey = 130;

CIndicatorParamRows::RowKind KindOf(const ParamRowSetup& setup)
{
    switch (setup.kind) {
    case ParamRowSetup::NUMBERS:
        return CIndicatorParamRows::PARAMS;
    case ParamRowSetup::TEXT:
        // Only indicator 37 takes a typed symbol; the others an entry of a list.
        return setup.nIndicator == 37 ? CIndicatorParamRows::SYMBOL : CIndicatorParamRows::LIST_ENTRY;
    default:
        return CIndicatorParamRows::NO_PARAMS;
    }
}

} // namespace

BOOL CIndicatorParamRows::Init(CKChartSubChartEditor* pEditor)
{
    m_pEditor = pEditor;
    m_rows.clear();
    CParamRowTable table;
    if (!table.Build(nullptr))
        return FALSE;
    try {
        for (int nGroup = 0; nGroup < 5; ++nGroup) {
            const UINT nBase = static_cast<UINT>(CKChartSubChartEditor::GetGroupBase(nGroup));
            for (int nEntry = 0; nEntry < GetIndicatorGroupSize(nGroup); ++nEntry) {
                const int nKey = MakeKey(nGroup + 1, nEntry + 1);
                // Positions that the parameter table does not know get no row, and Run later
                // leaves the slot as it is for them.
                const ParamRowSetup* pSetup = table.Find(nKey);
                if (pSetup == nullptr)
                    continue;
                Row& row = m_rows[nKey];
                row.nIndicator = BuildIndicatorGroup(nBase, static_cast<UINT>(nEntry)).nID;
                row.nKind = KindOf(*pSetup);
                for (int k = 0; k < 3; ++k)
                    row.params[k] = pSetup->rows[k];
            }
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory midway drops the rows already built, so the map is either complete
        // or empty.
        m_rows.clear();
        return FALSE;
    }
    return TRUE;
}

const CIndicatorParamRows::Row* CIndicatorParamRows::FindRow(int nKey) const
{
    auto it = m_rows.find(nKey);
    return it != m_rows.end() ? &it->second : nullptr;
}

void CIndicatorParamRows::Run(int nFreq, int nSlot, int nGroup, int nEntry)
{
    const int nKey = MakeKey(nGroup, nEntry);
    const Row* pRow = FindRow(nKey);
    if (pRow == nullptr || m_pEditor == nullptr)
        return;
    // Each slot owns three consecutive parameter positions: slot 0 has 0 to 2, slot 2 has 6 to 8.
    m_nFirstParam = 3 * nSlot;
    m_nSlot = nSlot;
    switch (pRow->nKind) {
    case PARAMS:
        RunParams(*pRow, nFreq);
        break;
    case SYMBOL:
    case LIST_ENTRY:
        RunSymbol(*pRow, nFreq);
        break;
    default:
        m_pEditor->ClearParamRows(m_nSlot, m_nFirstParam);
        m_pEditor->HideSymbolRow(m_nSlot);
        break;
    }
    // Called for every kind of row, so a pair left by the slot's previous indicator goes away when
    // another one is chosen.
    m_pEditor->ShowChoicePair(m_nSlot, nKey == kChoiceKey);
}

void CIndicatorParamRows::RunParams(const Row& row, int nFreq)
{
    // Without settings data the values stay at -1, and that is what SetParamValue receives.
    std::array<int, 3> values = {{-1, -1, -1}};
    CString strText;
    if (CKChartModeData* pData = m_pEditor->GetKChartModeData())
        pData->GetIndicatorParams(nFreq, m_nSlot, row.nIndicator, &values[0], &values[1], &values[2], strText, NULL);
    for (int k = 0; k < 3; ++k) {
        const ParamRow& param = row.params[k];
        const int p = m_nFirstParam + k;
        // A caption of 0 marks an unused parameter. Its label and value are still cleared, since
        // the slot may have shown another indicator before.
        if (param.nCaption == 0) {
            m_pEditor->SetParamLabel(p, FALSE, CString());
            m_pEditor->ClearParamValue(p);
            continue;
        }
        CString strLabel;
        strLabel.LoadString(param.nCaption);
        m_pEditor->SetParamLabel(p, TRUE, strLabel);
        m_pEditor->SetParamRange(p, param.nMin, param.nMax);
        m_pEditor->SetParamValue(p, m_nSlot, param.nMin, param.nMax, values[static_cast<size_t>(k)]);
    }
    m_pEditor->HideSymbolRow(m_nSlot);
    if (row.nIndicator == 1030)
        m_pEditor->ShowChoice(m_nSlot);
}

void CIndicatorParamRows::RunSymbol(const Row& row, int nFreq)
{
    m_pEditor->ClearParamRows(m_nSlot, m_nFirstParam);
    m_pEditor->ShowSymbolRow(m_nSlot, SW_SHOWNORMAL);
    m_pEditor->SetSymbolReadOnly(m_nSlot, row.nKind != SYMBOL);
    CString strShown;
    // Only a typed symbol is looked up here. For a list entry strShown stays empty and
    // FillSymbolEdit gets just the indicator's ID to go by. A stored symbol without a title also
    // shows as empty text.
    if (row.nKind == SYMBOL) {
        CString strStored;
        if (CKChartModeData* pData = m_pEditor->GetKChartModeData())
            pData->GetIndicatorParams(nFreq, m_nSlot, row.nIndicator, NULL, NULL, NULL, strStored, NULL);
        if (!strStored.IsEmpty() && !GetSymbolTitle(strStored, strShown))
            strShown.Empty();
    }
    m_pEditor->FillSymbolEdit(m_nSlot, strShown, row.nIndicator);
}
