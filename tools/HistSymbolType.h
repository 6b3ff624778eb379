// A symbol type of an exchange in the history-data schedule: its schedule
// groups by group id. Name2 is the sub-type the quote data server gets with
// every download of the type.
#pragma once

#include "tools/HistExch.h"

class CHistSymbolType : public CHistNode {
public:
    CHistSymbolType(int nType, CHistExch* pExch) : CHistNode(nType, -1, pExch) {}

    CHistExch* GetExch() const { return static_cast<CHistExch*>(m_pParent); }
};
