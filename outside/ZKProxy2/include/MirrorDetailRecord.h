// The base of the detail records that hang under an order record.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"

class CMirrorDetailRecord {
public:
    virtual ~CMirrorDetailRecord() = default;

    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
};

// An order record keeps its details in a list it owns, made on the first one.
inline void AddMirrorDetail(CPtrArray*& pDetails, CMirrorDetailRecord* pDetail)
{
    if (pDetails == NULL)
        pDetails = new CPtrArray;
    pDetails->Add(pDetail);
}

inline void DeleteMirrorDetails(CPtrArray*& pDetails)
{
    if (pDetails == NULL)
        return;
    for (INT_PTR i = 0; i < pDetails->GetSize(); ++i)
        delete static_cast<CMirrorDetailRecord*>(pDetails->GetAt(i));
    delete pDetails;
    pDetails = NULL;
}
