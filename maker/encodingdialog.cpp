/*
 * Fills a combo box with every name from EncodingNames, each item carrying its encoding's integer
 * value as data. A read-only text box shows what the caller's preview function returns for the
 * chosen encoding. Picking another item runs the preview again, and OK and Cancel map to accept
 * and reject. encoding() reads the choice back from the current item's data.
 */
#include "maker/encodingdialog.h"

#include "common/widgets/plainlabel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QVBoxLayout>

EncodingDialog::EncodingDialog(const QString& file, TextEncoding guess,
                               std::function<QString(TextEncoding)> preview, QWidget* parent)
    : QDialog(parent), m_preview(std::move(preview)) {
    setObjectName(QStringLiteral("encodingDialog"));
    setWindowTitle(QStringLiteral("Import ") + QFileInfo(file).fileName());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new PlainLabel(QStringLiteral("The text of ") +
                                         QDir::toNativeSeparators(file) +
                                         QStringLiteral(" reads as below. Encoding:"),
                                     this));
    m_encodings = new QComboBox(this);
    m_encodings->setObjectName(QStringLiteral("encoding"));
    // The int stored with each name is what findData and encoding() match on, not the displayed
    // text.
    for (const QString& name : EncodingNames())
        m_encodings->addItem(name, QVariant::fromValue(int(*EncodingFromName(name))));
    layout->addWidget(m_encodings);
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("encodingPreview"));
    m_text->setReadOnly(true);
    m_text->setMinimumSize(420, 160);
    layout->addWidget(m_text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_encodings, &QComboBox::currentIndexChanged, this, &EncodingDialog::showPreview);
    setEncoding(guess);
    // Needed when the guess is the first item: selecting it leaves the index at 0, so no change
    // signal fills the preview.
    showPreview();
}

TextEncoding EncodingDialog::encoding() const {
    return TextEncoding(m_encodings->currentData().toInt());
}

void EncodingDialog::setEncoding(TextEncoding encoding) {
    m_encodings->setCurrentIndex(m_encodings->findData(int(encoding)));
}

void EncodingDialog::showPreview() {
    // Without a preview function the box is emptied; calling an empty std::function would throw.
    m_text->setPlainText(m_preview ? m_preview(encoding()) : QString());
}
