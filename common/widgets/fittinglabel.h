#pragma once

#include "common/widgets/plainlabel.h"
#include "common/widgets/textfit.h"

#include <optional>

// A one-line display label. When its text does not fit the label at the
// chosen font, it is drawn in a smaller size of the same font until it fits
// whole, marks above and below the letters included. font() stays the
// chosen font and text() the exact text; alignment and transparency are a
// QLabel's. The size is worked out again only when the text, the font, the
// alignment or the label's size change.
class FittingLabel : public PlainLabel {
    Q_OBJECT
public:
    explicit FittingLabel(QWidget* parent = nullptr, Qt::WindowFlags f = {});
    explicit FittingLabel(const QString& text, QWidget* parent = nullptr, Qt::WindowFlags f = {});

    // The font the text is drawn in: font() when the text fits.
    QFont fittedFont() const;
    // Any width will do: the text shrinks to the width it gets.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const TextFit& fit() const;
    QRect textBox() const;

    struct Key {
        QString text;
        QFont font;
        QRect box;
        Qt::Alignment alignment;
        bool operator==(const Key&) const = default;
    };
    mutable std::optional<Key> m_fitFor;
    mutable TextFit m_fit;
};
