// IRowCallback: what the record builder asks an endpoint about every reply
// row and detail. Each answers TRUE to go on and FALSE to refuse.
#pragma once

#include "connector/FieldMapEntry.h"
#include "platform/core/Types.h"

#include <pugixml.hpp>

class CRecordBuilder;

class IRowCallback {
public:
    virtual BOOL OnRowBegin(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) = 0;
    virtual BOOL OnRowFieldMissing(pugi::xml_node row, const FieldMapEntry& entry, int nContext, int nRow,
        CRecordBuilder& builder) = 0;
    virtual BOOL OnRowEnd(pugi::xml_node row, int nContext, int nRow, CRecordBuilder& builder) = 0;
    virtual BOOL OnDetailBegin(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) = 0;
    virtual BOOL OnDetailFieldMissing(pugi::xml_node detail, const FieldMapEntry& entry, int nContext, int nRow,
        int nDetail, CRecordBuilder& builder) = 0;
    virtual BOOL OnDetailEnd(pugi::xml_node detail, int nContext, int nRow, int nDetail, CRecordBuilder& builder) = 0;
    virtual ~IRowCallback() = default;
};
