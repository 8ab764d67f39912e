/*
 * Tests that labels and tooltips show markup as the characters typed instead of rendering it. Each
 * label class is made both through its constructor and through setText, since either path sets the
 * text. The tooltip test checks that the produced tip, once Qt parses it as rich text, reads back
 * as the original text.
 */
#include "common/widgets/fittinglabel.h"
#include "common/widgets/plainlabel.h"
#include "common/widgets/plaintooltip.h"

#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Samples a label could render instead of showing: tags, an image, a font colour, a link, entities
// and a doctype.
const QString kMarkup[] = {
    QStringLiteral("<b>bold</b>"),
    QStringLiteral("<img src=\"x.png\">"),
    QStringLiteral("<font color=red>red</font>"),
    QStringLiteral("<a href=\"http://example.com\">link</a>"),
    QStringLiteral("&amp; &lt;"),
    QStringLiteral("<!DOCTYPE html><p>page</p>"),
};

// Every way of making one of the labels.
std::vector<std::function<std::unique_ptr<QLabel>(const QString&)>> Makers() {
    return {
        [](const QString& t) { return std::make_unique<PlainLabel>(t); },
        [](const QString& t) {
            auto label = std::make_unique<PlainLabel>();
            label->setText(t);
            return label;
        },
        [](const QString& t) { return std::make_unique<FittingLabel>(t); },
        [](const QString& t) {
            auto label = std::make_unique<FittingLabel>();
            label->setText(t);
            return label;
        },
    };
}

} // namespace

TEST(PlainLabel, ShowsMarkupAsTheCharactersTyped) {
    for (const auto& make : Makers()) {
        for (const QString& text : kMarkup) {
            const std::unique_ptr<QLabel> label = make(text);
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << text.toStdString();
            EXPECT_EQ(label->text(), text);
            // As plain text the label is as wide as every character typed;
            // taken as markup the tags would vanish.
            EXPECT_GE(label->sizeHint().width(), label->fontMetrics().horizontalAdvance(text) - 1)
                << text.toStdString();
        }
    }
}

TEST(PlainToolTip, ShowsMarkupAsTheCharactersTyped) {
    // text is a copy that grows inside the inner loop, so each sample is tested bare, then with
    // double blanks added, then with a line break added after those.
    for (QString text : kMarkup) {
        for (const QString& more :
             {QString(), QStringLiteral("  two  blanks"), QStringLiteral("\nnext line")}) {
            text += more;
            const QString tip = PlainToolTip(text);
            // Taken as markup by the tooltip, it shows the text itself.
            EXPECT_TRUE(Qt::mightBeRichText(tip)) << tip.toStdString();
            QTextDocument shown;
            shown.setHtml(tip);
            // Parsing the tip as HTML must return the exact text, double blanks and the line break
            // included.
            EXPECT_EQ(shown.toPlainText(), text);
        }
    }
}
