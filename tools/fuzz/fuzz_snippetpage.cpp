// The web control stand-in's page reader on arbitrary pages.
#include "suite/snippetpage.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const PageReadResult read =
        ReadSnippetPage(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (read.song.has_value() == !read.error.isEmpty())
        std::abort();
    // Each value becomes one line of the drop file.
    if (read.song) {
        for (const QByteArray& value : {read.song->music, read.song->record}) {
            if (value.contains('\n') || value.contains('\r'))
                std::abort();
        }
    }
    return 0;
}
