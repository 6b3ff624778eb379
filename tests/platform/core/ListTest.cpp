#include "platform/core/List.h"
#include "platform/core/ObList.h"
#include "platform/core/PtrList.h"
#include "platform/core/StringList.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Forward(const CStringList& list)
{
    std::string text;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        text += list.GetNext(pos).GetString();
    return text;
}

std::string Backward(const CStringList& list)
{
    std::string text;
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        text += list.GetPrev(pos).GetString();
    return text;
}

TEST(ListTest, WalksBothWaysAndInsertsAtPositions)
{
    CStringList list;
    EXPECT_EQ(NULL, list.GetHeadPosition());
    POSITION c = list.AddTail("c");
    list.AddHead("a");
    list.InsertBefore(c, "b");
    POSITION e = list.InsertAfter(c, "e");
    list.InsertBefore(e, CString("d"));
    list.InsertBefore(NULL, "<");
    list.InsertAfter(NULL, ">");
    EXPECT_EQ("<abcde>", Forward(list));
    EXPECT_EQ(">edcba<", Backward(list));
    EXPECT_EQ(7, list.GetCount());
    EXPECT_EQ("<", list.GetHead());
    EXPECT_EQ(">", list.GetTail());

    // GetNext returns the element at the old position and leaves NULL past the end.
    POSITION pos = list.GetTailPosition();
    EXPECT_EQ(">", list.GetNext(pos));
    EXPECT_EQ(NULL, pos);
    pos = list.GetHeadPosition();
    EXPECT_EQ("<", list.GetPrev(pos));
    EXPECT_EQ(NULL, pos);

    list.SetAt(c, "C");
    list.GetAt(e) += "!";
    EXPECT_EQ("<", list.RemoveHead());
    EXPECT_EQ(">", list.RemoveTail());
    EXPECT_EQ("abCde!", Forward(list));
    EXPECT_EQ("e!dCba", Backward(list));
}

TEST(ListTest, RemoveAtTheCurrentNodeWhileWalking)
{
    CList<int, int> list;
    for (int i = 0; i < 8; i++)
        list.AddTail(i);
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        POSITION current = pos;
        if (list.GetNext(pos) % 3 == 0)
            list.RemoveAt(current);
    }
    for (POSITION pos = list.GetTailPosition(); pos != NULL;) {
        POSITION current = pos;
        if (list.GetPrev(pos) == 7)
            list.RemoveAt(current);
    }
    std::string forward, backward;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;)
        forward += std::to_string(list.GetNext(pos));
    for (POSITION pos = list.GetTailPosition(); pos != NULL;)
        backward += std::to_string(list.GetPrev(pos));
    EXPECT_EQ("1245", forward);
    EXPECT_EQ("5421", backward);
    EXPECT_EQ(4, list.GetSize());
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetTailPosition());
    list.RemoveAt(list.GetHeadPosition());
    list.RemoveAt(list.GetHeadPosition());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(NULL, list.GetHeadPosition());
    EXPECT_EQ(NULL, list.GetTailPosition());
}

TEST(ListTest, FindAndFindIndex)
{
    CStringList list;
    POSITION first = list.AddTail("x");
    list.AddTail("y");
    POSITION second = list.AddTail("x");

    // By content, not by pointer.
    std::string x = "x";
    EXPECT_EQ(first, list.Find(x.c_str()));
    EXPECT_EQ(second, list.Find("x", first));
    EXPECT_EQ(NULL, list.Find("x", second));
    EXPECT_EQ(NULL, list.Find("z"));

    EXPECT_EQ(first, list.FindIndex(0));
    EXPECT_EQ(second, list.FindIndex(2));
    EXPECT_EQ(NULL, list.FindIndex(3));
    EXPECT_EQ(NULL, list.FindIndex(-1));

    int a = 0, b = 0;
    CPtrList pointers;
    pointers.AddTail(&a);
    POSITION pb = pointers.AddTail(&b);
    EXPECT_EQ(pb, pointers.Find(&b));
    CObList objects;
    EXPECT_EQ(NULL, objects.Find(NULL));
}

TEST(ListTest, AddingWholeLists)
{
    CStringList list, other;
    list.AddTail("b");
    other.AddTail("1");
    other.AddTail("2");
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ("12b12", Forward(list));

    // A list added to itself doubles once.
    list.AddTail(&list);
    list.AddHead(&list);
    EXPECT_EQ("12b1212b1212b1212b12", Forward(list));
    EXPECT_EQ(20, list.GetCount());
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    list.AddTail("again");
    EXPECT_EQ("again", Backward(list));
}

} // namespace
