#include "frame/TriggerSourceCatalog.h"

#include "app/GlobalServices.h"
#include "app/MucMgr.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"

namespace {

const UINT kSourceTitles[CTriggerSourceCatalog::SOURCE_COUNT] = {63709, 64126};

BOOL IsStrategyStoreOffered()
{
    IKWSymbolAlertData* pData = GetIKWSymbolAlertData();
    CKWStrategyStoreHandle handle;
    if (pData == NULL || !pData->GetStrategyStoreClient(handle) || handle.IsEmpty())
        return FALSE;
    CString strAddress = handle->GetAddress();
    strAddress.Replace("amp;", "");
    return !strAddress.IsEmpty() && !handle->GetValue().IsEmpty();
}

} // namespace

CTriggerSourceCatalog& CTriggerSourceCatalog::GetInstance(IKWApp* pApp)
{
    static CTriggerSourceCatalog s_catalog(pApp);
    return s_catalog;
}

CString CTriggerSourceCatalog::GetTitle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= SOURCE_COUNT)
        return CString();
    return LoadResString(kSourceTitles[nIndex]);
}

BOOL CTriggerSourceCatalog::IsAvailable(int nIndex) const
{
    if (nIndex == 1)
        return TRUE;
    return nIndex == 0 && !HasVEXServer() && IsStrategyStoreOffered();
}

BOOL CTriggerSourceCatalog::GetAvailable(std::vector<int>& available) const
{
    available.clear();
    for (int nIndex = 0; nIndex < SOURCE_COUNT; ++nIndex)
        if (IsAvailable(nIndex))
            available.push_back(nIndex);
    return available.empty();
}
