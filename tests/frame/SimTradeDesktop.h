// The started frame manager with the stand-in's service SIM1 started as at a
// login, and ended again after each test.
#pragma once

#include "tests/frame/SimTradeService.h"
#include "tests/frame/StartedFrameMgr.h"

#include <string>

class CSimTradeDesktop : public CStartedFrameMgr {
protected:
    // More "Key=value" lines of the service's list entry.
    virtual std::string ServiceValues() const { return ""; }
    void SetUp() override
    {
        CStartedFrameMgr::SetUp();
        m_pObject = StartSimTradeManager(m_pMgr, ServiceValues());
        ASSERT_TRUE(m_pObject);
        GetRUVUidList()->AddIfMissing("SIM1");
    }
    void TearDown() override
    {
        m_pObject = CTSPtr<ITSObject>();
        StopSimTradeManager();
        CStartedFrameMgr::TearDown();
    }

    CTSPtr<ITSObject> m_pObject;
};
