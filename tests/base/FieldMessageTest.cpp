/*
 * Checks the parsing of messages whose fields are number, ACK, value, with BEL between fields and
 * ENQ between the two parts. ParseFieldMessage reads the first part and ParseFieldPair the second,
 * both into a map from number to value. Dump turns a map into sorted text, so that the expected
 * results can be written as plain strings.
 */
#include "base/FieldMessage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The map's entries, or "NULL" for no map, in number order.
std::string Dump(const std::unique_ptr<CFieldMap>& pMap)
{
    // No map and an empty map are different results: the first gives "NULL", the second an empty
    // string.
    if (pMap == nullptr)
        return "NULL";
    // The MFC map hands out its entries in hash order, so they are sorted to make the text
    // predictable.
    std::map<int, std::string> sorted;
    for (POSITION pos = pMap->GetStartPosition(); pos != NULL;) {
        int nKey = 0;
        CString strValue;
        pMap->GetNextAssoc(pos, nKey, strValue);
        sorted[nKey] = strValue.GetString();
    }
    std::string out;
    for (const auto& [nKey, strValue] : sorted)
        out += std::to_string(nKey) + "=" + strValue + ";";
    return out;
}

struct Case {
    const char* pszName;
    std::string message;
    const char* pszFirst;
    const char* pszPair;
};

} // namespace

TEST(FieldMessageTest, ParsesMessagesAndPairs)
{
    // A literal is broken after a hex escape when a hex digit follows, since "\x06a" would be read
    // as one escape. The pair needs exactly two parts, while the first part is still read when
    // there are three.
    const Case cases[] = {
        {"values trimmed, letter second part", "1\x06" "2\x07" "5\x06  x y \x05Z", "1=2;5=x y;", ""},
        {"first of equal numbers", "1\x06" "a\x07" "1\x06" "b\x05" "2\x06" "c", "1=a;", "2=c;"},
        {"starts with ENQ", "\x05" "1\x06" "a", "NULL", "NULL"},
        {"two ACKs skipped", "1\x06" "a\x06" "b\x07" "2\x06" "c\x05" "3\x06" "d\x06" "e", "2=c;", ""},
        {"three parts", "1\x06" "a\x05" "2\x06" "b\x05" "3\x06" "c", "1=a;", "NULL"},
        {"no control character", "1 a", "NULL", "NULL"},
        {"no ENQ", "1\x06" "a", "NULL", "NULL"},
        {"empty second part", "1\x06" "a\x05", "1=a;", "NULL"},
        {"non-numeric number, empty fields", "x\x06" "v\x07\x07" "7\x06" "w\x05" "\x07", "0=v;7=w;", ""},
    };
    for (const Case& c : cases) {
        const CString strMessage(c.message.data(), static_cast<int>(c.message.size()));
        EXPECT_EQ(Dump(ParseFieldMessage(strMessage)), c.pszFirst) << c.pszName;
        EXPECT_EQ(Dump(ParseFieldPair(strMessage)), c.pszPair) << c.pszName;
    }
}

TEST(FieldMessageTest, SplitKeepsEmptyLastPiece)
{
    CStringArray arPieces;
    // Left over on purpose: a split has to empty the array before it fills it.
    arPieces.Add("stale");
    SplitByChar("", arPieces, FIELD_MSG_ITEM);
    EXPECT_EQ(arPieces.GetSize(), 0);
    SplitByChar("a\x07", arPieces, FIELD_MSG_ITEM);
    // A separator at the end yields one more, empty piece, whereas an empty text yields none.
    ASSERT_EQ(arPieces.GetSize(), 2);
    EXPECT_EQ(arPieces[0], "a");
    EXPECT_EQ(arPieces[1], "");
    SplitByChar("abc", arPieces, FIELD_MSG_ITEM);
    EXPECT_EQ(arPieces.GetSize(), 1);
    EXPECT_FALSE(ParseOneField(NULL, "1\x06" "a"));
}

TEST(FieldMessageTest, LargeMessageKeepsEveryField)
{
    std::string message;
    int nFields = 0;
    while (message.size() < 64 * 1024) {
        message += std::to_string(nFields) + "\x06" + std::string(40, 'v') + "\x07";
        ++nFields;
    }
    // The last field separator becomes the part separator, so the first part ends without an empty
    // field and the second begins.
    message.back() = FIELD_MSG_PART;
    message += "9\x06" "end";
    const CString strMessage(message.data(), static_cast<int>(message.size()));
    const std::unique_ptr<CFieldMap> pFirst = ParseFieldMessage(strMessage);
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetCount(), nFields);
    EXPECT_EQ(Dump(ParseFieldPair(strMessage)), "9=end;");
}
