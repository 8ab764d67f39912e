#pragma once

#include <QLatin1StringView>
#include <QStringList>
#include <QTextStream>
#include <span>

// Where a subcommand writes: its output and its messages.
struct ToolStreams {
    QTextStream& out;
    QTextStream& err;
};

// Exit statuses of sonvela-song.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1; // the song could not be read, converted or written
constexpr int kExitUsage = 2;  // the command line asks for something unknown

// One subcommand: "sonvela-song <name> <arguments>".
struct Subcommand {
    QLatin1StringView name;
    QLatin1StringView arguments;
    QLatin1StringView summary;
    int (*run)(const QStringList& arguments, ToolStreams& streams);
};

std::span<const Subcommand> Subcommands();

// Runs the subcommand the first argument names; prints the usage for none,
// "help", "-h" or "--help".
int RunSongTool(const QStringList& arguments, ToolStreams& streams);

// Prints "sonvela-song: <message>" to the message stream; gives `status`.
int Fail(ToolStreams& streams, const QString& message, int status);
