#include "panes/ModeDataClassTable.h"

#include "panes/KeptModeData.h"

namespace {

constexpr LPCSTR kClassNames[PANE_MODE_COUNT] = {NULL, "CTickModeData", "CBarModeData", "CAdvModeData",
    "CQuoteModeData", "RUVModeData", "COptionModeData", "CBidAskModeData", "CSignalModeData", "CSectorModeData",
    "CKChartModeData", "CNewsModeData", "CMultiChartModeData", "CUserPaneModeData", "CMatchReportModeData",
    "CQuickReportModeData", "CEffectModeData"};

} // namespace

CModeDataClassTable::CModeDataClassTable()
{
    for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode) {
        CRuntimeClass* pClass = CRuntimeClass::FromName(kClassNames[nMode]);
        const BOOL bFound = pClass != NULL && pClass->IsDerivedFrom(RUNTIME_CLASS(CModeData));
        m_classes[static_cast<size_t>(nMode)] = bFound ? pClass : RUNTIME_CLASS(CKeptModeData);
    }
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
    static CModeDataClassTable table;
    return table;
}

CRuntimeClass* GetModeDataClass(int nMode)
{
    return GetModeDataClassTable().GetAt(nMode);
}
