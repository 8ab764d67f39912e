#pragma once

#include "lyricformats/textencoding.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPlainTextEdit;

// Shows how an imported file's text reads in the guessed encoding and lets
// the author choose another before the import.
class EncodingDialog : public QDialog {
    Q_OBJECT
public:
    EncodingDialog(const QString& file, TextEncoding guess,
                   std::function<QString(TextEncoding)> preview, QWidget* parent = nullptr);

    TextEncoding encoding() const;
    void setEncoding(TextEncoding encoding);

private:
    void showPreview();

    std::function<QString(TextEncoding)> m_preview;
    QComboBox* m_encodings = nullptr;
    QPlainTextEdit* m_text = nullptr;
};
