/*
 * Maps each pane mode number to the MFC runtime class of its settings. The constructor resolves
 * every mode once, SetAt can replace an entry later, and GetModeDataClass reads the one shared
 * table.
 */
#include "panes/ModeDataClassTable.h"

#include "panes/AdvModeData.h"
#include "panes/BarModeData.h"
#include "panes/KeptModeData.h"

namespace {

// Modes 2 and 3 are the framework's own, linked with the table.
constexpr LPCSTR kClassNames[PANE_MODE_COUNT] = {NULL, "CTickModeData", NULL, NULL,
    "CQuoteModeData", "RUVModeData", "COptionModeData", "CBidAskModeData", "CSignalModeData", "CSectorModeData",
    "CKChartModeData", "CNewsModeData", "CMultiChartModeData", "CUserPaneModeData", "CMatchReportModeData",
    "CQuickReportModeData", "CEffectModeData"};

CRuntimeClass* FindModeDataClass(int nMode)
{
    if (nMode == CBarModeData::MODE)
        return RUNTIME_CLASS(CBarModeData);
    if (nMode == CAdvModeData::MODE)
        return RUNTIME_CLASS(CAdvModeData);
    CRuntimeClass* pClass = CRuntimeClass::FromName(kClassNames[nMode]);
    // A class found under the right name is still refused if it does not derive from CModeData.
    // Mode 5, for example, gets CKeptModeData unless a CModeData class named RUVModeData is
    // registered.
    const BOOL bFound = pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CModeData));
    return bFound ? pClass : RUNTIME_CLASS(CKeptModeData);
}

} // namespace

CModeDataClassTable::CModeDataClassTable()
{
    for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode)
        m_classes[static_cast<size_t>(nMode)] = FindModeDataClass(nMode);
}

CRuntimeClass* CModeDataClassTable::GetAt(int nMode) const
{
    return nMode >= 0 && nMode < PANE_MODE_COUNT ? m_classes[static_cast<size_t>(nMode)] : NULL;
}

void CModeDataClassTable::SetAt(int nMode, CRuntimeClass* pClass)
{
    if (nMode >= 1 && nMode < PANE_MODE_COUNT && pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CModeData)))
        m_classes[static_cast<size_t>(nMode)] = pClass;
}

CModeDataClassTable& GetModeDataClassTable()
{
    // Built on the first call, so the name lookup sees the classes registered by then; one
    // registered later has to come in through SetAt.
    static CModeDataClassTable table;
    return table;
}

CRuntimeClass* GetModeDataClass(int nMode)
{
    return GetModeDataClassTable().GetAt(nMode);
}
