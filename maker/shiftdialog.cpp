/*
 * Builds a dialog that asks for a time offset in seconds and for which lines it applies to, and
 * turns the choices into a TimeShift. The constructor lays out the spin box, the "all lines" radio
 * button with its title checkbox, and two radio buttons that depend on the selected line. shift()
 * reads the widgets back whenever it is called.
 */
#include "maker/shiftdialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QRadioButton>
#include <QVBoxLayout>

ShiftDialog::ShiftDialog(int selected, QWidget* parent) : QDialog(parent), m_selected(selected) {
    setObjectName(QStringLiteral("shiftDialog"));
    setWindowTitle(QStringLiteral("Shift times"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    m_seconds = new QDoubleSpinBox(this);
    m_seconds->setObjectName(QStringLiteral("shiftSeconds"));
    // Allows up to 36000 seconds either way, to three decimals, so an offset can be set to the
    // millisecond.
    m_seconds->setRange(-36000, 36000);
    m_seconds->setDecimals(3);
    m_seconds->setSingleStep(0.1);
    m_seconds->setSuffix(QStringLiteral(" s"));
    m_seconds->setToolTip(
        QStringLiteral("Negative moves the lines earlier; no line goes below 0."));
    form->addRow(QStringLiteral("Move by"), m_seconds);
    layout->addLayout(form);

    m_all = new QRadioButton(QStringLiteral("All lyric lines"), this);
    m_all->setObjectName(QStringLiteral("shiftAll"));
    m_title = new QCheckBox(QStringLiteral("The title line too (the title shows as long before "
                                           "the first line as now)"),
                            this);
    m_title->setObjectName(QStringLiteral("shiftTitle"));
    m_title->setChecked(true);
    m_selectedLine = new QRadioButton(QStringLiteral("The selected line"), this);
    m_selectedLine->setObjectName(QStringLiteral("shiftSelected"));
    m_fromSelected = new QRadioButton(QStringLiteral("The selected line and all after it"), this);
    m_fromSelected->setObjectName(QStringLiteral("shiftFromSelected"));
    // The title checkbox is placed right below the "all" choice that it qualifies.
    for (QWidget* choice :
         std::initializer_list<QWidget*>{m_all, m_title, m_selectedLine, m_fromSelected})
        layout->addWidget(choice);
    m_all->setChecked(true);
    // Only a selection above 0 enables the two choices tied to the selected line. With -1 or 0,
    // "All lyric lines" stays the only choice.
    const bool lineSelected = selected > 0;
    m_selectedLine->setEnabled(lineSelected);
    m_fromSelected->setEnabled(lineSelected);
    // toggled passes the checked state straight to setEnabled, so the title checkbox can be used
    // only while "All lyric lines" is checked.
    connect(m_all, &QRadioButton::toggled, m_title, &QCheckBox::setEnabled);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// With all lines chosen, only seconds and title are set, and first and last keep TimeShift's
// defaults. Otherwise first is the selected index and last is -1 for "and all after it". For
// selected 4, "The selected line" gives first 4, last 4, and the other choice gives first 4, last
// -1.
TimeShift ShiftDialog::shift() const {
    TimeShift shift;
    shift.seconds = m_seconds->value();
    if (m_all->isChecked()) {
        shift.title = m_title->isChecked();
    } else {
        shift.first = m_selected;
        shift.last = m_selectedLine->isChecked() ? m_selected : -1;
    }
    return shift;
}
