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

    picIcon = new PlainLabel(this);
    picIcon->setGeometry(Twips::rect(0, 0, 3000, 4320));
    picIcon->setPixmap(SkinPictures::about());

    lblTitle = new PlainLabel(QStringLiteral(".:: Sonvela Player ::."), this);
    lblTitle->setGeometry(Twips::rect(3480, 0, 4530, 615));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    lblTitle->setFont(titleFont);
    SetColour(lblTitle, QPalette::WindowText, OleColorToQColor(0x00FF0000));

    lblVersion = new PlainLabel(QStringLiteral("Version ") + QLatin1String(Version), this);
    lblVersion->setGeometry(Twips::rect(3480, 615, 4530, 375));
    lblVersion->setAlignment(Qt::AlignCenter);
    SetColour(lblVersion, QPalette::WindowText, Qt::black);
}
