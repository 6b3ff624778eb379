// A news title list bound to the hub's news cage.
#pragma once

#include "platform/afx.h"

class CNewsCage;

class CNewsTitleList {
public:
    void Attach(CNewsCage* pCage) { m_pCage = pCage; }
    CNewsCage* GetCage() const { return m_pCage; }

private:
    CNewsCage* m_pCage = NULL;
};
