/*
 * Implements the undo history on a QUndoStack whose commands hold the song's whole state before
 * and after each change. record() pushes one SongChange per real change. QUndoStack calls redo on
 * push, which the command skips because the edit is already made. Later undo and redo calls hand a
 * stored state to the restore function that SongHistory owns.
 */
#include "maker/songhistory.h"

namespace {

class SongChange : public QUndoCommand {
public:
    SongChange(const QString& text, SongState before, SongState after, SongHistory::Kind kind,
               const std::function<void(const SongState&)>& restore)
        : QUndoCommand(text), m_before(std::move(before)), m_after(std::move(after)), m_kind(kind),
          m_restore(restore) {}

    // The typing kinds return their enum value as id, so that QUndoStack merges consecutive
    // commands of the same kind. Other returns -1, which it never merges.
    int id() const override { return m_kind == SongHistory::Kind::Other ? -1 : int(m_kind); }
    bool mergeWith(const QUndoCommand* other) override {
        // Merging happens only for a command with the same id, so other is a SongChange. This
        // command keeps its own before state and takes the newer after state.
        m_after = static_cast<const SongChange*>(other)->m_after;
        // Typing back to where it started leaves nothing to undo.
        if (m_after == m_before)
            setObsolete(true);
        return true;
    }
    void undo() override { m_restore(m_before); }
    void redo() override {
        // The first redo is the change itself, already made.
        if (m_done)
            m_restore(m_after);
        m_done = true;
    }

private:
    SongState m_before;
    SongState m_after;
    SongHistory::Kind m_kind;
    // This refers to the history's own restore function rather than holding a copy.
    const std::function<void(const SongState&)>& m_restore;
    bool m_done = false;
};

} // namespace

SongHistory::SongHistory(std::function<void(const SongState&)> restore)
    : m_restore(std::move(restore)) {}

void SongHistory::record(const QString& text, const SongState& before, const SongState& after,
                         Kind kind) {
    if (before == after)
        return;
    m_stack.push(new SongChange(text, before, after, kind, m_restore));
}
