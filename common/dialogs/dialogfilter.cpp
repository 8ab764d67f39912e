#include "common/dialogs/dialogfilter.h"

QList<DialogFilterEntry> ParseDialogFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<DialogFilterEntry> entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty() && parts[i + 1].isEmpty())
            continue;
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << p.trimmed();
        entries.append({parts[i], patterns});
    }
    return entries;
}

QStringList QtNameFilters(const QList<DialogFilterEntry>& entries) {
    QStringList filters;
    for (const DialogFilterEntry& e : entries) {
        QStringList patterns = e.patterns;
#ifndef Q_OS_WIN
        for (QString& p : patterns) {
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
#endif
        // QFileDialog reads the patterns from the last parentheses, so a text
        // that already ends in parentheses still gets its own pair.
        filters << QStringLiteral("%1 (%2)").arg(e.text, patterns.join(QLatin1Char(' ')));
    }
    return filters;
}
