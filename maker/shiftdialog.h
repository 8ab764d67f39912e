#pragma once

#include "maker/timeshift.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;

// Asks how many seconds to move which lines: all of them (the title line
// too, when the author ticks it), the selected line, or the selected line
// and every line after it.
class ShiftDialog : public QDialog {
    Q_OBJECT
public:
    // `selected` is the selected timed line, -1 for none.
    ShiftDialog(int selected, QWidget* parent = nullptr);

    TimeShift shift() const;

private:
    int m_selected;
    QDoubleSpinBox* m_seconds = nullptr;
    QRadioButton* m_all = nullptr;
    QRadioButton* m_selectedLine = nullptr;
    QRadioButton* m_fromSelected = nullptr;
    QCheckBox* m_title = nullptr;
};
