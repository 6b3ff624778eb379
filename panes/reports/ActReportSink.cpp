#include "panes/reports/ActReportSink.h"

#include "frame/FrameMgr.h"
#include "platform/user/Sound.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"

// The sound resource every report kind plays.
#define IDW_ACTREPORT 825

namespace {

class CFrameActReportSink : public IActReportSink {
public:
    void FlashActReport(COrder* pOrder) override
    {
        if (CFrameMgr* pFrame = GetFrameMgr())
            pFrame->NotifyOrderOnIcon(pOrder);
    }
    void NotifyActReport(COrder* pOrder) override
    {
        if (CFrameMgr* pFrame = GetFrameMgr())
            pFrame->NotifyActReport(pOrder);
    }
    void RefreshServiceData(int nService, int nKind) override { GetMgrZK()->RequestServiceUpdate(nService, nKind); }
    void PlayReportSound() override
    {
        ::PlaySound(MAKEINTRESOURCE(IDW_ACTREPORT), AfxGetResourceHandle(),
            SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT | SND_PURGE);
    }
    BOOL IsBrokerEdition() override { return ::IsBrokerEdition(); }
};

}

IActReportSink* GetFrameActReportSink()
{
    static CFrameActReportSink s_sink;
    return &s_sink;
}
