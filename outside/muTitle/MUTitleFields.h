// The names and groups of the quote fields.
#pragma once

#include "platform/core/Types.h"

struct CMUTitleFieldName {
    int m_nField;
    int m_nGroup;
    LPCTSTR m_pszName;
};

struct CMUTitleFieldGroup {
    int m_nGroup;
    LPCTSTR m_pszName;
};

const CMUTitleFieldName* MUTitleFieldNames(int* pnCount);
const CMUTitleFieldGroup* MUTitleFieldGroups(int* pnCount);
