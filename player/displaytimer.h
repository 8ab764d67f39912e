#pragma once

#include <QObject>
#include <QTimer>

// The display timer `Timer1`: switched on and off like a timer, but it
// ticks when the display's output can change instead of at a fixed
// interval. The owner says after each tick when the next one is due.
class DisplayTimer : public QObject {
    Q_OBJECT
public:
    explicit DisplayTimer(QObject* parent = nullptr);

    bool isActive() const { return m_on; }
    // On, with a first tick as soon as the event loop runs.
    void start();
    void stop();
    // While on: the next tick after `ms` at the latest; an earlier one
    // already due stays.
    void tickIn(int ms);
    void tickSoon() { tickIn(0); }
    // Milliseconds to the next tick; -1 when none is due.
    int remainingTime() const { return m_timer.remainingTime(); }

signals:
    void timeout();

private:
    QTimer m_timer; // single shot
    bool m_on = false;
};
