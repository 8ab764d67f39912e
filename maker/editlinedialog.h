#pragma once

#include <QTimer>
#include <QWidget>

class SongEditor;
class TcvnLineEdit;

// The edit-line dialog ("Edit lyric"): edits the key time and lyric of the
// line selected in the editor and writes it back in place.
class EditLineDialog : public QWidget {
    Q_OBJECT
public:
    explicit EditLineDialog(SongEditor& editor);

    QTimer& keyTimeTimer() { return m_keyTimeTimer; }
    // One tick of the key time filter.
    void filterTick();
    // Writes the fields back to the selected line and closes the dialog.
    void updateLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SongEditor& m_editor;
    TcvnLineEdit* m_keyTimeEdit = nullptr;
    TcvnLineEdit* m_lyricEdit = nullptr;
    QTimer m_keyTimeTimer;
};
