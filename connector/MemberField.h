// MemberField: a mirror record's member and the reply row's field it takes;
// a table of them fills a record from a row as the record builder read it.
#pragma once

#include "connector/RecordBuilder.h"

#include <cstddef>

struct MemberField {
    int nMember;
    int nField;
};

template <class TRecord, size_t N>
void CopyMemberFields(const CRecordBuilder& builder, const MemberField (&table)[N], TRecord& record)
{
    for (const MemberField& entry : table)
        record.SetMember(entry.nMember, builder.GetField(entry.nField));
}

// The same from the fields of the row's current detail line.
template <class TRecord, size_t N>
void CopyMemberDetailFields(const CRecordBuilder& builder, const MemberField (&table)[N], TRecord& record)
{
    for (const MemberField& entry : table)
        record.SetMember(entry.nMember, builder.GetDetailField(entry.nField));
}
