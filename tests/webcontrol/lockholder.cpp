// Test helper: holds the player's lock of the folder given as its argument
// as a running player does, says "held" and sleeps until it is killed.
#include "suite/playerlock.h"

#include <QCoreApplication>
#include <chrono>
#include <cstdio>
#include <thread>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    PlayerLock lock(QString::fromLocal8Bit(argv[1]));
    if (!lock.hold())
        return 1;
    std::puts("held");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::hours(1));
    return 0;
}
