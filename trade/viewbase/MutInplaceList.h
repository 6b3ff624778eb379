// CMutInplaceList: the grids' drop-down list: the entry under the pointer
// becomes the selection.
#pragma once

#include "platform/kit.h"

class CMutInplaceList : public CXTPReportInplaceList {
    DECLARE_DYNAMIC(CMutInplaceList)
public:
    CMutInplaceList() = default;

protected:
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);

    DECLARE_MESSAGE_MAP()
};
