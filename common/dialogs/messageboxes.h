#pragma once

#include <QString>

// Message boxes as the programs show them: an OK button, the program's
// name as the window title, waiting until the user closes the box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // With the information icon.
    virtual void information(const QString& text) = 0;
    // Without an icon.
    virtual void plain(const QString& text) = 0;
    // With the warning icon, for failures the user must hear about.
    virtual void warning(const QString& text) = 0;

    enum class Answer { Yes, No, Cancel };
    // A question with Yes and No buttons, and Cancel when `withCancel`;
    // closing the box answers Cancel (No without a Cancel button).
    virtual Answer question(const QString& text, bool withCancel) = 0;
};
