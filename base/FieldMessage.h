// Field messages: parts apart at ENQ, the fields of a part apart at BEL, a
// field's decimal number and its value apart at ACK. The message and report
// readers turn them into maps from field number to text.
#pragma once

#include "platform/core/Map.h"
#include "platform/core/String.h"
#include "platform/core/StringArray.h"

#include <memory>

constexpr char FIELD_MSG_PART = '\x05';
constexpr char FIELD_MSG_VALUE = '\x06';
constexpr char FIELD_MSG_ITEM = '\x07';

typedef CMap<int, int, CString, LPCTSTR> CFieldMap;

// The pieces between the separators, an empty last one after a trailing
// separator; none of an empty text.
void SplitByChar(const CString& strText, CStringArray& arPieces, char chSep);
// Enters "number ACK value" with the value trimmed; the first of equal numbers
// holds. FALSE for an empty field or one without exactly one ACK.
BOOL ParseOneField(CFieldMap* pMap, const CString& strField);
// The fields of the first part; NULL without an ENQ after it.
std::unique_ptr<CFieldMap> ParseFieldMessage(const CString& strMessage);
// The fields of the second of exactly two parts; NULL otherwise or when it is empty.
std::unique_ptr<CFieldMap> ParseFieldPair(const CString& strMessage);
