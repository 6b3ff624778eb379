/*
 * Checks the archive's byte format and its behaviour on bad input, using memory files. Values are
 * stored by one archive and loaded by another, and the raw bytes are compared where the format
 * itself matters. Small serializable classes exercise object references, class records and schema
 * numbers, while handwritten byte sequences stand for data the archive must refuse. Errors arrive
 * as exception pointers, which the tests release with Delete after reading the cause.
 */
#include "platform/core/Archive.h"
#include "platform/core/MemFile.h"
#include "platform/core/NotSupportedException.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Rewinds before reading and again afterwards, so a loading archive can start on the same file
// straight away.
std::vector<BYTE> Contents(CMemFile& file)
{
    std::vector<BYTE> bytes(static_cast<size_t>(file.GetLength()));
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    return bytes;
}

// A node of a graph; children are owned by the root's list of all nodes.
class CNode : public CObject {
    DECLARE_SERIAL(CNode)
public:
    // Storing m_pNext or m_pOther serializes that object in turn. A cycle still ends, because the
    // archive writes an object it has already met as an index. Both branches have to keep the same
    // field order, as the stream doesn't name its fields.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_strName << m_pNext << m_pOther;
        } else {
            ar >> m_strName >> m_pNext;
            CObject* pOther = NULL;
            ar >> pOther;
            m_pOther = pOther;
        }
    }

    CString m_strName;
    CNode* m_pNext = NULL;
    CObject* m_pOther = NULL;
};

class CLeaf : public CObject {
    DECLARE_SERIAL(CLeaf)
public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring()) {
            ar << m_nValue;
        } else {
            // The schema is available only while the object is being loaded, so it is kept for the
            // test to check later.
            m_nLoadedSchema = ar.GetObjectSchema();
            ar >> m_nValue;
        }
    }
    LONG m_nValue = 0;
    UINT m_nLoadedSchema = 0;
};

// Can be created by name but has no schema, which makes it the example of a class the archive can
// neither store nor load.
class CPlain : public CObject {
    DECLARE_DYNCREATE(CPlain)
};

// CNode accepts schema 1 alone. VERSIONABLE_SCHEMA lets CLeaf load records written with other
// numbers and sort out the difference in Serialize.
IMPLEMENT_SERIAL(CNode, CObject, 1)
IMPLEMENT_SERIAL(CLeaf, CObject, VERSIONABLE_SCHEMA | 3)
IMPLEMENT_DYNCREATE(CPlain, CObject)

int ArchiveCause(const std::vector<BYTE>& bytes, const CRuntimeClass* pRequested)
{
    // Tries to load one object from the bytes and turns the outcome into a cause code, none
    // meaning success. A loaded object is freed at once, since only the outcome is wanted.
    CMemFile file;
    file.Write(bytes.data(), static_cast<UINT>(bytes.size()));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    try {
        std::unique_ptr<CObject> pOb(ar.ReadObject(pRequested));
    } catch (CArchiveException* e) {
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return CArchiveException::none;
}

} // namespace

TEST(ArchiveTest, NumbersRoundTripLittleEndian)
{
    CMemFile file;
    {
        // The inner scope ends the archive before the file is inspected; its destructor writes out
        // what is still buffered.
        CArchive ar(&file, CArchive::store);
        ar << static_cast<BYTE>(0xAB) << static_cast<WORD>(0x1234) << static_cast<DWORD>(0x89ABCDEF)
           << static_cast<LONG>(-2) << -3 << 7u << static_cast<short>(-4) << 'c' << true << 1.5f << -2.25
           << static_cast<LONGLONG>(-5) << static_cast<ULONGLONG>(0x0102030405060708ull);
    }
    std::vector<BYTE> bytes = Contents(file);
    // One term for each value in the order stored, 51 bytes in all. LONG has to take 4 bytes even
    // where the compiler's own long has 8.
    ASSERT_EQ(bytes.size(), 1u + 2 + 4 + 4 + 4 + 4 + 2 + 1 + 1 + 4 + 8 + 8 + 8);
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 7),
              (std::vector<BYTE>{0xAB, 0x34, 0x12, 0xEF, 0xCD, 0xAB, 0x89}));
    // The last value ends with its highest byte, 0x01, which confirms the order for eight-byte
    // values too.
    EXPECT_EQ(bytes.back(), 0x01);

    CArchive ar(&file, CArchive::load);
    BYTE by;
    WORD w;
    DWORD dw;
    LONG l;
    int i;
    UINT u;
    short s;
    char ch;
    bool b;
    float f;
    double d;
    LONGLONG ll;
    ULONGLONG ull;
    // The stream carries no type marks, so the loading order and types must match the storing ones
    // exactly.
    ar >> by >> w >> dw >> l >> i >> u >> s >> ch >> b >> f >> d >> ll >> ull;
    EXPECT_EQ(by, 0xAB);
    EXPECT_EQ(w, 0x1234);
    EXPECT_EQ(dw, 0x89ABCDEFu);
    EXPECT_EQ(l, -2);
    EXPECT_EQ(i, -3);
    EXPECT_EQ(u, 7u);
    EXPECT_EQ(s, -4);
    EXPECT_EQ(ch, 'c');
    EXPECT_TRUE(b);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    EXPECT_EQ(ll, -5);
    EXPECT_EQ(ull, 0x0102030405060708ull);
    try {
        ar >> by;
        FAIL() << "read past the end";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::endOfFile);
        e->Delete();
    }
}

TEST(ArchiveTest, StringsCarryMfcLengthPrefixes)
{
    // Lengths up to 254 take one byte. From 255 a 0xFF is followed by two bytes, and from 65534 by
    // 0xFFFF and four more. 65534 can't use the two-byte form because 0xFFFE there marks a Unicode
    // string. 70000 is 0x11170, stored as 70 11 01 00.
    struct Case {
        int length;
        std::vector<BYTE> prefix;
    } cases[] = {
        {0, {0x00}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0x00}},
        {65533, {0xFF, 0xFD, 0xFF}},
        {65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
        {70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}},
    };
    for (const Case& c : cases) {
        CString text;
        for (int n = 0; n < c.length; ++n)
            text += static_cast<char>('a' + n % 26);
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            ar << text << "next";
        }
        std::vector<BYTE> bytes = Contents(file);
        // The extra 5 bytes are the second string: one length byte and the four letters of "next".
        ASSERT_EQ(bytes.size(), c.prefix.size() + c.length + 5) << c.length;
        EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + c.prefix.size()), c.prefix) << c.length;

        CArchive ar(&file, CArchive::load);
        CString back;
        CString next;
        // The second string reads correctly only if the first consumed exactly its own bytes.
        ar >> back >> next;
        EXPECT_TRUE(back == text) << c.length;
        EXPECT_EQ(next, "next");
    }
}

TEST(ArchiveTest, ReadsStringsStoredByAUnicodeBuild)
{
    // FF FE FF marks a Unicode string and 03 counts its two-byte characters: 'A', 0x4E2D and
    // 0x6587. They become UTF-8 on loading, so three characters turn into seven bytes.
    const BYTE bytes[] = {0xFF, 0xFE, 0xFF, 0x03, 'A', 0, 0x2D, 0x4E, 0x87, 0x65};
    CMemFile file;
    file.Write(bytes, sizeof(bytes));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CString text;
    ar >> text;
    EXPECT_EQ(text, "A\xE4\xB8\xAD\xE6\x96\x87");
}

// Lengths no string can have end the archive, whatever their byte count
// wraps to; nothing but a CException may leave it.
TEST(ArchiveTest, HugeStringLengthsEndTheArchive)
{
    // After the Unicode mark, each length field filled with ones passes on to a wider one, up to
    // eight bytes. The count is 2^63, and at two bytes a character the size wraps to 0.
    const std::vector<BYTE> wrapsToNothing = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                              0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 'A'};
    // The count 2^63 + 1 wraps to a size of 2 bytes, which the data could actually supply, so a
    // check made after the multiplication would miss it.
    const std::vector<BYTE> wrapsToTwoBytes = {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                               0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 'A', 0};
    // The four-byte length is 0x80000000, one more than an int can hold.
    const std::vector<BYTE> pastInt = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x80, 'A'};
    // Every field is full, giving a length of 2^64 - 1.
    const std::vector<BYTE> allOnes = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 'A'};
    for (const std::vector<BYTE>* bytes : {&wrapsToNothing, &wrapsToTwoBytes, &pastInt, &allOnes}) {
        CMemFile file;
        file.Write(bytes->data(), static_cast<UINT>(bytes->size()));
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load);
        CString text;
        int cause = CArchiveException::none;
        try {
            ar >> text;
        } catch (CArchiveException* e) {
            cause = e->m_cause;
            e->Delete();
        } catch (...) {
            // Records the failure without ending the test, so the remaining inputs are still
            // tried.
            ADD_FAILURE() << "a foreign exception left the archive, at " << bytes->size() << " bytes";
        }
        EXPECT_EQ(cause, CArchiveException::endOfFile) << bytes->size() << " bytes";
    }
}

TEST(ArchiveTest, AnObjectGraphReadsBackWithItsSharingAndCycles)
{
    CNode first;
    CNode second;
    CLeaf leaf;
    first.m_strName = "first";
    second.m_strName = "second";
    leaf.m_nValue = 42;
    // The two nodes point at each other and share one leaf, so loading has to restore both a cycle
    // and a shared object.
    first.m_pNext = &second;
    first.m_pOther = &leaf;
    second.m_pNext = &first;
    second.m_pOther = &leaf;

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << &first << static_cast<CObject*>(NULL);
    }
    std::vector<BYTE> bytes = Contents(file);
    // FF FF announces a class not seen before; then come its schema 1, the name length 5 and the
    // name. The object's own data follows directly, starting with the string "first" and its
    // length byte.
    const BYTE head[] = {0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e', 0x05, 'f', 'i', 'r', 's', 't'};
    ASSERT_GE(bytes.size(), sizeof(head));
    EXPECT_EQ(std::memcmp(bytes.data(), head, sizeof(head)), 0);
    // The second node names its class by index 1, with the class tag bit set.
    const BYTE secondTag[] = {0x01, 0x80, 0x06, 's', 'e', 'c', 'o', 'n', 'd'};
    EXPECT_EQ(std::memcmp(bytes.data() + sizeof(head), secondTag, sizeof(secondTag)), 0);

    CArchive ar(&file, CArchive::load);
    CNode* pFirst = NULL;
    // Starts as a valid pointer, so the later check shows that loading a null reference really
    // overwrites it.
    CObject* pNull = &leaf;
    ar >> pFirst >> pNull;
    ASSERT_NE(pFirst, nullptr);
    // Nodes don't delete what they point to, so each loaded object gets exactly one owner here;
    // the leaf is reached by two pointers but owned once. This comes before the remaining checks
    // so that an early exit frees the objects too.
    std::unique_ptr<CNode> ownFirst(pFirst);
    std::unique_ptr<CNode> ownSecond(pFirst->m_pNext);
    std::unique_ptr<CObject> ownLeaf(pFirst->m_pOther);
    EXPECT_EQ(pNull, nullptr);
    EXPECT_EQ(pFirst->m_strName, "first");
    ASSERT_NE(pFirst->m_pNext, nullptr);
    EXPECT_EQ(pFirst->m_pNext->m_strName, "second");
    EXPECT_EQ(pFirst->m_pNext->m_pNext, pFirst);
    ASSERT_NE(pFirst->m_pOther, nullptr);
    EXPECT_EQ(pFirst->m_pOther, pFirst->m_pNext->m_pOther);
    CLeaf* pLeaf = DYNAMIC_DOWNCAST(CLeaf, pFirst->m_pOther);
    ASSERT_NE(pLeaf, nullptr);
    EXPECT_EQ(pLeaf->m_nValue, 42);
    EXPECT_EQ(pLeaf->m_nLoadedSchema, 3u);
}

TEST(ArchiveTest, CorruptOrUnexpectedObjectsAreRefused)
{
    // Each new-class record is FF FF, a two-byte schema, a two-byte name length and the name. No
    // class named CZzz is registered.
    const std::vector<BYTE> unknownClass = {0xFF, 0xFF, 0x01, 0x00, 0x04, 0x00, 'C', 'Z', 'z', 'z'};
    const std::vector<BYTE> oldSchema = {0xFF, 0xFF, 0x02, 0x00, 0x05, 0x00, 'C', 'N', 'o', 'd', 'e'};
    // Schema 9 differs from the declared 3 but loads, because CLeaf is versionable; CNode above is
    // refused for schema 2.
    const std::vector<BYTE> newerLeaf = {0xFF, 0xFF, 0x09, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f', 1, 0, 0, 0};
    const std::vector<BYTE> leaf = {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f', 1, 0, 0, 0};
    // Refers to object 5 although nothing has been loaded. The next one has the class bit set and
    // names class 1, which is equally absent.
    const std::vector<BYTE> danglingObject = {0x05, 0x00};
    const std::vector<BYTE> danglingClass = {0x01, 0x80};
    // The leaf's value needs four bytes and only one is left.
    const std::vector<BYTE> truncated = {0xFF, 0xFF, 0x03, 0x00, 0x05, 0x00, 'C', 'L', 'e', 'a', 'f', 1};
    const std::vector<BYTE> notSerializable = {0xFF, 0xFF, 0xFF, 0xFF, 0x06, 0x00, 'C', 'P', 'l', 'a', 'i', 'n'};
    struct Case {
        const char* what;
        const std::vector<BYTE>& bytes;
        const CRuntimeClass* pRequested;
        int cause;
    } cases[] = {
        {"unknown class", unknownClass, NULL, CArchiveException::badClass},
        {"other schema", oldSchema, NULL, CArchiveException::badSchema},
        {"versionable schema", newerLeaf, NULL, CArchiveException::none},
        {"wrong class", leaf, RUNTIME_CLASS(CNode), CArchiveException::badClass},
        {"dangling object", danglingObject, NULL, CArchiveException::badIndex},
        {"dangling class", danglingClass, NULL, CArchiveException::badIndex},
        {"truncated", truncated, NULL, CArchiveException::endOfFile},
        {"not serializable", notSerializable, NULL, CArchiveException::badClass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArchiveCause(c.bytes, c.pRequested), c.cause) << c.what;
}

TEST(ArchiveTest, ClosingALoadingArchiveGivesBackWhatItReadAhead)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << static_cast<DWORD>(7);
        // WriteString stores the bare characters, with neither a length prefix nor a terminator,
        // so the reader has to find the line end itself.
        ar.WriteString("line one\r\nline two");
    }
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        DWORD dw = 0;
        ar >> dw;
        EXPECT_EQ(dw, 7u);
        CString line;
        ASSERT_TRUE(ar.ReadString(line));
        EXPECT_EQ(line, "line one");
        // The archive reads ahead in blocks, so the file stands past the last line taken until
        // Close moves it back.
        ar.Close();
    }
    // 4 bytes for the number, 8 for "line one" and 2 for the line break make 14. The next archive
    // starts exactly there.
    EXPECT_EQ(file.GetPosition(), 14u);
    CArchive ar(&file, CArchive::load);
    char buffer[32];
    EXPECT_STREQ(ar.ReadString(buffer, sizeof(buffer)), "line two");
    // With the text used up, the buffer form returns null instead of an empty line.
    EXPECT_EQ(ar.ReadString(buffer, sizeof(buffer)), nullptr);
}

TEST(ArchiveTest, DirectionIsEnforced)
{
    CMemFile file;
    CArchive loading(&file, CArchive::load);
    try {
        loading << static_cast<BYTE>(1);
        FAIL() << "stored into a loading archive";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::readOnly);
        e->Delete();
    }
    // CPlain has no schema, so storing it raises a different exception type from the wrong
    // direction above.
    CPlain plain;
    CArchive storing(&file, CArchive::store);
    try {
        storing << &plain;
        FAIL() << "stored an object without a schema";
    } catch (CNotSupportedException* e) {
        e->Delete();
    }
}
