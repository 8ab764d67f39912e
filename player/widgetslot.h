#pragma once

#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class QLayout;

// Where a widget sits: its parent, its place in the parent's layout (box,
// grid, form or stacked, nested layouts included), its geometry, its place
// among its siblings and whether it was shown. Recorded when made; put back
// by restore() after the widget was lent to another parent.
class WidgetSlot {
public:
    WidgetSlot() = default;
    explicit WidgetSlot(QWidget* widget);

    QWidget* widget() const { return m_widget; }
    QWidget* parent() const { return m_parent; }

    // Puts the widget back into its slot. When its parent is gone, the widget
    // is left without one, hidden. False when the widget is gone, or could
    // not go home.
    bool restore();

private:
    enum class Kind { None, Box, Grid, Form, Stacked, Other };

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_parent;
    bool m_hadParent = false;
    QRect m_geometry;
    bool m_hidden = true;
    QList<QPointer<QWidget>> m_above; // siblings stacked above, lowest first

    QPointer<QLayout> m_layout;
    Kind m_kind = Kind::None;
    int m_index = -1;
    int m_row = 0, m_column = 0, m_rowSpan = 1, m_columnSpan = 1;
    int m_stretch = 0;
    int m_role = 0;
    bool m_current = false;
    Qt::Alignment m_alignment;
};
