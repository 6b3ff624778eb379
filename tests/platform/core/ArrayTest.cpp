#include "platform/core/Array.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ObArray.h"
#include "platform/core/PtrArray.h"
#include "platform/core/StringArray.h"
#include "platform/core/UIntArray.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Join(const CArray<CString>& array)
{
    std::string text;
    for (INT_PTR i = 0; i < array.GetSize(); i++)
        text += std::string(i ? "," : "") + array[i].GetString();
    return text;
}

// Counts live objects, so construction and destruction can be checked to balance.
struct Counted {
    static int live;
    Counted() : value(0) { live++; }
    Counted(int v) : value(v) { live++; }
    Counted(const Counted& other) : value(other.value) { live++; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { live--; }
    int value;
};
int Counted::live = 0;

TEST(ArrayTest, StringElementsInsertRemoveAndGrow)
{
    // Long texts live on the heap, so a lost or doubled destruction shows under ASan.
    const CString big(std::string(40, 'x').c_str());
    CArray<CString> a;
    EXPECT_EQ(0, a.Add("a"));
    EXPECT_EQ(1, a.Add("b"));
    a.InsertAt(1, big, 2);
    EXPECT_EQ("a," + std::string(big) + "," + std::string(big) + ",b", Join(a));
    a.RemoveAt(1, 2);
    EXPECT_EQ("a,b", Join(a));

    a.SetAtGrow(4, "e");
    EXPECT_EQ("a,b,,,e", Join(a));
    EXPECT_EQ(4, a.GetUpperBound());
    a.InsertAt(7, "h");
    EXPECT_EQ("a,b,,,e,,,h", Join(a));
    a.RemoveAt(2, 3);
    a.InsertAt(0, "z");
    EXPECT_EQ("z,a,b,,,h", Join(a));
    a.RemoveAt(a.GetUpperBound());
    a[3] = "3";
    a.ElementAt(4) = "4";
    a.SetAt(0, "0");
    EXPECT_EQ("0,a,b,3,4", Join(a));

    CArray<CString> b;
    b.Add("p");
    b.Add("q");
    a.InsertAt(1, &b);
    EXPECT_EQ("0,p,q,a,b,3,4", Join(a));
    EXPECT_EQ(7, a.Append(b));
    b.Copy(a);
    EXPECT_EQ(Join(a), Join(b));
    b.SetSize(2);
    EXPECT_EQ("0,p", Join(b));
    b.FreeExtra();
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
    EXPECT_EQ(NULL, b.GetData());
}

TEST(ArrayTest, ArgumentsThatAreOwnElementsSurviveGrowth)
{
    const CString big(std::string(40, 'y').c_str());
    CArray<CString> a;
    a.Add(big);
    for (int i = 0; i < 40; i++)
        a.Add(a[0]);
    a.InsertAt(0, a[a.GetUpperBound()], 3);
    a.SetAtGrow(100, a[1]);
    a.InsertAt(0, &a);
    a.Append(a);
    EXPECT_EQ(404, a.GetSize());
    EXPECT_EQ(big, a[0]);
    EXPECT_EQ(big, a[403]);

    // A character pointer into a short (inline) text moves with its element.
    CArray<CString, LPCTSTR> shortTexts;
    shortTexts.Add("s");
    for (int i = 0; i < 40; i++)
        shortTexts.Add(shortTexts[i]);
    shortTexts.SetSize(shortTexts.GetSize(), 0);
    shortTexts.InsertAt(0, shortTexts[1], 2);
    shortTexts.SetAtGrow(50, shortTexts[0]);
    EXPECT_EQ(51, shortTexts.GetSize());
    EXPECT_EQ("s", shortTexts[0]);
    EXPECT_EQ("s", shortTexts[42]);
    EXPECT_EQ("s", shortTexts[50]);
}

TEST(ArrayTest, ElementsAreConstructedAndDestroyedOnce)
{
    {
        CArray<Counted, const Counted&> a;
        a.SetSize(5);
        a.SetAt(2, Counted(7));
        a.InsertAt(1, Counted(9), 10);
        a.RemoveAt(0, 4);
        a.SetAtGrow(30, Counted(1));
        a.SetSize(12);
        a.FreeExtra();
        EXPECT_EQ(12, Counted::live);
        EXPECT_EQ(9, a[0].value);
        EXPECT_EQ(0, a[11].value);
    }
    EXPECT_EQ(0, Counted::live);
}

TEST(ArrayTest, ValueArrays)
{
    // No std::vector<bool> packing: elements have addresses and new ones are false.
    CArray<bool, bool> flags;
    flags.SetSize(3);
    flags[1] = true;
    bool* data = flags.GetData();
    EXPECT_FALSE(data[0]);
    EXPECT_TRUE(data[1]);
    EXPECT_EQ(&flags[2], data + 2);

    CUIntArray numbers;
    numbers.SetSize(2, 100);
    numbers.SetAtGrow(5, 42u);
    EXPECT_EQ(0u, numbers[4]);
    EXPECT_EQ(42u, numbers.GetAt(5));

    CByteArray bytes;
    bytes.Add(0xFF);
    EXPECT_EQ(1, bytes.GetCount());

    int item = 0;
    CPtrArray pointers;
    pointers.Add(&item);
    CObArray objects;
    objects.Add(NULL);
    EXPECT_EQ(&item, pointers[0]);
    EXPECT_EQ(NULL, objects[0]);
}

TEST(ArrayTest, StringArrayTakesPointersAndStrings)
{
    CStringArray strings;
    const char* missing = NULL;
    EXPECT_EQ(0, strings.Add("text"));
    EXPECT_EQ(1, strings.Add(CString("more")));
    EXPECT_EQ(2, strings.Add(missing));
    EXPECT_EQ("text,more,", Join(strings));
}

} // namespace
