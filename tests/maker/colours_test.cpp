// The editor's texts keep their colours and contrast under a dark desktop
// theme: system colours have fixed values, and so has every background
// behind a text in a fixed colour.
#include "common/olecolor.h"
#include "makerfixture.h"

#include <QGroupBox>
#include <cmath>

namespace {

// This dark desktop palette is set on the application so the tests can check that fixed colours do
// not follow it.
QPalette DarkPalette() {
    QPalette dark;
    for (auto [role, colour] : {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
                                {QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE)},
                                {QPalette::Base, QColor(0x20, 0x20, 0x20)},
                                {QPalette::AlternateBase, QColor(0x30, 0x30, 0x30)},
                                {QPalette::Text, QColor(0xF0, 0xF0, 0xF0)},
                                {QPalette::Button, QColor(0x40, 0x40, 0x40)},
                                {QPalette::ButtonText, QColor(0xFA, 0xFA, 0xFA)},
                                {QPalette::Highlight, QColor(0x2A, 0x82, 0xDA)},
                                {QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF)},
                                {QPalette::Light, QColor(0x50, 0x50, 0x50)},
                                {QPalette::Dark, QColor(0x18, 0x18, 0x18)},
                                {QPalette::ToolTipBase, QColor(0x20, 0x20, 0x20)},
                                {QPalette::ToolTipText, QColor(0xF0, 0xF0, 0xF0)}})
        dark.setColor(role, colour);
    return dark;
}

// Linearises each sRGB channel, flat below 0.03928 and a 2.4 power above, then weights green most;
// white gives 1 and black gives 0.
double Luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The 0.05 keeps the ratio finite for black: white on black gives 1.05 / 0.05 = 21. The
    // design's green 0x00C000 has a luminance of about 0.38, so on black it reaches about 8.5.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Puts the dark palette in place before MakerTest::SetUp builds the form, and restores the earlier
// palette only after the form is torn down.
class DarkThemeTest : public MakerTest {
protected:
    void SetUp() override {
        QApplication::setPalette(DarkPalette());
        MakerTest::SetUp();
    }
    void TearDown() override {
        MakerTest::TearDown();
        QApplication::setPalette(m_saved);
    }

private:
    // Taken when the fixture is constructed, before SetUp changes the palette.
    QPalette m_saved = QApplication::palette();
};

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kBlack(0, 0, 0);
// These are the expected values of the system colours, shared with the OleColor cases below; the
// window frame is the same black as kBlack.
const QColor kWindowFrame(0x00, 0x00, 0x00);
const QColor kButtonFace(0xD4, 0xD0, 0xC8);

} // namespace

TEST_F(DarkThemeTest, TextsKeepTheirFixedColoursAndContrast) {
    form->editor().setTitle("Title");
    form->editor().setAuthor("Author");
    // A title line and two lyrics at 10 and 20, so position 11 falls inside the first lyric and
    // position 0 falls before it.
    setLines({"5.000000 </Title>", "10 one", "20 two"});
    QWidget* central = form->centralWidget();
    QWidget* picture1 = child<QWidget>("Picture1");

    // Each case names a widget and the palette role of its text. It also gives the widget whose
    // filled background shows behind it, or null for the widget itself, with the expected colours
    // and the least contrast allowed.
    const struct {
        double position;
        const char* name;
        QPalette::ColorRole text;
        QWidget* under; // the widget whose background shows behind the text
        QPalette::ColorRole background;
        QColor expectedText;
        QColor expectedBackground;
        double contrast;
    } cases[] = {
        // The preview: the line being sung, the author line, the next line.
        {11, "dong1", QPalette::WindowText, picture1, QPalette::Window, kWhite, kWindowFrame, 5},
        {0, "dong2", QPalette::WindowText, picture1, QPalette::Window, QColor(0xFF, 0xFF, 0x80),
         kWindowFrame, 5},
        {11, "dong2", QPalette::WindowText, picture1, QPalette::Window, QColor(0, 0xC0, 0),
         kWindowFrame, 4.5}, // the design's green on the frame's black
        {0, "Label4", QPalette::WindowText, central, QPalette::Window, QColor(0, 0, 0xC0),
         kButtonFace, 7},
        {0, "Label5", QPalette::WindowText, central, QPalette::Window, QColor(0, 0, 0xFF),
         kButtonFace, 4.5},
        {0, "Label1", QPalette::WindowText, central, QPalette::Window, kBlack, kButtonFace, 7},
        {0, "loi", QPalette::Text, nullptr, QPalette::Base, QColor(0, 0x80, 0), kWhite, 5},
        {0, "loi", QPalette::HighlightedText, nullptr, QPalette::Highlight, kWhite,
         QColor(0x0A, 0x24, 0x6A), 7},
        {0, "loi1", QPalette::Text, nullptr, QPalette::Base, QColor(0, 0, 0xFF), kWhite, 7},
        {0, "tenbai", QPalette::Text, nullptr, QPalette::Base, kBlack, kWhite, 7},
        {0, "nguoilam", QPalette::Text, nullptr, QPalette::Base, kBlack, kWhite, 7},
        {0, "delbut", QPalette::ButtonText, nullptr, QPalette::Button, kBlack,
         QColor(0xFF, 0xC0, 0x80), 7},
        {0, "add1", QPalette::ButtonText, nullptr, QPalette::Button, kBlack,
         QColor(0xFF, 0xFF, 0xC0), 7},
        {0, "finish", QPalette::ButtonText, nullptr, QPalette::Button, kBlack,
         QColor(0x80, 0xFF, 0x80), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(c.position));
        player.setPosition(c.position);
        // refreshPreview is called after each move, so the labels show the lines for the new
        // position before their colours are read.
        form->refreshPreview();
        QWidget* widget = child<QWidget>(c.name);
        QWidget* under = c.under ? c.under : widget;
        const QColor text = widget->palette().color(c.text);
        const QColor background = under->palette().color(c.background);
        EXPECT_EQ(text, c.expectedText);
        EXPECT_EQ(background, c.expectedBackground);
        // A parent's background shows behind a child only when that parent fills its background,
        // so this is checked as well.
        if (c.under) {
            EXPECT_TRUE(c.under->autoFillBackground());
        }
        EXPECT_GE(Contrast(text, background), c.contrast);
    }
}

// Values with the top bit set pick a system colour by index, and must give the same fixed colour
// under both a light and a dark palette. Other values are blue-green-red bytes, so 0x0080C0FF
// gives red FF, green C0 and blue 80.
TEST(OleColor, SystemColoursAreTheStandardSchemeUnderAnyTheme) {
    const QPalette saved = QApplication::palette();
    const struct {
        quint32 colour;
        QColor expected;
    } cases[] = {
        {0x80000005, kWhite},                   // window
        {0x80000006, kWindowFrame},             // window frame
        {0x80000008, kBlack},                   // window text
        {0x8000000D, QColor(0x0A, 0x24, 0x6A)}, // highlight
        {0x8000000E, kWhite},                   // highlighted text
        {0x8000000F, kButtonFace},              // button face
        {0x80000012, kBlack},                   // button text
        {0x80000018, QColor(0xFF, 0xFF, 0xE1)}, // tooltip background
        {0x0080C0FF, QColor(0xFF, 0xC0, 0x80)}, // not a system colour
    };
    for (const QPalette& palette : {QPalette(Qt::white), DarkPalette()}) {
        QApplication::setPalette(palette);
        for (const auto& c : cases)
            EXPECT_EQ(OleColorToQColor(qint32(c.colour)), c.expected) << std::hex << c.colour;
    }
    // Restores the palette so that later tests do not run under the dark one.
    QApplication::setPalette(saved);
}
