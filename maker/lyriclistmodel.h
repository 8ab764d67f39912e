#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>

// The timed lines of the song being made (`loi`), in song order, as TCVN3
// bytes; views show them decoded.
class LyricListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int count() const { return int(m_lines.size()); }
    const QList<QByteArray>& lines() const { return m_lines; }
    QByteArray line(int index) const { return m_lines.value(index); }
    // Changes with every change of the lines.
    quint64 revision() const { return m_revision; }

    void append(const QByteArray& line);
    void insertAt(int index, const QByteArray& line);
    void removeAt(int index);
    void setLines(const QList<QByteArray>& lines);

private:
    QList<QByteArray> m_lines;
    quint64 m_revision = 0;
};
