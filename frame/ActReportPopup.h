// One order or fill report toast. Its window's user data holds the toast's
// copy of the order, deleted with the window.
#pragma once

#include "platform/kit.h"
#include "platform/mfc.h"

class COrder;

class CActReportPopup : public CXTPPopupControl {
public:
    // The toast takes the order; it must have its window.
    void SetOrder(COrder* pOrder);
    COrder* GetOrder() const;

protected:
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()
};
