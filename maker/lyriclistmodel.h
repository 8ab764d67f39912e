#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QList>
#include <functional>

// The timed lines of the song being made (`loi`), in song order, as TCVN3
// bytes; views show them decoded. Below them come the lyric lines still
// waiting for a stamp, shown apart. The line being sung is marked.
class LyricListModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    // Timed lines and then the waiting ones.
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The timed lines.
    int count() const { return int(m_lines.size()); }
    const QList<QByteArray>& lines() const { return m_lines; }
    QByteArray line(int index) const { return m_lines.value(index); }
    // Changes with every change of the timed lines.
    quint64 revision() const { return m_revision; }

    void append(const QByteArray& line);
    void insertAt(int index, const QByteArray& line);
    void removeAt(int index);
    void setLines(const QList<QByteArray>& lines);

    // Lyric texts without a time, in the order they will be stamped.
    const QList<QByteArray>& waiting() const { return m_waiting; }
    void setWaiting(const QList<QByteArray>& waiting);

    // The timed line being sung, -1 for none.
    int sungLine() const { return m_sung; }
    void setSungLine(int index);

signals:
    // The line being sung changed (-1: none).
    void sungLineChanged(int index);

private:
    void changeRows(const std::function<void()>& change);

    QList<QByteArray> m_lines;
    QList<QByteArray> m_waiting;
    quint64 m_revision = 0;
    int m_sung = -1;
};
