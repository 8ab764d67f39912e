#include "player/aboutwindow.h"

#include "common/olecolor.h"
#include "common/twips.h"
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, OleColorToQColor(qint32(0x8000000E)));
    setPalette(palette);
    setAutoFillBackground(true);

    picIcon = new PlainLabel(this);
    picIcon->setGeometry(Twips::rect(0, 0, 3000, 4320));
    picIcon->setPixmap(SkinPictures::about());

    lblTitle = new PlainLabel(QStringLiteral(".:: Sonvela Player ::."), this);
    lblTitle->setGeometry(Twips::rect(3480, 0, 4530, 615));
    lblTitle->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("MS Sans Serif"));
    titleFont.setPointSizeF(13.5);
    lblTitle->setFont(titleFont);
    QPalette blue = lblTitle->palette();
    blue.setColor(QPalette::WindowText, OleColorToQColor(0x00FF0000));
    lblTitle->setPalette(blue);

    lblVersion = new PlainLabel(QStringLiteral("Version ") + QLatin1String(Version), this);
    lblVersion->setGeometry(Twips::rect(3480, 615, 4530, 375));
    lblVersion->setAlignment(Qt::AlignCenter);
    QPalette text = lblVersion->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    lblVersion->setPalette(text);
}
