/*
 * Performs the refresh in one Run between ZNRefreshBegin and ZNRefreshEnd: the setting tables,
 * then the symbols exchange by exchange, then the groups. Progress goes out as Post kind 2, and
 * the result follows last as kind 1 for done or 0 for not done.
 */
#include "servers/LoginRefresher.h"

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "html/AppSettings.h"
#include "servers/MgrZn.h"
#include "servers/RefreshPageDlg.h"
#include "servers/ServerModules.h"

BOOL CLoginRefresher::Stop()
{
    // The flag goes up before the abort, so when the aborted call returns, the next check in Run
    // already sees the stop.
    SetStopFlag(TRUE);
    ZNRefreshAbort();
    return CRefresher::Stop();
}

void CLoginRefresher::Run()
{
    ZNRefreshBegin(GetMgrZn()->GetRecordText(MUS_ZNS_DB_OFFSET), GetAppSettings()->GetSetKey(), "");
    BOOL bDone = FALSE;
    char* pExchanges = NULL;
    int nExchanges = 0;
    // A stop returns from the lambda only, so ending the refresh, freeing the buffer and the final
    // report still happen.
    auto steps = [&] {
        Post(2, MAKELPARAM(0, REFRESH_SETTING_C >> 16));
        Post(2, MAKELPARAM(0, REFRESH_SETTING_B >> 16));
        Post(2, MAKELPARAM(0, REFRESH_SETTING_A >> 16));
        DWORD dwDone = 0;
        ZNRefreshSetting(REFRESH_SETTING_A | REFRESH_SETTING_B | REFRESH_SETTING_C, &dwDone, 1);
        if (IsStopRequested())
            return FALSE;
        ZNGetExch(&pExchanges, &nExchanges, 1);
        for (int i = 0; i < nExchanges; ++i) {
            if (IsStopRequested())
                return FALSE;
            // The buffer holds records of ZN_EXCH_SIZE bytes each, so record i begins at i *
            // ZN_EXCH_SIZE.
            const auto* pInfo = reinterpret_cast<const ZNExchInfo*>(pExchanges + i * ZN_EXCH_SIZE);
            UINT nExch = static_cast<UINT>(pInfo->m_nExchID);
            Post(2, MAKELPARAM(nExch, REFRESH_EXCHANGE >> 16));
            CUIntArray arExch;
            arExch.Add(nExch);
            CUIntArray arDone;
            ZNRefreshSymbol(arExch, arDone, 1, 1);
        }
        if (IsStopRequested())
            return FALSE;
        Post(2, MAKELPARAM(0, REFRESH_GROUPS >> 16));
        ZNRefreshGroup(REFRESH_GROUPS, &dwDone, 1, "5,10");
        return TRUE;
    };
    bDone = steps();
    ZNRefreshEnd();
    ZNFreeBuffer(pExchanges);
    Post(bDone ? 1 : 0, 0);
}
