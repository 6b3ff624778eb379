#include "frame/SourceKindHelper.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "outside/KWSymbolAlertData/KWSymbolAlertData.h"
#include "servers/ServerModules.h"

namespace {

const UINT kKindNames[CSourceKindHelper::KIND_COUNT] = {63709, 64126};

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

CSourceKindHelper& GetSourceKindHelper(IKWApp* pApp)
{
    static CSourceKindHelper s_helper(pApp);
    return s_helper;
}

CString CSourceKindHelper::GetKindName(int nKind) const
{
    if (nKind < 0 || nKind >= KIND_COUNT)
        return CString();
    return LoadResString(kKindNames[nKind]);
}

BOOL CSourceKindHelper::IsKindAvailable(int nKind) const
{
    if (nKind == 1)
        return TRUE;
    return nKind == 0 && !HasVEXServer() && IsStrategyStoreOffered();
}

BOOL CSourceKindHelper::FillKinds(std::vector<int>& kinds) const
{
    kinds.clear();
    for (int nKind = 0; nKind < KIND_COUNT; ++nKind)
        if (IsKindAvailable(nKind))
            kinds.push_back(nKind);
    return !kinds.empty();
}
