/*
 * Tests a label that shrinks its font until the whole text fits inside it, including marks above
 * and below letters. Text is drawn into transparent images and compared by the bounds of its
 * non-transparent pixels, in two box shapes and alignments. The shrunk font must keep the family
 * and style and match what the free fitting function computes. It must also be the largest size
 * that fits within a quarter point, and must leave fitting text drawn as a plain label draws it.
 * Changes to text, font and size must each refit.
 */
#include "common/twips.h"
#include "common/widgets/fittinglabel.h"
#include "common/widgets/textfit.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The display font the player and the maker ship.
QFont DisplayFont(double points) {
    // Static, so the font file is registered once per run; addApplicationFont returns -1 when it
    // cannot load the file.
    static const bool registered =
        QFontDatabase::addApplicationFont(
            QDir(qEnvironmentVariable("SONVELA_BIN_DIR")).filePath("VNAVANB.ttf")) != -1;
    EXPECT_TRUE(registered) << "VNAVANB.ttf is not in the program folder";
    QFont font(QStringLiteral(".VnAvant"));
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The lyric of the demo song's longest line: the file holds the title, the
// author line, then "<seconds> <lyric>" lines.
QString LongestDemoLyric() {
    QFile file(
        QDir(qEnvironmentVariable("SONVELA_SOURCE_DIR")).filePath("assets/demo/demo-song.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    // mid(2) skips the title and author rows.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n').mid(2);
    QString longest;
    for (const QString& line : lines) {
        // section(' ', 1) drops the seconds field, keeping everything after the first space.
        const QString lyric = line.section(' ', 1).trimmed();
        if (lyric.size() > longest.size())
            longest = lyric;
    }
    return longest;
}

QImage Transparent(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The smallest rectangle holding every pixel that is not fully transparent.
QRect InkBounds(const QImage& image) {
    // A default QRect is empty, and joining an empty rect gives the other one, so the first inked
    // pixel starts the bounds. An image with no ink gives an empty rect.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

QImage Rendered(QLabel& label) {
    QImage image = Transparent(label.size());
    // Empty offset and region arguments draw the whole label at the image's origin, onto the
    // transparent background.
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

struct Box {
    const char* name;
    QSize size;
    Qt::Alignment alignment;
};

// The player's display line and the maker's preview line.
const Box kBoxes[] = {
    {"player display", Twips::size(8535, 375), Qt::AlignCenter},
    {"maker preview", Twips::size(9000, 375), Qt::AlignHCenter | Qt::AlignTop},
};

} // namespace

TEST(FittingLabel, TooBigALineIsDrawnSmallerAndWhole) {
    const QString stacked = QString::fromUtf8("Ễ ặ mọc Ỗ ậ");
    const struct {
        QString text;
        double points;
    } texts[] = {
        {LongestDemoLyric(), 80},
        {stacked, 80},
        // Fits across, but the marks above and below reach past the line.
        {stacked, 18},
    };
    // Guards the premise that this line is long enough to need shrinking at 80 points.
    ASSERT_GT(texts[0].text.size(), 30);
    for (const Box& box : kBoxes) {
        for (const auto& t : texts) {
            SCOPED_TRACE(std::string(box.name) + ": " + t.text.toStdString() + " at " +
                         std::to_string(t.points));
            FittingLabel label;
            label.setAlignment(box.alignment);
            label.setFont(DisplayFont(t.points));
            label.setText(t.text);
            label.resize(box.size);

            EXPECT_EQ(label.text(), t.text);
            // font() still returns the font that was set; only fittedFont() carries the shrunk
            // size.
            EXPECT_EQ(label.font(), DisplayFont(t.points));
            const QFont fitted = label.fittedFont();
            EXPECT_LE(fitted.pointSizeF(), t.points);
            EXPECT_EQ(fitted.family(), label.font().family());
            EXPECT_EQ(fitted.bold(), label.font().bold());
            EXPECT_EQ(fitted.italic(), label.font().italic());

            // The text drawn freely, the label in the middle of a larger
            // picture: no ink outside the label.
            const TextFit fit =
                FitText(t.text, label.font(), label.contentsRect(), label.alignment(), &label);
            // The free function must agree with the label, so its origin is where the label places
            // the text.
            EXPECT_EQ(fit.font, fitted);
            const QPoint margin(40, 40);
            // The image is the box plus 40 pixels on each side, so ink that spills past the label
            // lands in the margin and is caught.
            QImage free = Transparent(box.size + QSize(80, 80));
            {
                QPainter painter(&free);
                painter.setFont(fit.font);
                painter.setPen(Qt::black);
                painter.drawText(fit.origin + margin, t.text);
            }
            const QRect freeInk = InkBounds(free);
            const QRect labelArea(margin, box.size);
            ASSERT_FALSE(freeInk.isEmpty());
            EXPECT_TRUE(labelArea.contains(freeInk))
                << "ink at " << freeInk.x() << "," << freeInk.y() << " " << freeInk.width() << "x"
                << freeInk.height();

            // What the label draws is all of it: its extreme pixels (the
            // top of the stacked marks, the dots below) are there.
            const QImage drawn = Rendered(label);
            const QRect drawnInk = InkBounds(drawn);
            // The label's drawing must match the free drawing pixel for pixel, so the label
            // neither clips nor shifts any ink.
            EXPECT_EQ(drawnInk, freeInk.translated(-margin));
            EXPECT_EQ(drawn, free.copy(labelArea));
            // A label that cuts nothing still uses the room it has.
            EXPECT_GE(drawnInk.width() + drawnInk.height(),
                      std::min(box.size.width(), box.size.height()))
                << "drawn far too small";
        }
    }
}

TEST(FittingLabel, LargestSizeThatFitsIsTaken) {
    const Box& box = kBoxes[0];
    FittingLabel label;
    label.setAlignment(box.alignment);
    label.setFont(DisplayFont(80));
    label.setText(LongestDemoLyric());
    label.resize(box.size);
    const QFont fitted = label.fittedFont();
    ASSERT_LT(fitted.pointSizeF(), 80);
    // One step bigger, the ink no longer fits the label.
    QFont bigger = fitted;
    // A quarter point above the fitted size must overflow in width or height, so the chosen size
    // is within that step of the largest one that fits.
    bigger.setPointSizeF(fitted.pointSizeF() + 0.25);
    // Tight bounds measure the ink itself, so marks above and below letters count toward the
    // height.
    const QRectF ink = QFontMetricsF(bigger, &label).tightBoundingRect(label.text());
    EXPECT_TRUE(ink.width() > label.width() || ink.height() > label.height());
}

TEST(FittingLabel, TextThatFitsIsDrawnAsALabelDrawsIt) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        const QFont font = DisplayFont(14.25);
        const QString text = QString::fromUtf8("Mưa rơi");
        // Both labels get the same text, font, alignment and size, so any difference in ink comes
        // from the fitting label's own drawing.
        FittingLabel fitting(text);
        QLabel plain(text);
        for (QLabel* label : {static_cast<QLabel*>(&fitting), &plain}) {
            label->setAlignment(box.alignment);
            label->setFont(font);
            label->resize(box.size);
        }
        EXPECT_EQ(fitting.fittedFont(), font);
        const QRect ink = InkBounds(Rendered(fitting));
        const QRect plainInk = InkBounds(Rendered(plain));
        ASSERT_FALSE(ink.isEmpty());
        // Equal ink size means nothing was shrunk, and centres may differ by a pixel to allow for
        // rounding of the text origin.
        EXPECT_EQ(ink.size(), plainInk.size());
        EXPECT_NEAR(ink.center().x(), plainInk.center().x(), 1);
        EXPECT_NEAR(ink.center().y(), plainInk.center().y(), 1);
    }
}

TEST(FittingLabel, SizeFollowsTextFontAndWidth) {
    const QFont font = DisplayFont(40);
    const QString longest = LongestDemoLyric();
    FittingLabel label;
    label.setAlignment(Qt::AlignCenter);
    label.setFont(font);
    label.resize(569, 100);
    label.setText(longest);
    const QFont shrunk = label.fittedFont();
    EXPECT_LT(shrunk.pointSizeF(), 40);

    // Halving the width forces a smaller size. Restoring the width must then give back exactly the
    // earlier font, so each fit starts from the font that was set.
    label.resize(label.width() / 2, label.height());
    EXPECT_LT(label.fittedFont().pointSizeF(), shrunk.pointSizeF());
    label.resize(569, 100);
    EXPECT_EQ(label.fittedFont(), shrunk);

    // At 8 points the text fits as it is, so the fitted font equals the font that was set.
    label.setFont(DisplayFont(8));
    EXPECT_EQ(label.fittedFont(), DisplayFont(8));
    label.setFont(font);
    EXPECT_EQ(label.fittedFont(), shrunk);

    // A short text fits at the full 40 points.
    label.setText(QString::fromUtf8("Mưa"));
    EXPECT_EQ(label.fittedFont(), font);
    label.setText(longest);
    EXPECT_EQ(label.fittedFont(), shrunk);
}
