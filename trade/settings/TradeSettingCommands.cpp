#include "trade/settings/TradeSettingCommands.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/ModalGuard.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "trade/settings/TradeSafeSettingDlg.h"
#include "trade/settings/TradeSettingDlg.h"

namespace {
// Before the first trade login nothing has read the kept settings yet.
CDealMgr* LoadedDealMgr()
{
    CDealMgr* pDeals = DealMgr();
    if (pDeals->GetSettingFolder().IsEmpty())
        pDeals->LoadSetting(GetAppPaths()->GetConfigFolder());
    return pDeals;
}

template <class Sheet>
void RunSheet(CWnd* pParent, UINT nCaptionID, int nPageFlags)
{
    CModalGuard guard;
    if (!CModalGuard::CanShowModal(pParent))
        return;
    CDealMgr* pDeals = LoadedDealMgr();
    CTradePriceSetting setting = *pDeals->GetTradeSetting();
    Sheet sheet(LoadResString(nCaptionID), pParent, nPageFlags, 0);
    sheet.SetTradePriceSetting(&setting);
    if (muDoModal(&sheet) == IDOK)
        pDeals->SaveTradeSetting(setting);
}
} // namespace

void RunTradeSettingDlg(CWnd* pParent) { RunSheet<CTradeSettingDlg>(pParent, TRADESETTING_CAPTION, TRADESETTING_MAIN_PAGES); }

void RunTradeSafeSettingDlg(CWnd* pParent) { RunSheet<CTradeSafeSettingDlg>(pParent, TRADESAFESETTING_CAPTION, 0); }
