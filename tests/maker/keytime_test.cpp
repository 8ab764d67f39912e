/*
 * Checks both ends of the time field's allowed character range, calling HoldsNonTimeCharacter
 * directly and running one filter tick on the dialog's Text1.
 */
#include "maker/keytime.h"
#include "makerfixture.h"

// The key time field keeps "." (46), "/" (47) and the digits "0" to "9"
// (48 to 57); the characters just outside, "-" (45) and ":" (58), go.
TEST_F(MakerTest, KeyTimeFilterKeepsItsRangeEndsAndEveryDigit) {
    const struct {
        QString typed;
        bool kept;
    } cases[] = {
        {"0123456789", true}, {"9", true},  {"0", true},  {".", true},
        {"/", true},          {"-", false}, {":", false}, {"1.5/9", true},
    };
    setLines({"5.000000 </Title>", "10 a"});
    EditLineDialog* dialog = editLine(1);
    ASSERT_NE(dialog, nullptr);
    auto* text1 = dialog->findChild<TcvnLineEdit*>("Text1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        EXPECT_EQ(HoldsNonTimeCharacter(c.typed), !c.kept);
        // The leading 1 is what a rejected character leaves behind: one tick removes "-" from "1-"
        // and leaves "1".
        text1->setText("1" + c.typed);
        dialog->filterTick();
        EXPECT_EQ(text1->text(), c.kept ? "1" + c.typed : QString("1"));
    }
}
