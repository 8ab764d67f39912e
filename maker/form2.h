#pragma once

#include <QTimer>
#include <QWidget>

class SongEditor;
class TcvnLineEdit;

// The edit-line dialog ("Edit lyric"): edits the key time and lyric of the
// line selected in the editor and writes it back in place.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(SongEditor& editor);

    QTimer& timer1() { return m_timer1; }
    // One tick of the key time filter.
    void filterTick();
    // Writes the fields back to the selected line and closes the dialog.
    void updateLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SongEditor& m_editor;
    TcvnLineEdit* m_text1 = nullptr;
    TcvnLineEdit* m_text2 = nullptr;
    QTimer m_timer1;
};
