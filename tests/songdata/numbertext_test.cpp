/*
 * Checks that ReadNumber accepts a point or a comma as the decimal separator and ignores
 * surrounding blanks. It must reject empty, partial, grouped, nan and inf text, with the same
 * answer for bytes and QString in German and English. FormatNumber must write the shortest text
 * with the region's separator.
 */
#include "songdata/numbertext.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberText, ReadAcceptsBothSeparatorsAndBlanks) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {" 14.25 ", 14.25},        {"14,25", 14.25},      {"-2147483630 ", -2147483630.0},
        {"49152", 49152},          {"1e3", 1000},         {"", std::nullopt},
        {"  ", std::nullopt},      {"abc", std::nullopt}, {"1.234.5", std::nullopt},
        {"1,234.5", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"12.5x", std::nullopt},   {"-", std::nullopt},
    };
    // Both regions give identical answers, so accepting either separator does not depend on the
    // region.
    for (const QLocale& region : {QLocale(QLocale::German), QLocale(QLocale::English)}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.text) + " in " + region.name().toStdString());
            EXPECT_EQ(ReadNumber(QByteArray(c.text), region), c.value);
            EXPECT_EQ(ReadNumber(QString::fromLatin1(c.text), region), c.value);
        }
    }
}

TEST(NumberText, FormatIsShortestWithRegionalSeparator) {
    const QLocale english(QLocale::English);
    const QLocale german(QLocale::German);
    EXPECT_EQ(FormatNumber(12.5, english), "12.5");
    EXPECT_EQ(FormatNumber(12.5, german), "12,5");
    EXPECT_EQ(FormatNumber(14.25, english), "14.25");
    EXPECT_EQ(FormatNumber(83.2716, english), "83.2716");
    EXPECT_EQ(FormatNumber(5, english), "5");
    EXPECT_EQ(FormatNumber(-2147483630.0, english), "-2147483630");
    EXPECT_EQ(FormatNumber(1234567.5, english), "1234567.5");
    // The output stops at 15 significant digits. So 1/3 gives fifteen 3s, and 0.1 + 0.2, stored as
    // 0.30000000000000004, prints as "0.3".
    EXPECT_EQ(FormatNumber(1.0 / 3.0, english), "0.333333333333333");
    EXPECT_EQ(FormatNumber(0.1 + 0.2, english), "0.3");
}

} // namespace
