/*
 * Builds the about box's fixed layout once, in the constructor: the window, a picture on the left
 * and two centred labels on the right. Every size and rectangle is given in twips and converted
 * through Twips, so the box scales the same way as the rest of the player's windows.
 */
#include "player/aboutwindow.h"

#include "common/olecolor.h"
#include "common/twips.h"
#include "common/widgets/colours.h"
#include "player/skinpictures.h"

#include "common/widgets/plainlabel.h"

#include <QLabel>

const char* const AboutWindow::Version = "3.00-RD-220804";

AboutWindow::AboutWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Sonvela Player"));
    setFixedSize(Twips::size(8010, 4305));
    SetBackground(this, OleColorToQColor(qint32(0x8000000E)));

    picture = new PlainLabel(this);
    picture->setObjectName(QStringLiteral("picIcon"));
    picture->setGeometry(Twips::rect(0, 0, 3000, 4320));
    picture->setPixmap(SkinPictures::about());

    titleLabel = new PlainLabel(QStringLiteral(".:: Sonvela Player ::."), this);
    titleLabel->setObjectName(QStringLiteral("lblTitle"));
    titleLabel->setGeometry(Twips::rect(3480, 0, 4530, 615));
    titleLabel->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    titleLabel->setFont(titleFont);
    SetColour(titleLabel, QPalette::WindowText, OleColorToQColor(0x00FF0000));

    // The text comes from the class's static Version, so this label shows exactly what any other
    // code reading AboutWindow::Version sees.
    versionLabel = new PlainLabel(QStringLiteral("Version ") + QLatin1String(Version), this);
    versionLabel->setObjectName(QStringLiteral("lblVersion"));
    // Starts at 615 twips, the title's height, so the version line sits directly below the title
    // in the same 4530-wide column.
    versionLabel->setGeometry(Twips::rect(3480, 615, 4530, 375));
    versionLabel->setAlignment(Qt::AlignCenter);
    SetColour(versionLabel, QPalette::WindowText, Qt::black);
}
