/*
 * Keeps timed and waiting lines in one flat list model: rows 0 to count()-1 are timed lines, and
 * the rows after them are waiting ones. Single inserts and removals of timed lines bump the
 * revision and keep the sung mark on the same line. Replacing a whole list resets the model and
 * clears the sung mark.
 */
#include "maker/lyriclistmodel.h"

#include "songdata/tcvn3.h"

#include <QColor>
#include <QFont>

namespace {

// Fixed colours on the list's fixed white: readable under any theme.
const QColor kWaitingText(0x80, 0x80, 0x80);
const QColor kSungBackground(0xFF, 0xF0, 0xA0);

} // namespace

int LyricListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count() + int(m_waiting.size());
}

QVariant LyricListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    // With 3 timed and 2 waiting lines, row 4 shows m_waiting[1].
    const bool waiting = row >= count();
    switch (role) {
    case Qt::DisplayRole:
        return waiting ? QStringLiteral("\u2026 ") + Tcvn3::toUnicode(m_waiting.at(row - count()))
                       : Tcvn3::toUnicode(m_lines.at(row));
    case Qt::ForegroundRole:
        return waiting ? QVariant(kWaitingText) : QVariant();
    case Qt::BackgroundRole:
        return row == m_sung ? QVariant(kSungBackground) : QVariant();
    case Qt::FontRole:
        if (row == m_sung || waiting) {
            QFont font;
            font.setBold(row == m_sung);
            font.setItalic(waiting);
            return font;
        }
        return {};
    default:
        return {};
    }
}

void LyricListModel::append(const QByteArray& line) {
    insertAt(count(), line);
}

void LyricListModel::insertAt(int index, const QByteArray& line) {
    index = qBound(0, index, count());
    beginInsertRows({}, index, index);
    m_lines.insert(index, line);
    ++m_revision;
    if (m_sung >= index)
        ++m_sung;
    endInsertRows();
}

void LyricListModel::removeAt(int index) {
    if (index < 0 || index >= count())
        return;
    beginRemoveRows({}, index, index);
    m_lines.removeAt(index);
    ++m_revision;
    if (m_sung == index)
        m_sung = -1;
    else if (m_sung > index)
        --m_sung;
    endRemoveRows();
}

void LyricListModel::setLines(const QList<QByteArray>& lines) {
    changeRows([&] {
        m_lines = lines;
        ++m_revision;
    });
}

// An unchanged list is skipped, since the reset would also clear the sung mark; waiting changes
// leave the revision as it is.
void LyricListModel::setWaiting(const QList<QByteArray>& waiting) {
    if (waiting == m_waiting)
        return;
    changeRows([&] { m_waiting = waiting; });
}

void LyricListModel::changeRows(const std::function<void()>& change) {
    beginResetModel();
    change();
    m_sung = -1;
    endResetModel();
}

void LyricListModel::setSungLine(int index) {
    // An out-of-range index means no sung line, and both the old and the new row are repainted.
    if (index < 0 || index >= count())
        index = -1;
    if (index == m_sung)
        return;
    const int before = m_sung;
    m_sung = index;
    for (int row : {before, index}) {
        if (row >= 0)
            emit dataChanged(this->index(row), this->index(row),
                             {Qt::BackgroundRole, Qt::FontRole});
    }
    emit sungLineChanged(index);
}
