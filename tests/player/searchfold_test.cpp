/*
 * Checks that FoldForSearch lowers letter case and strips Vietnamese tone and vowel marks,
 * including đ and marks typed after their letter, while leaving other characters as they are. It
 * also checks that TitleSearch returns the rows of titles holding every word of a query, in any
 * order. Blank queries match all rows.
 */
#include "player/searchfold.h"

#include <gtest/gtest.h>

namespace {

TEST(FoldForSearch, DropsCaseAndVietnameseMarks) {
    const std::pair<QString, QString> cases[] = {
        {"Đừng Làm Trái Tim Anh Đau", "dung lam trai tim anh dau"},
        {"đ Đ", "d d"},
        {"ƯỚC MƠ", "uoc mo"},
        {"Hạ Trắng", "ha trang"},
        // Decomposed input (a tone mark typed after its letter) folds the same.
        {QString::fromUtf8("Tro\xcc\x9b\xcc\x80i"), "troi"},
        {"Rain [1] *?", "rain [1] *?"},
        {"", ""},
    };
    for (const auto& [text, key] : cases)
        EXPECT_EQ(FoldForSearch(text), key) << text.toStdString();
}

TEST(TitleSearch, MatchesEveryWordOfTheQueryAnywhere) {
    TitleSearch search;
    search.setTitles({"Đừng Làm Trái Tim Anh Đau", "Làm Sao", "Dung", "Rain [1]", "Mưa Hồng"});
    struct Case {
        QString query;
        QList<qsizetype> rows;
    };
    const Case cases[] = {
        {"dung lam", {0}}, {"LAM", {0, 1}},       {"  đau   trái ", {0}},
        {"dung", {0, 2}},  {"[1]", {3}},          {"mua hong", {4}},
        {"mưa", {4}},      {"lâm", {0, 1}}, // marks aside in the query too
        {"snow", {}},      {"", {0, 1, 2, 3, 4}}, {"   ", {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(search.matches(c.query), c.rows) << c.query.toStdString();
    search.removeAt(0);
    // Once row 0 is removed, 'Làm Sao' moves up to row 0 and is the only title left containing
    // lam.
    EXPECT_EQ(search.matches("lam"), QList<qsizetype>({0}));
}

} // namespace
