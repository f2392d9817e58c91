// The evaluation stack: its operations, growth by 1024-byte steps up to the 16-bit limit,
// and the floating-point signal handler of the program's own stack.
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <csignal>

#include "core/eval_stack.h"
#include "tools/memory_host.h"

namespace core_test {
namespace {

// Gives each test a new stack whose beeps and messages land in an in-memory host, where they can
// be counted. The stack keeps only a pointer to that host, so the host has to outlive its use.
class EvalStackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(core::CreateEvalStack(stack));
        stack.host = &host;
    }
    void TearDown() override { core::ReleaseEvalStack(stack); }

    tools::MemoryHost host;
    core::EvalStack stack;
};

// An empty stack reports the value 0 and refuses operators, reductions and triples, without moving
// Top.
TEST_F(EvalStackTest, NewStackIsEmptyAndExpectsAValue) {
    EXPECT_EQ(stack.BlockSize, 1024);
    EXPECT_EQ(core::CurrentValue(stack), 0.0);
    EXPECT_FALSE(core::TopIsValue(stack));
    EXPECT_FALSE(core::PushOperator(stack, '+'));
    EXPECT_FALSE(core::ReduceOnce(stack));
    EXPECT_EQ(core::PopTriple(stack).Ok, 0);
    EXPECT_EQ(stack.Top, 0);
}

TEST_F(EvalStackTest, ItemsAlternateFromAnOperand) {
    ASSERT_TRUE(core::PushValue(stack, 2));
    EXPECT_FALSE(core::PushValue(stack, 3));
    ASSERT_TRUE(core::PushOperator(stack, '+'));
    EXPECT_FALSE(core::PushOperator(stack, '-'));
    EXPECT_EQ(core::CurrentValue(stack), 2);
    // Eight bytes of operand and one of operator. While the operator is on top, PopValue is
    // refused; once it is popped, PopOperator is refused in turn.
    EXPECT_EQ(stack.Top, 9);
    double value = 0;
    EXPECT_FALSE(core::PopValue(stack, value));
    char op = 0;
    EXPECT_TRUE(core::PopOperator(stack, op));
    EXPECT_EQ(op, '+');
    EXPECT_FALSE(core::PopOperator(stack, op));
}

struct ReduceCase {
    double left;
    char op; // 0: only the left operand
    bool right_given;
    double right;
    double result;
};

class ReduceTest : public EvalStackTest, public ::testing::WithParamInterface<ReduceCase> {};

// Reduction replaces operand, operator and operand by the result, so Top falls from 17 to 8. With
// the right operand absent, the left one serves twice: 3 and "*" give 9. A lone operand cannot be
// reduced further, hence the final false.
TEST_P(ReduceTest, ReducesTheTopTriple) {
    const ReduceCase& c = GetParam();
    core::PushValue(stack, c.left);
    core::PushOperator(stack, c.op);
    if (c.right_given) {
        core::PushValue(stack, c.right);
    }
    EXPECT_TRUE(core::ReduceOnce(stack));
    EXPECT_EQ(stack.Top, 8);
    EXPECT_EQ(core::CurrentValue(stack), c.result);
    EXPECT_FALSE(core::ReduceOnce(stack));
}

const ReduceCase kReduceCases[] = {
    {7, '-', true, 2, 5},  {6, '/', true, 3, 2},  {2, '*', true, 3, 6},
    {2, '+', true, 3, 5},  {2, '+', false, 0, 4}, // a trailing operator doubles up
    {3, '*', false, 0, 9}, {8, '=', true, 7, 7},  // other operators give the right operand
    {8, ')', true, 7, 7},  {8, '%', true, 7, 7},
};

void PrintTo(const ReduceCase& c, std::ostream* os) {
    *os << c.left << ' ' << c.op;
    if (c.right_given) {
        *os << ' ' << c.right;
    }
}

INSTANTIATE_TEST_SUITE_P(EvalStack, ReduceTest, ::testing::ValuesIn(kReduceCases));

TEST_F(EvalStackTest, DivisionByZeroPushesAnInfinity) {
    core::PushValue(stack, 6);
    core::PushOperator(stack, '/');
    core::PushValue(stack, 0);
    EXPECT_TRUE(core::ReduceOnce(stack));
    // Floating-point division by zero gives an infinity; the reduction still succeeds, and
    // reporting an error is left to the display formatting.
    EXPECT_TRUE(std::isinf(core::CurrentValue(stack)));
}

TEST_F(EvalStackTest, SwapPercentReciprocalAndReplaceTop) {
    core::PushValue(stack, 5);
    // With a single operand there is nothing to swap or take a percentage of: the swap is silent,
    // the percentage beeps, and the 5 stays.
    core::SwapOperands(stack);
    EXPECT_FALSE(core::ApplyPercent(stack));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(stack.Top, 8);
    EXPECT_EQ(core::CurrentValue(stack), 5);

    core::Clear(stack);
    core::PushValue(stack, 2);
    core::PushOperator(stack, '-');
    core::PushValue(stack, 3);
    // 2 - 3 becomes 3 - 2, which is why the reduction gives 1.
    core::SwapOperands(stack);
    EXPECT_EQ(core::CurrentValue(stack), 2);
    EXPECT_TRUE(core::ReduceOnce(stack));
    EXPECT_EQ(core::CurrentValue(stack), 1);

    core::Clear(stack);
    core::PushValue(stack, 50);
    core::PushOperator(stack, '+');
    core::PushValue(stack, 10);
    // The percentage is taken of the left operand: 10 percent of 50 is 5. It replaces the right
    // operand only and the "+" stays pending, so Top remains 17, that is 8 + 1 + 8.
    EXPECT_TRUE(core::ApplyPercent(stack));
    EXPECT_EQ(core::CurrentValue(stack), 5);
    EXPECT_EQ(stack.Top, 17);

    core::Clear(stack);
    core::PushValue(stack, 4);
    core::Reciprocal(stack);
    EXPECT_EQ(core::CurrentValue(stack), 0.25);
    core::PushOperator(stack, '+');
    // The top is now an operator, which has no reciprocal: this beeps, the second beep of the
    // test, and leaves the 9 bytes as they were.
    core::Reciprocal(stack);
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(stack.Top, 9);

    core::ReplaceTop(stack, 9); // 0.25, "+" becomes 0.25, "+", 9
    EXPECT_EQ(stack.Top, 17);
    core::ReplaceTop(stack, 7); // and then 0.25, "+", 7
    EXPECT_EQ(stack.Top, 17);
    EXPECT_EQ(core::CurrentValue(stack), 7);
}

// Pushes operand, operator, operand, ... until an operand push is refused; the count of
// operands taken.
int FillStack(core::EvalStack& stack, std::uint16_t* sizes_seen) {
    int operands = 0;
    while (true) {
        // Both are read before the push, since the push moves Top and may enlarge the block.
        std::uint16_t top_before = stack.Top;
        std::uint16_t size_before = stack.BlockSize;
        if (!core::PushValue(stack, operands)) {
            return operands;
        }
        // Growth happens exactly when fewer than 9 bytes were free above Top.
        EXPECT_EQ(stack.BlockSize != size_before, size_before < top_before + 9) << operands;
        // The caller's array needs one entry for each operand taken; the 8000 provided below cover
        // the 7168 that fit.
        sizes_seen[operands] = stack.BlockSize;
        ++operands;
        EXPECT_TRUE(core::PushOperator(stack, '+'));
    }
}

TEST_F(EvalStackTest, GrowsBy1024UpToTheSixteenBitLimit) {
    static std::uint16_t sizes[8000];
    int operands = FillStack(stack, sizes);
    // 64512 is the last size below 65536: operands end at 9 * 7167 + 8 = 64511.
    EXPECT_EQ(operands, 7168);
    EXPECT_EQ(sizes[112], 1024); // 9 * 112 + 9 = 1017 fits in 1024
    EXPECT_EQ(sizes[113], 2048); // 9 * 113 + 9 = 1026 does not
    EXPECT_EQ(stack.BlockSize, 64512);
    // The last operator fills the block exactly, 9 * 7168 = 64512. Another operand would need a
    // block of 65536 bytes, a size that 16 bits cannot hold, so the push is refused with a
    // message.
    EXPECT_EQ(stack.Top, 64512);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, "Unable to continue\n");
    EXPECT_FALSE(host.messages[0].caption.has_value());
    EXPECT_FALSE(host.messages[0].owned);

    // The refused push left every item as it was, and the stack goes on working.
    EXPECT_EQ(core::CurrentValue(stack), 7167);
    EXPECT_TRUE(core::ReduceOnce(stack)); // 7167, "+" doubles up
    EXPECT_EQ(core::CurrentValue(stack), 2 * 7167);
    // Each pass folds the two topmost operands into one, until a single operand is left and the
    // reduction is refused.
    while (core::ReduceOnce(stack)) {
    }
    // The sum of 0 to 7167 is 25686528; the doubled top operand adds another 7167, which makes
    // 25693695.
    EXPECT_EQ(core::CurrentValue(stack), 7167.0 * 7168.0 / 2.0 + 7167.0);
    EXPECT_EQ(stack.Top, 8);
    core::Clear(stack);
    EXPECT_TRUE(core::PushValue(stack, 1));
    EXPECT_EQ(stack.BlockSize, 64512); // the block keeps its size
}

TEST_F(EvalStackTest, EarlierItemsKeepTheirValuesAcrossGrowth) {
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(core::PushValue(stack, i * 1.5));
        ASSERT_TRUE(core::PushOperator(stack, static_cast<char>('a' + i % 26)));
    }
    // 300 pairs of 9 bytes take 2700 bytes, so the block has grown twice, past 1024 and 2048.
    EXPECT_EQ(stack.BlockSize, 3072);
    // Items come off in reverse order, operator before operand. The varying letters and values
    // would reveal an item that was lost or shifted when the block grew.
    for (int i = 299; i >= 0; --i) {
        char op = 0;
        double value = 0;
        ASSERT_TRUE(core::PopOperator(stack, op));
        ASSERT_TRUE(core::PopValue(stack, value));
        EXPECT_EQ(op, static_cast<char>('a' + i % 26));
        EXPECT_EQ(value, i * 1.5);
    }
}

TEST(ProgramStackTest, ExistsBeforeMainAndSignalEmptiesIt) {
    core::EvalStack& stack = core::TheEvalStack();
    EXPECT_EQ(stack.BlockSize, 1024);
    // This stack is shared by the whole process, so anything left on it is removed before the test
    // pushes its own items.
    core::Clear(stack);
    core::PushValue(stack, 2);
    core::PushOperator(stack, '+');
    core::PushValue(stack, 3);
    // raise returns only after the handler has run, so the stack can be checked at once. Besides
    // dropping the items, the handler must leave the stack expecting an operand, or the next
    // PushValue would be refused.
    std::raise(SIGFPE);
    EXPECT_EQ(stack.Top, 0);
    EXPECT_EQ(stack.ExpectsValue, 1);
    core::PushValue(stack, 4);
    std::raise(SIGFPE); // the handler installed itself again
    EXPECT_EQ(stack.Top, 0);
}

} // namespace
} // namespace core_test
