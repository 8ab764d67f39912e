#pragma once

#include "maker/songstate.h"

#include <QString>
#include <QUndoStack>
#include <functional>

// The undo history of the song being made. Each change is kept as the
// song's state before and after it; undo and redo put one of them back
// through `restore`. Typing in the title or author box is one change per
// box until something else changes.
class SongHistory {
public:
    enum class Kind { Other, TitleTyping, AuthorTyping };

    explicit SongHistory(std::function<void(const SongState&)> restore);

    // Records a change from `before` to `after` (nothing when they are
    // equal). The song is already in `after`.
    void record(const QString& text, const SongState& before, const SongState& after,
                Kind kind = Kind::Other);
    void undo() { m_stack.undo(); }
    void redo() { m_stack.redo(); }
    bool canUndo() const { return m_stack.canUndo(); }
    bool canRedo() const { return m_stack.canRedo(); }
    // The song differs from the one last saved, opened or started.
    bool isModified() const { return !m_stack.isClean(); }
    void markSaved() { m_stack.setClean(); }
    // Forgets every change: a new or opened song.
    void reset() { m_stack.clear(); }
    QUndoStack& stack() { return m_stack; }

private:
    QUndoStack m_stack;
    std::function<void(const SongState&)> m_restore;
};
