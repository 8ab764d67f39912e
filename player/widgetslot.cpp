#include "player/widgetslot.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QStackedLayout>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

// The layout in `layout`'s tree that holds `widget` directly, and its index.
QLayout* HoldingLayout(QLayout* layout, const QWidget* widget, int* index) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            *index = i;
            return layout;
        }
        if (QLayout* found = HoldingLayout(item->layout(), widget, index))
            return found;
    }
    return nullptr;
}

// Raises the windows of their own in `widget` (itself, or else those inside
// it), in their stacking order.
void RaiseWindowsIn(QWidget* widget) {
    if (widget->internalWinId()) {
        if (QWindow* handle = widget->windowHandle())
            handle->raise();
        return;
    }
    for (QObject* child : QObjectList(widget->children()))
        if (auto* inner = qobject_cast<QWidget*>(child); inner && !inner->isWindow())
            RaiseWindowsIn(inner);
}

// A window the widget holds (a video's) came back last and lies over every
// window of its own in its window (a panel). Those above the widget and
// above each of its holders are raised again, in order. QWidget::raise()
// does not do it for one that Qt already has on top.
void RaiseWindowsAbove(QWidget* widget) {
    for (QWidget* level = widget; level && !level->isWindow(); level = level->parentWidget()) {
        const QObjectList siblings = level->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(level) + 1; i < siblings.size(); ++i)
            if (auto* sibling = qobject_cast<QWidget*>(siblings[i]);
                sibling && !sibling->isWindow())
                RaiseWindowsIn(sibling);
    }
}

} // namespace

WidgetSlot::WidgetSlot(QWidget* widget) : m_widget(widget) {
    if (!widget)
        return;
    m_parent = widget->parentWidget();
    m_hadParent = m_parent != nullptr;
    m_geometry = widget->geometry();
    m_hidden = widget->isHidden();
    if (!m_parent)
        return;

    // A parent's children are kept in their stacking order, lowest first.
    const QObjectList& siblings = m_parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i)
        if (auto* sibling = qobject_cast<QWidget*>(siblings[i]); sibling && !sibling->isWindow())
            m_above << sibling;

    int index = -1;
    m_layout = HoldingLayout(m_parent->layout(), widget, &index);
    if (!m_layout)
        return;
    m_index = index;
    m_alignment = m_layout->itemAt(index)->alignment();
    if (auto* box = qobject_cast<QBoxLayout*>(m_layout)) {
        m_kind = Kind::Box;
        m_stretch = box->stretch(index);
    } else if (auto* grid = qobject_cast<QGridLayout*>(m_layout)) {
        m_kind = Kind::Grid;
        grid->getItemPosition(index, &m_row, &m_column, &m_rowSpan, &m_columnSpan);
    } else if (auto* form = qobject_cast<QFormLayout*>(m_layout)) {
        m_kind = Kind::Form;
        QFormLayout::ItemRole role = QFormLayout::FieldRole;
        form->getWidgetPosition(widget, &m_row, &role);
        m_role = role;
    } else if (auto* stack = qobject_cast<QStackedLayout*>(m_layout)) {
        m_kind = Kind::Stacked;
        m_current = stack->currentWidget() == widget;
    } else {
        m_kind = Kind::Other;
    }
}

bool WidgetSlot::restore() {
    QWidget* widget = m_widget;
    if (!widget)
        return false;
    if (m_hadParent && !m_parent) {
        widget->hide();
        widget->setParent(nullptr);
        return false;
    }
    if (widget->parentWidget() != m_parent)
        widget->setParent(m_parent);

    int index = -1;
    if (m_layout && !HoldingLayout(m_layout, widget, &index)) {
        const int at = std::min(m_index, m_layout->count());
        switch (m_kind) {
        case Kind::Box:
            static_cast<QBoxLayout*>(m_layout.data())
                ->insertWidget(at, widget, m_stretch, m_alignment);
            break;
        case Kind::Grid:
            static_cast<QGridLayout*>(m_layout.data())
                ->addWidget(widget, m_row, m_column, m_rowSpan, m_columnSpan, m_alignment);
            break;
        case Kind::Form:
            static_cast<QFormLayout*>(m_layout.data())
                ->setWidget(m_row, QFormLayout::ItemRole(m_role), widget);
            break;
        case Kind::Stacked: {
            auto* stack = static_cast<QStackedLayout*>(m_layout.data());
            stack->insertWidget(at, widget);
            if (m_current)
                stack->setCurrentWidget(widget);
            break;
        }
        case Kind::Other:
            m_layout->addWidget(widget);
            break;
        case Kind::None:
            break;
        }
    }
    widget->setGeometry(m_geometry);

    if (m_parent) {
        const auto sibling = std::find_if(m_above.cbegin(), m_above.cend(), [&](const auto& s) {
            return s && s->parentWidget() == m_parent;
        });
        if (sibling != m_above.cend())
            widget->stackUnder(sibling->data());
        else
            widget->raise();
        // Again once the events of the move have run: a window the widget
        // holds goes on top of its new parent's then.
        RaiseWindowsAbove(widget);
        QTimer::singleShot(0, widget, [widget] { RaiseWindowsAbove(widget); });
    }
    widget->setVisible(!m_hidden);
    return true;
}
