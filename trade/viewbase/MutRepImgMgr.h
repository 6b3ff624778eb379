// CMutRepImgMgr: the report grids' shared image lists: the small one of
// bitmap 76 (16 by 16) and the wide one of bitmap 74 (32 by 16), each image
// under its index.
#pragma once

#include "platform/kit.h"

class CMutRepImgMgr : public CXTPImageManager {
public:
    CMutRepImgMgr() = default;
};

// The small or the wide manager, made on first use; one more reference each call.
CMutRepImgMgr* GetSharedImageManager(BOOL bSmall);
// Lets go of the process's own references of the shared paint and image
// managers, at exit; grids still holding theirs keep them.
void ReleaseSharedReportManagers();
