#include "maker/lyriclistmodel.h"

#include "songdata/tcvn3.h"

int LyricListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant LyricListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= count())
        return {};
    return Tcvn3::toUnicode(m_lines.at(index.row()));
}

void LyricListModel::append(const QByteArray& line) {
    insertAt(count(), line);
}

void LyricListModel::insertAt(int index, const QByteArray& line) {
    index = qBound(0, index, count());
    beginInsertRows({}, index, index);
    m_lines.insert(index, line);
    ++m_revision;
    endInsertRows();
}

void LyricListModel::removeAt(int index) {
    if (index < 0 || index >= count())
        return;
    beginRemoveRows({}, index, index);
    m_lines.removeAt(index);
    ++m_revision;
    endRemoveRows();
}

void LyricListModel::setLines(const QList<QByteArray>& lines) {
    beginResetModel();
    m_lines = lines;
    ++m_revision;
    endResetModel();
}
